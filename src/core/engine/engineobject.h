#pragma once

#include "automationdispatch.h"
#include "automationerror.h"
#include "automationvalue.h"

#include <span>

// One member of an engine object: how it is read, written and called. A
// member without a read but with a call is called when read (the way a
// late-bound caller treats a method used like a property).
template <class Target> struct EngineMember {
    const char *name;
    QVariant (*get)(Target &target, const CallArguments &args) = nullptr;
    void (*put)(Target &target, const QVariant &value, const CallArguments &args) = nullptr;
    QVariant (*call)(Target &target, const CallArguments &args) = nullptr;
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
        m.put(m_target, value, CallArguments(member, args));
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
