// The table of a JSON answer of JPL's Small-Body Database query API:
// {"fields": [names...], "data": [[value or null, ...], ...]}.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SbdbTable {
    std::vector<std::string> fields;
    std::vector<std::vector<std::optional<std::string>>> rows;  // null as nothing

    // Index of a field; -1 when absent.
    int Field(const std::string& name) const;
};

// Reads the table from the JSON text. True, with the reason, when the text
// is not such a table.
[[nodiscard]] bool ReadSbdbTable(const std::string& json, SbdbTable& table, std::string& reason);
