/*
 * Turns the program's arguments into a CommandLineRequest and answers, as text and an exit status,
 * the requests that need no window. parseCommandLine tests its cases in a fixed order and returns
 * at the first that settles the action; the print options come last because they depend on the
 * document already found. Parsing and the usage text each build their own parser from the same
 * Options table, so the options accepted and those listed cannot drift apart. Refusals travel as
 * an action with an error text, which answerWithoutWindow later prints.
 */
#include "commandline.h"

#include "app/programversion.h"
#include "core/common/printabletext.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString ProgramTitle = QStringLiteral("Tabro WorkSheet");

// The options and arguments the program knows, in the order --help lists them.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the program's version and exit."};
    QCommandLineOption print{"print", "Print the document's sheets without a window, then exit."};
    // The last argument is the value's name in the help text, not a default; without --sheets the
    // request's initial selection stands.
    QCommandLineOption sheets{"sheets", "With --print: the sheets to print (default 1,2,3).",
                              "1,3"};
    QCommandLineOption pdf{"pdf", "With --print: put the printed pages into this PDF.", "out.pdf"};
    QCommandLineOption xlsx{"xlsx", "With --print: also save the printed workbook as .xlsx.",
                            "out.xlsx"};
    QCommandLineOption benchmarkStartup{"benchmark-startup",
                                        "Report the first frame and the ready one, then exit."};

    explicit Options(QCommandLineParser &parser)
    {
        parser.setApplicationDescription(ProgramTitle +
                                         ": a workbook of three sheets with charts.");
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(print);
        parser.addOption(sheets);
        parser.addOption(pdf);
        parser.addOption(xlsx);
        // The flag must be set before addOption, because the parser keeps a copy of the option.
        benchmarkStartup.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(benchmarkStartup);
        parser.addPositionalArgument(
            "document",
            "A workbook document (.grd), or a spreadsheet (.xlsx, .ods, .csv), to open.",
            "[document]");
    }
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The sheet numbers of --sheets ("1,3"); false when the list names anything else.
bool readSheetList(const QString &list, std::array<bool, 4> &sheets)
{
    // A sheet number is its own index, so entry 0 stays false: "1,3" gives {false, true, false,
    // true}. Repeats do no harm, but an empty part, as in "1,,3" or an empty list, is refused.
    // After a refusal the array may be partly filled: "1,4" has already set sheet 1.
    sheets = {};
    const QStringList parts = list.split(u',');
    for (const QString &part : parts) {
        bool ok = false;
        const int sheet = part.trimmed().toInt(&ok);
        if (!ok || sheet < 1 || sheet > 3)
            return false;
        sheets[std::size_t(sheet)] = true;
    }
    return true;
}

// The --print options of a parsed command line; the request refused when
// they do not fit together.
void readPrintOptions(const QCommandLineParser &parser, const Options &options,
                      CommandLineRequest &request)
{
    const bool printing = parser.isSet(options.print);
    // Only the first misplaced option is reported, in the order of this list.
    for (const QCommandLineOption *option : {&options.sheets, &options.pdf, &options.xlsx}) {
        if (!printing && parser.isSet(*option)) {
            request.action = CommandLineRequest::Action::Refuse;
            request.error =
                QStringLiteral("--%1 is used only with --print.").arg(option->names().first());
            return;
        }
    }
    if (!printing)
        return;
    // An empty argument in place of the document also ends here.
    if (request.document.isEmpty()) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = QStringLiteral("--print needs the document to print.");
        return;
    }
    if (parser.isSet(options.sheets) &&
        !readSheetList(parser.value(options.sheets), request.printSheets)) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = QStringLiteral("--sheets takes sheet numbers 1 to 3 separated by commas, "
                                       "not \"%1\".")
                            .arg(printableText(parser.value(options.sheets)));
        return;
    }
    request.action = CommandLineRequest::Action::Print;
    // An option not given yields an empty path.
    request.pdfPath = parser.value(options.pdf);
    request.xlsxPath = parser.value(options.xlsx);
}

} // namespace

// The first argument must be the program's name, since the parser skips it.
CommandLineRequest parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options(parser);
    CommandLineRequest request;
    // parse() only reports failure, where process() would print a message and exit by itself, and
    // would need the application object.
    if (!parser.parse(arguments)) {
        request.action = CommandLineRequest::Action::Refuse;
        // The parser's message quotes the unknown option as it was given.
        request.error = printableText(parser.errorText());
        return request;
    }
    // Tested before the documents are counted, so "--help a b" still shows the help.
    if (parser.isSet(options.help)) {
        request.action = CommandLineRequest::Action::ShowHelp;
        return request;
    }
    if (parser.isSet(options.version)) {
        request.action = CommandLineRequest::Action::ShowVersion;
        return request;
    }
    const QStringList documents = parser.positionalArguments();
    if (documents.size() > 1) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = QStringLiteral("Only one document can be opened at a time.");
        return request;
    }
    if (!documents.isEmpty())
        request.document = documents.first();
    request.reportFirstFrame = parser.isSet(options.benchmarkStartup);
    readPrintOptions(parser, options, request);
    return request;
}

QString commandLineUsage(const QString &programName)
{
    QCommandLineParser parser;
    const Options options(parser);
    // The parser's own usage line names the running application object,
    // which does not exist yet when the command line is read.
    const QString text = parser.helpText();
    // The cut keeps the line break itself, which then ends the usage lines put in front. The
    // single arg() fills both places marked %1.
    const qsizetype endOfUsageLine = text.indexOf(u'\n');
    return QStringLiteral("Usage: %1 [options] [document]\n"
                          "       %1 --print document [--sheets 1,3] [--pdf out.pdf] "
                          "[--xlsx out.xlsx]")
               .arg(programName) +
           text.mid(endOfUsageLine);
}

QString programVersionLine()
{
    return ProgramTitle + u' ' + QStringLiteral(TABRO_VERSION) + u'\n';
}

// A variable set to an empty text counts as unset. No connection to a display is tried.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int answerWithoutWindow(const CommandLineRequest &request, const QString &programName)
{
    const QString name = printableText(QFileInfo(programName).fileName());
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
        print(stdout, commandLineUsage(name));
        return 0;
    case CommandLineRequest::Action::ShowVersion:
        print(stdout, programVersionLine());
        return 0;
    case CommandLineRequest::Action::Refuse:
        // The reason precedes the usage, both on stderr, so redirected standard output stays
        // empty.
        print(stderr, name + QStringLiteral(": ") + request.error + u'\n' + commandLineUsage(name));
        return UsageExitStatus;
    // Nothing is printed for these, and their 0 equals the status of an answered request; the
    // caller has to tell them apart by the action.
    case CommandLineRequest::Action::Start:
    case CommandLineRequest::Action::Print:
        break;
    }
    return 0;
}
