#include "windowplace.h"

#include <QMainWindow>
#include <QSettings>

namespace {

const QString GeometryKey = QStringLiteral("mainWindow/geometry");
const QString StateKey = QStringLiteral("mainWindow/state");

} // namespace

void showAsLastClosed(QMainWindow &window)
{
    const QSettings settings;
    // A geometry that cannot be read (another program's, a damaged file) is
    // as none.
    if (!window.restoreGeometry(settings.value(GeometryKey).toByteArray())) {
        window.showMaximized();
        return;
    }
    window.restoreState(settings.value(StateKey).toByteArray());
    window.show();
}

void rememberPlace(const QMainWindow &window)
{
    QSettings settings;
    settings.setValue(GeometryKey, window.saveGeometry());
    settings.setValue(StateKey, window.saveState());
}
