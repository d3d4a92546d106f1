#pragma once
// A small registry of objects by index: the grid keeps its fonts, bitmaps
// and cell types in such tables.

#include <array>
#include <vector>

struct SlotEntry {
    int inUse = 0;
    void* object = nullptr;
    int parameter = 0;
    std::array<int, 4> record{};
};

class GridSlotTable {
public:
    std::vector<SlotEntry> entries;
    int capacity = 0;
    int usedCount = 0;

    // The object at an index in use, or null.
    void* ObjectAt(int index) const;
};

// Puts an object into the first free entry, growing the table by 10 when it
// is full. Returns the entry's index, or -1.
int AddSlotEntry(GridSlotTable& table, const std::array<int, 4>* record, void* object, int parameter);
