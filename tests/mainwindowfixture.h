#pragma once

#include "core/workbook/workbook.h"
#include "gui/kit/globals.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"

#include <QTest>
#include <memory>

// A started main window, as the program has it after start-up and its first
// activation, for tests that drive its handlers and its keys.
struct MainWindowFixture {
    Globals globals;
    std::unique_ptr<frmCMain> window;

    MainWindowFixture()
    {
        window = std::make_unique<frmCMain>(globals);
        window->show();
        window->Startup();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qFatal("the main window did not become active");
    }

    FlexGrid &sheet(int number) const { return *window->sheetWindow()->sheet(number); }

    // A cell's place in the grid's viewport, in twips.
    static QRect cellTwips(const FlexGrid &grid, int row, int col)
    {
        int x = 0;
        for (int c = 0; c < col; ++c)
            x += grid.ColWidth(c);
        int y = 0;
        for (int r = 0; r < row; ++r)
            y += grid.RowHeight(r);
        return QRect(x, y, grid.ColWidth(col), grid.RowHeight(row));
    }

    // The centre of a cell in the grid's viewport, in pixels.
    static QPoint cellCentre(const FlexGrid &grid, int row, int col)
    {
        const QRect cell = cellTwips(grid, row, col);
        return QPoint((cell.x() + cell.width() / 2) / 15, (cell.y() + cell.height() / 2) / 15);
    }

    // A cell's place in the grid's viewport, in pixels.
    static QRect cellRect(const FlexGrid &grid, int row, int col)
    {
        const QRect cell = cellTwips(grid, row, col);
        return QRect(cell.x() / 15, cell.y() / 15, cell.width() / 15, cell.height() / 15);
    }

    // A click of the user on a cell.
    static void clickCell(FlexGrid &grid, int row, int col)
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, row, col));
    }

    // Selects from the anchor to the far corner as a drag would leave it.
    static void select(FlexGrid &grid, int row, int col, int rowSel, int colSel)
    {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    }
};
