// The JPL Small-Body Database elements of Debian's kstars-data 5:3.6.2-2
// (asteroids.dat, 6,301 bodies at JD 2459800.5), made into an "Elements"
// catalogue at build time: converted, every body's state gives back the
// database's perihelion distance and period; and the default set the build
// makes from it loads.
#include "minorplanets/conversion/catalogue_conversion.h"
#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/file/minor_planet_load.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "tests/minorplanets/conversion/catalogue_test_files.h"

#include "ephemlib/ephemlib.h"
#include "tests/support/notify_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace {

using namespace catalogue_tests;

struct Reference {
    int number = 0;
    std::string name;
    double q = 0.0;
    double periodYears = 0.0;
};

std::vector<Reference> ReadReference()
{
    std::vector<Reference> references;
    std::ifstream in(std::string(KELVANE_CATALOGUE_DIR) + "/kstars_reference.csv");
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        SplitAtChar(line, fields, ',');
        EXPECT_EQ(fields.size(), 4u) << line;
        if (fields.size() != 4)
            continue;
        references.push_back({std::stoi(fields[0]), fields[1], *FieldNumber(fields[2]), *FieldNumber(fields[3])});
    }
    return references;
}

TEST(KstarsCatalogue, ConvertedBodiesKeepTheDatabasesPerihelionAndPeriod)
{
    ScratchFolder folder;
    ConversionOptions options;
    options.format = CatalogueFormat::Elements;
    options.excludeFirstFour = false;
    const std::string target = folder.File("kstars.bin");
    ConversionSummary summary;
    const int count = ConvertCatalogue(std::string(KELVANE_CATALOGUE_DIR) + "/kstars_elements.csv", target, options,
                                       &summary);
    const std::vector<Reference> references = ReadReference();
    ASSERT_EQ(references.size(), 6301u);
    ASSERT_EQ(count, 6301);
    EXPECT_EQ(summary.skipped, 0);

    MinorPlanetSet set;
    std::ifstream in(target, std::ios::binary);
    ASSERT_FALSE(ReadMinorPlanetFile(set, in));
    EXPECT_EQ(set.epoch, 2459800.5);
    double worstQ = 0.0, worstPeriod = 0.0;
    for (std::size_t k = 0; k < references.size(); ++k) {
        const MinorPlanetRecord& record = set.records[k];
        const Reference& reference = references[k];
        ASSERT_EQ(record.number, reference.number) << k;
        double state[6];
        std::copy(record.states.data.begin(), record.states.data.end(), state);
        MinorPlanetEquatorToEcliptic(state);
        double el[8];
        ASSERT_FALSE(Classel(state, el, MinorPlanetGM(record.number))) << reference.name;
        const double q = el[0] * (1.0 - el[1]);
        const double period = 2.0 * std::numbers::pi / el[6] / 365.25;
        worstQ = std::max(worstQ, std::fabs(q - reference.q) / reference.q);
        worstPeriod = std::max(worstPeriod, std::fabs(period - reference.periodYears) / reference.periodYears);
    }
    EXPECT_LT(worstQ, 1e-12);
    EXPECT_LT(worstPeriod, 1e-8);
}

TEST(KstarsCatalogue, TheDefaultSetLoads)
{
    testing_support::NotifyCapture notes;
    MinorPlanetSet set;
    ASSERT_FALSE(LoadMinorPlanetFile(set, KELVANE_DEFAULT_MINOR_PLANETS));
    EXPECT_TRUE(notes.Messages().empty());
    // Ceres to Vesta are left out as the conversion dialog leaves them out
    // by default: the program has their own theories.
    EXPECT_EQ(set.records.size(), 6297u);
    EXPECT_EQ(set.epoch, 2459800.5);
    EXPECT_EQ(set.records.front().number, 5);
    EXPECT_EQ(set.records.front().name, "Astraea");
    // Astraea has no G in the database: the build gives it 0.15.
    EXPECT_EQ(set.records.front().G, 0.15);
    MinorPlanetCount = 0;
}

} // namespace
