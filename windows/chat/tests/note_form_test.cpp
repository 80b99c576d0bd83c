// The message window as a window: display modes, resizing, rows under the mouse, speaker clicks
// and hovered item links.
#include "windows/chat/note_form.h"

#include "base/now_time.h"
#include "net/commute.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "ui/widget_stream.h"
#include "windows/chat/control_form.h"
#include "windows/tests/chat_fakes.h"
#include "windows/tests/chat_fixture.h"

namespace {

class NoteFormTest : public ChatTest {
 protected:
  Twb_NoteForm& note() { return *NoteForm; }
  // The screen point of a log row's first column.
  void MouseOnRow(int32_t row, int32_t column = 0) {
    // Rows start 32 below the window's top and are 16 high, columns start 20 in and are 8 wide;
    // the extra 3 puts the point inside the row instead of on its border.
    MoveMouse(note().Left + 20 + 8 * column, note().Top + 32 + 16 * row + 3);
  }
};

TEST_F(NoteFormTest, TheModeButtonStepsThroughTheThreeModes) {
  std::vector<std::pair<int, bool>> seen;
  for (int i = 0; i < 3; ++i) {
    note().ModeButton->MouseDown(0, 0, 0);
    note().ModeButton->State = 0;
    seen.emplace_back(note().DisplayMode, note().BackgroundOn);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}, {3, false}, {1, false}}));

  net->sceneMode = 2;  // a battle: mode 2 is skipped and the background stays as it was
  // Outside a battle, modes 3 and 1 both switch the background off, so starting from true shows
  // that neither step touches it here.
  note().BackgroundOn = true;
  note().CycleDisplayMode();
  EXPECT_EQ(note().DisplayMode, 3);
  note().CycleDisplayMode();
  EXPECT_EQ(note().DisplayMode, 1);
  EXPECT_TRUE(note().BackgroundOn);
}

TEST_F(NoteFormTest, DraggingTheTopGripKeepsTheBottomEdge) {
  MoveMouse(10, note().Top + 3);
  EXPECT_EQ(note().GetKind(), -7);
  note().MouseDown(0, 10, note().Top + 3);
  note().MouseDrag(0, 10, 343);  // outside 74..342: nothing
  EXPECT_EQ(note().Top, 64);
  // The bottom edge stays at 442, so a top of 342 leaves height 100: (100 - 44) / 16 gives 3 rows,
  // with the button 32 and the thumb's end 46 above the bottom edge.
  note().MouseDrag(0, 10, 342);
  EXPECT_EQ(note().Top, 342);
  EXPECT_EQ(note().Height, 100);
  EXPECT_EQ(note().Rows, 3);
  EXPECT_EQ(note().DownButton->Top, 68);
  EXPECT_EQ(note().Thumb->MaxPos, 54);
  note().MouseUp(0, 10, 342);
  note().MouseDrag(0, 10, 200);
  EXPECT_EQ(note().Top, 342);  // no longer resizing
}

TEST_F(NoteFormTest, DraggingTheBottomGripPutsTheBottomEdgeTenPixelsBelowTheMouse) {
  const int32_t bottom = note().Top + note().Height - 3;
  note().MouseDown(0, 10, bottom);
  // The edge lands at 310, and with the top still at 64 the height is 246, which gives 12 rows.
  note().MouseDrag(0, 10, 300);
  EXPECT_EQ(note().Top + note().Height, 310);
  EXPECT_EQ(note().Rows, (246 - 44) / 16);
  note().MouseDrag(0, 10, note().Top + 99);  // shorter than allowed
  EXPECT_EQ(note().Top + note().Height, 310);
}

TEST_F(NoteFormTest, TheHeightTravelsInTheLayoutStream) {
  note().MouseDown(0, 10, note().Top + 3);
  note().MouseDrag(0, 10, 200);
  std::string stream;
  note().SaveToStream(stream);
  NoteForm->MouseUp(0, 0, 0);
  Twb_NoteForm other;
  WidgetReader reader(stream);
  other.LoadFromStream(reader);
  EXPECT_EQ(other.Height, 242);
  EXPECT_EQ(other.Rows, note().Rows);
  std::string bad;
  // A height out of range is passed over without an exception, and the 242 loaded before stays.
  WriteI32(bad, 5000);  // no resize gives such a height
  WidgetReader badReader(bad);
  other.LoadFromStream(badReader);
  EXPECT_EQ(other.Height, 242);
}

