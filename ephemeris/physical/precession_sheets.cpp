/*
 * Fills the two precession worksheets through WorksheetWriter, placing the IAU 77 and IERS 96
 * library results side by side. WritePrecessionSheet compares the two dates' equator and ecliptic
 * precession matrices and twelve precession quantities. WritePNOSheet gives precession in
 * longitude, apparent and mean obliquity, nutation, the equation of the equinoxes and the two
 * nutation matrices at one date. Each sheet sets the writer's kind and heading row count, sizes
 * the grid with StartSheet and writes its title lines. It then places styled cells by column and
 * row, converting the library's radians into text here.
 */
#include "ephemeris/physical/precession_sheets.h"
#include "ephemeris/moon/moon_report_text.h"

#include "shell/worksheet/worksheet_writer.h"

#include "core/math/angle.h"
#include "core/text/angle_text.h"
#include "core/text/date_format.h"
#include "core/text/show_units.h"
#include "core/time/julian_day.h"
#include "core/time/time_scales.h"
#include "ephemlib/ephemlib.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double ArcsecondsPerRadian = 206264.80624709636;
constexpr double DegreesPerRadian = ArcsecondsPerRadian / 3600.0;
// Seconds of time per radian.
constexpr double TimeSecondsPerRadian = 13750.987083139757;
// Julian millennia per microsecond.
constexpr double MillenniaPerMicrosecond = 3.1688087814028944e-17;

// The 16-byte buffer holds any int, since "(-2147483648)" needs 14 bytes with its terminator.
std::string Numbered(int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "(%d)", n);
    return buffer;
}

void Heading(WorksheetWriter& w, int col, int row, const std::string& text)
{
    w.WriteStyledCell(col, row, PresetStyle::Heading, text);
}

// Writes a single space with the Label style rather than leaving the cell empty.
void Blank(WorksheetWriter& w, int col, int row)
{
    w.WriteStyledCell(col, row, PresetStyle::Label, " ");
}

void Number(WorksheetWriter& w, int col, int row, const std::string& text)
{
    w.WriteStyledCell(col, row, PresetStyle::Number, text);
}

// A 3 x 3 matrix under its model label and its column and row numbers.
void WriteMatrixBlock(WorksheetWriter& w, int labelRow, const char* model, const double m[3][3])
{
    // Each block takes four rows. The label row carries the model name in column 0 and
    // "(1)".."(3)" in columns 1-3, and the next three rows carry "(i)" and matrix row i. A
    // labelRow of 2 therefore fills rows 2-5.
    Heading(w, 0, labelRow, model);
    for (int j = 0; j < 3; ++j)
        Heading(w, j + 1, labelRow, Numbered(j + 1));
    for (int i = 0; i < 3; ++i) {
        Heading(w, 0, labelRow + 1 + i, Numbered(i + 1));
        for (int j = 0; j < 3; ++j)
            Number(w, j + 1, labelRow + 1 + i, PrintfText("%.10f", m[i][j]));
    }
}

// The nutation matrix rows: diagonal "%.12f", the others "%.9e".
void WriteNutationRows(WorksheetWriter& w, int firstRow, const char* model, const double m[3][3])
{
    for (int i = 0; i < 3; ++i) {
        // Only the first of the three rows carries the model label; the other two get a space.
        w.WriteStyledCell(0, firstRow + i, PresetStyle::Label, i == 0 ? model : " ");
        for (int j = 0; j < 3; ++j)
            Number(w, j + 1, firstRow + i, PrintfText(i == j ? "%.12f" : "%.9e", m[i][j]));
    }
}

struct QuantityLabel {
    const char* text;
    // When plain is set, the cell is written with the SymbolLabel style and both texts; otherwise
    // it is written as a plain Heading.
    const char* plain;  // null for a plain label
};

// There are twelve labels, one per row 4..15 of column 4, in the order of entries 0..11 of the
// arrays filled by IAUprecession and IERSprecession.
constexpr QuantityLabel PrecessionQuantityLabels[12] = {
    {"sin.sin", nullptr}, {"sin.cos", nullptr}, {"\u03C0", "pi"},    {"\u03A0", "PI"},
    {"p", nullptr},       {"\u03B8", "theta"},  {"\u03B6", "zeta"},  {"z", nullptr},
    {"\u03B5", "epsilon"}, {"\u03C9", "omega"}, {"\u03C8", "psi"},   {"\u03C7", "chi"},
};

std::string ArcsecondCell(double radians)
{
    return FormatArcseconds(radians * ArcsecondsPerRadian, 3) + "   ";
}

