// The group portraits: the life bars a battle gives them, the commander mark of the one battle
// that has commanders, and the names the portraits show under the mouse.
#include "features/society/group_pic_form.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

class GroupPicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuHandler.Create();
    fight = &BattleState.Create();
  }
  void TearDown() override { FreeAllGlobals(); }

  void AddFighter(int32_t id, int32_t life, int32_t maxLife, uint8_t inUse = 1) {
    Human& h = fight->Players[fight->PlayerCount++];
    h.InUse = inUse;
    h.ManId = id;
    h.Life = life;
    h.MaxLife = maxLife;
  }

  TLUMEK_Fight* fight = nullptr;
};

TEST_F(GroupPicTest, TheLifeBarIsThirtySixPixelsOfTheMaximumPlusOne) {
  const struct {
    int32_t life, maxLife, length;
    uint16_t colour;
  } cases[] = {
      {1000, 1000, 35, 2016},  {250, 1000, 8, 0xF800},      {0, 1000, 0, 0xF800},
      {750, 1000, 26, 0xFFE0}, {770, 1000, 27, 2016},       {279, 1000, 10, 0xFFE0},
      {5000, 1000, 36, 2016},  {-50, 1000, 0, 0xF800},      {2000000000, 2000000000, 35, 2016},
      {100, -1, 0, 0xF800},    {100, INT32_MAX, 0, 0xF800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.life) + "/" + std::to_string(c.maxLife));
    fight->PlayerCount = 0;
    AddFighter(7, c.life, c.maxLife);
    const int32_t length = TRusk_GroupPicForm::GetFighterLife(fight, 7);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(TRusk_GroupPicForm::LifeColour(length), c.colour);
  }
}

// The last fighter in use with the id among the walked players gives the bar.
TEST_F(GroupPicTest, OnlyFightersInUseWithTheIdCount) {
  AddFighter(7, 500, 999);
  AddFighter(8, 1000, 1000);
  AddFighter(7, 250, 999);
  AddFighter(7, 999, 999, 0);
  EXPECT_EQ(TRusk_GroupPicForm::GetFighterLife(fight, 7), 9);
  EXPECT_EQ(TRusk_GroupPicForm::GetFighterLife(fight, 9), 0);
  EXPECT_EQ(TRusk_GroupPicForm::GetFighterLife(nullptr, 7), 0);
  AddFighter(-3, 1000, 1000);
  EXPECT_EQ(TRusk_GroupPicForm::GetFighterLife(fight, -3), 0);
  Human& beyond = fight->Players[size_t(fight->PlayerCount)];
  beyond.InUse = 1;
  beyond.ManId = 12;
  beyond.Life = beyond.MaxLife = 100;
  EXPECT_EQ(TRusk_GroupPicForm::GetFighterLife(fight, 12), 0) << "past the player count";
}

// The server puts the commanders' ids into the values of the third marker list's first four
// entries (their flags and the list's count stay as they were).
TEST_F(GroupPicTest, OnlyTheKindFourteenBattleOnItsMapMarksItsFirstFourCommanders) {
  auto& entries = fight->Markers[2].Entries;
  for (int32_t k = 0; k < 5; ++k) entries[size_t(k)].Value = 11 + k;
  const struct {
    uint8_t kind;
    int32_t map, id;
    bool marked;
  } cases[] = {{14, 1739700, 11, true},  {14, 1739700, 14, true},  {14, 1739700, 15, false},
               {14, 1739700, 99, false}, {13, 1739700, 11, false}, {14, 1739900, 11, false}};
  for (const auto& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    EXPECT_EQ(IsBattleCommander(fight, c.id), c.marked)
        << int(c.kind) << " " << c.map << " " << c.id;
  }
  EXPECT_FALSE(IsBattleCommander(nullptr, 11));
  fight->Markers[1].Entries[0].Value = 21;
  EXPECT_FALSE(IsBattleCommander(fight, 21)) << "only the third list";
}

// A leader and six members cover x 2 to 266; the portrait under the mouse names its man, also
// one without a figure.
TEST_F(GroupPicTest, ThePortraitUnderTheMouseNamesItsMan) {
  PlayerManager.Create();
  ManManager.Create(100);
  ManManager->AddOwnMan();
  GetOwnMan()->SetPlayerName("Lead");
  GroupManager.Create();
  Twb_Group* group = GroupManager->GetGroup(GroupManager->AddGroup(100, "g"));
  for (int32_t m = 1; m <= 6; ++m) {
    Twb_Man* man = ManManager->GetMan(ManManager->AddMan(100 + m));
    man->SetPlayerName("M" + std::to_string(m));
    group->AddMember(man);
  }
  GroupManager->ownGroup = group;
  CreateGroupPicWindow();
  ASSERT_TRUE(GroupPicForm);
  const struct {
    int32_t x, y;
    const char* name;  // nullptr: the mouse is on no portrait
  } cases[] = {{2, 2, "Lead"},     {37, 37, "Lead"},   {38, 10, nullptr},
               {40, 10, "M1"},     {1, 10, nullptr},   {265, 37, "M6"},
               {266, 10, nullptr}, {100, 38, nullptr}, {100, 1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    MenuHandler->ClearMouseOver();
    GroupPicForm->SetHint("");
    MenuHandler->SetMousePos(c.x, c.y);
    GroupPicForm->Draw(*MenuHandler);
    EXPECT_EQ(MenuHandler->MouseOverWidget() == GroupPicForm.get(), c.name != nullptr);
    EXPECT_EQ(GroupPicForm->Hint, c.name ? c.name : "");
  }
  GroupManager->ownGroup = nullptr;
  MenuHandler->SetMousePos(2, 2);
  MenuHandler->ClearMouseOver();
  GroupPicForm->Draw(*MenuHandler);
  EXPECT_EQ(MenuHandler->MouseOverWidget(), nullptr) << "no group, no portraits";
  FreeGroupPicWindow();
  EXPECT_FALSE(GroupPicForm);
  EXPECT_EQ(MenuHandler->Windows.Count(), 0);
}

}  // namespace
