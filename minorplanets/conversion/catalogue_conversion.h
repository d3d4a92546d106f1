// Conversion of a minor-planet catalogue (text) into a minor-planet file
// with one state per body at the catalogue's common epoch. The input is
// read line by line and each accepted body written as it comes, so memory
// stays flat whatever the size of the catalogue.
#pragma once

#include "minorplanets/conversion/asteroid_list.h"
#include "minorplanets/conversion/catalogue_records.h"
#include "minorplanets/conversion/conversion_filters.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

inline constexpr const char* EpochNotFoundMessage = "Epoch not found!\nNo conversion made.";
inline constexpr const char* BadRectangularMessage = "Bad rectangular Format!\nNo conversion made.";
inline constexpr const char* MissingDataMessage = "Convert : missing data!";
inline constexpr const char* BadAstorbMessage = "Bad ASTORB Format!\nNo conversion made.";
inline constexpr const char* NoObjectConvertedMessage = "No object converted";

// The longest line a catalogue may hold, its line end aside: longer than
// any record of the formats. A longer line is refused before it is held.
inline constexpr std::size_t LongestCatalogueLine = 4096;

// "Convert : line %d is longer than any catalogue record (4096 bytes)!\nNo
// conversion made."
std::string LineTooLongMessage(std::int64_t lineNumber);

struct ConversionOptions {
    CatalogueFormat format = CatalogueFormat::Astorb;
    std::uint32_t flags = 0;   // ConversionFlag bits
    ConversionLimits limits{};
    char separator = ',';      // of the separated formats
    bool excludeFirstFour = true;  // leave out numbers 1 to 4
    AsteroidList list;         // with ConvertFromList
    // Called now and then with the bytes read and the input's size.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
};

struct ConversionSummary {
    int converted = 0;
    int skipped = 0;  // record lines with bad or non-elliptic data
};

// Converts the input catalogue into the output file, which is replaced
// only when at least one body was converted and the file was written
// completely; otherwise it is left as it was and no other file remains.
// Every failure is told to the user (Notify). Returns the number of bodies
// written, 0 when none or on failure.
int ConvertCatalogue(const std::string& input, const std::string& output, const ConversionOptions& options,
                     ConversionSummary* summary = nullptr);

// The question after a conversion: "%d objects converted in %.1f
// milliseconds\nto %s\nLoad this file?" when the time is given, else "%d
// objects converted to %s\nLoad this file?", then, when lines were
// skipped, "\n%d lines skipped (bad or non-elliptic data)".
std::string ConversionDoneMessage(const ConversionSummary& summary, const std::string& target,
                                  std::optional<double> milliseconds);
