#include "platform/text_file.h"

#include "platform/bounded_file.h"
#include "platform/file_name_text.h"
#include "platform/text_encoding.h"

#include <cerrno>

std::optional<std::string> ReadTextFile(const QString& path, std::uint64_t largest, QString* refusal)
{
    std::string why;
    const std::optional<std::string> bytes = ReadRegularFile(FileNameBytes(path), largest, &why);
    if (!bytes) {
        if (refusal)
            *refusal = FileNameText(why);
        return std::nullopt;
    }
    return FileBytesToUtf8(QByteArray::fromStdString(*bytes));
}

FileResult WriteFileReplacing(const QString& path, const std::string& bytes, QString* error)
{
    ReplacingWrite write;
    int failure = write.Begin(FileNameBytes(path));
    if (failure == 0)
        failure = write.Write(bytes);
    if (failure == 0)
        failure = write.Commit();
    if (failure != 0 && error)
        *error = ReplacingWriteFailureText(path, write);
    return failure == 0 ? FileResult::Done : FileResult::Failed;
}

QString UnreadAtStartText(const QString& path)
{
    return QStringLiteral("%1 could not be read at start; it is left as it was.").arg(path);
}

QString ReplacingWriteFailureText(const QString& path, const ReplacingWrite& write)
{
    const int failure = write.Failure();
    if (failure == ReadOnlyTarget)
        return FileNameText(ReadOnlyText(FileNameBytes(path)));
    if (failure == ForeignLinkTarget)
        return FileNameText(ForeignLinkText(write.RefusedLink()));
    if (failure == ELOOP)
        return FileNameText(CannotOpenText(FileNameBytes(path)));
    return QString::fromLocal8Bit(SystemErrorText(failure).c_str());
}
