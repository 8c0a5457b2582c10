#pragma once

#include "core/common/localenumber.h"

#include <QLocale>
#include <QString>
#include <optional>

// The two number formats of the format toolbar. They rewrite a cell's text
// itself (no format is stored with the cell), in the forms of a locale; the
// program passes QLocale(), the user's locale. The currency form, and how a
// text is read as a number first, are those of common/localenumber.h.
enum class NumberFormat { Currency, Percent };

// The format called "Currency" or "Percent"; nullopt for any other name.
std::optional<NumberFormat> numberFormatNamed(const QString &name);

// The value in the locale's currency form with exactly two decimals, grouped,
// negative amounts in the locale's negative currency form. A value that shows
// as zero is written as a positive zero.
QString currencyText(double value, const QLocale &locale);

// The value times 100 with exactly two decimals and the locale's decimal
// point, without grouping, followed by "%": 0.125 -> "12.50%", 12.5 ->
// "1250.00%".
QString percentText(double value, const QLocale &locale);

// The cell text rewritten with a format: when it reads as a number (see
// readLocaleNumber) the number in the format's form, otherwise the text
// unchanged. Applying Currency twice gives the same text as applying it once;
// a Percent text carries a percent sign and is left alone by either format.
QString applyNumberFormat(const QString &text, NumberFormat format, const QLocale &locale);
