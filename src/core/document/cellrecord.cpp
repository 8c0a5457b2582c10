/*
 * Moves sheet cells between the grid and the document's line format, one record per cell. Saving
 * copies a cell into a record, checks it and writes its fields; loading reads the fields with
 * checks as it goes and copies the record into the grid. Cells go row by row without coordinates,
 * so a cell's place in the document follows from its position in the sequence alone. Both loops
 * therefore have to keep the same cell order, and the record's write and read the same field
 * order.
 */
#include "cellrecord.h"

#include "core/sheet/griddata.h"
#include "core/sheet/sheetshape.h"
#include "linereader.h"
#include "linewriter.h"

#include "core/common/valuelimits.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// Row height and column width belong to the grid's rows and columns, yet each record carries a
// copy, so cells of one row repeat the same height.
CellRecord CellRecord::fromGrid(const GridData &grid, int row, int col)
{
    const GridCell &cell = grid.cell(row, col);
    CellRecord record;
    record.Text = cell.text;
    record.Alignment = cell.alignment;
    record.BackColor = cell.backColor;
    record.Bold = cell.bold;
    record.Italic = cell.italic;
    record.FontName = cell.fontName;
    record.FontSize = cell.fontSize;
    record.Underline = cell.underline;
    record.ForeColor = cell.foreColor;
    record.RowHeight = grid.rowHeight(row);
    record.ColWidth = grid.colWidth(col);
    return record;
}

// The sizes set here apply to the whole row and column: if records of one row disagree about its
// height, the one applied last wins.
void CellRecord::applyTo(GridData &grid, int row, int col) const
{
    GridCell &cell = grid.cell(row, col);
    cell.text = Text;
    cell.alignment = Alignment;
    cell.backColor = BackColor;
    cell.bold = Bold;
    cell.foreColor = ForeColor;
    cell.italic = Italic;
    cell.fontName = FontName;
    cell.fontSize = FontSize;
    cell.underline = Underline;
    grid.setRowHeight(row, RowHeight);
    grid.setColWidth(col, ColWidth);
}

namespace {

// The values' names in messages (translated by valueName() when a message is
// made); made at compile time, as the reader asks for them at every cell.
constexpr QStringView FontNameName = u"" QT_TRANSLATE_NOOP("DocumentValue", "font name");
constexpr QStringView AlignmentName = u"" QT_TRANSLATE_NOOP("DocumentValue", "alignment");
constexpr QStringView BackColorName = u"" QT_TRANSLATE_NOOP("DocumentValue", "background colour");
constexpr QStringView ForeColorName = u"" QT_TRANSLATE_NOOP("DocumentValue", "text colour");
constexpr QStringView RowHeightName = u"" QT_TRANSLATE_NOOP("DocumentValue", "row height");
constexpr QStringView ColWidthName = u"" QT_TRANSLATE_NOOP("DocumentValue", "column width");

// Both bounds are allowed: 1 and 409 pass, 409.5 is refused.
QString fontSizeProblem(float size)
{
    if (size >= MinFontPoints && size <= MaxFontPoints) // NaN is refused too
        return QString();
    return QCoreApplication::translate("CellRecord", "font size %1 is out of range %2..%3")
        .arg(size)
        .arg(MinFontPoints)
        .arg(MaxFontPoints);
}

// Only the upper bound is tested, because negative values are system colour references: -5 passes,
// 0x01000000 does not.
QString colorProblem(QStringView what, std::int32_t color)
{
    if (color <= MaxColorValue)
        return QString();
    return QCoreApplication::translate(
               "CellRecord", "%1 %2 is out of range (a colour up to %3, or a system colour)")
        .arg(valueName(what))
        .arg(color)
        .arg(MaxColorValue);
}

// A font name of only blanks names no font (an empty one is the grid's font).
QString fontNameProblem(const QString &name)
{
    if (name.isEmpty() || !QStringView(name).trimmed().isEmpty())
        return QString();
    return QCoreApplication::translate("CellRecord", "the font name \"%1\" holds only blanks")
        .arg(name);
}

} // namespace

// Gives the first problem found, or an empty string when the record may be written. It applies the
// limits that read() enforces, so a change to a limit has to be made in both places, or a saved
// document might not open again.
QString CellRecord::problem() const
{
    if (Alignment < 0 || Alignment > MaxAlignment)
        return QCoreApplication::translate("CellRecord", "alignment %1 is out of range 0..%2")
            .arg(Alignment)
            .arg(MaxAlignment);
    // All the checks in this list are evaluated before the loop starts; their order only decides
    // which message is reported.
    for (const QString &problem :
         {textLengthProblem(LineReader::TextName, Text.size(), MaxTextLength),
          textLengthProblem(FontNameName, FontName.size(), MaxFontNameLength),
          fontNameProblem(FontName), fontSizeProblem(FontSize),
          colorProblem(BackColorName, BackColor), colorProblem(ForeColorName, ForeColor)})
        if (!problem.isEmpty())
            return problem;
    if (RowHeight < 0 || RowHeight > GridData::MaxSizeTwips)
        return QCoreApplication::translate("CellRecord", "row height %1 is out of range 0..%2")
            .arg(RowHeight)
            .arg(GridData::MaxSizeTwips);
    if (ColWidth < 0 || ColWidth > GridData::MaxSizeTwips)
        return QCoreApplication::translate("CellRecord", "column width %1 is out of range 0..%2")
            .arg(ColWidth)
            .arg(GridData::MaxSizeTwips);
    return QString();
}

