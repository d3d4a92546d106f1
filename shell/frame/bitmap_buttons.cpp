#include "shell/frame/bitmap_buttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

namespace {

constexpr QRgb LightGrey = 0xFFC0C0C0;

// The question mark, 20 x 20: '.' light grey, 'o' the disc, 'w' the mark.
const char* const HelpPicture[20] = {
    "....................",
    ".......oooooo.......",
    ".....oooooooooo.....",
    "....oooooooooooo....",
    "...ooooowwwwooooo...",
    "..ooooowwwwwwoooo...",
    "..oooowwooowwwoooo..",
    ".ooooooooooowwooooo.",
    ".oooooooooowwwooooo.",
    ".ooooooooowwwoooooo.",
    ".oooooooowwwooooooo.",
    ".oooooooowwoooooooo.",
    ".oooooooowwoooooooo.",
    "..ooooooooooooooooo.",
    "..oooooooowwooooooo.",
    "...ooooooowwoooooo..",
    "....oooooooooooo....",
    ".....oooooooooo.....",
    ".......oooooo.......",
    "....................",
};

} // namespace

QPixmap LoadWithPalette(const QImage& image, bool replaceGrey)
{
    if (!replaceGrey || image.colorCount() == 0)
        return QPixmap::fromImage(image);
    QImage copy = image.copy();
    QList<QRgb> table = copy.colorTable();
    const QRgb face = QApplication::palette().color(QPalette::Button).rgba();
    for (QRgb& entry : table) {
        if (entry == LightGrey)
            entry = face;
    }
    copy.setColorTable(table);
    return QPixmap::fromImage(copy);
}

QImage HelpBitmap()
{
    QImage image(20, 20, QImage::Format_Indexed8);
    QList<QRgb> table(16, 0xFF000000);
    table[0] = LightGrey;
    table[1] = qRgb(0, 0, 128);
    table[2] = qRgb(255, 255, 255);
    image.setColorTable(table);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const char c = HelpPicture[y][x];
            image.setPixel(x, y, c == 'o' ? 1 : c == 'w' ? 2 : 0);
        }
    }
    return image;
}

void SetButtonBitmap(QAbstractButton& button, const QImage& image)
{
    const QPixmap picture = LoadWithPalette(image, true);
    button.setIcon(QIcon(picture));
    button.setIconSize(picture.size());
}
