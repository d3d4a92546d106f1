// The entries of the loaded minor-planet set in a body combo.
#pragma once

class QComboBox;

// One item per loaded minor planet, "%4d %s" (number, name), its data the
// body id 100 i + 99.
void AddLoadedMinorPlanetItems(QComboBox& combo);
