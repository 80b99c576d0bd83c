/*
 * Tests the global before calling, so callers need no installed link.
 */
#include "world/battle_link.h"

bool BattleRunning() {
  return BattleLink && BattleLink->BattleRunning();
}
