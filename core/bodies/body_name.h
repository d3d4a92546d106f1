// Display names of bodies, as worksheet titles, group headings and lists
// show them.
#pragma once

#include <string>

#include "core/bodies/body_id.h"

// "Sun", "Barycenter", "Mercury" .. "Vesta", "Moon", "EMB", the satellites
// ("Phobos" .. "Oberon"), and for entry i of the loaded minor-planet set
// (id 100 x i + 99) its number right-aligned in five characters, a blank and
// its name, or " ---- " and its name when its number is 0. Any other id, and
// an entry beyond the loaded set, gives an empty text.
std::string BodyName(BodyId id);
