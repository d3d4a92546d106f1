/*
 * Converts a text catalogue of minor-planet orbits into the binary minor-planet file, a record for
 * each accepted line. ConvertCatalogue first reads the epoch, from the first astorb record or from
 * the "jd" header of a separated file, then opens a replacing output, writes the header and hands
 * each parsed line to Conversion, which filters it and writes a record. Afterwards the record
 * count is patched into the header and the output committed. CatalogueReader bounds each line, and
 * any failure is told through Notify and returns 0; on success the count is returned.
 */
#include "minorplanets/conversion/catalogue_conversion.h"

#include "minorplanets/file/minor_planet_file.h"
#include "minorplanets/file/minor_planet_set.h"
#include "minorplanets/file/replacing_file.h"

#include "core/engine/notify.h"
#include "core/math/binary_stream.h"
#include "core/text/decimal_text.h"
#include "core/text/number_text.h"
#include "core/text/text_helpers.h"
#include "core/time/date_range.h"

#include "platform/bounded_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

namespace {

// Progress is reported every 256 lines, not on each line.
constexpr int ProgressEveryLines = 256;
// With excludeFirstFour, objects numbered 1 to 4 are left out.
constexpr int ExcludedLastNumber = 4;
// The record count sits 4 bytes into the header, where PatchCount overwrites it.
constexpr std::streamoff CountOffset = 4;

// Reads lines, reporting progress now and then. A line is held only up to
// the longest a catalogue may have: a longer one (a file without line ends,
// say) is refused by its number before more of it is read, so the memory
// stays flat whatever the file. The first line loses a leading UTF-8
// byte-order mark.
class CatalogueReader {
public:
    CatalogueReader(std::istream& in, std::int64_t size, const ConversionOptions& options)
        : in_(in), size_(size), options_(options)
    {
    }

    // False at the end of the input, and for a line too long, which has
    // then been told.
    bool Next(std::string& line)
    {
        if (refused_)
            return false;
        // Room for the longest line, a CR and the terminating null.
        char buffer[LongestCatalogueLine + 2];
        // getline stores at most sizeof buffer - 1 characters; it drops the newline it stops at
        // but counts it in gcount, and a full buffer with no newline sets failbit.
        in_.getline(buffer, sizeof buffer);
        const std::streamsize extracted = in_.gcount();
        // Nothing extracted at end of input means no more lines; an empty line still extracts its
        // newline.
        if (extracted == 0 && in_.eof())
            return false;
        ++lines_;
        // The buffer filled before a line end came.
        if (in_.fail() && !in_.eof()) {
            return Refuse();
        }
        // Without eof the line ended at a newline that gcount counted: "abc\r\n" gives gcount 5,
        // length 4, then 3 once the CR goes.
        const bool ended = !in_.eof();
        std::size_t length = static_cast<std::size_t>(extracted) - (ended ? 1 : 0);
        if (length > 0 && buffer[length - 1] == '\r')
            --length;
        // A line with no CR can fill the buffer one byte past the limit and still end in a
        // newline; it is refused here.
        if (length > LongestCatalogueLine)
            return Refuse();
        line.assign(buffer, length);
        // Only the first line may carry the byte-order mark.
        if (lines_ == 1 && line.starts_with(ByteOrderMark))
            line.erase(0, ByteOrderMark.size());
        if (options_.progress && lines_ % ProgressEveryLines == 0) {
            // A negative position from tellg is reported as the whole size.
            const std::streamoff at = in_.tellg();
            options_.progress(at < 0 ? size_ : static_cast<std::int64_t>(at), size_);
        }
        return true;
    }

    // Whether the input ended at a line too long rather than at its end.
    bool Refused() const { return refused_; }

private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    bool Refuse()
    {
        refused_ = true;
        // The message names the line, counted from 1.
        Notify(LineTooLongMessage(lines_).c_str());
        return false;
    }

