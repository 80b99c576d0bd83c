/*
 * Looks up the player's school through two globals that may be null, the own role and the faction
 * manager; without them the answers are 0, null, an empty name or false.
 */
#include "features/society/schools/own_school.h"

#include "world/men/managers/faction_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

uint16_t OwnSchoolId() {
  return wb_Role1 ? wb_Role1->GetSchool() : 0;
}

Twb_Faction* OwnSchoolRecord() {
  if (!FactionManager) return nullptr;
  return FactionManager->GetFaction(FactionManager->GetIndexById(OwnSchoolId()));
}

std::string OwnSchoolName() {
  const Twb_Faction* school = OwnSchoolRecord();
  return school ? school->name : std::string();
}

bool OwnManLeadsOwnSchool() {
  return FactionManager && FactionManager->IsLeader(OwnSchoolId(), OwnRoleId());
}
