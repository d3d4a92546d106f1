#pragma once
// The selected cells of a sheet: rectangular ranges in creation order (cell
// mode), or bands of whole rows.

#include <vector>

class GridHooks;
class GridSheetState;

enum SelectionMode {
    SelectCells = 0x1,
    SelectWholeRows = 0x2,
    SelectFirstRangeDecides = 0x10,
};

// Key flags of mouse gestures.
enum MouseKeyFlags {
    MouseLeftButton = 0x1,
    MouseRightButton = 0x2,
    MouseShift = 0x4,
    MouseControl = 0x8,
};

struct SelectionRange {
    int anchorCol = 0;
    int endCol = 0;
    int anchorRow = 0;
    int endRow = 0;
    // The normalised rectangle, inclusive.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int state = 1;  // 1 selected, 0 deselected
};

class GridSelection {
public:
    std::vector<SelectionRange> ranges;
    int startCol = 0;
    int startRow = 0;
    int active = 0;
    int current = -1;  // index in `ranges` of the range being built
    int mode = 0;
    int rangeCount = 0;
    int newRange = 0;
    int enumLeft = 0, enumTop = 0, enumRight = 0, enumBottom = 0;
    int enumNextCol = 0;
    int enumRow = 0;
    int enumerating = 0;
    GridHooks* grid = nullptr;
    GridSheetState* sheet = nullptr;
    int lastCol = -1;
    int lastRow = -1;
    int anchorCol = 0;
    int anchorRow = 0;

    bool WholeRows() const { return (mode & SelectWholeRows) != 0; }

    int ClearSelection();
    int StartRange(int col, int row);
    int ExtendRange(int col, int row);
    // The state of the deciding range (0 when none holds the cell);
    // `rangeIndex`, when given, receives its index (-1 when none).
    int IsCellSelected(int col, int row, int* rangeIndex = nullptr) const;
    int FirstSelectedCell(int& col, int& row);
    int NextSelectedCell(int& col, int& row);
    int SelectionBounds(int& left, int& top, int& right, int& bottom) const;
    void RepaintSelectionBounds();

    // The gestures, called after each move of the cursor cell.
    void KeyboardMoveGesture(int col, int row, bool shift, bool control);
    void MouseDownGesture(int col, int row, int keyFlags);
    void ContextClickGesture(int col, int row);
    void DragGesture(int col, int row);

private:
    void SetRangeRect(SelectionRange& range) const;
    void AfterGesture(int col, int row);
    [[nodiscard]] bool ScanFrom(int col, int row, int& outCol, int& outRow);
};
