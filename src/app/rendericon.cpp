// Draws the program's scalable icon at each of its fixed sizes as PNG files
// in the layout of a desktop icon theme:
//   rendericon PICTURE.svg THEME-FOLDER
// writes THEME-FOLDER/<n>x<n>/apps/tabro.png for every size n.
#include "gui/mainwindow/programicon.h"

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// Returns an empty text on success, otherwise why the file was not written.
QString writePng(const QImage &image, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("cannot make its folder");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image))
        return writer.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.svg THEME-FOLDER\n", argv[0]);
        return 2;
    }
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    for (const int pixels : programIconSizes()) {
        const QImage image = renderIconPicture(svgPath, pixels);
        if (image.isNull()) {
            std::fprintf(stderr, "rendericon: cannot read %s\n", argv[1]);
            return 1;
        }
        const QString path = theme.filePath(QStringLiteral("%1x%1/apps/tabro.png").arg(pixels));
        const QString error = writePng(image, path);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "rendericon: cannot write %s: %s\n", qPrintable(path),
                         qPrintable(error));
            return 1;
        }
    }
    return 0;
}
