/*
 * Asks the battle port for its state, and only once something answers that port.
 */
#include "world/role/rules/battle_running.h"

#include "ui/ports/battle_port.h"

bool BattleRunning() {
  return Answers<BattlePort> && Reach<BattlePort>().BattleRunning();
}
