// The catalogue conversion: the three input formats, their headers and
// refusals, the selection filters, bad lines, the replacement of the
// target, and locale-free reading and writing.
#include "minorplanets/conversion/catalogue_conversion.h"

#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/positions/minor_planet_positions.h"
#include "tests/minorplanets/conversion/catalogue_test_files.h"

#include "core/bodies/body_id.h"
#include "ephemlib/ephemlib.h"
#include "tests/support/notify_capture.h"
#include "tests/support/recording_ephemlib.h"
#include "tests/support/ordinary_user_file_rights.h"

#include "platform/replacing_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <fstream>
#include <functional>
#include <locale>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace catalogue_tests;
using testing_support::NotifyCapture;
using testing_support::RecordingEphemLib;

constexpr double Epoch = 2459800.5;  // 2022-08-09 0h TT

BodyText Body(const std::string& number, const std::string& name)
{
    BodyText body;
    body.number = number;
    body.name = name;
    return body;
}

MinorPlanetSet ReadSet(const std::string& path)
{
    MinorPlanetSet set;
    std::ifstream in(path, std::ios::binary);
    std::string reason;
    EXPECT_FALSE(ReadMinorPlanetFile(set, in, &reason)) << reason;
    return set;
}

std::vector<int> Numbers(const MinorPlanetSet& set)
{
    std::vector<int> numbers;
    for (const MinorPlanetRecord& record : set.records)
        numbers.push_back(record.number);
    return numbers;
}

ConversionOptions Options(CatalogueFormat format, std::uint32_t flags = 0)
{
    ConversionOptions options;
    options.format = format;
    options.flags = flags;
    return options;
}

std::string ElementsFile(const ScratchFolder& folder, const std::vector<BodyText>& bodies,
                         const std::string& header = "Epoch JD 2459800.5")
{
    std::vector<std::string> lines = {header};
    for (const BodyText& body : bodies)
        lines.push_back(ElementsLine(body));
    return folder.Write("elements.csv", lines);
}

