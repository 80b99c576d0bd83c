// The light builder and its bar: what a creation level offers, the rows of the light grid, the
// drag of lights onto the slots, the frames, the sounds offered, and the finishing and
// cancelling requests with their refusals.
#include "windows/skills/light_builder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tests/support/bytes.h"
#include "ui/ports/skills_port.h"
#include "windows/skills/light_form.h"
#include "windows/skills/light_preview.h"
#include "windows/skills/light_stage.h"
#include "windows/skills/tests/light_fixture.h"
#include "windows/skills/wugon_pop.h"
#include "world/role/rules/created_arts.h"
#include "world/skills/show_state.h"

namespace {

using namespace std::string_literals;

// Checks the path from a creation level to a finished request: the level sets how many rows of
// lights and how many sounds are offered, dragged lights fill the four slots, and the bar sends
// what was chosen. The builder and the bar are globals opened together by StartLightBuilder or
// StartLightChange, and cancelling on the bar ends both and puts the scene mode back. Cell and
// list positions differ from light and sound numbers, so the tests convert between them. The
// fixture's lights are solid colours equal to their numbers, which lets a screen pixel tell which
// light was drawn.
constexpr int32_t kLeftPress = platform::kButtonLeft;

TEST(LightOffer, TheCreationLevelGivesTheRowsAndSounds) {
  // The cases fit 0.45 of the reference level plus 0.025 each of weapon and inner force, rounded
  // with halves to the even number. With 100, 100 and 66 that is 2.5 + 2.5 + 29.7 = 34.7, so 35.
  const struct {
    int32_t weapon, innerForce, reference;
    int32_t level, rows, sounds;
  } cases[] = {
      {0, 0, 0, 0, 8, 30},       {100, 100, 65, 34, 8, 30},  // 34.25
      {100, 100, 66, 35, 9, 40},                             // 34.7
      {20, 0, 0, 0, 8, 30},                                  // 0.5 rounds to the even 0
      {60, 0, 0, 2, 8, 30},                                  // 1.5 rounds to the even 2
      {0, 0, 100, 45, 11, 60},   {0, 0, 160, 72, 16, 110},
      {0, 0, 180, 81, 18, 120},  {200, 200, 200, 100, 18, 120},
  };
  for (const auto& c : cases) {
    const int32_t level = TVorn_BuildLight::CreationLevel(c.weapon, c.innerForce, c.reference);
    EXPECT_EQ(level, c.level) << c.weapon << " " << c.innerForce << " " << c.reference;
    const auto offer = TVorn_BuildLight::OfferOf(level);
    EXPECT_EQ(offer.rows, c.rows) << level;
    EXPECT_EQ(offer.sounds, c.sounds) << level;
  }
  // Levels around the changes of the offer: 34 to 35 adds one row and ten sounds, while 79 already
  // has 120 sounds but one row fewer than 84.
  const struct {
    int32_t level, rows, sounds;
  } bands[] = {{34, 8, 30}, {35, 9, 40}, {79, 17, 120}, {84, 18, 120}, {85, 18, 120}};
  for (const auto& b : bands) {
    EXPECT_EQ(TVorn_BuildLight::OfferOf(b.level).rows, b.rows) << b.level;
    EXPECT_EQ(TVorn_BuildLight::OfferOf(b.level).sounds, b.sounds) << b.level;
  }
}

class LightBuilderTest : public LightTest {
 protected:
  // A general creation of art 1040 at the reference level (weapon and inner force 100).
  TVorn_BuildLight& StartCreation(uint16_t referenceLevel = 65, uint8_t kind = 1) {
    // One of the two 100s comes from the role and the other from the request; both are needed for
    // reference 65 to give level 34.
    role->basicSkills[5].level = 100;
    StartLightBuilder({1040, referenceLevel, 100, "飞龙剑", 2, kind, 1050});
    return *LightBuilder;
  }
  // A light dragged from the cell and dropped at the point.
  static void Drag(int32_t cell, int32_t x, int32_t y) {
    // The press lands in the middle of the 80-pixel cell; the release carries the drop point,
    // which decides the slot.
    const Rect square = TVorn_BuildLight::CellSquare(cell);
    LightBuilder->MouseDown(kLeftPress, square.left + 40, square.top + 40);
    LightBuilder->MouseMove(x, y);
    LightBuilder->MouseUp(kLeftPress, x, y);
  }
  // Puts light n into slot n, which holds only while the grid shows lights 1-16, because cell n
  // then holds light n.
  static void FillSlots() {
    for (int32_t slot = 1; slot <= 4; ++slot) {
      const Rect target = TVorn_BuildLight::SlotSquare(slot);
      Drag(slot, target.left + 10, target.top + 10);
    }
  }
  static std::vector<int32_t> ShownLights() {
    std::vector<int32_t> lights;
    for (int32_t cell = 1; cell <= 16; ++cell) lights.push_back(LightBuilder->LightOfCell(cell));
    return lights;
  }
};

TEST_F(LightBuilderTest, ACreationOpensTheBuilderInLightBuilding) {
  SceneCtrl->sceneMode = 1;
  TVorn_BuildLight& builder = StartCreation(66);
  EXPECT_EQ(builder.creationLevel, 35);
  EXPECT_EQ(builder.rowCount, 9);
  EXPECT_EQ(builder.soundsOffered, 40);
  EXPECT_EQ(LightBar->soundList->entries.size(), 40u);
  EXPECT_EQ(SceneCtrl->sceneMode, kLightBuildingMode);
  LightBar->CancelClicked();
  EXPECT_EQ(SceneCtrl->sceneMode, 1) << "the mode the bar found";
  EXPECT_FALSE(LightBuilder);
  EXPECT_FALSE(LightBar);
}

TEST_F(LightBuilderTest, TheRowButtonsMoveTheGridWithinTheRows) {
  StartCreation(65);
  ASSERT_EQ(LightBuilder->rowCount, 8);
  EXPECT_EQ(ShownLights().front(), 1);
  LightBuilder->RowDown();
  EXPECT_EQ(LightBuilder->row, 2);
  EXPECT_EQ(LightBuilder->firstShown, 1) << "the first press keeps lights 1-16";
  LightBuilder->RowDown();
  EXPECT_EQ(LightBuilder->firstShown, 9);
  EXPECT_EQ(ShownLights().back(), 24);
  // Ten presses are more than the rows left. The sixteen cells show two rows of eight, the current
  // row being the second, so row 8 starts at (8 - 2) * 8 + 1 = 49.
  for (int i = 0; i < 10; ++i) LightBuilder->RowDown();
  EXPECT_EQ(LightBuilder->row, 8);
  EXPECT_EQ(ShownLights().front(), 49);
  EXPECT_EQ(ShownLights().back(), 64);
  for (int i = 0; i < 10; ++i) LightBuilder->RowUp();
  EXPECT_EQ(LightBuilder->row, 1);
  EXPECT_EQ(LightBuilder->firstShown, 1);
}

TEST_F(LightBuilderTest, DraggedLightsFillTheSlotsTheyAreDroppedOn) {
  StartCreation();
  LightBuilder->RowDown();
  LightBuilder->RowDown();  // lights 9-24
  const Rect slot2 = TVorn_BuildLight::SlotSquare(2);
  Drag(3, 10, 10);
  EXPECT_EQ(LightBuilder->chosen, (std::array<uint8_t, 4>{0, 0, 0, 0})) << "dropped outside";
  // With light 9 in cell 1, cell 3 holds light 11 and cell 12 holds light 20.
  Drag(3, slot2.left, slot2.top);
  EXPECT_EQ(LightBuilder->chosen, (std::array<uint8_t, 4>{0, 11, 0, 0}));
  // The last pixel inside the square: right and bottom are exclusive, while left and top above are
  // inclusive.
  Drag(12, slot2.right - 1, slot2.bottom - 1);
  EXPECT_EQ(LightBuilder->chosen[1], 20) << "a second drop replaces";
  Drag(12, TVorn_BuildLight::SlotSquare(4).left, 100);
  EXPECT_EQ(LightBuilder->chosen, (std::array<uint8_t, 4>{0, 20, 0, 20})) << "one light twice";
  EXPECT_EQ(LightBuilder->pickedCell, 0);
  // Presses outside the cells and of the right button pick nothing.
  LightBuilder->MouseDown(kLeftPress, 5, 5);
  LightBuilder->MouseDown(platform::kButtonRight, 70, 210);
  EXPECT_EQ(LightBuilder->pickedCell, 0);
}

TEST_F(LightBuilderTest, TheLightsStepEvery200MsAndDrawWhereTheyStand) {
  StartCreation();
  // Starts the interval from the test's clock, so that each tick below comes exactly 201 ms after
  // the last step.
  LightBuilder->frameTime = wb_NowTime;
  const Rect slot1 = TVorn_BuildLight::SlotSquare(1);
  Drag(5, slot1.left, slot1.top);
  std::vector<int32_t> frames;
  for (int i = 0; i < 8; ++i) {
    wb_NowTime += 201;
    LightBuilder->Tick();
    frames.push_back(LightBuilder->frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 1, 2}));
  wb_NowTime += 200;
  LightBuilder->Tick();
  EXPECT_EQ(LightBuilder->frame, 2) << "200 ms is not yet more than 200";
  DrawLightStage(kLightBuildingMode);
  EXPECT_EQ(ScreenPixel(0, 0), 0x0841) << "the background";
  // Light 5 replaces the background here, so the pixel is plain 5; the dragged light below is
  // added to it instead.
  EXPECT_EQ(ScreenPixel(slot1.left + 5, slot1.top + 5), 5);
  const Rect cell16 = TVorn_BuildLight::CellSquare(16);
  EXPECT_EQ(ScreenPixel(cell16.left + 79, cell16.top + 79), 16);
  // A dragged light adds itself, centred on the mouse.
  LightBuilder->MouseDown(kLeftPress, cell16.left + 1, cell16.top + 1);
  LightBuilder->MouseMove(400, 30);
  DrawLightStage(kLightBuildingMode);
  // The light's left edge is 400 - 40 = 360, and its top at 30 - 40 = -10 is cut off by the screen
  // edge, so row 0 shows it.
  EXPECT_EQ(ScreenPixel(360, 0), uint16_t(0x0841 + 16));
}

