// The records of a JPL file last read from it, for a file whose
// coefficients are not held in memory: a few records, found by number, the
// least recently used one replaced. Confined to the thread of its reader,
// like the reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ephemlib {

class JplRecordCache {
public:
    static constexpr int kRecords = 16;

    // Empties the cache for records of `coefficients` doubles.
    void Reset(std::size_t coefficients)
    {
        coefficients_ = coefficients;
        values_.assign(kRecords * coefficients, 0.0);
        slots_.fill(Slot {});
        clock_ = 0;
    }

    // The coefficients of record `index` when kept, or nullptr.
    const double* Find(long long index)
    {
        for (int s = 0; s < kRecords; ++s) {
            if (slots_[s].index == index) {
                slots_[s].lastUse = ++clock_;
                return Values(s);
            }
        }
        return nullptr;
    }

    // The slot a record not kept is read into: the least recently used one,
    // emptied until Keep says what it holds.
    int Replaceable()
    {
        int oldest = 0;
        for (int s = 1; s < kRecords; ++s)
            if (slots_[s].lastUse < slots_[oldest].lastUse)
                oldest = s;
        slots_[oldest] = Slot {};
        return oldest;
    }

    double* Values(int slot) { return &values_[std::size_t(slot) * coefficients_]; }

    void Keep(int slot, long long index) { slots_[slot] = Slot {index, ++clock_}; }

private:
    struct Slot {
        long long index = -1;
        std::uint64_t lastUse = 0;
    };
    std::size_t coefficients_ = 0;
    std::vector<double> values_;
    std::array<Slot, kRecords> slots_ {};
    std::uint64_t clock_ = 0;
};

} // namespace ephemlib
