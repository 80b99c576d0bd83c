#include "world/men/man_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/society_port.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/man_fixture.h"

namespace {

class ManManagerTest : public ManTest {
 protected:
  // Men 1 .. n after the own man, in slots 1 .. n.
  void AddMen(int32_t n) {
    for (int32_t id = 1; id <= n; ++id) ASSERT_EQ(ManManager->AddMan(id), id);
  }
};

TEST_F(ManManagerTest, TheOwnManIsInSlotZeroWithHisPlayerRecord) {
  EXPECT_EQ(ManManager->GetIndexById(kOwnId), 0);
  EXPECT_EQ(ManManager->GetMan(0), &Own());
  ASSERT_NE(Own().player, nullptr);
  EXPECT_EQ(Own().player->id, kOwnId);
  EXPECT_EQ(Own().player, PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOwnId)));
}

TEST_F(ManManagerTest, RemovingTheHighestMenLowersTheUsedCountPastEmptySlots) {
  AddMen(8);  // slots 0 .. 8
  ManManager->RemoveMan(5);
  EXPECT_EQ(ManManager->UsedCount(), 9);
  EXPECT_EQ(ManManager->ManCount(), 8);
  EXPECT_EQ(ManManager->GetMan(5), nullptr);
  ManManager->RemoveMan(8);
  ManManager->RemoveMan(7);
  EXPECT_EQ(ManManager->UsedCount(), 7);
  ManManager->RemoveMan(6);
  EXPECT_EQ(ManManager->UsedCount(), 5);
  EXPECT_EQ(ManManager->ManCount(), 5);
  ManManager->RemoveMan(6);  // absent: nothing
  EXPECT_EQ(ManManager->ManCount(), 5);
  EXPECT_EQ(ManManager->GetMan(5), nullptr);  // beyond the used count
  EXPECT_EQ(ManManager->GetMan(-1), nullptr);
}

TEST_F(ManManagerTest, AKnownIdKeepsItsSlotAndANewOneTakesTheFirstEmptySlot) {
  AddMen(6);
  ManManager->RemoveMan(3);
  Twb_Man* six = ManManager->GetMan(6);
  EXPECT_EQ(ManManager->AddMan(6), 6);
  EXPECT_EQ(ManManager->GetMan(6), six);
  EXPECT_EQ(ManManager->FindSlot(6).free, false);
  EXPECT_EQ(ManManager->ManCount(), 6);
  EXPECT_EQ(ManManager->AddMan(42), 3);
  EXPECT_EQ(ManManager->AddMan(43), 7);
  EXPECT_EQ(ManManager->UsedCount(), 8);
}

// The id index and the free-slot hint follow every removal: a slot freed below one taken later
// is still the first empty one, and a freed id is no longer found.
TEST_F(ManManagerTest, FreedSlotsAreTakenLowestFirstAndTheirIdsForgotten) {
  AddMen(6);
  ManManager->RemoveMan(5);
  EXPECT_EQ(ManManager->AddMan(50), 5);
  ManManager->RemoveMan(2);
  ManManager->RemoveMan(4);
  EXPECT_EQ(ManManager->GetIndexById(2), -1);
  EXPECT_EQ(ManManager->AddMan(51), 2);
  EXPECT_EQ(ManManager->AddMan(52), 4);
  EXPECT_EQ(ManManager->AddMan(53), 7);
  EXPECT_EQ(ManManager->GetIndexById(51), 2);
  EXPECT_EQ(ManManager->GetMan(ManManager->GetIndexById(52))->Id(), 52);
  ManManager->SaveOwnManAndClear();
  ManManager->RebuildOwnMan(0, 0);
  EXPECT_EQ(ManManager->GetIndexById(51), -1);
  EXPECT_EQ(ManManager->AddMan(51), 1);
}