// Runs `body` in a child process whose address space may grow by no more
// than `headroom` bytes beyond this one's: the child's exit code, or -1 when
// it died (an allocation past the bound throws, and the child aborts).
int ExitCodeWithBoundedMemory(std::size_t headroom, const std::function<int()>& body)
{
    long pages = 0;
    {
        std::ifstream statm("/proc/self/statm");
        statm >> pages;
    }
    const pid_t child = fork();
    if (child == 0) {
        // A bound set already lower (a CI's ulimit -v) stays.
        rlimit bound {};
        const rlim_t wanted =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + headroom;
        if (pages <= 0 || getrlimit(RLIMIT_AS, &bound) != 0)
            _exit(2);
        bound.rlim_cur = std::min(bound.rlim_cur, wanted);
        if (setrlimit(RLIMIT_AS, &bound) != 0)
            _exit(2);
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string AstorbFile(const ScratchFolder& folder, const std::vector<BodyText>& bodies)
{
    std::vector<std::string> lines;
    for (const BodyText& body : bodies)
        lines.push_back(AstorbLine(body));
    return folder.Write("astorb.dat", lines);
}

TEST(CatalogueConversion, AstorbLineOf265CharactersIsRefusedAnd266Accepted)
{
    ScratchFolder folder;
    NotifyCapture notes;
    const std::string target = folder.File("out.bin");
    const std::string short_ = folder.Write("short.dat", {AstorbLine(Body("433", "Eros"), 265)});
    EXPECT_EQ(ConvertCatalogue(short_, target, Options(CatalogueFormat::Astorb)), 0);
    ASSERT_EQ(notes.Messages().size(), 1u);
    EXPECT_EQ(notes.Messages()[0], BadAstorbMessage);
    EXPECT_FALSE(fs::exists(target));

    // A CR before the LF is no character of the line.
    const std::string exact = folder.Write("exact.dat", {AstorbLine(Body("433", "Eros"), 265)}, "\r\n");
    EXPECT_EQ(ConvertCatalogue(exact, target, Options(CatalogueFormat::Astorb)), 0);

    const std::string enough = folder.Write("enough.dat", {AstorbLine(Body("433", "Eros"), 266)}, "\r\n");
    EXPECT_EQ(ConvertCatalogue(enough, target, Options(CatalogueFormat::Astorb)), 1);
    const MinorPlanetSet set = ReadSet(target);
    EXPECT_EQ(set.epoch, Epoch);
    ASSERT_EQ(set.records.size(), 1u);
    EXPECT_EQ(set.records[0].name, "Eros");
    EXPECT_EQ(set.records[0].H, 10.4);
    EXPECT_EQ(set.records[0].G, 0.46);
    EXPECT_EQ(set.records[0].diameter, 16.8);
}

TEST(CatalogueConversion, AstorbFirstLineWithoutAValidDateIsRefused)
{
    ScratchFolder folder;
    NotifyCapture notes;
    for (const char* date : {"        ", "20220231", "2022AB09"}) {
        BodyText body = Body("433", "Eros");
        body.epoch = date;
        const std::string input = AstorbFile(folder, {body});
        EXPECT_EQ(ConvertCatalogue(input, folder.File("out.bin"), Options(CatalogueFormat::Astorb)), 0) << date;
    }
    EXPECT_EQ(notes.Messages(), std::vector<std::string>(3, BadAstorbMessage));
}

// Converts a file of the format holding the header line and the one body
// (433) Eros into out.bin, removed first: the number of bodies converted.
int ConvertOneBody(const ScratchFolder& folder, const std::string& header, CatalogueFormat format)
{
    const std::string target = folder.File("out.bin");
    fs::remove(target);
    const std::string body = format == CatalogueFormat::PosVel
        ? "433,Eros,1.0,0.2,0.1,-0.002,0.015,0.005,10.4,0.46,16.8"
        : ElementsLine(Body("433", "Eros"));
    return ConvertCatalogue(folder.Write("in.csv", {header, body}), target, Options(format));
}

struct HeaderCase {
    const char* header;
    CatalogueFormat format;
    std::string message; // empty: accepted at `epoch`
    double epoch = Epoch;
};

// Each case's one-body file converts at its epoch, or is refused with its
// message alone and leaves no file.
void ExpectHeaderCases(const std::vector<HeaderCase>& cases)
{
    ScratchFolder folder;
    for (const HeaderCase& c : cases) {
        NotifyCapture notes;
        const int count = ConvertOneBody(folder, c.header, c.format);
        if (c.message.empty()) {
            EXPECT_EQ(count, 1) << c.header;
            EXPECT_TRUE(notes.Messages().empty()) << c.header;
            EXPECT_EQ(ReadSet(folder.File("out.bin")).epoch, c.epoch) << c.header;
        } else {
            EXPECT_EQ(count, 0) << c.header;
            EXPECT_EQ(notes.Messages(), std::vector<std::string>{c.message}) << c.header;
            EXPECT_EQ(folder.Entries(), std::vector<std::string> {"in.csv"}) << c.header;
        }
    }
}

TEST(CatalogueConversion, SeparatedHeadersGiveTheEpochOrTheirMessage)
{
    ExpectHeaderCases({
        {"Epoch JD 2459800.5", CatalogueFormat::Elements, ""},
        {"jd2459800.5", CatalogueFormat::Elements, ""},
        {"JD   2459800.5", CatalogueFormat::PosVel, ""},
        {"Epoch 2459800.5", CatalogueFormat::Elements, BadRectangularMessage},
        {"Epoch 2459800.5", CatalogueFormat::PosVel, BadRectangularMessage},
        {"JD=2459800.5", CatalogueFormat::PosVel, BadRectangularMessage},
        {"JD=2459800.5", CatalogueFormat::Elements, EpochNotFoundMessage},
    });
}

// The program's dates end with 287500/12/31 (JD 106728643.5 is 287501/01/01
// 0h): an epoch past it is refused with the format's message and the range,
// naming the epoch as the header writes it, and no file is written.
TEST(CatalogueConversion, AnEpochPastTheLastDateIsRefusedNamingIt)
{
    const auto past = [](const char* message, const char* epoch) {
        return std::string(message) + "\nEpoch JD " + epoch
            + ": only dates from -4712/01/01 (JD 0) to 287500/12/31 can be computed.";
    };
    ExpectHeaderCases({
        {"Epoch JD 1e300", CatalogueFormat::PosVel, past(BadRectangularMessage, "1e300")},
        {"Epoch JD 1e300", CatalogueFormat::Elements, past(EpochNotFoundMessage, "1e300")},
        {"jd  1E300,x", CatalogueFormat::Elements, past(EpochNotFoundMessage, "1E300")},
        {"JD inf", CatalogueFormat::PosVel, past(BadRectangularMessage, "inf")},
        {"JD 106728643.5", CatalogueFormat::Elements, past(EpochNotFoundMessage, "106728643.5")},
        {"JD 106728643.4999", CatalogueFormat::Elements, "", 106728643.4999},
        {"JD 106728643.4999", CatalogueFormat::PosVel, "", 106728643.4999},
    });
}

TEST(CatalogueConversion, EmptyFileAndShortSecondLineAreRefused)
{
    ScratchFolder folder;
    {
        NotifyCapture notes;
        const std::string empty = folder.Write("empty.csv", {});
        EXPECT_EQ(ConvertCatalogue(empty, folder.File("out.bin"), Options(CatalogueFormat::Elements)), 0);
        EXPECT_EQ(notes.Messages(), std::vector<std::string>{EpochNotFoundMessage});
    }
    {
        NotifyCapture notes;
        const std::string seven = folder.Write("seven.csv", {"JD 2459800.5", "433,Eros,1.45,0.22,10.8,304.3,178.8"});
        EXPECT_EQ(ConvertCatalogue(seven, folder.File("out.bin"), Options(CatalogueFormat::Elements)), 0);
        EXPECT_EQ(notes.Messages(), std::vector<std::string>{MissingDataMessage});
    }
    {
        // A later line of seven fields is passed over without a word.
        NotifyCapture notes;
        const std::string later = folder.Write(
            "later.csv", {"JD 2459800.5", ElementsLine(Body("433", "Eros")), "5,Astraea,2.5,0.2,5.3,141.5,358.7",
                          ElementsLine(Body("1036", "Ganymed"))});
        ConversionSummary summary;
        EXPECT_EQ(ConvertCatalogue(later, folder.File("out.bin"), Options(CatalogueFormat::Elements), &summary), 2);
        EXPECT_EQ(summary.skipped, 0);
        EXPECT_TRUE(notes.Messages().empty());
    }
}

TEST(CatalogueConversion, NumberedOnlyEndsAtTheFirstUnnumberedBody)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(
        folder, {Body("433", "Eros"), Body("1036", "Ganymed"), Body("", "2004 MN4"), Body("1862", "Apollo")});
    const std::string target = folder.File("out.bin");
    EXPECT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Elements, ConvertNumberedOnly)), 2);
    EXPECT_EQ(Numbers(ReadSet(target)), (std::vector<int>{433, 1036}));
    EXPECT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Elements)), 4);
}

TEST(CatalogueConversion, FromAListStopsAfterTheLastEntryIsFound)
{
    ScratchFolder folder;
    const std::string input =
        ElementsFile(folder, {Body("1", "Ceres"), Body("1036", "Ganymed"), Body("4", "VESTA"), Body("433", "Eros"),
                              Body("433", "Eros again"), Body("1862", "Apollo")});
    const std::string target = folder.File("out.bin");

    // Ceres and Vesta are found but left out by the exclusion of 1 to 4.
    ConversionOptions options = Options(CatalogueFormat::Elements, ConvertFromList);
    options.list = ParseAsteroidList("1 433 \"Vesta\"");
    EXPECT_EQ(ConvertCatalogue(input, target, options), 1);
    EXPECT_EQ(Numbers(ReadSet(target)), std::vector<int>{433});

    // Without the exclusion; a name matches in any case.
    options.excludeFirstFour = false;
    options.list = ParseAsteroidList("\"vesta\" 1862");
    EXPECT_EQ(ConvertCatalogue(input, target, options), 2);
    EXPECT_EQ(Numbers(ReadSet(target)), (std::vector<int>{4, 1862}));
}

