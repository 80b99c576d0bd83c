// Whether a battle runs, for the world's own rules. The battle state lives in battle/, above
// world/; the battle subsystem installs its answer in BattleLink. Until it does (and in tests
// that install nothing) no battle runs.
#pragma once

#include "base/globals.h"

class WorldBattleLink {
 public:
  virtual ~WorldBattleLink() = default;
  virtual bool BattleRunning() const { return false; }
};

inline Global<WorldBattleLink> BattleLink;

bool BattleRunning();
