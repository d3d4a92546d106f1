/*
 * Reads, checks and writes the binary minor-planet file. Reading goes through
 * MinorPlanetFileInput, which counts down the bytes measured at construction, so a size taken from
 * the file is refused before anything is allocated when it exceeds the rest. ReadMinorPlanetFile
 * checks the header, reads each record with ReadMinorPlanetRecord, then requires the rows the
 * header gives and no trailing bytes. CheckMinorPlanetSet applies the same header and record rules
 * to a set in memory, so a writer learns beforehand whether the reader would refuse it. Every
 * function here returns true on refusal or failure.
 */
#include "minorplanets/file/minor_planet_file.h"

#include "core/text/utf8_text.h"
#include "core/time/date_range.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iomanip>
#include <istream>
#include <locale>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

namespace {

// Number, name length, H, G, diameter, rows and columns.
constexpr std::int64_t RecordFixedBytes = 4 + 4 + 3 * 8 + 4 + 4;
// Each state row is six doubles, 48 bytes; StatesProblem looks at the first three of a row as a
// position.
constexpr int StateColumns = 6;
constexpr std::int64_t StateRowBytes = StateColumns * 8;

// Every body holds one row at least, so a set has at most this many bodies
// within the tables' bound, each with a name of at most 19 characters.
constexpr std::int64_t LargestNameBytes = 4 * static_cast<std::int64_t>(MinorPlanetNameCharacters);
// A body holds at least one 48-byte row, so tables at the bound give at most
// MaxIntegratedTableBytes / 48 bodies, each with 40 fixed bytes and a name of at most 4 bytes per
// character; all of that plus the header must fit under the size the reader accepts.
static_assert(MinorPlanetHeaderBytes + MaxIntegratedTableBytes
                      + MaxIntegratedTableBytes / StateRowBytes * (RecordFixedBytes + LargestNameBytes)
                  <= static_cast<std::int64_t>(LargestMinorPlanetFile),
              "a file the program writes must load again");

// Always true, so callers can write `return Refuse(...)`; a null reason just skips storing the
// text.
bool Refuse(std::string* reason, std::string text)
{
    if (reason != nullptr)
        *reason = std::move(text);
    return true;
}

std::string BodyText(std::size_t index)
{
    // Indices are zero-based, messages one-based: index 0 reads "body 1".
    return "body " + std::to_string(index + 1);
}

bool DatesAreNumbers(double epoch, double start, double end)
{
    return std::isfinite(epoch) && std::isfinite(start) && std::isfinite(end);
}

// A JD as a short text, whatever its size: 2459800.5, 1e+300.
std::string JulianDayText(double jd)
{
    std::ostringstream text;
    // The classic locale keeps '.' as the decimal point whatever the global locale is; ten
    // significant digits print 2459800.5 in full.
    text.imbue(std::locale::classic());
    text << std::setprecision(10) << jd;
    return text.str();
}

// Why the dates of a header with valid rows cannot be used, or nothing: an
// epoch, or an integrated span, outside the dates the program computes
// with, or an integrated set whose epoch is not one of its rows' dates.
std::optional<std::string> DatesProblem(int integrated, double epoch, double start, double end)
{
    // The epoch is checked for every set; start and end only matter, and are only checked, when
    // the set is integrated.
    if (IsJulianDayOutsideDates(epoch))
        return DateRangeRefusal("the epoch JD " + JulianDayText(epoch));
    if (integrated == 0)
        return std::nullopt;
    if (IsJulianDayOutsideDates(start) || IsJulianDayOutsideDates(end))
        return DateRangeRefusal("the integrated span from JD " + JulianDayText(start) + " to JD "
                                + JulianDayText(end));
    // The epoch must lie a whole number of steps from start, within 1e-9 of a step: with the
    // 20-day step the message names, start 2459800.5 and epoch 2459840.5 give 2 steps and pass,
    // epoch 2459850.5 gives 2.5 and is refused.
    const double steps = (epoch - start) / MinorPlanetRowStepDays;
    if (std::abs(steps - std::round(steps)) > 1e-9)
        return "its epoch JD " + JulianDayText(epoch) + " is not on the 20-day grid of its rows from JD "
            + JulianDayText(start);
    return std::nullopt;
}

std::string BodiesText(std::int64_t count)
{
    return std::to_string(count) + (count == 1 ? " body" : " bodies");
}

// Why no state can be carried from the table's rows (values as read or as
// they would be written), or null: a value that is not a finite number, or
// a position at the Sun's centre.
const char* StatesProblem(const std::vector<double>& values, std::int64_t rows)
{
    // Indices past the vector's end read as 0, so an in-memory table with fewer than rows × 6
    // values is reported as a state at the Sun's centre instead of being read out of range.
    const auto value = [&](std::int64_t k) {
        return k < static_cast<std::int64_t>(values.size()) ? values[static_cast<std::size_t>(k)] : 0.0;
    };
    for (std::int64_t row = 0; row < rows; ++row) {
        const std::int64_t first = row * StateColumns;
        for (int k = 0; k < StateColumns; ++k)
            if (!std::isfinite(value(first + k)))
                return "a state holds a value that is not a finite number";
        // Only an exact zero in all three of the first columns counts.
        if (value(first) == 0.0 && value(first + 1) == 0.0 && value(first + 2) == 0.0)
            return "a state lies at the centre of the Sun";
    }
    return nullptr;
}

// The header fields as read, before any of them is checked.
struct Header {
    std::int32_t count = 0;
    double epoch = 0.0;
    double start = 0.0;
    double end = 0.0;
    std::int32_t integrated = 0;
};

// The number of rows the dates of an integrated set give, or -1 when its
// span is not a whole number of steps.
std::int64_t RowsOfIntegratedSpan(double start, double end)
{
    // start == end is one row; end before start is refused.
    if (!std::isfinite(start) || !std::isfinite(end) || end < start)
        return -1;
    const double steps = (end - start) / MinorPlanetRowStepDays;
    const double whole = std::round(steps);
    // The count must fit the int32 each record stores its rows in. Example: a span of 40 days
    // gives steps 2 and 3 rows.
    if (std::abs(steps - whole) > 1e-9 || whole + 1.0 > static_cast<double>(INT_MAX))
        return -1;
    return static_cast<std::int64_t>(whole) + 1;
}

// The rows every record of a set with this header holds: one, with start
// and end 0, when it is not integrated; one every 20 days from start to end
// when it is. -1, with the reason, for a header the program never writes.
std::int64_t RowsOfEveryRecord(int integrated, double start, double end, std::string* reason)
{
    if (integrated == 0) {
        // A set that is not integrated must carry start and end of exactly 0.
        if (start != 0.0 || end != 0.0) {
            Refuse(reason, "it is not integrated but gives an integrated span");
            return -1;
        }
        return 1;
    }
    if (integrated != 1) {
        Refuse(reason, "its integration flag is " + std::to_string(integrated) + ", neither 0 nor 1");
        return -1;
    }
    const std::int64_t rows = RowsOfIntegratedSpan(start, end);
    // RowsOfIntegratedSpan returns -1 for a non-finite span, an end before start, a span off the
    // step grid or too many rows.
    if (rows < 0)
        Refuse(reason, "its integrated span is not a whole number of 20-day steps");
    return rows;
}

std::string RowsRefusal(std::size_t index, std::int64_t rows, std::int64_t expected)
{
    return BodyText(index) + ": " + std::to_string(rows) + " rows of states where " + std::to_string(expected)
        + " were expected";
}

// The reader's blocks: no larger than the file, whose sizes are all the
// reader allocates for.
std::size_t ReadAheadBytes(std::int64_t fileBytes)
{
    // An unknown size (-1) gets 4096-byte blocks; otherwise the block is the file's size capped at
    // 64 KiB, so a 100-byte file gets a 100-byte block.
    return fileBytes < 0 ? 4096 : static_cast<std::size_t>(std::min<std::int64_t>(fileBytes, 64 * 1024));
}

} // namespace

