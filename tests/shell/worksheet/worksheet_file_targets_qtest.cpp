// A worksheet's Save and Append through the running program's commands onto
// targets that are no ordinary file: a pipe, a device and a link to one, and
// links that loop. Each is refused with Save's message, and what was there
// stays as it was.
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/kelvane_app.h"
#include "shell/frame/main_frame.h"
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_kind.h"
#include "shell/worksheet/worksheet_writer.h"
#include "shell/worksheet/worksheet_writing.h"

#include "platform/file_dialogs.h"
#include "platform/profile_settings.h"
#include "platform/user_prompt.h"

#include "tests/shell/app_closing.h"
#include "tests/shell/app_test_folders.h"
#include "tests/support/other_users_link.h"
#include "tests/support/pipe_release.h"
#include "tests/support/sparse_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <chrono>
#include <memory>

#include <sys/stat.h>

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString LinkTarget(const QString& path)
{
    return QFileInfo(path).symLinkTarget();
}

} // namespace

class WorksheetFileTargetsTest : public QObject {
    Q_OBJECT
private:
    test_app::AppTestFolders folders;
    RecordingPrompt& prompt = folders.prompt;
    RecordingFileChooser chooser;
    std::unique_ptr<ScopedFileChooser> scopedChooser;
    std::unique_ptr<KelvaneApp> app;
    std::unique_ptr<test_app::AppClosing> closing;

    QString target(const char* name) const { return folders.work.filePath(QString::fromLatin1(name)); }

    // A small computed worksheet, the active one of the main window.
    void computeWorksheet()
    {
        WorksheetGrid& g = *NewWorksheet()->worksheet;
        g.kind = KindPlainTable;
        StartSheet(g, 2, 3);
        SetTitleLine(g, "Targets", 0);
        g.WriteStyledCell(0, 1, g.labelStyle, "Sun");
        g.WriteStyledCell(1, 1, g.numberStyle, "12.5");
        g.WriteStyledCell(0, 2, g.labelStyle, "Moon");
        g.WriteStyledCell(1, 2, g.numberStyle, "3.0");
        WorksheetComputed = 1;
        RelayoutSheet(g);
        MainFrame->refreshCommandStates();
    }
    void trigger(int command)
    {
        QAction* action = MainFrame->command(command);
        QVERIFY(action->isEnabled());
        action->trigger();
    }
    QString refusal(const QString& path, const QString& reason) const
    {
        return QStringLiteral("The worksheet could not be written to %1.\n%2").arg(path, reason);
    }

private slots:
    void init()
    {
        prompt = RecordingPrompt();
        chooser = RecordingFileChooser();
        scopedChooser = std::make_unique<ScopedFileChooser>(chooser);
        LastSavedPath.clear();
        app = std::make_unique<KelvaneApp>(OpenUserProfile());
        QVERIFY(app->initInstance());
        closing = std::make_unique<test_app::AppClosing>(*app);
        computeWorksheet();
    }
    void cleanup()
    {
        closing.reset();
        app.reset();
        scopedChooser.reset();
        LastSavedPath.clear();
    }

    // Append onto a pipe is refused before anything is read: the program
    // does not wait for a writer that never comes.
    void appendOntoAPipeIsRefusedWithoutWaiting()
    {
        const QString fifo = target("pipe");
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        chooser.answers << fifo;
        bool released = false;
        {
            testing_support::PipeRelease release(fifo, std::chrono::milliseconds(3000));
            trigger(Command::Append);
            released = release.released();
        }
        QVERIFY2(!released, "Append waited on the pipe for a writer");
        QCOMPARE(prompt.messages, QStringList {refusal(fifo, "It is not a regular file")});
        struct stat status { };
        QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
        QVERIFY(LastSavedPath.isEmpty());
        // Save says the same of it.
        prompt = RecordingPrompt();
        chooser.answers << fifo;
        trigger(Command::FileSaveAs);
        QCOMPARE(prompt.messages, QStringList {refusal(fifo, "It is not a regular file")});
    }

    // A device, and a link to one, has no end to read to: refused at once,
    // the link left as it was.
    void appendOntoADeviceOrALinkToOneIsRefused()
    {
        const QString link = target("zero-link");
        QVERIFY(QFile::link("/dev/zero", link));
        for (const QString& path : {QStringLiteral("/dev/zero"), link, QStringLiteral("/dev/null")}) {
            prompt = RecordingPrompt();
            LastSavedPath.clear();
            chooser.answers << path;
            trigger(Command::Append);
            QCOMPARE(prompt.messages, QStringList {refusal(path, "It is not a regular file")});
            QVERIFY(LastSavedPath.isEmpty());
        }
        QCOMPARE(LinkTarget(link), QStringLiteral("/dev/zero"));
    }

