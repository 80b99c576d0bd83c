// The multi-purpose form: the broadcast question's countdown and reward line, the equipment sets,
// the inner-pill lines of both sizes, the six buttons' refusals and requests with the points cut
// to the caps, and the tips' text panel through the events' port.
#include "features/events/normal_form.h"

#include <gtest/gtest.h>

#include "base/now_time.h"
#include "features/events/events_answers.h"
#include "features/trade/mall_buttons.h"
#include "ui/cart_button.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/tips.h"
#include "windows/tests/item_use_fixture.h"
#include "world/ports/events_port.h"
#include "world/role/inner_pill.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture with a clock the tests move by hand. The form and the pill values sit in global holders,
// so both are released after a test; otherwise the next one would start with the last one's window
// and levels.
class NormalFormTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    // The text input form is registered with the handler, since the form's first button makes it
    // the modal window.
    Handler().AddForm(&TextInputForm.Create());
    wb_NowTime = 10000;
  }
  void TearDown() override {
    TWex_NormalForm::CloseForm();
    InnerPillHolder.Free();
    ItemUseTest::TearDown();
  }
  // Moves the clock first, then ticks and draws, as a countdown compares the new time. The frame
  // may close the form, so callers look at NormalForm again afterwards and do not rely on an older
  // reference.
  void Frame(uint32_t ms) {
    wb_NowTime += ms;
    Handler().Tick();
    Handler().DrawAll();
  }
  // Copies the texts of the info lines in order; the form must be open.
  std::vector<std::string> InfoTexts() const {
    std::vector<std::string> texts;
    for (const NormalFormLabel& line : NormalForm->infoLines) texts.push_back(line.text);
    return texts;
  }
};

// A number stays until more than 1000 ms have passed since it appeared. At exactly 1000 the 5
// still stands, one more millisecond brings the 4, and after that each step takes 1001, so the
// form closes 5005 ms after opening.
TEST_F(NormalFormTest, TheQuestionCountsDownFromFiveAndClosesAfterFiveSeconds) {
  TWex_NormalForm& form = OpenNormalForm(1);
  form.ShowQuestion("Which?");
  form.ShowQuestionNumber(26, 1);
  EXPECT_EQ(form.mainLabel.text, "Q:Which?");
  EXPECT_EQ(form.countdownLabel.text, "倒数5");
  // The banner does not become modal, so the windows behind it can still be used while the
  // question runs.
  EXPECT_NE(Handler().Modal, &form);
  EXPECT_TRUE(form.Visible);
  EXPECT_FALSE(form.closeButton->Visible) << "the banner has no close button";
  EXPECT_EQ(form.numberLabel.text, "第26题");
  EXPECT_EQ(form.bonusLabel.text, "(奖励加倍)");
  // The bonus follows the number label: two wide characters and two digits take six columns of 8
  // pixels, and 17 more give x = 65.
  EXPECT_EQ(form.bonusLabel.x, 8 * 6 + 17);
  EXPECT_EQ(form.rewardLabel.text, "名声:100 江湖历练:100");
  // The reward line is aligned to the right: its end stays at x 470, so a longer text starts
  // further left, by 8 pixels for a byte.
  EXPECT_EQ(form.rewardLabel.x + 8 * int32_t(form.rewardLabel.text.size()), 470);
  Frame(1000);
  EXPECT_EQ(NormalForm->countdownLabel.text, "倒数5");
  for (int second = 4; second >= 1; --second) {
    Frame(second == 4 ? 1 : 1001);
    ASSERT_TRUE(NormalForm);
    EXPECT_EQ(NormalForm->countdownLabel.text, "倒数" + std::to_string(second));
  }
  Frame(1001);
  EXPECT_FALSE(NormalForm);
  // The form is looked for in the handler after one more tick, when the closed form has been taken
  // off its list.
  Handler().Tick();
  EXPECT_FALSE(Handler().IsRegistered(&form));
}

