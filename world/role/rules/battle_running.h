// Whether a battle runs, as the world's own rules read it: false until the battle ports are
// answered.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "world/role/rules/battle_fighters.h"

// The battle port's answer, while anything answers that port.
bool BattleRunning();
