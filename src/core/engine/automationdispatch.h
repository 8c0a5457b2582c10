#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

// An automation object addressed by member name, the shape of a late-bound
// call: property reads, method calls with positional and named arguments, and
// property writes. Member and argument names are matched without regard to
// case. Every failure is thrown as an AutomationError. Objects returned by a
// call travel inside the QVariant as a DispatchPtr.
class AutomationDispatch {
public:
    virtual ~AutomationDispatch() = default;

    // A property read; args are the property's indexes ("Cells", {1, 2}).
    virtual QVariant get(const QString &member, const QVariantList &args = {}) = 0;
    // A method call; named holds arguments by name ({"From", 1}).
    virtual QVariant call(const QString &member, const QVariantList &args = {},
                          const QVariantMap &named = {}) = 0;
    // A property write.
    virtual void put(const QString &member, const QVariant &value,
                     const QVariantList &args = {}) = 0;
};

using DispatchPtr = std::shared_ptr<AutomationDispatch>;
Q_DECLARE_METATYPE(DispatchPtr)

// The object a call returned, or null when it returned none.
inline DispatchPtr dispatchOf(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<DispatchPtr>() ? value.value<DispatchPtr>()
                                                                  : nullptr;
}

inline QVariant variantOf(const DispatchPtr &object)
{
    return QVariant::fromValue(object);
}
