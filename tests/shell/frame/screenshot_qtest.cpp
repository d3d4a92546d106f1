// A picture of the main window as it starts, kept in the build tree
// (main_window.png) for a look by eye, and checked to show something.
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"

#include "platform/profile_settings.h"
#include "platform/user_prompt.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowIsDrawn()
    {
        QTemporaryDir config;
        QTemporaryDir work;
        QVERIFY(config.isValid() && work.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        RecordingPrompt prompt;
        ScopedUserPrompt scoped(prompt);

        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        MainFrameWindow* frame = app.mainFrame();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QImage image = frame->grab().toImage();
        const QString path = QStringLiteral(KELVANE_SCREENSHOT_DIR "/main_window.png");
        QVERIFY(image.save(path));

        QVERIFY(image.width() >= 300 && image.height() >= 200);
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() >= 8, "the window looks blank");
        // The menu bar's row differs from the empty worksheet area below.
        QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != image.pixel(5, 5)
                || colours.size() > 20);

        app.exitInstance();
        QDir::setCurrent(previous);
    }
};

QTEST_MAIN(ScreenshotTest)
#include "screenshot_qtest.moc"