TEST(CatalogueConversion, ExclusionDropsNumbersOneToFourByDefault)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(
        folder, {Body("1", "Ceres"), Body("2", "Pallas"), Body("3", "Juno"), Body("4", "Vesta"), Body("5", "Astraea")});
    const std::string target = folder.File("out.bin");
    ConversionOptions options = Options(CatalogueFormat::Elements);
    EXPECT_EQ(ConvertCatalogue(input, target, options), 1);
    EXPECT_EQ(Numbers(ReadSet(target)), std::vector<int>{5});
    options.excludeFirstFour = false;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 5);
}

TEST(CatalogueConversion, EmptyOrMissingPhotometryIsZero)
{
    ScratchFolder folder;
    BodyText blank = Body("433", "Eros");
    blank.H = "";
    blank.G = " ";
    const std::string input = folder.Write(
        "in.csv", {"JD 2459800.5", ElementsLine(blank), "1036,Ganymed,2.66,0.53,26.7,215.5,132.4,190.0"});
    const std::string target = folder.File("out.bin");
    ASSERT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Elements)), 2);
    const MinorPlanetSet set = ReadSet(target);
    EXPECT_EQ(set.records[0].H, 0.0);
    EXPECT_EQ(set.records[0].G, 0.0);
    EXPECT_EQ(set.records[0].diameter, 16.8);
    EXPECT_EQ(set.records[1].H, 0.0);
    EXPECT_EQ(set.records[1].diameter, 0.0);
}

// The values the filters see for the default body (Eros).
struct FilterValues {
    double diameter = 16.8;
    double a = 1.457945;
    double e = 0.22283;
    double i = std::fabs(10.828 * 0.017453292519943295 * 57.29577951308232);
    double q = 1.457945 * (1.0 - 0.22283);
    double Q = 1.457945 * (1.0 + 0.22283);
    double P = 0.01720209895 / std::sqrt(MinorPlanetGM(433) / (1.457945 * 1.457945 * 1.457945));
};

struct RangeCase {
    std::uint32_t flag;
    int limit;
    double value;
    bool atMost;
};

TEST(CatalogueConversion, EachRangeBoundKeepsEqualityAndDropsJustPast)
{
    const FilterValues v;
    const RangeCase cases[] = {
        {0x10, 2, v.diameter, true}, {0x20, 3, v.diameter, false}, {0x40, 4, v.a, true},
        {0x80, 5, v.a, false},       {0x100, 6, v.e, true},        {0x200, 7, v.e, false},
        {0x400, 8, v.i, true},       {0x800, 9, v.i, false},       {0x1000, 10, v.q, true},
        {0x2000, 11, v.q, false},    {0x4000, 12, v.Q, true},      {0x10000, 13, v.Q, false},
        {0x20000, 14, v.P, true},    {0x40000, 15, v.P, false},
    };
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, {Body("433", "Eros")});
    const std::string target = folder.File("out.bin");
    for (const RangeCase& c : cases) {
        NotifyCapture notes;
        ConversionOptions options = Options(CatalogueFormat::Elements, c.flag);
        options.limits[static_cast<std::size_t>(c.limit)] = c.value;
        EXPECT_EQ(ConvertCatalogue(input, target, options), 1) << std::hex << c.flag;
        const double past = c.atMost ? std::nextafter(c.value, -1.0) : std::nextafter(c.value, 1e9);
        options.limits[static_cast<std::size_t>(c.limit)] = past;
        EXPECT_EQ(ConvertCatalogue(input, target, options), 0) << std::hex << c.flag;
        EXPECT_EQ(notes.Messages(), std::vector<std::string>{NoObjectConvertedMessage}) << std::hex << c.flag;
    }
}

TEST(CatalogueConversion, QAtLeastIsBitSixteenAndBit15IsUnused)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, {Body("433", "Eros")});
    ConversionOptions options = Options(CatalogueFormat::Elements, 0x8000);
    options.limits.fill(1e9);
    NotifyCapture notes;
    EXPECT_EQ(ConvertCatalogue(input, folder.File("out.bin"), options), 1);
    options.flags = 0x10000;
    EXPECT_EQ(ConvertCatalogue(input, folder.File("out.bin"), options), 0);
}

TEST(CatalogueConversion, ClosestApproachKeepsEarthCrossersOnly)
{
    // Apollo (1862) crosses the Earth's orbit close to it; Ganymed's q is
    // 1.24 AU, its orbit never reaches 1 AU, its descending node lies
    // 0.405 AU outside it and its nearest point 0.343 AU; Astraea's q is
    // over 1.3 AU, whatever the limit.
    ScratchFolder folder;
    BodyText apollo = Body("1862", "Apollo");
    apollo.a = "1.4701";
    apollo.e = "0.5600";
    apollo.i = "6.353";
    apollo.node = "35.56";
    apollo.w = "285.9";
    BodyText ganymed = Body("1036", "Ganymed");
    ganymed.a = "2.6660";
    ganymed.e = "0.5330";
    ganymed.i = "26.68";
    ganymed.node = "215.5";
    ganymed.w = "132.4";
    BodyText astraea = Body("5", "Astraea");
    astraea.a = "2.574";
    astraea.e = "0.190";
    const std::string input = ElementsFile(folder, {apollo, ganymed, astraea});
    const std::string target = folder.File("out.bin");
    ConversionOptions options = Options(CatalogueFormat::Elements, ConvertClosestApproach);
    options.limits[0] = 10.0;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 2);
    EXPECT_EQ(Numbers(ReadSet(target)), (std::vector<int>{1862, 1036}));
    options.limits[0] = 0.35;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 2);
    options.limits[0] = 0.34;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 1);
    EXPECT_EQ(Numbers(ReadSet(target)), std::vector<int>{1862});
    options.limits[0] = 0.05;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 1);
}

