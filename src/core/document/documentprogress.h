#pragma once

#include <functional>

// Called while a workbook document is written or read, before each row of a
// sheet: sheet 1..3, row 0..25 (the value the progress bar shows). May be empty.
using DocumentProgress = std::function<void(int sheet, int row)>;
