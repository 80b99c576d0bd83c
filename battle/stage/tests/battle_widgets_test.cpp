/*
 * Drives the battle stage's widgets directly and compares their public fields, with a fake clock
 * supplying the time. Input takes two routes: widget tests write position, button or key into the
 * shared BattleHandle and then call the widget's own handler, while talk panel tests call
 * BattleHandle's mouse methods and let them reach the open panel. Timed changes show up only after
 * a Draw, so a test advances the clock and draws before it looks. BattleHandle has to be created
 * before a position or key is set, and BattleMenu before its talk panel is used.
 */
#include "battle/stage/battle_widgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/battle_input.h"
#include "battle/stage/battle_talk_panel.h"
#include "gfx/display_surfaces.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/scene_port.h"
#include "ui/tests/kit_fixture.h"

namespace {

// Answers the scene port from fields that a test may change at any moment. Each record lookup is
// logged in asked, which is mutable because the port's method is const.
class TalkGame : public ScenePort {
 public:
  KitScene Scene() const override { return scene; }
  bool NpcRecord(uint16_t number, KitNpc& npc) const override {
    asked.push_back(number);
    // The portrait is read at the time of the call, so a change made after the panel has opened
    // appears in the next lookup.
    npc = {"guard", portrait, 10001};
    return true;
  }

  KitScene scene;
  uint16_t portrait = 0;
  mutable std::vector<uint16_t> asked;
};

class BattleWidgetsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Ownership of the port goes to the layer; game_ only borrows it, so that tests can set the
    // scene and read the log.
    game_ = &LayerAnswer<ScenePort>(std::make_unique<TalkGame>());
    BattleHandle.Create();
  }
  // The input root's position, as a press leaves it.
  static void At(int32_t x, int32_t y, uint8_t button = 0) {
    // This only stores the state and dispatches nothing. The test must still call the widget's
    // MouseDown, MouseMove or MouseUp, which read these fields.
    BattleHandle->X = x;
    BattleHandle->Y = y;
    BattleHandle->Button = button;
  }
  // The key passes through the input root first, so an edit box reads the converted code: keypad
  // 97 reaches it as 49.
  static void Key(uint16_t key) { BattleHandle->KeyDown(key); }

  FakeClock clock_;
  TalkGame* game_ = nullptr;
};

TEST_F(BattleWidgetsTest, APressOnTheLeftOrTopEdgeMisses) {
  TLUMEK_Box box;
  // The box spans x 10 to 40 and y 20 to 60, and all four edges are outside. The hits therefore
  // run from 11 to 39 across and from 21 to 59 down.
  box.SetBounds(10, 20, 0, 0, 30, 40);
  struct Case {
    int32_t x, y;
    bool inside;
  };
  const Case cases[] = {{10, 30, false}, {11, 30, true},  {25, 20, false}, {25, 21, true},
                        {39, 59, true},  {40, 30, false}, {25, 60, false}};
  for (const Case& c : cases) {
    At(c.x, c.y);
    EXPECT_EQ(box.Contains(), c.inside) << c.x << "," << c.y;
  }
  // Without an input root there is no position to test, and Contains has to answer false instead
  // of reading through the freed holder.
  BattleHandle.Free();
  EXPECT_FALSE(box.Contains());
}

TEST_F(BattleWidgetsTest, KeypadDigitsBecomeDigits) {
  struct Case {
    uint16_t in, kept;
  };
  // The keypad codes 96 to 105 are lowered by 48, so 100 becomes 52. Their neighbours 95 and 106
  // must pass unchanged.
  for (const Case c :
       {Case{96, 48}, Case{105, 57}, Case{100, 52}, Case{95, 95}, Case{106, 106}, Case{65, 65}}) {
    Key(c.in);
    EXPECT_EQ(BattleHandle->Key, c.kept) << c.in;
  }
}

TEST_F(BattleWidgetsTest, AButtonIsPressedForMoreThanATenthOfASecond) {
  TLUMEK_Button button(-1, "");
  EXPECT_EQ(button.Picture, 0);
  EXPECT_EQ(TLUMEK_Button(12, "").Picture, 12);
  EXPECT_EQ(TLUMEK_Button(12, "x").Picture, 0);
  button.SetBounds(0, 0, 0, 0, 20, 20);
  At(5, 5);
  EXPECT_FALSE(button.Press());  // hidden
  button.Show();
  EXPECT_TRUE(button.Press());
  // The limit is strict: a draw at exactly 100 ms keeps the button pressed and the one at 101 ms
  // releases it. The release happens in Draw, so advancing the clock alone would change nothing.
  clock_.Advance(100);
  button.Draw();
  EXPECT_TRUE(button.Pressed);
  clock_.Advance(1);
  button.Draw();
  EXPECT_FALSE(button.Pressed);
  At(25, 5);
  EXPECT_FALSE(button.Press());
}

