/*
 * Scripts one failure into a recording engine and spells values and arguments as log text. failAt
 * arms the failure; check counts matching statements down and throws when the count reaches zero.
 * formatArguments builds its list from formatValue, so a value reads the same inside and outside
 * parentheses.
 */
#include "calllog.h"

#include "automationdispatch.h"
#include "automationerror.h"

void CallLog::check(const QString &text, const QString &member)
{
    // Only a matching statement lowers the count: with occurrence 2 the first match leaves 1 and
    // passes, the second reaches 0 and throws. Clearing the text disarms the failure, so later
    // statements pass.
    if (!m_failText.isEmpty() && text.contains(m_failText) && --m_failOccurrence == 0) {
        m_failText.clear();
        throw AutomationError{member, m_failReason};
    }
}

void CallLog::failAt(const QString &text, const QString &reason, int occurrence)
{
    // One failure is held at a time; a second call replaces the first.
    m_failText = text;
    m_failReason = reason;
    m_failOccurrence = occurrence;
}

QString CallLog::formatValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return u'"' + value.toString() + u'"';
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
    case QMetaType::Float: {
        QString text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        // 10 prints as "10" and becomes "10.0"; 1e+20 already shows its type by the exponent.
        if (!text.contains(u'.') && !text.contains(u'e'))
            text += QStringLiteral(".0");
        return text;
    }
    case QMetaType::UnknownType:
        return QStringLiteral("Empty");
    default:
        if (dispatchOf(value))
            return QStringLiteral("<object>");
        return value.toString();
    }
}

QString CallLog::formatArguments(const QVariantList &args, const QVariantMap &named, bool isCall)
{
    if (args.isEmpty() && named.isEmpty())
        return isCall ? QStringLiteral("()") : QString();
    QStringList parts;
    for (const QVariant &arg : args)
        parts << formatValue(arg);
    // One named argument widens the separator for the whole list, as in (1, To:=2).
    const QString separator = named.isEmpty() ? QStringLiteral(",") : QStringLiteral(", ");
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        parts << it.key() + QStringLiteral(":=") + formatValue(it.value());
    return u'(' + parts.join(separator) + u')';
}
