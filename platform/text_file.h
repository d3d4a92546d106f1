// Whole-file reads and safe whole-file writes.
#pragma once

#include "core/seams/scoped_install.h"

#include <QString>

#include <optional>
#include <string>

// The file's text as UTF-8 (see FileBytesToUtf8), or nothing when it cannot
// be opened for reading.
[[nodiscard]] std::optional<std::string> ReadTextFile(const QString& path);

// Writes the bytes to a temporary file beside the target and renames it over
// the target once complete (flushed to the disk, with the rights of the file
// it replaces), so a failed write leaves the earlier file intact. A target
// that is a symbolic link stays a link: the file it names is replaced. On
// failure returns false and, when error is given, the system's reason taken
// at the step that failed (such as "No space left on device").
[[nodiscard]] bool WriteFileReplacing(const QString& path, const std::string& bytes, QString* error = nullptr);

// The steps of WriteFileReplacing, for tests that make one of them fail.
enum class WriteStep { Create, Write, Sync, Close, Rename };

// Decides, for each step, whether it fails: the errno it fails with, or 0.
class WriteFaults {
public:
    virtual ~WriteFaults() = default;
    virtual int ErrnoAt(WriteStep step) = 0;
};

// Installs faults (nullptr: none) and returns the ones it replaces.
WriteFaults* InstallWriteFaults(WriteFaults* faults);
using ScopedWriteFaults = ScopedInstall<WriteFaults, &InstallWriteFaults>;

// One step failing with one errno, every time.
class FailingWriteStep : public WriteFaults {
public:
    FailingWriteStep(WriteStep step, int error) : step_(step), error_(error) {}
    int ErrnoAt(WriteStep step) override { return step == step_ ? error_ : 0; }

private:
    WriteStep step_;
    int error_;
};
