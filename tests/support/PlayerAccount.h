#pragma once

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace rivalkit::testing {

// Tests run as root in CI, and root may write into any folder. A folder that takes no
// new file, as a player meets it, needs a player's account: "nobody" stands in.
inline constexpr uid_t kPlayerUser = 65534;
inline constexpr gid_t kPlayerGroup = 65534;

inline bool RunsAsRoot() {
  return ::geteuid() == 0;
}

// Becomes the player for good, when running as root; true when this process is now one
// that folder permissions apply to.
inline bool BecomePlayer() {
  if (!RunsAsRoot()) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kPlayerGroup) == 0 && ::setuid(kPlayerUser) == 0;
}

}  // namespace rivalkit::testing
