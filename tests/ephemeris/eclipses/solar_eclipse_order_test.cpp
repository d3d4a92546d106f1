/*
 * Checks OrderCircumstances on hand-built circumstance tables. Each case fills one triple of rows,
 * 1–3 or 5–7, with a time, a longitude and a latitude, and leaves every other cell absent. It then
 * expects the triple in time order with each longitude carried along, rowNames renumbered by
 * latitude, and the rowNames of the other triple equal to their own row numbers. Missing entries
 * are DBL_MAX, so the cases also cover triples with only one limit.
 */
#include "ephemeris/eclipses/solar_eclipse_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>

namespace {

// Marks an absent time or place, the value the circumstance table holds for rows that do not
// exist.
constexpr double None = DBL_MAX;

// Time and latitude of circumstance rows 1, 2, 3 (or 5, 6, 7).
struct Row {
    double t;
    double latitude;
};

// One table-driven case: given is written into the rows in order, and expected is what they must
// hold after ordering.
struct OrderCase {
    const char* label;
    bool ends;  // rows 5, 6, 7 instead of 1, 2, 3
    std::array<Row, 3> given;
    std::array<Row, 3> expected;
    std::array<int, 3> names;  // rowNames of the three rows afterwards
};

// Rows 1..3 (beginnings) run in time as 1, 2, 3; rows 5..7 (ends) as 5, 6, 7.
const OrderCase Cases[] = {
    {"limits in order, north first", false, {{{1, 40}, {2, 30}, {3, 20}}}, {{{1, 40}, {2, 30}, {3, 20}}}, {1, 2, 3}},
    {"limits out of order are swapped", false, {{{3, 20}, {2, 30}, {1, 40}}}, {{{1, 40}, {2, 30}, {3, 20}}}, {1, 2, 3}},
    {"equal times stay", false, {{{2, 20}, {1, 30}, {2, 40}}}, {{{2, 20}, {1, 30}, {2, 40}}}, {3, 2, 1}},
    {"the southern limit first is renamed", false, {{{1, 10}, {2, 30}, {3, 50}}}, {{{1, 10}, {2, 30}, {3, 50}}},
     {3, 2, 1}},
    {"equal latitudes keep the names", false, {{{1, 30}, {2, 30}, {3, 30}}}, {{{1, 30}, {2, 30}, {3, 30}}},
     {1, 2, 3}},
    {"a lone late limit moves after the centre line", false, {{{3, 40}, {2, 30}, {None, None}}},
     {{{None, None}, {2, 30}, {3, 40}}}, {1, 2, 1}},
    {"a lone early limit moves before the centre line", false, {{{None, None}, {2, 30}, {1, 20}}},
     {{{1, 20}, {2, 30}, {None, None}}}, {3, 2, 3}},
    {"a lone limit in order stays", false, {{{1, 40}, {2, 30}, {None, None}}}, {{{1, 40}, {2, 30}, {None, None}}},
     {1, 2, 3}},
    {"ends in order", true, {{{1, 20}, {2, 30}, {3, 40}}}, {{{1, 20}, {2, 30}, {3, 40}}}, {5, 6, 7}},
    {"ends out of order are swapped", true, {{{3, 40}, {2, 30}, {1, 20}}}, {{{1, 20}, {2, 30}, {3, 40}}},
     {5, 6, 7}},
    {"the northern end first is renamed", true, {{{1, 50}, {2, 30}, {3, 10}}}, {{{1, 50}, {2, 30}, {3, 10}}},
     {7, 6, 5}},
};

TEST(OrderCircumstances, PutsLimitsInTimeOrderAndNamesThemByLatitude)
{
    for (const OrderCase& c : Cases) {
        SolarEclipse e;
        // Three columns per row, indexed below as time, longitude and latitude.
        MatrixReshape(e.circumstances, CircumstanceCount, 3);
        for (double& v : e.circumstances.data)
            v = None;
        const int first = c.ends ? 5 : 1;
        for (int i = 0; i < 3; ++i) {
            MatrixAt(e.circumstances, first + i, 0) = c.given[i].t;
            // The longitude is 100 plus the time, so it tags its row: given {3, 20} first gets
            // 103, and after the swap 103 must sit in the last row with time 3.
            MatrixAt(e.circumstances, first + i, 1) = c.given[i].t == None ? None : 100.0 + c.given[i].t;
            MatrixAt(e.circumstances, first + i, 2) = c.given[i].latitude;
        }
        OrderCircumstances(e);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(MatrixAt(e.circumstances, first + i, 0), c.expected[i].t) << c.label << ", row " << first + i;
            EXPECT_EQ(MatrixAt(e.circumstances, first + i, 2), c.expected[i].latitude) << c.label << ", row " << first + i;
            const double t = c.expected[i].t;
            EXPECT_EQ(MatrixAt(e.circumstances, first + i, 1), t == None ? None : 100.0 + t)
                << c.label << ": the longitude moves with its row";
            EXPECT_EQ(e.rowNames[first + i], c.names[i]) << c.label << ", row " << first + i;
        }
        // The other side is untouched.
        const int other = c.ends ? 1 : 5;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(e.rowNames[other + i], other + i) << c.label;
    }
}

} // namespace