// bytesLeft_ is declared before reader_, so it is set first and reader_ can be sized from it; a
// temporary reader measures what remains.
MinorPlanetFileInput::MinorPlanetFileInput(std::istream& file)
    : bytesLeft_(BinaryReader(file).Remaining()), reader_(file, ReadAheadBytes(bytesLeft_))
{
}

bool MinorPlanetFileInput::Take(std::int64_t bytes)
{
    // With an unknown size (-1) no count is kept and every non-negative take passes; otherwise the
    // bytes are deducted before the read is tried.
    if (bytes < 0 || (bytesLeft_ >= 0 && bytes > bytesLeft_))
        return false;
    if (bytesLeft_ >= 0)
        bytesLeft_ -= bytes;
    return true;
}

bool MinorPlanetFileInput::ReadInt32(std::int32_t& value)
{
    return Take(4) && reader_.ReadInt32(value);
}

bool MinorPlanetFileInput::ReadUInt32(std::uint32_t& value)
{
    return Take(4) && reader_.ReadUInt32(value);
}

bool MinorPlanetFileInput::ReadDouble(double& value)
{
    return Take(8) && reader_.ReadDouble(value);
}

bool MinorPlanetFileInput::ReadDoubles(double* out, std::int64_t count)
{
    // Beyond INT64_MAX / 8 the byte count count * 8 would overflow.
    if (count < 0 || count > INT64_MAX / 8)
        return false;
    return Take(count * 8) && reader_.ReadDoubles(out, static_cast<std::size_t>(count));
}

