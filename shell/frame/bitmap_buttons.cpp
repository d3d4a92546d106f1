#include "shell/frame/bitmap_buttons.h"

#include "shell/frame/builtin_resources.h"
#include "shell/frame/wzd_bitmap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

namespace {

constexpr QRgb LightGrey = 0xFFC0C0C0;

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
    LoadBuiltInResources();
    return QImage(BitmapResourcePath(HelpBitmapId));
}

void SetHelpButtonBitmap(QAbstractButton& button)
{
    CWzdBitmap bitmap;
    if (bitmap.LoadWithPalette(HelpBitmapId, true))
        return;  // the button keeps its text
    button.setIcon(QIcon(bitmap.picture));
    button.setIconSize(bitmap.picture.size());
}

void SetButtonBitmap(QAbstractButton& button, const QImage& image)
{
    const QPixmap picture = LoadWithPalette(image, true);
    button.setIcon(QIcon(picture));
    button.setIconSize(picture.size());
}
