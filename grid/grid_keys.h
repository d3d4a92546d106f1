#pragma once
// Key codes the grid hands to cell types and hooks (the numbers of the
// classic virtual-key table, so that Enter is 13 and Down 40), and their
// translation from Qt keys.

enum GridKey {
    GridKeyTab = 9,
    GridKeyEnter = 13,
    GridKeyShift = 16,
    GridKeyControl = 17,
    GridKeyEscape = 27,
    GridKeySpace = 32,
    GridKeyPageUp = 33,
    GridKeyPageDown = 34,
    GridKeyEnd = 35,
    GridKeyHome = 36,
    GridKeyLeft = 37,
    GridKeyUp = 38,
    GridKeyRight = 39,
    GridKeyDown = 40,
    GridKeyDelete = 46,
};

// 0 for keys without a code.
int GridKeyFromQt(int qtKey);
