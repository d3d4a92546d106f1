#include "platform/text_encoding.h"

#include <QStringDecoder>

std::string FileBytesToUtf8(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(view);
    Q_UNUSED(decoded);
    if (!utf8.hasError())
        return std::string(view.data(), static_cast<size_t>(view.size()));
    return QString::fromLatin1(view).toStdString();
}
