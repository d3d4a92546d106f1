// The boxes of the "4-Minor Planets" page's long commands, the program's
// real message boxes, answered by a key the user presses: each closes on
// the key with no progress window over it, the command returns, and the
// windows take input again. While a box of a conversion is open, the other
// windows still take none (one command at a time).
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/pages/convert_file_dlg.h"
#include "minorplanets/pages/minor_planets_page.h"

#include "shell/frame/app_state.h"
#include "shell/frame/main_frame.h"
#include "shell/pages/selection_frame.h"

#include "platform/file_dialogs.h"

#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/minorplanets/minor_planet_test_sets.h"
#include "tests/minorplanets/pages/minor_planets_page_driver.h"
#include "tests/minorplanets/pages/page_button.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/message_box_driver.h"
#include "tests/shell/modal_driver.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fstream>
#include <memory>

namespace {

using namespace minor_planet_tests;

void WriteText(const QString& path, const std::string& text)
{
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    out << text;
}

// An ASTORB line of 266 characters (number 1-5, name 7-24, H 42-46, G
// 48-52, epoch 106-113, M, argument of perihelion, node, i, e, a in
// 115-180), with the elements of (433) Eros at 2022 August 9.
std::string AstorbLine(const std::string& number, const std::string& name)
{
    std::string line(266, ' ');
    auto put = [&line](int last, const std::string& text) {
        line.replace(static_cast<std::size_t>(last - static_cast<int>(text.size())), text.size(), text);
    };
    put(5, number);
    line.replace(6, name.size(), name);
    put(46, "10.4");
    put(52, "0.46");
    put(113, "20220809");
    put(124, "310.55000");
    put(135, "178.82000");
    put(146, "304.30000");
    put(156, "10.828000");
    put(167, "0.22283000");
    put(180, "1.45794500");
    return line;
}

// "Convert a file from ..." answered with `format` and OK, then the
// separator's "continue" for the separated formats.
void ChooseFormatAndGoOn(CatalogueFormat format)
{
    test_modal::PollForModal(
        [format](QDialog& dialog) {
            auto& formats = static_cast<ConvertFileDlg&>(dialog);
            formats.formatButton(format)->setChecked(true);
            if (format != CatalogueFormat::Astorb)
                test_modal::PollForModal([](QDialog& separator) { test_modal::Click(separator, "continue"); },
                                         500, 0, QStringLiteral("InputSeparator"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        },
        500, 0, QStringLiteral("ConvertFileDlg"));
}

} // namespace

class RunMessageBoxesTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test_app::AppTestFolders> folders;
    RecordingFileChooser files;
    std::unique_ptr<KelvaneApp> app;
    MinorPlanetsPage* page = nullptr;

    QPushButton* button(const char* name) const { return PageButton(*page, name); }

    // A key typed into the page's steps field reaches it: the field ends
    // with that digit.
    bool theStepsFieldTakesAKey(Qt::Key digit) const
    {
        QLineEdit* steps = page->stepsEdit();
        steps->setText(QStringLiteral("1"));
        steps->setFocus();
        QTest::keyClick(steps, digit);
        return steps->text() == QStringLiteral("1") + QChar(u'0' + (digit - Qt::Key_0));
    }

    void loadSet(const QString& name, const MinorPlanetSet& set)
    {
        SaveAndLoadSet(*page, files, folders->work.filePath(name), set);
        QVERIFY2(folders->prompt.messages.isEmpty(), qPrintable(folders->prompt.messages.join('|')));
    }

    // The box answered, with no progress window over it, as a key the user
    // pressed; the windows take input again after the command.
    void checkAnswered(const test_modal::BoxAnswer& answer, const QString& text)
    {
        QVERIFY2(answer.opened, "no message box opened");
        QCOMPARE(answer.text, text);
        QVERIFY2(answer.inputReachedTheBox, "the key did not reach the box");
        QVERIFY(answer.inputWasSpontaneous);
        QVERIFY2(answer.closedByTheAnswer, "the box did not close on the key");
        QVERIFY2(!answer.progressOverTheBox, "the run's progress window came up over its box");
        QVERIFY2(theStepsFieldTakesAKey(Qt::Key_4), "the page takes no input after the command");
    }

private slots:
    void initTestCase()
    {
        folders = std::make_unique<test_app::AppTestFolders>();
        InstallFileChooser(&files);
        app = StartMainWindow();
        QVERIFY(app);
        page = ShowMinorPlanetsPage();
        QVERIFY(page);
        SelectionSheet->setCurrentIndex(PageIndexMinorPlanets);
        SelectionFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(SelectionFrame));
    }
    void cleanupTestCase()
    {
        EndMainWindow(app);
        InstallFileChooser(nullptr);
        folders.reset();
    }
    void init()
    {
        folders->prompt.messages.clear();
        folders->prompt.questions.clear();
        CloseAllWorksheets();
    }

