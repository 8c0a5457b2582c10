#include "core/engine/xlsxexport.h"
#include "core/workbook/workbookxlsx.h"
#include "interchangetable.h"

// The interchange module's one exported symbol; everything else in it is
// hidden and bound inside the module.
extern "C" __attribute__((visibility("default"))) const InterchangeTable *tabro_interchange_table()
{
    static const InterchangeTable table{sizeof(InterchangeTable), &importSpreadsheet,
                                        &exportWorkbookXlsx, &saveWorkbookXlsx};
    return &table;
}
