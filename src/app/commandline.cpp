#include "commandline.h"

#include "app/programversion.h"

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

    explicit Options(QCommandLineParser &parser)
    {
        parser.setApplicationDescription(ProgramTitle +
                                         ": a workbook of three sheets with charts.");
        parser.addOption(help);
        parser.addOption(version);
        parser.addPositionalArgument("document", "A workbook document (.grd) to open.",
                                     "[document]");
    }
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLineRequest parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options(parser);
    CommandLineRequest request;
    if (!parser.parse(arguments)) {
        request.action = CommandLineRequest::Action::Refuse;
        request.error = parser.errorText();
        return request;
    }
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
    return request;
}

QString commandLineUsage(const QString &programName)
{
    QCommandLineParser parser;
    const Options options(parser);
    // The parser's own usage line names the running application object,
    // which does not exist yet when the command line is read.
    const QString text = parser.helpText();
    const qsizetype endOfUsageLine = text.indexOf(u'\n');
    return QStringLiteral("Usage: %1 [options] [document]").arg(programName) +
           text.mid(endOfUsageLine);
}

QString programVersionLine()
{
    return ProgramTitle + u' ' + QStringLiteral(TABRO_VERSION) + u'\n';
}

int answerWithoutWindow(const CommandLineRequest &request, const QString &programName)
{
    const QString name = QFileInfo(programName).fileName();
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
        print(stdout, commandLineUsage(name));
        return 0;
    case CommandLineRequest::Action::ShowVersion:
        print(stdout, programVersionLine());
        return 0;
    case CommandLineRequest::Action::Refuse:
        print(stderr, name + QStringLiteral(": ") + request.error + u'\n' + commandLineUsage(name));
        return UsageExitStatus;
    case CommandLineRequest::Action::Start:
        break;
    }
    return 0;
}
