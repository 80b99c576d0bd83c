#include "world/role/role_answers.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "base/item_table.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/role_port.h"
#include "ui/wb_cursor.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/stage_tables.h"
#include "world/tests/role_fixture.h"

namespace {

struct StoppedWork final : public HousingPort, public ChatPort {
  void StopWork() override { ++stops; }
  void ClearSelectionListPending() override { ++listCleared; }
  int stops = 0;
  int listCleared = 0;
};

class RoleAnswersTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    InstallRoleAnswers();
    work = &LayerAnswer<HousingPort, ChatPort>(std::make_unique<StoppedWork>());
    Cursor.Create();
    DefineTestItem({.id = 45010, .kind = 35});  // a tool tied to its bag-3 slot
  }
  // The tool in bag-3 slot 1 shown in quick-use slot 2, taken in the hand as the bar takes it:
  // the slot emptied, the cursor remembering it.
  void TakeToolFromSlot() {
    Give(20001, 3);
    Give(45010, 3, 0, 7, 1);
    role->SetQuickSlot(2, 3, 1);
    Port().EmptyQuickSlot(2);
    Cursor->QuickSlot = 2;
  }
  static RolePort& Port() { return Reach<RolePort>(); }

  StoppedWork* work = nullptr;
};

// Emptied for the hand, the slot keeps its bag link and page, so the cursor's refill shows the
// tool again; only a slot of the shown page is emptied when the command is repeated.
TEST_F(RoleAnswersTest, TheCursorsQuickSlotIsEmptiedAndRefilledFromItsBagSlot) {
  TakeToolFromSlot();
  const QuickSlot& shown = role->quickSlots[2];
  EXPECT_EQ(shown.id, 0);
  EXPECT_EQ(shown.bagSlot, 1);
  EXPECT_EQ(shown.bound, 1);
  ASSERT_TRUE(Port().QuickSlotInUse(2));
  role->bags[3][1].state = 4;  // in the hand
  Port().FillQuickSlot(2);
  EXPECT_EQ(shown.id, 45010);
  EXPECT_EQ(shown.value, 7);
  EXPECT_EQ(shown.variant, 1);
  EXPECT_EQ(role->bags[3][1].state, 20);

  EXPECT_TRUE(Port().QuickSlotHoldsPageValue(2));
  Store().CurrentRow = 4;  // the bar turned to another page
  EXPECT_FALSE(Port().QuickSlotHoldsPageValue(2));
  for (const uint8_t none : {uint8_t(8), uint8_t(255)}) {
    EXPECT_FALSE(Port().QuickSlotInUse(none));
    EXPECT_FALSE(Port().QuickSlotHoldsPageValue(none));
    Port().EmptyQuickSlot(none);  // nothing, and nothing out of bounds
  }
  role->WipeQuickSlot(5);
  EXPECT_FALSE(Port().QuickSlotInUse(5)) << "a wiped slot belongs to no page";
}

// A click that ends the work frees the spot, refills the carried slot, stops the work areas and
// ends automatic work.
TEST_F(RoleAnswersTest, EndingTheWorkRefillsTheSlotAndStopsEverythingThatWorks) {
  TakeToolFromSlot();
  role->workKind = 5;
  role->workState = 2;
  role->workX = 90;
  Port().EndWork();
  EXPECT_EQ(role->workKind, 0);
  EXPECT_EQ(role->quickSlots[2].id, 45010);
  EXPECT_EQ(work->stops, 1);
  EXPECT_EQ(work->listCleared, 1);
  EXPECT_EQ(role->workState, 0);
  EXPECT_EQ(role->workX, 0);

  Cursor->QuickSlot = 255;  // nothing carried: nothing refilled
  Port().EndWork();
  EXPECT_EQ(work->stops, 2);
}

// Only the piece of a used slot of bags 1..5 is released, and its store mark stays.
TEST_F(RoleAnswersTest, ReleasingABagSlotReturnsItsPieceToStateZero) {
  Give(20001, 3, 4);
  Give(20002, 3, 0x80 | 17);
  Port().ReleaseBagSlot(3, 0);
  Port().ReleaseBagSlot(3, 1);
  EXPECT_EQ(role->bags[3][0].state, 0);
  EXPECT_EQ(role->bags[3][1].state, 0x80);
  role->bags[3][2].state = 4;  // beyond the used slots
  const std::pair<int32_t, int32_t> outside[] = {{3, 2}, {0, 0}, {6, 0}, {3, -1}, {3, 515}};
  for (const auto& [bag, slot] : outside) Port().ReleaseBagSlot(bag, slot);
  EXPECT_EQ(role->bags[3][2].state, 4);
}

// The memory point chosen in the list is the one the travel request sends.
TEST_F(RoleAnswersTest, TheChosenMemoryPointIsThePendingTravelSlot) {
  Port().KeepChosenMemoryPoint(7);
  EXPECT_EQ(Port().PendingTravelItem(), 7);
  Port().KeepChosenMemoryPoint(300);  // no such point: kept as it was
  EXPECT_EQ(Port().PendingTravelItem(), 7);
  Port().ClearPendingTravelItem();
  EXPECT_EQ(Port().PendingTravelItem(), 0);
}

