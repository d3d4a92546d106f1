// Whole-file reads and safe whole-file writes.
#pragma once

#include <QString>

#include <optional>
#include <string>

// The file's text as UTF-8 (see FileBytesToUtf8), or nothing when it cannot
// be opened for reading.
[[nodiscard]] std::optional<std::string> ReadTextFile(const QString& path);

// Writes the bytes to a temporary file beside the target and renames it over
// the target once complete, so a failed write leaves the earlier file intact.
// On failure returns false and, when error is given, a readable reason.
[[nodiscard]] bool WriteFileReplacing(const QString& path, const std::string& bytes, QString* error = nullptr);
