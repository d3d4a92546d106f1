#pragma once
// The list of choices a drop-list cell opens under itself.

#include <QListWidget>

class CellGrid;
class DropListCellType;

class DropListBox : public QListWidget {
    Q_OBJECT

public:
    DropListBox(CellGrid* owner, DropListCellType* type);

    CellGrid* grid;
    DropListCellType* type;
    bool chosen = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ChooseCurrent();
};
