#pragma once
// Where a window kept beside the grid's cursor cell goes, in screen pixels.

#include "grid/grid_rect.h"

// The window is first moved inside the screen; when it then covers the
// cell it is pushed 5 pixels clear of it: to the right, else below, else to
// the left, else above, taking the first side where it stays on the screen.
// When no side has room it stays where the first step put it.
GridRect FollowWindowRect(const GridRect& window, const GridRect& cell, const GridRect& screen);
