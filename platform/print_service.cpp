#include "platform/print_service.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace {

class StandardPrintService : public PrintService {
public:
    QPrinter& printer() override
    {
        if (!printer_)
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        return *printer_;
    }

    bool askPrint(QWidget* parent, int pageCount, int& from, int& to) override
    {
        QPrinter& target = printer();
        QPrintDialog dialog(&target, parent);
        const int last = std::max(pageCount, 1);
        dialog.setMinMax(1, last);
        from = std::clamp(from, 1, last);
        to = std::clamp(std::max(to, from), 1, last);
        dialog.setFromTo(from, to);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 1);
        // The dialog opens on the pages asked for, not on all of them.
        dialog.setPrintRange(from > 1 || to < last ? QAbstractPrintDialog::PageRange
                                                   : QAbstractPrintDialog::AllPages);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
            from = dialog.fromPage();
            to = dialog.toPage();
        } else {
            from = 1;
            to = last;
        }
        return true;
    }

    bool setUp(QWidget* parent) override
    {
        QPageSetupDialog dialog(&printer(), parent);
        return dialog.exec() == QDialog::Accepted;
    }

    void preview(QWidget* parent, const std::function<void(QPrinter*)>& paint) override
    {
        QPrintPreviewDialog dialog(&printer(), parent);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter* target) { paint(target); });
        dialog.exec();
    }

private:
    std::unique_ptr<QPrinter> printer_;
};

PrintService* installedService = nullptr;

} // namespace

PrintService& Printing()
{
    static StandardPrintService standard;
    return installedService ? *installedService : standard;
}

PrintService* InstallPrintService(PrintService* service)
{
    return std::exchange(installedService, service);
}

PdfPrintService::PdfPrintService(const QString& pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
}

PdfPrintService::~PdfPrintService() = default;

QPrinter& PdfPrintService::printer()
{
    return *printer_;
}

bool PdfPrintService::askPrint(QWidget*, int pageCount, int& from, int& to)
{
    ++printDialogs;
    lastPageCount = pageCount;
    lastFrom = from;
    lastTo = std::max(to, from);
    if (!accept)
        return false;
    from = chosenFrom > 0 ? chosenFrom : from;
    to = chosenTo > 0 ? chosenTo : std::max(to, from);
    return true;
}

bool PdfPrintService::setUp(QWidget*)
{
    ++setUps;
    return true;
}

void PdfPrintService::preview(QWidget*, const std::function<void(QPrinter*)>& paint)
{
    ++previews;
    if (previewPath.isEmpty())
        return;
    QPrinter target(QPrinter::HighResolution);
    target.setOutputFormat(QPrinter::PdfFormat);
    target.setOutputFileName(previewPath);
    paint(&target);
}
