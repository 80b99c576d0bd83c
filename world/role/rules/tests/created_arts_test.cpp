// The creation sets' requirements.
#include "world/role/rules/created_arts.h"

#include <gtest/gtest.h>

#include "world/tests/role_fixture.h"

namespace {

class CreationSetTest : public RoleTest {};

// Each step meets just the requirement named before it, so the answer moves on by one until 0
// means that all hold. Set 2 wants more combat experience than set 1: 5000000 still fails its
// first requirement, 20000000 passes it.
TEST_F(CreationSetTest, ACreationSetNamesItsFirstUnmetRequirement) {
  EXPECT_EQ(CreationSetCheck(1), 1);
  role->combatExp = 5000000;
  EXPECT_EQ(CreationSetCheck(1), 2);
  role->basicSkills[5].level = 60;
  EXPECT_EQ(CreationSetCheck(1), 3);
  role->fame = 2000;
  EXPECT_EQ(CreationSetCheck(1), 4);
  role->worldExp = 2000;
  EXPECT_EQ(CreationSetCheck(1), 5);
  role->insight = 45;
  EXPECT_EQ(CreationSetCheck(1), 6);
  role->studyPoints = 65200;
  EXPECT_EQ(CreationSetCheck(1), 0);
  EXPECT_EQ(CreationSetCheck(2), 1);
  role->combatExp = 20000000;
  EXPECT_EQ(CreationSetCheck(2), 2);
  EXPECT_EQ(CreationSetCheck(3), 2);
}

}  // namespace
