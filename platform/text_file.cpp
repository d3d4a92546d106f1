#include "platform/text_file.h"

#include "platform/bounded_file.h"
#include "platform/text_encoding.h"

#include <QFile>

#include <cerrno>

std::optional<std::string> ReadTextFile(const QString& path, std::uint64_t largest, QString* refusal)
{
    std::string why;
    const std::optional<std::string> bytes =
        ReadRegularFile(QFile::encodeName(path).toStdString(), largest, &why);
    if (!bytes) {
        if (refusal)
            *refusal = QString::fromStdString(why);
        return std::nullopt;
    }
    return FileBytesToUtf8(QByteArray::fromStdString(*bytes));
}

FileResult WriteFileReplacing(const QString& path, const std::string& bytes, QString* error)
{
    ReplacingWrite write;
    int failure = write.Begin(path.toStdString());
    if (failure == 0)
        failure = write.Write(bytes);
    if (failure == 0)
        failure = write.Commit();
    if (failure != 0 && error)
        *error = ReplacingWriteFailureText(path, failure);
    return failure == 0 ? FileResult::Done : FileResult::Failed;
}

QString ReplacingWriteFailureText(const QString& path, int failure)
{
    if (failure == ReadOnlyTarget)
        return QString::fromStdString(ReadOnlyText(path.toStdString()));
    if (failure == ELOOP)
        return QString::fromStdString(CannotOpenText(path.toStdString()));
    return QString::fromLocal8Bit(SystemErrorText(failure).c_str());
}
