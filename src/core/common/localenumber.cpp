#include "localenumber.h"

#include <cmath>

namespace {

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

// Whether the amount read carries the currency symbol of the money form.
enum class Symbol { Allowed, Required, Refused };

// The trimmed text read as an amount in the numbers of the money form.
std::optional<double> readAmount(QString rest, const MoneyForm &form, Symbol symbol)
{
    const bool money = symbol != Symbol::Refused;
    bool inParentheses = false;
    if (money && form.negativeInParentheses && rest.size() >= 2 && rest.startsWith(u'(') &&
        rest.endsWith(u')')) {
        inParentheses = true;
        rest = rest.mid(1, rest.size() - 2).trimmed();
    }
    // The sign may stand before the symbol ("-$5") or after it ("$-5").
    int sign = takeSign(rest, form.numbers);
    const bool hasSymbol =
        money && (stripPrefix(rest, form.symbol) || stripSuffix(rest, form.symbol));
    if (symbol == Symbol::Required && !hasSymbol)
        return std::nullopt;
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

} // namespace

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

std::optional<double> readLocaleNumber(const QString &text, const QLocale &locale)
{
    const QString rest = text.trimmed();
    if (rest.contains(u'%') || (!locale.percent().isEmpty() && rest.contains(locale.percent())))
        return std::nullopt;
    return readAmount(rest, moneyFormOf(locale), Symbol::Allowed);
}

std::optional<double> shownNumber(const QString &text, const QLocale &locale)
{
    QString rest = text.trimmed();
    if (stripSuffix(rest, QStringLiteral("%")))
        return readAmount(rest, moneyFormOf(locale), Symbol::Refused);
    return readAmount(rest, moneyFormOf(locale), Symbol::Required);
}