TEST_F(LightBuilderTest, TheSoundsOfferedAreDistinctAndSortedAsText) {
  StartCreation(200);
  ASSERT_EQ(LightBar->numbers.size(), 120u);
  EXPECT_EQ(std::vector<std::string>(LightBar->numbers.begin(), LightBar->numbers.begin() + 5),
            (std::vector<std::string>{"1", "10", "100", "101", "102"}));
  // Text order puts 1, 10 and 100 to 109 first, twelve entries, so 11 comes at index 12.
  EXPECT_EQ(LightBar->numbers[12], "11");
  const std::vector<std::string>& entries = LightBar->soundList->entries;
  EXPECT_EQ(entries[0], "1." + std::string(SelfArtSoundTitles[1]));
  // The label counts list positions while the title goes by sound number: third in the list is
  // sound 100.
  EXPECT_EQ(entries[2], "3." + std::string(SelfArtSoundTitles[100]));
  LightBar->CancelClicked();
  StartCreation(65);
  const std::set<std::string> distinct(LightBar->numbers.begin(), LightBar->numbers.end());
  EXPECT_EQ(distinct.size(), 30u);
  LightBar->ChooseSound(2);
  const int32_t number = std::stoi(LightBar->numbers[2]);
  EXPECT_EQ(LightBar->soundNumber, number);
  EXPECT_EQ(LightBar->soundName, SelfArtSoundNames[number]);
  EXPECT_EQ(LightBar->chosenText, LightBar->soundList->entries[2]);
}

