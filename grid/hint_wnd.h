#pragma once
// A small window beside a dragged scroll-bar thumb that shows where the
// thumb would scroll to.

#include <QFont>
#include <QString>
#include <QWidget>

class HintWnd : public QWidget {
    Q_OBJECT

public:
    explicit HintWnd(QWidget* owner);

    QString text;
    unsigned textColour = 0x000000;
    unsigned backColour = 0xE0FFFF;  // light yellow
    int placement = 0;  // 4 centred on x, 2 right edge at x; 0x20 centred on y, 0x10 bottom at y
    const QFont* font = nullptr;  // not owned; none: the window's own font
    int lineHeight = 0;  // the height of a line of text, measured at creation

    // Places the hint by its placement flags at (x, y) in the owner's
    // coordinates, at least `minimumWidth` wide and one line high, shifted
    // to stay inside the owner, and shows it.
    void PlaceHint(const QString& hintText, int minimumWidth, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont TextFont() const;
};
