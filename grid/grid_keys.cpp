#include "grid/grid_keys.h"

#include <Qt>

int GridKeyFromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab: return GridKeyTab;
    case Qt::Key_Backtab: return GridKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return GridKeyEnter;
    case Qt::Key_Shift: return GridKeyShift;
    case Qt::Key_Control: return GridKeyControl;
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
    case Qt::Key_Delete: return GridKeyDelete;
    default: break;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;  // the same as the ASCII upper-case letters and digits
    return 0;
}