TEST_F(LightBuilderTest, FinishingNeedsFourLightsAndASound) {
  StartCreation();
  LightBar->OKClicked();
  LightBar->PreviewClicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请挑选武功光影"}) << "preview: nothing";
  FillSlots();
  LightBar->PreviewClicked();
  LightBar->OKClicked();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请选择音效"}) << "OK: nothing";
  EXPECT_EQ(Question(), "");
  LightBar->ChooseSound(0);
  const uint8_t sound = uint8_t(LightBar->soundNumber);
  LightBar->OKClicked();
  EXPECT_EQ(Question(), "确定要完成此自创「飞龙剑」武功？");
  OKCancelForm->Confirm();
  EXPECT_EQ(
      TakeSent(),
      std::vector<std::string>{
          Bytes().U8(150).U8(4).U16(1040).U8(2).U8(1).U8(2).U8(3).U8(4).U8(sound).Raw("飞龙剑")});
  EXPECT_FALSE(LightBuilder);
}

TEST_F(LightBuilderTest, EachKindSendsItsOwnFinishAndCancel) {
  const struct {
    uint8_t kind;
    bool confirmed;
    std::string sent;  // after [150], with sound 0
  } cases[] = {
      {1, false, "\x0a"s},
      {2, true,
       Bytes().U8(9).U16(1040).U16(1050).U8(2).U8(1).U8(2).U8(3).U8(4).U8(0).Raw("飞龙剑")},
      {2, false, "\x0a"s},
      {3, true, Bytes().U8(12).U16(1060).U8(1).U8(2).U8(3).U8(4).U8(0)},
      {3, false, "\x0a"s},  // declining the question cancels a change too; its cancel does not
  };
  // A light change opens only for an art the role holds, so kind 3 needs this before the loop.
  HoldArt(1060, 70);
  for (const auto& c : cases) {
    if (c.kind == 3) {
      Creation().lightChangeArt = 1060;
      StartLightChange();
    } else {
      StartCreation(65, c.kind);
    }
    ASSERT_TRUE(LightBuilder) << int(c.kind);
    FillSlots();
    // Called directly, so the checks for lights and sound made by OKClicked are passed over and
    // the sound goes out as 0.
    LightBar->FinishConfirmed(c.confirmed);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x96"s + c.sent})
        << int(c.kind) << " " << c.confirmed;
    EXPECT_FALSE(LightBar);
  }
  StartCreation();
  LightBar->CancelClicked();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x96\x0a"s});
  // lightChangeArt is still 1060 from the loop, so this opens a change rather than being refused.
  StartLightChange();
  LightBar->CancelClicked();
  EXPECT_TRUE(TakeSent().empty()) << "cancelling a change sends nothing";
}

