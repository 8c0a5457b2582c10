#pragma once

#include "xlsxtext.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <deque>
#include <xlsxwriter.h>

// What both .xlsx writers hand libxlsxwriter.

// The library's colour of an 0x00BBGGRR value: 0xRRGGBB, where 0 means "no
// colour", so black is a constant of its own.
inline lxw_color_t libraryColor(std::int32_t bgr)
{
    const std::uint32_t v = std::uint32_t(bgr) & 0xFFFFFF;
    const lxw_color_t rgb = ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

// Texts as the library takes them: in the file's escapes (every text goes
// into the file's XML), each kept until the workbook is closed.
class LibraryTexts {
public:
    const char *keep(const QString &text)
    {
        m_texts.push_back(xlsxText(text).toUtf8());
        return m_texts.back().constData();
    }

private:
    std::deque<QByteArray> m_texts;
};
