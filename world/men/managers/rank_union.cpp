#include "world/men/managers/rank_union.h"

#include "net/net_common.h"
#include "world/men/managers/npc_race.h"
#include "world/men/managers/org_manager.h"
#include "world/role/rules/text_checks.h"

namespace {

// The name the organisation manager knows for the id; empty when it knows none.
std::string KnownOrgName(int32_t orgId) {
  if (!OrgManager || orgId > 0xFFFF) return {};
  const Twb_Organization* org =
      OrgManager->GetOrganisation(OrgManager->GetIndexById(uint16_t(orgId)));
  return org ? org->name : std::string();
}

}  // namespace

void Twb_RankUnion::Update(const std::string& payload) {
  TNetCommon_Read reader;
  reader.SetData(payload);
  OrgId = reader.ReadSignedInt();
  if (OrgId <= 0) {
    Value = 0;
    Kind = 0;
    Name.clear();
    OrgName.clear();
  } else {
    Value = reader.ReadSignedInt();
    Kind = reader.ReadByte();
    Name = CutText(reader.ReadStr(), kNameBytes);
    OrgName = Value != 0 ? KnownOrgName(OrgId) : std::string();
  }
  // The statue's flag follows the ranking's kind.
  UpdateRankUnionNpc();
}
