#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// A cell text read as a spreadsheet's data entry reads it: the number it
// shows and the number format that shows it that way again. The forms are
// those the program reads and writes in the user's locale (the program
// passes QLocale()): a plain number ("12", "-3.5", "3.50"), a grouped one in
// the locale's separators ("1,234.50"), the currency form of the number
// formats ("$1,100.00", "($5.00)") and the percent form ("12.50%").
struct EnteredNumber {
    double value = 0;
    // A spreadsheet file's number format code (its own "." and ","
    // whatever the locale); empty for the general format.
    QString formatCode;

    bool operator==(const EnteredNumber &other) const = default;
};

// nullopt for every other text: a word, an empty text, a formula ("=1+2"
// stays a text), a number followed by other characters.
std::optional<EnteredNumber> enteredNumber(const QString &text, const QLocale &locale);
