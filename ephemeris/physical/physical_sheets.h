// The worksheets of the physical ephemerides: illumination and rotation of
// the planets, one block of planets per date, and Saturn's rings, one row
// per date. The caller has opened the worksheet and set its dateCount; the
// first dateCount dates of `dates` are written (never more than it holds).
// A planet whose position is void at a date gets a row of blanks.
#pragma once

#include "core/bodies/body_id.h"
#include "core/time/time_types.h"

#include <string>
#include <vector>

class WorksheetWriter;

void WriteIlluminationSheet(WorksheetWriter& writer, const std::vector<Instant>& dates,
                            const std::vector<BodyId>& planets);
void WriteRotationSheet(WorksheetWriter& writer, const std::vector<Instant>& dates,
                        const std::vector<BodyId>& planets);
void WriteSaturnRingsSheet(WorksheetWriter& writer, const std::vector<Instant>& dates);

// The cell texts of one row of each sheet.
std::vector<std::string> IlluminationRowTexts(const double illumination[9]);
std::vector<std::string> RotationRowTexts(const double rotation[8]);
std::vector<std::string> SaturnRingRowTexts(const double ring[8]);
