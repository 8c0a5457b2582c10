#pragma once

#include <QSettings>
#include <QTemporaryDir>

// The program's settings in a folder of the test's own, empty at first and
// gone with the test, so that no test sees what another (or the user) left.
class SettingsFolder {
public:
    SettingsFolder()
    {
        if (!m_folder.isValid())
            qFatal("no temporary folder for the settings");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    }

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};
