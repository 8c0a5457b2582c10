#pragma once

#include <QString>
#include <optional>

// A number of a chart definition that documents hold as a text: a title's
// font size or colour. The program works with the number. A document may
// spell a number in another way than the program writes it ("8.0", " 255")
// or hold a text that names no number at all ("big"); the text is then kept
// with the value, so that saving writes back what was read. A value the
// program sets carries no text: the text stays only as long as the number it
// came with.
template <typename Number> class StoredNumber {
public:
    StoredNumber() = default; // no number
    StoredNumber(Number number) : m_number(number) {}
    explicit StoredNumber(std::optional<Number> number) : m_number(number) {}

    // A value as a document gave it: the number its text names (none when it
    // names none) and the text itself, which writing gives back. `usable` is
    // false for a text that names no number and is not blank either: such a
    // value cannot stand where a number is needed.
    static StoredNumber fromDocument(std::optional<Number> number, const QString &text, bool usable)
    {
        StoredNumber value(number);
        value.m_documentText = text;
        value.m_usable = usable;
        return value;
    }

    const std::optional<Number> &number() const { return m_number; }
    bool isUsable() const { return m_usable; }
    // The text a document gave for this value, when it is kept (see above).
    const std::optional<QString> &documentText() const { return m_documentText; }

    bool operator==(const StoredNumber &other) const = default;

private:
    std::optional<Number> m_number;
    std::optional<QString> m_documentText;
    bool m_usable = true;
};
