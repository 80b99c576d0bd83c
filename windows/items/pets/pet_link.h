// What the pet windows read of the shell beside them: the role value that raises the money a
// role may hold. The default knows no raise; the shell installs its implementation in
// PetWindowLink.
#pragma once

#include <cstdint>

#include "base/globals.h"

class PetWindowSources {
 public:
  virtual ~PetWindowSources() = default;
  virtual int32_t MoneyLimitValue() const { return 0; }
};

inline Global<PetWindowSources> PetWindowLink;

// The installed sources, or the defaults when none are installed.
PetWindowSources& PetWindows();
