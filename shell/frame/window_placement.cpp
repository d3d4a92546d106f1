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

// One axis of a stored placement held to the screens: the length at most
// the screens' own, the start on them with at least an icon's length of the
// window inside (as KeepOnScreen leaves it).
bool HoldToScreens(int from, int to, int screenStart, int screenLength, int& start, int& length)
{
    constexpr long long Icon = 32;
    const long long wanted = static_cast<long long>(to) - from;
    if (wanted <= 0)
        return false;
    length = static_cast<int>(std::min<long long>(wanted, screenLength));
    const long long last = static_cast<long long>(screenStart) + screenLength - std::min<long long>(Icon, length);
    start = static_cast<int>(std::clamp<long long>(from, screenStart, std::max<long long>(screenStart, last)));
    return true;
}

} // namespace

QRect ScreensArea()
{
    const QScreen* screen = QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->virtualGeometry() : QRect(0, 0, 800, 600);
}

std::optional<QRect> PlacementOnScreens(int x1, int y1, int x2, int y2, QRect screens)
{
    int left = 0, width = 0, top = 0, height = 0;
    if (!HoldToScreens(x1, x2, screens.left(), screens.width(), left, width)
        || !HoldToScreens(y1, y2, screens.top(), screens.height(), top, height))
        return std::nullopt;
    return QRect(left, top, width, height);
}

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
    // No window to show on the screens: as if nothing were stored.
    const std::optional<QRect> normal = PlacementOnScreens(x1, y1, x2, y2, ScreensArea());
    if (!normal)
        return std::nullopt;
    WindowPlacement placement;
    placement.showCmd = showCmd;
    placement.flags = flags;
    placement.normal = *normal;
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
    const int left = std::min(normal.left(), screen.width() - icon.width());
    const int top = std::min(normal.top(), screen.height() - icon.height());
    normal.moveTo(left, top);
    return normal;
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
