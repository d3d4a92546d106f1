#pragma once
// Key codes the grid hands to cell types and hooks (the numbers of the
// classic virtual-key table, so that Enter is 13 and Down 40), and their
// translation from Qt keys.

enum GridKey {
    GridKeyBackspace = 8,
    GridKeyTab = 9,
    GridKeyEnter = 13,
    GridKeyShift = 16,
    GridKeyControl = 17,
    GridKeyAlt = 18,
    GridKeyPause = 19,
    GridKeyCapsLock = 20,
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
    GridKeyPrint = 44,
    GridKeyInsert = 45,
    GridKeyDelete = 46,
    GridKeyMeta = 91,
    GridKeyMenu = 93,
    GridKeyNumpad0 = 96,
    GridKeyMultiply = 106,
    GridKeyAdd = 107,
    GridKeySubtract = 109,
    GridKeyDecimal = 110,
    GridKeyDivide = 111,
    GridKeyF1 = 112,  // F1 to F24 follow each other
    GridKeyNumLock = 144,
    GridKeyScrollLock = 145,
};

// 0 for keys without a code. Letters and digits keep their ASCII codes;
// punctuation is coded as on a US keyboard, whatever the layout.
int GridKeyFromQt(int qtKey);
// The same for a key of the numeric keypad when `keypad` is true (its
// digits and operators have codes of their own).
int GridKeyFromQt(int qtKey, bool keypad);