// The reward goes by ranges up to question 25, 20 for 1 to 10, 40 for 11 to 20 and 60 for 21 to
// 25, and then by single question up to 200 for 30. Numbers outside 1 to 30 give an empty text but
// still count as shown.
TEST_F(NormalFormTest, TheRewardFollowsTheQuestionNumberAndNoBonusLeavesItsLabelOff) {
  const struct {
    int32_t number;
    const char* reward;
  } cases[] = {{1, "名声:20 江湖历练:20"},
               {10, "名声:20 江湖历练:20"},
               {11, "名声:40 江湖历练:40"},
               {20, "名声:40 江湖历练:40"},
               {21, "名声:60 江湖历练:60"},
               {25, "名声:60 江湖历练:60"},
               {26, "名声:100 江湖历练:100"},
               {27, "名声:120 江湖历练:120"},
               {28, "名声:140 江湖历练:140"},
               {29, "名声:160 江湖历练:160"},
               {30, "名声:200 江湖历练:200"},
               {0, ""},
               {31, ""}};
  for (const auto& c : cases) {
    TWex_NormalForm& form = OpenNormalForm(1);
    form.ShowQuestionNumber(c.number, 0);
    EXPECT_EQ(form.rewardLabel.text, c.reward) << c.number;
    EXPECT_EQ(form.bonus, 0);
    EXPECT_EQ(form.rewardShown, 1);
  }
}

// Going through the port opens a modal window of mode 2 and fills its pictures. Asking the port
// for set 4 brings the first picture back to 0, whereas the form's own ShowItemSet keeps the set
// it had.
TEST_F(NormalFormTest, TheStatueSetsFillTheEightPicturesAndOtherSetsNone) {
  InstallEventsAnswers();
  Reach<EventsPort>().ShowItemSet(2);
  ASSERT_TRUE(NormalForm);
  EXPECT_EQ(NormalForm->mode, 2);
  EXPECT_EQ(Handler().Modal, NormalForm.get());
  EXPECT_EQ(NormalForm->itemPictures[0]->Picture, 34744);
  EXPECT_EQ(NormalForm->itemPictures[7]->Picture, 34804);
  Reach<EventsPort>().ShowItemSet(4);
  EXPECT_EQ(NormalForm->itemPictures[0]->Picture, 0);
}

