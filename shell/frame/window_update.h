// A window shown at start is painted at once, before the start-up goes on.
#pragma once

class QWidget;

// Serves the window system's events (never the user's input) until the
// window just shown is exposed and painted, for at most `limitMs`
// milliseconds; nothing when the window is hidden or minimised.
void UpdateShownWindow(QWidget& window, int limitMs = 250);
