// The printer and the standard print dialogs. Printing goes through
// Printing(); tests install a PdfPrintService that prints to PDF files
// without showing a dialog.
#pragma once

#include "core/seams/scoped_install.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

class PrintService {
public:
    virtual ~PrintService() = default;
    // The printer every print goes to; its set-up lasts for the whole run.
    virtual QPrinter& printer() = 0;
    // The print dialog for pages 1 .. pageCount starting with from .. to
    // (to raised to from); on OK from and to are the pages chosen. False
    // when cancelled.
    virtual bool askPrint(QWidget* parent, int pageCount, int& from, int& to) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool setUp(QWidget* parent) = 0;
    // The print preview; `paint` draws every page on the printer it is given.
    virtual void preview(QWidget* parent, const std::function<void(QPrinter*)>& paint) = 0;
};

// The service in use: the standard dialogs unless a test installed its own.
PrintService& Printing();
// Installs a service (nullptr: back to the standard dialogs) and returns the one it
// replaces. The caller keeps ownership.
PrintService* InstallPrintService(PrintService* service);
using ScopedPrintService = ScopedInstall<PrintService, &InstallPrintService>;

// Prints to a PDF file and records what was asked. The print dialog answers
// `accept` with the pages `chosenFrom` .. `chosenTo` (0: the pages it was
// opened with); a preview is drawn into `previewPath` when one is set.
class PdfPrintService : public PrintService {
public:
    explicit PdfPrintService(const QString& pdfPath);
    ~PdfPrintService() override;

    QPrinter& printer() override;
    bool askPrint(QWidget* parent, int pageCount, int& from, int& to) override;
    bool setUp(QWidget* parent) override;
    void preview(QWidget* parent, const std::function<void(QPrinter*)>& paint) override;

    bool accept = true;
    int chosenFrom = 0;
    int chosenTo = 0;
    QString previewPath;
    int printDialogs = 0;
    int setUps = 0;
    int previews = 0;
    int lastPageCount = 0;  // what the last print dialog was opened with
    int lastFrom = 0;
    int lastTo = 0;

private:
    std::unique_ptr<QPrinter> printer_;
};
