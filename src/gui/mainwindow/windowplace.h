#pragma once

class QMainWindow;

// The main window's size, place and state (its toolbars and their places),
// kept in the program's settings from one run to the next.

// Shows the window as it was when it was last closed; maximized when it
// never was.
void showAsLastClosed(QMainWindow &window);
// Keeps the window's size, place and state for the next showAsLastClosed().
void rememberPlace(const QMainWindow &window);