TEST_F(ManManagerTest, AFullTableRefusesANewIdButStillFindsAKnownOne) {
  AddMen(Twb_ManManager::kCapacity - 1);
  EXPECT_EQ(ManManager->AddMan(100000), -1);
  EXPECT_EQ(ManManager->FindSlot(100000).index, -1);
  EXPECT_EQ(ManManager->AddMan(2799), 2799);
  EXPECT_EQ(ManManager->ManCount(), Twb_ManManager::kCapacity);
  ManManager->RemoveMan(10);
  EXPECT_EQ(ManManager->AddMan(100000), 10);
}

TEST_F(ManManagerTest, ASceneChangeRebuildsTheOwnManAloneWithWhatHeCarries) {
  AddMen(4);
  Own().step = 540;
  wb_NowTime = 1234;
  Own().SetTimedMark(3);
  Own().SetSkillShow(-5, -40, 45000, 1200, 2, 900001);
  Own().skillShow.active = 1;
  Own().SetX(10);
  ManManager->pathStep = 3;
  ManManager->SaveOwnManAndClear();
  EXPECT_EQ(ManManager->ownMan, nullptr);
  EXPECT_EQ(ManManager->UsedCount(), 0);
  EXPECT_EQ(ManManager->ManCount(), 0);

  wb_NowTime = 5000;
  ManManager->RebuildOwnMan(300, 400);
  ASSERT_NE(ManManager->ownMan, nullptr);
  EXPECT_EQ(ManManager->GetMan(0), ManManager->ownMan);
  EXPECT_EQ(Own().Id(), kOwnId);
  EXPECT_EQ(Own().GetX(), 300);
  EXPECT_EQ(Own().GetY(), 400);
  EXPECT_EQ(Own().step, 540);
  EXPECT_EQ(Own().timedMarkKind, 4);
  EXPECT_EQ(Own().timedMarkTime, 1234u);
  EXPECT_EQ(Own().timedMarkDuration, 1000000u);
  EXPECT_EQ(Own().skillShow.showId, 900001);
  EXPECT_EQ(Own().skillShow.dx, -5);
  EXPECT_EQ(Own().skillShow.duration, 45000u);
  EXPECT_EQ(Own().skillShow.active, 0);  // as the new man has it
  EXPECT_EQ(ManManager->pathStep, -1);
  EXPECT_EQ(ManManager->UsedCount(), 1);
  EXPECT_EQ(ManManager->ManCount(), 1);
  for (int32_t id = 1; id <= 4; ++id) EXPECT_EQ(ManManager->GetIndexById(id), -1);
}

TEST_F(ManManagerTest, AnOwnManWithoutStepOrMarkIsRebuiltWithTheDefaults) {
  Own().step = 0;  // nothing carried
  ManManager->SaveOwnManAndClear();
  ManManager->RebuildOwnMan(1, 1);
  EXPECT_EQ(Own().step, Twb_Man::kDefaultStep);
  EXPECT_EQ(Own().timedMarkKind, 0);
}

TEST_F(ManManagerTest, TheRebuiltOwnManShowsTheRolesLooksValuesBadgesAndWornEffects) {
  Twb_Role& role = wb_Role1.Create();
  role.equip[1] = {41001, 7, 3, 0};  // place 1: effect slot 1
  role.equip[2] = {41002, 8, 4, 0};  // place 2: no effect slot
  role.equip[6] = {41006, 9, 5, 0};  // place 6: effect slot 3
  role.roleKind = 3;
  role.look = 0x82;
  role.morality = -120;
  role.pkValue = 7;
  role.bags[5][0].id = 50521;
  role.bags[5][1].id = 50060;
  role.bagLen[5] = 2;
  role.lifeSkills[6].level = 57;
  ManManager->SaveOwnManAndClear();
  ManManager->RebuildOwnMan(1, 1);
  EXPECT_EQ(Own().equipEffects[0].item, 41001);
  EXPECT_EQ(Own().equipEffects[0].level, 3);
  EXPECT_EQ(Own().equipEffects[1].item, 0);
  EXPECT_EQ(Own().equipEffects[2].item, 41006);
  EXPECT_EQ(world_->equipment.size(), 2u);
  EXPECT_EQ(Own().GetRoleKind(), 3);
  EXPECT_EQ(Own().GetLook(), 0x82);
  EXPECT_EQ(Own().goodEvil, -120);
  EXPECT_EQ(Own().killer, 7);
  EXPECT_EQ(Own().factionRank, 2);  // the first of the two in bag 5 decides
  EXPECT_EQ(Own().rankNumber, 65);
}

