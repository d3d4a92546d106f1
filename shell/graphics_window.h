// The graphics window: one top-level window, made hidden at start and titled
// "Graphics"; the curves and the eclipse map are drawn in it.
#pragma once

class QWidget;

// Makes the hidden window and stores it in GraphFrame.
QWidget* CreateGraphicsWindow();
void DestroyGraphicsWindow();