// Each mode's window, close button, item pictures and buttons stand where its layout puts them;
// only the quiz banner hides its close button once shown.
TEST_F(NormalFormTest, EachModeHasItsBoundsCloseButtonItemsAndButtons) {
  using Places = std::vector<Point>;
  // One row for a mode. `left` and `top` are on the screen, while the close button, pictures and
  // buttons are placed relative to the window. For a hidden close button the position is a filler
  // and is not compared.
  const struct {
    uint8_t mode;
    int32_t left, top, width, height;
    Point close;
    bool closeShown;
    Places items, buttons;
  } cases[] = {
      {0, 280, 112, 316, 288, {292, 8}, true, {}, {}},
      {1, 160, 20, 480, 133, {0, 0}, false, {}, {}},
      {2,
       150,
       30,
       523,
       458,
       {432, 70},
       true,
       Places{{322, 129},
              {371, 132},
              {379, 220},
              {325, 249},
              {327, 188},
              {399, 177},
              {398, 260},
              {392, 300}},
       {}},
      {3,
       199,
       190,
       401,
       260,
       {379, 6},
       true,
       {{59, 99}},
       Places{{16, 205}, {113, 205}, {210, 205}, {307, 205}}},
      {4,
       149,
       150,
       450,
       300,
       {427, 6},
       true,
       {{59, 99}},
       Places{{50, 210}, {186, 210}, {323, 210}, {323, 250}, {50, 250}, {186, 250}}},
  };
  // Hints in button order, shared by both pill windows: mode 3 uses the first four and mode 4 all
  // six. A mode with more buttons would need more texts here, as the loop indexes this list by
  // button.
  const Strings hints = {"修炼内丹等级", "存蓄内丹值",     "聚集内劲效果",
                         "卸除内劲效果", "使用定性珠强化", "使用菩提珠强化"};
  for (const auto& c : cases) {
    TWex_NormalForm& form = OpenNormalForm(c.mode);
    Handler().ShowForm(&form, true);
    EXPECT_EQ(form.Left, c.left) << int(c.mode);
    EXPECT_EQ(form.Top, c.top) << int(c.mode);
    EXPECT_EQ(form.Width, c.width) << int(c.mode);
    EXPECT_EQ(form.Height, c.height) << int(c.mode);
    EXPECT_EQ(form.closeButton->Visible, c.closeShown) << int(c.mode);
    if (c.closeShown) {
      EXPECT_EQ(form.closeButton->Left, c.close.x) << int(c.mode);
      EXPECT_EQ(form.closeButton->Top, c.close.y) << int(c.mode);
    }
    for (size_t i = 0; i < size_t(TWex_NormalForm::kItemPictures); ++i) {
      // Pictures beyond the layout's list must not exist at all, which is more than being hidden.
      if (i >= c.items.size()) {
        EXPECT_FALSE(form.itemPictures[i]) << int(c.mode) << " " << i;
        continue;
      }
      ASSERT_TRUE(form.itemPictures[i]) << int(c.mode) << " " << i;
      EXPECT_EQ(form.itemPictures[i]->Left, c.items[i].x) << int(c.mode) << " " << i;
      EXPECT_EQ(form.itemPictures[i]->Top, c.items[i].y) << int(c.mode) << " " << i;
    }
    // Stops the test on a wrong count, since the loop below indexes the form's buttons by the
    // expected number.
    ASSERT_EQ(form.buttons.size(), c.buttons.size()) << int(c.mode);
    for (size_t i = 0; i < c.buttons.size(); ++i) {
      EXPECT_EQ(form.buttons[i]->Left, c.buttons[i].x) << int(c.mode) << " " << i;
      EXPECT_EQ(form.buttons[i]->Top, c.buttons[i].y) << int(c.mode) << " " << i;
      EXPECT_EQ(form.buttons[i]->Width, 77);
      EXPECT_EQ(form.buttons[i]->Height, 29);
      EXPECT_EQ(form.buttons[i]->Hint, hints[i]) << i;
    }
  }
}

// A set outside 1..3 changes nothing, nor does a set in a mode other than 2.
TEST_F(NormalFormTest, TheItemSetIsKeptAgainstOtherSetsAndOtherModes) {
  TWex_NormalForm& set = OpenNormalForm(2);
  set.ShowItemSet(1);
  for (const int32_t other : {0, 4, -1}) {
    set.ShowItemSet(other);
    EXPECT_EQ(set.itemPictures[0]->Picture, 34727) << other;
    EXPECT_EQ(set.itemPictures[7]->Picture, 34787) << other;
  }
  // A valid set still replaces the old one, which shows that the refused numbers left the window
  // working and did not lock it.
  set.ShowItemSet(3);
  EXPECT_EQ(set.itemPictures[0]->Picture, 34766);
  EXPECT_EQ(set.itemPictures[7]->Picture, 34826);
  TWex_NormalForm& pill = OpenNormalForm(3);
  pill.ShowItemSet(1);
  EXPECT_EQ(pill.itemPictures[0]->Picture, 0);
}

