// The control bar's buttons, layout states, gauges and hints, and the channel pop-up, the
// whisper-partner form and the recent talkers.
#include "battle/stage/battle_screen.h"
#include "gfx/display_surfaces.h"
#include "net/commute.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/talker_windows.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/chat_fixture.h"

namespace {

// Exercises the control bar and the small windows that feed it by calling their mouse handlers and
// methods directly, then checking state, geometry or painted pixels. The channel button, the
// channel pop-up and the partner form all end in the bar's current channel, and the recent talkers
// hand a name to the partner form. Gauges, hints and state text are derived from the role's
// values, with some battle kinds supplying their own. Tests that depend on the second message
// window create it first, because the layout toggles show, hide and measure against it.
class ControlBarTest : public ChatTest {
 protected:
  Twb_ControlForm& bar() { return *ControlForm; }
};

TEST_F(ControlBarTest, SevenClicksOfTheChannelButtonComeBackToTheFirstChannel) {
  std::vector<int32_t> seen;
  for (int i = 0; i < 7; ++i) {
    bar().ChannelButton->MouseDown(0, 0, 0);
    seen.push_back(bar().Channel());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(bar().ChannelButton->Caption, "千里传音");
  EXPECT_EQ(MenuHandler->Focus, bar().Input);
  // The count is back at channel 0 here, so the shorter cycle also starts from the first channel.
  Commute->useSecondary = true;  // the match server has three channels to step through
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    bar().ChannelButton->MouseDown(0, 0, 0);
    seen.push_back(bar().Channel());
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 0}));
}

TEST_F(ControlBarTest, AnEmptyShortcutDrawsNothingAndIgnoresClicks) {
  Twb_TagButton& tag = *bar().Tags[0];
  // Both -1 and a command without a picture leave the shortcut empty. The final check on the
  // command list finds 8003 alone, which also proves that the presses on the empty shortcut ran
  // nothing.
  tag.SetCommand(-1);
  EXPECT_TRUE(tag.Empty);
  EXPECT_EQ(tag.Picture, -1);
  tag.MouseDown(0, 0, 0);
  tag.RightMouseDown(0, 0, 0);
  EXPECT_FALSE(tag.Dragging);
  tag.SetCommand(2005);  // the command panel has no picture for it
  EXPECT_TRUE(tag.Empty);
  tag.SetCommand(8003);  // group 8 shows the pictures of group 6
  EXPECT_FALSE(tag.Empty);
  EXPECT_EQ(tag.Picture, 77);
  tag.MouseDown(0, 0, 0);
  EXPECT_EQ(chat->commands, (std::vector<int32_t>{8003}));
}

TEST_F(ControlBarTest, AShortcutDraggedWithTheRightButtonIsDroppedOnTheWidgetUnderTheMouse) {
  Twb_TagButton& tag = *bar().Tags[0];
  tag.SetCommand(8003);
  std::vector<std::pair<Twb_GrBasic*, Twb_GrBasic*>> drops;
  tag.OnDrop = [&drops](Twb_GrBasic* source, Twb_GrBasic* target) {
    drops.emplace_back(source, target);
  };
  tag.RightMouseDown(0, 0, 0);
  EXPECT_TRUE(tag.Dragging);
  EXPECT_EQ(MenuHandler->RightDragSource, &tag);
  // The drop target is whatever widget has claimed the mouse at release, so the claim must come
  // before RightMouseUp. The coordinates passed to it play no part here.
  MenuHandler->ClaimMouseOver(bar().Tags[1]);
  tag.RightMouseUp(0, 0, 0);
  EXPECT_FALSE(tag.Dragging);
  EXPECT_EQ(MenuHandler->RightDragSource, nullptr);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].first, &tag);
  EXPECT_EQ(drops[0].second, bar().Tags[1]);
  tag.RightMouseUp(0, 0, 0);  // not dragging: nothing more
  EXPECT_EQ(drops.size(), 1u);
}