std::string ObliquityCell(double radians)
{
    return FormatAngle("dms.3", AngleFromDecimal(radians * DegreesPerRadian));
}

}  // namespace

// Horner form of a degree-six polynomial with no constant term, where only the T^2 coefficient
// depends on the model. For T = 0.1, 5028.82 + 111.2022 x 0.01 + 0.0000773 - ... gives about
// 5029.932 seconds of arc.
double GeneralPrecessionInLongitude(double T, bool iers)
{
    const double c = iers ? 111.20328 : 111.2022;
    return T * (50288.2 + T * (c + T * (0.0773 + T * (-0.2353 + T * (-0.0018 + T * 0.0002)))));
}

void WritePrecessionSheet(WorksheetWriter& w, Instant from, Instant to)
{
    w.kind = KindPlainTable;
    w.headingRowCount = 0;
    // Seven columns by 19 rows, numbered 0..18.
    StartSheet(w, 7, 19);
    char title[96];
    std::snprintf(title, sizeof title, "Precession from%.5f to %.5f", InstantToTTJD(from), InstantToTTJD(to));
    SetTitleLine(w, title, 0);

    TwoPartJD d1 = SplitJD(from);
    TwoPartJD d2 = SplitJD(to);
    // Only entries 0..11 of each 24-entry vector are read below; the rest stay at zero.
    std::vector<double> iau(24, 0.0);
    std::vector<double> iers(24, 0.0);
    IAUprecession(d1, d2, iau, 0, 12);
    IERSprecession(d1, d2, iers, 0, 12);
    double iauEquator[3][3], iersEquator[3][3], iauEcliptic[3][3], iersEcliptic[3][3];
    IAUequaPre(d1, d2, iauEquator);
    IERSequaPre(d1, d2, iersEquator);
    IAUecliPre(d1, d2, iauEcliptic);
    IERSecliPre(d1, d2, iersEcliptic);

    // Rows 1 and 10 are blanked across all seven columns first. The headings and merges then
    // overwrite columns 0 and 4, and the merged ranges cover the remaining blank cells.
    for (int col = 0; col < 7; ++col) {
        Blank(w, col, 1);
        Blank(w, col, 10);
    }
    Heading(w, 0, 1, "Equator Matrix");
    w.MergeCellRange(0, 1, 3, 1);
    Heading(w, 4, 1, "Coefficients");
    w.MergeCellRange(4, 1, 6, 1);
    Heading(w, 0, 10, "Ecliptic Matrix");
    w.MergeCellRange(0, 10, 3, 10);
    Blank(w, 4, 2);
    Blank(w, 4, 3);
    // Rows 16-18 of columns 4-6 lie below the twelve quantity rows, which end at row 15.
    for (int row = 16; row <= 18; ++row)
        for (int col = 4; col <= 6; ++col)
            Blank(w, col, row);

    // The equator blocks at rows 2 and 6 fill rows 2-9, and row 10 holds the ecliptic heading. The
    // ecliptic blocks at rows 11 and 15 fill rows 11-18.
    WriteMatrixBlock(w, 2, "IAU 77", iauEquator);
    WriteMatrixBlock(w, 6, "IERS 96", iersEquator);
    WriteMatrixBlock(w, 11, "IAU 77", iauEcliptic);
    WriteMatrixBlock(w, 15, "IERS 96", iersEcliptic);

    Heading(w, 5, 2, "IAU 77");
    Heading(w, 6, 2, "IERS 96");
    Heading(w, 5, 3, " \" ");
    Heading(w, 6, 3, " \" ");
    for (int k = 0; k < 12; ++k) {
        const int row = 4 + k;
        const QuantityLabel& label = PrecessionQuantityLabels[k];
        if (label.plain != nullptr)
            w.WriteStyledCell(4, row, PresetStyle::SymbolLabel, label.text, label.plain);
        else
            Heading(w, 4, row, label.text);
        // The library values are in radians and are shown in seconds of arc.
        Number(w, 5, row, PrintfText("%.5f", iau[static_cast<std::size_t>(k)] * ArcsecondsPerRadian));
        Number(w, 6, row, PrintfText("%.5f", iers[static_cast<std::size_t>(k)] * ArcsecondsPerRadian));
    }
}

