#pragma once

#include <QString>

// A cell holds one line: carriage returns and line feeds typed or pasted
// into the editors become blanks.
inline QString withoutLineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}
