// One command at a time. A long run keeps the windows repainting by
// processing their events on its way, and with them the user's clicks and
// keys could start a second command in the middle of the first. While a
// guard lives, the mouse buttons, the wheel, the keys and the shortcuts
// are dropped program-wide: only a message box or dialog that the run
// itself opens (a question, a failure) takes input, as its modality already
// confines input to it. Closing a window goes on (the system tells the
// program's own closing and the user's alike). Guards nest; the last one to
// end lets input through again.
#pragma once

class LongRunGuard {
public:
    LongRunGuard();
    ~LongRunGuard();
    LongRunGuard(const LongRunGuard&) = delete;
    LongRunGuard& operator=(const LongRunGuard&) = delete;
};