TEST_F(ManManagerTest, TheWarGodsManPlaysTimedEffectSeven) {
  EXPECT_EQ(Add(0).timedEffects[6].active, 0);  // no war god yet
  PlayerManager->warGodId = 77;
  EXPECT_EQ(Add(77).timedEffects[6].active, 1);
  EXPECT_EQ(Add(78).timedEffects[6].active, 0);
  EXPECT_EQ(Add(78).timedEffects[0].once, 1);
}

// While the role record's organisation-battle switch is on, nine persons run at step 1000.
TEST_F(ManManagerTest, TheSwitchMakesTheListedPersonsRun) {
  const int32_t usual = Add(341).step;
  OrgBattleSwitch = 1;
  for (const int32_t id : {341, 342, 345, 347, 1020, 1050, 1051, 1066, 1069}) {
    ManManager->RemoveMan(id);
    EXPECT_EQ(Add(id).step, 1000) << id;
  }
  for (const int32_t id : {340, 343, 346, 1052}) EXPECT_EQ(Add(id).step, usual) << id;
  OrgBattleSwitch = 0;
}

// The children manager lets another man's child (his id + 30000000) go with him, on his
// removal and on a scene change; the own child stays.
TEST_F(ManManagerTest, AnotherMansChildGoesWithHim) {
  struct Children final : SocietyPort {
    void RemoveChild(int32_t child) override { removed.push_back(child); }
    std::vector<int32_t> removed;
  };
  Children& children = LayerAnswer<SocietyPort>(std::make_unique<Children>());
  Own().childFollows = 1;
  Add(5).childFollows = 1;
  Add(6);
  Add(7).childFollows = 1;
  ManManager->RemoveMan(5);
  ManManager->RemoveMan(6);
  EXPECT_EQ(children.removed, (std::vector<int32_t>{30000005}));
  ManManager->SaveOwnManAndClear();
  EXPECT_EQ(children.removed, (std::vector<int32_t>{30000005, 30000007}));
}

// The own child walks at the step the own man carried across the scene change; with nothing
// carried (the first scene) it is left alone.
TEST_F(ManManagerTest, TheOwnChildTakesTheCarriedStep) {
  struct Children final : SocietyPort {
    void SetOwnChildStep(int32_t step) override { steps.push_back(step); }
    std::vector<int32_t> steps;
  };
  Children& children = LayerAnswer<SocietyPort>(std::make_unique<Children>());
  Own().step = 0;
  ManManager->SaveOwnManAndClear();
  ManManager->RebuildOwnMan(100, 100);
  EXPECT_TRUE(children.steps.empty());
  Own().step = 540;
  ManManager->SaveOwnManAndClear();
  ManManager->RebuildOwnMan(100, 100);
  EXPECT_EQ(children.steps, (std::vector<int32_t>{540}));
}

// A man whose step of the tick fails costs only that step: the men after him still walk.
TEST_F(ManManagerTest, AFailingMansStepLeavesTheOthersWalking) {
  struct FailingNotices final : ChatPort {
    void AddNotice(const std::string&, int32_t) override {
      ++failures;
      throw std::runtime_error("notice failed");
    }
    int32_t failures = 0;
  };
  FailingNotices& notices = LayerAnswer<ChatPort>(std::make_unique<FailingNotices>());
  // The own man's pill stops outside the caves with a notice, which fails.
  wb_Role1.Create().itemUse.trainingPillFlag = 1;
  Own().map = 1;
  Twb_Man& other = Add(1);
  other.PlaceAt(100, 100, 0);
  other.StartLeg(400, 100);
  wb_NowTime = 100000;
  EXPECT_NO_THROW(ManManager->Update());
  EXPECT_EQ(notices.failures, 1);
  EXPECT_EQ(other.GetX(), 400);
  EXPECT_EQ(other.actionState, kManStanding);
}

