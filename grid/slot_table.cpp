/*
 * Keeps objects in numbered entries, looked up by index and filled first-free.
 */
#include "grid/slot_table.h"

void* GridSlotTable::ObjectAt(int index) const
{
    // Indices outside the capacity, and entries not in use, give null.
    if (index < 0 || index >= capacity)
        return nullptr;
    const SlotEntry& entry = entries[static_cast<std::size_t>(index)];
    return entry.inUse ? entry.object : nullptr;
}

int AddSlotEntry(GridSlotTable& table, const std::array<int, 4>* record, void* object, int parameter)
{
    // Growth only when every entry is taken, so the scan below then finds one of the new entries.
    if (table.usedCount >= table.capacity) {
        table.capacity += 10;
        table.entries.resize(static_cast<std::size_t>(table.capacity));
    }
    for (int i = 0; i < table.capacity; ++i) {
        SlotEntry& entry = table.entries[static_cast<std::size_t>(i)];
        if (entry.inUse)
            continue;
        entry.inUse = 1;
        entry.object = object;
        entry.parameter = parameter;
        // Without a record the entry keeps whatever record it held before.
        if (record)
            entry.record = *record;
        ++table.usedCount;
        return i;
    }
    return -1;
}