    // Links that loop (loop1 -> loop2 -> loop1) name no file: Save, Save As
    // and Append refuse them as the readers do, and both links stay.
    void linksThatLoopAreRefusedAndKept()
    {
        const QString loop1 = target("loop1");
        const QString loop2 = target("loop2");
        QVERIFY(QFile::link(loop2, loop1));
        QVERIFY(QFile::link(loop1, loop2));
        const QString message = refusal(loop1, loop1 + " cannot be opened.");
        chooser.answers << loop1;
        trigger(Command::FileSaveAs);
        QCOMPARE(prompt.messages, QStringList {message});
        chooser.answers << loop1;
        trigger(Command::Append);
        QCOMPARE(prompt.messages, (QStringList {message, message}));
        QVERIFY(LastSavedPath.isEmpty());
        QCOMPARE(LinkTarget(loop1), loop2);
        QCOMPARE(LinkTarget(loop2), loop1);
        QVERIFY(QFileInfo(loop1).isSymLink() && QFileInfo(loop2).isSymLink());
        // No temporary file is left beside them.
        QCOMPARE(QDir(folders.work.path()).entryList({"loop*"}, QDir::AllEntries | QDir::System),
                 (QStringList {"loop1", "loop2"}));
    }

    // In a shared folder (mode 1777), a link that another user left under
    // the name the user saves to is not written through: Save As and
    // Append refuse it, the file it names keeps its bytes, the link stays.
    void anotherUsersLinkInASharedFolderIsRefused()
    {
        if (!testing_support::CanActAsAnotherUser())
            QSKIP("a link of another user can only be made as root");
        const QString victim = target("notes.txt");
        const QByteArray notes = "the user's own notes\r\n";
        {
            QFile f(victim);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(notes);
        }
        const QString shared = target("shared");
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString link = shared + "/sheet.txt";
        QVERIFY(testing_support::MakeOtherUsersLink(QFile::encodeName(victim).toStdString(),
                                                    QFile::encodeName(link).toStdString()));
        const QString message =
            refusal(link, link + " is a link owned by another user; nothing was written.");
        chooser.answers << link;
        trigger(Command::FileSaveAs);
        QCOMPARE(prompt.messages, QStringList {message});
        chooser.answers << link;
        trigger(Command::Append);
        QCOMPARE(prompt.messages, (QStringList {message, message}));
        QVERIFY(LastSavedPath.isEmpty());
        QCOMPARE(FileBytes(victim), notes);
        QCOMPARE(LinkTarget(link), victim);
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList {"sheet.txt"});
    }

    // A file larger than the memory is refused before it is read, named
    // with the reason, and stays as it was; nothing is left beside it.
    void appendOntoAFileLargerThanTheMemoryIsRefused()
    {
        const QString file = target("huge.txt");
        const std::string head = "earlier lines\r\n";
        QVERIFY(testing_support::MakeFileLargerThanTheMemory(QFile::encodeName(file).toStdString(), head));
        chooser.answers << file;
        trigger(Command::Append);
        QCOMPARE(prompt.messages,
                 QStringList {refusal(file, file + " is too large to be read (more than 4 GB).")});
        QVERIFY(LastSavedPath.isEmpty());
        QFile kept(file);
        QCOMPARE(kept.size(), static_cast<qint64>(testing_support::MoreThanTheMemoryBytes()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(head.size() + 1), QByteArray::fromStdString(head) + QByteArray(1, '\0'));
        QCOMPARE(QDir(folders.work.path()).entryList({"huge*"}, QDir::AllEntries | QDir::System),
                 QStringList {"huge.txt"});
        kept.close();
        QFile::remove(file);
    }

    // A regular file gets the worksheet after its bytes, which stay as they
    // were; through a link, the file it names does, and the link stays.
    void appendOntoARegularFileKeepsItsBytes()
    {
        const QString file = target("log.txt");
        const QByteArray earlier = "earlier lines\r\nkept as they are\r\n";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        const QString link = target("log-link");
        QVERIFY(QFile::link(file, link));
        chooser.answers << link;
        trigger(Command::Append);
        QCOMPARE(prompt.messages, QStringList());
        const QByteArray once = FileBytes(file);
        QVERIFY(once.startsWith(earlier));
        QVERIFY(once.contains("Targets"));
        trigger(Command::Append);
        QCOMPARE(FileBytes(file), once + once.mid(earlier.size()));
        QCOMPARE(LinkTarget(link), file);
    }
};

QTEST_MAIN(WorksheetFileTargetsTest)
#include "worksheet_file_targets_qtest.moc"