TEST_F(NoteFormTest, HiddenSystemLinesTakeNoRowForDrawingOrClicks) {
  kit->players = {{2001, "Amy", ""}, {2002, "Bob", ""}};
  note().AddLogLine("from amy", 1, false, 2001);
  note().AddLogLine("system", 12, false, -1);
  note().AddLogLine("from bob", 1, false, 2002);
  EXPECT_EQ(note().LineOfRow(1), 1);
  chat->systemShown = false;
  EXPECT_EQ(note().LineOfRow(0), 0);
  EXPECT_EQ(note().LineOfRow(1), 2);
  EXPECT_EQ(note().LineOfRow(2), -1);
  MouseOnRow(1);
  note().DblClick();
  EXPECT_EQ(ControlForm->TalkPartner, 2002);
  // The row comes from the pointer, still on row 1, and not from the zero arguments.
  note().RightMouseDown(0, 0, 0);
  EXPECT_EQ(note().RightClickedLine, 2);
  EXPECT_EQ(note().RightClickedSpeaker, 2002);
}

TEST_F(NoteFormTest, OnlyASpeakerOfALineBecomesTheTalkTarget) {
  // Each refused double click must leave TalkPartner at 0. The pointer stays on row 0 from the
  // masked case on, so the final success shows that the mask and the hidden bar alone held the
  // click back.
  kit->players = {{2001, "Amy", ""}};
  note().AddLogLine(std::string(40, 'a'), 1, false, 2001);  // the second line has no speaker
  MouseOnRow(1);
  note().DblClick();
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  MouseOnRow(0, 40);  // beyond the columns
  note().DblClick();
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  Commute->specialMode = true;  // masked: no clicks
  MouseOnRow(0);
  note().DblClick();
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  Commute->specialMode = false;
  ControlForm->SetVisible(false);  // a hidden bar takes no target
  note().DblClick();
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  ControlForm->SetVisible(true);
  note().DblClick();
  EXPECT_EQ(ControlForm->TalkPartner, 2001);
  EXPECT_EQ(ControlForm->Channel(), 1);
}

TEST_F(NoteFormTest, AHoveredLinkOpensTheItemPopUpOnceAndLeavingItClosesIt) {
  AddItem(501, "剑");
  note().AddLogLine("ab" + Link(501, 4, 1), 1, false, 3);
  // The link shows as a six-column name behind "ab", columns 2 to 7, so column 3 is on it and
  // column 10 is past it.
  MouseOnRow(0, 3);
  note().MouseEnter();
  note().Paint();  // the link becomes hovered
  ASSERT_TRUE(note().LinkHovered);
  note().Paint();  // the pop-up opens
  note().Paint();
  ASSERT_EQ(kit->shownItems.size(), 1u);
  EXPECT_EQ(kit->shownItems[0].item, 501);
  EXPECT_EQ(kit->shownItems[0].value, 4);
  EXPECT_EQ(kit->shownItems[0].count, 1);
  // Takes the place of an open pop-up, so that its closing can be seen when the pointer leaves the
  // link.
  MenuHandler->Popup = ControlForm.get();
  MouseOnRow(0, 10);
  note().Paint();
  EXPECT_FALSE(note().LinkHovered);
  EXPECT_TRUE(note().PopupPending);
  EXPECT_EQ(MenuHandler->Popup, nullptr);
}

TEST_F(NoteFormTest, TheClearButtonEmptiesTheLogAndSaysSo) {
  note().AddLogLine("line", 1, false, 3);
  note().ClearButton->MouseDown(0, 0, 0);
  EXPECT_TRUE(note().Lines.empty());
  EXPECT_EQ(Notices(), (std::vector<std::string>{"荧幕对话清除"}));
}

TEST(HighSkillToolSlotTest, ThreeBandsOfElevenRuns) {
  // The bands start at -2354, -2244 and -2134 and span 110 codes each, in runs of ten. Codes -2354
  // to -2345 share slot 5 and -2344 begins the next run; from -2245 to -2244 the slot falls from
  // 10 to 5 as a new band starts. Codes outside give 0, but 0 does not prove a code is outside:
  // -2284 lies in the first band.
  const struct {
    int16_t code;
    int32_t slot;
  } cases[] = {{-2355, 0},  {-2354, 5}, {-2345, 5}, {-2344, 6},  {-2284, 0}, {-2264, 1},
               {-2245, 10}, {-2244, 5}, {-2134, 5}, {-2025, 10}, {-2024, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(HighSkillToolSlot(c.code), c.slot) << c.code;
}

}  // namespace
