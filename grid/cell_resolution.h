#pragma once
// The properties a cell is displayed with, built from five layers: the
// column or heading default, the stored cell, the grid's read hook, the
// cell's provider and its style cell, each laid over the ones before.

class CellProperties;
class GridHooks;
class GridSheetState;

int ResolveCell(const GridSheetState& sheet, GridHooks& hooks, int col, int row, CellProperties& cell);