TEST_F(ControlBarTest, TheLayoutTogglesMoveTheirButtonsAndRows) {
  // Changing the log's size shows or hides this window, so it has to exist before the toggles run.
  NoteForm2.Create();
  bar().ToggleSideButton();
  EXPECT_EQ(bar().LayoutFlag, 1);
  EXPECT_EQ(bar().LayoutButton->Top, -58);
  bar().ToggleShortcutBar();
  EXPECT_EQ(bar().ShortcutBarButton->Top, -53);
  EXPECT_FALSE(bar().Tags[3]->Visible);
  EXPECT_FALSE(bar().TagPageDown->Visible);
  bar().CycleNoteForm2Size();
  EXPECT_EQ(bar().NoteForm2State, 1);
  EXPECT_EQ(bar().LogWindowButton->Top, -57);
  EXPECT_FALSE(NoteForm2->Visible);
  // Esc twice returns to the layout it had.
  bar().EscapeToggles();
  bar().EscapeToggles();
  EXPECT_EQ(bar().LayoutFlag, 1);
  EXPECT_EQ(bar().ShortcutRowsFlag, 1);
  EXPECT_EQ(bar().NoteForm2State, 1);
  // Esc alternates between the chosen layout and the open one, so a third press shows the second
  // log and the shortcut rows again.
  bar().EscapeToggles();
  EXPECT_EQ(bar().NoteForm2State, 0);
  EXPECT_TRUE(NoteForm2->Visible);
  EXPECT_TRUE(bar().Tags[3]->Visible);
}

// The Christmas-tree counter of battle kind 29 stands 550 pixels below the bird button, which
// follows the second message window while it shows.
TEST_F(ControlBarTest, TheTreeCounterFollowsTheBirdButton) {
  NoteForm2.Create().Top = 420;
  BattleState.Create().BattleKind = 29;
  BattleScreen.Create().ItemCounter = 3;
  // Returns -1 unless there is exactly one counter with the expected text, so a missing or extra
  // counter fails the position checks too.
  const auto counterTop = [this] {
    const std::vector<CounterText> texts = bar().EventCounters();
    return texts.size() == 1 && texts[0].text == "剩余圣诞树:3" ? texts[0].y : -1;
  };
  EXPECT_EQ(counterTop(), -160 + 550) << "at creation";
  bar().CycleNoteForm2Size();
  EXPECT_EQ(counterTop(), -52 + 550) << "second log small";
  // The size has three states, so two more steps return to the shown log. The button then follows
  // its top: 420 - 652 = -232, which puts the counter at 318.
  bar().CycleNoteForm2Size();
  bar().CycleNoteForm2Size();
  EXPECT_EQ(counterTop(), 420 - 652 + 550) << "second log shown";
}

TEST_F(ControlBarTest, TheFourthCountdownKindHoldsOnItsMaps) {
  // Kind and map must both fit: 3301, 3305 and 3307 count while 3300 and 3306 do not, and kind 3
  // fails even on 3301.
  const struct {
    uint8_t kind;
    int32_t map;
    bool holds;
  } cases[] = {{4, 3300, false}, {4, 3301, true}, {4, 3305, true},
               {4, 3306, false}, {4, 3307, true}, {3, 3301, false}};
  for (const auto& c : cases) {
    bar().RemainingKind = c.kind;
    net->own.map = c.map;
    EXPECT_EQ(bar().IsCountdownKind4Map(), c.holds) << int(c.kind) << " " << c.map;
  }
}

// The length is value * width / maximum, held between 0 and the width: 50 of 100 on 136 gives 68,
// 900 of 100 stops at 31 and -5 gives 0. A maximum of 0 yields an empty gauge instead of a
// division by zero.
TEST(GaugeLengthTest, EmptyWithoutAMaximumAndFullAtIt) {
  EXPECT_EQ(GaugeLength(50, 0, 136), 0);
  EXPECT_EQ(GaugeLength(0, 100, 136), 0);
  EXPECT_EQ(GaugeLength(50, 100, 136), 68);
  EXPECT_EQ(GaugeLength(100, 100, 136), 136);
  EXPECT_EQ(GaugeLength(900, 100, 31), 31);
  EXPECT_EQ(GaugeLength(-5, 100, 31), 0);
}

