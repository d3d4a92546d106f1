// The selection frame: a small tool window above the main window holding
// the selection sheet, the six setting pages. Closing it only hides it.
#pragma once

#include <QTabWidget>
#include <QWidget>

class MainFrameWindow;
class ProfileSettings;
class SettingsPage;

// Page indexes of the sheet.
enum SheetPage : int {
    PageIndexWhen = 0,
    PageIndexWhere = 1,
    PageIndexEphemeris = 2,
    PageIndexMinorPlanets = 3,
    PageIndexApproximation = 4,
    PageIndexOptions = 5,
    SheetPageCount = 6,
};

class SelectionSheetWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit SelectionSheetWidget(QWidget* parent = nullptr);

    SettingsPage* page(int index) const;
    // Puts a page in place of the one at `index` (the sheet takes it).
    void setPage(int index, SettingsPage* page);

private:
    void onCurrentChanged(int index);
    int shownIndex_ = 0;
    bool switchingBack_ = false;
};

class SelectionFrameWindow : public QWidget {
    Q_OBJECT
public:
    SelectionFrameWindow(MainFrameWindow& owner, ProfileSettings& profile);

    SelectionSheetWidget* sheet() const { return sheet_; }
    // Writes "sRect" (left, top, right, bottom as "%04d %04d %04d %04d").
    void savePlacement();
    // Places the frame by "sRect"; centred on the owner when there is none.
    void restorePlacement();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainFrameWindow& owner_;
    ProfileSettings& profile_;
    SelectionSheetWidget* sheet_ = nullptr;
};

extern SelectionSheetWidget* SelectionSheet;

// Makes the frame (or shows it when it exists), stores it in SelectionFrame
// and SelectionSheet, and makes the main window's page commands live.
SelectionFrameWindow* CreateSelectionFrame(MainFrameWindow& owner, ProfileSettings& profile);
void DestroySelectionFrame();

// Shows the frame on the page of a page command (When .. Options).
void ShowSheetPage(int command);

// The rectangle of a stored "sRect": four whole numbers (left, top, right,
// bottom) separated by blanks; false when it does not hold four.
[[nodiscard]] bool ParseFrameRect(const QString& text, int& left, int& top, int& right, int& bottom);
QString FrameRectText(int left, int top, int right, int bottom);
