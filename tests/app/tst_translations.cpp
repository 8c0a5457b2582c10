/*
 * Opens the program's windows under a chosen locale, collects the texts they show, and also reads
 * the German catalogue file to check its entries directly. textsUnder() removes the old
 * translators, installs those of the locale, builds an OpenedProgram and returns shownTexts(): a
 * map from a text's place to the text, so that two languages can be compared place by place.
 * Translators must be installed before the windows are built. They belong to the application and
 * would outlast a test, so cleanup() takes them away after each one.
 */
#include "app/programtranslations.h"
#include "core/common/fontlists.h"
#include "core/workbook/workbook.h"
#include "gui/kit/globals.h"
#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/frmcmain.h"
#include "gui/palettes/frmbackcolor.h"
#include "gui/palettes/frmforecolor.h"
#include "gui/print/frmprint.h"
#include "gui/print/printcommand.h"
#include "gui/sheets/flexgrid.h"
#include "gui/sheets/frmchart1.h"
#include "gui/sheets/frmedit.h"
#include "gui/wizard/frmcgraph.h"
#include "gui/wizard/frmcreate.h"
#include "modalanswer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <memory>

namespace {

// Where a text is shown ("frmCMain/mnuFile action mnuNew: text") and the text.
using ShownTexts = std::map<QString, QString>;

// A text as it reads without its key mark and trailing dots: an action's
// tip is its text without them.
QString plainText(const QString &text)
{
    // "Save &As... " becomes "Save As". Trimming comes before the dots are cut, as a space at the
    // end would hide them. A doubled "&&" is dropped as well, so the result is for comparing and
    // not for showing.
    QString plain = QString(text).remove(u'&').trimmed();
    while (plain.endsWith(u'.'))
        plain.chop(1);
    return plain;
}

// Texts that read the same in every language: the program's name and the
// font names and sizes of the lists.
bool isName(const QString &text)
{
    // Filled on the first call and kept. The comparison below is exact, so a name with a key mark
    // in it does not count as one of these.
    static const QStringList names = [] {
        QStringList list = {QStringLiteral("Tabro WorkSheet")};
        list << fontNameEntries() << fontSizeEntries();
        return list;
    }();
    // A text without a Latin letter, such as "100" or "12,5", has nothing to translate and counts
    // as a name too.
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    return !text.contains(letter) || names.contains(text);
}

// A widget's place among the program's windows: the names of it and its
// parents, an unnamed one by its class and its place among its siblings.
QString placeOf(const QObject *object)
{
    // Built from the object up to its root, each part put in front, which gives
    // "frmCMain/mnuFile". No shown text enters the place, so it stays the same in another language
    // as long as the windows are built in the same order.
    QStringList parts;
    for (const QObject *o = object; o; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty()) {
            part = QString::fromLatin1(o->metaObject()->className());
            // The number is the index among all children of the parent, widgets or not. A root
            // without a name has no number, so two such windows of one class share a place.
            if (o->parent())
                part += QStringLiteral("#%1").arg(o->parent()->children().indexOf(o));
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

// A blank text leaves no entry, so a place whose text is empty in one language is absent from that
// language's map. A second text for the same place replaces the first.
void addText(ShownTexts &texts, const QString &where, const QString &text)
{
    if (!text.trimmed().isEmpty())
        texts[where] = text.trimmed();
}

void addAction(ShownTexts &texts, const QString &where, const QAction *action)
{
    // A separator is a line in the menu, and its texts would not be seen.
    if (action->isSeparator())
        return;
    addText(texts, where + QStringLiteral(": text"), action->text());
    // Without a tip of its own an action returns one that Qt makes from its text, so "&Format"
    // also appears here as "Format".
    addText(texts, where + QStringLiteral(": tip"), action->toolTip());
    addText(texts, where + QStringLiteral(": status tip"), action->statusTip());
}

// Every text that the windows of the program show: titles, captions, items
// of lists and boxes, tabs, the texts, tips and status tips of the actions
// of menus and toolbars, and the accessible names a screen reader speaks.
ShownTexts shownTexts()
{
    ShownTexts texts;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        // findChildren() goes down through all levels but leaves out the window itself, which is
        // therefore added. A dialog that has a parent is met twice, as a child and as a window;
        // both visits give the same places, so nothing is counted double.
        widgets.prepend(window);
        for (QWidget *w : widgets) {
            const QString where = placeOf(w);
            // A sheet's frame inside the main window is no window to Qt, yet its title bar shows a
            // title, hence the second condition.
            if (w->isWindow() || w->inherits("QMdiSubWindow"))
                addText(texts, where + QStringLiteral(": title"), w->windowTitle());
            addText(texts, where + QStringLiteral(": tip"), w->toolTip());
            addText(texts, where + QStringLiteral(": accessible name"), w->accessibleName());
            addText(texts, where + QStringLiteral(": accessible description"),
                    w->accessibleDescription());
            if (auto *label = qobject_cast<QLabel *>(w))
                addText(texts, where + QStringLiteral(": text"), label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                addText(texts, where + QStringLiteral(": text"), button->text());
            if (auto *frame = qobject_cast<QGroupBox *>(w))
                addText(texts, where + QStringLiteral(": title"), frame->title());
            if (auto *menu = qobject_cast<QMenu *>(w))
                addText(texts, where + QStringLiteral(": title"), menu->title());
            if (auto *tabs = qobject_cast<QTabBar *>(w))
                for (int i = 0; i < tabs->count(); ++i)
                    addText(texts, where + QStringLiteral(": tab %1").arg(i), tabs->tabText(i));
            if (auto *box = qobject_cast<QComboBox *>(w); box && !box->isEditable())
                for (int i = 0; i < box->count(); ++i)
                    addText(texts, where + QStringLiteral(": item %1").arg(i), box->itemText(i));
            if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i)
                    addText(texts, where + QStringLiteral(": item %1").arg(i),
                            list->item(i)->text());
            // The widget's place goes in front, so an action that stands in both a menu and a
            // toolbar has an entry for each.
            for (const QAction *action : w->actions())
                addAction(texts, where + QStringLiteral(" action ") + placeOf(action), action);
        }
        // Reaches the actions that belong to the window but were added to no widget, which the
        // loop above cannot find.
        for (const QAction *action : window->findChildren<QAction *>())
            addAction(texts, placeOf(action), action);
    }
    return texts;
}

// The program as a user meets it with every window opened once: the main
// window, the sheet and chart windows, both palettes and their editor, the
// size dialog, the chart wizard's two windows and the print dialog.
class OpenedProgram {
public:
    // A failed QVERIFY returns from this constructor and not from the test, which then goes on
    // with the windows opened so far and is already marked as failed.
    OpenedProgram()
    {
        window = std::make_unique<frmCMain>(globals);
        window->show();
        window->Startup();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->menuAction(QStringLiteral("mnuRHeight"))->trigger();
        window->backPalette()->show();
        window->forePalette()->show();
        QTest::mouseClick(window->backPalette()->editButton(), Qt::LeftButton);
        window->chartChooser()->show();
        window->chartWizard()->show();
        {
            // mnuPrint asks something in a message box first. The answer is prepared before the
            // trigger, since a modal box can hold trigger() up until someone answers it.
            MessageBoxAnswer yes(QMessageBox::Yes);
            window->menuAction(QStringLiteral("mnuPrint"))->trigger();
            QTRY_VERIFY(yes.seen());
        }
        // The dialog may come only after the trigger has returned, so its pointer is tested before
        // it is used and the condition is tried again until it holds.
        QTRY_VERIFY(window->printCommand().printDialog() &&
                    window->printCommand().printDialog()->isVisible());
        QApplication::processEvents();
    }
    // Runs while the main window still exists: that one is left to its unique_ptr, and widgets
    // with a parent to their parent. The others must go here, or the next OpenedProgram in this
    // process would find windows of the previous language among the top-level widgets.
    ~OpenedProgram()
    {
        // The windows without a parent go with the main window's objects.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window.get() && !w->parent())
                delete w;
    }

    // Declared before the window, so it is built first and destroyed last; the window is given it
    // on construction.
    Globals globals;
    std::unique_ptr<frmCMain> window;
};

// Can be called several times in one test, as the translators of the previous call are removed
// first. The program lives until the texts have been copied into the result, and its windows are
// gone when the caller gets them.
ShownTexts textsUnder(const QLocale &locale)
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Has to come before the program is built: a caption looked up during construction takes its
    // language from the translators installed at that moment.
    installProgramTranslations(locale);
    const OpenedProgram program;
    return shownTexts();
}

// The keys of a menu's entries ("&File" has F), in upper case.
QStringList acceleratorsOf(const QList<QAction *> &actions)
{
    QStringList keys;
    static const QRegularExpression key(QStringLiteral("&([^&])"));
    for (const QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // "&&" shows a plain ampersand and is removed first. In "Drag && &Drop" the pattern would
        // otherwise match the second ampersand with the blank after it and report a space as the
        // key, not D.
        const QRegularExpressionMatch match = key.match(QString(action->text()).remove("&&"));
        if (match.hasMatch())
            keys << match.captured(1).toUpper();
    }
    return keys;
}

// Gives an empty string when no key repeats. Keys D, B, D under "menu bar" give "menu bar: D",
// each repeated key named once.
QString duplicateKeys(const QString &where, const QList<QAction *> &actions)
{
    const QStringList keys = acceleratorsOf(actions);
    QStringList twice;
    for (const QString &k : keys)
        if (keys.count(k) > 1 && !twice.contains(k))
            twice << k;
    return twice.isEmpty() ? QString() : where + QStringLiteral(": ") + twice.join(u',');
}

// One message of the catalogue. readCatalogue() appends it with its context and fills in the rest
// as it meets the elements.
struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    QString type; // "" for a finished one, else "unfinished", "vanished" or "obsolete"
};