// Ceres and two distant bodies on nearly parabolic orbits, elements at
// JD 2459800.5 from the JPL Small-Body Database as kstars-data 3.6.2 ships
// them. Ceres came to opposition in 2022 March at about magnitude 6.9.
// 2013 BL76 (H 10.88, about 20 AU away) shines at about magnitude 24 and
// 2012 DR30 (H 7.12) at about 21; the scan finds no opposition for either,
// so their magnitudes are taken at the last date scanned.
std::vector<BodyText> BrightCeresAndTwoFaintDistantBodies()
{
    BodyText ceres = Body("1", "Ceres");
    ceres.a = "2.766619044655007";
    ceres.e = "0.07863575691875528";
    ceres.i = "10.58679512153367";
    ceres.node = "80.2664361119415";
    ceres.w = "73.53162522557164";
    ceres.M = "334.3271698971151";
    ceres.H = "3.33";
    ceres.G = "0.12";
    BodyText bl76 = Body("", "2013 BL76");
    bl76.a = "1028.122591874751";
    bl76.e = "0.9918452111102892";
    bl76.i = "98.56602271620167";
    bl76.node = "180.0138773965196";
    bl76.w = "166.0471106540391";
    bl76.M = "0.1069047216254728";
    bl76.H = "10.88";
    bl76.G = "";
    bl76.diameter = "";
    BodyText dr30 = Body("", "2012 DR30");
    dr30.a = "1050.752376959834";
    dr30.e = "0.9861669803891127";
    dr30.i = "78.00026060393111";
    dr30.node = "341.5616486536989";
    dr30.w = "195.2634101385114";
    dr30.M = "0.1204984785114582";
    dr30.H = "7.12";
    dr30.G = "";
    dr30.diameter = "";
    return {ceres, bl76, dr30};
}

std::vector<std::string> Names(const MinorPlanetSet& set)
{
    std::vector<std::string> names;
    for (const MinorPlanetRecord& record : set.records)
        names.push_back(record.name);
    return names;
}

TEST(CatalogueConversion, MagnitudeAtOppositionJudgesBodiesWithoutOppositionAtTheLastDateScanned)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, BrightCeresAndTwoFaintDistantBodies());
    const std::string target = folder.File("out.bin");
    ConversionOptions options = Options(CatalogueFormat::Elements, ConvertOppositionMagnitude);
    options.excludeFirstFour = false;
    struct Case {
        double limit;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {12.0, {"Ceres"}},
        {22.0, {"Ceres", "2012 DR30"}},
        {30.0, {"Ceres", "2013 BL76", "2012 DR30"}},
    };
    for (const Case& c : cases) {
        options.limits[1] = c.limit;
        EXPECT_EQ(ConvertCatalogue(input, target, options), static_cast<int>(c.kept.size())) << c.limit;
        EXPECT_EQ(Names(ReadSet(target)), c.kept) << c.limit;
    }
    // Ceres itself is judged at its opposition of 2022 March.
    options.limits[1] = 7.1;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 1);
    options.limits[1] = 6.8;
    NotifyCapture notes;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 0);
    EXPECT_EQ(notes.Messages(), std::vector<std::string> {NoObjectConvertedMessage});
}

TEST(CatalogueConversion, MagnitudeAtOppositionWithoutTheEarthIsRefused)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, BrightCeresAndTwoFaintDistantBodies());
    const std::string target = folder.Write("out.bin", {"the old target"});
    ConversionOptions options = Options(CatalogueFormat::Elements, ConvertOppositionMagnitude);
    options.excludeFirstFour = false;
    options.limits[1] = 12.0;
    RecordingEphemLib fake;
    fake.planetFailures = {EarthId};
    // Every body's state from its elements: some point off the Sun.
    const double state[6] = {2.0, 0.5, 0.1, -0.003, 0.011, 0.001};
    std::copy(state, state + 6, fake.elementState);
    NotifyCapture notes;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 0);
    ASSERT_EQ(notes.Messages().size(), 1u);
    EXPECT_EQ(notes.Messages()[0], OppositionEarthMissingMessage(Epoch));
    std::ifstream in(target);
    std::string old;
    std::getline(in, old);
    EXPECT_EQ(old, "the old target");
    // Without the magnitude test the Earth is not needed.
    options.flags = 0;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 3);
}

TEST(CatalogueConversion, MagnitudeAtOppositionPastTheAnalyticTheoriesIsRefused)
{
    // 8000 October: the scan's last 400 days run past 8000/12/31, where the
    // theories give the Earth no place.
    constexpr double LateEpoch = 4643300.5;
    ScratchFolder folder;
    const std::string input =
        ElementsFile(folder, BrightCeresAndTwoFaintDistantBodies(), "Epoch JD 4643300.5");
    const std::string target = folder.Write("out.bin", {"the old target"});
    ConversionOptions options = Options(CatalogueFormat::Elements, ConvertOppositionMagnitude);
    options.excludeFirstFour = false;
    options.limits[1] = 12.0;
    NotifyCapture notes;
    EXPECT_EQ(ConvertCatalogue(input, target, options), 0);
    EXPECT_EQ(notes.Messages(), std::vector<std::string> {OppositionEarthMissingMessage(LateEpoch)});
    std::ifstream in(target);
    std::string old;
    std::getline(in, old);
    EXPECT_EQ(old, "the old target");
}

