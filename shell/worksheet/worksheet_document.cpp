#include "shell/worksheet/worksheet_document.h"

#include "core/engine/analytic_theory.h"
#include "core/text/show_units.h"
#include "grid/cell_area_wnd.h"
#include "grid/grid_sheet_state.h"
#include "platform/file_dialogs.h"
#include "platform/print_service.h"
#include "platform/user_prompt.h"
#include "shell/frame/app_settings.h"
#include "shell/frame/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/main_frame.h"
#include "shell/worksheet/worksheet_file.h"
#include "shell/worksheet/worksheet_grid.h"
#include "shell/worksheet/worksheet_menu.h"
#include "shell/print/worksheet_print.h"
#include "shell/worksheet/worksheet_text.h"
#include "shell/worksheet/worksheet_texts.h"
#include "shell/worksheet/worksheet_writing.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>

CKelvaneDoc* CurrentDocument = nullptr;
QString LastSavedPath;
int WorksheetCounter = 1;

namespace {

void TellFailure(const QString& path, const QString& error)
{
    Prompt().inform(QStringLiteral("The worksheet could not be written to %1.\n%2").arg(path, error));
}

} // namespace

CKelvaneDoc::CKelvaneDoc()
{
    CurrentDocument = this;
}

FileResult CKelvaneDoc::Save()
{
    return pathName.isEmpty() ? SaveAs() : SaveTo(pathName);
}

FileResult CKelvaneDoc::SaveAs()
{
    const std::optional<QString> path = Files().saveFileName(
        QApplication::activeWindow(), QStringLiteral("Save As"), pathName.isEmpty() ? title : pathName);
    return path ? SaveTo(*path) : FileResult::Cancelled;
}

FileResult CKelvaneDoc::SaveTo(const QString& path)
{
    if (!worksheet)
        return FileResult::Failed;
    QString error;
    if (SaveWorksheetFile(path, SheetFileText(*worksheet, CurrentSeparator()), &error)
        == FileResult::Failed) {
        TellFailure(path, error);
        return FileResult::Failed;
    }
    // Only a file that was written is where a later Append goes.
    LastSavedPath = path;
    pathName = path;
    if (view) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
            frame->setWindowTitle(QFileInfo(path).fileName());
    }
    return FileResult::Done;
}

FileResult CKelvaneDoc::Append()
{
    if (!worksheet)
        return FileResult::Failed;
    QString path = LastSavedPath;
    if (path.isEmpty()) {
        const std::optional<QString> chosen =
            Files().appendFileName(QApplication::activeWindow(), QStringLiteral("Append"));
        if (!chosen)
            return FileResult::Cancelled;
        path = *chosen;
    }
    QString error;
    if (AppendWorksheetFile(path, SheetFileText(*worksheet, CurrentSeparator()), &error)
        == FileResult::Failed) {
        TellFailure(path, error);
        return FileResult::Failed;
    }
    LastSavedPath = path;
    return FileResult::Done;
}

CKelvaneView::CKelvaneView(QWidget* parent) : QWidget(parent), doc_(new CKelvaneDoc)
{
    setObjectName(QStringLiteral("CKelvaneView"));
    doc_->view = this;
    grid_ = new WorksheetGrid(this);
    grid_->repaintEnabled = 0;
    // A new worksheet prints with the margins saved by "Print Options".
    grid_->printer->marginLeft = PrintMargins.left;
    grid_->printer->marginRight = PrintMargins.right;
    grid_->printer->marginTop = PrintMargins.top;
    grid_->printer->marginBottom = PrintMargins.bottom;
    if (grid_->CreateGridWindow(GridRect{}, this, 1234))
        doc_->worksheet = grid_;
    grid_->setGeometry(rect());
    grid_->cellArea->installEventFilter(this);
    setFocusProxy(grid_);
}

CKelvaneView::~CKelvaneView()
{
    if (CurrentDocument == doc_)
        CurrentDocument = nullptr;
    delete doc_;
}

void CKelvaneView::OnDraw()
{
    drawQueued_ = false;
    DrawWorksheet(*grid_);
}

void CKelvaneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    grid_->setGeometry(rect());
}

void CKelvaneView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    grid_->setFocus();
}

