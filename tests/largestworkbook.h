/*
 * Builds a workbook purely in memory from fixed formulas, so the same variant gives the same
 * content on each run. save() is the way to disk: it calls workbook(), which fills slots 1 to 3
 * from sheet() and chart(), and hands the parts to saveWorkbook() together with chartPictures().
 * The variant travels from save() down to cellText() and changes nothing but cell texts; charts
 * and pictures depend on the sheet number alone.
 */
#pragma once

#include "core/document/griddocument.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <array>

// The largest workbook a document holds: every cell of the three sheets, the
// headers included, with a 255-character text and every format set, and
// three charts of 26 series by 26 categories with their pictures. Shared by
// the tests and the benchmarks of the long runs.
namespace largest {

constexpr int TextLength = 255;

// `variant` tells apart workbooks that are the same but for their texts.
inline QString cellText(int sheet, int row, int col, int variant)
{
    QString text = QStringLiteral("Sheet%1 R%2C%3 V%4").arg(sheet).arg(row).arg(col).arg(variant);
    const QStringList words{QStringLiteral("quarterly"), QStringLiteral("totals"),
                            QStringLiteral("WAVE"),      QStringLiteral("of"),
                            QStringLiteral("12345.67"),  QStringLiteral("AVIATION"),
                            QStringLiteral("mixed"),     QStringLiteral("text")};
    // Starting at row + col makes neighbouring cells begin with different words: row 2, column 3
    // starts at index 5, "AVIATION".
    for (int i = row + col; text.size() < TextLength; ++i)
        text += u' ' + words[i % words.size()];
    // The loop can overshoot, so the cut gives the exact length. The identifying prefix stands at
    // the front and survives it, which keeps the texts distinct.
    return text.left(TextLength);
}

inline GridData sheet(int number, int variant = 0)
{
    const QStringList fonts{QStringLiteral("Arial"),       QStringLiteral("Times New Roman"),
                            QStringLiteral("Courier New"), QStringLiteral("MS Sans Serif"),
                            QStringLiteral("Verdana"),     QStringLiteral("Tahoma")};
    const std::array<float, 8> sizes{6.0f, 8.0f, 10.0f, 12.0f, 14.0f, 18.0f, 24.0f, 36.0f};
    GridData grid(26, 26);
    for (int r = 0; r < 26; ++r) {
        for (int c = 0; c < 26; ++c) {
            GridCell &cell = grid.cell(r, c);
            // A running number that no two cells of the workbook share: sheet 1 covers 676 to
            // 1351, sheet 2 starts at 1352. The largest, 2703, keeps both colour products below
            // within an int.
            const int k = number * 676 + r * 26 + c;
            cell.text = cellText(number, r, c, variant);
            cell.alignment = std::int16_t(k % 9); // every explicit alignment
            // The OR keeps each colour byte at 0x10 or more, so no background comes out as 0.
            cell.backColor = 0x00101010 | ((k * 7919) & 0x00FFFFFF);
            // The mask holds each byte to 0x7F at most and the OR to 1 at least, so the text
            // colour is dark but never 0.
            cell.foreColor = 0x00010101 | ((k * 104729) & 0x007F7F7F);
            cell.bold = true;
            cell.italic = true;
            cell.underline = true;
            // With six fonts and eight sizes, a pair of font and size returns after 24 cells.
            cell.fontName = fonts[k % fonts.size()];
            cell.fontSize = sizes[std::size_t(k) % sizes.size()];
        }
        grid.setRowHeight(r, 330 + 15 * r);
        // The row counter serves as the column index too, which works because the grid is square.
        grid.setColWidth(r, 1200 + 15 * r);
    }
    return grid;
}

inline ChartDefinition chart(int number)
{
    ChartDefinition definition = ChartDefinition::startupState();
    definition.CategoryTitleCount = 26;
    definition.SeriesNameCount = 26;
    for (int i = 1; i <= 26; ++i) {
        definition.CategoryTitles[std::size_t(i)] = QStringLiteral("Category %1").arg(i);
        definition.SeriesNames[std::size_t(i)] = QStringLiteral("Series %1").arg(i);
    }
    definition.ExcelChartType = ChartType::Bar;
    definition.DataRowCount = 26;
    definition.DataColCount = 26;
    // Each value is distinct within the workbook: chart 2, row 3, column 4 holds 200000 + 3000 - 4
    // = 202996.
    for (int r = 1; r <= 26; ++r)
        for (int c = 1; c <= 26; ++c)
            definition.Values[std::size_t(r)][std::size_t(c)] = number * 100000 + r * 1000 - c;
    for (int t = 1; t <= 3; ++t) {
        TitleStyle &style = definition.TitleStyles[std::size_t(t)];
        style.Text = QStringLiteral("Title %1 of chart %2").arg(t).arg(number);
        style.FontName = QStringLiteral("Arial");
        style.FontSize = 12;
        style.Color = 255;
        style.Bold = true;
        style.Italic = true;
        style.Underline = true;
    }
    return definition;
}

inline WorkbookContent workbook(int variant = 0)
{
    WorkbookContent content;
    for (int s = 1; s <= 3; ++s) {
        content.SheetHasChart[std::size_t(s)] = true;
        content.Sheets[std::size_t(s)] = sheet(s, variant);
        content.Charts[std::size_t(s)] = chart(s);
    }
    return content;
}

// Chart pictures of the chart window's size, 776 x 516 pixels.
inline std::array<QImage, 4> chartPictures()
{
    // Slot 0 stays a null image, as the pictures are numbered from 1 like the sheets.
    std::array<QImage, 4> pictures;
    for (int s = 1; s <= 3; ++s) {
        QImage image(776, 516, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Top and height cancel out, so each bar stands on y = 500. The last bar of picture 3 is
        // 465 high and ends at x = 740, inside the image.
        for (int bar = 0; bar < 26; ++bar)
            painter.fillRect(20 + bar * 28, 500 - bar * 18 - s * 5, 20, bar * 18 + s * 5,
                             QColor(60 * s, 9 * bar, 120));
        pictures[std::size_t(s)] = image;
    }
    return pictures;
}

// Writes the workbook with its chart bitmaps as the document at `path`.
inline bool save(const QString &path, QString *error, int variant = 0)
{
    const WorkbookContent content = workbook(variant);
    return saveWorkbook(path, content.Sheets, content.Charts, content.SheetHasChart,
                        chartPictures(), {}, error);
}

} // namespace largest
