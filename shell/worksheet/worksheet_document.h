// A worksheet's document and view: the document points to the grid that
// its view embeds and writes it to text files (it reads nothing back); the
// view creates and sizes the grid and lays it out when it paints.
#pragma once

#include "platform/file_result.h"

#include <QString>
#include <QWidget>

class CKelvaneView;
class MainFrameWindow;
class WorksheetGrid;

class CKelvaneDoc {
public:
    CKelvaneDoc();
    WorksheetGrid* worksheet = nullptr;
    CKelvaneView* view = nullptr;
    QString title;
    QString pathName;  // the file of the last Save, empty before

    // Save: to the document's file, or through Save As when it has none.
    FileResult Save();
    FileResult SaveAs();
    // Writes the sheet as the whole file at path; on success the path
    // becomes the document's and LastSavedPath. Failures are told.
    FileResult SaveTo(const QString& path);
    // Append: to LastSavedPath, asked for when empty. Failures are told.
    FileResult Append();
};

// The document constructed last.
extern CKelvaneDoc* CurrentDocument;
// The file of the last Save or Append of any worksheet.
extern QString LastSavedPath;
// 1 at start; grows with every new worksheet.
extern int WorksheetCounter;

class CKelvaneView : public QWidget {
    Q_OBJECT
public:
    explicit CKelvaneView(QWidget* parent = nullptr);
    ~CKelvaneView() override;

    CKelvaneDoc& document() { return *doc_; }
    WorksheetGrid& grid() { return *grid_; }

    // What a paint does: the cursor to the first data row once, then the
    // relayout (not for a fresh worksheet).
    void OnDraw();

    // The view's commands.
    void Copy();
    void SelectAll();
    void ToggleUnitSeparators();
    void ChangeFont(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CKelvaneDoc* doc_ = nullptr;
    WorksheetGrid* grid_ = nullptr;
    bool drawQueued_ = false;
};

// A new worksheet titled "%s grid %d" ("VSOP" or the JPL file's name, and
// WorksheetCounter, which then grows), in a window of the main frame (a
// free-standing hidden window when there is none). Never null.
CKelvaneDoc* NewWorksheet();

// "Open" and a file dropped on the main window: a new, empty worksheet
// titled by the file's name (a worksheet reads nothing back).
CKelvaneDoc* OpenWorksheetFile(const QString& path);

// The end of a writer's protocol: WorksheetComputed := 1 (Save, Append,
// Print and Grid enabled), the grid shown, and the selection frame hidden
// when HideSheetAfterRun is set.
void ShowComputedWorksheet(WorksheetGrid& grid);

// The view of the active worksheet window, or null.
CKelvaneView* ActiveWorksheetView();

// Binds Save, Save As, Append, Copy, Select All, Unit separators and the
// font sizes of the main frame to the active worksheet.
void ConnectWorksheetCommands(MainFrameWindow& frame);

// The name in worksheet titles of the positions in use: "VSOP" for the
// analytic theories, else the JPL file's name.
QString CurrentTheoryLabel();
