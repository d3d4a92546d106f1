// Worksheet text files (Save, Save As, Append): one line per grid row, the
// padded cell texts joined by the separator option, lines ended by CR LF,
// UTF-8. Nothing reads them back.
#pragma once

#include "platform/file_result.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// The cells joined by the separator (no separator after the last), then
// CR LF.
std::string WorksheetFileLine(const std::vector<std::string>& cells, char separator);

// Writes the text as the whole file. The text goes to a temporary file in
// the same folder, renamed over the target once complete: on failure
// `error` says why and an earlier file is left as it was.
FileResult SaveWorksheetFile(const QString& path, const std::string& text, QString* error);

// The most bytes a file that Append adds to may hold: a larger one is
// refused before it is read.
inline constexpr std::uint64_t LargestAppendTarget = std::uint64_t {4} << 30;

// Adds the text at the end of the file, creating it when missing; the
// earlier bytes (as far as the file reached when opened) are kept as they
// are. Written the same safe way. A target that is no regular file (a pipe,
// a device, a folder, or a link to one) is refused before it is read, with
// Save's reason, and so is one larger than LargestAppendTarget.
FileResult AppendWorksheetFile(const QString& path, const std::string& text, QString* error);