// Reads in one pass and relies on the order in the file: a context's name stands before its
// messages, and a source before its translation. A file that cannot be opened or parsed ends the
// whole test program, as no check means anything without it.
QList<CatalogueEntry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<CatalogueEntry> entries;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            entries.append({context, {}, {}, {}});
        else if (xml.name() == u"source" && !entries.isEmpty())
            entries.last().source = xml.readElementText();
        else if (xml.name() == u"translation" && !entries.isEmpty()) {
            // The attribute is read before the text, because readElementText() moves the reader on
            // to the end of the element. A finished translation has no such attribute and gets an
            // empty type.
            entries.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            entries.last().translation = xml.readElementText();
        }
    }
    // The loop above also ends on an error, so this tells a broken file from one read to its end.
    // An element nested inside a source or translation counts as an error here too.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return entries;
}

QString describe(const CatalogueEntry &entry)
{
    return QStringLiteral("  %1: \"%2\"").arg(entry.context, entry.source);
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void englishCaptionsUnderCAndEnglish();
    void germanTranslatesEveryShownText();
    void germanMenusKeepUniqueKeys();
    void germanMessagesAndQtButtons();
    void catalogueCoversEverySourceText();
    void translationsKeepPlaceholdersAndKeys();
};

// Qt Test calls this after each test function, failed ones included. findChildren() returns a list
// of its own, so deleting translators during the loop does not disturb it.
void tst_Translations::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// American English must show what the C locale shows, with no text changed, lost or added.
void tst_Translations::englishCaptionsUnderCAndEnglish()
{
    const ShownTexts c = textsUnder(QLocale::c());
    // The menus carry the captions of the sources.
    const auto shown = [&c](const QString &end) {
        // Takes the first place in the map's order with this ending. The slash at the start of the
        // ending keeps a longer name from matching, and an absent place gives an empty string,
        // which fails the comparison.
        for (const auto &[where, text] : c)
            if (where.endsWith(end))
                return text;
        return QString();
    };
    QCOMPARE(shown(QStringLiteral("/mnuFile: title")), QStringLiteral("&File"));
    QCOMPARE(shown(QStringLiteral("/mnuEd: title")), QStringLiteral("E&dit"));
    QCOMPARE(shown(QStringLiteral("/mnuRHeight: text")), QStringLiteral("Row &Height"));
    QCOMPARE(shown(QStringLiteral("/frmPrint: title")), QStringLiteral("Print Data"));
    // Setting this variable prints each place with its text, which helps to find the place of a
    // new caption.
    if (qEnvironmentVariableIsSet("TABRO_SHOW_TEXTS"))
        for (const auto &[where, text] : c)
            qInfo("%s = %s", qPrintable(where), qPrintable(text));
    const ShownTexts english = textsUnder(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList differing;
    for (const auto &[where, text] : c)
        if (!english.contains(where) || english.at(where) != text)
            differing << where;
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u'\n')));
    // The loop looks up the C places in the English map and would not notice places found only
    // there; equal sizes rule those out.
    QCOMPARE(english.size(), c.size());
}

