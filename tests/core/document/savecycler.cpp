// A program that saves a workbook again and again, for the tests of a save
// killed half way (tst_interruptedsave). Save number v holds "version v" in
// cell B2 of Sheet1 and pictures whose pixel (0, 0) has red = v % 256 on
// Sheets 1 and 3.
//
//   savecycler FOLDER repeat      saves versions 1, 2, 3, ... into FOLDER/book.grd,
//                                 printing "saved v" after each, until killed
//   savecycler FOLDER pause N     saves version 1, then version 2 and stops
//                                 after the N-th file renamed in place by that
//                                 save, printing "paused", until killed
//
// The stop wraps the C library's rename, which every save (this program's
// own and the one of Qt's QSaveFile) puts its files in place with.
#include "core/document/griddocument.h"
#include "startupsheetfixture.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

int renamesBeforePause = 0; // 0: no pause

} // namespace

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const int result = next(from, to);
    if (renamesBeforePause > 0 && --renamesBeforePause == 0) {
        std::fputs("paused\n", stdout);
        std::fflush(stdout);
        for (;;)
            pause();
    }
    return result;
}

namespace {

bool saveVersion(const QString &path, int version)
{
    std::array<GridData, 4> sheets{GridData(26, 26), startupSheet(), startupSheet(),
                                   startupSheet()};
    sheets[1].cell(1, 1).text = QStringLiteral("version %1").arg(version);
    std::array<ChartDefinition, 4> charts;
    charts.fill(ChartDefinition::startupState());
    QImage picture(776, 516, QImage::Format_RGB32);
    picture.fill(qRgb(version % 256, 100, 200));
    const std::array<QImage, 4> pictures{QImage(), picture, QImage(), picture};
    QString error;
    if (saveWorkbook(path, sheets, charts, {false, true, false, true}, pictures, {}, &error))
        return true;
    std::fprintf(stderr, "savecycler: %s\n", qPrintable(error));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    const QString path = arguments[1] + QStringLiteral("/book.grd");
    if (arguments[2] == u"pause" && arguments.size() == 4) {
        if (!saveVersion(path, 1))
            return 1;
        renamesBeforePause = arguments[3].toInt();
        saveVersion(path, 2);
        return 1; // the pause never came
    }
    for (int version = 1;; ++version) {
        if (!saveVersion(path, version))
            return 1;
        std::printf("saved %d\n", version);
        std::fflush(stdout);
    }
}
