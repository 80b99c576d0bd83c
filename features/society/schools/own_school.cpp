#include "features/society/schools/own_school.h"

#include "world/men/managers/faction_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

uint16_t OwnSchool() {
  return wb_Role1 ? wb_Role1->GetSchool() : 0;
}

}  // namespace

std::string OwnSchoolName() {
  if (!FactionManager) return {};
  const Twb_Faction* school = FactionManager->GetFaction(FactionManager->GetIndexById(OwnSchool()));
  return school ? school->name : std::string();
}

bool OwnManLeadsOwnSchool() {
  return FactionManager && FactionManager->IsLeader(OwnSchool(), OwnRoleId());
}
