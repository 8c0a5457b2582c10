/*
 * Wraps a modal warning box in a sink, so reporting blocks until it is dismissed.
 */
#include "errorbox.h"

#include <QMessageBox>

ErrorSink errorBox(QWidget *parent)
{
    return ErrorSink([parent](const QString &message) {
        QMessageBox::warning(parent, QStringLiteral("Tabro WorkSheet"), message);
    });
}
