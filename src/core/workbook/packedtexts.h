#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Texts kept one after another in one block of bytes, for the texts an undo
// step holds until it is undone or redone. Each text is kept as UTF-8 when
// that is shorter than its UTF-16 and gives the same text back (Latin texts,
// numbers, amounts with a currency sign), else as its UTF-16 code units, so
// every text comes back exactly as it was appended. A text costs its bytes
// and a byte or two that tell its length and form, without an allocation
// or any spare room of its own.
class PackedTexts {
public:
    void append(QStringView text);
    // Makes room for texts of `units` UTF-16 code units in all, `count`
    // texts, so that appending them moves no bytes.
    void reserve(qsizetype units, qsizetype count);
    // Drops every text and keeps the room they took, for the next appends.
    void clear() { m_bytes.resize(0); }
    // Gives back the room the appends left spare.
    void squeeze() { m_bytes.squeeze(); }
    // The bytes the texts take.
    qsizetype byteCount() const { return m_bytes.size(); }

    // Reads the texts in the order they were appended, each as a new string.
    // The texts must not change while it reads them.
    class Reader {
    public:
        explicit Reader(const PackedTexts &texts) : m_at(texts.m_bytes.constData()) {}
        QString next();

    private:
        const char *m_at;
    };

private:
    QByteArray m_bytes;
};