TEST_F(BattleWidgetsTest, AnEditBoxTakesCapitalsDigitsAndBlanksUpToSeventeen) {
  TLUMEK_EditBox edit;
  edit.SetBounds(100, 100, 0, 0, 160, 30);
  EXPECT_EQ(edit.CaretRect.right, 30);
  edit.Visible = true;
  Key(65);
  edit.KeyDown();
  EXPECT_EQ(edit.Text, "");  // not focused
  At(150, 110);
  edit.MouseDown();
  ASSERT_TRUE(edit.Focused);
  // Key codes, not characters: 97 and 98 are the keypad's 1 and 2, 190 the full stop.
  for (uint16_t key : {65, 97, 32, 49, 98, 190, 90}) {
    Key(key);
    edit.KeyDown();
  }
  // The keypad's 97 and 98 arrive as 49 and 50, giving the digits 1 and 2, and 190 is dropped.
  // Seven keys thus leave six characters.
  EXPECT_EQ(edit.Text, "A1 12Z");
  // Six characters are already in, so only 11 of these 20 presses fit before the limit of 17.
  for (int i = 0; i < 20; ++i) {
    Key(88);
    edit.KeyDown();
  }
  EXPECT_EQ(edit.Text.size(), 17u);
  for (uint16_t key : {8, 46}) {
    Key(key);
    edit.KeyDown();
  }
  // Backspace (8) and Delete (46) each take one character off the end, 17 - 2 = 15. The width
  // follows at 8 pixels a character, 15 * 8 = 120.
  EXPECT_EQ(edit.TextLength, 15);
  EXPECT_EQ(edit.TextWidth, 120);
  At(99, 110);
  edit.MouseDown();
  EXPECT_FALSE(edit.Focused);
}

TEST_F(BattleWidgetsTest, TheCaretBlinksOnTheBoxsClock) {
  TLUMEK_EditBox edit;
  edit.SetBounds(100, 100, 0, 0, 160, 30);
  edit.Visible = true;
  At(150, 110);
  edit.MouseDown();
  std::vector<bool> on;
  // The draws fall at 0, 200, 201, 400, 401 and 402 ms. The draw at 401 restarts the blink but
  // still shows the caret off; it is on again only in the draw after that.
  for (int64_t step : {0, 200, 1, 199, 1, 1}) {
    clock_.Advance(step);
    edit.Draw();
    on.push_back(edit.CaretOn);
  }
  // On up to 200 ms, off after, and the blink starts again past 400 ms.
  EXPECT_EQ(on, (std::vector<bool>{true, true, false, false, false, true}));
}

class BattleComboTest : public BattleWidgetsTest {
 protected:
  void SetUp() override {
    BattleWidgetsTest::SetUp();
    combo_.Visible = true;
    combo_.DropButton.SetBounds(200, 100, 0, 0, 20, 20);
    combo_.Field.SetBounds(100, 100, 0, 0, 100, 20);
    combo_.List.SetBounds(100, 120, 0, 0, 120, 100);
    combo_.ListOffsetY = 5;
    combo_.RowHeight = 20;
    combo_.EntryCount = 3;
    combo_.Entries = {"one", "two", "three"};
  }
  void Press(int32_t x, int32_t y) {
    At(x, y);
    combo_.MouseDown();
  }

  TLUMEK_ComboBox combo_;
};

TEST_F(BattleComboTest, TheDropButtonOpensTheListAndARowIsPicked) {
  Press(150, 110);  // the field does not open the list
  EXPECT_FALSE(combo_.Open);
  // The press that opens the list is not reported as consumed, unlike one that lands while the
  // list is open.
  Press(210, 110);
  EXPECT_TRUE(combo_.Open);
  EXPECT_TRUE(combo_.DropButton.Pressed);
  EXPECT_FALSE(combo_.Consumed);
  // Rows are hit from 5 pixels above where they are drawn: row 1 from 140 to 160.
  At(150, 141);
  combo_.MouseMove();
  EXPECT_EQ(combo_.HoverRow, 1);
  Press(150, 141);
  EXPECT_EQ(combo_.SelectedRow, 1);
  EXPECT_FALSE(combo_.Open);
  EXPECT_TRUE(combo_.Consumed);
}

