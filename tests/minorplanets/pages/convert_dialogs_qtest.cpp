// The dialogs of "Convert data" driven as the user would: the format and
// filters, the separator, the list of bodies, the file choices, and the
// conversion under the wait cursor with its progress window.
#include "minorplanets/pages/asteroid_list_dlg.h"
#include "minorplanets/pages/convert_dialogs.h"
#include "minorplanets/pages/convert_file_dlg.h"
#include "minorplanets/pages/input_separator.h"

#include "minorplanets/conversion/asteroid_list.h"
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/file/minor_planet_set.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/help_topics.h"

#include "core/engine/notify.h"

#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/user_prompt.h"

#include "../../shell/modal_driver.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace {

// Collects each message the conversion posts through the notify hook, so a test can check that a
// good run posts none.
class RecordingNotify : public NotifyHook {
public:
    void Show(const char* message) override { messages.append(QString::fromUtf8(message)); }
    QStringList messages;
};

// Takes the first button box found among the dialog's children and clicks its Ok button, which
// runs the dialog's own accept path as a user's click would.
void ClickOk(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void ClickCancel(QDialog& dialog)
{
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
}

// Opens the file in binary mode so the text is written byte for byte on every platform, keeping a
// "\r\n" as two characters; the path is encoded with Qt's file-name encoding so non-ASCII folders
// still open.
void WriteText(const QString& path, const std::string& text)
{
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    out << text;
}

// An Elements catalogue: Eros (e 0.2228), Apollo (e 0.5600) and Hidalgo
// (e 0.6611), rounded values of kstars-data's asteroids.dat.
std::string ElementsCatalogue(char separator)
{
    // No field value holds a comma, so every comma here is a field separator and the loop below
    // can swap each one for the requested separator.
    std::string text = "Epoch JD 2459800.5\n"
                       "433,Eros,1.4579,0.2228,10.828,304.30,178.82,310.55,10.4,0.46,16.8\n"
                       "1862,Apollo,1.4706,0.5600,6.353,35.56,286.01,120.50,16.1,0.09,1.5\n"
                       "944,Hidalgo,5.7420,0.6611,42.522,21.38,56.54,210.60,10.8,0.15,38\n";
    for (char& c : text)
        if (c == ',')
            c = separator;
    return text;
}

} // namespace