void tst_Translations::germanTranslatesEveryShownText()
{
    // A text the catalogue gives the same in German ("&Format", "Orange").
    QSet<QString> sameInGerman;
    // Only a finished entry excuses an equal text; an unfinished one does not. The key mark and
    // dots are taken off, so the entry "&Format" also covers the tip "Format". The context is not
    // looked at: the excuse holds wherever the text is shown.
    for (const CatalogueEntry &entry : readCatalogue(QStringLiteral(TABRO_CATALOGUE)))
        if (entry.type.isEmpty() && entry.translation == entry.source)
            sameInGerman.insert(plainText(entry.source));
    const ShownTexts english = textsUnder(QLocale::c());
    const ShownTexts german = textsUnder(QLocale(QLocale::German, QLocale::Germany));
    QStringList untranslated;
    QStringList missing;
    for (const auto &[where, text] : english) {
        // A place that is absent is listed apart from one whose text stayed English, since it
        // means that a window or widget was not there or showed nothing under German.
        const auto found = german.find(where);
        if (found == german.end())
            missing << where;
        else if (found->second == text && !isName(text) && !sameInGerman.contains(plainText(text)))
            untranslated << QStringLiteral("  %1: \"%2\"").arg(where, text);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("shown only in English:\n") + missing.join(u'\n')));
    QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("left in English under German:\n") +
                                                untranslated.join(u'\n')));
    // The walk reached the windows it is meant to.
    for (const char *window : {"frmCMain", "frmEdit", "frmCreate", "frmCGraph", "frmPrint", "frmE",
                               "frmBackColor", "frmForeColor"}) {
        // The name must be a whole part of the place. Without the closing "[/:]" the texts of
        // frmEdit would also satisfy the search for frmE.
        const QRegularExpression place(QStringLiteral("(^|/)%1[/:]").arg(window));
        QVERIFY2(std::any_of(german.begin(), german.end(),
                             [&](const auto &entry) { return entry.first.contains(place); }),
                 window);
    }
}

