#include "world/role/rules/battle_link.h"

bool BattleRunning() {
  return BattleLink && BattleLink->BattleRunning();
}