// Each slot drives one dialog, or the whole chain of dialogs, by setting its widgets and clicking
// its buttons, then checks the choices or the written file that result.
class ConvertDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test slot and resets globals that earlier slots change: the help folder,
    // and the conversion list that the list dialog's Ok replaces.
    void init()
    {
        HelpFilePath = BuiltInHelpFolder();
        ConversionAsteroidList = {};
    }

    // Checks the dialog's starting state: Astorb chosen, the four-body exclusion ticked, and no
    // filter ticked.
    void formatDialogStartsAsTheProgramShipsIt()
    {
        ConvertFileDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Convert a file from ..."));
        QVERIFY(dialog.formatButton(CatalogueFormat::Astorb)->isChecked());
        QCOMPARE(dialog.formatButton(CatalogueFormat::PosVel)->text(), QStringLiteral("Pos/Vel"));
        QCOMPARE(dialog.formatButton(CatalogueFormat::Elements)->text(), QStringLiteral("Elements"));
        QCOMPARE(dialog.numberedOnlyBox()->text(), QStringLiteral("Numbered bodies only"));
        QCOMPARE(dialog.excludeBox()->text(), QStringLiteral("Excude Ceres/Pallas/Juno/Vesta"));
        QVERIFY(dialog.excludeBox()->isChecked());
        QVERIFY(!dialog.fromListBox()->isChecked());
        QCOMPARE(dialog.filterBox(0)->text(), QStringLiteral("Closest approach (AU)"));
        QCOMPARE(dialog.limitEdit(0)->text(), QStringLiteral("0.3"));
        QCOMPARE(dialog.filterBox(1)->text(), QStringLiteral("Magnitude at Opposition"));
        // No filter box starts ticked, so a conversion with the dialog left as shipped applies no
        // numeric filter.
        for (int index = 0; index < ConvertFileDlg::FilterCount; ++index)
            QVERIFY(!dialog.filterBox(index)->isChecked());
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            labels << label->text();
        // Captions are looked up among all labels rather than by widget, so the test only checks
        // that each caption is on the dialog.
        for (const char* caption : {"LESS|EQUAL ", "GREATER|EQUAL", "Diameter (km)", "a, semimajor axis",
                                    "e, eccentricity", "abs(i), inclination (\u00b0)", "q, perihelion distance",
                                    "Q, aphelion distance", "P(years), period"})
            QVERIFY2(labels.contains(QString::fromUtf8(caption)), caption);
    }

    // Each ticked box gives its bit and its limit; the others give neither.
    void eachTickedFilterGivesItsBitAndLimit()
    {
        // Expected flag for each filter index, in filter order; the values are compared exactly
        // with the flags that accept() builds.
        const std::uint32_t bits[ConvertFileDlg::FilterCount] = {
            0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x10000,
            0x20000, 0x40000};
        for (int index = 0; index < ConvertFileDlg::FilterCount; ++index) {
            ConvertFileDlg dialog;
            dialog.filterBox(index)->setChecked(true);
            // Gives the ticked filter a distinct limit: index 0 gets "1.25", index 3 gets "4.25",
            // so each check below can see which edit was read.
            dialog.limitEdit(index)->setText(QStringLiteral("%1.25").arg(index + 1));
            // The next edit, wrapping from the last index to 0, gets "7" while its box stays
            // unticked; its limit must still come out 0, showing that an unticked filter's text is
            // ignored.
            dialog.limitEdit((index + 1) % ConvertFileDlg::FilterCount)->setText(QStringLiteral("7"));
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.choices().flags, bits[index]);
            // Only the ticked index keeps its limit, as index + 1.25; every other limit is 0.0.
            for (int other = 0; other < ConvertFileDlg::FilterCount; ++other)
                QCOMPARE(dialog.choices().limits[static_cast<std::size_t>(other)],
                         other == index ? index + 1.25 : 0.0);
        }
    }

    // Format, numbered-only, exclusion and list choices travel separately: only numbered-only adds
    // a bit to flags, while the exclusion and list boxes set their own fields.
    void selectionBoxesAndFormatReachTheChoices()
    {
        ConvertFileDlg dialog;
        dialog.formatButton(CatalogueFormat::PosVel)->setChecked(true);
        dialog.numberedOnlyBox()->setChecked(true);
        dialog.excludeBox()->setChecked(false);
        dialog.fromListBox()->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.choices().format, CatalogueFormat::PosVel);
        QCOMPARE(dialog.choices().flags, std::uint32_t{ConvertNumberedOnly});
        QVERIFY(!dialog.choices().excludeFirstFour);
        QVERIFY(dialog.choices().fromList);
    }

    // A ticked filter whose text does not parse stops accept(): one prompt is shown and the dialog
    // stays visible with result Rejected.
    void aLimitThatIsNotANumberKeepsTheDialogOpen()
    {
        RecordingPrompt prompt;
        ScopedUserPrompt scoped(prompt);
        ConvertFileDlg dialog;
        dialog.show();
        dialog.filterBox(6)->setChecked(true);
        // "0,1" uses a decimal comma, which the dialog does not take as a number.
        dialog.limitEdit(6)->setText(QStringLiteral("0,1"));
        dialog.accept();
        QCOMPARE(prompt.messages, QStringList{QStringLiteral("Please enter a number.")});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Each help button reports its own topic, in click order, and each topic must exist as a
    // built-in resource under ":/help/".
    void helpButtonsShowTheirTopics()
    {
        RecordingHelpViewer help;
        ScopedHelpViewer scoped(help);
        ConvertFileDlg convert;
        convert.findChild<QPushButton*>(QStringLiteral("help"))->click();
        AsteroidListDlg list;
        list.findChild<QPushButton*>(QStringLiteral("help"))->click();
        QCOMPARE(help.topics, (QStringList{QStringLiteral("_convert.htm"), QStringLiteral("ListofAstero.htm")}));
        // A topic with no matching resource would open an empty help page, so each recorded name
        // is checked against the resources.
        for (const QString& topic : help.topics)
            QVERIFY2(QFile::exists(QStringLiteral(":/help/") + topic), qPrintable(topic));
    }

    // Rows pair the button clicked with the text in the other edit and the separator expected; the
    // "closed" row rejects the dialog without choosing.
    void separatorComesFromTheChosenButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<int>("expected");
        QTest::newRow("tab") << "tab" << "" << int('\t');
        QTest::newRow("comma") << "comma" << ";" << int(',');
        QTest::newRow("other") << "other" << ";|" << int(';');
        // With "other" chosen but the edit empty or holding a non-ASCII character, the separator
        // falls back to a comma; with ";|" the first character, ';', is taken.
        QTest::newRow("other, empty") << "other" << "" << int(',');
        QTest::newRow("other, not ASCII") << "other" << "\u00a7" << int(',');
        QTest::newRow("closed") << "" << "" << int(',');
    }

    void separatorComesFromTheChosenButton()
    {
        QFETCH(QString, button);
        QFETCH(QString, otherText);
        QFETCH(int, expected);
        InputSeparator dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Your file is ..."));
        QCOMPARE(dialog.tabButton()->text(), QStringLiteral("tab separated"));
        QCOMPARE(dialog.commaButton()->text(), QStringLiteral("comma separated"));
        QCOMPARE(dialog.otherButton()->text(), QStringLiteral("other ..."));
        if (button == QLatin1String("tab"))
            dialog.tabButton()->setChecked(true);
        if (button == QLatin1String("other"))
            dialog.otherButton()->setChecked(true);
        // The other edit is filled in every row, so the tab and comma rows also show that its text
        // is ignored unless "other" is chosen.
        dialog.otherEdit()->setText(otherText);
        if (button.isEmpty())
            dialog.reject();
        else
            dialog.findChild<QPushButton*>(QStringLiteral("continue"))->click();
        QCOMPARE(int(dialog.separator()), expected);
    }

    // Ok parses the text into a new list; the 99 set beforehand must not survive.
    void listDialogOkReplacesTheProgramsList()
    {
        ConversionAsteroidList.numbers = {99};
        AsteroidListDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("A list of asteroid numbers or names"));
        QVERIFY(dialog.listEdit()->toPlainText().isEmpty());
        // Mixed input: numbers split by spaces and commas, quoted names in any case, and a last
        // quote left open.
        dialog.listEdit()->setPlainText(QStringLiteral("433 1, \"vesta\"\n\"Hidalgo"));
        ClickOk(dialog);
        // Numbers come out sorted, 433 1 giving {1, 433}, and names come out upper-cased and
        // sorted, so "vesta" and the unclosed "Hidalgo become {"HIDALGO", "VESTA"}.
        QCOMPARE(ConversionAsteroidList.numbers, (std::vector<int>{1, 433}));
        QCOMPARE(ConversionAsteroidList.names, (std::vector<std::string>{"HIDALGO", "VESTA"}));
    }

    void listDialogCancelKeepsTheProgramsList()
    {
        ConversionAsteroidList.numbers = {99};
        AsteroidListDlg dialog;
        dialog.listEdit()->setPlainText(QStringLiteral("433"));
        ClickCancel(dialog);
        QCOMPARE(ConversionAsteroidList.numbers, std::vector<int>{99});
    }

    // The chooser's answers are used in order: the first feeds Open and the second Save as.
    void listDialogOpensAndSavesListFiles()
    {
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("list.txt"));
        const QString copy = folder.filePath(QStringLiteral("copy.txt"));
        // The file ends in "\r\n" and the edit shows "\n", so reading converts line ends; saving
        // then writes the edit's "\n" text.
        WriteText(source, "1036 \"Ganymed\"\r\n");
        RecordingFileChooser files;
        files.answers = {source, copy};
        ScopedFileChooser scoped(files);
        AsteroidListDlg dialog;
        dialog.listEdit()->setPlainText(QStringLiteral("replaced"));
        dialog.findChild<QPushButton*>(QStringLiteral("open"))->click();
        QCOMPARE(dialog.listEdit()->toPlainText(), QStringLiteral("1036 \"Ganymed\"\n"));
        dialog.findChild<QPushButton*>(QStringLiteral("save"))->click();
        // Each ask's title is recorded in order, showing that Open and Save as each asked once.
        QCOMPARE(files.titles, (QStringList{QStringLiteral("Open List"), QStringLiteral("Save as ...")}));
        QFile saved(copy);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("1036 \"Ganymed\"\n"));
    }

    // A file one byte over LargestAsteroidListFile is refused before it is read: one prompt
    // mentions "too large" and the edit keeps its text.
    void listDialogRefusesAFileTooLargeForAList()
    {
        QTemporaryDir folder;
        const QString big = folder.filePath(QStringLiteral("catalogue.dat"));
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // resize fills the file out to the size without writing content, so the test needs no
            // large buffer.
            QVERIFY(file.resize(LargestAsteroidListFile + 1));
        }
        RecordingFileChooser files;
        files.answers = {big};
        ScopedFileChooser scopedFiles(files);
        RecordingPrompt prompt;
        ScopedUserPrompt scopedPrompt(prompt);
        AsteroidListDlg dialog;
        dialog.listEdit()->setPlainText(QStringLiteral("433"));
        dialog.openFile();
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages[0].contains(QStringLiteral("too large")));
        // The refused file must not replace what the user had typed.
        QCOMPARE(dialog.listEdit()->toPlainText(), QStringLiteral("433"));
    }

    // The whole run: Elements, e <= 0.6, from a list of two bodies, tab
    // separated, then the files, then the conversion.
    void dialogsThenConversionWriteTheChosenBodies()
    {
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("sample.csv"));
        const QString target = folder.filePath(QStringLiteral("chosen.bin"));
        WriteText(source, ElementsCatalogue('\t'));
        RecordingFileChooser files;
        files.answers = {source, target};
        ScopedFileChooser scopedFiles(files);

        // Each handler registers the next handler before it closes its dialog, so the handler is
        // in place when the next modal opens; the order is convert, separator, then list.
        test_modal::WhenModal([](QDialog& dialog) {
            auto& convert = static_cast<ConvertFileDlg&>(dialog);
            convert.formatButton(CatalogueFormat::Elements)->setChecked(true);
            convert.filterBox(6)->setChecked(true);
            convert.limitEdit(6)->setText(QStringLiteral("0.6"));
            convert.fromListBox()->setChecked(true);
            // This nested handler runs only after Ok on the convert dialog leads on to the
            // separator dialog.
            test_modal::WhenModal([](QDialog& separator) {
                QCOMPARE(separator.objectName(), QStringLiteral("InputSeparator"));
                static_cast<InputSeparator&>(separator).tabButton()->setChecked(true);
                test_modal::WhenModal([](QDialog& list) {
                    QCOMPARE(list.objectName(), QStringLiteral("AsteroidListDlg"));
                    static_cast<AsteroidListDlg&>(list).listEdit()->setPlainText(
                        QStringLiteral("\"hidalgo\" 433"));
                    ClickOk(list);
                });
                test_modal::Click(separator, "continue");
            });
            ClickOk(convert);
        });
        // Returns no request if any step is cancelled; here every step goes through.
        const std::optional<ConversionRequest> request = RunConvertDialogs(nullptr);
        QVERIFY(request);
        QCOMPARE(files.titles, (QStringList{QStringLiteral("Open Data Source"), QStringLiteral("Save Converted Data")}));
        QCOMPARE(files.filters, (QStringList{QStringLiteral("Data Files (*.dat *.txt *.csv);;All Files (*)"),
                                             QStringLiteral("Binary files (*.bin *.dat)")}));
        // The suggested target is the source's name with ".bin" in the same folder: sample.csv
        // gives sample.bin.
        QCOMPARE(files.suggested, QStringList{folder.filePath(QStringLiteral("sample.bin"))});
        QCOMPARE(request->options.format, CatalogueFormat::Elements);
        QCOMPARE(request->options.separator, '\t');
        // The eccentricity filter ticked at index 6 and the list box give exactly these two bits;
        // the list holds one name and one number.
        QCOMPARE(request->options.flags, std::uint32_t{ConvertFromList | ConvertEccentricityAtMost});
        QCOMPARE(request->options.list.Entries(), std::size_t{2});

        RecordingNotify notify;
        ScopedNotifyHook scopedNotify(notify);
        const ConversionRun run = ConvertWithProgress(nullptr, *request);
        // Worked through the catalogue: Apollo is not on the list, Hidalgo (e 0.6611) fails e <=
        // 0.6, and Eros (e 0.2228) passes, so one record is written.
        QCOMPARE(run.converted, 1);
        QVERIFY(notify.messages.isEmpty());
        MinorPlanetSet set;
        QVERIFY(!LoadMinorPlanetFile(set, request->target));
        QCOMPARE(set.records.size(), std::size_t{1});
        QCOMPARE(set.records[0].name, std::string("Eros"));
        QCOMPARE(set.epoch, 2459800.5);
    }

    // Rows stop the chain at the format dialog, the source choice or the target choice; filesAsked
    // counts the chooser asks made before the run stops.
    void cancellingAnyStepMakesNoRequest_data()
    {
        QTest::addColumn<bool>("cancelFirstDialog");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("filesAsked");
        // Cancelling the first dialog asks for no file, so the answers given are never used.
        QTest::newRow("format dialog") << true << QStringList{QStringLiteral("/x.csv"), QStringLiteral("/x.bin")} << 0;
        QTest::newRow("source") << false << QStringList{} << 1;
        QTest::newRow("target") << false << QStringList{QStringLiteral("/x.csv")} << 2;
    }

    void cancellingAnyStepMakesNoRequest()
    {
        QFETCH(bool, cancelFirstDialog);
        QFETCH(QStringList, answers);
        QFETCH(int, filesAsked);
        RecordingFileChooser files;
        files.answers = answers;
        ScopedFileChooser scoped(files);
        test_modal::WhenModal([cancelFirstDialog](QDialog& dialog) {
            if (cancelFirstDialog)
                ClickCancel(dialog);
            else
                ClickOk(dialog);
        });
        // Each row gives the chooser fewer answers than the run needs, and any unanswered step
        // must yield no request.
        QVERIFY(!RunConvertDialogs(nullptr));
        QCOMPARE(files.asked(), filesAsked);
    }

    // A list dialog left with Cancel converts without the list.
    void cancelledListLeavesTheListFilterOff()
    {
        RecordingFileChooser files;
        files.answers = {QStringLiteral("/x.dat"), QStringLiteral("/x.bin")};
        ScopedFileChooser scoped(files);
        test_modal::WhenModal([](QDialog& dialog) {
            static_cast<ConvertFileDlg&>(dialog).fromListBox()->setChecked(true);
            test_modal::WhenModal([](QDialog& list) { ClickCancel(list); });
            ClickOk(dialog);
        });
        const std::optional<ConversionRequest> request = RunConvertDialogs(nullptr);
        QVERIFY(request);
        // A cancelled list leaves the list bit off, so the conversion runs over the whole
        // catalogue.
        QCOMPARE(request->options.flags & ConvertFromList, 0u);
        QCOMPARE(request->options.separator, ',');
    }

    // While a catalogue streams the program keeps handling its events (the
    // windows repaint) and shows the wait cursor; it is off afterwards.
    void aLongCatalogueKeepsTheWindowsAliveUnderTheWaitCursor()
    {
        QTemporaryDir folder;
        std::string text = "Epoch JD 2459800.5\n";
        // 3000 rows numbered 10000 to 12999, each with a different last angle from n % 360, give
        // the conversion enough work to let the watcher fire while it runs.
        for (int n = 0; n < 3000; ++n)
            text += std::to_string(10000 + n) + ",Body,2.5,0.1,5.0,10.0,20.0," + std::to_string(n % 360) + ".0\n";
        ConversionRequest request;
        request.source = QFile::encodeName(folder.filePath(QStringLiteral("long.csv"))).toStdString();
        request.target = QFile::encodeName(folder.filePath(QStringLiteral("long.bin"))).toStdString();
        request.options.format = CatalogueFormat::Elements;
        WriteText(folder.filePath(QStringLiteral("long.csv")), text);

        // The conversion writes beside its target while it runs.
        const QDir dir(folder.path());
        // A timer with zero interval fires whenever the event loop runs; it only counts once the
        // conversion has created its second file, so it proves that events were handled during the
        // conversion.
        bool ranDuringConversion = false;
        bool waitCursorShown = false;
        QTimer watcher;
        watcher.setInterval(0);
        // The folder holds the source alone until the conversion writes beside its target; at two
        // or more entries the conversion has started, and the cursor is read at that moment.
        connect(&watcher, &QTimer::timeout, [&] {
            if (dir.entryList(QDir::Files | QDir::Hidden).size() < 2)
                return;
            ranDuringConversion = true;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            waitCursorShown = cursor && cursor->shape() == Qt::WaitCursor;
        });
        watcher.start();
        // TimingsEnabled is a global, so it is set only around this run; with it on, the result
        // carries milliseconds.
        TimingsEnabled = 1;
        const ConversionRun run = ConvertWithProgress(nullptr, request);
        // Turned off again at once so later slots in this program run without timings.
        TimingsEnabled = 0;
        watcher.stop();
        QCOMPARE(run.converted, 3000);
        QVERIFY(ranDuringConversion);
        QVERIFY(waitCursorShown);
        QVERIFY(run.milliseconds.has_value());
        QVERIFY(*run.milliseconds >= 0.0);
        // The override cursor must be popped when the conversion ends, leaving none on the stack.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }
};

QTEST_MAIN(ConvertDialogsTest)
#include "convert_dialogs_qtest.moc"
