// The rows of the body tree: every body the program computes, in the order
// the tree shows them, with the loaded minor planets last.
#pragma once

#include "core/bodies/body_id.h"

#include <string>
#include <vector>

struct BodyTreeRow {
    std::string name;
    int level = 1;  // 1: a root item; 2: a child of the last root item above it
    BodyId id = SunId;
};

// The 40 fixed rows, from the Sun to Vesta.
const std::vector<BodyTreeRow>& FixedBodyTreeRows();

// The fixed rows, then one root row per entry i of the loaded minor-planet
// set: its catalogue number in five characters, a blank and its name, with
// the id 100 i + 99.
std::vector<BodyTreeRow> BodyTreeRows();
