#pragma once

#include "app/frmcmain.h"
#include "grid/flexgrid.h"
#include "sheets/frmchart1.h"
#include "state/globals.h"
#include "workbook/workbook.h"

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

    // The centre of a cell in the grid's viewport, in pixels.
    static QPoint cellCentre(const FlexGrid &grid, int row, int col)
    {
        int x = 0;
        for (int c = 0; c < col; ++c)
            x += grid.ColWidth(c);
        int y = 0;
        for (int r = 0; r < row; ++r)
            y += grid.RowHeight(r);
        return QPoint((x + grid.ColWidth(col) / 2) / 15, (y + grid.RowHeight(row) / 2) / 15);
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
