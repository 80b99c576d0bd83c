// The school windows over the organisation windows' small world: the own role (id 1) belongs to
// school 120 "青城派", which it leads unless a test hands the lead to someone else.
#pragma once

#include "features/society/tests/org_windows_fixture.h"
#include "world/men/managers/faction_manager.h"

class SchoolWindowsTest : public OrgWindowsTest {
 protected:
  static constexpr uint16_t kSchool = 120;

  void SetUp() override {
    OrgWindowsTest::SetUp();
    FactionManager.Create();
    FactionManager->AddNamedFaction(1, kSchool, "青城派");
    role().roleId = 1;
    role().SetSchool(kSchool);
  }
  void SetLeader(int32_t id) { FactionManager->AddNamedFaction(id, kSchool, "青城派"); }
};
