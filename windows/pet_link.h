// What the pet windows read of the shell beside them: the friend list of the per-role settings
// and the role value that raises the money a role may hold. The defaults know no friend and no
// raise; the shell installs its implementation in PetWindowLink.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

class PetWindowSources {
 public:
  virtual ~PetWindowSources() = default;
  virtual std::vector<std::string> FriendNames() const { return {}; }
  virtual int32_t MoneyLimitValue() const { return 0; }
};

inline Global<PetWindowSources> PetWindowLink;

// The installed sources, or the defaults when none are installed.
PetWindowSources& PetWindows();
