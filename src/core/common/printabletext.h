#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Fragments of input (a line of a document, a file name, a command-line
// argument) as messages quote them, in a window or on a terminal. Whatever
// could act instead of showing (a terminal's escape sequences, a NUL that ends
// a C string, a line break, a change of writing direction) or shows nothing
// readable is written as an escape:
//   "\xHH"     a byte, or a character below U+0100 (C0 controls, DEL, C1
//              controls, the soft hyphen);
//   "\u{HHHH}" any other code point (format characters such as U+202E, line
//              and paragraph separators, private-use and unassigned code
//              points, U+FFFD for bytes that could not be decoded, an unpaired
//              surrogate);
// with lower-case hexadecimal digits. Everything else, non-ASCII letters and
// CJK included, stays as it is; so does a backslash, so that Windows paths
// stay readable.

// The text with every character that is not printable written as an escape.
// The zero-width joiner and non-joiner stay: they belong to words and emoji.
QString printableText(QStringView text);

// Bytes of unknown encoding: printable ASCII (0x20..0x7E) stays, every other
// byte is written as "\xHH".
QString printableBytes(QByteArrayView bytes);
