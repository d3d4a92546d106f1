// The JPL reader keeps the coefficients of a file in memory from its open:
// the same states as reading record by record, either byte order converted
// once, and nothing read from the file afterwards.
#include "ephemlib/jpl_file.h"
#include "jpl_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ephemlib::JplFile;
using ephemlib::JplSeries;

using State = std::array<double, 6>;

// Dates in the first record, twice in one record, across the file and at
// its last instant (the DE405 test file runs from JD 2436912.5 to
// 2473488.5).
constexpr double kDates[] = {2436912.5, 2436913.25, 2436920.0, 2440000.3, 2451545.0, 2451545.0,
                             2451560.5, 2460000.77, 2473488.5};

std::vector<State> Read(JplFile& file)
{
    std::vector<State> states;
    for (double jd : kDates) {
        for (int series = 0; series <= static_cast<int>(JplSeries::Sun); ++series) {
            State st{};
            EXPECT_TRUE(file.SeriesState(static_cast<JplSeries>(series), jd, 0.0, st.data())) << jd;
            states.push_back(st);
        }
    }
    return states;
}

TEST(JplFileInMemory, GivesTheStatesOfTheRecordByRecordReaderInEitherByteOrder)
{
    JplFile byRecord(0);
    ASSERT_TRUE(byRecord.Open(JplFixture(kDe405)));
    const std::vector<State> expected = Read(byRecord);
    for (const std::string& fixture : {kDe405, kDe405Swapped}) {
        JplFile inMemory;
        ASSERT_TRUE(inMemory.Open(JplFixture(fixture)));
        // Twice: a record converted on its first use is not converted again.
        EXPECT_EQ(Read(inMemory), expected) << fixture;
        EXPECT_EQ(Read(inMemory), expected) << fixture;
    }
}

TEST(JplFileInMemory, ReadsNothingFromTheFileAfterItsOpen)
{
    const fs::path copy = fs::temp_directory_path() / "kelvane-jpl-in-memory.405";
    fs::copy_file(JplFixture(kDe405Swapped), copy, fs::copy_options::overwrite_existing);
    JplFile reference;
    ASSERT_TRUE(reference.Open(JplFixture(kDe405)));
    JplFile file;
    ASSERT_TRUE(file.Open(copy.string()));
    fs::resize_file(copy, 3 * 8144);
    EXPECT_EQ(Read(file), Read(reference));
    fs::remove(copy);
}

} // namespace