bool MinorPlanetFileInput::ReadBytes(std::string& out, std::int64_t count)
{
    // A negative count is refused by Take before the cast to size_t.
    return Take(count) && reader_.ReadBytes(out, static_cast<std::size_t>(count));
}

std::string MinorPlanetNameFromBytes(std::string_view bytes)
{
    // Bytes after the first zero byte are dropped; without a zero the whole string is kept.
    const std::string_view stored = bytes.substr(0, bytes.find('\0'));
    return CharacterSlice(Utf8OrLatin1(stored), 0, MinorPlanetNameCharacters);
}

bool ReadMinorPlanetRecord(MinorPlanetFileInput& file, MinorPlanetRecord& record, std::string* reason)
{
    std::int32_t number = 0;
    std::int32_t nameLength = 0;
    if (!file.ReadInt32(number) || !file.ReadInt32(nameLength))
        return Refuse(reason, "the file ends inside a record");
    // Catches the plain case early; a name made only of zero bytes is caught after decoding.
    if (number == 0 && nameLength == 0)
        return Refuse(reason, "a record has neither number nor name");
    if (nameLength < 0)
        return Refuse(reason, "a record has a negative name length");
    std::string nameBytes;
    if (!file.ReadBytes(nameBytes, nameLength))
        return Refuse(reason, "a name is longer than the rest of the file");

    double H = 0.0;
    double G = 0.0;
    double diameter = 0.0;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    if (!file.ReadDouble(H) || !file.ReadDouble(G) || !file.ReadDouble(diameter) ||
        !file.ReadInt32(rows) || !file.ReadInt32(columns))
        return Refuse(reason, "the file ends inside a record");
    if (columns != StateColumns)
        return Refuse(reason, "a state table has " + std::to_string(columns) + " columns, not 6");
    if (rows < 1)
        return Refuse(reason, "a state table has " + std::to_string(rows) + " rows");
    const std::int64_t values = static_cast<std::int64_t>(rows) * StateColumns;
    // The table is checked against the bytes left before the vector is allocated; rows × 6 × 8
    // stays far inside int64.
    if (file.BytesLeft() >= 0 && values * 8 > file.BytesLeft())
        return Refuse(reason, "a state table of " + std::to_string(rows) +
                                  " rows is longer than the rest of the file");
    std::vector<double> states(static_cast<std::size_t>(values));
    if (!file.ReadDoubles(states.data(), values))
        return Refuse(reason, "the file ends inside a state table");
    if (const char* problem = StatesProblem(states, rows))
        return Refuse(reason, problem);

    // A name of zero bytes only is no name either; such a record could not
    // be written back readably.
    std::string name = MinorPlanetNameFromBytes(nameBytes);
    if (number == 0 && name.empty())
        return Refuse(reason, "a record has neither number nor name");

    // The record is only assigned once every check has passed, so a refused read leaves it
    // untouched.
    record.number = number;
    record.name = std::move(name);
    record.H = H;
    record.G = G;
    record.diameter = diameter;
    record.states.data = std::move(states);
    record.states.rows = rows;
    record.states.columns = columns;
    return false;
}

