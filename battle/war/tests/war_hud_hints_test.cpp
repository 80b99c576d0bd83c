// The HUD's hover hints and item pop-up, and its life with the WarHud state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/war/tests/war_hud_draw_fixture.h"
#include "battle/war/war_answers.h"
#include "ui/kit_draw.h"
#include "ui/ports/war_port.h"

namespace {

using namespace war_hud_colours;

// Checks the HUD's hints by drawing a frame with the pointer at a chosen spot and looking for text
// at a computed position, or for the absence of the hint colour 0x2104. LineX and LineY hold the
// box layout the text checks share. The pop-up test reads the calls recorded by the item port
// instead of pixels, and the last two tests check creation, release and picture order without
// drawing. Most checks start with ViewOwnHero, because SetUp leaves no hero viewed.
class WarHudHintsTest : public WarHudTest {
 protected:
  // A hint of `lines` lines stands on y 446; its n-th line (0 first) begins at this y.
  static int32_t LineY(int32_t lines, int32_t n) { return 446 - (18 * lines + 4) + 3 + 18 * n; }
  // The hint box's text column for a box meant to start at `left` holding `widest` bytes.
  static int32_t LineX(int32_t left, int32_t widest) {
    // The box is 8 pixels a byte plus 8 wide and is pushed left when it would pass x 800. From 757
    // with 15 bytes it starts at 672, so its text is at 676; from 58 with a short text it stays,
    // with text at 62.
    return std::min(left, 800 - (8 * widest + 8)) + 4;
  }
};

// The gold hint covers x 58 to 207 and y 482 to 498, both ends included; the three points at the
// end lie one pixel outside.
TEST_F(WarHudHintsTest, TheNumbersBehindTheBarsAndTheGold) {
  ViewOwnHero();
  Hero().Gold = 1234;
  Hero().Experience = 5;
  Hero().NextExperience = 40;
  Hero().Life = 37;
  Hero().MaxLife = 185;
  Hero().InnerForce = 9;
  // A maximum of zero is printed as it is, "9/0".
  Hero().MaxInnerForce = 0;
  const struct {
    int32_t x, y;
    const char* text;
    int32_t left;
  } cases[] = {{58, 482, "金1234", 58},
               {207, 498, "金1234", 58},
               {18, 512, "经验值 5/40", 18},
               {204, 556, "气 37/185", 18},
               {100, 570, "内力 9/0", 18}};
  for (const auto& c : cases) {
    // Without clearing, the second gold case would pass on the text left by the first, since both
    // expect the same words in the same place.
    BackSurface->Fill(0);
    FrameAt(c.x, c.y);
    EXPECT_TRUE(ShowsText(c.text, kWhite, LineX(c.left, int32_t(std::string(c.text).size())), LineY(1, 0)))
        << c.text;
  }
  BackSurface->Fill(0);
  for (const auto& [x, y] : {std::pair{208, 490}, std::pair{100, 499}, std::pair{57, 490}}) {
    FrameAt(x, y);
    EXPECT_EQ(Count(0, 0, Rect{0, 400, 800, 446}, 0x2104), 0) << "no hint beside the gold " << x;
  }
}

TEST_F(WarHudHintsTest, ASkillPlaceTellsItsTypeNameCostAndNote) {
  ViewOwnHero();
  // Only the learned level is changed, while the definition stays as filled for level 1. So the
  // hint shows level 3 and note 2.3, yet the cost of level 1, which is 10.
  hud->SkillPlaces[1].LearnedLevel = 3;
  FrameAt(681 + 10, 540);
  // The widest line is the one with cost and level: 15 bytes, with two for each Chinese character.
  const int32_t x = LineX(681, 15);
  EXPECT_TRUE(ShowsText("范围4 Skill2", kWhite, x, LineY(4, 0)));
  EXPECT_TRUE(ShowsText("Skill2", kWhite, x, LineY(4, 1)));
  EXPECT_TRUE(ShowsText("内力:10  等级:3", kWhite, x, LineY(4, 2)));
  EXPECT_TRUE(ShowsText("Note2.3", kWhite, x, LineY(4, 3)));

  // A passive skill; an unlearned place tells nothing; on family-B maps place 1 neither.
  hud->SkillPlaces[3].LearnedLevel = 1;
  BackSurface->Fill(0);
  FrameAt(757 + 10, 540);
  EXPECT_TRUE(ShowsText("(被动技) Skill4", kWhite, LineX(757, 15), LineY(4, 0)));
  BackSurface->Fill(0);
  // Place 3 still has learned level 0.
  FrameAt(719 + 10, 540);
  EXPECT_EQ(Count(0, 0, Rect{0, 300, 800, 446}, 0x2104), 0);
  hud->SkillPlaces[0].LearnedLevel = 1;
  BackSurface->Fill(0);
  FrameAt(642, 540);
  EXPECT_EQ(Count(0, 0, Rect{0, 300, 800, 446}, 0x2104), 0) << "left of place 1";
  FrameAt(643, 540);
  EXPECT_TRUE(ShowsText("Skill1", kWhite, LineX(643, 15), LineY(4, 1)));
  // Place 1 keeps its learned level of 1, so it is the map alone that silences the hint.
  men->map = 17011;
  BackSurface->Fill(0);
  FrameAt(643 + 10, 540);
  EXPECT_EQ(Count(0, 0, Rect{0, 300, 800, 446}, 0x2104), 0);
}

TEST_F(WarHudHintsTest, LearnModeTellsTheNeedAndTheButtons) {
  ViewOwnHero();
  Hero().Level = 2;
  Hero().SkillPoints = 1;
  hud->LearnMode = 1;
  // Level 2 of a skill needs hero level 2 * 2 - 1 = 3, one above the hero's, and that is the
  // number the hint must name.
  FillSkillPlace(*hud, 3, 2);
  // In learn mode the skills are hovered in the upper row, while the lower row holds the bonus at
  // 643 and the cancel button at 757.
  FrameAt(719 + 5, 490);
  const int32_t x = LineX(719, 14);
  EXPECT_TRUE(ShowsText("Note3.2", kWhite, x, LineY(4, 0)));
  EXPECT_TRUE(ShowsText("Skill3", kWhite, x, LineY(4, 1)));
  EXPECT_TRUE(ShowsText("需求:", kWhite, x, LineY(4, 2)));
  EXPECT_TRUE(ShowsText(" - 英雄等级: 3", kWhite, x, LineY(4, 3)));

  BackSurface->Fill(0);
  FrameAt(643, 530);
  const int32_t learnX = LineX(643, 16);
  EXPECT_TRUE(ShowsText("学习 属性加成(", kWhite, learnX, LineY(2, 0)));
  // The key letter is drawn in another colour, so the line is checked in pieces. The text before
  // it takes 14 bytes, which puts "I" at column 14 and the bracket at 15.
  EXPECT_TRUE(ShowsText(")", kWhite, learnX + 8 * 15, LineY(2, 0)));
  EXPECT_TRUE(ShowsText("I", kYellow, learnX + 8 * 14, LineY(2, 0)));
  EXPECT_TRUE(ShowsText("永久的全能力+2", kWhite, learnX, LineY(2, 1)));
  BackSurface->Fill(0);
  FrameAt(760, 560);
  // The cancel hint explains itself in 22 characters: two lines, the first 40 bytes wide.
  const int32_t cancelX = LineX(757, 40);
  EXPECT_TRUE(ShowsText("取消(", kWhite, cancelX, LineY(3, 0)));
  EXPECT_TRUE(ShowsText(")", kWhite, cancelX + 8 * 8, LineY(3, 0)));
  EXPECT_TRUE(ShowsText("ESC", kYellow, cancelX + 8 * 5, LineY(3, 0)));
  EXPECT_TRUE(ShowsText("放弃目前尚未执行的命令，并让你选择不同的", kWhite, cancelX, LineY(3, 1)));
  EXPECT_TRUE(ShowsText("命令。", kWhite, cancelX, LineY(3, 2)));

  // Learn mode stays on here; the missing point by itself removes the hint.
  Hero().SkillPoints = 0;
  BackSurface->Fill(0);
  FrameAt(650, 540);
  EXPECT_EQ(Count(0, 0, Rect{0, 300, 800, 446}, 0x2104), 0) << "no points, no learn hint";
}

TEST_F(WarHudHintsTest, LongTextsWrapAtTwentyCharacters) {
  ViewOwnHero();
  hud->SkillPlaces[1].LearnedLevel = 1;
  // Entry 145 is the level 1 note of skill 2. Its 27 characters break into 20 and 7, which with
  // the three lines above makes a hint of five.
  Dota().DotaNotes[size_t((kKind - 1) * 20 + 5)] = std::string(25, 'a') + "威力";
  FrameAt(690, 540);
  const int32_t x = LineX(681, 20);
  EXPECT_TRUE(ShowsText(std::string(20, 'a'), kWhite, x, LineY(5, 3)));
  EXPECT_TRUE(ShowsText("aaaaa威力", kWhite, x, LineY(5, 4)));
}

TEST_F(WarHudHintsTest, TheItemPopUpFollowsThePointerOverTheItemPlaces) {
  // Items counts from 0 and places from 1, so this fills place 2 and the next line place 5.
  Hero().Items[1] = {5001, 3};
  Hero().Items[4] = {5002, 1};
  FrameAt(560, 500);
  EXPECT_TRUE(items->shown.empty()) << "no viewed hero";
  ViewOwnHero();
  FrameAt(560, 500);
  FrameAt(570, 510);
  ASSERT_EQ(items->shown.size(), 1u) << "once for the same place";
  // The pop-up stands at the middle of the place, not at the pointer: place 2 begins at 553, 486
  // and half of its 36 pixels gives 571, 504.
  EXPECT_EQ(items->shown[0], (WarHudItemInfo::Shown{5001, 0, -1, 571, 504, 3}));
  EXPECT_EQ(hud->SelectedItem, 2);
  FrameAt(600, 540);  // place 6 holds nothing: the pop-up stays while inside the item area
  EXPECT_EQ(items->hidden, 0);
  FrameAt(560, 550);
  ASSERT_EQ(items->shown.size(), 2u);
  EXPECT_EQ(items->shown[1].item, 5002);
  // The first frame outside closes the pop-up and resets SelectedItem, so the second has nothing
  // left to hide.
  FrameAt(400, 500);
  FrameAt(400, 510);
  EXPECT_EQ(items->hidden, 1) << "hidden once on leaving";
  EXPECT_EQ(hud->SelectedItem, -1);
  ShowWarItemInfo(3);
  EXPECT_EQ(items->shown.size(), 2u) << "an empty place opens nothing";
}

TEST_F(WarHudHintsTest, TheHudAndItsStateComeAndGoTogether) {
  // The port answers have to be installed before Reach can lead to the HUD.
  InstallWarAnswers();
  EXPECT_TRUE(Reach<WarPort>().WarHudExists());
  Twb_GrBasic* form = WarHudForm.get();
  EXPECT_TRUE(Handler().IsRegistered(form));
  EXPECT_TRUE(form->Visible);
  const Rect bounds = form->GetBoundsRect();
  EXPECT_EQ(bounds.left, 0);
  // The form is 156 high, like its background picture, and ends at the bottom of the 600 line
  // display.
  EXPECT_EQ(bounds.top, 444);
  EXPECT_EQ(bounds.right, 800);
  EXPECT_EQ(bounds.bottom, 600);
  EXPECT_EQ(hud->ClickMode, WarHudState::kWaiting);
  EXPECT_EQ(hud->SelectedItem, -1);
  hud->ViewHero = 3;
  Reach<WarPort>().ShowWarHud();
  EXPECT_EQ(WarHud.get(), hud) << "one HUD, its state kept";
  EXPECT_EQ(WarHudForm.get(), form);
  // No pop-up was opened in this test; a selected place alone makes the release hide one.
  hud->SelectedItem = 2;
  Reach<WarPort>().FreeWarHud();
  EXPECT_FALSE(Reach<WarPort>().WarHudExists());
  EXPECT_FALSE(WarHud);
  // After the release, form serves as a key for the lookup and must not be dereferenced.
  EXPECT_FALSE(Handler().IsRegistered(form));
  EXPECT_EQ(items->hidden, 1) << "its open pop-up closes";
  // Freeing twice is allowed and does nothing the second time.
  Reach<WarPort>().FreeWarHud();
  Reach<WarPort>().ShowWarHud();
  EXPECT_TRUE(WarHud);
  EXPECT_EQ(WarHud->ViewHero, 0) << "a new HUD starts afresh";
}

TEST_F(WarHudHintsTest, PicturesAreLookedUpInTheirOrder) {
  const std::vector<std::string> names = WarHudPictureNames();
  ASSERT_EQ(int32_t(names.size()), kWarHudPictureCount);
  // The constants are the positions where groups begin, so one less gives the last name of the
  // group before. A picture added in the wrong group shifts these borders.
  EXPECT_EQ(names[kWarHudFamilyA], "Dota64");
  EXPECT_EQ(names[kWarHudFamilyB - 1], "Dota111");
  EXPECT_EQ(names[kWarHudFamilyC - 1], "Dota2_12");
  EXPECT_EQ(names[kWarHudFamilyD - 2], "Dota4_99");
  // The picture after 99 is named 00, so the order is that of the list and not that of the sorted
  // names.
  EXPECT_EQ(names[kWarHudFamilyD - 1], "Dota4_00");
  EXPECT_EQ(names[kWarHudItems - 1], "Dota6_44");
  EXPECT_EQ(names[kWarHudInterface - 1], "Dthing77");
  EXPECT_EQ(names[kWarHudInterface], "Dota54");
  EXPECT_EQ(names[kWarHudJungle - 1], "Dota116");
  EXPECT_EQ(names[kWarHudJungle + 11], "Dota_J11");
  EXPECT_EQ(names.back(), "DotaGroup");
  const Ttal_Warkind_19_Form& form = *WarHudForm;
  // A name the fixture did not open gives -1 on both sides, so the comparison holds for the whole
  // list.
  for (size_t k = 0; k < names.size(); ++k)
    EXPECT_EQ(form.Pictures[k], FindKitPicture(names[k])) << names[k];
  EXPECT_EQ(form.Pictures[kWarHudChannelButton], -1) << "absent from the fixture";
}

}  // namespace
