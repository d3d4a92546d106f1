// Bitmaps of the resources with their palettes: the help buttons' bitmap
// 242, and bitmaps of 4 and 24 bits a pixel made here.
#include "shell/frame/bitmap_buttons.h"
#include "shell/frame/wzd_bitmap.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include <cstdint>

namespace {

void Put32(QByteArray& bytes, int at, std::uint32_t value)
{
    qToLittleEndian<std::uint32_t>(value, bytes.data() + at);
}

void Put16(QByteArray& bytes, int at, std::uint16_t value)
{
    qToLittleEndian<std::uint16_t>(value, bytes.data() + at);
}

// A bare DIB as a resource holds it: the info header, `colours` table
// entries (light grey first, then red), then 2 x 2 pixels.
QByteArray Dib(int bitCount, std::uint32_t coloursUsed, int colours)
{
    QByteArray dib(40, '\0');
    Put32(dib, 0, 40);
    Put32(dib, 4, 2);
    Put32(dib, 8, 2);
    Put16(dib, 12, 1);
    Put16(dib, 14, static_cast<std::uint16_t>(bitCount));
    Put32(dib, 32, coloursUsed);
    for (int i = 0; i < colours; ++i) {
        const char entry[4] = {char(i == 0 ? 192 : 0), char(i == 0 ? 192 : 0), char(i == 0 ? 192 : 255), 0};
        dib.append(entry, 4);
    }
    if (bitCount == 4) {
        // Row 0 (bottom): grey, red; row 1: red, grey; rows of 4 bytes.
        dib.append(QByteArray::fromHex("01000000"));
        dib.append(QByteArray::fromHex("10000000"));
    } else {
        // 24 bits: blue, green, red per pixel, rows padded to 4 bytes.
        dib.append(QByteArray::fromHex("c0c0c0c0c0c00000"));
        dib.append(QByteArray::fromHex("c0c0c0c0c0c00000"));
    }
    return dib;
}

} // namespace

class WzdBitmapTest : public QObject {
    Q_OBJECT
private slots:
    void helpBitmapFromTheResources()
    {
        const QColor face = QApplication::palette().color(QPalette::Button);
        CWzdBitmap bitmap;
        QVERIFY(!bitmap.LoadWithPalette(HelpBitmapId, true));
        QCOMPARE(bitmap.width, 20);
        QCOMPARE(bitmap.height, 20);
        QVERIFY(bitmap.palette);
        QCOMPARE(bitmap.palette->size(), 16);  // 4 bits, colours-used 0
        QCOMPARE(QColor(bitmap.palette->at(0)), face);
        const QImage shown = bitmap.picture.toImage();
        QCOMPARE(QColor(shown.pixel(0, 0)), face);               // the grey corner
        QCOMPARE(QColor(shown.pixel(3, 7)), QColor(0, 0, 128));  // the disc

        // Loading it again gives the same picture; without the replacement
        // the grey stays.
        CWzdBitmap again;
        QVERIFY(!again.LoadWithPalette(HelpBitmapId, true));
        QCOMPARE(again.picture.toImage(), shown);
        CWzdBitmap grey;
        QVERIFY(!grey.LoadWithPalette(HelpBitmapId, false));
        QCOMPARE(QColor(grey.picture.toImage().pixel(0, 0)), QColor(192, 192, 192));
        QCOMPARE(QColor(grey.palette->at(0)), QColor(192, 192, 192));

        // A missing bitmap is a failure and leaves nothing behind.
        CWzdBitmap missing;
        QVERIFY(missing.LoadWithPalette(9999, true));
        QVERIFY(missing.picture.isNull());
        QVERIFY(!missing.palette);
    }

    void fourBitsWithoutColoursUsedHaveSixteenEntries()
    {
        const QByteArray dib = Dib(4, 0, 16);
        const QByteArray before = dib;
        CWzdBitmap bitmap;
        QVERIFY(!bitmap.LoadWithPalette(dib, true));
        QCOMPARE(bitmap.palette->size(), 16);
        QCOMPARE(bitmap.width, 2);
        const QImage image = bitmap.picture.toImage();
        // Bottom-up rows: the bottom-left pixel is grey, now the face.
        QCOMPARE(QColor(image.pixel(0, 1)), QApplication::palette().color(QPalette::Button));
        QCOMPARE(QColor(image.pixel(1, 1)), QColor(255, 0, 0));
        QCOMPARE(dib, before);  // the bitmap itself is not written
    }

    void twentyFourBitsGetNoPaletteAndNoReplacement()
    {
        CWzdBitmap bitmap;
        QVERIFY(!bitmap.LoadWithPalette(Dib(24, 0, 0), true));
        QVERIFY(!bitmap.palette);
        QCOMPARE(QColor(bitmap.picture.toImage().pixel(0, 0)), QColor(192, 192, 192));
    }

    void truncatedBitmapsAreRefused()
    {
        CWzdBitmap bitmap;
        QVERIFY(bitmap.LoadWithPalette(QByteArray("BM"), true));
        QVERIFY(bitmap.LoadWithPalette(Dib(4, 0, 16).left(60), true));  // table cut short
    }

    void helpButtonsCarryTheBitmap()
    {
        QPushButton button;
        SetHelpButtonBitmap(button);
        QVERIFY(!button.icon().isNull());
        QCOMPARE(button.iconSize(), QSize(20, 20));
    }
};

QTEST_MAIN(WzdBitmapTest)
#include "wzd_bitmap_qtest.moc"
