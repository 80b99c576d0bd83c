// The team contest's hero choice: pages and rows, the choice sent on every press with the
// individual contest's refusal and the taken hero's notice, the team mates named by their
// heroes, the countdown that closes the window, the buttons; and the hero tables.
#include "battle/tournaments/hero_role_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "battle/tournaments/hero_roles.h"
#include "battle/tournaments/tests/contest_choice_fixture.h"
#include "ui/kit_clock.h"
#include "ui/wb_button.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kHeroOwnId = 10001, kHeroMateId = 20002, kHeroAwayId = 30003;
constexpr uint16_t kHeroTestMate = 0x001F, kHeroTestYellow = 0xFFE0;

class HeroRoleFormTest : public ContestChoiceTest {
 protected:
  void SetUp() override {
    ContestChoiceTest::SetUp();
    SceneCtrl.Create();
    PlayerManager.Create();
    ManManager.Create(kHeroOwnId);
    ManManager->AddOwnMan();
    ManManager->ownMan->SetPlayerName("Own");
    ManManager->GetMan(ManManager->AddMan(kHeroMateId))->SetPlayerName("Mate");
  }
  static Ttal_SelectNpcRole& Window() { return *SelectNpcRole; }
  // The screen point inside the name of row 1..9.
  static std::pair<int32_t, int32_t> RowPoint(int32_t row) {
    return {100 + 80 + 4, 60 + 80 + 25 * row + 8};
  }
  void PressRow(int32_t row) {
    const auto [x, y] = RowPoint(row);
    Window().MouseDown(kLeftButton, x, y);
  }
  void PressNext() { Window().MouseDown(kLeftButton, 650, 390); }
  void PressPrevious() { Window().MouseDown(kLeftButton, 650, 150); }
  static std::string Choice(uint8_t hero) { return std::string("\x9B\x0F", 2) + char(hero); }
};

TEST_F(HeroRoleFormTest, TheArrowsTurnThePagesRoundAndEveryPressSendsTheChoice) {
  Reach<WarPort>().OpenHeroRoleWindow(0);
  ASSERT_TRUE(Reach<WarPort>().HeroRoleWindowExists());
  EXPECT_EQ(Handler().Modal, &Window());
  Frame();
  EXPECT_TRUE(ShowsText("1/4", 0xFFFF, 586, 155));
  PressNext();
  EXPECT_EQ(Window().Page, 2);
  PressPrevious();
  PressPrevious();
  EXPECT_EQ(Window().Page, 4);
  PressNext();
  EXPECT_EQ(Window().Page, 1);
  // Nothing chosen yet: the arrows sent hero 0 each time.
  EXPECT_EQ(Sent(), Strings(4, Choice(0)));
  PressRow(3);
  Window().MouseDown(kLeftButton, 120, 100);  // an empty spot sends the choice again
  EXPECT_EQ(Sent(), (Strings{Choice(3), Choice(3)}));
}

// Heroes 34..36 are refused in an individual contest (a roster of one member) and sent in a team
// contest.
TEST_F(HeroRoleFormTest, HeroThirtyFiveIsForTeamContestsOnly) {
  for (const uint8_t individual : {uint8_t(1), uint8_t(0)}) {
    Reach<WarPort>().OpenHeroRoleWindow(individual);
    PressPrevious();  // page 4
    Sent();
    PressRow(8);
    EXPECT_EQ(Window().Selected, 35);
    if (individual == 1) {
      EXPECT_EQ(TakeNotices(), Strings{"个人赛不能使用此角色/0"});
      EXPECT_TRUE(Sent().empty());
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(Sent(), Strings{Choice(35)});
    }
    Window().Close();
    Sent();
    Handler().Tick();
  }
}

// A mate on the map holding hero 12 is named at row 3 of page 2 only, and the hero counts as
// taken; the own man's hero and an absent member's are neither.
TEST_F(HeroRoleFormTest, AMateHoldingAHeroIsNamedOnItsPageAndTheHeroIsTaken) {
  SceneCtrl->contestRoster[0] = {kHeroOwnId, 13};
  SceneCtrl->contestRoster[1] = {kHeroMateId, 12};
  SceneCtrl->contestRoster[2] = {kHeroAwayId, 14};
  SceneCtrl->contestRoster[3] = {kHeroMateId, 0};   // no hero yet: neither named nor taken
  SceneCtrl->contestRoster[5] = {kHeroMateId, 15};  // past the entries the window reads
  Reach<WarPort>().OpenHeroRoleWindow(0);
  Frame();
  EXPECT_FALSE(ShowsText("Mate", kHeroTestMate, 250, 60 + 80 + 75)) << "not on page 1";
  PressNext();
  Sent();
  Frame();
  EXPECT_TRUE(ShowsText("Mate", kHeroTestMate, 250, 60 + 80 + 75));
  EXPECT_EQ(Window().Taken, Strings{"12"});
  for (const int32_t row : {3, 4, 5, 6}) {
    PressRow(row);
    EXPECT_EQ(Sent(), Strings{Choice(uint8_t(9 + row))}) << row;
    EXPECT_EQ(TakeNotices(), row == 3 ? Strings{"此角色已有人使用/0"} : Strings{}) << row;
  }
}