    std::istream& in_;
    std::int64_t size_;
    const ConversionOptions& options_;
    std::int64_t lines_ = 0;
    bool refused_ = false;
};

int Fail(const char* message)
{
    // Tells the message and gives the 0 that ConvertCatalogue returns on failure.
    Notify(message);
    return 0;
}

// The epoch of a separated file from its first line: the number right after
// "jd" (any case); nothing, with the message told, when there is none or
// when it lies past the last date (the message then names the epoch read).
std::optional<double> SeparatedEpoch(CatalogueFormat format, const std::string& header)
{
    // Lower-cased only to find "jd"; the number is read from the original header at the same
    // offset.
    const std::string lower = AsciiLowerCase(header);
    const std::size_t at = lower.find("jd");
    if (at == std::string::npos) {
        Notify(BadRectangularMessage);
        return std::nullopt;
    }
    const std::string_view number = TrimBlanks(std::string_view(header).substr(at + 2));
    std::size_t length = 0;
    const double epoch = LeadingNumber(number, length);
    // Position-velocity files refuse with the rectangular-format message, others with the epoch
    // message.
    const char* refusal = format == CatalogueFormat::PosVel ? BadRectangularMessage : EpochNotFoundMessage;
    // The range test comes before the sign test so its message can show the digits read.
    if (epoch >= DatesEndJD()) {
        const std::string epochText(number.substr(0, length));
        Notify((std::string(refusal) + "\n" + DateRangeRefusal("Epoch JD " + epochText)).c_str());
        return std::nullopt;
    }
    if (!std::isfinite(epoch) || epoch <= 0.0) {
        Notify(refusal);
        return std::nullopt;
    }
    return epoch;
}

// The conversion proper, once the input is open and the epoch known.
class Conversion {
public:
    // search: the opposition search of the magnitude test, or null without it.
    Conversion(const ConversionOptions& options, double epoch, std::unique_ptr<OppositionSearch> search)
        : options_(options), epoch_(epoch), search_(std::move(search))
    {
    }

    // False when the conversion ends here.
    bool Take(const std::vector<std::string>& fields, std::ostream& out)
    {
        // A line whose first field gives no number counts as skipped and the conversion goes on.
        const std::optional<int> number = FieldCatalogueNumber(fields[0]);
        if (!number) {
            ++summary_.skipped;
            return true;
        }
        // With numbered-only, the first object numbered 0 ends the whole conversion, not just this
        // line.
        if ((options_.flags & ConvertNumberedOnly) != 0 && *number == 0)
            return false;
        CatalogueBody body;
        body.number = *number;
        body.name = MinorPlanetNameFromBytes(TrimBlanks(fields[1]));
        if ((options_.flags & ConvertFromList) != 0) {
            // Once as many matches as the list has entries are found, reading stops: a list of 3
            // numbers and 2 names stops after the fifth match.
            if (found_ >= options_.list.Entries())
                return false;
            if (!options_.list.Holds(body.number, body.name))
                return true;
            ++found_;
        }
        if (options_.excludeFirstFour && body.number >= 1 && body.number <= ExcludedLastNumber)
            return true;
        // A true return is a refusal of the line, counted as skipped.
        if (ReadCatalogueBody(options_.format, fields, epoch_, body)) {
            ++summary_.skipped;
            return true;
        }
        if (!Passes(body))
            return true;
        const MinorPlanetRecord record = RecordOf(body);
        // A record the reader refuses would make the whole file unreadable.
        if (CheckMinorPlanetRecord(record)) {
            ++summary_.skipped;
            return true;
        }
        // Once a write fails it stays failed, and Take returns false to end the loop.
        writeFailed_ = writeFailed_ || WriteMinorPlanetRecord(out, record);
        ++summary_.converted;
        return !writeFailed_;
    }

    const ConversionSummary& Summary() const { return summary_; }
    bool WriteFailed() const { return writeFailed_; }

private:
    bool Passes(const CatalogueBody& body) const
    {
        const std::uint32_t flags = options_.flags;
        if ((flags & ConvertClosestApproach) != 0 && !PassesClosestApproach(body, options_.limits[0]))
            return false;
        // Passes only when the magnitude is below limits[1]; a NaN magnitude fails.
        if (search_ && !(search_->OppositionMagnitude(body) < options_.limits[1]))
            return false;
        return PassesRangeFilters(body, flags, options_.limits);
    }

    static MinorPlanetRecord RecordOf(const CatalogueBody& body)
    {
        MinorPlanetRecord record;
        record.number = body.number;
        record.name = body.name;
        record.H = body.H;
        record.G = body.G;
        record.diameter = body.diameter;
        // The state goes in as a 1-by-6 matrix of the body's six values.
        record.states.rows = 1;
        record.states.columns = 6;
        record.states.data.assign(body.state, body.state + 6);
        return record;
    }

    const ConversionOptions& options_;
    double epoch_;
    std::unique_ptr<OppositionSearch> search_;
    ConversionSummary summary_;
    std::size_t found_ = 0;
    bool writeFailed_ = false;
};

bool PatchCount(std::ostream& out, int count)
{
    // Seeks back to the count in the header; true on failure, like the other writers here.
    out.seekp(CountOffset);
    BinaryWriter writer(out);
    writer.WriteInt32(count);
    return !writer.Ok() || !out;
}

} // namespace

