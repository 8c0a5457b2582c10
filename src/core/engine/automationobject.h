#pragma once

#include "automationdispatch.h"
#include "automationerror.h"

// A handle on an automation object as the print run's variables hold one:
// chains of members read like the statements they stand for,
// app.object("Workbooks").callObject("Add"). Using an empty handle fails like
// an unset object variable.
class AutomationObject {
public:
    AutomationObject() = default;
    explicit AutomationObject(DispatchPtr object) : m_object(std::move(object)) {}

    bool isNull() const { return !m_object; }
    const DispatchPtr &dispatch() const { return m_object; }

    QVariant value(const QString &member, const QVariantList &args = {}) const
    {
        return target(member).get(member, args);
    }
    AutomationObject object(const QString &member, const QVariantList &args = {}) const
    {
        return objectFrom(member, value(member, args));
    }
    QVariant call(const QString &member, const QVariantList &args = {},
                  const QVariantMap &named = {}) const
    {
        return target(member).call(member, args, named);
    }
    AutomationObject callObject(const QString &member, const QVariantList &args = {},
                                const QVariantMap &named = {}) const
    {
        return objectFrom(member, call(member, args, named));
    }
    void set(const QString &member, const QVariant &value, const QVariantList &args = {}) const
    {
        target(member).put(member, value, args);
    }

private:
    AutomationDispatch &target(const QString &member) const
    {
        if (!m_object)
            throw AutomationError{member, QStringLiteral("Object variable not set")};
        return *m_object;
    }
    static AutomationObject objectFrom(const QString &member, const QVariant &result)
    {
        DispatchPtr object = dispatchOf(result);
        if (!object)
            throw AutomationError{member, QStringLiteral("Object required")};
        return AutomationObject(std::move(object));
    }

    DispatchPtr m_object;
};
