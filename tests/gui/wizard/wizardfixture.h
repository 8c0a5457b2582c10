#pragma once

#include "core/common/twips.h"
#include "gui/mainwindow/buttonbar.h"
#include "gui/sheets/flexgrid.h"
#include "gui/wizard/frmcgraph.h"
#include "gui/wizard/frmcreate.h"
#include "gui/wizard/listpicture.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// A started program whose sheets hold numbers, with the chart wizard at hand.
struct WizardFixture : MainWindowFixture {
    static constexpr int GraphButton = 26;

    WizardFixture()
    {
        for (int s = 1; s <= 3; ++s)
            for (int r = 1; r <= 25; ++r)
                for (int c = 1; c <= 25; ++c)
                    sheet(s).setTextMatrix(r, c, QString::number(s * 10000 + r * 100 + c));
    }

    frmCGraph &chooser() const { return *window->chartChooser(); }
    frmCreate &wizard() const { return *window->chartWizard(); }

    // Selects on the sheet in front and presses the Graph button.
    void graph(int row, int col, int rowSel, int colSel)
    {
        select(sheet(window->sheetWindow()->TabSheet()->currentIndex() + 1), row, col, rowSel,
               colSel);
        window->NewBar()->click(GraphButton);
    }

    // Clicks a kind in the chooser and Next, as the user does.
    void chooseKind(int kind)
    {
        QTest::mouseClick(chooser().picType(kind), Qt::LeftButton);
        QTest::mouseClick(chooser().cmdNext(), Qt::LeftButton);
    }

    void next(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(wizard().cmdNext(), Qt::LeftButton);
    }
    void back(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(wizard().cmdBack(), Qt::LeftButton);
    }

    // A run from the Graph button to a page of the wizard (2 title .. 5 finish).
    void runTo(int page, int kind, int row, int col, int rowSel, int colSel)
    {
        graph(row, col, rowSel, colSel);
        chooseKind(kind);
        next(page - 2);
    }

    // The page frames shown, by name.
    QStringList visibleFrames() const
    {
        QStringList shown;
        frmCreate &w = wizard();
        for (QWidget *frame :
             {static_cast<QWidget *>(w.fraTitle()), static_cast<QWidget *>(w.fraData()),
              static_cast<QWidget *>(w.fraColor()), static_cast<QWidget *>(w.fraLine()),
              static_cast<QWidget *>(w.fraFinish())})
            if (frame->isVisibleTo(&w))
                shown << frame->objectName();
        return shown;
    }

    // A user's click on a cell that is in view.
    static void clickCell(FlexGrid &grid, int row, int col)
    {
        grid.setRow(row);
        grid.setCol(col);
        const QPoint center(twipsToPixels(grid.CellLeft() + grid.CellWidth() / 2),
                            twipsToPixels(grid.CellTop() + grid.CellHeight() / 2));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, center - grid.viewport()->pos());
    }

    // A user's click on an entry of a list.
    static void clickEntry(QListWidget &list, int row)
    {
        const QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }

    // A user's key, and a user's typing, on the widget that has the focus.
    static void pressKey(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    static void typeKeys(const QString &text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    static QStringList entries(const QListWidget &list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }
};
