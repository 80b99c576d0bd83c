/*
 * Reports a running battle only once BattleLink is installed, then asks the kit.
 */
#include "world/role/rules/battle_link.h"

#include "ui/kit_link.h"

bool BattleRunning() {
  return BattleLink && Kit().BattleRunning();
}
