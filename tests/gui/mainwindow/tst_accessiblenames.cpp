/*
 * Looks up the accessibility interface Qt gives for live widgets and compares its name, role,
 * state and shortcut text with fixed expectations. Small helpers lead from an object to its
 * interface and name, or from a menu bar entry down to the items of its menu. Each test builds its
 * own fixture or dialog, so nothing carries over from one test to the next. The tests with a table
 * run once per row and find their control by object name, button key or menu path.
 */
#include "core/chart/chartdefinition.h"
#include "gui/kit/picturebox.h"
#include "gui/mainwindow/frmgraph.h"
#include "gui/palettes/colorswatch.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/print/frmprint.h"
#include "gui/sheets/frmedit.h"
#include "gui/wizard/wizardfixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

// What assistive technology reads of the program's controls: every control
// has a name, menu entries and buttons are named without the padding they
// have on screen, nothing hidden is there, the chart windows are dialogs.
class tst_AccessibleNames : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first to fill the table, then runs the slot of
    // the same name once per row, so the two names must stay paired.
    void toolbarBoxesAreNamed_data();
    void toolbarBoxesAreNamed();
    void toolbarButtonsAreNamed_data();
    void toolbarButtonsAreNamed();
    void menuEntriesAreNamedWithoutPadding_data();
    void menuEntriesAreNamedWithoutPadding();
    void everyMenuEntryHasAPlainName();
    void hiddenWaitPanelIsNotThere();
    void chooserIsADialogOfNamedKinds();
    void wizardIsADialogOfNamedFields_data();
    void wizardIsADialogOfNamedFields();
    void swatchesAreNamedByColour();
    void sizeFieldIsNamedByItsLabel();
    void printListIsNamed();
    void chartPictureIsNamedByItsTitle();
};