// The level value holds level and percentage in one number: 850 is level 8 and 50%. The four lines
// are filled by ShowPillInfo and not by opening the window, so the values must be set before that
// call.
TEST_F(NormalFormTest, TheSmallPillWindowShowsFourLinesAndThePillOfItsElement) {
  InnerPillValues& pill = InnerPill();
  pill.element = 2;
  pill.levelValue = 850;
  pill.attackBonus = 53;
  pill.pillValue = 1234;
  InstallEventsAnswers();
  Reach<EventsPort>().OpenQuizWindow(3);
  ASSERT_TRUE(NormalForm);
  EXPECT_EQ(Handler().Modal, NormalForm.get());
  EXPECT_EQ(NormalForm->buttons.size(), 4u);
  NormalForm->ShowPillInfo();
  EXPECT_EQ(InfoTexts(),
            (Strings{"内丹属性:木", "内丹等级:8级50%", "内丹效果:增加攻击威力53%", "内丹值:1234"}));
  EXPECT_EQ(NormalForm->infoLines[3].x, 199 + 164);
  EXPECT_EQ(NormalForm->infoLines[3].y, 190 + 145);
  EXPECT_EQ(NormalForm->itemPictures[0]->Picture, 37310);
  // The full view belongs to mode 4 only.
  NormalForm->ShowPillInfoFull();
  // Mode 3 ignores the request for the full view, and the flag that marks it as shown stays 0.
  EXPECT_EQ(NormalForm->fullInfoShown, 0);
}

// The full view has six lines. Index 3 is the increase that comes with strengthening level 7, and
// index 5 is the extra percentage, which stands right behind the effect line at index 2.
TEST_F(NormalFormTest, LevelSevenShowsItsIncreaseAndExtraBesideTheEffectLine) {
  InnerPillValues& pill = InnerPill();
  pill.strengthLevel = 7;
  pill.attackBonus = 5;
  TWex_NormalForm& form = OpenNormalForm(4);
  EXPECT_EQ(form.buttons.size(), 6u);
  form.ShowPillInfoFull();
  EXPECT_EQ(form.fullInfoShown, 1);
  ASSERT_EQ(form.infoLines.size(), 6u);
  EXPECT_EQ(form.infoLines[3].text, "增加攻90");
  EXPECT_EQ(form.infoLines[3].x, 149 + 236);
  EXPECT_EQ(form.infoLines[3].colour, 0xFFE0);
  EXPECT_EQ(form.infoLines[5].text, "(+6%)");
  // The extra text begins where the effect line ends, 8 pixels for each of its bytes after x 164,
  // so it moves when that text grows.
  EXPECT_EQ(form.infoLines[5].x, 149 + 164 + 8 * int32_t(form.infoLines[2].text.size()));
  EXPECT_EQ(form.infoLines[5].y, 150 + 97);
  EXPECT_EQ(form.infoLines[4].text, "内丹值:0");
  // A level no table row holds shows no increase rather than reading past the table.
  pill.strengthLevel = 13;
  // The lines are built when this is called, so a changed pill value shows after another call and
  // not by itself. Level 13 lies one above the cap of 12.
  form.ShowPillInfoFull();
  EXPECT_EQ(form.infoLines[3].text, "增加攻");
  EXPECT_EQ(form.infoLines[5].text, "");
}

