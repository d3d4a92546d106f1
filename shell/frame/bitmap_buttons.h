// Pictures for push buttons: a bitmap's light grey (192, 192, 192) can be
// turned into the button-face colour so the picture blends with its button.
#pragma once

#include <QImage>
#include <QPixmap>

class QAbstractButton;

// The picture of an image. With `replaceGrey`, an image with a colour table
// (up to 256 colours) has every table entry of light grey turned into the
// button-face colour; images without a table are left as they are.
QPixmap LoadWithPalette(const QImage& image, bool replaceGrey);

// The help buttons' picture, bitmap 242 of the resources (16 colours, the
// light grey still in it).
QImage HelpBitmap();

// Puts bitmap 242 on a help button, its grey turned into the face colour.
void SetHelpButtonBitmap(QAbstractButton& button);

// Puts the picture on the button (the grey turned into its face colour).
void SetButtonBitmap(QAbstractButton& button, const QImage& image);
