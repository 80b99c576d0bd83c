// The per-role settings. A stand-in until the per-role settings are built: it keeps the option
// that resumes an interrupted action after a lost connection (which "Other.dat" repeats) and
// reads and writes no file.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

class Twb_GameSet {
 public:
  void Load(const std::string& /*fileName*/) {}
  void Save(const std::string& /*fileName*/) {}

  uint8_t ResumeAfterLoss = 0;
};

inline Global<Twb_GameSet> GameSet;

// "prlfile\gn3" + the role id as "%.10d" + ".prl" in the data folder when that folder exists,
// else "gn3..." relative to the working folder.
std::string GameSetFileName(int32_t roleId);