namespace {

// Qt owns the returned interface and keeps it in its cache, so callers must not delete it. The
// result is null for an object without an interface.
QAccessibleInterface *of(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// An object without an interface gives an empty name, so a comparison fails with a readable
// message instead of a crash.
QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = of(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The menu of the menu bar entry named name, reached as assistive
// technology reaches it: from the menu bar's entry.
QAccessibleInterface *menuOf(frmCMain &window, const QString &name)
{
    QAccessibleInterface *bar = of(window.menuBar());
    for (int i = 0; i < bar->childCount(); ++i) {
        // The entry in the bar and its popup are two levels: the match is on the entry, the result
        // is its one child. An entry with no child or with several gives null, the same as a name
        // that isn't found.
        QAccessibleInterface *entry = bar->child(i);
        if (entry->text(QAccessible::Name) == name)
            return entry->childCount() == 1 ? entry->child(0) : nullptr;
    }
    return nullptr;
}

// A null parent is allowed and gives null, so the result of menuOf can be passed straight in. With
// duplicate names the first child wins.
QAccessibleInterface *childNamed(QAccessibleInterface *parent, const QString &name)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(QAccessible::Name) == name)
            return parent->child(i);
    return nullptr;
}

// Keeps child order and skips nothing, so a failed lookup can print what the menu really holds.
QStringList childNames(QAccessibleInterface *parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

void tst_AccessibleNames::toolbarBoxesAreNamed_data()
{
    // The first column is the object name given to findChild, the second the accessible name
    // expected of that widget.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("font name") << "cmbFontname"
                               << "Font name";
    // This is the size box, although its name is the start of the font name box's. findChild
    // compares whole object names, so the two rows can't reach the same widget by mistake.
    QTest::newRow("font size") << "cmbFont"
                               << "Font size";
    QTest::newRow("reference") << "cmbRow"
                               << "Cell reference";
    QTest::newRow("equals sign") << "picEquals"
                                 << "Equals";
    QTest::newRow("edit line") << "txtEdit"
                               << "Cell contents";
}

void tst_AccessibleNames::toolbarBoxesAreNamed()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    MainWindowFixture f;
    // The search goes through all descendants of the window. A renamed widget gives null, and the
    // check below stops the row before its name is read.
    QWidget *widget = f.window->findChild<QWidget *>(box);
    QVERIFY(widget);
    QCOMPARE(nameOf(widget), name);
}

void tst_AccessibleNames::toolbarButtonsAreNamed_data()
{
    // Chooses the bar the key is looked up in: true for NewBar, false for FontBar.
    QTest::addColumn<bool>("fileBar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("new") << true << "New"
                         << "New";
    // Key and name differ here, as they do for the chart, underline and background buttons, so a
    // name merely copied from the key would fail.
    QTest::newRow("sort") << true << "Ascend"
                          << "Sort Ascending";
    QTest::newRow("chart") << true << "Graph"
                           << "Chart";
    QTest::newRow("underline") << false << "Under"
                               << "Underline";
    QTest::newRow("background") << false << "Back"
                                << "Background Colour";
    QTest::newRow("currency") << false << "Currency"
                              << "Currency";
}

void tst_AccessibleNames::toolbarButtonsAreNamed()
{
    QFETCH(bool, fileBar);
    QFETCH(QString, key);
    QFETCH(QString, name);
    MainWindowFixture f;
    ButtonBar *bar = fileBar ? f.window->NewBar() : f.window->FontBar();
    // The key leads to a position, the position to an action, and the action to the widget the
    // toolbar made for it. The widget is what assistive technology meets, so its name is read and
    // not the action's.
    QWidget *button = bar->widgetForAction(bar->button(bar->positionOf(key)));
    QCOMPARE(nameOf(button), name);
    // A button that stays pressed is a check box to assistive technology.
    QVERIFY(of(button)->role() == QAccessible::Button ||
            of(button)->role() == QAccessible::CheckBox);
    // The tip on screen stays the design's.
    QVERIFY(!bar->button(bar->positionOf(key))->toolTip().isEmpty());
}

void tst_AccessibleNames::menuEntriesAreNamedWithoutPadding_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    // Shortcut text expected from the accelerator, empty for an entry that has none.
    QTest::addColumn<QString>("keys");
    QTest::newRow("New") << "File"
                         << "New"
                         << "Ctrl+N";
    QTest::newRow("Open") << "File"
                          << "Open"
                          << "Ctrl+O";
    QTest::newRow("Save As") << "File"
                             << "Save As"
                             << "Ctrl+A";
    // Ctrl+C belongs to Cut in this program, as Ctrl+A does to Save As, so these texts must not be
    // changed to the usual desktop keys.
    QTest::newRow("Cut") << "Edit"
                         << "Cut"
                         << "Ctrl+C";
    QTest::newRow("Rows") << "Format"
                          << "Rows"
                          << "";
    QTest::newRow("Bold") << "Format"
                          << "Bold"
                          << "Ctrl+B";
    QTest::newRow("Background Colour") << "Format"
                                       << "Background Colour"
                                       << "";
    QTest::newRow("Chart") << "Data"
                           << "Chart"
                           << "";
    QTest::newRow("About") << "Help"
                           << "About Tabro WorkSheet"
                           << "";
}

void tst_AccessibleNames::menuEntriesAreNamedWithoutPadding()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QString, keys);
    MainWindowFixture f;
    // The entry is matched by its exact name, so padding left in the name makes the lookup fail.
    // The message then lists the names found, joined by bars.
    QAccessibleInterface *item = childNamed(menuOf(*f.window, menu), entry);
    QVERIFY2(item, qPrintable(childNames(menuOf(*f.window, menu)).join(u'|')));
    // An entry that opens a submenu reports itself as a popup menu, so both roles are accepted.
    QVERIFY(item->role() == QAccessible::MenuItem || item->role() == QAccessible::PopupMenu);
    QCOMPARE(item->text(QAccessible::Accelerator), keys);
}

