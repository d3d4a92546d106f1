// "Convert data" inside the running program: its dialogs over the main
// window, the help of the program, and the conversion's own messages told
// through the program's message boxes while the progress window is up.
#include "minorplanets/pages/convert_dialogs.h"
#include "minorplanets/pages/convert_file_dlg.h"

#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"

#include "shell/frame/app_state.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"

#include "platform/file_dialogs.h"
#include "platform/profile_settings.h"

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/modal_driver.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <memory>

namespace {

void WriteText(const QString& path, const std::string& text)
{
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    out << text;
}

// An ASTORB line of 266 characters for Eros at 2022 August 9 (columns as
// the layout has them: number 1-5, name 7-24, H 42-46, G 48-52, epoch
// 106-113, M, argument of perihelion, node, i, e, a in 115-180).
std::string ErosAstorbLine()
{
    std::string line(266, ' ');
    auto put = [&line](int first, int last, const std::string& text) {
        line.replace(static_cast<std::size_t>(last - static_cast<int>(text.size())), text.size(), text);
        (void)first;
    };
    put(1, 5, "433");
    line.replace(6, 4, "Eros");
    put(42, 46, "10.4");
    put(48, 52, "0.46");
    put(106, 113, "20220809");
    put(115, 124, "310.55000");
    put(126, 135, "178.82000");
    put(137, 146, "304.30000");
    put(148, 156, "10.828000");
    put(158, 167, "0.22283000");
    put(169, 180, "1.45794500");
    return line;
}

// Accepts "Convert a file from ..." as it opens (ASTORB, the defaults),
// after asking for its help.
void AcceptFormatDialogAfterItsHelp()
{
    test_modal::WhenModal([](QDialog& dialog) {
        QCOMPARE(dialog.objectName(), QStringLiteral("ConvertFileDlg"));
        QCOMPARE(dialog.parentWidget(), static_cast<QWidget*>(MainFrame));
        dialog.findChild<QPushButton*>(QStringLiteral("help"))->click();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

} // namespace

class ConvertInAppTest : public QObject {
    Q_OBJECT

private slots:
    void convertsOverTheMainWindowAndTellsItsMessages()
    {
        test_app::AppTestFolders folders;
        std::unique_ptr<KelvaneApp> app = StartMainWindow();
        QVERIFY(app);
        QVERIFY(QTest::qWaitForWindowExposed(app->mainFrame()));
        folders.prompt.messages.clear();

        const QString good = folders.work.filePath(QStringLiteral("astorb.dat"));
        const QString bad = folders.work.filePath(QStringLiteral("short.dat"));
        const QString target = folders.work.filePath(QStringLiteral("eros.bin"));
        WriteText(good, ErosAstorbLine() + "\r\n");
        WriteText(bad, ErosAstorbLine().substr(0, 265) + "\n");
        RecordingFileChooser files;
        files.answers = {bad, target, good, target};
        ScopedFileChooser scopedFiles(files);

        // A first line of 265 characters is no ASTORB file: the program's
        // message box says so and no file is written.
        AcceptFormatDialogAfterItsHelp();
        std::optional<ConversionRequest> request = RunConvertDialogs(app->mainFrame());
        QVERIFY(request);
        QCOMPARE(ConvertWithProgress(app->mainFrame(), *request).converted, 0);
        QCOMPARE(folders.prompt.messages, QStringList{QStringLiteral("Bad ASTORB Format!\nNo conversion made.")});
        QVERIFY(!QFile::exists(target));

        AcceptFormatDialogAfterItsHelp();
        request = RunConvertDialogs(app->mainFrame());
        QVERIFY(request);
        const ConversionRun run = ConvertWithProgress(app->mainFrame(), *request);
        QCOMPARE(run.converted, 1);
        QCOMPARE(folders.prompt.messages.size(), 1);
        MinorPlanetSet set;
        QVERIFY(!LoadMinorPlanetFile(set, request->target));
        QCOMPARE(set.records.size(), std::size_t{1});
        QCOMPARE(set.records[0].number, 433);
        QCOMPARE(set.epoch, 2459800.5);
        QCOMPARE(folders.help.topics, (QStringList{QStringLiteral("_convert.htm"), QStringLiteral("_convert.htm")}));

        EndMainWindow(app);
    }
};

QTEST_MAIN(ConvertInAppTest)
#include "convert_in_app_qtest.moc"