bool ReadMinorPlanetFile(MinorPlanetSet& set, std::istream& stream, std::string* reason)
{
    MinorPlanetFileInput file(stream);
    // Refusing an unknown size here means every later Take has a limit to check against.
    if (file.BytesLeft() < 0)
        return Refuse(reason, "the file's size cannot be read");

    std::uint32_t tag = 0;
    if (!file.ReadUInt32(tag) || tag != MinorPlanetFileTag)
        return Refuse(reason, "it is not a minor-planet file");
    Header header;
    if (!file.ReadInt32(header.count))
        return Refuse(reason, "the file ends inside its header");
    if (header.count <= 0)
        return Refuse(reason, "it holds " + std::to_string(header.count) + " bodies");
    if (!file.ReadDouble(header.epoch) || !file.ReadDouble(header.start) || !file.ReadDouble(header.end) ||
        !file.ReadInt32(header.integrated))
        return Refuse(reason, "the file ends inside its header");
    if (!DatesAreNumbers(header.epoch, header.start, header.end))
        return Refuse(reason, "its epoch or its integrated span is not a finite date");
    // The smallest record is 40 fixed bytes plus one 48-byte row, 88 bytes; dividing avoids
    // overflow: 880 bytes left admit 10 bodies.
    const std::int64_t minimumRecordBytes = RecordFixedBytes + StateRowBytes;
    if (header.count > file.BytesLeft() / minimumRecordBytes)
        return Refuse(reason, "its " + std::to_string(header.count) +
                                  " bodies do not fit in the rest of the file");
    // RowsOfEveryRecord has already stored its reason.
    const std::int64_t expectedRows = RowsOfEveryRecord(header.integrated, header.start, header.end, reason);
    if (expectedRows < 0)
        return true;
    // The bound is divided down rather than rows × 48 × count multiplied up, which could overflow;
    // count is positive here.
    if (expectedRows > MaxIntegratedTableBytes / StateRowBytes / header.count)
        return Refuse(reason,
                      "its " + BodiesText(header.count) + " of " + std::to_string(expectedRows)
                          + (expectedRows == 1 ? " row" : " rows")
                          + " each would hold more than 2 GB of states");
    // The grid check runs after the span check, once start and end are known finite and
    // consistent.
    if (const std::optional<std::string> problem =
            DatesProblem(header.integrated, header.epoch, header.start, header.end))
        return Refuse(reason, *problem);

    std::vector<MinorPlanetRecord> records;
    // Room for the bodies as they come: a header counts them, but only the
    // records read show they are there.
    records.reserve(static_cast<std::size_t>(std::min<std::int32_t>(header.count, 1 << 16)));
    for (std::int32_t k = 0; k < header.count; ++k) {
        MinorPlanetRecord record;
        std::string why;
        // The record's reason is taken apart so the message can name the body; records.size()
        // equals k here.
        if (ReadMinorPlanetRecord(file, record, &why))
            return Refuse(reason, BodyText(records.size()) + ": " + why);
        if (record.states.rows != expectedRows)
            return Refuse(reason, RowsRefusal(records.size(), record.states.rows, expectedRows));
        records.push_back(std::move(record));
    }
    // Bytes after the last counted record are refused rather than ignored.
    if (file.BytesLeft() > 0)
        return Refuse(reason,
                      "its header counts " + BodiesText(header.count) + ", but "
                          + std::to_string(file.BytesLeft()) + " bytes follow the last of them");

    // The set is only assigned after the whole file has passed, so a refused file leaves it as it
    // was.
    set.epoch = header.epoch;
    set.start = header.start;
    set.end = header.end;
    set.integrated = header.integrated;
    set.records = std::move(records);
    return false;
}

