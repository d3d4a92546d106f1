#include "ephemeris/positions/general_ephemeris.h"

#include "shell/worksheet/worksheet_writer.h"

#include <utility>

void WriteEphemerisRows(EphemerisRows rows, int dateCount, const FrameCode& code,
                        const std::vector<std::string>& titleLines, WorksheetWriter& writer)
{
    writer.groupsAreBodies = 1;
    writer.headingRowCount = 1;
    const int rowCount = rows.results.rows;
    writer.ephemerisResults = std::move(rows.results);
    writer.bodyIds = std::move(rows.bodyIds);
    writer.dateCount = dateCount;
    writer.kind = EphemerisKind(code) == 1 ? KindEphemerisEcliptic : KindEphemerisEquator;
    writer.groupCount = dateCount > 0 ? rowCount / dateCount : 0;
    StartSheet(writer, 9, rowCount + 4);
    writer.topocentric = code[1] == 'H' ? 1 : 0;
    for (std::size_t i = 0; i < titleLines.size(); ++i) {
        if (i == 0)
            SetFirstTitleLine(writer, titleLines[i]);
        else if (i + 1 == titleLines.size())
            AddLastTitleLine(writer, titleLines[i]);
        else
            AddTitleLine(writer, titleLines[i]);
    }
}

std::string WriteGeneralEphemeris(const EphemerisTableRequest& request, const StationLines& station,
                                  WorksheetWriter& writer)
{
    EphemerisRows rows = ComputeEphemerisRows(
        request.dates, static_cast<int>(request.dates.size()), request.bodies, request.centre, request.code,
        [&writer](int done, int dates) { return RunGoesOn(writer, done, dates); });
    // A cancelled run keeps the dates it computed.
    const int dateCount = rows.datesDone;
    writer.sheetDates.assign(request.dates.begin(), request.dates.begin() + dateCount);
    std::string title = GeneralRunTitle(rows.bodyIds, request.frameText);
    WriteEphemerisRows(std::move(rows), dateCount, request.code,
                       EphemerisTitleLines(request.code, request.titleLine, request.subtitleLine,
                                           request.suffix, station),
                       writer);
    return title;
}
