// The item-use rules by scene and state: the barred scenes and the refusals in their order, the
// battles that bar items, use by item id and the pieces shown in quick-use slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "world/men/man.h"
#include "world/role/rules/item_use_checks.h"
#include "world/role/rules/match_battle.h"
#include "world/scene/editions.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"
#include "world/tests/role_fixture.h"

namespace {

struct NumberedBattle final : public BattlePort {
  bool BattleRunning() const override { return true; }
  int32_t BattleKind() const override { return kind; }
  int32_t BattleNumber() const { return number; }
  uint8_t kind = 0;
  int32_t number = 0;
};

class UseSceneTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    SceneCtrl.Create().mapNumber = 1;
  }
  // The answer and the notices it showed.
  std::pair<bool, std::vector<std::string>> Ask() {
    net->notices.clear();
    const bool allowed = CanUseItemHere(*role);
    return {allowed, net->notices};
  }
  void JoinParty(bool leader) {
    Own().group = reinterpret_cast<Twb_Group*>(partyStandIn_.data());
    Own().groupLeader = leader ? 1 : 0;
  }

 private:
  std::array<char, 8> partyStandIn_{};
};

using Refusal = std::pair<bool, std::vector<std::string>>;
const Refusal kAllowed{true, {}};
Refusal Refused(const char* text) {
  return {false, {text}};
}

TEST_F(UseSceneTest, BarredScenesAreTheListedMapsAlone) {
  for (uint16_t map : {2, 15949, 11200, 10230}) {
    SceneCtrl->mapNumber = map;
    EXPECT_EQ(Ask(), Refused("此场景无法使用此物品")) << map;
  }
  for (uint16_t map : {1, 15950, 10202}) {
    SceneCtrl->mapNumber = map;
    EXPECT_EQ(Ask(), kAllowed) << map;
  }
}

// Items share their closed scenes with travel but add 10332 and the arenas 15935..15949 and
// leave out 6460..6462 and 17108.
TEST_F(UseSceneTest, TheScenesWhereItemsAndTravelDiffer) {
  const struct {
    uint16_t map;
    bool barred;
  } cases[] = {{6459, true},  {6460, false},  {6462, false},  {17108, false}, {10331, true},
               {10332, true}, {10333, false}, {15934, false}, {15935, true}};
  for (const auto& c : cases) {
    SceneCtrl->mapNumber = c.map;
    EXPECT_EQ(Ask(), c.barred ? Refused("此场景无法使用此物品") : kAllowed) << c.map;
  }
}

TEST_F(UseSceneTest, TheStateRefusalsComeInTheirOrder) {
  role->FGetOnCartID = 3;
  role->shipId = 1;
  EXPECT_EQ(Ask(), Refused("坐马车时无法使用此物品"));
  role->FGetOnCartID = 0;
  EXPECT_EQ(Ask(), Refused("坐船时无法使用此物品"));
  role->shipId = 0;
  battle->running = true;
  Own().MountHorse(0);
  EXPECT_EQ(Ask(), Refused("战斗中无法使用此物品"));
  battle->running = false;
  EXPECT_EQ(Ask(), Refused("带马时无法使用此物品"));
  JoinParty(false);
  EXPECT_EQ(Ask(), Refused("队员无法使用此物品"));
  JoinParty(true);  // a leader skips the battle and the horse
  battle->running = true;
  EXPECT_EQ(Ask(), kAllowed);
  Give(51300, 5);  // escort goods in any bag, even where the restricted-goods test looks not
  EXPECT_EQ(Ask(), Refused("运镖时无法使用此物品"));
  role->ClearItems();
  Give(47040, 3);  // escort goods of bag 3: the restricted-goods test answers first
  EXPECT_EQ(Ask(), Refused("运镖时无法使用此物品"));
}

