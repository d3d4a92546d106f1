// A device-independent bitmap of the program's resources (":/bitmaps/<id>.bmp")
// with the palette made from its colour table; the light grey (192, 192,
// 192) of the table can be turned into the button-face colour so that the
// picture blends with its button. The help buttons carry bitmap 242.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPixmap>
#include <QRgb>

#include <optional>

inline constexpr int HelpBitmapId = 242;

class CWzdBitmap {
public:
    // Loads bitmap `resourceId`; true when there is no such bitmap or it
    // cannot be read (the members are then left empty).
    [[nodiscard]] bool LoadWithPalette(int resourceId, bool replaceGrey);
    // The same from the bytes of a bitmap: a BITMAPINFOHEADER first, or a
    // whole .bmp file (its file header is skipped). The entries of the
    // colour table are its colours-used field, or 2 to the power of the bit
    // count for up to 8 bits a pixel and none above. The given bytes are
    // never changed: the grey is replaced in a copy.
    [[nodiscard]] bool LoadWithPalette(const QByteArray& bitmap, bool replaceGrey);

    int width = 0;   // pixels
    int height = 0;  // pixels
    // The colours of the colour table as used (grey replaced when asked);
    // none for a bitmap without a table.
    std::optional<QList<QRgb>> palette;
    QPixmap picture;
};

// The resource path of a bitmap.
QString BitmapResourcePath(int resourceId);