TEST_F(BattleComboTest, APressBesideTheRowsClosesTheListAndKeepsTheSelection) {
  combo_.SelectedRow = 2;
  // The first point is inside the list's box, which ends at 220, but below the third row, which
  // ends at 180. The second is outside the combo box altogether. Both are consumed, so the closing
  // press does not also act on what lies beneath.
  for (const auto& [x, y] : {std::pair{150, 200}, std::pair{500, 500}}) {
    Press(210, 110);
    ASSERT_TRUE(combo_.Open);
    Press(x, y);
    EXPECT_FALSE(combo_.Open);
    EXPECT_TRUE(combo_.Consumed);
    EXPECT_EQ(combo_.SelectedRow, 2);
  }
}

TEST(FitBattleEntries, CutsOrPadsToTheWidthInBytes) {
  TBattleEntries entries{"abcdefghijkl", "ab", "unchanged"};
  // Twelve letters are cut to nine, and two letters get seven blanks.
  FitBattleEntries(entries, 2, 80);  // 9 bytes
  EXPECT_EQ(entries[0], "abcdefghi");
  EXPECT_EQ(entries[1], "ab       ");
  EXPECT_EQ(entries[2], "unchanged");
  FitBattleEntries(entries, 20, 0);  // at most nine entries, and no negative length
  EXPECT_EQ(entries[8], "");
}

TEST_F(BattleWidgetsTest, TheScrollBarKeepsItsThumbOnTheTrack) {
  TLUMEK_ScrollBar bar;
  bar.Visible = true;
  bar.Track.SetBounds(300, 100, 0, 0, 15, 200);
  bar.UpButton.SetBounds(300, 100, 0, 0, 15, 15);
  bar.DownButton.SetBounds(300, 285, 0, 0, 15, 15);
  bar.Thumb.SetBounds(300, 150, 0, 0, 15, 15);
  bar.ThumbStep = 20;
  // Three steps of 20 would carry the thumb from 150 to 90. It moves to 130 and then stops at 120.
  for (int i = 0; i < 3; ++i) {
    At(305, 105);
    bar.MouseDown();
  }
  EXPECT_EQ(bar.Thumb.Y, 120);  // not above the track's top + 20
  At(305, 105, 1);
  bar.MouseUp();  // not the left button
  EXPECT_TRUE(bar.UpButton.Pressed);
  At(305, 150);
  bar.MouseMove();  // leaving the button releases it
  EXPECT_FALSE(bar.UpButton.Pressed);
  // The thumb now covers 120 to 135, so this press grabs it and later moves drag it, even with the
  // pointer far below the track.
  At(305, 125);
  bar.MouseDown();
  EXPECT_TRUE(bar.Thumb.Pressed);
  At(305, 400);
  bar.MouseMove();
  EXPECT_EQ(bar.Thumb.Y, 258);  // the track's bottom - 42
  At(305, 400, 0);
  bar.MouseUp();
  EXPECT_FALSE(bar.Thumb.Pressed);
}

// ---- the talk panel ----

class TalkPanelTest : public BattleWidgetsTest {
 protected:
  void SetUp() override {
    BattleWidgetsTest::SetUp();
    BattleMenu.Create();
  }
  TTalk& Talk() { return *BattleMenu->Talk; }
  // A row of the answers: the list starts at (305, 335), 18 pixels a row.
  static void OnAnswer(int32_t row) { BattleHandle->MouseDown(320, 335 + 18 * row + 2, 0); }
};

TEST_F(TalkPanelTest, OnlyNpc46004OnMap2000OpensThePanel) {
  struct Case {
    uint16_t map, npc;
    bool opens;
  };
  for (const Case c :
       {Case{2000, 46004, true}, Case{2001, 46004, false}, Case{2000, 46005, false}}) {
    SCOPED_TRACE(testing::Message() << c.map << " " << c.npc);
    // A panel opened by the case before would still be shown and would make the refused cases
    // fail.
    Talk().Close();
    // The map has to be in the scene before Open, which decides by it whether the panel appears.
    game_->scene.map = c.map;
    Talk().Open(c.npc);
    EXPECT_EQ(Talk().Shown, c.opens);
    EXPECT_EQ(BattleMenu->Open, c.opens);
    EXPECT_EQ(Handler().ModalFlags, c.opens ? 1 : 0);
    EXPECT_EQ(Talk().Options.Visible, c.opens);
  }
}

