#pragma once

#include "mainwindowfixture.h"

#include "gui/mainwindow/buttonbar.h"
#include "gui/print/frmprint.h"
#include "gui/print/printcommand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The steps of the print command as the user takes them, for the tests of
// its runs.
namespace printsteps {

// Answers the message boxes the program shows, in order, as a user would:
// each box's text is noted and the next answer's button pressed.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers) : m_answers(answers)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButtons> buttons;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_answers.isEmpty())
            return;
        texts << box->text();
        titles << box->windowTitle();
        icons << box->icon();
        buttons << box->standardButtons();
        QTest::mouseClick(box->button(m_answers.takeFirst()), Qt::LeftButton);
    }

    QList<QMessageBox::StandardButton> m_answers;
    QTimer m_timer;
};

// The print command from the File menu's shortcut or the file toolbar.
inline void startCommand(MainWindowFixture &f, const QString &from)
{
    if (from == "menu")
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
    else
        f.window->NewBar()->click(8);
}

inline frmPrint *dialog(MainWindowFixture &f)
{
    return f.window->printCommand().printDialog();
}

// Checks an item of the dialog's list as the user does: on it, Space.
inline void toggleItem(frmPrint *print, int item)
{
    print->lstSheet()->setCurrentRow(item);
    QTest::keyClick(print->lstSheet(), Qt::Key_Space);
}

} // namespace printsteps
