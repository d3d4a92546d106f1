// The list of numbers and names a catalogue conversion may be limited to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct AsteroidList {
    std::vector<int> numbers;        // sorted
    std::vector<std::string> names;  // upper-case, sorted

    std::size_t Entries() const { return numbers.size() + names.size(); }
    // Whether the number is on the list, or the name (any case).
    bool Holds(int number, std::string_view name) const;
};

// Reads the text of the list: a double quote starts a name that runs to the
// next double quote (or the end of the text), kept upper-cased; a run of
// digits is a number (a run too long for an int is no number); every other
// character separates. Both lists come out sorted.
AsteroidList ParseAsteroidList(std::string_view text);

// The list the last confirmed list dialog gave, for the whole program.
extern AsteroidList ConversionAsteroidList;