TEST(CatalogueConversion, AstorbAndElementsGiveIdenticalStates)
{
    ScratchFolder folder;
    std::vector<BodyText> bodies = {Body("433", "Eros"), Body("1036", "Ganymed"), Body("99942", "Apophis")};
    bodies[1].a = "2.66526";
    bodies[1].e = "0.53307";
    bodies[2].e = "0.19150";
    bodies[2].a = "0.92270";
    const std::string astorb = AstorbFile(folder, bodies);
    const std::string elements = ElementsFile(folder, bodies);
    const std::string fromAstorb = folder.File("astorb.bin");
    const std::string fromElements = folder.File("elements.bin");
    ASSERT_EQ(ConvertCatalogue(astorb, fromAstorb, Options(CatalogueFormat::Astorb)), 3);
    ASSERT_EQ(ConvertCatalogue(elements, fromElements, Options(CatalogueFormat::Elements)), 3);
    EXPECT_EQ(ReadBytes(fromAstorb), ReadBytes(fromElements));

    // The state is the one of the elements.
    const MinorPlanetSet set = ReadSet(fromAstorb);
    const double degree = 0.017453292519943295;
    const double el[6] = {1.457945, 0.22283, 10.828 * degree, 304.3 * degree, 178.82 * degree, 310.55 * degree};
    double state[6];
    ASSERT_FALSE(StateFromElements(433, el, state));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(set.records[0].states.data[static_cast<std::size_t>(k)], state[k]) << k;
}

// Lowell's record of (1) Ceres begins, in the layout the file is published
// in today, "     1 Ceres              E. Bowell        3.34  0.12", its
// epoch 1996 Apr 27; the older layout has one column less before each
// field. The elements after G are figures of Ceres' size written into the
// record's columns: the layouts must give the same body, the one the
// Elements format gives from the same figures.
BodyText CeresOf1996()
{
    BodyText ceres = Body("1", "Ceres");
    ceres.computer = "E. Bowell";
    ceres.H = "3.34";
    ceres.G = "0.12";
    ceres.diameter = "913.0";
    ceres.epoch = "19960427";
    ceres.M = "80.477333";
    ceres.w = "71.802404";
    ceres.node = "80.659857";
    ceres.i = "10.600303";
    ceres.e = "0.07604100";
    ceres.a = "2.76788714";
    return ceres;
}

TEST(CatalogueConversion, TodaysAndTheOlderAstorbLayoutGiveTheSameBody)
{
    ScratchFolder folder;
    BodyText ceres = CeresOf1996();
    BodyText eros = Body("433", "Eros");
    eros.epoch = "19960427";
    const std::string today = CurrentAstorbLine(ceres);
    ASSERT_EQ(today.size(), 267u);
    ASSERT_EQ(today.substr(0, 53), "     1 Ceres              E. Bowell        3.34  0.12");
    const std::string older = AstorbLine(ceres);
    ASSERT_EQ(older.substr(0, 52), "    1 Ceres              E. Bowell        3.34  0.12");

    ConversionOptions astorb = Options(CatalogueFormat::Astorb);
    astorb.excludeFirstFour = false;
    ConversionOptions elements = Options(CatalogueFormat::Elements);
    elements.excludeFirstFour = false;
    const std::string reference = folder.File("reference.bin");
    ASSERT_EQ(ConvertCatalogue(
                  folder.Write("ceres.csv", {"Epoch JD 2450200.5", ElementsLine(ceres), ElementsLine(eros)}),
                  reference, elements),
              2);

    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string ending;
        const ConversionOptions& options;
    };
    const Case cases[] = {
        {"today.dat", {today, CurrentAstorbLine(eros)}, "\n", astorb},
        {"today-mark.dat", {mark + today, CurrentAstorbLine(eros)}, "\r\n", astorb},
        {"older.dat", {older, AstorbLine(eros)}, "\n", astorb},
        {"older-mark.dat", {mark + older, AstorbLine(eros)}, "\r\n", astorb},
        {"mark.csv", {mark + "Epoch JD 2450200.5", ElementsLine(ceres), ElementsLine(eros)}, "\n", elements},
    };
    for (const Case& item : cases) {
        NotifyCapture notes;
        const std::string input = folder.Write(item.name, item.lines, item.ending);
        const std::string target = folder.File(std::string(item.name) + ".bin");
        EXPECT_EQ(ConvertCatalogue(input, target, item.options), 2) << item.name;
        EXPECT_TRUE(notes.Messages().empty()) << item.name << ": " << notes.Messages().front();
        if (!fs::exists(target))
            continue;
        const MinorPlanetSet set = ReadSet(target);
        EXPECT_EQ(set.epoch, 2450200.5) << item.name;
        ASSERT_EQ(set.records.size(), 2u) << item.name;
        EXPECT_EQ(set.records[0].number, 1) << item.name;
        EXPECT_EQ(set.records[0].name, "Ceres") << item.name;
        EXPECT_EQ(set.records[0].H, 3.34) << item.name;
        EXPECT_EQ(set.records[0].G, 0.12) << item.name;
        EXPECT_EQ(set.records[0].diameter, 913.0) << item.name;
        EXPECT_EQ(set.records[1].number, 433) << item.name;
        EXPECT_EQ(ReadBytes(target), ReadBytes(reference)) << item.name;
    }
}

// A record of today's layout is told by its epoch's eight digits in columns
// 107 to 114; an older record, whose epoch ends at column 113, is read as
// before even when its line is longer than 266 characters.
TEST(CatalogueConversion, EachAstorbRecordIsReadInItsOwnLayout)
{
    ScratchFolder folder;
    BodyText ceres = CeresOf1996();
    BodyText eros = Body("433", "Eros");
    eros.epoch = "19960121"; // read one column to the right: 9960/12/1
    ConversionOptions astorb = Options(CatalogueFormat::Astorb);
    astorb.excludeFirstFour = false;
    const std::string older = folder.File("older.bin");
    ASSERT_EQ(ConvertCatalogue(folder.Write("older.dat", {AstorbLine(ceres, 300), AstorbLine(eros, 267)}),
                               older, astorb),
              2);
    const std::string today = folder.File("today.bin");
    ASSERT_EQ(
        ConvertCatalogue(folder.Write("today.dat", {CurrentAstorbLine(ceres, 300), CurrentAstorbLine(eros)}),
                         today, astorb),
        2);
    EXPECT_EQ(ReadBytes(older), ReadBytes(today));
    EXPECT_EQ(ReadSet(today).epoch, 2450200.5);
}

