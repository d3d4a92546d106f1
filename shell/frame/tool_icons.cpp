#include "shell/frame/tool_icons.h"

#include "shell/frame/command_ids.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>

#include <future>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int Size = 24;

// The commands with a face.
constexpr int ToolbarFaceCommands[] = {
    Command::FileSave, Command::Append, Command::FilePrint, Command::Grid, Command::SelectionSheet,
    Command::SelectionOnTop, Command::Graph, Command::Timings, Command::UnitSeparators,
    Command::PreviousWindow, Command::NextWindow, Command::FontSizeDecrease, Command::FontSizeIncrease,
    Command::SelectionHelp};

QPixmap Blank(int size = Size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A page with the corner folded, the face of the file commands.
void DrawPage(QPainter& p)
{
    QPainterPath page;
    page.moveTo(5, 2);
    page.lineTo(15, 2);
    page.lineTo(19, 6);
    page.lineTo(19, 22);
    page.lineTo(5, 22);
    page.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
}

// A small grid of cells.
void DrawGrid(QPainter& p, const QRect& r, const QColor& heading)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, r.height() / 4), heading);
    for (int i = 1; i < 3; ++i) {
        const int x = r.left() + r.width() * i / 3;
        const int y = r.top() + r.height() * i / 3;
        p.drawLine(x, r.top(), x, r.bottom());
        p.drawLine(r.left(), y, r.right(), y);
    }
}

void DrawLetters(QPainter& p, const QString& text, const QColor& colour, int pixelSize = 12)
{
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, text);
}

void DrawArrow(QPainter& p, bool left)
{
    QPainterPath arrow;
    const int tip = left ? 4 : 20;
    const int back = left ? 14 : 10;
    arrow.moveTo(tip, 12);
    arrow.lineTo(back, 4);
    arrow.lineTo(back, 9);
    arrow.lineTo(left ? 20 : 4, 9);
    arrow.lineTo(left ? 20 : 4, 15);
    arrow.lineTo(back, 15);
    arrow.lineTo(back, 20);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 110, 170));
    p.drawPath(arrow);
}

constexpr int ProgramIconSizes[] = {16, 32, 48, 64};

// The program's icon at `size` pixels on `p`, a transparent square.
void DrawProgramIcon(QPainter& p, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 30, 80));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    QRadialGradient light(QPointF(26, 24), 22);
    light.setColorAt(0, QColor(255, 220, 120));
    light.setColorAt(1, QColor(200, 120, 40));
    p.setBrush(light);
    p.drawEllipse(QRectF(18, 18, 28, 28));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 230, 255), 3));
    p.drawEllipse(QRectF(8, 24, 48, 16));
}

// The face of a toolbar command on `p`, a transparent square of Size
// pixels; false, drawing nothing, for a command without one.
bool DrawToolbarFace(QPainter& p, int command)
{
    p.setRenderHint(QPainter::Antialiasing);
    switch (command) {
    case Command::FileSave:
        DrawPage(p);
        DrawLetters(p, QStringLiteral("S"), QColor(0, 90, 160));
        break;
    case Command::Append:
        DrawPage(p);
        DrawLetters(p, QStringLiteral("+"), QColor(0, 130, 60), 16);
        break;
    case Command::FilePrint:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(3, 9, 18, 9);
        p.setBrush(Qt::white);
        p.drawRect(7, 3, 10, 6);
        p.drawRect(7, 15, 10, 6);
        break;
    case Command::Grid:
        DrawGrid(p, QRect(3, 4, 18, 16), QColor(0, 155, 155));
        break;
    case Command::SelectionSheet:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(3, 6, 18, 15);
        p.drawRect(3, 3, 7, 3);
        p.setBrush(Qt::white);
        p.drawRect(10, 3, 7, 3);
        break;
    case Command::SelectionOnTop:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(2, 10, 14, 12);
        p.setBrush(QColor(255, 250, 200));
        p.drawRect(8, 2, 14, 12);
        break;
    case Command::Graph:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawLine(3, 21, 21, 21);
        p.drawLine(3, 21, 3, 3);
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawLine(4, 18, 9, 8);
        p.drawLine(9, 8, 14, 14);
        p.setPen(QPen(QColor(255, 0, 0), 2));
        p.drawLine(14, 14, 20, 5);
        break;
    case Command::Timings:
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRect(3, 4, 18, 18));
        p.drawLine(12, 13, 12, 7);
        p.drawLine(12, 13, 16, 15);
        p.drawLine(10, 2, 14, 2);
        break;
    case Command::UnitSeparators:
        DrawLetters(p, QStringLiteral("\u00B0'\""), QColor(40, 40, 40), 14);
        break;
    case Command::PreviousWindow:
        DrawArrow(p, true);
        break;
    case Command::NextWindow:
        DrawArrow(p, false);
        break;
    case Command::FontSizeDecrease:
        DrawLetters(p, QStringLiteral("A-"), QColor(40, 40, 40), 11);
        break;
    case Command::FontSizeIncrease:
        DrawLetters(p, QStringLiteral("A+"), QColor(40, 40, 40), 14);
        break;
    case Command::SelectionHelp:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 90, 160));
        p.drawEllipse(QRect(2, 2, 20, 20));
        DrawLetters(p, QStringLiteral("?"), Qt::white, 15);
        break;
    default:
        return false;
    }
    return true;
}

