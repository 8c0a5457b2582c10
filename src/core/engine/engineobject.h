#pragma once

#include "automationdispatch.h"
#include "automationerror.h"
#include "automationvalue.h"

#include <span>

// The arguments a member takes. Most take none, which is checked before the
// member runs; a member that takes some reads and checks them itself.
struct MemberArguments {
    bool checkedByMember = false;

    static constexpr MemberArguments own() { return {true}; }
    void check(const CallArguments &args) const
    {
        if (!checkedByMember)
            args.expect(0, 0);
    }
};

// One member of an engine object: how it is read, written and called, and
// the arguments it takes. A member without a read but with a call is called
// when read (the way a late-bound caller treats a method used like a
// property).
template <class Target> struct EngineMember {
    const char *name;
    QVariant (*get)(Target &target, const CallArguments &args) = nullptr;
    void (*put)(Target &target, const QVariant &value, const CallArguments &args) = nullptr;
    QVariant (*call)(Target &target, const CallArguments &args) = nullptr;
    MemberArguments arguments{};
};

// An automation object of the built-in engine: a small target (which sheet,
// which cells, which chart) and the static table of its members, looked up by
// name in any case.
template <class Target> class EngineObject final : public AutomationDispatch {
public:
    explicit EngineObject(Target target) : m_target(std::move(target)) {}

    QVariant get(const QString &member, const QVariantList &args) override
    {
        const EngineMember<Target> &m = find(member);
        const CallArguments arguments(member, args);
        if (m.get || m.call)
            m.arguments.check(arguments);
        if (m.get)
            return m.get(m_target, arguments);
        if (m.call)
            return m.call(m_target, arguments);
        throw AutomationError::unknownMember(member);
    }
    QVariant call(const QString &member, const QVariantList &args,
                  const QVariantMap &named) override
    {
        const EngineMember<Target> &m = find(member);
        const CallArguments arguments(member, args, named);
        if (m.call || (m.get && named.isEmpty()))
            m.arguments.check(arguments);
        if (m.call)
            return m.call(m_target, arguments);
        if (m.get && named.isEmpty())
            return m.get(m_target, arguments);
        throw AutomationError::unknownMember(member);
    }
    void put(const QString &member, const QVariant &value, const QVariantList &args) override
    {
        const EngineMember<Target> &m = find(member);
        if (!m.put)
            throw AutomationError::unknownMember(member);
        const CallArguments arguments(member, args);
        m.arguments.check(arguments);
        m.put(m_target, value, arguments);
    }

private:
    const EngineMember<Target> &find(const QString &member) const
    {
        for (const EngineMember<Target> &m : Target::members()) {
            if (member.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0)
                return m;
        }
        throw AutomationError::unknownMember(member);
    }

    Target m_target;
};

template <class Target> QVariant engineObject(Target target)
{
    return variantOf(std::make_shared<EngineObject<Target>>(std::move(target)));
}