// Two entries with the same key make it ambiguous, but only within one menu, so the bar and each
// menu are checked on their own.
void tst_Translations::germanMenusKeepUniqueKeys()
{
    installProgramTranslations(QLocale(QLocale::German, QLocale::Germany));
    const OpenedProgram program;
    QStringList duplicates;
    const QString bar =
        duplicateKeys(QStringLiteral("menu bar"), program.window->menuBar()->actions());
    if (!bar.isEmpty())
        duplicates << bar;
    // Submenus are found as well, since the search goes through all levels below the bar.
    for (const QMenu *menu : program.window->menuBar()->findChildren<QMenu *>()) {
        const QString twice = duplicateKeys(menu->title(), menu->actions());
        if (!twice.isEmpty())
            duplicates << twice;
    }
    QVERIFY2(duplicates.isEmpty(), qPrintable(duplicates.join(u'\n')));
    // Shows that German was in force; with English menus the check above could pass without
    // testing a translation.
    QCOMPARE(program.window->menuBar()->actions().first()->text(), QStringLiteral("&Datei"));
}

void tst_Translations::germanMessagesAndQtButtons()
{
    installProgramTranslations(QLocale(QLocale::German, QLocale::Germany));
    const OpenedProgram program;
    // With unsaved changes mnuNew asks whether to save, which brings up the message box this test
    // reads.
    program.window->workbook().markChanged();
    QString question;
    QStringList buttons;
    // Prepared before the trigger, like the answer in OpenedProgram. The texts are copied while
    // the box is open, and Cancel then closes it without saving or discarding the workbook.
    ModalAnswer<QMessageBox> answer([&](QMessageBox &box) {
        question = box.text();
        // The order of the buttons depends on the platform's style, so they are sorted before the
        // comparison.
        for (const QAbstractButton *button : box.buttons())
            buttons << button->text().remove(u'&');
        box.button(QMessageBox::Cancel)->click();
    });
    program.window->menuAction(QStringLiteral("mnuNew"))->trigger();
    QTRY_VERIFY(answer.seen());
    QCOMPARE(question, QStringLiteral("Möchten Sie die Änderungen an der Arbeitsmappe speichern?"));
    // The standard buttons come from Qt's own catalogue.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Abbrechen", "Speichern", "Verwerfen"}));

    // A message of the workbook's own reader.
    QTemporaryDir folder;
    QString error;
    const QString missing = folder.filePath(QStringLiteral("missing.grd"));
    // The file was never created, so opening must fail and leave its message in error. Only the
    // part up to the line break is compared; the reason after it is left open.
    QVERIFY(!program.window->documents().openDocument(missing, ErrorSink::keepingIn(error)));
    QVERIFY2(error.startsWith(missing + QStringLiteral(" kann nicht geöffnet werden:\n")),
             qPrintable(error));
}