TEST_F(ControlBarTest, TheStateTextNamesTheSetStates) {
  EXPECT_EQ(bar().GetStateText(), "无");
  EXPECT_FALSE(bar().HasStateFlags());
  // A state counts as set at any of the values used here, 1 or 3. Names are joined by single
  // blanks, with pregnancy last though it is a separate field.
  chat->role.states[2] = 1;
  chat->role.states[27] = 3;
  chat->role.pregnancy = 1;
  EXPECT_EQ(bar().GetStateText(), "内伤 寒毒 怀孕中");
  EXPECT_TRUE(bar().HasStateFlags());
}

class ControlBarDrawTest : public ChatDrawTest {};

TEST_F(ControlBarDrawTest, TheQiGaugeChangesItsPictureWithTheStates) {
  OpenPictures({{"yu009", 160, 108, 0x1111},
                {"yu017", 136, 15, 0x2222},
                {"yu048", 136, 15, 0x4444},
                {"yu055", 136, 15, 0x5555},
                {"yu016", 136, 15, 0x6666}});
  // Attribute 23 is the maximum and 24 the current value, so 50 of 100 fills 68 of the 136 pixels:
  // the pixel at 10 is lit and the one at 70 shows the background.
  chat->role.attributes[23] = 100;
  chat->role.attributes[24] = 50;  // half the 气 bar: its right half at the left edge
  const auto qiPixel = [this] {
    // Clearing first keeps a colour from the previous paint from passing as a new one.
    BackSurface->Fill(0);
    ControlForm->Paint();
    return Pixel(13 + 10, 600 - 74 + 5);
  };
  EXPECT_EQ(qiPixel(), 0x2222);
  EXPECT_EQ(Pixel(13 + 70, 600 - 74 + 5), 0x1111);  // beyond the bar's 68 pixels
  chat->role.states[27] = 1;
  EXPECT_EQ(qiPixel(), 0x5555);
  // State 27 is still set, so this shows that state 23 takes precedence over it.
  chat->role.states[23] = 1;
  EXPECT_EQ(qiPixel(), 0x4444);
  EXPECT_EQ(Pixel(2, 600 - 108), 0x1111);           // "yu009" at (0, 492)
  EXPECT_EQ(Pixel(13 + 10, 600 - 97 + 5), 0x1111);  // 精 without a maximum stays empty
}

TEST_F(ControlBarDrawTest, SomeBattleKindsShowTheBattlesValuesWithFullVitality) {
  OpenPictures({{"yu016", 136, 15, 0x6666}, {"yu017", 136, 15, 0x2222}});
  // The 气 value is 10 of 100, and 136 * 10 / 100 rounds down to 13, so the pixel at 10 is lit and
  // the one at 14 is not.
  chat->battle = {true, 10, 100, 0, 1000};
  kit->battleKind = 13;
  const auto pixel = [this](int32_t x, int32_t y) {
    BackSurface->Fill(0);
    ControlForm->Paint();
    return Pixel(x, y);
  };
  // The battle's values need both an active battle and a fitting kind: this check lacks the
  // battle, and the last one, with kind 12, lacks the kind.
  EXPECT_EQ(pixel(13 + 130, 600 - 97 + 5), 0);  // outside a battle: the role's empty gauges
  kit->battle = true;
  EXPECT_EQ(pixel(13 + 130, 600 - 97 + 5), 0x6666);  // 精 full
  EXPECT_EQ(pixel(13 + 10, 600 - 74 + 5), 0x2222);   // 气 at a tenth: 13 pixels
  EXPECT_EQ(pixel(13 + 14, 600 - 74 + 5), 0);
  kit->battleKind = 12;
  EXPECT_EQ(pixel(13 + 130, 600 - 97 + 5), 0);
}

TEST_F(ControlBarTest, TheIconHintsShowTheRoleValues) {
  chat->role.attributes[60] = 12345;
  EXPECT_EQ(bar().IconHint(2), "金钱 12345");
  chat->role.totalCombatExp = 7;
  EXPECT_EQ(bar().IconHint(6), "实战 7");
  EXPECT_EQ(bar().IconHint(3), "状态 无");
}

