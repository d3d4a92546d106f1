// Whole-file reads and safe whole-file writes.
#pragma once

#include "platform/file_result.h"
#include "platform/replacing_write.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// The file's text as UTF-8 (see FileBytesToUtf8), read to the size it had
// when opened, or nothing when it cannot be opened for reading, is not a
// regular file (a pipe, a device: see platform/bounded_file.h) or is larger
// than `largest` bytes (refused before it is read); the refusal, naming the
// file, in `refusal` when given.
[[nodiscard]] std::optional<std::string> ReadTextFile(const QString& path, std::uint64_t largest,
                                                      QString* refusal = nullptr);

// Writes the bytes to a temporary file beside the target and renames it over
// the target once complete (flushed to the disk, with the rights of the file
// it replaces), so a failed write leaves the earlier file intact. A target
// that is a symbolic link stays a link: the file it names is replaced. A
// target that may not be written is refused (error: "<path> is read-only;
// it is left as it was."), and so is one whose links do not end (error:
// "<path> cannot be opened.", as the readers say) and one reached through a
// link that another user may have planted (error: "<link> is a link owned
// by another user; nothing was written.", see ForeignLinkTarget). On other
// failures, when error is given, it holds the system's reason taken at the
// step that failed (such as "No space left on device").
FileResult WriteFileReplacing(const QString& path, const std::string& bytes, QString* error = nullptr);

// The reason WriteFileReplacing gives for a replacing write of the path
// that failed (see ReplacingWrite::Failure).
QString ReplacingWriteFailureText(const QString& path, const ReplacingWrite& write);

// The refusal of a save over a file that could not be read at start, so
// that what it held is not lost to the save: "<path> could not be read at
// start; it is left as it was."
QString UnreadAtStartText(const QString& path);
