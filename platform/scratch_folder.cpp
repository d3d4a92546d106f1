#include "platform/scratch_folder.h"

#include "platform/replacing_write.h"

#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view ScratchPrefix = "kelvane-scratch-";
constexpr std::size_t RandomPartLength = 6; // QTemporaryDir's XXXXXX

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The process id in a scratch folder's name "kelvane-scratch-<pid>-XXXXXX",
// or 0 when the name is not of that form.
pid_t ScratchOwner(std::string_view name)
{
    if (!name.starts_with(ScratchPrefix))
        return 0;
    name.remove_prefix(ScratchPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9 || name.size() != dash + 1 + RandomPartLength)
        return 0;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (!IsDigit(c))
            return 0;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : name.substr(dash + 1))
        if (!IsLetterOrDigit(c))
            return 0;
    return pid;
}

} // namespace

QString ScratchFolderTemplate()
{
    return QDir(QDir::tempPath())
        .filePath(
            QStringLiteral("%1%2-XXXXXX")
                .arg(QLatin1StringView(ScratchPrefix.data(), static_cast<qsizetype>(ScratchPrefix.size())))
                .arg(QCoreApplication::applicationPid()));
}

int RemoveStaleScratchFolders(const std::string& folder)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t owner = ScratchOwner(entry->path().filename().string());
        if (owner == 0 || !IsLeftoverOfEndedProcess(entry->path().string(), S_IFDIR, owner))
            continue;
        std::error_code ignored;
        if (std::filesystem::remove_all(entry->path(), ignored) > 0 && !ignored)
            ++removed;
    }
    return removed;
}