void tst_AccessibleNames::everyMenuEntryHasAPlainName()
{
    MainWindowFixture f;
    // Menus still to be visited. Submenus found on the way join the end, so the walk reaches every
    // level without recursion.
    QList<QAccessibleInterface *> menus;
    for (const char *name : {"File", "Edit", "Format", "Data", "Help"}) {
        QAccessibleInterface *menu = menuOf(*f.window, QString::fromLatin1(name));
        QVERIFY2(menu, name);
        menus << menu;
    }
    int entries = 0;
    while (!menus.isEmpty()) {
        QAccessibleInterface *menu = menus.takeFirst();
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface *entry = menu->child(i);
            // Child and index lookups must agree in both directions, separators included, hence
            // the check before they are skipped.
            QCOMPARE(menu->indexOfChild(entry), i);
            if (entry->role() == QAccessible::Separator)
                continue;
            const QString name = entry->text(QAccessible::Name);
            // Rejects an empty name, blanks at either end, a closing full stop and a mnemonic
            // mark. "Open..." or "&Open" would fail, "Open" passes.
            QVERIFY2(!name.isEmpty() && name == name.trimmed() && !name.endsWith(u'.') &&
                         !name.contains(u'&'),
                     qPrintable(QStringLiteral("\"%1\"").arg(name)));
            ++entries;
            // Below the menu bar a submenu's entry is itself the parent of its items, so it is
            // queued as it stands. menuOf has to step down one child first, because an entry in
            // the bar is separate from its popup.
            if (entry->role() == QAccessible::PopupMenu)
                menus << entry;
        }
    }
    // Without a minimum the test would pass on menus that report no children. It is a lower bound,
    // so added entries don't break it.
    QVERIFY(entries >= 25);
}

void tst_AccessibleNames::hiddenWaitPanelIsNotThere()
{
    MainWindowFixture f;
    frmChart1 *sheets = f.window->sheetWindow();
    QAccessibleInterface *page = of(f.sheet(1).parentWidget());
    // The rest only means something while this control is hidden: a visible one could rightly be
    // among the children.
    QVERIFY(!sheets->cmdSav()->isVisible());
    for (int i = 0; i < page->childCount(); ++i)
        QVERIFY2(page->child(i)->object() == &f.sheet(1),
                 qPrintable(page->child(i)->object()->objectName()));
    // The loop above names a stray child but also passes on an empty page. The count makes sure
    // the sheet itself is there, and only once.
    QCOMPARE(page->childCount(), 1);

    // The chart window holds only the chart of the sheet in front.
    QAccessibleInterface *charts = of(f.window->chartWindow()->picGraph(1)->parentWidget());
    // The count comes first, so that child 0 exists when it is compared.
    QCOMPARE(charts->childCount(), 1);
    QCOMPARE(charts->child(0)->object(), f.window->chartWindow()->picGraph(1));
}

void tst_AccessibleNames::chooserIsADialogOfNamedKinds()
{
    WizardFixture f;
    f.graph(1, 1, 3, 3);
    frmCGraph &chooser = f.chooser();
    QCOMPARE(of(&chooser)->role(), QAccessible::Dialog);
    // Kinds count from 1 and the list from 0, hence the kind - 1 below: kind 2 is "Line Chart" at
    // index 1.
    const QStringList kinds = {"Bar Chart", "Line Chart", "Circle Line Chart", "Square Line Chart"};
    for (int kind = 1; kind <= 4; ++kind) {
        QAccessibleInterface *picture = of(chooser.picType(kind));
        QCOMPARE(picture->role(), QAccessible::RadioButton);
        QCOMPARE(picture->text(QAccessible::Name), kinds.at(kind - 1));
        QVERIFY(picture->state().focusable);
        // No kind is chosen at first, so the checked state seen after the press below comes from
        // that press.
        QVERIFY(!picture->state().checked);
    }
    // Pressed by assistive technology, a kind is chosen as by a click.
    of(chooser.picType(2))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(chooser.SelectedKind(), 2);
    QVERIFY(of(chooser.picType(2))->state().checked);
    // The kinds behave as one radio group: choosing 2 must leave 1 unchecked.
    QVERIFY(!of(chooser.picType(1))->state().checked);
    QCOMPARE(nameOf(chooser.cboType()), QStringLiteral("Fill Style"));
    QCOMPARE(nameOf(chooser.cmdNext()), QStringLiteral("Next"));
}

