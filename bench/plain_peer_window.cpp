// The plain Qt peer of the program in the start-up benchmark: a main window,
// shown maximised, with a menu bar, a toolbar holding a font box and a size
// box, and three sheets on tabs, each a 26 x 26 QTableWidget of short texts.
// It reports its first painted frame as the program does with
// --benchmark-startup; having nothing to start, it is ready at that frame.
#include "app/startupframereport.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;

    for (const char *title : {"&File", "&Edit", "F&ormat", "&Window", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int item = 1; item <= 6; ++item)
            menu->addAction(QStringLiteral("Item %1").arg(item));
    }

    QToolBar *toolbar = window.addToolBar(QStringLiteral("Format"));
    auto *fontBox = new QComboBox(toolbar);
    fontBox->addItems(QFontDatabase::families());
    toolbar->addWidget(fontBox);
    auto *sizeBox = new QComboBox(toolbar);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        sizeBox->addItem(QString::number(size));
    toolbar->addWidget(sizeBox);
    for (const char *button : {"B", "I", "U"})
        toolbar->addAction(QString::fromLatin1(button));

    auto *tabs = new QTabWidget;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        auto *table = new QTableWidget(26, 26);
        for (int row = 0; row < 26; ++row)
            for (int col = 0; col < 26; ++col)
                table->setItem(row, col,
                               new QTableWidgetItem(
                                   QStringLiteral("%1%2").arg(QChar(u'A' + col)).arg(row + 1)));
        tabs->addTab(table, QStringLiteral("Sheet%1").arg(sheet));
    }
    window.setCentralWidget(tabs);

    reportFirstFrame(window);
    window.showMaximized();
    // Nothing to start: the first frame is the ready one.
    reportReadyFrame();
    return app.exec();
}