void tst_Translations::catalogueCoversEverySourceText()
{
    // The catalogue brought up to date with the sources, as
    // `cmake --build build --target update_translations` does, in a copy.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("tabro_de.ts"));
    QVERIFY(QFile::copy(QStringLiteral(TABRO_CATALOGUE), copy));
    QProcess lupdate;
    // Without locations, moving code in the sources does not change the catalogue. With
    // -no-obsolete, entries whose text has left the sources are dropped from the copy.
    lupdate.start(QStringLiteral(TABRO_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral(TABRO_SOURCES),
                   QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());

    QStringList waiting;
    // A text new to the sources enters the copy as unfinished with an empty translation and is
    // listed here; so is an entry marked finished that has no translation.
    for (const CatalogueEntry &entry : readCatalogue(copy))
        if (!entry.type.isEmpty() || entry.translation.isEmpty())
            waiting << describe(entry);
    QVERIFY2(waiting.isEmpty(),
             qPrintable(QStringLiteral("texts of the program without a German translation (run "
                                       "update_translations and translate them in "
                                       "translations/tabro_de.ts):\n") +
                        waiting.join(u'\n')));
    // The catalogue in the sources is the one brought up to date.
    QFile kept(QStringLiteral(TABRO_CATALOGUE));
    QFile updated(copy);
    QVERIFY(kept.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
    // Compared byte for byte. This also finds entries for texts no longer in the sources, which
    // the list above cannot show because they are already gone from the copy.
    QVERIFY2(kept.readAll() == updated.readAll(),
             "translations/tabro_de.ts differs from what update_translations makes of it");
}

void tst_Translations::translationsKeepPlaceholdersAndKeys()
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // Sorted, so a translation may change the order: "%1 of %2" and "%2 von %1" both give %1, %2.
    // Repeats count, so a source with %1 twice needs it twice in the translation.
    const auto placeholders = [](const QString &text) {
        QStringList found;
        for (const QRegularExpressionMatch &m : placeholder.globalMatch(text))
            found << m.captured();
        found.sort();
        return found;
    };
    // Tells only whether there is a key, not which: "&File" and "&Datei" agree, while "&File" and
    // "Datei" do not. A doubled "&&" is no key.
    const auto hasKey = [](const QString &text) {
        return QString(text).remove(QStringLiteral("&&")).contains(u'&');
    };
    QStringList faults;
    // Unfinished entries are checked too, so an empty translation of a source with a placeholder
    // or a key is listed. An entry that breaks both rules appears twice.
    for (const CatalogueEntry &entry : readCatalogue(QStringLiteral(TABRO_CATALOGUE))) {
        if (placeholders(entry.source) != placeholders(entry.translation))
            faults << describe(entry) + QStringLiteral(" has other placeholders in \"%1\"")
                                            .arg(entry.translation);
        if (hasKey(entry.source) != hasKey(entry.translation))
            faults << describe(entry) + QStringLiteral(" and \"%1\" differ in the key \"&\"")
                                            .arg(entry.translation);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Creates the QApplication that the widgets need and that the translators are looked up under.
QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
