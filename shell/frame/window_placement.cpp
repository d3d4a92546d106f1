#include "shell/frame/window_placement.h"

#include "platform/profile_settings.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

namespace {

const QString Group = QStringLiteral("astro");
constexpr int Missing = -1;

QSize ScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(800, 600);
}

} // namespace

std::optional<WindowPlacement> ReadMainPlacement(const ProfileSettings& profile)
{
    const int showCmd = profile.readInt(Group, QStringLiteral("showCmd"), 3);
    const int flags = profile.readInt(Group, QStringLiteral("flags"), Missing);
    const int x1 = profile.readInt(Group, QStringLiteral("x1"), Missing);
    const int y1 = profile.readInt(Group, QStringLiteral("y1"), Missing);
    const int x2 = profile.readInt(Group, QStringLiteral("x2"), Missing);
    const int y2 = profile.readInt(Group, QStringLiteral("y2"), Missing);
    if (showCmd == 3 || flags == Missing || x1 == Missing || y1 == Missing || x2 == Missing
        || y2 == Missing)
        return std::nullopt;
    if (x2 <= x1 || y2 <= y1)  // no window to show: as if nothing were stored
        return std::nullopt;
    WindowPlacement placement;
    placement.showCmd = showCmd;
    placement.flags = flags;
    placement.normal = QRect(QPoint(x1, y1), QSize(x2 - x1, y2 - y1));
    return placement;
}

void WriteMainPlacement(ProfileSettings& profile, const WindowPlacement& placement)
{
    profile.writeInt(Group, QStringLiteral("flags"), placement.flags);
    profile.writeInt(Group, QStringLiteral("showCmd"), placement.showCmd);
    profile.writeInt(Group, QStringLiteral("x1"), placement.normal.left());
    profile.writeInt(Group, QStringLiteral("y1"), placement.normal.top());
    profile.writeInt(Group, QStringLiteral("x2"), placement.normal.left() + placement.normal.width());
    profile.writeInt(Group, QStringLiteral("y2"), placement.normal.top() + placement.normal.height());
}

QRect KeepOnScreen(QRect normal, QSize screen, QSize icon)
{
    // Nor above or left of the screen, where the title bar cannot be reached.
    const int left = std::max(0, std::min(normal.left(), screen.width() - icon.width()));
    const int top = std::max(0, std::min(normal.top(), screen.height() - icon.height()));
    normal.moveTo(left, top);
    return normal;
}

QRect FirstPlacement(QSize size, const QRect& owner, int lowestTop)
{
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(owner.center());
    if (placed.top() < lowestTop)
        placed.moveTop(lowestTop);
    return placed;
}

bool RestoreMainPlacement(QMainWindow& window, const ProfileSettings& profile)
{
    const std::optional<WindowPlacement> placement = ReadMainPlacement(profile);
    if (!placement)
        return false;
    window.setGeometry(KeepOnScreen(placement->normal, ScreenSize()));
    // A program that starts minimised would look as if it had not started.
    window.showNormal();
    return true;
}

void SaveMainPlacement(const QMainWindow& window, ProfileSettings& profile)
{
    WindowPlacement placement;
    placement.showCmd = window.isMaximized() ? 3 : window.isMinimized() ? 2 : 1;
    placement.flags = 0;
    placement.normal = window.normalGeometry();
    if (!placement.normal.isValid())
        placement.normal = window.geometry();
    WriteMainPlacement(profile, placement);
}
