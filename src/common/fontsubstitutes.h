#pragma once

// The sheets name their font "MS Sans Serif" and offer the faces of the
// classic desktop; maps those that are not installed to faces that are. Called
// once by every program that shows or prints sheets.
void substituteFonts();
