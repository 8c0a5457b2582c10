#pragma once

#include "core/chart/chartdrawinputs.h"
#include "core/chart/stylelayout.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class GridData;
class PictureList;

// The work on a chart's style grid that needs no window: its columns, its
// default styles, the texts copied into it when the style page is prepared,
// and reading the series' pattern and line-width pictures back.

// Column count, column widths and the centred headers of row 0.
void setUpStyleGrid(GridData &grid, const StyleLayout &layout);

// The default styles: white background, black border and grid lines, grey
// inside; black titles in "Arial" size "8" (alignment 5). Series rows get the
// given picture in the picture column when it is not null (the first line
// sample for line charts); bar series rows get nothing. Title marks stay.
void applyStyleDefaults(GridData &grid, const StyleLayout &layout, const QImage &seriesPicture);

// The labels of rows 1 to 6, the three titles into rows 1 to 3 and the
// series names from row 7 down (names beyond the grid's rows are not
// written). Returns the row written last, where the current cell is left.
int writeStyleGridTexts(GridData &grid, const std::array<QString, 3> &titles,
                        const QStringList &seriesNames);

// For each series row (7 .. rows()-1, entry row-7): the number of the
// picture of the column in the list, 0 when the cell holds none of them.
std::vector<int> seriesPictureNumbers(const GridData &grid, int col, const PictureList &list);

// Entries 0 .. seriesCount-1 (at most the table's size) set to "2", no
// pattern.
void resetSeriesFillStyles(SeriesFillStyleTable &table, int seriesCount);

// Which of a style page's boxes a click on a row enables: the title boxes
// (marks, font name and size) for rows 1 to 3, the series boxes (pattern,
// fill colour, line width) for rows 7 and below. The colour box is always
// enabled.
struct StyleBoxEnabling {
    bool titleBoxes = false;
    bool seriesBoxes = false;
    bool operator==(const StyleBoxEnabling &other) const = default;
};
StyleBoxEnabling styleBoxEnabling(int row);

// The list position (from 1; position 0 is not searched) whose entry equals
// the text, -1 when none does.
int entryFromPositionOne(const QStringList &entries, const QString &text);
