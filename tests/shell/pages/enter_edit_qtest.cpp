#include "shell/frame/bitmap_buttons.h"
#include "shell/pages/enter_edit.h"

#include "shell/frame/app_settings.h"

#include "platform/file_name_text.h"
#include "platform/sound_player.h"

#include "tests/support/latin1_folder.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <fstream>
#include <string>

class EnterEditTest : public QObject {
    Q_OBJECT
private:
    RecordingSoundPlayer sound;

private slots:
    void initTestCase() { InstallSoundPlayer(&sound); }
    void cleanupTestCase() { InstallSoundPlayer(nullptr); }

    void hoverSelectsAllOnceUntilTheFocusLeaves()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new EnterEdit(&window);
        auto* other = new QPushButton("other", &window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->setText("2451545.0");
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();

        QTest::mouseMove(edit, QPoint(5, 5));
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QString("2451545.0"));

        edit->setSelection(0, 3);  // the user's own selection
        QTest::mouseMove(edit, QPoint(9, 6));
        QCOMPARE(edit->selectedText(), QString("245"));

        other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QTest::mouseMove(edit, QPoint(6, 5));
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QString("2451545.0"));
    }

    void enterReachesThePageAndPressesNoDefaultButton()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* edit = new EnterEdit(&dialog);
        auto* ok = new QPushButton("OK", &dialog);
        ok->setDefault(true);
        layout->addWidget(edit);
        layout->addWidget(ok);
        QSignalSpy entered(edit, &EnterEdit::enterPressed);
        QSignalSpy pressed(ok, &QPushButton::clicked);
        dialog.show();
        edit->setFocus();
        sound.played.clear();

        QTest::keyClick(edit, Qt::Key_Return);  // an empty field still sends it
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(entered.count(), 2);
        QCOMPARE(pressed.count(), 0);
        QVERIFY(dialog.isVisible());
        QCOMPARE(sound.played.size(), 2);
        QVERIFY(sound.played[0].endsWith("default.wav"));
        QVERIFY(edit->text().isEmpty());
    }

    // "default.wav" of a working folder whose name is not UTF-8 (Latin-1
    // "caf\xe9") is found and played by the bytes of its name.
    void theWorkingFoldersSoundIsFoundInAFolderNamedInLatin1()
    {
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const testing_support::Latin1Folder folder(QFile::encodeName(temporary.path()).toStdString());
        QVERIFY(folder.made());
        const std::string own = folder.path() + "/default.wav";
        std::ofstream(own, std::ios::binary) << "RIFF";
        const std::string before = WorkingFolder;
        WorkingFolder = folder.path();
        EnterEdit edit;
        sound.played.clear();
        QTest::keyClick(&edit, Qt::Key_Return);
        WorkingFolder = before;
        QCOMPARE(sound.played.size(), 1);
        QCOMPARE(FileNameBytes(sound.played[0]), own);
    }

    void greenOnBlack()
    {
        EnterEdit edit;
        QCOMPARE(edit.palette().color(QPalette::Text), QColor(0, 255, 0));
        QCOMPARE(edit.palette().color(QPalette::Base), QColor(0, 0, 0));
    }

    void greyBecomesTheButtonFace()
    {
        const QColor face = QApplication::palette().color(QPalette::Button);
        const QImage help = HelpBitmap();
        QCOMPARE(help.colorCount(), 16);
        const QImage shown = LoadWithPalette(help, true).toImage();
        QCOMPARE(QColor(shown.pixel(0, 0)), face);             // the grey corner
        QCOMPARE(QColor(shown.pixel(3, 7)), QColor(0, 0, 128));  // the disc
        // Loading twice gives the same picture.
        QCOMPARE(LoadWithPalette(help, true).toImage(), shown);
        // Without the replacement the grey stays.
        QCOMPARE(QColor(LoadWithPalette(help, false).toImage().pixel(0, 0)), QColor(192, 192, 192));

        // A true-colour image has no table and is left alone.
        QImage rgb(4, 4, QImage::Format_RGB32);
        rgb.fill(QColor(192, 192, 192));
        QCOMPARE(QColor(LoadWithPalette(rgb, true).toImage().pixel(1, 1)), QColor(192, 192, 192));
    }
};

QTEST_MAIN(EnterEditTest)
#include "enter_edit_qtest.moc"
