#pragma once

#include "core/sheet/selectionrect.h"

// Where the user stood: the sheet in front (1..3) and its selection, whose
// anchor is the current cell. Sheet 0 means nowhere in particular.
struct StepPlace {
    int Sheet = 0;
    SelectionRect Selection;

    bool operator==(const StepPlace &other) const = default;
};

// The view that knows where the user stands. A step of the workbook asks it
// where the step began and ended, and an undo or redo puts the user back
// there through it; the workbook itself holds no view state.
class StepPlaces {
public:
    virtual ~StepPlaces() = default;
    virtual StepPlace currentPlace() const = 0;
    virtual void showPlace(const StepPlace &place) = 0;
};
