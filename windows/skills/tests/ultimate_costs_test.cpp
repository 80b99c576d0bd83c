// What an ultimate art costs in battle, and the category its choose-art request carries.
#include <gtest/gtest.h>

#include <string>

#include "base/file_log.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/battle_port.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/stage_tables.h"
#include "world/tests/role_fixture.h"

namespace {

class UltimateCostsTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    StageTables.Create();
    battle->running = true;
  }
  // The refusal with exactly `inner` inner force and `baleful` baleful energy, and with one
  // point less of each: the needs are met exactly when the first is empty and the others not.
  void ExpectNeeds(int32_t art, int32_t level, int32_t inner, int32_t baleful) {
    battle->innerForce = inner;
    role->baleful = baleful;
    EXPECT_EQ(CheckUltimateArtCost(art, level), "") << art << " at " << level;
    battle->innerForce = inner - 1;
    EXPECT_EQ(CheckUltimateArtCost(art, level), "内力不足") << art << " at " << level;
    battle->innerForce = inner;
    role->baleful = baleful - 1;
    EXPECT_EQ(CheckUltimateArtCost(art, level), "煞气不足") << art << " at " << level;
  }
};

TEST_F(UltimateCostsTest, CostsGrowWithTheLevelFromItsMinimum) {
  ExpectNeeds(5500, 200, 250, 6000);
  ExpectNeeds(5500, 100, 200, 2000);  // a level up to 150 counts as 150
  ExpectNeeds(5500, 1, 200, 2000);
  ExpectNeeds(5505, 160, 260, 700);
  ExpectNeeds(5508, 150, 175, 3000);
  ExpectNeeds(5521, 151, 226, 1040);
  role->conditions[23] = 1;
  ExpectNeeds(5500, 200, 262, 6000);
}

TEST_F(UltimateCostsTest, FreedMeridiansFixTheCostsAboveLevel250) {
  ExpectNeeds(5500, 300, 350, 14000);
  role->meridiansFreed = 1;
  ExpectNeeds(5500, 300, 100, 10000);
  ExpectNeeds(5500, 250, 300, 10000);  // 250 still follows the level
  ExpectNeeds(5508, 251, 75, 11000);
  ExpectNeeds(5505, 400, 150, 2500);
  StageTables->eventModeB = 1;
  ExpectNeeds(5500, 251, 10, 1000);
  StageTables->eventModeB = 0;
  battle->innerForce = 0;
  role->baleful = 0;
  EXPECT_EQ(CheckUltimateArtCost(5512, 300), "") << "no tier, no check";
}

TEST_F(UltimateCostsTest, ReliefDividesTheLevelsCostsByTen) {
  StageTables->eventModeA = 1;
  ExpectNeeds(5500, 200, 25, 600);
}

TEST_F(UltimateCostsTest, LevelsBelowTheMinimumAndArtsWithoutCosts) {
  battle->innerForce = 100000;
  role->baleful = 100000;
  EXPECT_EQ(CheckUltimateArtCost(5500, 0), "等级不符");
  EXPECT_EQ(CheckUltimateArtCost(5506, 599), "等级不符");
  EXPECT_EQ(CheckUltimateArtCost(5506, 600), "");
  EXPECT_EQ(CheckUltimateArtCost(7000, 600), "");
  battle->innerForce = 0;
  role->baleful = 0;
  EXPECT_EQ(CheckUltimateArtCost(5500, 200), "煞气不足") << "both fail: the baleful text";
  EXPECT_EQ(CheckUltimateArtCost(5500, 2000000000), "煞气不足") << "a level far out";
  battle->running = false;
  EXPECT_EQ(CheckUltimateArtCost(5500, 200), "") << "no battle";
}

TEST_F(UltimateCostsTest, TheCategoryByteOfTheUltimateArts) {
  const std::pair<uint16_t, uint8_t> written[] = {{5500, 11}, {5532, 11}, {5518, 11}, {5501, 2},
                                                  {5526, 2},  {5507, 0},  {5517, 0},  {5509, 3},
                                                  {5528, 3},  {5510, 4},  {5521, 4},  {5522, 1}};
  for (const auto& [art, category] : written) {
    uint8_t byte = 99;
    UltimateArtCategory(byte, art);
    EXPECT_EQ(byte, category) << art;
  }
  for (const uint16_t art : {5506, 5499, 5533, 1000}) {
    uint8_t byte = 99;
    UltimateArtCategory(byte, art);
    EXPECT_EQ(byte, 99) << art;
  }
}

// The own fighter's inner force comes with the battle messages, which are not read yet: the
// wait is logged rather than answered.
TEST(UltimateCostsWaitTest, TheOwnFightersInnerForceLogsItsWait) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  const BattlePort port;
  EXPECT_EQ(port.OwnInnerForce(), 0);
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("not built: OwnInnerForce"), std::string::npos) << log;
}

}  // namespace
