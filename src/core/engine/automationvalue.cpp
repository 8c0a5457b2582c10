#include "automationvalue.h"

#include "automationerror.h"
#include "core/common/numbertext.h"
#include "core/common/rounding.h"
#include "core/common/valuelimits.h"

double numberValue(const QVariant &value, const QString &member)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    case QMetaType::QString:
        if (const auto number = wholeNumber(value.toString()))
            return *number;
        break;
    default:
        break;
    }
    throw AutomationError::typeMismatch(member);
}

bool booleanValue(const QVariant &value, const QString &member)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return numberValue(value, member) != 0;
}

QString textValue(const QVariant &value, const QString &member)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return QString::number(numberValue(value, member), 'g', 15);
    }
}

double numberWithin(const QVariant &value, const QString &member, double low, double high)
{
    const double number = numberValue(value, member);
    if (!(number >= low && number <= high)) {
        throw AutomationError::limitPassed(
            member, QStringLiteral("the value must lie between %1 and %2")
                        .arg(QString::number(low, 'g', 15), QString::number(high, 'g', 15)));
    }
    return number;
}

int wholeNumberWithin(const QVariant &value, const QString &member, int low, int high)
{
    return int(roundHalfEven(numberWithin(value, member, low, high)));
}

int colorValue(const QVariant &value, const QString &member)
{
    return wholeNumberWithin(value, member, 0, MaxColorValue);
}

CallArguments::CallArguments(const QString &member, const QVariantList &positional,
                             const QVariantMap &named)
    : m_member(member), m_positional(positional), m_named(named)
{
}

QVariant CallArguments::at(int index, const QString &name) const
{
    if (index < m_positional.size())
        return m_positional.at(index);
    for (auto it = m_named.cbegin(); it != m_named.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

void CallArguments::expect(int min, int max, const QStringList &names) const
{
    for (auto it = m_named.cbegin(); it != m_named.cend(); ++it) {
        int index = -1;
        for (int i = 0; i < names.size() && index < 0; ++i) {
            if (names.at(i).compare(it.key(), Qt::CaseInsensitive) == 0)
                index = i;
        }
        if (index < 0)
            throw AutomationError{m_member,
                                  QStringLiteral("Named argument not found: ") + it.key()};
        if (index < m_positional.size())
            throw AutomationError::wrongArguments(m_member);
    }
    const qsizetype count = m_positional.size() + m_named.size();
    if (count < min || count > max)
        throw AutomationError::wrongArguments(m_member);
}
