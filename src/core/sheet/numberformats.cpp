/*
 * Rewrites a cell's text as a currency amount or a percentage. applyNumberFormat first reads the
 * text as a number in the given locale and hands it back untouched when that fails; otherwise
 * currencyText or percentText writes the value with two decimals. Both writers catch negative
 * values that round to zero and write them again from 0.0.
 */
#include "numberformats.h"

#include <cmath>

namespace {

QString writeCurrency(double value, const MoneyForm &form)
{
    if (!form.fixed)
        return form.numbers.toCurrencyString(value, form.symbol, 2);
    // The fixed form brackets negatives, so -5 with the symbol $ gives ($5.00); std::abs keeps a
    // minus sign out of the brackets.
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

QString currencyText(double value, const QLocale &locale)
{
    const MoneyForm form = moneyFormOf(locale);
    const QString text = writeCurrency(value, form);
    // A small negative amount rounds to a zero that would be written in the
    // negative form ("($0.00)") and read back as a different text.
    if (std::signbit(value)) {
        // Reading the text back judges the rounded amount: -0.004 shows as zero and is rewritten,
        // -0.006 keeps its negative form.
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
        // A finite value can still overflow when multiplied by 100, as 1e307 does; the text then
        // stays as it was.
        if (!std::isfinite(*value * 100.0))
            return text;
        return percentText(*value, locale);
    }
    return text;
}
