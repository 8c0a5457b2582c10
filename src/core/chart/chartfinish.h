#pragma once

#include "chartdefinition.h"
#include "chartdrawinputs.h"

#include <QString>
#include <optional>

// The sheet cell the wizard's data cell (1, 1) was copied from (rows and
// columns counted from 1, as the sheet's headers number them).
struct SheetOrigin {
    int row = 1;
    int col = 1;
};

// What Finish computed: the new definition of the slot, or why there is none.
struct FinishedChart {
    std::optional<ChartDefinition> definition;
    QString error; // a message for the user, naming the sheet cell at fault
};

// Finish's work on the model, all or nothing, before anything is drawn or
// stored. Every data cell is read as a whole number (blanks around it
// allowed, a decimal part rounded half to even, 32 bits; an amount or a
// percentage in the number formats of the user's locale as the number it
// shows: "$850.00" as 850, "12.50%" as 12) and the counts are
// checked; the first cell that fails gives an error naming its sheet cell and
// no definition. Otherwise the definition is the previous one with the
// counts, title styles, chart type, values and names replaced; elements
// beyond the new counts keep their contents.
FinishedChart finishChart(const ChartDrawInputs &inputs, SheetOrigin origin,
                          const ChartDefinition &previous);
