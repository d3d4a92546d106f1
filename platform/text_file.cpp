#include "platform/text_file.h"

#include "platform/bounded_file.h"
#include "platform/file_name_text.h"
#include "platform/text_encoding.h"

#include <cerrno>

std::optional<std::string> ReadTextFile(const QString& path, QString* refusal)
{
    std::string why;
    const std::optional<std::string> bytes = ReadRegularFile(FileNameBytes(path), &why);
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
    const std::string name = FileNameBytes(path);
    int failure = write.Begin(name);
    if (failure == 0)
        failure = write.Write(bytes);
    if (failure == 0)
        failure = write.Commit();
    if (failure == ReadOnlyTarget && error)
        *error = FileNameText(ReadOnlyText(name));
    else if (failure == ForeignLinkTarget && error)
        *error = FileNameText(ForeignLinkText(write.RefusedLink()));
    else if (failure == ELOOP && error)
        *error = FileNameText(CannotOpenText(name));
    else if (failure != 0 && error)
        *error = QString::fromLocal8Bit(SystemErrorText(failure).c_str());
    return failure == 0 ? FileResult::Done : FileResult::Failed;
}
