// Printing a worksheet into a PDF file from the main window's File > Print
// onto a disk that is full: the failure is said, the earlier file stays as
// it was, nothing half-written is left, and the next print works; onto a
// link in a loop: refused, the links kept; the program's real box that
// says it takes the user's key.
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/print/worksheet_print_settings.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"
#include "tests/shell/app_closing.h"
#include "tests/shell/app_test_folders.h"
#include "tests/shell/message_box_driver.h"
#include "tests/shell/modal_driver.h"
#include "tests/shell/pdf_text.h"
#include "tests/support/other_users_link.h"
#include "tests/support/scoped_environment.h"

#include "platform/print_service.h"
#include "platform/printed_file.h"
#include "platform/profile_settings.h"
#include "platform/replacing_write.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folders in `folder`.
QStringList Folders(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A print in a process of its own, into a PDF file: the process is killed
// (kill -9) while the pages go to the scratch folder, or, when `running`
// is given, holds there until told to go on and is then left running
// (another instance still printing). The scratch folder it made is
// returned.
class PrintInAChild {
public:
    PrintInAChild(QPrinter& printer, const QString& temporary, bool killed) : temporary_(temporary)
    {
        const QStringList before = Folders(temporary);
        int started[2];
        QVERIFY(::pipe(started) == 0 && ::pipe(goOn_) == 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(started[0]);
            ::close(goOn_[1]);
            (void)PrintReplacingFile(printer, [&](QPrinter&) {
                if (killed)
                    ::raise(SIGKILL);
                char byte = 0;
                (void)!::write(started[1], &byte, 1);
                (void)!::read(goOn_[0], &byte, 1);
                return false;
            });
            ::_exit(0);
        }
        ::close(started[1]);
        ::close(goOn_[0]);
        if (killed) {
            int status = 0;
            QCOMPARE(::waitpid(pid_, &status, 0), pid_);
            QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            pid_ = -1;
        } else {
            char byte = 0;
            QCOMPARE(::read(started[0], &byte, 1), ssize_t(1));
        }
        ::close(started[0]);
        QStringList made = Folders(temporary);
        for (const QString& name : before)
            made.removeOne(name);
        QCOMPARE(made.size(), 1);
        folder_ = made.front();
    }
    ~PrintInAChild()
    {
        ::close(goOn_[1]);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    PrintInAChild(const PrintInAChild&) = delete;
    PrintInAChild& operator=(const PrintInAChild&) = delete;

    QString folder() const { return temporary_ + QLatin1Char('/') + folder_; }

private:
    QString temporary_;
    QString folder_;
    pid_t pid_ = -1;
    int goOn_[2] = {-1, -1};
};

} // namespace

class PrintToFileTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;

    // File > Print, "Print" in "Print Grid"; the print dialog says OK.
    static void printFromTheMainWindow()
    {
        test_modal::WhenModal([](QDialog& dialog) { test_modal::Click(dialog, "print"); });
        MainFrame->command(Command::FilePrint)->trigger();
    }

    // A worksheet of 40 rows, computed, to print with the default settings.
    static void fillWorksheet()
    {
        CKelvaneDoc* doc = NewWorksheet();
        WorksheetGrid& grid = *doc->worksheet;
        grid.SetColumnCount(2, 0);
        grid.SetRowCount(40, 0);
        for (int row = 0; row < 40; ++row)
            grid.SetCellText(0, row, QStringLiteral("row%1").arg(row));
        WorksheetComputed = 1;
        MainFrame->refreshCommandStates();
        WorksheetPrint = WorksheetPrintSettings {};
    }

private slots:
    void aFullDiskIsSaidAndTheNextPrintWorks()
    {
        QTemporaryDir output;
        const QString pdf = output.filePath(QStringLiteral("sheet.pdf"));
        {
            QFile earlier(pdf);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("the earlier file");
        }
        PdfPrintService printing(pdf);
        ScopedPrintService scopedPrinting(printing);
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        test_app::AppClosing closing{app};
        fillWorksheet();

        {
            FailingWriteStep full(WriteStep::Write, ENOSPC);
            ScopedWriteFaults faults(full);
            printFromTheMainWindow();
        }
        QCOMPARE(printing.printDialogs, 1);
        QCOMPARE(folders.prompt.messages,
                 QStringList{pdf + QStringLiteral(" could not be written:\nNo space left on device")});
        QCOMPARE(FileBytes(pdf), QByteArray("the earlier file"));
        QCOMPARE(QDir(output.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.pdf")});

        folders.prompt.messages.clear();
        printFromTheMainWindow();
        QCOMPARE(printing.printDialogs, 2);
        QVERIFY2(folders.prompt.messages.isEmpty(), qPrintable(folders.prompt.messages.join('|')));
        const QString text = test_pdf::PdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("row0")) && text.contains(QStringLiteral("row39")),
                 qPrintable(text));
        QCOMPARE(QDir(output.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.pdf")});

        // Onto a link in a loop (loop1 -> loop2 -> loop1) the print says
        // that the file cannot be opened and leaves both links as they were.
        const QString loop1 = output.filePath(QStringLiteral("loop1"));
        const QString loop2 = output.filePath(QStringLiteral("loop2"));
        QVERIFY(QFile::link(loop2, loop1));
        QVERIFY(QFile::link(loop1, loop2));
        printing.printer().setOutputFileName(loop1);
        folders.prompt.messages.clear();
        printFromTheMainWindow();
        QCOMPARE(printing.printDialogs, 3);
        QCOMPARE(folders.prompt.messages,
                 QStringList {loop1 + QStringLiteral(" could not be written:\n") + loop1
                              + QStringLiteral(" cannot be opened.")});
        QCOMPARE(QFileInfo(loop1).symLinkTarget(), loop2);
        QCOMPARE(QFileInfo(loop2).symLinkTarget(), loop1);
        QVERIFY(QFileInfo(loop1).isSymLink() && QFileInfo(loop2).isSymLink());
        QCOMPARE(
            QDir(output.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            (QStringList {QStringLiteral("loop1"), QStringLiteral("loop2"), QStringLiteral("sheet.pdf")}));

        // Told by the program's real message box, the failure takes the key
        // the user presses: the box closes, the print returns and the main
        // window takes input again.
        printing.printer().setOutputFileName(pdf);
        test_modal::BoxAnswer answer;
        {
            test_modal::ScopedMessageBoxes boxes;
            FailingWriteStep full(WriteStep::Write, ENOSPC);
            ScopedWriteFaults faults(full);
            test_modal::AnswerNextBox(Qt::Key_Return, answer);
            printFromTheMainWindow();
        }
        QCOMPARE(printing.printDialogs, 4);
        QCOMPARE(answer.text, pdf + QStringLiteral(" could not be written:\nNo space left on device"));
        QVERIFY(!answer.progressOverTheBox);
        QVERIFY(answer.inputReachedTheBox);
        QVERIFY(answer.inputWasSpontaneous);
        QVERIFY(answer.closedByTheAnswer);
        test_modal::PressSpy spy;
        MainFrame->installEventFilter(&spy);
        QTest::keyClick(MainFrame, Qt::Key_A);
        QVERIFY2(spy.reached, "the main window takes no input after the print");
    }

    // Printed into a shared folder (mode 1777) onto a link that another
    // user left under the chosen name, the pages do not replace the file
    // the link names: the refusal is said, the file keeps its bytes and
    // the link stays.
    void aPrintOntoAnotherUsersLinkInASharedFolderIsRefused()
    {
        if (!testing_support::CanActAsAnotherUser())
            QSKIP("a link of another user can only be made as root");
        QTemporaryDir output;
        const QString victim = output.filePath(QStringLiteral("notes.txt"));
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the user's own notes");
        }
        const QString shared = output.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString link = shared + QStringLiteral("/sheet.pdf");
        QVERIFY(testing_support::MakeOtherUsersLink(QFile::encodeName(victim).toStdString(),
                                                    QFile::encodeName(link).toStdString()));
        PdfPrintService printing(link);
        ScopedPrintService scopedPrinting(printing);
        KelvaneApp app(OpenUserProfile());
        QVERIFY(app.initInstance());
        test_app::AppClosing closing {app};
        fillWorksheet();
        folders.prompt.messages.clear();
        printFromTheMainWindow();
        QCOMPARE(printing.printDialogs, 1);
        QCOMPARE(folders.prompt.messages,
                 QStringList {link + QStringLiteral(" could not be written:\n") + link
                              + QStringLiteral(" is a link owned by another user; nothing was written.")});
        QCOMPARE(FileBytes(victim), QByteArray("the user's own notes"));
        QCOMPARE(QFileInfo(link).symLinkTarget(), victim);
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList {QStringLiteral("sheet.pdf")});
    }

    // A print killed (kill -9) while its pages went to its scratch folder
    // leaves that folder in the system's temporary folder (TMPDIR). The
    // next start removes it, and only what is its own and ended: the
    // scratch folder of another instance still printing stays, and so does
    // another user's.
    void theScratchFolderOfAKilledPrintGoesAtTheNextStart()
    {
        QTemporaryDir temporary; // the system's temporary folder, for this test
        QTemporaryDir output;
        testing_support::ScopedEnvironmentVariable scopedTemporary(
            "TMPDIR", QFile::encodeName(temporary.path()).toStdString());
        PdfPrintService printing(output.filePath(QStringLiteral("sheet.pdf")));
        QString killedFolder;
        QString otherUsersFolder;
        {
            PrintInAChild killed(printing.printer(), temporary.path(), true);
            killedFolder = killed.folder();
        }
        if (testing_support::CanActAsAnotherUser()) {
            PrintInAChild killed(printing.printer(), temporary.path(), true);
            otherUsersFolder = killed.folder();
            QCOMPARE(::chown(QFile::encodeName(otherUsersFolder).constData(), testing_support::OtherUser,
                             testing_support::OtherUser),
                     0);
        }
        {
            PrintInAChild running(printing.printer(), temporary.path(), false);
            QVERIFY(QFileInfo(killedFolder).isDir());
            {
                KelvaneApp app(OpenUserProfile());
                QVERIFY(app.initInstance());
                test_app::AppClosing closing {app};
            }
            QVERIFY(!QFileInfo::exists(killedFolder));
            QVERIFY(QFileInfo(running.folder()).isDir());
            if (!otherUsersFolder.isEmpty())
                QVERIFY(QFileInfo(otherUsersFolder).isDir());
        }
        if (!otherUsersFolder.isEmpty())
            QDir(otherUsersFolder).removeRecursively();
        QCOMPARE(Folders(temporary.path()), QStringList());
    }
};

QTEST_MAIN(PrintToFileTest)
#include "print_to_file_qtest.moc"