TEST(CatalogueConversion, AstorbLinesAreCarriedFromTheirOwnEpochToTheFirstLines)
{
    // The second line's epoch lies 50 days after the first's; its body
    // is carried back along its orbit, so the same body given at the
    // first epoch with the mean anomaly 50 days earlier agrees.
    ScratchFolder folder;
    BodyText later = Body("433", "Eros");
    later.epoch = "20220928";
    const std::string input = AstorbFile(folder, {Body("1036", "Ganymed"), later});
    const std::string target = folder.File("out.bin");
    ASSERT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Astorb)), 2);
    const MinorPlanetSet set = ReadSet(target);
    EXPECT_EQ(set.epoch, Epoch);

    const double degree = 0.017453292519943295;
    const double n = std::sqrt(MinorPlanetGM(433) / std::pow(1.457945, 3));
    const double el[6] = {1.457945, 0.22283, 10.828 * degree, 304.3 * degree, 178.82 * degree,
                          310.55 * degree - 50.0 * n};
    double expected[6];
    ASSERT_FALSE(StateFromElements(433, el, expected));
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(set.records[1].states.data[static_cast<std::size_t>(k)], expected[k], k < 3 ? 1e-10 : 1e-12)
            << k;
}

TEST(CatalogueConversion, BadLinesAreSkippedAndCounted)
{
    ScratchFolder folder;
    std::vector<std::string> lines = {AstorbLine(Body("1036", "Ganymed"))};
    const auto bad = [&](void (*change)(BodyText&)) {
        BodyText body = Body("433", "Eros");
        change(body);
        lines.push_back(AstorbLine(body));
    };
    bad([](BodyText& b) { b.epoch = "20221118"; });  // 101 days after the first
    bad([](BodyText& b) { b.epoch = "        "; });
    bad([](BodyText& b) { b.a = "nan"; });
    bad([](BodyText& b) { b.a = "1e999"; });
    bad([](BodyText& b) { b.a = "-1.2"; });
    bad([](BodyText& b) { b.a = "0"; });
    bad([](BodyText& b) { b.e = "1.0"; });
    bad([](BodyText& b) { b.e = "abc"; });
    bad([](BodyText& b) { b.H = "1,5"; });
    bad([](BodyText& b) { b.number = "(433)"; });
    lines.push_back(AstorbLine(Body("1862", "Apollo")));
    BodyText edge = Body("2062", "Aten");
    edge.epoch = "20221117";  // exactly 100 days: kept
    lines.push_back(AstorbLine(edge));
    const std::string input = folder.Write("bad.dat", lines);

    NotifyCapture notes;
    ConversionSummary summary;
    const std::string target = folder.File("out.bin");
    EXPECT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Astorb), &summary), 3);
    EXPECT_EQ(summary.converted, 3);
    EXPECT_EQ(summary.skipped, 10);
    EXPECT_TRUE(notes.Messages().empty());
    EXPECT_EQ(Numbers(ReadSet(target)), (std::vector<int>{1036, 1862, 2062}));
    EXPECT_EQ(ConversionDoneMessage(summary, "/data/out.bin", std::nullopt),
              "3 objects converted to /data/out.bin\nLoad this file?\n10 lines skipped (bad or non-elliptic data)");
    EXPECT_EQ(ConversionDoneMessage({2, 0}, "x.bin", 12.34), "2 objects converted in 12.3 milliseconds\nto x.bin\nLoad this file?");
}

TEST(CatalogueConversion, PosVelKeepsTheStateAndSkipsZeroOrHyperbolicStates)
{
    ScratchFolder folder;
    const std::string input = folder.Write(
        "pv.csv", {"JD 2459800.5", "433,Eros,1.0,0.2,0.1,-0.002,0.015,0.005,10.4,0.46,16.8",
                   "9,Zero,0,0,0,0.01,0.01,0.0", "10,Fast,1.0,0,0,0,0.05,0", "11,Ok,-1.1,0.3,0.2,-0.003,-0.014,0.001"},
        "\r\n");
    ConversionSummary summary;
    const std::string target = folder.File("out.bin");
    ASSERT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::PosVel), &summary), 2);
    EXPECT_EQ(summary.skipped, 2);
    const MinorPlanetSet set = ReadSet(target);
    EXPECT_EQ(set.records[0].states.data, (std::vector<double>{1.0, 0.2, 0.1, -0.002, 0.015, 0.005}));
    EXPECT_EQ(set.records[1].name, "Ok");
}

// An ellipse so vast (a = 1e300 AU) that its state, finite as it is,
// cannot be carried along its orbit: the line is skipped like any bad one.
TEST(CatalogueConversion, AStateTheTwoBodyStepCannotCarryIsSkipped)
{
    ScratchFolder folder;
    BodyText vast = Body("99", "Vast");
    vast.a = "1e300";
    BodyText wide = Body("98", "Wide");
    wide.a = "1e100";  // far, but carried
    const std::string input = ElementsFile(folder, {Body("433", "Eros"), vast, wide});
    ConversionSummary summary;
    const std::string target = folder.File("out.bin");
    EXPECT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Elements), &summary), 2);
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_EQ(Numbers(ReadSet(target)), (std::vector<int>{433, 98}));
}

// A line with neither number nor name would make a record the reader
// refuses, and with it the whole file: the line is skipped instead.
TEST(CatalogueConversion, ALineWithNeitherNumberNorNameIsSkipped)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, {Body("433", "Eros"), Body("", "  "), Body("", "1999 XY")});
    ConversionSummary summary;
    const std::string target = folder.File("out.bin");
    EXPECT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Elements), &summary), 2);
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_EQ(Numbers(ReadSet(target)), (std::vector<int>{433, 0}));
}

