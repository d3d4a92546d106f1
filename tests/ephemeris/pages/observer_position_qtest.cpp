// In the running program: the "Observer Position" dialog of a solar
// eclipse's local circumstances, reached from the global report of 2017
// August 21 as a user reaches it (the eclipse button of the new Moon in
// "Phases and Eclipses", then "Local circumstances").
#include "tests/ephemeris/pages/eclipse_app_closing.h"
#include "tests/ephemeris/pages/ephemeris_page_driver.h"
#include "tests/ephemeris/pages/main_window_sheets.h"
#include "tests/ephemeris/pages/moon_phases_request.h"
#include "tests/ephemeris/pages/sheet_clicks.h"
#include "tests/shell/message_box_driver.h"
#include "tests/shell/modal_driver.h"

#include "ephemeris/pages/eclipse_actions_install.h"
#include "ephemeris/pages/ephemeris_page.h"
#include "ephemeris/pages/position_dialog.h"

#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"

#include "platform/profile_settings.h"
#include "tests/shell/app_test_folders.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// What the "2-Where" page says of a place it refuses.
const QString LongitudeMessage = "The longitude must be between 180\u00b0W and 180\u00b0E.";
const QString LatitudeMessage = "The latitude must be between 90\u00b0S and 90\u00b0N.";
const QString AltitudeRangeMessage = "The altitude must be between -500 m and 10000 m.";
const QString AltitudeNumberMessage = "Please enter the altitude as a whole number of meters.";

} // namespace

class ObserverPositionTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;

private slots:
    // The "Observer Position" dialog of the local circumstances, reached
    // from the global report as a user reaches it, refuses what the
    // "2-Where" page refuses, with its messages: OK (or Return in a field)
    // leaves the dialog up with the text as typed and the focus in the
    // field, and no worksheet is written. Then a place on the Earth is
    // taken. Last, the program's own message box, answered by Return,
    // leaves the dialog up as well.
    void refusesWhatTheWherePageRefuses()
    {
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        EclipseAppClosing closing {app};
        InstallEphemerisEclipseActions();
        HideSheetAfterRun = 0;
        auto* page = ShowEphemerisPage();
        QVERIFY(page);
        CKelvaneDoc* phasesDocument = AskMoonPhasesOfYear(*page, "2017");
        QVERIFY(phasesDocument);
        WorksheetGrid& phases = *phasesDocument->worksheet;
        RelayoutSheet(phases);
        const int august = PhaseRowOn(phases, "2017/08/21");
        QVERIFY(august >= 0);
        MainFrame->showNormal();
        MainFrame->resize(1600, 900);
        QVERIFY(ClickCell(*phasesDocument, 2, august));
        CKelvaneDoc* reportDocument = CurrentDocument;
        QCOMPARE(reportDocument->worksheet->kind, KindEclipseReport);
        RelayoutSheet(*reportDocument->worksheet);
        const int before = WorksheetCount();

        struct Refused {
            const char* field;
            const char* text;
            QString message;
            bool byReturn;
        };
        const Refused cases[] = {
            {"longitude", "abc", LongitudeMessage, false},
            {"longitude", "nan", LongitudeMessage, true},
            {"longitude", "181 W", LongitudeMessage, false},
            {"latitude", "abc", LatitudeMessage, false},
            {"latitude", "nan", LatitudeMessage, true},
            {"latitude", "95 S", LatitudeMessage, false},
            {"altitude", "-99999", AltitudeRangeMessage, false},
            {"altitude", "10001", AltitudeRangeMessage, true},
            {"altitude", "abc", AltitudeNumberMessage, false},
        };
        QStringList problems;
        test_modal::WhenModal([&](QDialog& dialog) {
            auto* pos = qobject_cast<PosDlg*>(&dialog);
            if (!pos) {
                problems << "not the Observer Position dialog";
                dialog.reject();
                return;
            }
            for (const Refused& c : cases) {
                folders.prompt.messages.clear();
                pos->longitudeEdit()->setText("89 13 W");
                pos->latitudeEdit()->setText("37 43");
                pos->altitudeEdit()->setText("120");
                auto* edit = pos->findChild<QLineEdit*>(QString::fromLatin1(c.field));
                edit->setText(QString::fromLatin1(c.text));
                if (c.byReturn) {
                    edit->setFocus();
                    QTest::keyClick(edit, Qt::Key_Return);
                } else {
                    test_modal::Click(dialog, "OK");
                }
                const QString what = QString::fromLatin1(c.field) + " " + QString::fromLatin1(c.text) + ": ";
                if (folders.prompt.messages != QStringList {c.message})
                    problems << what + folders.prompt.messages.join('|');
                if (!dialog.isVisible()) {
                    problems << what + "the dialog closed";
                    return;
                }
                if (edit->text() != QString::fromLatin1(c.text))
                    problems << what + "the text became " + edit->text();
                if (dialog.focusWidget() != edit)
                    problems << what + "the focus is not in the field";
            }
            folders.prompt.messages.clear();
            pos->longitudeEdit()->setText("89 13 W");
            pos->latitudeEdit()->setText("37 43");
            pos->altitudeEdit()->setText("120");
            test_modal::Click(dialog, "OK");
        });
        QVERIFY(ClickCell(*reportDocument, 1, 13));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        QCOMPARE(WorksheetCount(), before + 1);
        WorksheetGrid& local = *CurrentDocument->worksheet;
        RelayoutSheet(local);
        QCOMPARE(TextAt(local, 0, 2), std::string("Longitude: 89 13 W - Latitude: 37 43"));
        QVERIFY2(StartsWith(TextAt(local, 0, 3), "Total eclipse - mag:"), TextAt(local, 0, 3).c_str());

        // The real message box, answered by Return: the dialog is still up,
        // "nan" still in the latitude; Cancel then ends it.
        test_modal::ScopedMessageBoxes boxes;
        test_modal::BoxAnswer answer;
        bool stillUp = false;
        QString kept;
        test_modal::WhenModal([&](QDialog& dialog) {
            auto* pos = qobject_cast<PosDlg*>(&dialog);
            if (!pos) {
                dialog.reject();
                return;
            }
            pos->latitudeEdit()->setText("nan");
            test_modal::AnswerNextBox(Qt::Key_Return, answer);
            test_modal::Click(dialog, "OK");
            stillUp = dialog.isVisible();
            kept = pos->latitudeEdit()->text();
            test_modal::Click(dialog, "Cancel");
        });
        QVERIFY(ClickCell(*reportDocument, 1, 13));
        QVERIFY(answer.opened);
        QCOMPARE(answer.text, LatitudeMessage);
        QVERIFY(answer.closedByTheAnswer);
        QVERIFY(stillUp);
        QCOMPARE(kept, QString("nan"));
        QCOMPARE(WorksheetCount(), before + 1);
    }
};

QTEST_MAIN(ObserverPositionTest)
#include "observer_position_qtest.moc"
