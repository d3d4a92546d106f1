/*
 * Builds the page's title and date texts of a minor-planet set from its file path, integration
 * state and stored dates, and maps the page's date choice to one of those dates.
 */
#include "minorplanets/sheets/minor_planet_page_texts.h"

#include "minorplanets/sheets/minor_planet_sheet_text.h"

#include "ephemeris/moon/moon_report_text.h"

#include <filesystem>

MinorPlanetSetTitleTexts MinorPlanetSetTitle(const std::string& path, bool integrated)
{
    const std::filesystem::path file(path);
    MinorPlanetSetTitleTexts texts;
    // For "data/sample.dat", integrated, this gives "sample.dat (Integrated)" and the set name
    // "sample(I)", with no space before the mark.
    texts.fileText = file.filename().string() + (integrated ? " (Integrated)" : " (Not integrated)");
    texts.setName = file.stem().string() + (integrated ? "(I)" : "");
    return texts;
}

namespace {

std::string DateText(double jd)
{
    return PrintfText("%.1f %s", jd, SlashDateText(jd).c_str());
}

} // namespace

MinorPlanetDateTexts MinorPlanetDates(const MinorPlanetSet& set)
{
    MinorPlanetDateTexts texts;
    texts.origin = DateText(set.epoch);
    // The start and end dates are shown only for an integrated set; otherwise from and to stay
    // empty.
    if (set.integrated != 0) {
        texts.from = DateText(set.start);
        texts.to = DateText(set.end);
    }
    return texts;
}

double ChosenMinorPlanetDate(const MinorPlanetSet& set, int choice)
{
    switch (choice) {
    case 1:
        return set.start;
    case 2:
        return set.end;
    // Any other choice, such as -1 or 3, falls back to the epoch.
    default:
        return set.epoch;
    }
}