int ConvertCatalogue(const std::string& input, const std::string& output, const ConversionOptions& options,
                     ConversionSummary* summary)
{
    if (summary != nullptr)
        *summary = {};
    BoundedFileStream in(input);
    if (!in.IsOpen())
        return Fail(in.Refusal().c_str());
    CatalogueReader reader(in, static_cast<std::int64_t>(in.Size()), options);

    const CatalogueFormat format = options.format;
    std::string line;
    std::optional<std::vector<std::string>> first;
    double epoch = 0.0;
    if (format == CatalogueFormat::Astorb) {
        // An astorb file has no header line: its first record carries the epoch and is also the
        // first record converted.
        if (!reader.Next(line))
            return reader.Refused() ? 0 : Fail(BadAstorbMessage);
        if (!(first = CatalogueFields(format, line, options.separator)))
            return Fail(BadAstorbMessage);
        const std::optional<double> astorbEpoch = AstorbEpoch(*first);
        if (!astorbEpoch)
            return Fail(BadAstorbMessage);
        epoch = *astorbEpoch;
    } else {
        // A separated file has a header line with the epoch, then records from the second line on.
        if (!reader.Next(line))
            return reader.Refused() ? 0 : Fail(EpochNotFoundMessage);
        const std::optional<double> separatedEpoch = SeparatedEpoch(format, line);
        if (!separatedEpoch)
            return 0;
        epoch = *separatedEpoch;
        if (!reader.Next(line))
            return reader.Refused() ? 0 : Fail(MissingDataMessage);
        if (!(first = CatalogueFields(format, line, options.separator)))
            return Fail(MissingDataMessage);
    }

    std::unique_ptr<OppositionSearch> search;
    // The magnitude test needs the opposition search built for this epoch, and refuses when it is
    // not available.
    if ((options.flags & ConvertOppositionMagnitude) != 0) {
        search = std::make_unique<OppositionSearch>(epoch);
        if (!search->Available())
            return Fail(OppositionEarthMissingMessage(epoch).c_str());
    }

    ReplacingFile file;
    std::string reason;
    // Open, like Commit, returns true on failure with the reason filled in.
    if (file.Open(output, &reason))
        return Fail(reason.c_str());
    MinorPlanetSet header;
    header.epoch = epoch;
    // The header goes first; the real count is patched in after the records.
    if (WriteMinorPlanetHeader(file.Stream(), header, 0)) {
        file.Abandon();
        return Fail(file.FailureMessage().c_str());
    }

    Conversion conversion(options, epoch, std::move(search));
    std::vector<std::string> fields = std::move(*first);
    // Lines that give no fields are passed over without being counted as skipped.
    while (conversion.Take(fields, file.Stream())) {
        std::optional<std::vector<std::string>> next;
        while (!next && reader.Next(line))
            next = CatalogueFields(format, line, options.separator);
        if (!next)
            break;
        fields = std::move(*next);
    }
    if (summary != nullptr)
        *summary = conversion.Summary();
    // A line too long voids the whole conversion, even records already written.
    if (reader.Refused()) {
        file.Abandon();
        if (summary != nullptr)
            summary->converted = 0;
        return 0;
    }
    const int count = conversion.Summary().converted;
    // The count is patched only when nonzero; a failed write or patch abandons the file.
    if (conversion.WriteFailed() || (count > 0 && PatchCount(file.Stream(), count))) {
        file.Abandon();
        if (summary != nullptr)
            summary->converted = 0;
        return Fail(file.FailureMessage().c_str());
    }
    // With no records the file is abandoned and the message adds how many lines were skipped, if
    // any.
    if (count == 0) {
        file.Abandon();
        std::string message = NoObjectConvertedMessage;
        if (conversion.Summary().skipped > 0)
            message += "\n" + std::to_string(conversion.Summary().skipped) +
                       " lines skipped (bad or non-elliptic data)";
        return Fail(message.c_str());
    }
    // The output is replaced only here; a failed commit reports nothing converted.
    if (file.Commit(&reason)) {
        if (summary != nullptr)
            summary->converted = 0;
        return Fail(reason.c_str());
    }
    return count;
}

std::string LineTooLongMessage(std::int64_t lineNumber)
{
    return "Convert : line " + std::to_string(lineNumber) + " is longer than any catalogue record ("
        + std::to_string(LongestCatalogueLine) + " bytes)!\nNo conversion made.";
}

std::string ConversionDoneMessage(const ConversionSummary& summary, const std::string& target,
                                  std::optional<double> milliseconds)
{
    // With a time the target goes on a line of its own.
    std::string message = std::to_string(summary.converted) + " objects converted";
    if (milliseconds)
        message += " in " + FixedText(*milliseconds, 1) + " milliseconds\nto " + target;
    else
        message += " to " + target;
    message += "\nLoad this file?";
    if (summary.skipped > 0)
        message += "\n" + std::to_string(summary.skipped) + " lines skipped (bad or non-elliptic data)";
    return message;
}
