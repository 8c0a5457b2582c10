#pragma once

#include "seriescolors.h"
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

// The colour of the chart series of index (from 0) as the printed chart
// gives it, as the library takes it.
inline lxw_color_t seriesLibraryColor(int index)
{
    return lxw_color_t(seriesColor(index).rgb() & 0xFFFFFF);
}

// Colours a chart series: the fill of a bar, or the line of a line chart
// and, with markers, its circle markers' fill and outline.
inline void colorSeries(lxw_chart_series *series, lxw_color_t color, bool bar, bool markers)
{
    if (bar) {
        lxw_chart_fill fill{};
        fill.color = color;
        chart_series_set_fill(series, &fill);
        return;
    }
    lxw_chart_line line{};
    line.color = color;
    chart_series_set_line(series, &line);
    if (markers) {
        chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
        lxw_chart_fill markerFill{};
        markerFill.color = color;
        chart_series_set_marker_fill(series, &markerFill);
        lxw_chart_line markerLine{};
        markerLine.color = color;
        chart_series_set_marker_line(series, &markerLine);
    }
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