bool CheckMinorPlanetRecord(const MinorPlanetRecord& record, std::string* reason)
{
    // The name is judged as the reader will decode it, so a name beginning with a zero byte counts
    // as none.
    if (record.number == 0 && MinorPlanetNameFromBytes(record.name).empty())
        return Refuse(reason, "a record has neither number nor name");
    // The name length is written as an int32.
    if (record.name.size() > static_cast<std::size_t>(INT32_MAX))
        return Refuse(reason, "a name is too long");
    if (record.states.columns != StateColumns)
        return Refuse(reason, "a state table has " + std::to_string(record.states.columns) + " columns, not 6");
    if (record.states.rows < 1)
        return Refuse(reason, "a state table has " + std::to_string(record.states.rows) + " rows");
    if (const char* problem = StatesProblem(record.states.data, record.states.rows))
        return Refuse(reason, problem);
    return false;
}

bool CheckMinorPlanetSet(const MinorPlanetSet& set, std::string* reason)
{
    // The count is written as an int32, and the reader refuses a count of 0.
    if (set.records.empty() || set.records.size() > static_cast<std::size_t>(INT32_MAX))
        return Refuse(reason, "it holds " + std::to_string(set.records.size()) + " bodies");
    if (!DatesAreNumbers(set.epoch, set.start, set.end))
        return Refuse(reason, "its epoch or its integrated span is not a finite date");
    const std::int64_t expectedRows = RowsOfEveryRecord(set.integrated, set.start, set.end, reason);
    if (expectedRows < 0)
        return true;
    if (const std::optional<std::string> problem =
            DatesProblem(set.integrated, set.epoch, set.start, set.end))
        return Refuse(reason, *problem);
    for (std::size_t k = 0; k < set.records.size(); ++k) {
        const MinorPlanetRecord& record = set.records[k];
        std::string why;
        if (CheckMinorPlanetRecord(record, &why))
            return Refuse(reason, BodyText(k) + ": " + why);
        if (record.states.rows != expectedRows)
            return Refuse(reason, RowsRefusal(k, record.states.rows, expectedRows));
    }
    return false;
}

bool WriteMinorPlanetHeader(std::ostream& stream, const MinorPlanetSet& set, std::int32_t count)
{
    BinaryWriter out(stream);
    out.WriteUInt32(MinorPlanetFileTag);
    out.WriteInt32(count);
    out.WriteDouble(set.epoch);
    out.WriteDouble(set.start);
    out.WriteDouble(set.end);
    out.WriteInt32(set.integrated);
    // Ok is asked once after all writes, so a failure anywhere in the header is reported.
    return !out.Ok();
}

bool WriteMinorPlanetRecord(std::ostream& stream, const MinorPlanetRecord& record)
{
    BinaryWriter out(stream);
    out.WriteInt32(record.number);
    // CheckMinorPlanetRecord refuses names whose size would not fit this cast.
    out.WriteInt32(static_cast<std::int32_t>(record.name.size()));
    out.WriteBytes(record.name);
    out.WriteDouble(record.H);
    out.WriteDouble(record.G);
    out.WriteDouble(record.diameter);
    // The table is written in the matrix archive form: rows, columns, then the values.
    MatrixWrite(record.states, out);
    return !out.Ok();
}

bool WriteMinorPlanetFile(std::ostream& stream, const MinorPlanetSet& set)
{
    // CheckMinorPlanetSet keeps the record count within int32, so this cast holds for a checked
    // set.
    if (WriteMinorPlanetHeader(stream, set, static_cast<std::int32_t>(set.records.size())))
        return true;
    for (const MinorPlanetRecord& record : set.records)
        if (WriteMinorPlanetRecord(stream, record))
            return true;
    return false;
}
