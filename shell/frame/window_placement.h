// The main window's placement in the settings group "astro": "showCmd",
// "flags" and the normal rectangle "x1", "y1", "x2", "y2".
#pragma once

#include <QRect>
#include <QSize>

#include <optional>

class ProfileSettings;
class QMainWindow;

struct WindowPlacement {
    int showCmd = 3;  // 1 normal, 2 minimised, 3 maximised
    int flags = 0;
    QRect normal;     // x1, y1 to x2, y2 (right and bottom exclusive)
};

// The stored placement, or nothing when it is incomplete or says maximised.
[[nodiscard]] std::optional<WindowPlacement> ReadMainPlacement(const ProfileSettings& profile);
void WriteMainPlacement(ProfileSettings& profile, const WindowPlacement& placement);

// The rectangle from x1, y1 to x2, y2 (right and bottom exclusive) held to
// `screens` (the screens' area): no larger than they are, its top-left
// corner on them with an icon's size of it inside; nothing when it is
// empty. Any stored numbers are safe here.
[[nodiscard]] std::optional<QRect> PlacementOnScreens(int x1, int y1, int x2, int y2, QRect screens);
// The area the screens cover (all of them), or 800 x 600 without a screen.
QRect ScreensArea();

// Moves the rectangle (keeping its size) so that its top-left corner leaves
// at least an icon's width and height of it on the screen.
QRect KeepOnScreen(QRect normal, QSize screen, QSize icon = QSize(32, 32));

// Applies the stored placement to the window and shows it; false (nothing
// shown) when there is none, so the caller shows the window maximised.
[[nodiscard]] bool RestoreMainPlacement(QMainWindow& window, const ProfileSettings& profile);
// Stores the window's show state and normal rectangle.
void SaveMainPlacement(const QMainWindow& window, ProfileSettings& profile);
