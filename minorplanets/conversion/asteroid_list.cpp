/*
 * Parses the list text into sorted numbers and sorted upper-cased names, and tests an object
 * against it by binary search. The sorting at the end of parsing is what makes those searches
 * valid.
 */
#include "minorplanets/conversion/asteroid_list.h"

#include "core/text/number_text.h"
#include "core/text/text_helpers.h"

#include <algorithm>
#include <charconv>

AsteroidList ConversionAsteroidList;

bool AsteroidList::Holds(int number, std::string_view name) const
{
    if (std::binary_search(numbers.begin(), numbers.end(), number))
        return true;
    // The name is upper-cased to match how names are stored; an empty name list skips the search.
    return !names.empty() && std::binary_search(names.begin(), names.end(), AsciiUpperCase(name));
}

AsteroidList ParseAsteroidList(std::string_view text)
{
    AsteroidList list;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '"') {
            const std::size_t close = text.find('"', pos + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            list.names.push_back(AsciiUpperCase(text.substr(pos + 1, end - pos - 1)));
            // An unclosed quote takes the rest of the text as the name.
            pos = close == std::string_view::npos ? text.size() : close + 1;
        } else if (IsDecimalDigit(c)) {
            std::size_t end = pos;
            while (end < text.size() && IsDecimalDigit(text[end]))
                ++end;
            int value = 0;
            const auto [ptr, error] = std::from_chars(text.data() + pos, text.data() + end, value);
            // A run too long for an int makes from_chars fail, and the whole run is skipped;
            // duplicate numbers are kept.
            if (error == std::errc() && ptr == text.data() + end)
                list.numbers.push_back(value);
            pos = end;
        } else {
            ++pos;
        }
    }
    std::sort(list.numbers.begin(), list.numbers.end());
    std::sort(list.names.begin(), list.names.end());
    return list;
}
