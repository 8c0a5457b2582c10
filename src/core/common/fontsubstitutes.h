#pragma once

// The sheets name their font "MS Sans Serif" and the font box offers faces
// that a Linux desktop seldom has; maps those that are not installed to
// metric-compatible faces that are. Called once by every program that shows
// or prints sheets.
void substituteFonts();

class QString;

// The installed face a font of this family is drawn with: the family itself
// when it is installed, else its first installed substitute, else the family
// unchanged. A font made with it looks the same, and Qt need not ask the
// system for fallbacks of a family it does not have, which costs more than
// loading the face.
QString installedFamily(const QString &family);