// Pictures drawn on images, off the main thread (a pixmap may not be drawn
// there).
QImage TransparentImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

std::vector<QImage> DrawProgramIconImages()
{
    std::vector<QImage> images;
    for (int size : ProgramIconSizes) {
        QImage image = TransparentImage(size);
        QPainter p(&image);
        DrawProgramIcon(p, size);
        p.end();
        images.push_back(std::move(image));
    }
    return images;
}

std::map<int, QImage> DrawToolbarFaceImages()
{
    std::map<int, QImage> faces;
    for (int command : ToolbarFaceCommands) {
        QImage image = TransparentImage(Size);
        QPainter p(&image);
        DrawToolbarFace(p, command);
        p.end();
        faces.emplace(command, std::move(image));
    }
    return faces;
}

FacesDrawnAhead* installedFaces = nullptr;

} // namespace

class FacesDrawnAhead::Drawing {
public:
    // The icon has no text: it is not held up by the font database.
    std::shared_future<std::vector<QImage>> programIcon =
        std::async(std::launch::async, DrawProgramIconImages).share();
    std::shared_future<std::map<int, QImage>> toolbar = std::async(std::launch::async, [] {
        // The font database on its own first: the main thread's first text
        // waits for it, not for the faces as well.
        QFontDatabase::families();
        return DrawToolbarFaceImages();
    }).share();
};

FacesDrawnAhead::FacesDrawnAhead() : drawing_(std::make_unique<Drawing>()) {}

FacesDrawnAhead::~FacesDrawnAhead()
{
    drawing_->programIcon.wait();
    drawing_->toolbar.wait();
}

QIcon FacesDrawnAhead::programIcon() const
{
    QIcon icon;
    for (const QImage& image : drawing_->programIcon.get())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon FacesDrawnAhead::toolbarIcon(int command) const
{
    const std::map<int, QImage>& faces = drawing_->toolbar.get();
    const auto face = faces.find(command);
    return face == faces.end() ? QIcon() : QIcon(QPixmap::fromImage(face->second));
}

FacesDrawnAhead* InstallFacesDrawnAhead(FacesDrawnAhead* faces)
{
    return std::exchange(installedFaces, faces);
}

QIcon ProgramIcon()
{
    if (installedFaces)
        return installedFaces->programIcon();
    QIcon icon;
    for (int size : ProgramIconSizes) {
        QPixmap pixmap = Blank(size);
        QPainter p(&pixmap);
        DrawProgramIcon(p, size);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ToolbarIcon(int command)
{
    if (installedFaces)
        return installedFaces->toolbarIcon(command);
    QPixmap pixmap = Blank();
    QPainter p(&pixmap);
    if (!DrawToolbarFace(p, command))
        return {};
    p.end();
    return QIcon(pixmap);
}