// Button 1 is refused at level value 1000 and button 2 at pill value 5000000, the two caps; one
// below the level cap, missing points are what refuses. Button 3 sends while nothing is gathered
// and button 4 while something is, yet both close the form even when they send nothing.
TEST_F(NormalFormTest, TheButtonsRefuseByThePillAndRoleAndThreeAndFourAlwaysClose) {
  const struct {
    int32_t button;
    uint16_t levelValue;
    int32_t pillValue;
    uint8_t gathered, strengthLevel;
    int32_t knowledge;
    uint16_t study;
    bool bead;
    Strings notices, sent;
    bool closed;
  } cases[] = {
      {1, 1000, 0, 0, 0, 9, 9, false, {"等级已达上限"}, {}, false},
      {1, 999, 0, 0, 0, 0, 9, false, {"学识点数不足"}, {}, false},
      {2, 0, 5000000, 0, 0, 9, 9, false, {"内丹值已满"}, {}, false},
      {2, 0, 0, 0, 0, 9, 0, false, {"学点不足"}, {}, false},
      {3, 0, 0, 0, 0, 0, 0, false, {}, {"31 AF 05"}, true},
      {3, 0, 0, 1, 0, 0, 0, false, {}, {}, true},
      {4, 0, 0, 1, 0, 0, 0, false, {}, {"31 AF 06"}, true},
      {4, 0, 0, 0, 0, 0, 0, false, {}, {}, true},
      {5, 0, 0, 1, 0, 0, 0, true, {"卸劲状态下才可强化"}, {}, false},
      {5, 0, 0, 0, 12, 0, 0, true, {"已达最大上限"}, {}, false},
      {5, 0, 0, 0, 3, 0, 0, false, {"无足够定性珠"}, {}, false},
      {6, 0, 0, 0, 3, 0, 0, false, {"无足够菩提珠"}, {}, false},
  };
  for (const auto& c : cases) {
    InnerPillValues& pill = InnerPill();
    pill.levelValue = c.levelValue;
    pill.pillValue = c.pillValue;
    pill.gathered = c.gathered;
    pill.strengthLevel = c.strengthLevel;
    role_->knowledgePoints = c.knowledge;
    role_->studyPoints = c.study;
    TWex_NormalForm& form = OpenNormalForm(4);
    // Opening the form comes before the records are cleared, so the comparisons hold the button's
    // effects alone.
    ClearRecords();
    Sent();
    form.ButtonClicked(c.button);
    EXPECT_EQ(Notices(), c.notices) << c.button;
    EXPECT_EQ(Sent(), c.sent) << c.button;
    EXPECT_EQ(!NormalForm, c.closed) << c.button;
  }
}

TEST_F(NormalFormTest, PointsAreCutToTheCapsAndABeadIsAskedForFirst) {
  InnerPillValues& pill = InnerPill();
  role_->knowledgePoints = 500;
  role_->studyPoints = 500;
  pill.levelValue = 850;
  // The level value is 850 and its cap 1000, so of the 300 points offered 150 are sent, 0x96 as 96
  // 00.
  ConfirmTrainLevel(true, 300);
  EXPECT_EQ(Sent(), Strings{"31 AF 03 96 00"});
  // The amount asked for is checked against the points held before it is cut: 600 is refused,
  // although no more than 150 would be used.
  ConfirmTrainLevel(true, 600);
  EXPECT_EQ(Notices(), Strings{"学识点数不足"});
  EXPECT_EQ(Sent(), Strings{});
  ConfirmTrainLevel(false, 10);
  EXPECT_EQ(Sent(), Strings{});
  pill.pillValue = 4999990;
  // Ten are missing to the cap of 5000000, so 100 becomes 10, sent as 0A 00.
  ConfirmStoreValue(true, 100);
  EXPECT_EQ(Sent(), Strings{"31 AF 04 0A 00"});

  Give(37534);
  TWex_NormalForm& form = OpenNormalForm(4);
  form.ButtonClicked(1);
  EXPECT_EQ(Handler().Modal, TextInputForm.get());
  // Button 5 sends nothing yet; it puts a question into OKCancelForm, and the request leaves when
  // that is confirmed.
  form.ButtonClicked(5);
  EXPECT_EQ(Sent(), Strings{});
  OKCancelForm->Confirm();
  // The request names the bead by id, low byte first: 37534 is 0x929E for button 5, and 37535 is
  // 0x929F for button 6 below.
  EXPECT_EQ(Sent(), Strings{"31 AF 08 9E 92"});
  ConfirmStrengthen(true, 6);
  EXPECT_EQ(Sent(), Strings{"31 AF 08 9F 92"});
}

