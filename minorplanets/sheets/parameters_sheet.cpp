// The Parameters and Approaches worksheets, from the osculating elements
// of each body at the date.
#include "minorplanets/sheets/minor_planet_sheet_text.h"
#include "minorplanets/sheets/minor_planet_sheets.h"
#include "minorplanets/conversion/orbit_near_earth_orbit.h"

#include "core/bodies/body_id.h"
#include "ephemeris/moon/moon_report_text.h"
#include "shell/worksheet/worksheet_writer.h"

namespace {

// The Gaussian gravitational constant: k / n is the period in years of
// 2 pi / k days.
constexpr double GaussianConstant = 0.01720209895;
// The Approaches sheet keeps the bodies of perihelion below this distance
// (AU) and lists those with a distance to the Earth's orbit of at most the
// second.
constexpr double ApproachPerihelionLimit = 1.3;
constexpr double ApproachDistanceLimit = 0.3;

std::string PhotometryText(double value)
{
    return value == 0.0 ? std::string(" ") : PrintfText("%.2f", value);
}

OrbitalElements ElementsAt(double jd, int index)
{
    OrbitalElements el;
    (void)OsculatingElements(jd, LoadedMinorPlanetId(index), el, "O0");
    return el;
}

void WriteNumberAndName(WorksheetWriter& writer, int row, const MinorPlanetRecord& record)
{
    writer.WriteStyledCell(0, row, PresetStyle::Plain, PrintfText("%6d", record.number));
    writer.WriteStyledCell(1, row, PresetStyle::Label, record.name);
}

} // namespace

void WriteParametersSheet(const MinorPlanetSet& set, double jd, const std::string& fileText, WorksheetWriter& writer)
{
    const int count = static_cast<int>(set.records.size());
    writer.kind = KindPlainTable;
    StartSheet(writer, 8, count + 3);
    SetTitleLine(writer, PrintfText("%s, Parameters %s", JdAndDateText(jd).c_str(), fileText.c_str()), 0);
    SetTitleLine(writer, MinorPlanetSortLine, 1);
    WriteHeadingRow(writer, 2, PresetStyle::Title,
                    {"<n>", "<Name>", "<q>", "<Q>", "<Period>", "<H>", "<G>", "<Diam>"});
    SetSortRow(writer, 2, {1, 1, 2, 2, 2, 2, 2, 2});
    for (int index = 0; index < count; ++index) {
        const int row = 3 + index;
        // Cancelled: the bodies written so far.
        if (!RunGoesOn(writer, index, count)) {
            writer.SetRowCount(row);
            return;
        }
        const MinorPlanetRecord& record = set.records[static_cast<std::size_t>(index)];
        const OrbitalElements el = ElementsAt(jd, index);
        WriteNumberAndName(writer, row, record);
        writer.WriteStyledCell(2, row, PresetStyle::Number, PrintfText("%.8f", el.a * (1.0 - el.e)));
        writer.WriteStyledCell(3, row, PresetStyle::Number, PrintfText("%.8f", el.a * (1.0 + el.e)));
        const double period = el.meanMotion != 0.0 ? GaussianConstant / el.meanMotion : 0.0;
        writer.WriteStyledCell(4, row, PresetStyle::Number, PrintfText("%.8f", period));
        writer.WriteStyledCell(5, row, PresetStyle::Number, PhotometryText(record.H));
        writer.WriteStyledCell(6, row, PresetStyle::Number, PhotometryText(record.G));
        writer.WriteStyledCell(7, row, PresetStyle::Number, DiameterText(record.diameter));
    }
}

std::vector<ApproachCandidate> ApproachCandidates(const MinorPlanetSet& set, double jd)
{
    std::vector<ApproachCandidate> candidates;
    for (int index = 0; index < static_cast<int>(set.records.size()); ++index) {
        const OrbitalElements el = ElementsAt(jd, index);
        if (el.a * (1.0 - el.e) < ApproachPerihelionLimit)
            candidates.push_back({index, el});
    }
    return candidates;
}

void WriteApproachesSheet(const MinorPlanetSet& set, const std::vector<ApproachCandidate>& candidates, double jd,
                          const std::string& fileText, WorksheetWriter& writer)
{
    writer.kind = KindPlainTable;
    StartSheet(writer, 7, static_cast<int>(candidates.size()) + 2);
    SetTitleLine(writer, PrintfText("%s, Approaching Objects %s", JdAndDateText(jd).c_str(), fileText.c_str()), 0);
    WriteHeadingRow(writer, 1, PresetStyle::Title, {"<n>", "<Name>", "<M+>", "<M->", "<N+>", "<N->", "<Min>"});
    SetSortRow(writer, 1, {});
    int row = 2;
    const int count = static_cast<int>(candidates.size());
    for (int done = 0; done < count && RunGoesOn(writer, done, count); ++done) {
        const ApproachCandidate& candidate = candidates[static_cast<std::size_t>(done)];
        const OrbitalElements& el = candidate.elements;
        // The orbit's points at 1 AU lie at the argument of perihelion plus
        // and minus their true anomaly; its nodes at the argument itself.
        const double elements[4] = {el.a, el.e, el.i, el.perihelion};
        double distances[4];
        if (OrbitNearEarthOrbit(elements, distances))
            continue;
        // The nodal distances and heights stand in their columns; the
        // least distance of the whole orbit decides the listing.
        const double least = LeastDistanceToEarthOrbit(elements);
        if (least > ApproachDistanceLimit)
            continue;
        WriteNumberAndName(writer, row, set.records[static_cast<std::size_t>(candidate.index)]);
        for (int k = 0; k < 4; ++k) {
            const std::string text =
                distances[k] > ApproachDistanceLimit ? std::string("------") : PrintfText("%.4f", distances[k]);
            writer.WriteStyledCell(2 + k, row, PresetStyle::Number, text);
        }
        writer.WriteStyledCell(6, row, PresetStyle::Number, PrintfText("%.4f", least));
        ++row;
    }
    writer.SetRowCount(row);
}
