#pragma once

#include <QString>
#include <optional>

// Reading numbers written in texts, and writing them, independent of the
// user's locale: "." is the decimal point, an optional sign and exponent are
// accepted.

// The number written at the start of the text: leading blanks are skipped and
// the longest leading part that reads as a decimal number counts. A text that
// does not start with a number reads as 0 ("12abc" -> 12, " 7x" -> 7, "abc" -> 0).
double leadingNumber(const QString &text);

// The whole text read as a number, blanks around it allowed; nullopt when any
// other character is present or no number is written ("12" -> 12, "12a" -> none).
std::optional<double> wholeNumber(const QString &text);

// As wholeNumber, except that a numeral too large for a double ("1e400")
// reads as the infinity of its sign instead of 0, so that a range check can
// refuse it.
std::optional<double> wholeNumberOrInfinity(const QString &text);

// The number in plain decimal, in the fewest digits that read back as the
// same number ("8", "8.25", "100000"; no exponent).
QString decimalText(double value);
