#pragma once

// Names the running program to the desktop: its title and version, the
// desktop entry it belongs to (so a Wayland desktop pairs its windows with
// the menu entry), and the icon every window shows. Call once the
// application object exists.
void applyProgramIdentity();