TEST_F(UseSceneTest, BattlesBarItemsByKindMapSchoolAndNumber) {
  auto& numbered = LayerAnswer<BattlePort>(std::make_unique<NumberedBattle>());
  RelayBattle(numbered);
  struct Case {
    uint8_t kind;
    uint16_t map;
    uint16_t school;
    int32_t number;
    bool barred;
  };
  const Case cases[] = {
      {14, 4802, 0, 0, true},    {14, 4803, 0, 0, false},   {13, 4802, 0, 0, false},
      {10, 1, 101, 0, true},     {10, 1, 100, 0, false},    {14, 1, 0, 127500, true},
      {14, 1, 0, 127510, true},  {14, 1, 0, 127511, false}, {14, 1, 0, 819100, true},
      {13, 1, 0, 819100, false},
  };
  for (const Case& c : cases) {
    numbered.kind = c.kind;
    numbered.number = c.number;
    Own().map = c.map;
    role->SetSchool(c.school);
    EXPECT_EQ(IsItemBarredInBattle(), c.barred) << int(c.kind) << " " << c.map << " " << c.number;
  }
}

TEST_F(UseSceneTest, MatchBattlesNeedTheFlagAndAKindOtherThan11) {
  battle->running = true;
  battle->kind = 5;
  EXPECT_FALSE(IsInMatchBattle());
  role->matchBattleFlag = 1;
  EXPECT_TRUE(IsInMatchBattle());
  battle->kind = 11;
  EXPECT_FALSE(IsInMatchBattle());
}

TEST_F(RoleTest, UseItemByIdTakesTheFirstPieceOfItsBags) {
  DefineTestItem({.id = 28010, .kind = 20});
  DefineTestItem({.id = 28011, .kind = 34});
  Give(28010, 3, 17, 1);                   // the state does not matter
  role->bags[4][3] = {28010, 2, 0, 1, 0};  // a piece of bag 4 beyond its used length
  struct Case {
    int32_t kind;
    bool used;
    const char* head;  // the use request's code, id and value
  };
  const Case cases[] = {{1, true, "0B 6A 6D 01 00"},
                        {2, true, "0B 6A 6D 02 00"},
                        {3, true, "0B 6A 6D 01 00"},
                        {4, false, nullptr},
                        {0, false, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(role->UseItemById(c.kind, 28010), c.used) << c.kind;
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), c.used ? 1u : 0u) << c.kind;
    if (c.used) {
      EXPECT_EQ(sent[0].substr(0, 14), c.head) << c.kind;
    }
  }
  EXPECT_EQ(role->bags[4][3].state, 0x11);  // bag 4's use marks the piece busy
  EXPECT_FALSE(role->UseItemById(3, 28011));
}

TEST_F(RoleTest, QuickSlotPiecesAreCountedInTheBagOfTheKind) {
  Give(40001, 3, 20, 1, 1);
  Give(40001, 3, 20, 2, 1);
  Give(40001, 3, 0, 1, 1);
  Give(40002, 5, 20);
  EXPECT_EQ(role->CountQuickSlotPieces(40001), 2);
  EXPECT_EQ(role->CountQuickSlotPiecesEx(40001, 1, 1), 1);
  EXPECT_EQ(role->CountQuickSlotPiecesEx(40001, 1, 2), 0);
  EXPECT_EQ(role->CountQuickSlotPieces(40002), 0);
  EXPECT_EQ(role->CountQuickSlotPieces(1), 0);
}

}  // namespace

namespace {

// Book 58661 keeps to the 4,000-hour rule: 191,999 units of online time fail it, 192,000 or an
// edition flag meet it.
TEST_F(RoleTest, TheFourThousandHourRuleOfBook58661) {
  role->combatExp = 43000000;
  role->worldExp = 36000;
  role->skills[0] = {0, 60, 0, 3803};
  role->basicSkills[5].level = 130;
  role->courage = 28;
  role->insight = 50;
  role->constitution = 45;
  StageTables.Create();
  const uint8_t sc = EditionSC, hk = EditionHK;
  EditionSC = EditionHK = 0;
  StageTables->onlineTime = 191999;
  EXPECT_EQ(CheckSpecialBookUse(58661), "『条件不合，无法使用』！");
  StageTables->onlineTime = 192000;
  EXPECT_EQ(CheckSpecialBookUse(58661), "");
  StageTables->onlineTime = 0;
  EditionSC = 1;
  EXPECT_EQ(CheckSpecialBookUse(58661), "");
  EditionSC = sc;
  EditionHK = hk;
}

}  // namespace
