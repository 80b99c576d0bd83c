// What the society subsystem answers for the code below it from what the client already keeps.
#include "features/society/society_answers.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "ui/ports/society_port.h"
#include "world/men/managers/org_manager.h"

namespace {

class SocietyAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallSocietyAnswers(); }
  void TearDown() override { FreeAllGlobals(); }
};

// The owners of the headquarters are the territory owners of the organisation manager; a
// number outside 1-9, or no manager, has none.
TEST_F(SocietyAnswersTest, HeadquartersOwnersAreTheTerritoryOwners) {
  EXPECT_EQ(Reach<SocietyPort>().HeadquartersOwner(1), 0) << "no organisation manager";
  Twb_OrgManager& orgs = OrgManager.Create();
  orgs.territories[0] = 5;  // the bid's territory, not an owner
  orgs.territories[1] = 12;
  orgs.territories[9] = 40;
  const struct { int32_t n, owner; } cases[] = {{1, 12}, {2, 0}, {9, 40}, {0, 0}, {10, 0}, {-1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Reach<SocietyPort>().HeadquartersOwner(c.n), c.owner) << c.n;
}

}  // namespace