TEST_F(NormalFormTest, TheTipsOpenTheTextPanelAsBefore) {
  InstallEventsAnswers();
  TipList tips{{"one", "", "three"}};
  // Tips are counted from 1, so 3 picks "three". The panel takes neither modality nor focus, which
  // leaves the player free to go on while it is open.
  ShowTip(tips, 3);
  ASSERT_TRUE(NormalForm);
  EXPECT_EQ(NormalForm->mode, 0);
  EXPECT_EQ(NormalForm->Left, 280);
  EXPECT_EQ(NormalForm->Top, 112);
  EXPECT_EQ(NormalForm->Width, 316);
  EXPECT_EQ(NormalForm->Height, 288);
  EXPECT_EQ(NormalForm->mainLabel.text, "three");
  EXPECT_EQ(NormalForm->mainLabel.colour, 0xFFE0);
  EXPECT_EQ(NormalForm->mainLabel.x, 10);
  EXPECT_EQ(NormalForm->mainLabel.y, 10);
  EXPECT_EQ(NormalForm->mainLabel.lineHeight, 15);
  EXPECT_EQ(NormalForm->mainLabel.lineGap, 0);
  EXPECT_EQ(NormalForm->mainLabel.fontKind, 0);
  EXPECT_EQ(NormalForm->mainLabel.wrap, 296) << "the tips wrap inside both 10-pixel margins";
  EXPECT_EQ(NormalForm->closeButton->Left, 292);
  EXPECT_EQ(NormalForm->closeButton->Top, 8);
  EXPECT_TRUE(NormalForm->closeButton->Visible);
  EXPECT_TRUE(NormalForm->Visible);
  EXPECT_TRUE(Handler().IsRegistered(NormalForm.get()));
  EXPECT_NE(Handler().Modal, NormalForm.get());
  EXPECT_NE(Handler().Focus, NormalForm.get());
  // The second tip is empty: an empty text closes the open panel and does not show a blank one.
  ShowTip(tips, 2);
  EXPECT_FALSE(NormalForm);
}

// The item window's text: placed where asked, the line height of the font kind and the wrap up
// to the close button; the line gap adds to the line height.
TEST_F(NormalFormTest, SetTextWrapsUpToTheCloseButtonInItsFontsCells) {
  const struct {
    uint8_t fontKind;
    int32_t x, lineHeight;
  } cases[] = {{0, 10, 15}, {1, 20, 19}, {2, 30, 24}};
  for (const auto& c : cases) {
    TWex_NormalForm& form = OpenNormalForm(0);
    // The vertical position comes before the horizontal one in this call: 40 ends up in y and the
    // row's x in x. The wrap shrinks as x grows, from 292 - 10 = 282 to 292 - 30 = 262.
    form.SetText("text", 0x1234, c.fontKind, 40, c.x);
    EXPECT_EQ(form.mainLabel.text, "text");
    EXPECT_EQ(form.mainLabel.colour, 0x1234);
    EXPECT_EQ(form.mainLabel.x, c.x);
    EXPECT_EQ(form.mainLabel.y, 40);
    EXPECT_EQ(form.mainLabel.fontKind, c.fontKind);
    EXPECT_EQ(form.mainLabel.lineHeight, c.lineHeight);
    EXPECT_EQ(form.mainLabel.wrap, 292 - c.x);
  }
  NormalForm->SetLineGap(10);
  EXPECT_EQ(NormalForm->mainLabel.lineGap, 10);
}

// The full pill window lights the pips up to the strengthening level; the quiz banner's picture
// is drawn in three pieces across its width.
class NormalFormDrawTest : public KitDrawTest {
 protected:
  // Each test picture is filled with flat colours of its own, so a single pixel tells which
  // picture was drawn there.
  static constexpr uint16_t kUnlit = 0x0010, kLit = 0x07E0, kBanner = 0xF800;
  void TearDown() override {
    TWex_NormalForm::CloseForm();
    InnerPillHolder.Free();
    KitDrawTest::TearDown();
  }
};

