#include "shell/worksheet/worksheet_file.h"

#include "platform/bounded_file.h"
#include "platform/file_name_text.h"
#include "platform/text_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

std::string WorksheetFileLine(const std::vector<std::string>& cells, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += separator;
        line += cells[i];
    }
    line += "\r\n";
    return line;
}

FileResult SaveWorksheetFile(const QString& path, const std::string& text, QString* error)
{
    return WriteFileReplacing(path, text, error);
}

FileResult AppendWorksheetFile(const QString& path, const std::string& text, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return FileResult::Failed;
    };
    // The earlier bytes are copied block by block into the new file, never
    // held whole.
    std::optional<BoundedFileStream> earlier;
    // The file is named by the bytes Save writes it under.
    const std::string name = FileNameBytes(path);
    std::error_code unknown;
    const std::filesystem::file_status target = std::filesystem::status(name, unknown);
    if (std::filesystem::exists(target)) {
        // A pipe would never end, a device such as /dev/zero neither: such a
        // target is refused before anything is read, as Save refuses it.
        if (!std::filesystem::is_regular_file(target))
            return fail(QString::fromStdString(SystemErrorText(NotRegularTarget)));
        earlier.emplace(name, LargestAppendTarget);
        if (!earlier->IsOpen())
            return fail(QString::fromStdString(earlier->Refusal()));
    }
    ReplacingWrite write;
    int failure = write.Begin(name);
    if (earlier) {
        std::vector<char> block(1 << 20);
        std::uint64_t copied = 0;
        while (failure == 0
               && earlier->read(block.data(), static_cast<std::streamsize>(block.size())).gcount() > 0) {
            const auto got = static_cast<std::size_t>(earlier->gcount());
            failure = write.Write(std::string_view(block.data(), got));
            copied += got;
        }
        if (failure == 0 && copied != earlier->Size()) {
            write.Abandon();
            return fail(QStringLiteral("%1 could not be read to its end; it is left as it was.").arg(path));
        }
    }
    if (failure == 0)
        failure = write.Write(text);
    if (failure == 0)
        failure = write.Commit();
    return failure == 0 ? FileResult::Done : fail(ReplacingWriteFailureText(path, write));
}
