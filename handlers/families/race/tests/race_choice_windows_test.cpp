// Message 169's contest answers reaching the real contest windows: the prize choice, the team
// roster with the hero choice and the sign-up result; and every such message cut at each
// length, which never crashes and leaves the windows working.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>

#include "battle/tournaments/hero_role_form.h"
#include "battle/tournaments/join_race_form.h"
#include "battle/tournaments/prize_form.h"
#include "battle/tournaments/prize_images.h"
#include "battle/war/war_answers.h"
#include "handlers/core/misc_messages.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "ui/wb_label.h"
#include "world/scene/scene_ctrl.h"

namespace {

class RaceChoiceWindowsTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    InstallWarAnswers();
  }
};

TEST_F(RaceChoiceWindowsTest, ThePrizeChoiceOpensThePrizeWindowOfThePlace) {
  HandleRaceMessage(Bytes{7, 2, 0}.str());
  ASSERT_TRUE(PrizeForm);
  EXPECT_EQ(PrizeForm->Slot(1)->ItemId, 12170);
  EXPECT_EQ(MenuHandler->Focus, PrizeForm.get());
  HandleRaceMessage(Bytes{7, 1, 0}.U16(18137).U16(11025).str());
  EXPECT_EQ(PrizeForm->Slot(2)->ItemId, 11025);
  EXPECT_TRUE(PrizeForm->Slot(3)->Locked);
}

// A roster of one member makes the contest an individual one; a later roster while the window
// is open only updates what it reads.
TEST_F(RaceChoiceWindowsTest, TheRosterOpensTheHeroChoiceOnce) {
  HandleRaceMessage(Bytes{21}.I32(kOwnId).U8(0).str());
  ASSERT_TRUE(SelectNpcRole);
  EXPECT_EQ(SelectNpcRole->Individual, 1);
  Ttal_SelectNpcRole* window = SelectNpcRole.get();
  HandleRaceMessage(Bytes{21}.I32(kOwnId).U8(0).I32(77).U8(12).str());
  EXPECT_EQ(SelectNpcRole.get(), window);
  EXPECT_EQ(SceneCtrl->contestRoster[1].manId, 77);
  EXPECT_EQ(SceneCtrl->contestRoster[1].hero, 12);
}

TEST_F(RaceChoiceWindowsTest, TheSignUpShowsTheTenBytesOfEachValue) {
  const std::string account("abcdefgh\0\0", 10);
  HandleRaceMessage(Bytes{1}.Raw(account).Raw("pass567890").str());
  ASSERT_TRUE(JoinRaceForm);
  EXPECT_EQ(JoinRaceForm->AccountLabel->Caption, account);
  EXPECT_EQ(JoinRaceForm->PasswordLabel->Caption, "pass567890");
}

TEST_F(RaceChoiceWindowsTest, EveryContestWindowMessageCutAtEachLengthLeavesTheWindowsWorking) {
  const std::string full = Bytes{1, 2}.U16(12170).U16(11173).U16(12172).U16(14090).str() +
                           Bytes().I32(kOwnId).U8(35).I32(77).U8(12).str();
  for (const uint8_t kind : {1, 7, 21, 22, 24}) {
    for (size_t cut = 0; cut <= full.size(); ++cut) {
      try {
        HandleRaceMessage(std::string(1, char(kind)) + full.substr(0, cut));
      } catch (const std::exception&) {
        // Dropped and logged by the dispatcher: the next message is handled.
      }
    }
  }
  const std::string big(64, '\xFF');
  for (const uint8_t kind : {1, 7, 21, 22, 24}) {
    try {
      HandleRaceMessage(std::string(1, char(kind)) + big);
    } catch (const std::exception&) {
    }
  }
  // The windows still answer a whole message afterwards.
  HandleRaceMessage(Bytes{7, 2, 0}.str());
  ASSERT_TRUE(PrizeForm);
  EXPECT_EQ(PrizeForm->Slot(3)->ItemId, 12172);
}

}  // namespace
