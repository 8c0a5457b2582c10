#pragma once

#include <QString>

// A text as an .xlsx file carries it. A character XML cannot hold (a control
// character other than tab, line feed and carriage return; U+FFFE; U+FFFF;
// half of a surrogate pair without its other half), and a carriage return,
// which XML readers turn into a line feed, is written as the format's
// escape _xHHHH_ (its UTF-16 code in four hex digits), and the
// underscore that starts a text reading like such an escape is written as
// _x005F_ ("_x0041_" becomes "_x005F_x0041_"), so a reader that decodes the
// escapes gets every text back exactly. The result holds no character the
// library escapes itself (it escapes control characters in cell texts only),
// so nothing is escaped twice.
QString xlsxText(const QString &text);
