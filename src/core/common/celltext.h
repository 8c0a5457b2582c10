#pragma once

#include <QString>
#include <QStringView>

// A cell holds one line of text without tabs: carriage returns, line feeds
// and tabs typed or pasted into the editors become blanks. (A tab would
// split the cell in the block text of copy and paste.)
inline bool isCellText(QStringView text)
{
    return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(u'\t');
}

inline QString asCellText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text.replace(u'\t', u' ');
    return text;
}