TEST_F(TalkPanelTest, AnAnswerSendsNothingAndClosesAfter150Ms) {
  game_->scene.map = 2000;
  Talk().Open(46004);
  // Row 8 is pressed at y 481, while the four answers end at 335 + 4 * 18 = 407.
  OnAnswer(8);  // below the answers: nothing
  EXPECT_FALSE(Talk().Closing);
  OnAnswer(2);
  EXPECT_TRUE(Talk().Closing);
  EXPECT_EQ(Talk().Options.PressedRow, 2);
  // The close waits for a draw later than 150 ms after the press: the one at 150 keeps the panel
  // and the one at 151 removes it, together with the menu's open state and the modal flag.
  clock_.Advance(150);
  BattleMenu->Draw();
  EXPECT_TRUE(Talk().Shown);
  clock_.Advance(1);
  BattleMenu->Draw();
  EXPECT_FALSE(Talk().Shown);
  EXPECT_FALSE(BattleMenu->Open);
  EXPECT_EQ(Handler().ModalFlags, 0);
  EXPECT_FALSE(Talk().Options.Visible);
  // The log pins the cost of the whole exchange: two record lookups over one Open and two draws.
  EXPECT_EQ(game_->asked, (std::vector<uint16_t>{46004, 46004}));
}

TEST_F(TalkPanelTest, TheAnswersAreFittedToTheList) {
  const TLUMEK_ListBox& options = Talk().Options;
  EXPECT_EQ(options.X, 305);
  EXPECT_EQ(options.Y, 335);
  EXPECT_EQ(options.EntryCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(options.Entries[size_t(i)].size(), 41u);
  // The lengths are bytes, not characters: two for the number and its dot, and two for each of the
  // two Chinese characters.
  EXPECT_EQ(options.Entries[3].substr(0, 6), "4.取消");
}

TEST_F(TalkPanelTest, AMoveWithoutChangeReachesNoPanel) {
  game_->scene.map = 2000;
  Talk().Open(46004);
  BattleHandle->MouseMove(320, 337);
  EXPECT_EQ(Talk().Options.HoverRow, 0);
  // A value that the pointer's position does not give serves as a probe. It survives a move to the
  // same point and is overwritten by a move of one pixel, although that is still row 0.
  Talk().Options.HoverRow = 3;
  BattleHandle->MouseMove(320, 337);
  EXPECT_EQ(Talk().Options.HoverRow, 3);
  BattleHandle->MouseMove(320, 338);
  EXPECT_EQ(Talk().Options.HoverRow, 0);
  // Releases are kept but go nowhere.
  BattleHandle->MouseUp(1, 2, 1);
  EXPECT_EQ(BattleHandle->Button, 1);
  EXPECT_EQ(Talk().Options.HoverRow, 0);
}

// Starts from the drawing fixture instead of TalkPanelTest, so the test puts in its own scene port
// and creates the menu itself.
class TalkPanelDrawTest : public KitDrawTest {};

TEST_F(TalkPanelDrawTest, TheNpcsPortraitIsTheNamedPictureOfItsNumber) {
  constexpr uint16_t kPanel = 0x4208, kPortrait = 0xF800;
  OpenPictures({{"tlk002", 593, 377, kPanel}, {"s12", 10, 10, kPortrait}});
  TalkGame& game = LayerAnswer<ScenePort>(std::make_unique<TalkGame>());
  game.scene.map = 2000;
  BattleMenu.Create();
  BattleMenu->Talk->Open(46004);
  for (const uint16_t portrait : {12, 0}) {
    // The panel was opened with portrait 0, so the portrait can appear only if Draw looks the
    // record up again.
    game.portrait = portrait;
    // Clears the frame so that no pixel of the round before can pass for this one's.
    BackSurface->Fill(0);
    BattleMenu->Draw();
    EXPECT_EQ(Pixel(101, 101), kPanel);
    // Without a portrait the figure of the look is drawn, here by no sprite repository.
    EXPECT_EQ(Pixel(155, 163), portrait != 0 ? kPortrait : kPanel) << portrait;
  }
}

}  // namespace
