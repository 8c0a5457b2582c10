#pragma once

// The sheets name their font "MS Sans Serif" and the font box offers faces
// that a Linux desktop seldom has; maps those that are not installed to
// metric-compatible faces that are. Called once by every program that shows
// or prints sheets.
void substituteFonts();
