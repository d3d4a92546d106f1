// The "Unit separators" option as the text forms read it.
#pragma once

// On (the default): time fields are separated by ':', angles carry the
// degree sign and the minute and second marks, dates use '/'. Off: fields
// are separated by blanks and no marks are added. The shell keeps it equal
// to the current value of its "ShowUnits" preference.
extern bool ShowUnitsFlag;

// Sets the flag for the lifetime of the guard (text forms that always carry
// their marks, whatever the setting), then puts the old value back.
class ScopedShowUnits {
public:
    explicit ScopedShowUnits(bool on) : saved_(ShowUnitsFlag) { ShowUnitsFlag = on; }
    ~ScopedShowUnits() { ShowUnitsFlag = saved_; }
    ScopedShowUnits(const ScopedShowUnits&) = delete;
    ScopedShowUnits& operator=(const ScopedShowUnits&) = delete;

private:
    bool saved_;
};
