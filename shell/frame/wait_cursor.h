// The wait cursor for the length of a computation: on while the guard
// lives, off on every path out of its scope.
#pragma once

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    // Off before the end of the scope (the worksheet is about to be shown).
    void End();

private:
    bool on_ = false;
};
