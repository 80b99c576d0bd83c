#include "battle/stage/fighter_sects.h"

#include "base/sect_tables.h"
#include "battle/engine/npc_table_values.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/battle_fighters.h"

namespace {

bool IsNpcFighter(int32_t fighterId) {
  return fighterId >= BattleFighters::kNpcIdBase;
}

// A player fighter's record, the own man's among them; none while no man has the id.
const Twb_Player* PlayerRecordOf(int32_t fighterId) {
  const Twb_Man* man = ManManager ? ManManager->GetManById(fighterId) : nullptr;
  return man ? man->player : nullptr;
}

// 0 (no sect) for a player without a record.
int32_t SectCodeOf(int32_t fighterId, int32_t npcRow) {
  if (IsNpcFighter(fighterId)) return NpcRowSect(npcRow);
  const Twb_Player* player = PlayerRecordOf(fighterId);
  return player ? player->sectId : 0;
}

}  // namespace

std::string FighterSectName(int32_t fighterId, int32_t npcRow) {
  const std::string_view name = SectName(SectCodeOf(fighterId, npcRow));
  if (!name.empty() || IsNpcFighter(fighterId)) return std::string(name);
  const Twb_Player* player = PlayerRecordOf(fighterId);
  return player ? player->title : std::string();
}
