// A user preference kept twice: the current value, which the program reads
// and the option pages change, and the stored value, which is read from the
// settings at start and written back at exit.
#pragma once

template <class T>
struct PreferencePair {
    T current{};
    T stored{};

    // Start-up: both take the value read from the settings.
    void load(T value)
    {
        current = value;
        stored = value;
    }
    // "THIS Session": this run only.
    void setThisSession(T value) { current = value; }
    // "ALL sessions": this run and the next ones.
    void setAllSessions(T value)
    {
        current = value;
        stored = value;
    }
};
