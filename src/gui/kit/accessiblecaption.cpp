/*
 * Strips a caption in two passes: first the mnemonic marks, character by character, then the
 * decoration at both ends by pattern.
 */
#include "accessiblecaption.h"

#include <QRegularExpression>

QString accessibleCaption(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a shown "&"; a single "&" marks the mnemonic's letter.
        if (caption.at(i) == u'&') {
            // The second "&" is appended and skipped, so "A&&B" gives "A&B"; a lone "&" at the end
            // is dropped.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&')
                text.append(caption.at(++i));
            continue;
        }
        text.append(caption.at(i));
    }
    static const QRegularExpression leadingArrow(QStringLiteral("^\\s*<-+\\s*"));
    // The group repeats to take mixed padding: "Save... -->" becomes "Save". A final hyphen
    // without ">" stays.
    static const QRegularExpression trailingPadding(QStringLiteral("(\\s*(-+>|[.:\\s]))+$"));
    text.remove(leadingArrow);
    text.remove(trailingPadding);
    return text.trimmed();
}