bool CKelvaneView::eventFilter(QObject* watched, QEvent* event)
{
    // A relayout changes cells and sizes, so it runs right after the paint
    // that found the sheet stale, not inside it.
    if (event->type() == QEvent::Paint && !drawQueued_ && LayoutIsStale(*grid_)) {
        drawQueued_ = true;
        QMetaObject::invokeMethod(this, [this] { OnDraw(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void CKelvaneView::Copy()
{
    CopySheetToClipboard(*grid_, CurrentSeparator());
}

void CKelvaneView::SelectAll()
{
    SelectAllCells(*grid_);
}

void CKelvaneView::ToggleUnitSeparators()
{
    ShowUnitsFlag = !ShowUnitsFlag;
    DisplayUnitsChanged();
    RelayoutSheet(*grid_);
}

void CKelvaneView::ChangeFont(int step)
{
    ChangeSheetFontSize(*grid_, step);
}

QString CurrentTheoryLabel()
{
    if (UseAnalyticTheory)
        return QStringLiteral("VSOP");
    return QString::fromStdString(JplFileName);
}

CKelvaneDoc* NewWorksheet()
{
    const QString title = QString::fromStdString(
        WorksheetTitle(UseAnalyticTheory, CurrentTheoryLabel().toStdString(), WorksheetCounter));
    ++WorksheetCounter;
    auto* view = new CKelvaneView;
    view->document().title = title;
    if (MainFrame) {
        MainFrame->addWorksheetWindow(view, title);
    } else {
        view->setWindowTitle(title);
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->resize(640, 480);
    }
    return &view->document();
}

CKelvaneDoc* OpenWorksheetFile(const QString& path)
{
    // A worksheet reads nothing back: the window is empty and bears the
    // file's name. It keeps no path, so a Save asks for one rather than
    // writing the empty sheet over the file.
    CKelvaneDoc* doc = NewWorksheet();
    doc->title = QFileInfo(path).fileName();
    if (doc->view) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(doc->view->parentWidget()))
            frame->setWindowTitle(doc->title);
        else
            doc->view->setWindowTitle(doc->title);
    }
    return doc;
}

void ShowComputedWorksheet(WorksheetGrid& grid)
{
    WorksheetComputed = 1;
    grid.show();
    if (HideSheetAfterRun)
        HideSelectionSheet();
    if (MainFrame)
        MainFrame->refreshCommandStates();
}

CKelvaneView* ActiveWorksheetView()
{
    if (!MainFrame)
        return nullptr;
    QMdiSubWindow* active = MainFrame->worksheetArea()->activeSubWindow();
    if (!active) {
        const auto windows = MainFrame->worksheetArea()->subWindowList();
        if (windows.isEmpty())
            return nullptr;
        active = windows.last();
    }
    return qobject_cast<CKelvaneView*>(active->widget());
}

void ConnectWorksheetCommands(MainFrameWindow& frame)
{
    const auto onView = [&frame](int id, void (*action)(CKelvaneView&)) {
        frame.setCommandHandler(id, [action] {
            if (CKelvaneView* view = ActiveWorksheetView())
                action(*view);
        });
    };
    frame.setCommandHandler(Command::FileOpen, [&frame] {
        if (const std::optional<QString> path = Files().openFileName(&frame, QStringLiteral("Open")))
            OpenWorksheetFile(*path);
    });
    frame.setCommandHandler(Command::PrintSetup, [&frame] { (void)Printing().setUp(&frame); });
    QObject::connect(&frame, &MainFrameWindow::filesDropped, &frame, [](const QStringList& paths) {
        for (const QString& path : paths)
            OpenWorksheetFile(path);
    });
    onView(Command::FileSave, [](CKelvaneView& v) { (void)v.document().Save(); });
    onView(Command::FileSaveAs, [](CKelvaneView& v) { (void)v.document().SaveAs(); });
    onView(Command::Append, [](CKelvaneView& v) { (void)v.document().Append(); });
    onView(Command::Copy, [](CKelvaneView& v) { v.Copy(); });
    onView(Command::SelectAll, [](CKelvaneView& v) { v.SelectAll(); });
    onView(Command::FilePrint, [](CKelvaneView& v) { PrintWorksheet(v.grid(), &v); });
    onView(Command::FontSizeIncrease, [](CKelvaneView& v) { v.ChangeFont(2); });
    onView(Command::FontSizeDecrease, [](CKelvaneView& v) { v.ChangeFont(-2); });
    frame.setCommandHandler(Command::UnitSeparators, [&frame] {
        if (CKelvaneView* view = ActiveWorksheetView()) {
            view->ToggleUnitSeparators();
        } else {
            ShowUnitsFlag = !ShowUnitsFlag;
            DisplayUnitsChanged();
        }
        frame.refreshCommandStates();
    });
}