    void aConversionsMessageTakesTheKeyAndTheOtherWindowsNone_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("writableTarget");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        const std::string eros = AstorbLine("433", "Eros");
        QTest::newRow("first line no ASTORB line")
            << int(CatalogueFormat::Astorb) << QByteArray::fromStdString(eros.substr(0, 265) + "\n") << true
            << int(Qt::Key_Return) << QStringLiteral("Bad ASTORB Format!\nNo conversion made.");
        // The first four are left out by default.
        QTest::newRow("only Ceres") << int(CatalogueFormat::Astorb)
                                    << QByteArray::fromStdString(AstorbLine("1", "Ceres") + "\r\n") << true
                                    << int(Qt::Key_Escape) << QStringLiteral("No object converted");
        QTest::newRow("elements with no epoch")
            << int(CatalogueFormat::Elements) << QByteArray() << true << int(Qt::Key_Return)
            << QStringLiteral("Epoch not found!\nNo conversion made.");
        QTest::newRow("states with no JD")
            << int(CatalogueFormat::PosVel) << QByteArray("states of bodies\n") << true << int(Qt::Key_Escape)
            << QStringLiteral("Bad rectangular Format!\nNo conversion made.");
        QTest::newRow("elements with the epoch alone")
            << int(CatalogueFormat::Elements) << QByteArray("Elements at JD 2451545.0\n") << true
            << int(Qt::Key_Return) << QStringLiteral("Convert : missing data!");
        QTest::newRow("target folder missing")
            << int(CatalogueFormat::Astorb) << QByteArray::fromStdString(eros + "\r\n") << false
            << int(Qt::Key_Return) << QString();
    }
    void aConversionsMessageTakesTheKeyAndTheOtherWindowsNone()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, source);
        QFETCH(bool, writableTarget);
        QFETCH(int, key);
        QFETCH(QString, message);
        const QString sourcePath = folders->work.filePath(QStringLiteral("source.dat"));
        WriteText(sourcePath, source.toStdString());
        const QString targetPath = writableTarget
            ? folders->work.filePath(QStringLiteral("converted.bin"))
            : folders->work.filePath(QStringLiteral("missing/converted.bin"));
        QFile::remove(targetPath);
        files.answers = {sourcePath, targetPath};

        test_modal::ScopedMessageBoxes boxes;
        ChooseFormatAndGoOn(static_cast<CatalogueFormat>(format));
        test_modal::BoxAnswer answer;
        bool otherWindowsTookInput = false;
        test_modal::AnswerNextBox(static_cast<Qt::Key>(key), answer, [this, &otherWindowsTookInput] {
            // One command at a time: the page's field and buttons take nothing.
            QAbstractButton* backward = page->direction()->button(0);
            QAbstractButton* forward = page->direction()->button(1);
            QAbstractButton* unchecked = backward->isChecked() ? forward : backward;
            QTest::mouseClick(unchecked, Qt::LeftButton);
            // Nor does the main window's menu bar open a menu.
            QMenuBar* menus = MainFrame->menuBar();
            QTest::mouseClick(menus, Qt::LeftButton, {},
                              menus->actionGeometry(menus->actions().value(0)).center());
            QWidget* menu = QApplication::activePopupWidget();
            if (menu != nullptr)
                menu->close();
            otherWindowsTookInput =
                unchecked->isChecked() || theStepsFieldTakesAKey(Qt::Key_7) || menu != nullptr;
        });
        bool returned = false;
        button("Convert data")->click();
        returned = true;

        QVERIFY(returned);
        QVERIFY2(!otherWindowsTookInput, "a window other than the box took input while it was open");
        if (message.isEmpty()) {
            QVERIFY2(answer.text.contains(targetPath), qPrintable(answer.text));
            message = answer.text;
        }
        checkAnswered(answer, message);
        QVERIFY(!QFile::exists(targetPath));
        QVERIFY(folders->prompt.messages.isEmpty());
    }

    void theIntegrationsMessageTakesTheKey()
    {
        loadSet(QStringLiteral("integrate.bin"), TwoCircularBodies());
        page->stepsEdit()->setText(QStringLiteral("1"));
        page->direction()->button(1)->click();
        test_modal::ScopedMessageBoxes boxes;
        test_modal::BoxAnswer answer;
        test_modal::AnswerNextBox(Qt::Key_Return, answer);
        button("Integrate")->click();
        QVERIFY2(answer.text.startsWith(QStringLiteral("Integration completed in ")),
                 qPrintable(answer.text));
        checkAnswered(answer, answer.text);
        QCOMPARE(page->fileEdit()->text(), QStringLiteral("integrate.bin (Integrated)"));
    }

    // The sheets ask before their run whether to go on with unsafe dates;
    // Escape says No, and the sheet of the built-in bodies follows.
    void theSheetsQuestionTakesTheKey_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("sheets");
        QTest::newRow("visibility") << QStringLiteral("Visibility on") << 1;
        QTest::newRow("oppositions") << QStringLiteral("Oppositions for the Year") << 0;
    }
    void theSheetsQuestionTakesTheKey()
    {
        QFETCH(QString, command);
        QFETCH(int, sheets);
        loadSet(QStringLiteral("sheets.bin"), TwoCircularBodies());
        page->visibilityDateEdit()->setText(QStringLiteral("1000/1/1"));
        page->yearEdit()->setText(QStringLiteral("1000"));
        test_modal::ScopedMessageBoxes boxes;
        test_modal::BoxAnswer answer;
        test_modal::AnswerNextBox(Qt::Key_Escape, answer);
        button(command.toLatin1().constData())->click();
        checkAnswered(answer, QStringLiteral("Minor Planets\nUnsafe date(s)\nContinue?"));
        QCOMPARE(OpenWorksheetCount(), sheets);
    }
};

QTEST_MAIN(RunMessageBoxesTest)
#include "run_message_boxes_qtest.moc"
