#pragma once
// The interface through which a sheet reads and writes its cells. Every
// operation has a neutral default; results are 0 for success unless said
// otherwise.

#include <QString>

class CellEditWnd;
class CellProperties;
class GridHooks;

// Find flags of FindFirstText and FindNextText.
enum FindFlags {
    FindPartial = 0x1,
    FindIgnoreCase = 0x2,
    FindBackward = 0x4,
    FindAlongRows = 0x8,
};

class GridDataSource {
public:
    virtual ~GridDataSource() = default;

    GridHooks* grid = nullptr;  // the owning grid
    int sourceId = -1;

    virtual int AppendSourceRow() { return -1; }
    virtual int InsertSourceRow(int row) { return -1; }
    virtual int AppendSourceColumn() { return -1; }
    virtual int InsertSourceColumn(int col) { return -1; }
    virtual int RemoveSourceRow(int row) { return -1; }
    virtual int RemoveSourceColumn(int col) { return -1; }
    virtual int RemoveSourceCell(int col, int row) { return -1; }
    virtual int RemoveAllCells() { return -1; }
    virtual int FetchCell(int col, int row, CellProperties& cell) { return -1; }
    virtual int StoreCell(int col, int row, const CellProperties& cell) { return -1; }
    virtual int FindFirstText(const QString& text, int& col, int& row, int findFlags) { return -1; }
    virtual int FindNextText(const QString& text, int& col, int& row, int findFlags) { return -1; }
    // packed = first row * 16 + sort flags (0x2, 0x4, 0x8).
    virtual int SortRowList(const int* keyColumns, int keyCount, int packed) { return -1; }
    virtual int SortRowListByColumn(int col, int packed) { return -1; }
    virtual int RequestMoreRows(int firstNewRow, int count, int& value) { return -1; }
    virtual void NotifyRowChange(int oldRow, int newRow) {}
    virtual void NotifyColumnChange(int oldCol, int newCol) {}
    virtual int AllowCellMove(int oldCol, int oldRow, int newCol, int newRow) { return 1; }
    virtual int AllowEditStart(int col, int row, CellEditWnd*& edit) { return 1; }
    virtual int AllowEditFinish(int col, int row, CellEditWnd* edit, const QString& text, int cancelled) { return 1; }
    virtual int QueryEditNextCell(int col, int row, int& nextCol, int& nextRow) { return 1; }
    virtual int PreviousFilledCell(int& col, int row) { return -1; }
};