void WritePNOSheet(WorksheetWriter& w, Instant date)
{
    w.kind = KindPlainTable;
    // Four columns by 24 rows, numbered 0..23.
    StartSheet(w, 4, 24);
    w.headingRowCount = 2;
    const double jdTT = InstantToTTJD(date);
    SetTitleLine(w, "Precession, Nutation, Obliquity", 0);
    char line[128];
    // The second title line shows the TT Julian day followed by the default date text.
    std::snprintf(line, sizeof line, "%.5f %s", jdTT, FormatDate(nullptr, date).c_str());
    SetTitleLine(w, line, 1);

    // Each entry gives a row and its four column texts, with column 0 left as spaces.
    const std::vector<std::pair<int, std::vector<std::string>>> headings = {
        {2, {"     ", "Precess", "Obliquity of Ecliptic", " "}},
        {3, {"     ", "in Long", "Apparent", "Mean"}},
        {6, {"     ", "Nutation", " ", "Equinox"}},
        {10, {"     ", "Equatorial Nutation Matrix", " ", " "}},
        {17, {"     ", "Ecliptic Nutation Matrix", " ", " "}},
    };
    for (const auto& [row, texts] : headings)
        for (int col = 0; col < 4; ++col)
            Heading(w, col, row, texts[static_cast<std::size_t>(col)]);
    Heading(w, 0, 7, "     ");
    w.WriteStyledCell(1, 7, PresetStyle::SymbolLabel, "\u0394\u03C8", "Long.");
    w.WriteStyledCell(2, 7, PresetStyle::SymbolLabel, "\u0394\u03B5", "Obl.");
    Heading(w, 3, 7, "Equation");

    TwoPartJD d = SplitJD(date);
    double iersNutation[2] = {};
    double iauNutation[2] = {};
    IERSnutation(d, iersNutation);
    IAUnutation(d, iauNutation);
    double iersEquator[3][3], iauEquator[3][3], iersEcliptic[3][3], iauEcliptic[3][3];
    IERSequaNut(d, iersEquator);
    IAUequaNut(d, iauEquator);
    IERSecliNut(d, iersEcliptic);
    IAUecliNut(d, iauEcliptic);
    const double iersMean = IERSmeanEps(d);
    const double iauMean = IAUmeanEps(d);

    // The constant converts microseconds, so the difference of the two Instant values gives T in
    // Julian millennia from J2000, as GeneralPrecessionInLongitude expects.
    const double T = static_cast<double>(date.value - J2000Instant.value) * MillenniaPerMicrosecond;
    struct ModelRow {
        const char* label;
        int obliquityRow;
        const double* nutation;
        double mean;
        bool iers;
    };
    // IAU77 writes to rows 4 and 8, and IERS96 to rows 5 and 9, since each nutation row is
    // obliquityRow + 4.
    const ModelRow models[2] = {{"IAU77", 4, iauNutation, iauMean, false}, {"IERS96", 5, iersNutation, iersMean, true}};
    for (const ModelRow& m : models) {
        // nutation[1] is the nutation in obliquity and nutation[0] the nutation in longitude, so
        // the apparent obliquity is the mean plus nutation[1].
        const double apparent = m.mean + m.nutation[1];
        w.WriteStyledCell(0, m.obliquityRow, PresetStyle::Label, m.label);
        // GeneralPrecessionInLongitude already returns seconds of arc, so no conversion is
        // applied.
        Number(w, 1, m.obliquityRow, FormatArcseconds(GeneralPrecessionInLongitude(T, m.iers), 3) + "   ");
        Number(w, 2, m.obliquityRow, ObliquityCell(apparent));
        Number(w, 3, m.obliquityRow, ObliquityCell(m.mean));

        const int nutationRow = m.obliquityRow + 4;
        w.WriteStyledCell(0, nutationRow, PresetStyle::Label, m.label);
        Number(w, 1, nutationRow, ArcsecondCell(m.nutation[0]));
        Number(w, 2, nutationRow, ArcsecondCell(m.nutation[1]));
        // Equation of the equinoxes in seconds of time. For example, 1e-4 rad x cos 23.44 degrees
        // (0.9175) x 13750.987 gives about 1.2617 s.
        std::string equation = PrintfText("%.4f   ", m.nutation[0] * std::cos(apparent) * TimeSecondsPerRadian);
        if (ShowUnitsFlag)
            PlaceUnitSymbol('s', equation);
        Number(w, 3, nutationRow, equation);
    }
    // The equatorial matrices take rows 11-16 under the heading on row 10, and the ecliptic
    // matrices rows 18-23 under row 17.
    WriteNutationRows(w, 11, "IAU77", iauEquator);
    WriteNutationRows(w, 14, "IERS96", iersEquator);
    WriteNutationRows(w, 18, "IAU77", iauEcliptic);
    WriteNutationRows(w, 21, "IERS96", iersEcliptic);
}
