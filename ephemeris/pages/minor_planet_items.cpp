#include "ephemeris/pages/minor_planet_items.h"

#include "core/bodies/body_id.h"
#include "core/bodies/minor_planet_names.h"

#include <QComboBox>

#include <cstdio>
#include <optional>

void AddLoadedMinorPlanetItems(QComboBox& combo)
{
    for (int i = 0; i < LoadedMinorPlanetCount(); ++i) {
        const std::optional<MinorPlanetEntry> entry = LoadedMinorPlanetEntry(i);
        if (!entry)
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "%4d ", entry->number);
        combo.addItem(QString::fromLatin1(text) + QString::fromStdString(entry->name), LoadedMinorPlanetId(i));
    }
}
