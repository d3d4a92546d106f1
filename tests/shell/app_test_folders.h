// A temporary settings folder and working folder for tests that start the
// whole program, with the settings file and station.ini in them, and the
// recording prompt and help viewer installed while they exist.
#pragma once

#include "platform/help_viewer.h"
#include "platform/user_prompt.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace test_app {

class AppTestFolders {
public:
    AppTestFolders()
        : previousFolder_(QDir::currentPath()), scopedPrompt_(prompt), scopedHelp_(help)
    {
        QVERIFY(config.isValid() && work.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        QVERIFY(QDir::setCurrent(work.path()));
    }
    ~AppTestFolders() { QDir::setCurrent(previousFolder_); }

    QString settingsFile() const { return config.filePath("Kelvane8/Kelvane.ini"); }
    QString stationFile() const { return work.filePath("station.ini"); }

    QTemporaryDir config;
    QTemporaryDir work;
    RecordingPrompt prompt;
    RecordingHelpViewer help;

private:
    QString previousFolder_;
    ScopedUserPrompt scopedPrompt_;
    ScopedHelpViewer scopedHelp_;
};

} // namespace test_app
