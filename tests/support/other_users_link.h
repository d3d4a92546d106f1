// A link that another user made in a folder this user shares with others.
// The tests run as root here and in CI, where a link can be given to the
// user "nobody" after it is made; elsewhere such a link cannot be made and
// the tests that need one are skipped.
#pragma once

#include <string>

#include <sys/types.h>
#include <unistd.h>

namespace testing_support {

inline constexpr uid_t OtherUser = 65534; // "nobody"

// Makes `link` naming `target` and gives it to the other user. False when
// it cannot (not root), the link then removed.
inline bool MakeOtherUsersLink(const std::string& target, const std::string& link)
{
    if (::symlink(target.c_str(), link.c_str()) != 0)
        return false;
    if (::lchown(link.c_str(), OtherUser, OtherUser) == 0)
        return true;
    ::unlink(link.c_str());
    return false;
}

// Whether this process may give files to another user (it runs as root).
inline bool CanActAsAnotherUser()
{
    return ::geteuid() == 0;
}

} // namespace testing_support
