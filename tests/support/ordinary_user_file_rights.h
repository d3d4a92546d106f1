// Tests that make a write fail through a folder's mode run as root in CI,
// where the mode would not stop the write. For the lifetime of a scope the
// process takes an ordinary user's file-system rights (no change when it
// is not root).
#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>

namespace testing_support {

class OrdinaryUserFileRights {
public:
    OrdinaryUserFileRights() : previous_(setfsuid(65534)) {}
    ~OrdinaryUserFileRights() { setfsuid(static_cast<uid_t>(previous_)); }
    OrdinaryUserFileRights(const OrdinaryUserFileRights&) = delete;
    OrdinaryUserFileRights& operator=(const OrdinaryUserFileRights&) = delete;

private:
    int previous_;
};

} // namespace testing_support
