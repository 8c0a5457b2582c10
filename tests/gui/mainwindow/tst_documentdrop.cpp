/*
 * Plays the window system's part in a drop: it sends a drag enter and then a drop event to the
 * main window and looks at what the workbook holds afterwards. A test gets its own settings
 * folder, file folder and window from init(), and cleanup() takes them down in reverse. One local
 * document is taken, and unsaved work leads to a question first; text, web addresses, several
 * files and folders are refused. The opening may follow after the drop has returned, so results
 * are waited for.
 */
#include "mainwindowfixture.h"
#include "modalanswer.h"
#include "settingsfolder.h"

#include "gui/mainwindow/documentcommands.h"

#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// A document dropped on the main window is opened as Open opens it.
class tst_DocumentDrop : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void droppedDocumentOpens();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void otherDropsOpenNothing_data();
    void otherDropsOpenNothing();

private:
    // Drags the data over the window's sheet area and drops it there, as the
    // window system delivers a drop; true when the window took the drop.
    bool drop(QMimeData &data);
    QString document(const QString &name) const { return m_files->filePath(name); }
    // A document on the disk with "dropped" in A1 of Sheet1; the window is
    // left with a new workbook.
    void makeDocument(const QString &name);

    std::unique_ptr<SettingsFolder> m_settings;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<MainWindowFixture> m_f;
};

void tst_DocumentDrop::init()
{
    // The settings folder comes before the window, so that it is in place when the window is
    // built.
    m_settings = std::make_unique<SettingsFolder>();
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_files->isValid());
    m_f = std::make_unique<MainWindowFixture>();
}

void tst_DocumentDrop::cleanup()
{
    // Reverse order of init(): the window goes while the folders it works with still exist.
    m_f.reset();
    m_files.reset();
    m_settings.reset();
}

bool tst_DocumentDrop::drop(QMimeData &data)
{
    QWidget *target = m_f->window.get();
    const QPoint place = target->rect().center();
    // The point is the middle of the main window in its own coordinates, since the events go
    // straight to that widget.
    QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A target that refuses the drag gets no drop event, as in a real drag; false therefore covers
    // a refusal at either step.
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(place), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

void tst_DocumentDrop::makeDocument(const QString &name)
{
    m_f->sheet(1).setTextMatrix(1, 1, QStringLiteral("dropped"));
    QString error;
    // On failure the reason kept by the sink becomes the test's message.
    QVERIFY2(m_f->window->documents().saveDocument(document(name), ErrorSink::keepingIn(error)),
             qPrintable(error));
    // The text was saved just before, so New has no changes to ask about. The cleared sheet makes
    // "dropped" in A1 proof of a later opening.
    m_f->window->documents().NewWorkbook();
}

void tst_DocumentDrop::droppedDocumentOpens()
{
    makeDocument("book.grd");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(document("book.grd"))});
    QVERIFY(drop(data));
    // Waited for, because the window can take the drop before it has opened the document.
    QTRY_COMPARE(m_f->window->workbook().documentPath(), document("book.grd"));
    QCOMPARE(m_f->sheet(1).TextMatrix(1, 1), QStringLiteral("dropped"));
    QVERIFY(!m_f->window->workbook().isChanged());
}

void tst_DocumentDrop::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    // The buttons travel through the table as int and are turned back into a StandardButton in the
    // test.
    QTest::newRow("Discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
}

void tst_DocumentDrop::unsavedChangesAreAskedAbout()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    makeDocument("book.grd");
    m_f->sheet(2).setTextMatrix(2, 2, QStringLiteral("unsaved"));
    QVERIFY(m_f->window->workbook().isChanged());

    // Has to stand before the drop, so that the question finds its answer when it comes up.
    MessageBoxAnswer question{QMessageBox::StandardButton(answer)};
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(document("book.grd"))});
    // The drop is taken in both rows, also when the answer is Cancel: the question concerns the
    // opening and not the drop itself.
    QVERIFY(drop(data));
    QTRY_VERIFY(question.seen());
    QVERIFY2(question.text().contains(QStringLiteral("save the changes")),
             qPrintable(question.text()));
    if (opens) {
        QTRY_COMPARE(m_f->window->workbook().documentPath(), document("book.grd"));
        QCOMPARE(m_f->sheet(1).TextMatrix(1, 1), QStringLiteral("dropped"));
        // The document replaces the whole workbook, so the unsaved text on Sheet2 must be gone as
        // well.
        QCOMPARE(m_f->sheet(2).TextMatrix(2, 2), QString());
    } else {
        QTest::qWait(50); // the opening, had it been let through
        QCOMPARE(m_f->window->workbook().documentPath(), QString());
        QCOMPARE(m_f->sheet(2).TextMatrix(2, 2), QStringLiteral("unsaved"));
    }
}

void tst_DocumentDrop::otherDropsOpenNothing_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    // The rows cover data without a URL, a URL that is not a local file, more than one file, and a
    // local path that is a folder.
    QTest::newRow("text") << QList<QUrl>() << QStringLiteral("some words");
    QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.org/book.grd")} << QString();
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.grd"),
                                              QUrl::fromLocalFile("/tmp/b.grd")}
                               << QString();
    QTest::newRow("folder") << QList<QUrl>{QUrl::fromLocalFile(QDir::tempPath())} << QString();
}

void tst_DocumentDrop::otherDropsOpenNothing()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QMimeData data;
    // A row sets just the format it is about, so the text row carries no URL list at all, not even
    // an empty one.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QVERIFY(!drop(data));
    // Gives an opening that was put off until after the drop the time to show itself.
    QTest::qWait(50);
    QCOMPARE(m_f->window->workbook().documentPath(), QString());
}

QTEST_MAIN(tst_DocumentDrop)
#include "tst_documentdrop.moc"
