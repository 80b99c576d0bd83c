#include "world/men/managers/rank_union.h"

#include "net/net_common.h"
#include "world/role/rules/text_checks.h"

void Twb_RankUnion::Update(const std::string& payload) {
  TNetCommon_Read reader;
  reader.SetData(payload);
  OrgId = reader.ReadSignedInt();
  if (OrgId <= 0) {
    Value = 0;
    Kind = 0;
    Name.clear();
    OrgName.clear();
    return;
  }
  Value = reader.ReadSignedInt();
  Kind = reader.ReadByte();
  Name = CutText(reader.ReadStr(), kNameBytes);
  // The organisation's name comes from the organisation manager, which is not built yet.
  OrgName.clear();
}
