#include "ephemeris/approximation/approximation.h"

#include "ephemeris/positions/body_validity.h"
#include "ephemeris/positions/frame_code.h"
#include "ephemeris/positions/parse_jd_or_date.h"
#include "ephemeris/positions/theory_coverage.h"

#include "core/engine/minor_planet_states.h"
#include "core/engine/notify.h"
#include "core/math/spherical.h"
#include "core/math/units.h"
#include "core/text/date_format.h"
#include "core/text/date_parse.h"
#include "core/text/text_helpers.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "shell/frame/app_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

unsigned char BlueComputed = 0;
unsigned char RedComputed = 0;

namespace {

std::string Format(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The period of the first component of a spherical type (0 when none).
double AnglePeriod(int type)
{
    switch (type) {
    case ChebyshevUnitRadians: return TwoPi;
    case ChebyshevUnitDegrees: return 360.0;
    case ChebyshevUnitHours: return 24.0;
    default: return 0.0;
    }
}

// The difference reduced into (-period / 2, period / 2].
double WrappedDifference(double difference, double period)
{
    if (period == 0.0)
        return difference;
    double reduced = std::fmod(difference, period);
    if (reduced <= -period / 2.0)
        reduced += period;
    else if (reduced > period / 2.0)
        reduced -= period;
    return reduced;
}

// The exact components and their rates per day in the piece's type, from
// the state the piece is fitted to; true on failure.
bool ExactValues(const ChebyshevPiece& piece, double jd, double out[6])
{
    double state[8] = {};
    if (!piece.stateSource || piece.stateSource(InstantFromJD(TimeScaleTT, jd), piece.body, piece.centre, piece.frame, state)) {
        Notify(ChebyshevVoidRequestMessage);
        return true;
    }
    switch (piece.unit) {
    case ChebyshevUnitCartesian: std::copy(state, state + 6, out); return false;
    case ChebyshevUnitRadians: CartesianToSphericalRates(state, out, SphericalRadians); return false;
    case ChebyshevUnitDegrees: CartesianToSphericalRates(state, out, SphericalDegrees); return false;
    case ChebyshevUnitHours: CartesianToSphericalRates(state, out, SphericalHoursDegrees); return false;
    default: {
        CartesianToSphericalRates(state, out, SphericalDegrees);
        const double l = out[0] * RadiansPerDegree;
        out[3] = std::cos(l) * out[3] * RadiansPerDegree;
        out[0] = std::sin(l);
        return false;
    }
    }
}

void SetDateOutputType(const ApproximationState& state)
{
    DateOutputType.current = state.scaleIndex * 2 + (IsPlainNumberText(state.startText) ? 0 : 1);
}

} // namespace

const char* ColourName(int colour) { return colour == RedColour ? "(Red)" : "(Blue)"; }
const char* ScaleName(int scaleIndex) { return scaleIndex == 1 ? "UT" : "TT"; }

std::vector<HeaderCellDescription> ApproximationHeadings(int type, bool ecliptic)
{
    const std::string alpha = "\u211C\u0391";
    const std::string prime = "\u2032";
    if (type == 0)
        return {{"X", {}}, {"Y", {}}, {"Z", {}}, {"X'", {}}, {"Y'", {}}, {"Z'", {}}};
    if (ecliptic)
        return {{type == 4 ? "sin()" : "l", {}}, {"b", {}}, {"r", {}}, {"l'", {}}, {"b'", {}}, {"r'", {}}};
    HeaderCellDescription first = type == 4 ? HeaderCellDescription{"sin()", {}} : HeaderCellDescription{alpha, "RA"};
    return {first, {"d", {}}, {"r", {}}, {alpha + prime, "RA'"}, {"d'", {}}, {"r'", {}}};
}

double ApproximationStart(const ApproximationState& state)
{
    SetDateOutputType(state);
    return ParseJDOrDate(state.startText, state.scaleIndex);
}

bool ComputeApproximation(ApproximationState& state, int colour, const ApproximationPrompts& prompts,
                          const std::function<WorksheetWriter&()>& openWorksheet)
{
    state.activeColour = colour;
    for (ApproximationColour& c : state.colours) {
        c.testTerms = c.coefficients;
        c.column = std::clamp(c.column, 1, 3);
    }
    state.t0 = ApproximationStart(state);
    state.t1 = state.t0 + state.spanDays;
    if (IsLoadedMinorPlanet(state.target) && (!IsSafeMinorPlanetDate(state.t0) || !IsSafeMinorPlanetDate(state.t1))
        && !(prompts.askYesNo && prompts.askYesNo(UnsafeMinorPlanetQuestion)))
        return false;
    if (!IsBodyValid(state.target, state.centre, MakeFrameCode(std::string(state.frameCode, 4).c_str()), state.t0,
                     state.t1)) {
        if (prompts.inform)
            prompts.inform(InvalidSelectionMessage);
        return false;
    }
    const bool usesTheory = TakesStateFromTheory(state.target) || TakesStateFromTheory(state.centre);
    if (const std::optional<std::string> refusal =
            usesTheory ? TheorySpanRefusal(state.t0, state.t1) : std::nullopt) {
        if (prompts.inform)
            prompts.inform(refusal->c_str());
        return false;
    }
    const int n = std::max(0, state.colours[static_cast<std::size_t>(colour)].coefficients);
    ChebyshevPiece& piece = state.pieces[static_cast<std::size_t>(colour)];
    ChebyshevPieceSetup(piece, state.target, state.frameCode, state.centre, n, state.coordinateType, true, state.t0,
                        state.t1);
    (colour == BlueColour ? BlueComputed : RedComputed) = 1;
    if (n == 0 || piece.n == 0)
        return false;
    state.approximationReady = 1;

    WorksheetWriter& writer = openWorksheet();
    const std::string title = std::string("Approximation by Chebyshev Polynomials ") + ColourName(colour);
    writer.SetDocumentTitle(title);
    writer.kind = KindPlainTable;
    StartSheet(writer, 7, n + 4);
    SetFirstTitleLine(writer, title);
    AddTitleLine(writer, Format("%s from %s, ", state.targetName.c_str(), state.centreName.c_str()) + state.frameText);
    AddLastTitleLine(writer, Format("from %s %s, %g days, %d coefficients", state.startText.c_str(),
                                    ScaleName(state.scaleIndex), state.spanDays, n));
    const std::vector<HeaderCellDescription> headings =
        ApproximationHeadings(state.coordinateType, state.frameCode[1] == 'E');
    writer.WriteStyledCell(0, 3, PresetStyle::Label, "c ");
    for (int k = 0; k < 3; ++k) {
        const HeaderCellDescription& heading = headings[static_cast<std::size_t>(k)];
        if (heading.IsSymbol())
            writer.WriteStyledCell(1 + 2 * k, 3, PresetStyle::SymbolLabel, heading.text, heading.plain);
        else
            writer.WriteStyledCell(1 + 2 * k, 3, PresetStyle::Label, heading.text);
        writer.WriteStyledCell(2 + 2 * k, 3, PresetStyle::Label, "Variance");
    }
    for (int j = 0; j < n; ++j) {
        writer.WriteStyledCell(0, 4 + j, PresetStyle::Number, Format("%2.2d", j + 1));
        for (int k = 0; k < 3; ++k) {
            writer.WriteStyledCell(1 + 2 * k, 4 + j, PresetStyle::Number,
                                   Format("%.12f", piece.coefficients.data[static_cast<std::size_t>(j * 3 + k)]));
            const bool estimated = piece.errorFlag && piece.errors.rows >= n;
            writer.WriteStyledCell(2 + 2 * k, 4 + j, PresetStyle::Number,
                                   estimated ? Format("%1.1e", piece.errors.data[static_cast<std::size_t>(j * 3 + k)])
                                             : std::string(" "));
        }
    }
    return true;
}

bool TestApproximation(ApproximationState& state, int colour, bool test, const ApproximationPrompts& prompts,
                       const std::function<WorksheetWriter&()>& openWorksheet)
{
    state.activeColour = colour;
    const ApproximationColour& settings = state.colours[static_cast<std::size_t>(colour)];
    ChebyshevPiece& piece = state.pieces[static_cast<std::size_t>(colour)];
    const int terms = std::min(settings.coefficients, settings.testTerms);
    const int points = std::max(1, settings.testPoints);
    if (terms <= 0 || state.approximationReady == 0 || piece.n == 0) {
        if (prompts.inform)
            prompts.inform(NoApproximationMessage);
        return false;
    }
    const int type = piece.unit;
    const bool cartesianEvaluation = !test && type == 0;

    WorksheetWriter& writer = openWorksheet();
    writer.kind = cartesianEvaluation ? KindEphemerisEquator : KindJoinedDateMajor;
    CoordinateForm.current = type == 0 ? 0 : 2;
    writer.ephemerisResults = Matrix{};
    writer.textTable.Clear();
    writer.textTable.columns = 6;
    writer.groupLabels = {"Date"};
    writer.groupsAreBodies = 0;
    writer.bodyIds.clear();
    writer.headingRowCount = 1;
    writer.sheetDates.clear();

    const double start = ApproximationStart(state);
    const double step = state.spanDays / points;
    const double period = AnglePeriod(type);
    bool firstRow = true;
    // Cancelled: the sheet keeps the dates computed so far.
    for (int i = 0; i < points && RunGoesOn(writer, i, points); ++i) {
        const double t = start + i * step;
        writer.sheetDates.push_back(InstantFromJD(TimeScaleTT, t));
        double values[6] = {};
        const bool inside = ChebyshevDerivatives(piece, values, terms, !test, t);
        if (test) {
            double exact[6] = {};
            const bool failed = !inside || ExactValues(piece, t, exact);
            for (int k = 0; k < 6; ++k) {
                const double difference = k == 0 ? WrappedDifference(values[0] - exact[0], period) : values[k] - exact[k];
                writer.textTable.Append(failed ? std::string(" ") : Format("%.3e", difference));
            }
        } else if (cartesianEvaluation) {
            const double r = std::sqrt(values[0] * values[0] + values[1] * values[1] + values[2] * values[2]);
            const double v = std::sqrt(values[3] * values[3] + values[4] * values[4] + values[5] * values[5]);
            AppendRow(firstRow, {values[0], values[1], values[2], values[3], values[4], values[5], r, v},
                      writer.ephemerisResults);
            firstRow = false;
        } else {
            for (int k = 0; k < 6; ++k)
                writer.textTable.Append(inside ? Format("%.10f", values[k]) : std::string(" "));
        }
    }
    writer.textTable.PadToWholeRows();
    const int computed = static_cast<int>(writer.sheetDates.size());
    writer.dateCount = computed;
    writer.groupCount = 1;

    const std::string title =
        std::string(test ? "Test of Chebyshev Polynomials " : "Evaluation of Chebyshev Polynomials ") + ColourName(colour);
    writer.SetDocumentTitle(title);
    StartSheet(writer, cartesianEvaluation ? 9 : 7, computed + 4);
    SetFirstTitleLine(writer, title);
    AddTitleLine(writer, Format("%s from %s, ", state.targetName.c_str(), state.centreName.c_str())
                             + (test ? std::string(" (approximate - computed)") : state.frameText));
    AddLastTitleLine(writer, Format("from %s %s, %g days interval, %d coefficients", state.startText.c_str(),
                                    ScaleName(state.scaleIndex), step, terms));
    writer.headerDescription = ApproximationHeadings(type, state.frameCode[1] == 'E');
    return true;
}

std::string SwitchStartText(const std::string& text, int scaleIndex)
{
    const TimeScale scale = scaleIndex * 2;
    if (IsPlainNumberText(text))
        return FormatDate(nullptr, InstantFromJD(scale, ParseJDOrDate(text, 0)));
    return Format("%17.5f", InstantToJD(InstantFromText(text, scale)));
}

std::string ApproximationFrameText(const char code[4])
{
    const char* corrections = code[3] == 'A' ? "Apparent" : code[3] == 'L' ? "Astrometric" : "Geometric";
    const char* axes = code[2] == 'N' ? " true" : code[2] == 'P' ? " mean" : " J2000";
    const char* plane = code[1] == 'E' ? " ecliptic" : " equator";
    return std::string(corrections) + axes + plane;
}
