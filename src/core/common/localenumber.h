#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// Reading numbers the way a locale writes them, with the currency form the
// program's number formats write and read in that locale (the program passes
// QLocale(), the user's locale).
//
// A locale without a currency symbol (the C and POSIX locales) has no
// currency form of its own; it gets one fixed form, used for reading and for
// writing alike: "$1,234.50", negative "($1,234.50)", numbers grouped with ","
// and "." as the decimal point.

// How a locale writes and reads amounts of money.
struct MoneyForm {
    QLocale numbers;    // group separators written and accepted
    QString symbol;     // the currency symbol
    bool fixed = false; // the locale has no currency form; the fixed one is used
    bool negativeInParentheses = false;
};

MoneyForm moneyFormOf(const QLocale &locale);

// The text read as a number the way the locale reads numbers: its decimal
// point and group separator, its currency symbol before or after the amount,
// a minus sign, and the parenthesised negative form where the locale writes
// negative amounts that way. Blanks around the text and around the symbol are
// allowed. nullopt for a text that is not such a number: a word, an empty
// text, a text holding a percent sign, an infinite or undefined value.
std::optional<double> readLocaleNumber(const QString &text, const QLocale &locale);

// The number a text in the currency or percent form of the locale shows: an
// amount with the currency symbol reads as the amount ("$1,100.00" -> 1100,
// "($5.00)" -> -5), a number followed by "%" as the number before the sign
// ("12.50%" -> 12.5). Blanks around the text are allowed. nullopt for any
// other text, plain numbers included: those are read without a locale (see
// numbertext.h).
std::optional<double> shownNumber(const QString &text, const QLocale &locale);
