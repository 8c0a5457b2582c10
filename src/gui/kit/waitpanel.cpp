/*
 * Ties the sheet window's wait display to the lifetime of one object and forwards captions and
 * progress to that window.
 */
#include "waitpanel.h"

#include "gui/sheets/frmchart1.h"

#include <QApplication>

WaitPanel::WaitPanel(frmChart1 &sheetWindow, const QString &caption, WaitPointer pointer)
    : m_sheetWindow(sheetWindow), m_hourglass(pointer == WaitPointer::Hourglass)
{
    m_sheetWindow.showWait(caption);
    // Override cursors form a stack, so this push is matched by exactly one restore in the
    // destructor.
    if (m_hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitPanel::~WaitPanel()
{
    m_sheetWindow.hideProgress();
    if (m_hourglass)
        QApplication::restoreOverrideCursor();
    m_sheetWindow.hideWait();
}

void WaitPanel::setCaption(const QString &caption)
{
    m_sheetWindow.showWait(caption);
}

void WaitPanel::showProgress(int value)
{
    m_sheetWindow.showProgress(value);
}

void WaitPanel::setProgress(int value)
{
    m_sheetWindow.setProgress(value);
}

void WaitPanel::hideProgress()
{
    m_sheetWindow.hideProgress();
}

DocumentProgress WaitPanel::sheetProgress(const QString &sheetCaption)
{
    // Sheet 1 counts as shown already, so its rows leave the caption alone. The callback captures
    // this and must not be called after the panel is gone.
    m_shownSheet = 1;
    return [this, sheetCaption](int sheet, int row) {
        if (sheet != m_shownSheet) {
            m_shownSheet = sheet;
            setCaption(sheetCaption.arg(sheet));
        }
        setProgress(row);
    };
}
