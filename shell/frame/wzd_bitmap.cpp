#include "shell/frame/wzd_bitmap.h"

#include "shell/frame/builtin_resources.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QtEndian>

#include <cstdint>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderMinimumSize = 40;
constexpr QRgb LightGrey = 0xFFC0C0C0;

std::uint32_t Little32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

std::uint16_t Little16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

} // namespace

QString BitmapResourcePath(int resourceId)
{
    return QStringLiteral(":/bitmaps/%1.bmp").arg(resourceId);
}

bool CWzdBitmap::LoadWithPalette(int resourceId, bool replaceGrey)
{
    LoadBuiltInResources();
    QFile file(BitmapResourcePath(resourceId));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return LoadWithPalette(file.readAll(), replaceGrey);
}

bool CWzdBitmap::LoadWithPalette(const QByteArray& bitmap, bool replaceGrey)
{
    width = 0;
    height = 0;
    palette.reset();
    picture = QPixmap();

    // The resource form starts at the info header; a file has its own
    // header before it, which gives the pixels' offset.
    QByteArray dib = bitmap;
    if (dib.startsWith("BM"))
        dib = dib.mid(FileHeaderSize);
    if (dib.size() < InfoHeaderMinimumSize)
        return true;
    const std::uint32_t headerSize = Little32(dib, 0);
    if (headerSize < InfoHeaderMinimumSize || headerSize > static_cast<std::uint32_t>(dib.size()))
        return true;
    const int bitCount = Little16(dib, 14);
    const std::uint32_t coloursUsed = Little32(dib, 32);
    std::uint32_t entries = coloursUsed;
    if (entries == 0)
        entries = bitCount <= 8 ? (1u << bitCount) : 0;
    const qint64 tableEnd = static_cast<qint64>(headerSize) + 4 * static_cast<qint64>(entries);
    if (tableEnd > dib.size())
        return true;

    // The header and colour table are copied before any change.
    QByteArray copy = dib;
    if (entries > 0) {
        const QRgb face = QApplication::palette().color(QPalette::Button).rgba();
        QList<QRgb> colours;
        for (std::uint32_t i = 0; i < entries; ++i) {
            const int at = static_cast<int>(headerSize + 4 * i);
            const auto blue = static_cast<unsigned char>(copy[at]);
            const auto green = static_cast<unsigned char>(copy[at + 1]);
            const auto red = static_cast<unsigned char>(copy[at + 2]);
            QRgb colour = qRgb(red, green, blue);
            if (replaceGrey && colour == LightGrey) {
                colour = face;
                copy[at] = static_cast<char>(qBlue(face));
                copy[at + 1] = static_cast<char>(qGreen(face));
                copy[at + 2] = static_cast<char>(qRed(face));
            }
            colours.append(colour);
        }
        palette = colours;
    }

    // A file header in front of the changed copy lets the image reader make
    // the picture from it.
    QByteArray file(FileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(FileHeaderSize + copy.size()), file.data() + 2);
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(FileHeaderSize + tableEnd), file.data() + 10);
    QImage image;
    if (!image.loadFromData(file + copy, "BMP")) {
        palette.reset();
        return true;
    }
    width = image.width();
    height = image.height();
    picture = QPixmap::fromImage(image);
    return false;
}