TEST_F(NormalFormDrawTest, LevelSevenLightsTheFirstSevenPips) {
  // One sheet 38 pixels wide carries both looks of a pip, with the colour changing at column 19.
  OpenPictures({{"Suit002", 38, 20, kUnlit, Rect{}, 19, kLit}});
  InnerPill().strengthLevel = 7;
  TWex_NormalForm& form = OpenNormalForm(4);
  Handler().ShowForm(&form, true);
  form.ShowPillInfoFull();
  Handler().DrawAll();
  for (int32_t i = 1; i <= TWex_NormalForm::kPips; ++i) {
    // The pips stand 32 pixels apart and are read 5 pixels inside their corner. The seventh is at
    // x = 149 + 39 + 32 * 6 + 5 = 385, the last one expected to be lit.
    const int32_t x = 149 + 39 + 32 * (i - 1) + 5, y = 150 + 185 + 5;
    EXPECT_EQ(Pixel(x, y), i <= 7 ? kLit : kUnlit) << i;
  }
}

TEST_F(NormalFormDrawTest, TheSetWindowDrawsItsBackgroundTheFourTabsAndItsCloseButton) {
  constexpr uint16_t kBack = 0x0001, kClose = 0x0002;
  constexpr uint16_t kTabColours[] = {0x0100, 0x0200, 0x0300, 0x0400};
  OpenPictures({{"frm004", 523, 458, kBack, Rect{}, 0, 0},
                {"tab001", 56, 20, kTabColours[0], Rect{}, 0, 0},
                {"tab002", 56, 20, kTabColours[1], Rect{}, 0, 0},
                {"tab003", 56, 20, kTabColours[2], Rect{}, 0, 0},
                {"tab004", 56, 20, kTabColours[3], Rect{}, 0, 0},
                {"cls002", 48, 16, kClose, Rect{}, 0, 0}});
  TWex_NormalForm& form = OpenNormalForm(2);
  form.ShowQuestion("");
  Handler().DrawAll();
  EXPECT_EQ(Pixel(150 + 5, 30 + 5), kBack);
  // The last pixel of the 523 by 458 background, which shows that it is drawn at full size.
  EXPECT_EQ(Pixel(150 + 522, 30 + 457), kBack);
  // The tabs are 56 pixels wide but 50 apart, so neighbours overlap by 6. Reading 8 pixels in
  // stays clear of the overlap whichever of the two lies on top.
  for (int32_t j = 0; j < TWex_NormalForm::kTabs; ++j)
    EXPECT_EQ(Pixel(150 + 78 + 50 * j + 8, 30 + 139 + 10), kTabColours[j]) << j;
  // The rightmost pixel of the fourth tab; with no tab behind it, its full width of 56 stays
  // visible.
  EXPECT_EQ(Pixel(150 + 78 + 50 * 3 + 55, 30 + 139 + 10), kTabColours[3]);
  EXPECT_EQ(Pixel(150 + 432 + 4, 30 + 70 + 4), kClose);
}

TEST_F(NormalFormDrawTest, TheBannerIsDrawnInThreePiecesAcrossTheWindow) {
  // The picture is 194 pixels wide and the window 480, so two copies would not cover it. The third
  // piece is set from the right edge and overlaps the second.
  OpenPictures({{"add009", 194, 139, kBanner, Rect{}, 0, 0}});
  TWex_NormalForm& form = OpenNormalForm(1);
  form.ShowQuestion("");
  Handler().DrawAll();
  // The pieces meet at 160 + 174 and 160 + 480 - 180 and end at the window's right edge.
  for (const int32_t x : {160, 160 + 173, 160 + 174 + 173, 160 + 479})
    EXPECT_EQ(Pixel(x, 100), kBanner) << x;
  // The first column right of the window must keep its old colour: the last piece starts at x 460
  // and may show 180 of its 194 pixels.
  EXPECT_NE(Pixel(160 + 480, 100), kBanner);
}

}  // namespace