TEST_F(LightBuilderTest, ACombinedArtAsksTheServerForTheJointPreview) {
  Creation().partnerId = 5000;
  StartCreation(65, TVorn_BuildLight::kCombined);
  FillSlots();
  LightBar->ChooseSound(4);
  const uint8_t sound = uint8_t(LightBar->soundNumber);
  LightBar->PreviewClicked();
  // The joint request names the partner in 32 bits and carries the lights and the sound, but
  // neither the art nor its name.
  const std::string joint = Bytes().U8(150).U8(8).U32(5000).U8(1).U8(2).U8(3).U8(4).U8(sound);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{joint});
  EXPECT_FALSE(LightEditor) << "the server's answer opens the preview";
  EXPECT_TRUE(LightBar->Visible) << "the bar stays until the answer";
}

TEST_F(LightBuilderTest, ALightChangeOpensOnlyForAnArtTheRoleHolds) {
  SceneCtrl->sceneMode = 0;
  // No art at all, then an art the role lacks: both must be refused before the scene mode changes.
  for (uint16_t art : {uint16_t(0), uint16_t(1060)}) {
    Creation().lightChangeArt = art;
    StartLightChange();
    EXPECT_FALSE(LightBuilder) << art;
    EXPECT_FALSE(LightBar) << art;
    EXPECT_EQ(SceneCtrl->sceneMode, 0) << art;
  }
  StartCreation();
  // Refused, as 1060 is still not held; the check has to come before the open builder is closed,
  // or the creation would be lost.
  StartLightChange();
  ASSERT_TRUE(LightBuilder) << "a refused change keeps the open creation";
  EXPECT_EQ(LightBuilder->kind, TVorn_BuildLight::kGeneral);
  EXPECT_TRUE(LightBar);
  EXPECT_EQ(SceneCtrl->sceneMode, kLightBuildingMode);
  EXPECT_TRUE(TakeSent().empty());
  LightBar->CancelClicked();
  TakeSent();
  HoldArt(1060, 85);
  StartLightChange();
  ASSERT_TRUE(LightBuilder);
  EXPECT_EQ(LightBuilder->kind, TVorn_BuildLight::kLightChange);
  EXPECT_EQ(LightBuilder->rowCount, 18) << "the role's level of the art, 85";
  EXPECT_EQ(LightBar->numbers.size(), 120u);
  EXPECT_EQ(SceneCtrl->sceneMode, kLightBuildingMode);
}

TEST_F(LightBuilderTest, AnAnswerAfterTheBarClosedIsDropped) {
  StartCreation();
  FillSlots();
  LightBar->ChooseSound(0);
  LightBar->OKClicked();
  CloseLightBuilder();  // the server ends the creation while the question is open
  StartCreation();      // and a new one begins
  // This answers the question of the closed bar. If it acted on the global builder, it would
  // finish the new creation with nothing chosen.
  OKCancelForm->Confirm();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(LightBuilder) << "the new builder stays";
}

}  // namespace