// The resistances are the special-skill points 1..5; other numbers have none.
TEST_F(RoleAnswersTest, ResistancePointsAreTheFiveSpecialSkillPoints) {
  role->uniquePoints = {9, 11, 12, 13, 14, 15};
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {1, 11}, {5, 15}, {0, 0}, {6, 0}, {-1, 0}};
  for (const auto& [resistance, points] : cases) {
    EXPECT_EQ(Port().ResistancePoints(resistance), points) << resistance;
  }
}

// The hireable table names kind n by 43000 + n, as the mercenary list's records do.
TEST_F(RoleAnswersTest, TheMercenaryTableHoldsTheTenHireableKinds) {
  const std::array<int32_t, 10> ids = Port().MercenaryIds();
  for (size_t k = 0; k < ids.size(); ++k) EXPECT_EQ(ids[k], 43001 + int32_t(k));
}

// Spirit (attribute 26) is the energy gauge: restoring it takes the shortcut bar's energy items
// as the energy refill does, and nothing when the bar holds none.
TEST_F(RoleAnswersTest, RestoringSpiritUsesTheBarsEnergyItems) {
  ItemDef tea;
  tea.SetId(28106).SetName("tea").SetKind(20).SetAttribute(2, 26, 30);
  ItemTable->Add(tea);
  Store().CurrentRow = kShortcutPageCount;  // the page the bar shows holds nothing of it
  role->shenMax = 100;
  role->shen = 20;
  Port().AutoRestoreSpirit();
  EXPECT_TRUE(Sent().empty()) << "no energy item on the bar";
  Page(2)[3] = {.id = 28106, .value = 7, .variant = 1, .filled = 1, .page = 2};
  Page(2)[4] = {.id = 28106, .value = 7, .variant = 1, .filled = 1, .page = 2};
  Page(2)[5] = {.id = 28106, .value = 7, .variant = 1, .filled = 1, .page = 2};
  Port().AutoRestoreSpirit();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 20), "0B CA 6D 07 00 01 02")
      << "one use of the two that fit under the maximum (20 + 3 x 30 is above 100)";
  EXPECT_EQ(Page(2)[3].id, 0);
  EXPECT_EQ(Page(2)[5].id, 28106);
}

// The prestige the services test is the role's attribute 61.
TEST_F(RoleAnswersTest, PrestigeIsAttributeSixtyOne) {
  EXPECT_EQ(Port().Prestige(), 0u);
  role->SetAttribute(61, 123456);
  EXPECT_EQ(Port().Prestige(), 123456u);
}

// Travel items follow the item-use rules by scene and state: places outside the own-role
// allow-list pass, the barred scenes, escort goods and a led horse refuse, and a party leader in
// battle passes.
TEST_F(RoleAnswersTest, TravelItemsFollowTheItemUseRulesByScene) {
  SceneCtrl.Create();
  std::array<char, 8> party{};
  struct Case {
    uint16_t map;
    bool leader;
    bool battle;
    bool escortGoods;
    const char* refusal;
  };
  const Case cases[] = {
      {4711, false, false, false, nullptr},
      {13000, false, false, false, nullptr},
      {2, false, false, false, "此场景无法使用此物品"},
      {4711, false, true, false, "战斗中无法使用此物品"},
      {4711, true, true, false, nullptr},
      {4711, true, true, true, "运镖时无法使用此物品"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    net->notices.clear();
    SceneCtrl->mapNumber = c.map;
    Own().group = c.leader ? reinterpret_cast<Twb_Group*>(party.data()) : nullptr;
    Own().groupLeader = c.leader ? 1 : 0;
    battle->running = c.battle;
    if (c.escortGoods) Give(47001, 1);
    EXPECT_EQ(Port().CanUseTeleportItem(), c.refusal == nullptr);
    EXPECT_EQ(net->notices,
              c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
  }
  Own().group = nullptr;
}

// The item side reads the stage's drop lock and competition flag through the role's answer, so
// a drop is refused while either holds.
TEST_F(RoleAnswersTest, TheItemSideSeesTheDropLockAndTheCompetition) {
  EXPECT_FALSE(Port().States().dropLocked) << "no stage tables yet";
  StageTables.Create();
  const struct {
    bool locked, contest;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    StageTables->dropLocked = c.locked;
    StageTables->inContest = c.contest;
    const ItemSideStates states = Port().States();
    EXPECT_EQ(states.dropLocked, c.locked);
    EXPECT_EQ(states.matchRunning, c.contest);
  }
}

// The item side refuses a rider, a sailor and a role the quiz holds by the role's answer.
TEST_F(RoleAnswersTest, TheItemSideSeesTheHorseTheShipAndTheQuiz) {
  const struct {
    bool riding, aboard, quizFlag;
  } cases[] = {
      {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    Own().riding = c.riding ? 1 : 0;
    wb_Role1->shipId = c.aboard ? 5 : 0;
    wb_Role1->itemUse.quizFlag = c.quizFlag ? 1 : 0;
    const ItemSideStates states = Port().States();
    EXPECT_EQ(states.onHorse, c.riding);
    EXPECT_EQ(states.onShip, c.aboard);
    EXPECT_EQ(states.quizFlag, c.quizFlag);
  }
  Own().riding = 0;
  wb_Role1->shipId = 0;
  wb_Role1->itemUse.quizFlag = 0;
}

}  // namespace
