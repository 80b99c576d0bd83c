#include "windows/skills/sheet_org_standing.h"

#include <cstdint>

#include "windows/skills/sheet_standing.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

std::optional<OrgStanding> OwnOrgStanding() {
  const uint16_t org = wb_Role1 ? wb_Role1->GetOrgId() : 0;
  if (org == 0) return OrgStanding{"无", "无", "无"};
  const Twb_Organization* found =
      OrgManager ? OrgManager->GetOrganisation(OrgManager->GetIndexById(org)) : nullptr;
  if (!found) return std::nullopt;
  // The client keeps no organisation titles of men: the title is always shown as none.
  return OrgStanding{found->name, RankWord(found->GetMemberRank(OwnRoleId())), "无"};
}