TEST_F(ManManagerTest, InABattleTheMenWithin400By300OfTheOwnManAreNear) {
  SceneCtrl.Create().sceneMode = 2;
  Own().SetX(1000);
  Own().SetY(1000);
  Own().map = 7;
  const struct {
    int32_t id, x, y;
    uint16_t map;
    int32_t cart;
    bool near;
  } men[] = {
      {1, 600, 700, 7, 0, true},     // left and top edges are inside
      {2, 1399, 1299, 7, 0, true},   //
      {3, 1400, 1000, 7, 0, false},  // the right edge is outside
      {4, 1000, 1300, 7, 0, false},  // so is the bottom edge
      {5, 1000, 1000, 8, 0, false},  // another map
      {6, 1000, 1000, 7, 12, false}  // rides a coach
  };
  std::vector<int32_t> expected;
  for (const auto& m : men) {
    Twb_Man& man = Add(m.id);
    man.SetX(m.x);
    man.SetY(m.y);
    man.map = m.map;
    man.cart = m.cart;
    if (m.near) expected.push_back(m.id);
  }
  EXPECT_EQ(ManManager->GetVisibleManIds(), expected);
}

// Man 1 stands beside the own man but the map's last frame did not draw him; man 2 is far off
// and was drawn.
TEST_F(ManManagerTest, MiniGamesAndShipBuildingMeasureNearnessMapsListWhatTheyDrew) {
  Add(1);
  Twb_Man& drawn = Add(2);
  drawn.SetX(Own().GetX() + 3000);
  MapCtrl.Create().AddDrawItem(&drawn, 0, drawn.GetX(), drawn.GetY());
  const struct {
    uint8_t mode;
    int32_t near;
  } cases[] = {{3, 1}, {5, 1}, {0, 2}, {1, 2}, {4, 2}, {6, 2}};
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  for (const auto& c : cases) {
    scene.sceneMode = c.mode;
    EXPECT_EQ(ManManager->GetVisibleManIds(), std::vector<int32_t>{c.near}) << int(c.mode);
  }
}

// On a map only drawn men count, not the own man, a coach rider or a map element; the list stops
// once it holds more than 250.
TEST_F(ManManagerTest, OnAMapTheDrawnMenOtherThanTheOwnAndCoachRidersAreNear) {
  SceneCtrl.Create().sceneMode = 0;
  Twb_MapCtrl& map = MapCtrl.Create();
  Twb_Man& rider = Add(1);
  rider.cart = 12;
  map.AddDrawItem(&Own(), 0, 10, 10);
  map.AddDrawItem(&rider, 0, 10, 20);
  map.AddDrawItem(nullptr, 5, 10, 30);  // a map element
  map.AddDrawItem(&Add(2), 0, 10, 40);
  EXPECT_EQ(ManManager->GetVisibleManIds(), std::vector<int32_t>{2});
  map.ClearDrawList();
  for (int32_t id = 3; id <= 300; ++id) map.AddDrawItem(&Add(id), 0, 10, id);
  EXPECT_EQ(ManManager->GetVisibleManIds().size(), Twb_ManManager::kNearLimit + 1);
}

TEST_F(ManManagerTest, AtMost250MenAreNearInABattle) {
  SceneCtrl.Create().sceneMode = 3;
  for (int32_t id = 1; id <= 300; ++id) Add(id);
  EXPECT_EQ(ManManager->GetVisibleManIds().size(), Twb_ManManager::kNearLimit);
}

TEST_F(ManManagerTest, TheOwnWalkDirectionIsHisFacingWhileHeWalks) {
  EXPECT_EQ(ManManager->OwnWalkDirection(), -1);
  Own().StartLeg(0, 100);  // down
  EXPECT_EQ(ManManager->OwnWalkDirection(), 4);
}

}  // namespace