void tst_AccessibleNames::wizardIsADialogOfNamedFields_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("title") << "txtTitle"
                           << "Title Name of Graph";
    QTest::newRow("x axis") << "txtX"
                            << "X Axis Title";
    QTest::newRow("y axis") << "txtY"
                            << "Y Axis Title";
    QTest::newRow("series") << "lstSeries"
                            << "Series";
    QTest::newRow("categories") << "lstXTitle"
                                << "Categories";
    // The brackets are part of the object name. The whole text is compared, nothing is indexed.
    QTest::newRow("bar fill style") << "cmbFontName(3)"
                                    << "Fill Style";
    QTest::newRow("line colour") << "CLine"
                                 << "Line Color";
    QTest::newRow("back") << "cmdBack"
                          << "Back";
}

void tst_AccessibleNames::wizardIsADialogOfNamedFields()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    WizardFixture f;
    frmCreate &wizard = f.wizard();
    // The role is checked again in each row, since each row opens a wizard of its own.
    QCOMPARE(of(&wizard)->role(), QAccessible::Dialog);
    QWidget *widget = wizard.findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(nameOf(widget), name);
}

void tst_AccessibleNames::swatchesAreNamedByColour()
{
    MainWindowFixture f;
    frmBackColor *palette = f.window->backPalette();
    // Swatches are indexed from 0 but named from 1, so index 0 is "Colour 1".
    QCOMPARE(nameOf(palette->swatch(0)), QStringLiteral("Colour 1: red 255, green 0, blue 0"));
    QCOMPARE(of(palette->swatch(0))->role(), QAccessible::Button);
    // Red is the lowest byte and blue the third: 0x00FF8000 has red 0x00, green 0x80 and blue
    // 0xFF, read out as 0, 128 and 255. The name must follow the new colour at once.
    palette->setSwatchColor(6, 0x00FF8000);
    QCOMPARE(nameOf(palette->swatch(6)), QStringLiteral("Colour 7: red 0, green 128, blue 255"));
}

void tst_AccessibleNames::sizeFieldIsNamedByItsLabel()
{
    MainWindowFixture f;
    // Both commands are read through the same field, so its name has to change with the command
    // and can't be fixed when the dialog is built.
    f.window->menuAction(QStringLiteral("mnuCWidth"))->trigger();
    QCOMPARE(nameOf(f.window->sizeDialog()->txtENum()), QStringLiteral("Column Width"));
    f.window->menuAction(QStringLiteral("mnuRHeight"))->trigger();
    QCOMPARE(nameOf(f.window->sizeDialog()->txtENum()), QStringLiteral("Row Height"));
}

void tst_AccessibleNames::printListIsNamed()
{
    // The dialog is never shown here, so the name must be in place once it is constructed.
    frmPrint dialog;
    QCOMPARE(nameOf(dialog.lstSheet()), QStringLiteral("Sheets to print"));
}

void tst_AccessibleNames::chartPictureIsNamedByItsTitle()
{
    MainWindowFixture f;
    frmGraph *charts = f.window->chartWindow();
    // Without a title the chart is named after its sheet. The number given to picGraph is the
    // sheet's, counted from 1.
    QCOMPARE(nameOf(charts->picGraph(2)), QStringLiteral("Chart of Sheet2"));
    ChartDefinition chart = ChartDefinition::startupState();
    // The text of this title style becomes the picture's name once the definition is stored in the
    // workbook. Changing the local copy alone has no effect.
    chart.TitleStyles[1].Text = QStringLiteral("Rent by month");
    f.window->workbook().setChartDefinition(2, chart);
    QCOMPARE(nameOf(charts->picGraph(2)), QStringLiteral("Rent by month"));
    // Only sheet 2 got a title, so the chart of sheet 1 keeps its fallback name.
    QCOMPARE(nameOf(charts->picGraph(1)), QStringLiteral("Chart of Sheet1"));
}

QTEST_MAIN(tst_AccessibleNames)
#include "tst_accessiblenames.moc"
