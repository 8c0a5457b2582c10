#pragma once

// The kind of chart being made: a bar chart or one of the three line charts
// (plain, with circle markers, with square markers); None before a kind was chosen.
enum class ChartKind { None, Bar, Line, CircleLine, SquareLine };
