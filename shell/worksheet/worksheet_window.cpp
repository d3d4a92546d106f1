// The worksheet grid's answers about its window: its title and closing it.
#include "shell/worksheet/worksheet_document.h"
#include "shell/worksheet/worksheet_grid.h"

#include "grid/grid_sheet_state.h"

#include <QMdiSubWindow>

namespace {

CKelvaneView* ViewOf(QWidget* grid)
{
    return qobject_cast<CKelvaneView*>(grid->parentWidget());
}

// The window the worksheet shows in: its frame in the main window, or the
// free-standing view.
QWidget* WindowOf(CKelvaneView& view)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(view.parentWidget()))
        return frame;
    return &view;
}

} // namespace

void WorksheetGrid::SetDocumentTitle(const std::string& title)
{
    CKelvaneView* view = ViewOf(this);
    if (!view)
        return;
    const QString text = QString::fromStdString(title);
    view->document().title = text;
    WindowOf(*view)->setWindowTitle(text);
}

// Relayouts leave the title lines as written.
void WorksheetGrid::MarkCancelled()
{
    if (titleLineCount > 0 && currentSheet->rowCount > 0) {
        readCell = CellProperties();
        ReadCell(0, 0, readCell);
        readCell.text += CancelledTitleSuffix;
        WriteCell(0, 0, readCell);
    }
    if (CKelvaneView* view = ViewOf(this))
        SetDocumentTitle(WindowOf(*view)->windowTitle().toStdString() + CancelledTitleSuffix);
}

void WorksheetGrid::CloseSheet()
{
    // The window deletes itself later (it is closed with delete-on-close),
    // so the computation that asked may still finish its call.
    if (CKelvaneView* view = ViewOf(this))
        WindowOf(*view)->close();
}
