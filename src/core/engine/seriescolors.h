#pragma once

#include <QColor>

// The colour of the engine's chart series index (from 0), as its printed
// charts show them and its .xlsx files give them.
QColor seriesColor(int index);
