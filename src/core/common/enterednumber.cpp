/*
 * Reads typed text as a number and derives the format code that shows it the same way again. The
 * readers are tried in order: plain, percent, currency, then grouped; a percent or currency text
 * that fails to parse is refused at once instead of falling through. The values come from the
 * number readers, while the codes are built from the trimmed text itself.
 */
#include "enterednumber.h"

#include "localenumber.h"
#include "numbertext.h"

namespace {

// The digits after the decimal point, as a format code writes them.
QString decimalsCode(const QString &text, const QString &decimalPoint)
{
    // Counting stops at the first non-digit, so "12.50%" gives ".00"; a point with no digits after
    // it gives an empty string.
    const qsizetype point = text.lastIndexOf(decimalPoint);
    if (point < 0)
        return QString();
    qsizetype digits = 0;
    while (point + 1 + digits < text.size() && text.at(point + 1 + digits).isDigit())
        ++digits;
    return digits == 0 ? QString() : QStringLiteral(".") + QString(digits, u'0');
}

QString quoted(const QString &literal)
{
    // Doubling keeps a quote inside the literal from ending it.
    QString escaped = literal;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace

std::optional<EnteredNumber> enteredNumber(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'='))
        return std::nullopt;

    if (const std::optional<double> plain = wholeNumber(trimmed)) {
        // Leading zeros of the integer part and trailing zeros of the
        // decimals are shown again through a format.
        const bool shortest = QString::number(*plain, 'g', 15) == trimmed;
        const bool exponent = trimmed.contains(u'e', Qt::CaseInsensitive);
        if (shortest || exponent)
            return EnteredNumber{*plain, QString()};
        QString integer = trimmed.section(u'.', 0, 0);
        // The sign must not count as a digit: "-007.50" leaves "007", which gives "000.00".
        if (integer.startsWith(u'-') || integer.startsWith(u'+'))
            integer.remove(0, 1);
        const QString digits = integer.size() > 1 && integer.startsWith(u'0')
                                   ? QString(integer.size(), u'0')
                                   : QStringLiteral("0");
        return EnteredNumber{*plain, digits + decimalsCode(trimmed, QStringLiteral("."))};
    }

    const MoneyForm money = moneyFormOf(locale);
    if (trimmed.endsWith(u'%')) {
        const std::optional<double> percent = shownNumber(trimmed, locale);
        if (!percent)
            return std::nullopt;
        // "12.50%" becomes 0.125 with "0.00%", since a percent format multiplies by 100 when
        // shown.
        return EnteredNumber{*percent / 100,
                             u'0' + decimalsCode(trimmed, locale.decimalPoint()) + u'%'};
    }
    if (trimmed.contains(money.symbol)) {
        const std::optional<double> amount = shownNumber(trimmed, locale);
        if (!amount)
            return std::nullopt;
        const QString number =
            QStringLiteral("#,##0") + decimalsCode(trimmed, money.numbers.decimalPoint());
        // The symbol stands where the locale writes it.
        const QString one = money.fixed ? QStringLiteral("$1") : locale.toCurrencyString(1.0);
        // In the fixed dollar form "$1,100.00" gives "$"#,##0.00 for positives and the same in
        // parentheses for negatives.
        const QString positive = one.startsWith(money.symbol) ? quoted(money.symbol) + number
                                                              : number + quoted(money.symbol);
        const QString negative =
            money.negativeInParentheses ? u'(' + positive + u')' : u'-' + positive;
        return EnteredNumber{*amount, positive + u';' + negative};
    }
    // Texts with the currency symbol have returned by now. "1,234.50" gives "#,##0.00" where the
    // comma groups; without a separator the code starts with a plain "0".
    if (const std::optional<double> grouped = readLocaleNumber(trimmed, locale)) {
        const bool hasGroups = trimmed.contains(locale.groupSeparator());
        const QString decimals = decimalsCode(trimmed, locale.decimalPoint());
        return EnteredNumber{*grouped, (hasGroups ? QStringLiteral("#,##0") : QStringLiteral("0")) +
                                           decimals};
    }
    return std::nullopt;
}
