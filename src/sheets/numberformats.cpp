#include "numberformats.h"

#include <cmath>

namespace {

// How a locale writes and reads amounts of money.
struct MoneyForm {
    QLocale numbers;    // group separators written and accepted
    QString symbol;     // the currency symbol
    bool fixed = false; // the locale has no currency form; ours is used
    bool negativeInParentheses = false;
};

MoneyForm moneyFormOf(const QLocale &locale)
{
    MoneyForm form;
    const QString symbol = locale.currencySymbol();
    if (symbol.isEmpty()) {
        form.numbers = QLocale::c();
        form.symbol = QStringLiteral("$");
        form.fixed = true;
        form.negativeInParentheses = true;
    } else {
        form.numbers = locale;
        form.symbol = symbol;
        form.negativeInParentheses =
            locale.toCurrencyString(-1.0, symbol, 2).trimmed().startsWith(u'(');
    }
    // Amounts are always grouped, and a grouped text written by Currency must
    // read back, whatever options the caller's locale carries.
    QLocale::NumberOptions options = form.numbers.numberOptions();
    options.setFlag(QLocale::OmitGroupSeparator, false);
    options.setFlag(QLocale::RejectGroupSeparator, false);
    form.numbers.setNumberOptions(options);
    return form;
}

bool stripPrefix(QString &text, const QString &prefix)
{
    if (prefix.isEmpty() || !text.startsWith(prefix))
        return false;
    text = text.mid(prefix.size()).trimmed();
    return true;
}

bool stripSuffix(QString &text, const QString &suffix)
{
    if (suffix.isEmpty() || !text.endsWith(suffix))
        return false;
    text = text.left(text.size() - suffix.size()).trimmed();
    return true;
}

// Takes a leading sign off the text: -1 for a minus sign, +1 for a plus sign,
// 0 when there is none.
int takeSign(QString &text, const QLocale &numbers)
{
    if (stripPrefix(text, numbers.negativeSign()) || stripPrefix(text, QStringLiteral("-")))
        return -1;
    if (stripPrefix(text, numbers.positiveSign()) || stripPrefix(text, QStringLiteral("+")))
        return +1;
    return 0;
}

QString writeCurrency(double value, const MoneyForm &form)
{
    if (!form.fixed)
        return form.numbers.toCurrencyString(value, form.symbol, 2);
    const QString amount = form.symbol + form.numbers.toString(std::abs(value), 'f', 2);
    return value < 0 ? u'(' + amount + u')' : amount;
}

} // namespace

std::optional<NumberFormat> numberFormatNamed(const QString &name)
{
    if (name == QLatin1String("Currency"))
        return NumberFormat::Currency;
    if (name == QLatin1String("Percent"))
        return NumberFormat::Percent;
    return std::nullopt;
}

std::optional<double> readLocaleNumber(const QString &text, const QLocale &locale)
{
    QString rest = text.trimmed();
    if (rest.contains(u'%') || (!locale.percent().isEmpty() && rest.contains(locale.percent())))
        return std::nullopt;

    const MoneyForm form = moneyFormOf(locale);
    bool inParentheses = false;
    if (form.negativeInParentheses && rest.size() >= 2 && rest.startsWith(u'(') &&
        rest.endsWith(u')')) {
        inParentheses = true;
        rest = rest.mid(1, rest.size() - 2).trimmed();
    }
    // The sign may stand before the symbol ("-$5") or after it ("$-5").
    int sign = takeSign(rest, form.numbers);
    if (!stripPrefix(rest, form.symbol))
        stripSuffix(rest, form.symbol);
    if (sign == 0)
        sign = takeSign(rest, form.numbers);
    if (inParentheses && sign != 0)
        return std::nullopt;

    // What is left must be the unsigned amount itself; the locale's reader
    // would otherwise accept a second sign.
    if (rest.isEmpty() || !(rest.front().isDigit() || rest.startsWith(form.numbers.decimalPoint())))
        return std::nullopt;
    bool ok = false;
    const double amount = form.numbers.toDouble(rest, &ok);
    if (!ok || !std::isfinite(amount))
        return std::nullopt;
    return (inParentheses || sign < 0) ? -amount : amount;
}

QString currencyText(double value, const QLocale &locale)
{
    const MoneyForm form = moneyFormOf(locale);
    const QString text = writeCurrency(value, form);
    // A small negative amount rounds to a zero that would be written in the
    // negative form ("($0.00)") and read back as a different text.
    if (std::signbit(value)) {
        const std::optional<double> back = readLocaleNumber(text, locale);
        if (back && *back == 0.0)
            return writeCurrency(0.0, form);
    }
    return text;
}

QString percentText(double value, const QLocale &locale)
{
    // Percentages are never grouped: 12.5 is "1250.00%".
    QLocale numbers = locale;
    numbers.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const double percent = value * 100.0;
    QString text = numbers.toString(percent, 'f', 2);
    if (std::signbit(percent)) {
        bool ok = false;
        if (numbers.toDouble(text, &ok) == 0.0 && ok)
            text = numbers.toString(0.0, 'f', 2);
    }
    return text + u'%';
}

QString applyNumberFormat(const QString &text, NumberFormat format, const QLocale &locale)
{
    const std::optional<double> value = readLocaleNumber(text, locale);
    if (!value)
        return text;
    switch (format) {
    case NumberFormat::Currency:
        return currencyText(*value, locale);
    case NumberFormat::Percent:
        if (!std::isfinite(*value * 100.0))
            return text;
        return percentText(*value, locale);
    }
    return text;
}