TEST_F(ControlBarTest, TheChatWindowsOpenAtTheirPlaces) {
  // Child widgets are listed relative to their parent; the input and channel button have negative
  // tops because they sit above the bar's own top edge.
  const struct {
    Twb_GrBasic* window;
    Rect bounds;
  } cases[] = {{ChannelPop.get(), {160, 412, 250, 582}},
               {SelectTalkerForm.get(), {300, 150, 505, 292}},
               {TalkerPop.get(), {341, 222, 447, 422}},
               {SelectTalkerForm->NameField, {43, 50, 143, 70}},
               {SelectTalkerForm->ListButton, {148, 50, 165, 70}},
               {ControlForm->Input, {259, -20, 536, 0}},
               {ControlForm->ChannelButton, {182, -20, 258, 0}}};
  for (const auto& c : cases) {
    const Rect at = c.window->GetBoundsRect();
    EXPECT_TRUE(at.left == c.bounds.left && at.top == c.bounds.top && at.right == c.bounds.right &&
                at.bottom == c.bounds.bottom)
        << at.left << "," << at.top << "," << at.right << "," << at.bottom;
  }
}

TEST_F(ControlBarTest, TheChannelPopUpRowsSelectTheirChannel) {
  Twb_ChannelPop& pop = *ChannelPop;
  EXPECT_EQ(pop.RowCount(), 8);
  // Starting from channel 3 makes the selection of row 0 visible as a change.
  bar().ChannelButton->ShowChannel(3);
  MoveMouse(pop.Left + 20, pop.Top + 14 + 2);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(bar().Channel(), 0);
  MoveMouse(pop.Left + 20, pop.Top + 14 + 18 * 5 + 8);
  EXPECT_EQ(pop.RowAtMouse(), 5);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(bar().Channel(), 5);
  // Rows repeat every 18 pixels from 14, and the last pixel of a step belongs to no row. A press
  // there must leave the channel alone.
  MoveMouse(pop.Left + 20, pop.Top + 14 + 18 * 5 + 17);  // between the rows
  EXPECT_EQ(pop.RowAtMouse(), -1);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(bar().Channel(), 5);
  bar().OpenChannelPop();
  EXPECT_EQ(MenuHandler->Popup, &pop);
}

TEST_F(ControlBarTest, TheRecentTalkersKeepTheLastTenInArrivalOrder) {
  Twb_TalkerPop& pop = *TalkerPop;
  for (int32_t id = 1; id <= 10; ++id) pop.AddRecentTalker(id, "p" + std::to_string(id));
  // A talker already listed keeps both place and first name. The eleventh id then pushes out the
  // oldest, so the list runs from 2 to 11.
  pop.AddRecentTalker(5, "p5 again");
  EXPECT_EQ(pop.Ids[4], 5);
  EXPECT_EQ(pop.Names[4], "p5");
  pop.AddRecentTalker(11, "p11");
  EXPECT_EQ(pop.Count, 10);
  EXPECT_EQ(pop.Ids[0], 2);
  EXPECT_EQ(pop.Ids[9], 11);
  // Names are cut to 11 columns, a Chinese character counting as two and never being split: five
  // of them take 10, a sixth would need 12, and a leading "a" still leaves room for five.
  EXPECT_EQ(ListedTalkerName("abcdefghijklmn"), "abcdefghijk");
  EXPECT_EQ(ListedTalkerName("一二三四五六七"), "一二三四五");
  EXPECT_EQ(ListedTalkerName("a一二三四五六"), "a一二三四五");
  EXPECT_EQ(ListedTalkerName("short"), "short");
  // Rows start at 12 here, so this is the tenth row, holding the newest talker.
  MoveMouse(pop.Left + 10, pop.Top + 12 + 18 * 9 + 4);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(SelectTalkerForm->NameField->RawText, "p11");
}

TEST_F(ControlBarTest, ThePartnerFormHandsTheNameToTheControlBar) {
  kit->players = {{2002, "Bob", ""}};
  SelectTalkerForm->NameField->SetText("Bob");
  // Confirming looks the name up among the players to get id 2002, moves the bar to channel 1 and
  // reports the new partner in the log.
  SelectTalkerForm->Confirm();
  EXPECT_EQ(bar().TalkPartner, 2002);
  EXPECT_EQ(bar().Channel(), 1);
  EXPECT_EQ(NoteForm->Lines.back().text, "交谈对象设为 Bob");
  EXPECT_EQ(NoteForm->Lines.back().channel, 2);
}

}  // namespace