// Checks nothing itself; the caller is expected to have asked problem() first. The field order is
// the file format and must match read().
void CellRecord::write(LineWriter &writer) const
{
    writer.writeText(Text);
    writer.writeWholeNumber(Alignment);
    writer.writeWholeNumber(BackColor);
    writer.writeBoolean(Bold);
    writer.writeBoolean(Italic);
    writer.writeText(FontName);
    writer.writeSingle(FontSize);
    writer.writeBoolean(Underline);
    writer.writeWholeNumber(ForeColor);
    writer.writeWholeNumber(RowHeight);
    writer.writeWholeNumber(ColWidth);
}

// Stops at the first value that is refused. Fields read before it already hold new values then, so
// after false the record is a mixture and must not be applied.
bool CellRecord::read(LineReader &reader)
{
    // These three are read into wide integers together with their ranges, and are narrowed only
    // once the whole record has been accepted.
    std::int64_t alignment = 0;
    std::int64_t rowHeight = 0;
    std::int64_t colWidth = 0;
    // A check of the value just read: refused with the number of its line.
    const auto check = [&reader](const QString &problem) {
        return problem.isEmpty() || reader.refuse(problem);
    };
    // The || chain fixes the order of reading, and each check stands directly after its value,
    // before the reader moves on to another line.
    if (!reader.readText(Text, LineReader::TextName) ||
        !reader.readWholeNumber(alignment, 0, MaxAlignment, AlignmentName) ||
        !reader.readInt32(BackColor) || !check(colorProblem(BackColorName, BackColor)) ||
        !reader.readBoolean(Bold) || !reader.readBoolean(Italic) ||
        !reader.readSharedText(FontName, FontNameName, MaxFontNameLength) ||
        !check(fontNameProblem(FontName)) || !reader.readSingle(FontSize) ||
        !check(fontSizeProblem(FontSize)) || !reader.readBoolean(Underline) ||
        !reader.readInt32(ForeColor) || !check(colorProblem(ForeColorName, ForeColor)) ||
        !reader.readWholeNumber(rowHeight, 0, GridData::MaxSizeTwips, RowHeightName) ||
        !reader.readWholeNumber(colWidth, 0, GridData::MaxSizeTwips, ColWidthName))
        return false;
    Alignment = std::int16_t(alignment);
    RowHeight = std::int32_t(rowHeight);
    ColWidth = std::int32_t(colWidth);
    return true;
}

// Returns false with *error filled in, if error is given, when the grid is too small or a cell
// holds a value the format does not allow. Records before the offending cell have already gone to
// the writer by then, so the caller must discard that output.
bool WriteLoopRecords(LineWriter &writer, const GridData &grid, int sheet,
                      const DocumentProgress &progress, QString *error)
{
    // A larger grid is accepted, but only its first SheetRows by SheetCols cells are written.
    if (grid.rows() < SheetRows || grid.cols() < SheetCols) {
        if (error)
            *error = QCoreApplication::translate(
                         "CellRecord", "Sheet%1 has %2 x %3 cells; a document sheet needs %4 x %5")
                         .arg(sheet)
                         .arg(grid.rows())
                         .arg(grid.cols())
                         .arg(SheetRows)
                         .arg(SheetCols);
        return false;
    }
    for (int row = 0; row < SheetRows; ++row) {
        // Called once before each row, with the row's index from 0; an empty callback is skipped.
        if (progress)
            progress(sheet, row);
        for (int col = 0; col < SheetCols; ++col) {
            const CellRecord record = CellRecord::fromGrid(grid, row, col);
            // Checked before the first field is written, so no record is left half written because
            // of a bad value.
            const QString problem = record.problem();
            if (!problem.isEmpty()) {
                if (error)
                    *error = QCoreApplication::translate("CellRecord", "Sheet%1, cell (%2, %3): %4")
                                 .arg(sheet)
                                 .arg(row)
                                 .arg(col)
                                 .arg(problem);
                return false;
            }
            record.write(writer);
        }
    }
    return true;
}

// On false the grid keeps the cells applied so far, and possibly its new size, so it should not be
// used as a loaded sheet.
bool ReadLoopRecords(LineReader &reader, GridData &grid, int sheet,
                     const DocumentProgress &progress)
{
    // Grows each dimension on its own and never shrinks one: a grid with too few rows but extra
    // columns keeps those columns. Cells beyond the document's area are not touched by the loop
    // below.
    if (grid.rows() < SheetRows || grid.cols() < SheetCols)
        grid.resize(std::max(grid.rows(), SheetRows), std::max(grid.cols(), SheetCols));
    // One record serves all cells; read() goes through every field before it succeeds, so nothing
    // of the previous cell is carried over.
    CellRecord record;
    for (int row = 0; row < SheetRows; ++row) {
        if (progress)
            progress(sheet, row);
        for (int col = 0; col < SheetCols; ++col) {
            if (!record.read(reader))
                return false;
            record.applyTo(grid, row, col);
        }
    }
    return true;
}
