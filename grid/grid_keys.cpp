/*
 * Translates Qt key values into the grid's key codes. The two-argument overload tries the keypad
 * table first for keypad keys and falls back to the general overload. The general overload checks
 * named keys, then function keys, then letters and digits, then shifted digits, and last
 * punctuation, returning 0 when nothing matches. Both characters of one key share a code, so the
 * result names the key on a US layout rather than the character typed.
 */
#include "grid/grid_keys.h"

#include <Qt>

namespace {

// The punctuation keys of a US layout by their unshifted and shifted
// characters.
int PunctuationKey(int qtKey)
{
    // Each pair of cases is the unshifted and shifted character of one key, so Shift does not
    // change the code; 0 means the key is not punctuation.
    switch (qtKey) {
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 0xDE;
    default: return 0;
    }
}

// Shifted digits of a US layout.
int ShiftedDigitKey(int qtKey)
{
    // Qt reports a shifted digit by its character, e.g. Shift+1 arrives as Key_Exclam; it is
    // turned back into Key_1, which equals ASCII '1' (49).
    switch (qtKey) {
    case Qt::Key_Exclam: return Qt::Key_1;
    case Qt::Key_At: return Qt::Key_2;
    case Qt::Key_NumberSign: return Qt::Key_3;
    case Qt::Key_Dollar: return Qt::Key_4;
    case Qt::Key_Percent: return Qt::Key_5;
    case Qt::Key_AsciiCircum: return Qt::Key_6;
    case Qt::Key_Ampersand: return Qt::Key_7;
    case Qt::Key_Asterisk: return Qt::Key_8;
    case Qt::Key_ParenLeft: return Qt::Key_9;
    case Qt::Key_ParenRight: return Qt::Key_0;
    default: return 0;
    }
}

int KeypadKey(int qtKey)
{
    // Keypad digits take consecutive codes from GridKeyNumpad0, so keypad 7 gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return GridKeyNumpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return GridKeyMultiply;
    case Qt::Key_Plus: return GridKeyAdd;
    case Qt::Key_Minus: return GridKeySubtract;
    case Qt::Key_Period:
    // A keypad separator reported as Comma gets the same decimal code as Period.
    case Qt::Key_Comma: return GridKeyDecimal;
    case Qt::Key_Slash: return GridKeyDivide;
    default: return 0;
    }
}

} // namespace

int GridKeyFromQt(int qtKey, bool keypad)
{
    if (keypad) {
        // A keypad key with no keypad code, such as keypad Enter or an arrow, falls through to the
        // general table, so keypad Enter still yields GridKeyEnter.
        if (const int code = KeypadKey(qtKey))
            return code;
    }
    return GridKeyFromQt(qtKey);
}

int GridKeyFromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return GridKeyBackspace;
    case Qt::Key_Tab: return GridKeyTab;
    // Backtab is Qt's Shift+Tab; it yields the same code as Tab.
    case Qt::Key_Backtab: return GridKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return GridKeyEnter;
    case Qt::Key_Shift: return GridKeyShift;
    case Qt::Key_Control: return GridKeyControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return GridKeyAlt;
    case Qt::Key_Pause: return GridKeyPause;
    case Qt::Key_CapsLock: return GridKeyCapsLock;
    case Qt::Key_Escape: return GridKeyEscape;
    case Qt::Key_Space: return GridKeySpace;
    case Qt::Key_PageUp: return GridKeyPageUp;
    case Qt::Key_PageDown: return GridKeyPageDown;
    case Qt::Key_End: return GridKeyEnd;
    case Qt::Key_Home: return GridKeyHome;
    case Qt::Key_Left: return GridKeyLeft;
    case Qt::Key_Up: return GridKeyUp;
    case Qt::Key_Right: return GridKeyRight;
    case Qt::Key_Down: return GridKeyDown;
    case Qt::Key_Print: return GridKeyPrint;
    case Qt::Key_Insert: return GridKeyInsert;
    case Qt::Key_Delete: return GridKeyDelete;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return GridKeyMeta;
    case Qt::Key_Menu: return GridKeyMenu;
    case Qt::Key_NumLock: return GridKeyNumLock;
    case Qt::Key_ScrollLock: return GridKeyScrollLock;
    default: break;
    }
    // Qt's F1..F24 are consecutive, as are the codes from GridKeyF1, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return GridKeyF1 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;  // the same as the ASCII upper-case letters and digits
    // This is reached only by keys not matched above; a non-keypad asterisk therefore gives the
    // code of key 8, its unshifted key on a US layout.
    if (const int digit = ShiftedDigitKey(qtKey))
        return digit;
    return PunctuationKey(qtKey);
}