TEST_F(HeroRoleFormTest, TheChosenHeroIsShownAndItsRowStaysRed) {
  Reach<WarPort>().OpenHeroRoleWindow(0);
  PressRow(2);
  MoveMouse(700, 500);
  Frame();
  EXPECT_TRUE(ShowsText(HeroRoleTable[1].Name, 0xF800, 180, 60 + 80 + 50));
  EXPECT_TRUE(ShowsText(HeroRoleTable[0].Name, kHeroTestYellow, 180, 60 + 80 + 25));
  EXPECT_TRUE(ShowsText("比武特技", 0xFD55, 400, 320));
  // Hero 11 (page 2, row 2) leaves no red name on page 1, where row 11 would be.
  PressNext();
  PressRow(2);
  PressPrevious();
  Frame();
  EXPECT_FALSE(ShowsText(HeroRoleTable[10].Name, 0xF800, 180, 60 + 80 + 25 * 11));
}

TEST_F(HeroRoleFormTest, TheCountdownClosesTheWindowAfterFortyFiveSeconds) {
  Reach<WarPort>().OpenHeroRoleWindow(0);
  const Ttal_SelectNpcRole* window = SelectNpcRole.get();
  const uint32_t opened = MainLoopClock;
  MainLoopClock = opened + 44999;
  Frame();
  EXPECT_TRUE(ShowsText("剩余: 01秒", kHeroTestYellow, 570, 410));
  MainLoopClock = opened + 45999;
  Frame();
  EXPECT_TRUE(ShowsText("剩余: 00秒", kHeroTestYellow, 570, 410));
  EXPECT_TRUE(Sent().empty());
  MainLoopClock = opened + 46000;
  Frame();
  EXPECT_EQ(Sent(), Strings{"\x9B\x13"});
  EXPECT_FALSE(Reach<WarPort>().HeroRoleWindowExists());
  EXPECT_EQ(Handler().Modal, nullptr);
  Frame();  // drawn once more before the manager frees it: closed only once
  EXPECT_TRUE(Sent().empty());
  Handler().Tick();
  EXPECT_FALSE(Handler().IsRegistered(window));
}

TEST_F(HeroRoleFormTest, EitherButtonClosesTheWindow) {
  for (const int32_t x : {165 + 100 + 20, 365 + 100 + 20}) {
    Reach<WarPort>().OpenHeroRoleWindow(0);
    Click(x, 60 + 350 + 15);
    EXPECT_EQ(Sent(), Strings{"\x9B\x13"}) << x;
    EXPECT_FALSE(SelectNpcRole) << x;
    Handler().Tick();
  }
}

TEST(HeroRolesTest, TheTablesNameTheirRowsAndLogRowsOutside) {
  std::set<std::string> names;
  for (int32_t row = 1; row <= kHeroRoles; ++row) {
    EXPECT_FALSE(HeroRoleName(row).empty()) << row;
    EXPECT_FALSE(HeroSkillName(row).empty()) << row;
    names.insert(HeroRoleName(row));
  }
  EXPECT_EQ(names.size(), size_t(kHeroRoles));
  EXPECT_EQ(HeroRolePictures.front(), 10178);
  EXPECT_EQ(HeroRolePictures[33], 10134);
  EXPECT_EQ(HeroRolePictures.back(), 10358);
  for (const int32_t row : {20, 21}) EXPECT_FALSE(MasterSkillName(row).empty()) << row;
  for (const int32_t row : {0, -1, 37}) {
    EXPECT_EQ(HeroRoleName(row), "") << row;
    EXPECT_EQ(HeroSkillName(row), "") << row;
  }
  EXPECT_EQ(MasterSkillName(0), "");
  EXPECT_EQ(MasterSkillName(999), "");
}

}  // namespace
