#include "platform/printed_file.h"

#include "platform/scratch_folder.h"
#include "platform/text_file.h"
#include "platform/user_prompt.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The printer names the file it prints into, and names it back when the
// printing into the scratch file is over, whatever happened.
class PrintingInto {
public:
    PrintingInto(QPrinter& printer, const QString& scratch)
        : printer_(printer), target_(printer.outputFileName())
    {
        printer_.setOutputFileName(scratch);
    }
    ~PrintingInto() { printer_.setOutputFileName(target_); }
    PrintingInto(const PrintingInto&) = delete;
    PrintingInto& operator=(const PrintingInto&) = delete;

private:
    QPrinter& printer_;
    QString target_;
};

// A PDF file that was written to its end closes with its end-of-file marker;
// pages cut short by a failed write do not.
bool IsWholePdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

QString PrintedFileFailureText(const QString& path, const QString& reason)
{
    return QStringLiteral("%1 could not be written:\n%2").arg(path, reason);
}

bool PrintReplacingFile(QPrinter& printer, const std::function<bool(QPrinter&)>& paint)
{
    const QString target = printer.outputFileName();
    if (target.isEmpty() || printer.outputFormat() != QPrinter::PdfFormat)
        return paint(printer);

    QTemporaryDir scratchFolder(ScratchFolderTemplate());
    if (!scratchFolder.isValid()) {
        Prompt().inform(PrintedFileFailureText(target, scratchFolder.errorString()));
        return false;
    }
    const QString scratch = scratchFolder.filePath(QStringLiteral("pages.pdf"));
    {
        PrintingInto into(printer, scratch);
        if (!paint(printer))
            return false;
    }
    QFile pages(scratch);
    const QByteArray bytes = pages.open(QIODevice::ReadOnly) ? pages.readAll() : QByteArray();
    if (!IsWholePdf(bytes)) {
        Prompt().inform(PrintedFileFailureText(target, QStringLiteral("the printed pages are incomplete.")));
        return false;
    }
    QString error;
    if (WriteFileReplacing(target, bytes.toStdString(), &error) == FileResult::Failed) {
        Prompt().inform(PrintedFileFailureText(target, error));
        return false;
    }
    return true;
}

bool EndPrintedPages(QPainter& painter)
{
    if (painter.end())
        return true;
    Prompt().inform(QStringLiteral("The printer could not finish the pages."));
    return false;
}
