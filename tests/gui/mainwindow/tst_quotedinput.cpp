#include "mainwindowfixture.h"
#include "modalanswer.h"
#include "programenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

// What a message quotes of the input (a line of a document, a file name, an
// argument) is shown printable, as escapes where it is not: on the terminal
// of the print command and in the message box of the window.
class tst_QuotedInput : public QObject {
    Q_OBJECT

private slots:
    void printCommandOnTheTerminal_data();
    void printCommandOnTheTerminal();
    void openInTheWindow_data();
    void openInTheWindow();
};

namespace {

// Its first line would retitle and clear a terminal, and a NUL would end a C string.
constexpr char EscapesFirstLineBytes[] = "\x1b]0;title\x07\x1b[2J\0\x89\x89\r\n#FALSE#\r\n";
const QByteArray EscapesFirstLine(EscapesFirstLineBytes, sizeof EscapesFirstLineBytes - 1);
const QString EscapesShown =
    R"(Line 1: expected #TRUE# or #FALSE#, found "\x1b]0;title\x07\x1b[2J\x00\x89\x89")";

// The header of a workbook without charts, followed by the line given.
QByteArray afterTheHeader(const QByteArray &line)
{
    return "#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n" + line + "\r\n";
}

QByteArray pngPicture()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The first byte that a terminal would act on instead of showing: a C0
// control other than the line feed, DEL, or a C1 control (in UTF-8); -1 when
// there is none.
qsizetype firstControl(const QByteArray &output)
{
    for (qsizetype i = 0; i < output.size(); ++i) {
        const auto byte = static_cast<unsigned char>(output[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F)
            return i;
        if (byte == 0xC2 && i + 1 < output.size() &&
            static_cast<unsigned char>(output[i + 1]) < 0xA0)
            return i;
    }
    return -1;
}

} // namespace

void tst_QuotedInput::printCommandOnTheTerminal_data()
{
    // "%1" in an argument is the document, written with `bytes` unless they are empty.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("escapes, a NUL and binary bytes in the first line")
        << QStringList{"--print", "%1"} << EscapesFirstLine << EscapesShown;
    QTest::newRow("escapes in a text of a UTF-8 document")
        << QStringList{"--print", "%1"} << afterTheHeader("\"\xe8\xa1\xa8\x1b[2J\x07")
        << QString(R"(Line 4: unpaired double quote: the text ""表\x1b[2J\x07" is not closed)");
    QTest::newRow("escapes in the document's name")
        << QStringList{"--print", "%1/book\x1b]0;x\x07.grd"} << QByteArray()
        << QString(R"(/book\x1b]0;x\x07.grd:)");
    QTest::newRow("escapes in the sheet list")
        << QStringList{"--print", "book.grd", "--sheets", "1\x1b[2J"} << QByteArray()
        << QString(R"(not "1\x1b[2J".)");
    QTest::newRow("escapes in an unknown option")
        << QStringList{"--\x1b[2J"} << QByteArray() << QString(R"(Unknown option '\x1b[2J'.)");
}

void tst_QuotedInput::printCommandOnTheTerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString document = folder.filePath("book.grd");
    if (!bytes.isEmpty())
        QVERIFY(writeFile(document, bytes));
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%1"), bytes.isEmpty() ? folder.path() : document);

    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay());
    program.start(TABRO_PROGRAM, arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QByteArray errors = program.readAllStandardError();
    QVERIFY2(firstControl(errors) < 0,
             qPrintable("a control byte at " + QString::number(firstControl(errors)) + " of " +
                        QString::fromLatin1(errors.toPercentEncoding(" /:'\"\n"))));
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(errors);
    QVERIFY(!utf8.hasError());
    QVERIFY2(text.contains(shown), qPrintable(text));
}

void tst_QuotedInput::openInTheWindow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("escapes, a NUL and binary bytes in the first line")
        << EscapesFirstLine << EscapesShown;
    QTest::newRow("a PNG picture")
        << pngPicture() << QString(R"(Line 1: expected #TRUE# or #FALSE#, found "\x89PNG")");
    QTest::newRow("letters of a Windows-1252 document")
        << afterTheHeader("\"Caf\xe9 \x89")
        << QString("Line 4: unpaired double quote: the text \"\"Café ‰\" is not closed");
    QTest::newRow("CJK letters and an escape of a UTF-8 document")
        << afterTheHeader("\"\xe8\xa1\xa8\x1b[2J")
        << QString(R"(Line 4: unpaired double quote: the text ""表\x1b[2J" is not closed)");
}

void tst_QuotedInput::openInTheWindow()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString document = folder.filePath("book.grd");
    QVERIFY(writeFile(document, bytes));
    MainWindowFixture f;
    FileDialogAnswer open(document);
    MessageBoxAnswer message(QMessageBox::Ok);
    f.window->menuAction("mnuOpen")->trigger();
    QVERIFY(open.seen());
    QVERIFY(message.seen());
    QCOMPARE(message.text(), "Cannot open " + QDir::toNativeSeparators(document) + ":\n" + shown);
}

QTEST_MAIN(tst_QuotedInput)
#include "tst_quotedinput.moc"