TEST(CatalogueConversion, NamesAreTrimmedAndCutToTheSetsLength)
{
    ScratchFolder folder;
    const std::string input = folder.Write(
        "in.csv", {"JD 2459800.5", "433,  Eros  ,1.457945,0.22283,10.828,304.3,178.82,310.55",
                   "1036,Ganymed with a much longer name,2.66,0.53,26.7,215.5,132.4,190.0",
                   "2,\xC3\x89l\xC3\xA9onore \xC3\xA9t\xC3\xA9 d'automne,2.7,0.2,34.9,172.9,310.8,315.1"});
    ConversionOptions options = Options(CatalogueFormat::Elements);
    options.excludeFirstFour = false;
    const std::string target = folder.File("out.bin");
    ASSERT_EQ(ConvertCatalogue(input, target, options), 3);
    const MinorPlanetSet set = ReadSet(target);
    EXPECT_EQ(set.records[0].name, "Eros");
    EXPECT_EQ(set.records[1].name, "Ganymed with a much");
    EXPECT_EQ(set.records[2].name, "\xC3\x89l\xC3\xA9onore \xC3\xA9t\xC3\xA9 d'auto");
}

TEST(CatalogueConversion, OutputIsByteIdenticalUnderACommaDecimalLocale)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, {Body("433", "Eros"), Body("1036", "Ganymed")});
    const std::string plain = folder.File("plain.bin");
    ASSERT_EQ(ConvertCatalogue(input, plain, Options(CatalogueFormat::Elements)), 2);

    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    const std::string commas = folder.File("commas.bin");
    const int count = ConvertCatalogue(input, commas, Options(CatalogueFormat::Elements));
    std::locale::global(previous);
    std::setlocale(LC_ALL, previousC.c_str());
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ReadBytes(plain), ReadBytes(commas));
    if (!german)
        GTEST_SKIP() << "the de_DE.UTF-8 C locale is not installed; only the stream locale was changed";
}

TEST(CatalogueConversion, NothingConvertedLeavesTheOldTargetAndNoStrayFile)
{
    ScratchFolder folder;
    const std::string target = folder.Write("out.bin", {"old contents"});
    const std::string input = ElementsFile(folder, {Body("1", "Ceres")});
    NotifyCapture notes;
    EXPECT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Elements)), 0);
    EXPECT_EQ(notes.Messages(), std::vector<std::string>{NoObjectConvertedMessage});
    EXPECT_EQ(ReadBytes(target), "old contents\n");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"elements.csv", "out.bin"}));
}

TEST(CatalogueConversion, UnwritableTargetIsReportedWithTheOldFileIntact)
{
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, {Body("433", "Eros")});
    fs::create_directory(folder.Path() / "locked");
    const std::string target = (folder.Path() / "locked" / "out.bin").string();
    {
        std::ofstream(target) << "old";
    }
    fs::permissions(folder.Path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    NotifyCapture notes;
    int count = 0;
    {
        testing_support::OrdinaryUserFileRights ordinary;
        count = ConvertCatalogue(input, target, Options(CatalogueFormat::Elements));
    }
    fs::permissions(folder.Path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(notes.Messages().size(), 1u);
    EXPECT_NE(notes.Messages()[0].find(target + " cannot be written"), std::string::npos) << notes.Messages()[0];
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(fs::directory_iterator(folder.Path() / "locked")->path().filename(), "out.bin");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "locked"), fs::directory_iterator()), 1);
}

TEST(CatalogueConversion, TargetOnAnotherFileSystemIsReplacedWithNoStrayFile)
{
    // The temporary file lies beside the target, so a target on another
    // file system than the working folder and the input is replaced whole.
    const fs::path shm = "/dev/shm";
    struct stat here{}, there{};
    if (::stat(fs::temp_directory_path().c_str(), &here) != 0 || ::stat(shm.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    ScratchFolder folder;
    const std::string input = ElementsFile(folder, {Body("433", "Eros")});
    const fs::path other = shm / ("kelvane-convert-" + std::to_string(::getpid()));
    fs::create_directories(other);
    const std::string target = (other / "out.bin").string();
    {
        std::ofstream(target) << "old";
    }
    const fs::path working = fs::current_path();
    fs::current_path(folder.Path());
    const int count = ConvertCatalogue(input, target, Options(CatalogueFormat::Elements));
    fs::current_path(working);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ReadSet(target).records.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(other), fs::directory_iterator()), 1);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"elements.csv"});
    fs::remove_all(other);
}

TEST(CatalogueConversion, MissingInputIsReported)
{
    ScratchFolder folder;
    NotifyCapture notes;
    EXPECT_EQ(ConvertCatalogue(folder.File("none.dat"), folder.File("out.bin"), Options(CatalogueFormat::Astorb)), 0);
    ASSERT_EQ(notes.Messages().size(), 1u);
    EXPECT_NE(notes.Messages()[0].find("cannot be opened"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.File("out.bin")));
}

// A catalogue with no end (a device, a pipe) is refused by name before
// anything is read: /dev/zero used to grow the memory without bound.
TEST(CatalogueConversion, WhatIsNotARegularFileIsRefusedByName)
{
    ScratchFolder folder;
    const std::string pipe = folder.File("astorb.dat");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& input : {std::string("/dev/zero"), pipe}) {
        NotifyCapture notes;
        EXPECT_EQ(ConvertCatalogue(input, folder.File("out.bin"), Options(CatalogueFormat::Astorb)), 0) << input;
        ASSERT_EQ(notes.Messages().size(), 1u) << input;
        EXPECT_EQ(notes.Messages()[0], input + " is not a regular file; only a file that ends can be read.");
        EXPECT_FALSE(fs::exists(folder.File("out.bin")));
    }
}

