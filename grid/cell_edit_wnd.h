#pragma once
// The in-place editor laid over a cell: Enter and Tab store the text and
// move on, Escape cancels, leaving the grid cancels.

#include <QPlainTextEdit>

class CellGrid;

class CellEditWnd : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CellEditWnd(CellGrid* owner);

    CellGrid* grid;
    bool cancelled = false;
    bool moveAfter = false;
    int nextCol = 0;
    int nextRow = 0;
    int autoGrow = 1;
    int initialHeight = 0;
    int currentHeight = 0;

    // Prepares the editor for a new edit of the given size.
    void StartEditing();
    // Hands the text to the grid; when the grid refuses it the editor
    // stays open.
    void Finish();
    // Widens or heightens the editor to the cells its text needs.
    void Grow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool finishing_ = false;
};
