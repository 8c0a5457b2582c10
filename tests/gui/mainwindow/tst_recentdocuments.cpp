/*
 * Drives the recent list through a real main window: documents are saved and opened, then the menu
 * entries and the stored paths are compared. init() gives each test its own settings folder,
 * document folder and window, and cleanup() takes them down in reverse, so one test's list does
 * not reach the next. saveDocument() goes through the window's own save command, which is what
 * puts a name on the list, and menuEntries() reads back what the user would see.
 */
#include "mainwindowfixture.h"
#include "modalanswer.h"
#include "settingsfolder.h"

#include "gui/mainwindow/documentcommands.h"
#include "gui/mainwindow/recentdocuments.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

// The File menu's list of the last four documents opened or saved, kept from
// one run of the program to the next.
class tst_RecentDocuments : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openedAndSavedDocumentsComeFirst();
    void entryOpensItsDocument();
    void missingDocumentIsTakenOff();
    void listOutlivesTheWindow();

private:
    // The visible entries of the File menu's list, as the menu shows them.
    QStringList menuEntries() const;
    QString document(const QString &name) const { return m_files->filePath(name); }
    // A document on the disk, saved from the window.
    void saveDocument(const QString &name);

    // Held by pointer so that init() and cleanup() decide the order, and so that a test can
    // replace the window while both folders stay.
    std::unique_ptr<SettingsFolder> m_settings;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_RecentDocuments::init()
{
    // The settings folder comes before the window and goes after it, so it is in place for the
    // window's whole life.
    m_settings = std::make_unique<SettingsFolder>();
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_files->isValid());
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_RecentDocuments::cleanup()
{
    m_f.reset();
    m_files.reset();
    m_settings.reset();
}

QStringList tst_RecentDocuments::menuEntries() const
{
    QStringList entries;
    // Looks one name past Count, so that a surplus visible entry would show up in the comparison
    // instead of being missed.
    for (int n = 1; n <= RecentDocuments::Count + 1; ++n) {
        const QAction *entry =
            m_f->window->findChild<QAction *>(QStringLiteral("mnuRecent%1").arg(n));
        // An entry that does not exist and one that is hidden are both left out; the order is that
        // of the numbers.
        if (entry && entry->isVisible())
            entries << entry->text();
    }
    return entries;
}

void tst_RecentDocuments::saveDocument(const QString &name)
{
    QString error;
    QVERIFY2(m_f->window->documents().saveDocument(document(name), ErrorSink::keepingIn(error)),
             qPrintable(error));
}

void tst_RecentDocuments::openedAndSavedDocumentsComeFirst()
{
    QVERIFY(menuEntries().isEmpty());
    // Five saves for four places push out a.grd. The last name has an ampersand, which a menu
    // takes as the mark of a shortcut letter, so the caption must double it: "&1 e&&f.grd".
    for (const char *name : {"a.grd", "b.grd", "c.grd", "d.grd", "e&f.grd"})
        saveDocument(QString::fromLatin1(name));
    // Four entries, the newest first; the fifth-last document is gone.
    QCOMPARE(menuEntries(), QStringList({"&1 e&&f.grd", "&2 d.grd", "&3 c.grd", "&4 b.grd"}));
    // The stored list holds full paths, without number or doubled ampersand.
    QCOMPARE(RecentDocuments::documents(), QStringList({document("e&f.grd"), document("d.grd"),
                                                        document("c.grd"), document("b.grd")}));

    // Opening a document on the list brings it to the top, once.
    QString error;
    // c.grd moves from third place to first, and the other three keep their order.
    QVERIFY2(m_f->window->documents().openDocument(document("c.grd"), ErrorSink::keepingIn(error)),
             qPrintable(error));
    QCOMPARE(menuEntries(), QStringList({"&1 c.grd", "&2 e&&f.grd", "&3 d.grd", "&4 b.grd"}));

    // The entries stand in the File menu, before Exit.
    const auto *file = m_f->window->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    const QList<QAction *> actions = file->actions();
    const qsizetype first = actions.indexOf(m_f->window->findChild<QAction *>("mnuRecent1"));
    // indexOf() gives -1 for an action that is not in the menu, and -1 would pass the comparison
    // with Exit below.
    QVERIFY(first >= 0);
    QVERIFY(first < actions.indexOf(m_f->window->menuAction("mnuExit")));
}

void tst_RecentDocuments::entryOpensItsDocument()
{
    m_f->sheet(1).setTextMatrix(1, 1, QStringLiteral("kept"));
    saveDocument("first.grd");
    // Empties the sheet, so that "kept" can only come back from the file.
    m_f->window->documents().NewWorkbook();
    QCOMPARE(m_f->sheet(1).TextMatrix(1, 1), QString());

    m_f->window->findChild<QAction *>("mnuRecent1")->trigger();
    QCOMPARE(m_f->window->workbook().documentPath(), document("first.grd"));
    QCOMPARE(m_f->sheet(1).TextMatrix(1, 1), QStringLiteral("kept"));
}

void tst_RecentDocuments::missingDocumentIsTakenOff()
{
    // Saved first, so it stands second on the list and is mnuRecent2 below.
    saveDocument("gone.grd");
    saveDocument("here.grd");
    QVERIFY(QFile::remove(document("gone.grd")));
    // Leaves the workbook without a document path, which the last check relies on.
    m_f->window->documents().NewWorkbook();

    MessageBoxAnswer message(QMessageBox::Ok);
    m_f->window->findChild<QAction *>("mnuRecent2")->trigger();
    QVERIFY(message.seen());
    QVERIFY2(message.text().contains(document("gone.grd")), qPrintable(message.text()));
    QCOMPARE(menuEntries(), QStringList({"&1 here.grd"}));
    QCOMPARE(RecentDocuments::documents(), QStringList({document("here.grd")}));
    // Nothing was opened in its place.
    QCOMPARE(m_f->window->workbook().documentPath(), QString());
}

void tst_RecentDocuments::listOutlivesTheWindow()
{
    saveDocument("one.grd");
    saveDocument("two.grd");
    // The old window must be gone before the new one is built; assigning alone would build the new
    // one first.
    m_f.reset();
    m_f = std::make_unique<MainWindowFixture>();
    QCOMPARE(menuEntries(), QStringList({"&1 two.grd", "&2 one.grd"}));
}

QTEST_MAIN(tst_RecentDocuments)
#include "tst_recentdocuments.moc"
