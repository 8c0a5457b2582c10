#pragma once

#include "chartdrawinputs.h"
#include "fillstyle.h"
#include "stylelayout.h"

#include <QString>
#include <cstdint>
#include <optional>

// Reads what a chart drawing needs from the wizard's inputs through one
// style-grid layout: the data values, the series' patterns and line widths,
// and the texts, colours, marks and fonts of the style rows. Cells outside the
// grids read as empty texts and colour 0; table entries that are missing or
// out of range read as the defaults (pattern "2", width 1).
class ChartReader {
public:
    ChartReader(const ChartDrawInputs &inputs, const StyleLayout &layout)
        : m_inputs(inputs), m_layout(layout)
    {
    }

    int seriesCount() const;   // rows of the data grid below its header
    int categoryCount() const; // columns of the data grid right of its header
    // The number written at the start of the cell's text (0 when none),
    // limited to the 32-bit range so that every value can be scaled.
    double value(int series, int category) const;
    FillStyle seriesFillStyle(int series) const;
    int seriesLineWidth(int series) const;
    bool filledMarkers() const { return m_inputs.markerFillIndex != 0; }

    QString text(int row) const; // title text or series name
    std::int32_t color(int row) const;
    std::int32_t fillColor(int row) const; // 0 in a layout without patterns
    bool bold(int row) const;
    bool underline(int row) const;
    bool italic(int row) const;
    QString fontName(int row) const;
    // The size of a title row in points: none when its size cell is empty,
    // else the number its text starts with (0 when it starts with none).
    std::optional<double> fontSize(int row) const;
    // The size text the Y title is drawn in and kept with: its size cell, or
    // "8" when that cell is empty and the title has letters.
    QString yTitleSize() const;
    // That size in points, read as fontSize reads a size cell.
    std::optional<double> yTitlePoints() const;

    const ChartDrawInputs &inputs() const { return m_inputs; }

private:
    QString styleText(int row, int column) const;

    const ChartDrawInputs &m_inputs;
    const StyleLayout &m_layout;
};
