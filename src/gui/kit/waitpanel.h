#pragma once

#include "core/document/documentprogress.h"

#include <QString>

class frmChart1;

// Whether a long run shows the hourglass pointer while it lasts.
enum class WaitPointer { Hourglass, Unchanged };

// The wait panel of a long run (start-up, New, Open, Save, printing), held
// for as long as the run lasts: the constructor shows the sheet window's wait
// panel cmdSav with its caption (and the hourglass pointer); the destructor
// hides the progress bar, restores the pointer and hides the panel, however
// the run ends. Captions and the progress bar are repainted at once, since a
// long run does not yield to the event loop.
class WaitPanel {
public:
    WaitPanel(frmChart1 &sheetWindow, const QString &caption,
              WaitPointer pointer = WaitPointer::Hourglass);
    ~WaitPanel();
    WaitPanel(const WaitPanel &) = delete;
    WaitPanel &operator=(const WaitPanel &) = delete;

    void setCaption(const QString &caption);
    // Shows the progress bar (0..26) at value.
    void showProgress(int value);
    void setProgress(int value);
    void hideProgress();

    // A progress callback for a document run that starts on sheet 1: each
    // call shows the row on the progress bar; a call for another sheet first
    // shows sheetCaption with %1 replaced by that sheet's number.
    DocumentProgress sheetProgress(const QString &sheetCaption);

private:
    frmChart1 &m_sheetWindow;
    bool m_hourglass;
    int m_shownSheet = 1;
};
