#include "battle/stage/fighter_affiliation.h"

#include "base/port.h"
#include "base/sect_tables.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

constexpr int32_t kFirstNpcId = 100000000;

// The player record of the man with the id; none when no man has it.
const Twb_Player* PlayerOfMan(int32_t id) {
  Twb_Man* man = ManManager ? ManManager->GetManById(id) : nullptr;
  return man ? man->player : nullptr;
}

}  // namespace

std::string FighterSectName(int32_t fighterId, int32_t /*npcRow*/) {
  if (fighterId >= kFirstNpcId) {
    // Where the NPC table's record keeps its sect byte is not described.
    NotBuilt("NpcSectByte");
    return {};
  }
  const Twb_Player* player = PlayerOfMan(fighterId);
  int32_t code = 0;
  if (fighterId == OwnRoleId() && wb_Role1)
    code = wb_Role1->GetSchool();
  else if (player)
    code = player->sectId;
  const std::string_view name = SectName(code);
  if (!name.empty()) return std::string(name);
  return player ? player->title : std::string();
}

std::string FighterOrgName(int32_t fighterId) {
  uint16_t org = 0;
  if (fighterId == OwnRoleId() && wb_Role1) {
    org = wb_Role1->GetOrgId();
  } else if (const Twb_Player* player = PlayerOfMan(fighterId)) {
    org = player->orgId;
  } else {
    return {};
  }
  const Twb_Organization* found =
      OrgManager ? OrgManager->GetOrganisation(OrgManager->GetIndexById(org)) : nullptr;
  return found ? found->name : std::string();
}