TEST(CatalogueConversion, ProgressReachesTheInputsSize)
{
    ScratchFolder folder;
    std::vector<BodyText> bodies(9000, Body("433", "Eros"));
    const std::string input = AstorbFile(folder, bodies);
    ConversionOptions options = Options(CatalogueFormat::Astorb);
    std::int64_t last = 0, total = 0;
    int calls = 0;
    options.progress = [&](std::int64_t done, std::int64_t size) {
        EXPECT_GE(done, last);
        last = done;
        total = size;
        ++calls;
    };
    EXPECT_EQ(ConvertCatalogue(input, folder.File("out.bin"), options), 9000);
    EXPECT_GE(calls, 2);
    EXPECT_EQ(total, static_cast<std::int64_t>(fs::file_size(input)));
    EXPECT_LE(last, total);
}

// A disk that fills at any step of the write: the message names the
// system's reason and the earlier file stays whole, with no stray file.
// 9000 bodies fill more than the stream's buffer, so the failing write
// comes part way through the conversion as well as at its end.
TEST(CatalogueConversion, FullDiskAtAnyStepNamesTheReasonAndKeepsTheOldFile)
{
    ScratchFolder folder;
    const std::string target = folder.Write("out.bin", {"old contents"});
    for (const std::size_t bodies : {std::size_t{1}, std::size_t{9000}}) {
        const std::string input = AstorbFile(folder, std::vector<BodyText>(bodies, Body("433", "Eros")));
        for (const WriteStep step :
             {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Close, WriteStep::Rename}) {
            FailingWriteStep full(step, ENOSPC);
            ScopedWriteFaults faults(full);
            NotifyCapture notes;
            ConversionSummary summary;
            EXPECT_EQ(ConvertCatalogue(input, target, Options(CatalogueFormat::Astorb), &summary), 0);
            EXPECT_EQ(summary.converted, 0);
            ASSERT_EQ(notes.Messages().size(), 1u);
            const std::string& message = notes.Messages()[0];
            EXPECT_NE(message.find(target), std::string::npos) << message;
            EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
            EXPECT_EQ(ReadBytes(target), "old contents\n");
            EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"astorb.dat", "out.bin"}));
        }
    }
    // Without the fault the same conversion replaces the file, its count
    // patched in after the buffer was written out.
    EXPECT_EQ(ConvertCatalogue(folder.File("astorb.dat"), target, Options(CatalogueFormat::Astorb)), 9000);
    EXPECT_EQ(ReadSet(target).records.size(), 9000u);
}

} // namespace

// A catalogue line with no end, 100 MB long: refused by its number as soon
// as it is longer than any record, the conversion's memory staying within
// 48 MB of what the test holds; nothing is written.
TEST(CatalogueConversion, ALineLongerThanAnyRecordIsRefusedByItsNumberWithinBoundedMemory)
{
    ScratchFolder folder;
    constexpr std::uintmax_t HundredMegabytes = std::uintmax_t {100} << 20;
    struct Case {
        const char* name;
        CatalogueFormat format;
        std::vector<std::string> lines; // the ended lines before the long one
        std::string start;              // the long line's first characters
        int number;                     // the long line's
    };
    const Case cases[] = {
        {"one-line.dat", CatalogueFormat::Astorb, {}, AstorbLine(Body("433", "Eros")), 1},
        {"third.dat",
         CatalogueFormat::Astorb,
         {AstorbLine(Body("433", "Eros")), AstorbLine(Body("1036", "Ganymed"))},
         AstorbLine(Body("1862", "Apollo")),
         3},
        {"one-line.csv", CatalogueFormat::Elements, {}, "Epoch JD 2459800.5", 1},
        {"third.csv",
         CatalogueFormat::PosVel,
         {"Epoch JD 2459800.5", "433,Eros,1,0,0,0,0.017,0,10,0.15"},
         "1036,Ganymed,2,0,0,0,0.012,0",
         3},
    };
    for (const Case& item : cases) {
        const std::string input = folder.Write(item.name, item.lines);
        {
            std::ofstream out(input, std::ios::binary | std::ios::app);
            out << item.start;
        }
        fs::resize_file(input, fs::file_size(input) + HundredMegabytes);
        const std::string target = folder.File(std::string(item.name) + ".bin");
        const std::string expected = LineTooLongMessage(item.number);
        const int code = ExitCodeWithBoundedMemory(std::size_t {48} << 20, [&] {
            NotifyCapture notes;
            const int converted = ConvertCatalogue(input, target, Options(item.format));
            return converted == 0 && notes.Messages() == std::vector<std::string> {expected} ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << item.name;
        EXPECT_FALSE(fs::exists(target)) << item.name;
        fs::remove(input);
    }
    EXPECT_EQ(LineTooLongMessage(3),
              "Convert : line 3 is longer than any catalogue record (4096 bytes)!\n"
              "No conversion made.");
}

// The longest line taken holds 4096 bytes before its end, a CR aside.
TEST(CatalogueConversion, ALineOf4096BytesIsReadAndALongerOneRefused)
{
    ScratchFolder folder;
    NotifyCapture notes;
    const std::string target = folder.File("out.bin");
    EXPECT_EQ(ConvertCatalogue(folder.Write("longest.dat", {AstorbLine(Body("433", "Eros"), 4096)}, "\r\n"),
                               target, Options(CatalogueFormat::Astorb)),
              1);
    EXPECT_TRUE(notes.Messages().empty());
    const std::vector<std::string> lines = {AstorbLine(Body("433", "Eros")),
                                            AstorbLine(Body("1036", "Ganymed"), 4097)};
    EXPECT_EQ(ConvertCatalogue(folder.Write("longer.dat", lines), target, Options(CatalogueFormat::Astorb)),
              0);
    EXPECT_EQ(notes.Messages(), std::vector<std::string> {LineTooLongMessage(2)});
    EXPECT_EQ(ReadSet(target).records.size(), 1u);
}
