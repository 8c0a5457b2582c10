#pragma once

#include "app/frmcmain.h"
#include "grid/flexgrid.h"
#include "sheets/frmchart1.h"
#include "state/globals.h"
#include "workbook/workbook.h"

#include <memory>

// A started main window, as the program has it after start-up, for tests
// that drive its handlers.
struct MainWindowFixture {
    Globals globals;
    std::unique_ptr<frmCMain> window;

    MainWindowFixture()
    {
        window = std::make_unique<frmCMain>(globals);
        window->show();
        window->Startup();
    }

    FlexGrid &sheet(int number) const { return *window->sheetWindow()->sheet(number); }

    // Selects from the anchor to the far corner as a drag would leave it.
    static void select(FlexGrid &grid, int row, int col, int rowSel, int colSel)
    {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    }
};
