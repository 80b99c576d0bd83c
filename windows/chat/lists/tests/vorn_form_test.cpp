/*
 * Drives the selection list through fills, mouse events and frames, and compares its layout,
 * choices, tips and colours. A fill has a fixed order: SetBounds clears the old contents, then
 * come lines and procedures, and ShowForm lays them out and makes the form modal. While the list
 * is shown, bounds and mode are frozen until CloseList. The remaining tests cover the bounded
 * stores, the rebuilding of the tab list from raw records, and the note pop-up.
 */
#include "windows/chat/lists/vorn_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/list_companions.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_pop.h"
#include "windows/items/item_info_form.h"

namespace {

// Knows a single player, "wang" with id 42, by exact name; any other text, even the name with
// blanks behind it, is not found.
class PlayerGame : public MenPort {
 public:
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override {
    if (name != "wang") return false;
    player.id = 42;
    player.name = name;
    return true;
  }
  bool FindPlayerById(int32_t id, KitPlayer& player) const override {
    return id == 42 && FindPlayerByName("wang", player);
  }
};

class VornFormTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    list_ = &SelectionList.Create();
    Handler().AddForm(list_);
  }
  // A list of `count` lines "Lnnn" (4 bytes, centred at x 134 in a 300-pixel window).
  void Fill(int count, uint8_t mode, int32_t left = 100, int32_t top = 50) {
    // The bounds must come first, because setting them empties the lines and procedures. They are
    // ignored while the list is shown, so a second Fill needs CloseList before it.
    list_->SetBounds(left, top, 300, 400);
    for (int i = 1; i <= count; ++i) {
      char line[16];
      std::snprintf(line, sizeof line, "L%03d", i);
      list_->AddLine(line);
    }
    list_->OnChoose = [this](int32_t line) { chosen_.push_back(line); };
    list_->ShowForm(mode);
  }
  // A point on row r of the list at (left, top), mode 2 (text 90 down, rows 20 apart).
  static int32_t RowY(int32_t r, int32_t top = 50) { return top + 90 + 20 * r + 5; }
  // Window left, the offset of the centred text, and three pixels into its first letter, so a
  // click lands on the line itself.
  static constexpr int32_t kLineX = 100 + 134 + 3;

  TVorn_Form* list_ = nullptr;
  std::vector<int32_t> chosen_;
};

TEST_F(VornFormTest, ATextMenuSpreadsItsLinesAndAnEmptyOneHasNoLineHeight) {
  list_->SetBounds(100, 50, 300, 400);
  list_->ShowForm(1);
  EXPECT_EQ(list_->LineHeight, 0);
  EXPECT_EQ(list_->TextTop, 80);
  EXPECT_FALSE(list_->ScrollBar->Visible);
  list_->CloseList();
  Fill(2, 1);
  // The height of 400 less 110 is shared by the two lines, which gives 145 each; without lines the
  // height is 0 rather than a division by zero.
  EXPECT_EQ(list_->LineHeight, (400 - 110) / 2);
  list_->Title = std::string(60, 't');  // wider than the window: the title's place stays 0
  list_->CloseList();
  list_->LayoutLines();
  EXPECT_EQ(list_->TitleLeft, 0);
}

TEST_F(VornFormTest, WhileShownTheBoundsAndTheModeStay) {
  Fill(3, 2);
  // None of these calls may disturb an open list: the three lines, mode 2, the place and the text
  // top all stay.
  list_->SetBounds(0, 0, 10, 10);
  list_->ShowForm(1);
  EXPECT_EQ(list_->Left, 100);
  EXPECT_EQ(list_->Lines.size(), 3u);
  EXPECT_EQ(list_->Mode, 2);
  EXPECT_EQ(Handler().Modal, list_);
  list_->SetTextTop(5);
  EXPECT_EQ(list_->TextTop, 90);
  list_->CloseList();
  EXPECT_FALSE(list_->Visible);
  EXPECT_EQ(Handler().Modal, nullptr);
}

TEST_F(VornFormTest, AScrolledListChoosesTheAbsoluteLine) {
  Fill(30, 2);
  EXPECT_EQ(list_->ScrollBar->VisibleLines, 13);
  list_->ScrollBar->ScrollDown();
  list_->ScrollBar->ScrollDown();
  list_->CloseOnChoose = false;
  list_->MouseDown(0, kLineX, RowY(0));
  list_->MouseDown(0, kLineX, RowY(12));
  list_->MouseDown(0, kLineX, RowY(13));      // below the rows on show
  // The text is 32 pixels wide, so 43 pixels from its left edge is outside the line.
  list_->MouseDown(0, kLineX + 40, RowY(1));  // beside the line
  EXPECT_EQ(chosen_, (std::vector<int32_t>{3, 15}));
  EXPECT_EQ(list_->ChosenLine, -1);
}

TEST_F(VornFormTest, ALockedLineOfATextMenuChoosesNothing) {
  Fill(12, 1);
  list_->LockLines = true;
  list_->LineLocked[2] = true;
  const int32_t step = list_->LineHeight;
  list_->CloseOnChoose = false;
  list_->MouseDown(0, kLineX, 50 + 80 + 2 * step + 3);
  list_->MouseDown(0, kLineX, 50 + 80 + 11 * step + 3);  // line 12 is never locked
  EXPECT_EQ(chosen_, std::vector<int32_t>{12});
  list_->CloseList();
  EXPECT_FALSE(list_->LockLines);
  EXPECT_FALSE(list_->LineLocked[2]);
}

TEST_F(VornFormTest, AChoiceClosesFirstAndTheProcedureMayShowTheListAgain) {
  Fill(3, 1);
  bool shownDuring = true;
  list_->OnChoose = [this, &shownDuring](int32_t line) {
    shownDuring = list_->Shown;
    // The list has to be closed by now, or these bounds would be ignored and a later close would
    // hide the new list. SetBounds also clears OnChoose while this procedure is still running and
    // using its captures, so whoever runs it has to hold its own copy.
    list_->SetBounds(10, 10, 200, 200);
    list_->AddLine("again " + std::to_string(line));
    list_->ShowForm(1);
  };
  list_->MouseDown(0, kLineX, 50 + 80 + 3);
  EXPECT_FALSE(shownDuring);
  EXPECT_TRUE(list_->Shown);
  EXPECT_EQ(list_->Lines, std::vector<std::string>{"again 1"});
  EXPECT_EQ(list_->Left, 10);
}

TEST_F(VornFormTest, RightClicksRunTheirOwnProcedureWithoutTabsOrLocks) {
  Fill(3, 1);
  list_->LockLines = true;
  // The first line is locked, yet the right click still reaches its procedure; the left-click
  // procedure is not run.
  list_->LineLocked[0] = true;
  std::vector<int32_t> right;
  list_->OnRightChoose = [&right](int32_t line) { right.push_back(line); };
  list_->CloseOnRightChoose = false;
  list_->RightMouseDown(0, kLineX, 50 + 80 + 3);
  EXPECT_EQ(right, std::vector<int32_t>{1});
  EXPECT_TRUE(chosen_.empty());
  EXPECT_TRUE(list_->Shown);
}

TEST_F(VornFormTest, TheTabRowLiesAtFixedScreenPlaces) {
  ItemTable.Create();
  // Kind 5 falls under the first tab and kind 12 under the second, so each tab shows one of the
  // two records.
  ItemTable->Add(ItemDef{}.SetId(100).SetName("刀").SetKind(5));
  ItemTable->Add(ItemDef{}.SetId(200).SetName("甲").SetKind(12));
  Fill(0, 2, 0, 0);  // the window far from the tabs
  list_->SpecialView = 2;
  list_->RawListText = Bytes().U16(100).U8(1).U16(30).U16(7).U16(200).U8(1).U16(30).U16(7).str();
  // Tabs start at x 418, 60 apart, and are 32 by 16 pixels from y 147. This is the last pixel of
  // the second tab; the list's own place does not shift the row.
  list_->MouseDown(0, 418 + 60 + 31, 162);
  EXPECT_EQ(list_->ChosenTab, 2);
  EXPECT_EQ(list_->Texts2, std::vector<std::string>{"甲"});
  list_->MouseDown(0, 418 + 32, 150);  // just beside the first tab's text
  EXPECT_EQ(list_->ChosenTab, 2);
  list_->MouseDown(0, 418, 147);
  EXPECT_EQ(list_->ChosenTab, 1);
  EXPECT_EQ(list_->Texts2, std::vector<std::string>{"刀"});
  // One pixel below the tab row, so the chosen tab stays.
  list_->MouseDown(0, 418 + 180, 163);
  EXPECT_EQ(list_->ChosenTab, 1);
}

TEST_F(VornFormTest, ADelayedTipOpensAfterTheRestAndClosesOnLeaving) {
  ItemTable.Create();
  ItemTable->Add(ItemDef{}.SetId(700).SetName("gear"));
  Twb_ItemInfoForm& info = ItemInfoForm.Create();
  Handler().AddForm(&info);
  Fill(5, 2);
  list_->ItemTips = true;
  list_->OnHover = [this](int32_t index) { ShowSharkGearTip(*list_, index); };
  list_->TipItems[1] = {700, 3, 9};
  // The clock is set by hand. The frame at 5000 starts the wait, 5400 is still too early and 5401
  // opens the tip, so more than 400 must have passed.
  wb_NowTime = 5000;
  MoveMouse(kLineX, RowY(1));
  Frame();
  EXPECT_TRUE(list_->TipPending);
  EXPECT_EQ(list_->HoverLine, 1);
  wb_NowTime = 5400;
  Frame();
  EXPECT_EQ(Handler().Popup, nullptr);
  wb_NowTime = 5401;
  Frame();
  EXPECT_EQ(Handler().Popup, &info);
  EXPECT_EQ(info.ItemId, 700);
  EXPECT_EQ(info.ItemValue, 3);
  EXPECT_EQ(info.ItemCount, 9);
  MoveMouse(kLineX, RowY(4) + 40);  // below the lines
  Frame();
  EXPECT_EQ(Handler().Popup, nullptr);
  EXPECT_EQ(list_->TipLine, -1);
  // The clock is a global that later tests share.
  wb_NowTime = 0;
}

TEST_F(VornFormTest, AHoveredLineOfAnItemListShowsItsItemOnce) {
  ItemTable.Create();
  ItemTable->Add(ItemDef{}.SetId(700).SetName("gear"));
  Twb_ItemInfoForm& info = ItemInfoForm.Create();
  Handler().AddForm(&info);
  Fill(3, 2);
  // The second id does not fit in 16 bits and must be ignored, not cut down to some other item's
  // id.
  list_->Values = {700, 70000, 700};
  list_->Values2 = {5, 5, 6};
  list_->Values3 = {1, 1, 2};
  list_->OnHover = [this](int32_t index) { ShowLineItemTip(*list_, index); };
  MoveMouse(kLineX, RowY(0));
  Frame();
  Handler().Tick();
  EXPECT_EQ(info.ItemValue, 5);
  EXPECT_EQ(info.Left, 210 - Twb_ItemInfoForm::kWidth / 2);
  EXPECT_EQ(info.Top, 20);
  // Used as a marker: it stays 0 unless the tip is filled again, which shows that a frame on the
  // same line does not repeat the work.
  info.ItemValue = 0;
  Frame();  // the same line again: not shown again
  EXPECT_EQ(info.ItemValue, 0);
  MoveMouse(kLineX, RowY(1));  // an id beyond 16 bits: nothing
  Frame();
  EXPECT_EQ(info.ItemValue, 0);
  // The same item as the first line but with its own values, so the tip depends on the line and
  // not just on the id.
  MoveMouse(kLineX, RowY(2));
  Frame();
  EXPECT_EQ(info.ItemValue, 6);
}

TEST_F(VornFormTest, ALongListShowsAndScrollsToItsEnd) {
  Fill(600, 2);
  for (int i = 0; i < 700; ++i) list_->ScrollBar->ScrollDown();
  EXPECT_EQ(list_->ScrollBar->Position, 600 - 13);
  MoveMouse(kLineX, RowY(12));
  Frame();
  EXPECT_EQ(list_->HoverLine, -1);  // no hover procedure installed
  list_->MouseDown(0, kLineX, RowY(12));
  EXPECT_EQ(chosen_, std::vector<int32_t>{600});
}

TEST_F(VornFormTest, ALinePlayerBecomesTheWhisperPartner) {
  LayerAnswer<MenPort>(std::make_unique<PlayerGame>());
  ControlForm.Create();
  Fill(0, 2);
  list_->AddLine("nobody");
  // The name is padded to 16 bytes with the rank behind it, as in lists with columns.
  list_->AddLine(std::string("wang") + std::string(12, ' ') + "rank");
  list_->TalkToLinePlayer(1);
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  list_->TalkToLinePlayer(2);
  EXPECT_EQ(ControlForm->TalkPartner, 0);  // the whole line is no player's name
  // This variant cuts the line to its first 16 bytes, drops the padding and writes the result back
  // before the lookup, so the rank is gone from the line afterwards.
  list_->TalkToLinePlayer2(2);
  EXPECT_EQ(list_->Lines[1], "wang");  // its first 16 bytes, normalised
  EXPECT_EQ(ControlForm->TalkPartner, 42);
  list_->TalkToLinePlayer(9);  // no such line
}

TEST_F(VornFormTest, MovingTheScrollBarMovesTheLinesAndKeepsTheCount) {
  Fill(30, 2);
  // The arguments are distances, not places: the text top goes from 90 to 62 and the up button
  // from 277, 70 to 275, 42.
  list_->MoveScrollBar(-2, -28);
  EXPECT_EQ(list_->TextTop, 62);
  EXPECT_EQ(list_->ScrollBar->UpButton->Left, 275);
  EXPECT_EQ(list_->ScrollBar->UpButton->Top, 42);
  EXPECT_EQ(list_->ScrollBar->Count, 30);
  // A move that does not fit is dropped as a whole, so the 5 downwards is not applied either.
  list_->MoveScrollBar(-400, 5);  // would leave the window: nothing
  EXPECT_EQ(list_->TextTop, 62);
}

TEST_F(VornFormTest, NewBoundsResetTheFillButKeepTheStores) {
  Fill(3, 2);
  list_->CloseList();
  list_->LargeTitle = true;
  list_->SubtitleTop = 9;
  list_->Context = 5;
  list_->Context2 = 6;
  list_->BackPictureName = "lote02";
  list_->OnOk = [] {};
  list_->ScrollBar->SetUpButtonPicture("other");
  list_->ScrollBar->UpButton->Picture = 77;
  // New bounds start a new fill: title style, Context, procedures and line stores return to their
  // defaults. Context2 and the back picture are kept, so a caller may set them before the bounds.
  list_->SetBounds(10, 20, 200, 300);
  EXPECT_FALSE(list_->LargeTitle);
  EXPECT_EQ(list_->SubtitleTop, 65);
  EXPECT_EQ(list_->Context, 0u);
  EXPECT_EQ(list_->Context2, 6);
  EXPECT_EQ(list_->BackPictureName, "lote02");
  EXPECT_FALSE(list_->OnOk);
  EXPECT_FALSE(list_->OnChoose);
  EXPECT_TRUE(list_->Lines.empty() && list_->LineLefts.empty() && list_->Texts2.empty());
  EXPECT_EQ(list_->ScrollBar->UpButton->Picture, -1);  // "cwugon22", not in this test's pictures
  EXPECT_EQ(list_->CloseButton->Left, 200 - 23);
  EXPECT_EQ(list_->ScrollBar->UpButton->Top, 70);
}

TEST_F(VornFormTest, TheLineHeightSetsTheScrollingPageOnlyInAList) {
  Fill(30, 1);
  const int32_t page = list_->ScrollBar->VisibleLines;
  list_->SetLineHeight(40);
  EXPECT_EQ(list_->LineHeight, 40);
  EXPECT_EQ(list_->ScrollBar->VisibleLines, page);
  list_->CloseList();
  Fill(30, 2);
  list_->SetLineHeight(40);
  // In mode 2 a page is 279 pixels divided by the line height, so 40 gives 6 rows where the usual
  // 20 gives 13. Mode 1 leaves the page alone.
  EXPECT_EQ(list_->ScrollBar->VisibleLines, 279 / 40);
  // A height of 0 must give a page of 0 instead of a division by zero.
  list_->SetLineHeight(0);
  EXPECT_EQ(list_->ScrollBar->VisibleLines, 0);
}

// The colours of the lines, the zone view and the tab row, drawn.
class VornFormDrawTest : public KitDrawTest {
 protected:
  // Pixels of a colour inside a rectangle of the back surface.
  int32_t Count(const Rect& r, uint16_t colour) const {
    int32_t n = 0;
    // Right and bottom are exclusive, so rectangles that touch never count a pixel twice.
    for (int32_t y = r.top; y < r.bottom; ++y) {
      for (int32_t x = r.left; x < r.right; ++x) n += Pixel(x, y) == colour;
    }
    return n;
  }
};

TEST_F(VornFormDrawTest, ZonesHoverAndTabsHaveTheirColours) {
  OpenPictures({{"cwugon2", 300, 400, 0x1111}});
  TVorn_Form& list = SelectionList.Create();
  Handler().AddForm(&list);
  list.SetBounds(100, 50, 300, 400);
  for (const char* line : {"aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh"}) list.AddLine(line);
  list.LineColor = 0x1234;
  list.LineLeft = 20;
  list.ShowForm(1);
  list.SpecialView = 1;
  const int32_t step = list.LineHeight;  // 36
  // The 16 by 16 pixels of a two-letter line: x is the window's 100 plus LineLeft 20, y is 50 plus
  // the text top of 80. With eight lines a step is 290 / 8, cut to 36.
  const auto row = [step](int32_t i) { return Rect{120, 130 + step * i, 136, 146 + step * i}; };
  MoveMouse(121, 131);  // on the first line
  Frame();
  EXPECT_EQ(Pixel(100, 50), 0x1111);
  // In 16-bit colour 0xF800 is red, 2016 green and 31 blue. The hovered line has green letters on
  // red, and a line outside both zones keeps LineColor.
  EXPECT_GT(Count(row(0), 0xF800), 0);  // hovered: on red
  EXPECT_GT(Count(row(0), 2016), 0);
  EXPECT_EQ(Count(row(1), 0xF800) + Count(row(1), 31), 0);
  EXPECT_GT(Count(row(1), 0x1234), 0);
  EXPECT_GT(Count(row(2), 0xF800), 0);  // the red zone
  EXPECT_GT(Count(row(5), 31), 0);      // the blue zone
  EXPECT_EQ(Count(row(4), 31), 0);
  // Row 11 lies below the eight lines, so this colour cannot come from any of them.
  EXPECT_GT(Count(Rect{100, 130 + 11 * step + 5, 140, 130 + 11 * step + 21}, 43680), 0);

  list.SpecialView = 2;
  list.ChosenTab = 2;
  Frame();
  // The rectangles match the places where tabs take clicks: the chosen second tab is red, the
  // other green.
  EXPECT_GT(Count(Rect{418, 147, 450, 163}, 2016), 0);
  EXPECT_EQ(Count(Rect{418, 147, 450, 163}, 0xF800), 0);
  EXPECT_GT(Count(Rect{478, 147, 510, 163}, 0xF800), 0);
}

TEST(ListStoreTest, WritesPastAStoreAreRefused) {
  TVorn_Form list;
  EXPECT_TRUE(StoreAt(list.TipItems, 299, ListItemSlot{7, 8, 9}));
  // Index 299 is the last of 300 slots. A negative index or one past the end returns false and
  // writes nothing, and the same holds for the store of ten locks.
  EXPECT_EQ(list.TipItems[299].id, 7);
  EXPECT_FALSE(StoreAt(list.TipItems, 300, ListItemSlot{1, 1, 1}));
  EXPECT_FALSE(StoreAt(list.LineWords, -1, uint16_t(5)));
  EXPECT_FALSE(StoreAt(list.LineLocked, 10, true));
  EXPECT_TRUE(StoreAt(list.LineIds, 2, uint32_t(4)));
}

TEST(TabListTest, RecordsOfOtherKindsFallUnderNoTabAndTheNumberingGoesOn) {
  ItemTable.Create();
  ItemTable->Add(ItemDef{}.SetId(100).SetName("刀").SetKind(5).SetMaxCount(30));
  ItemTable->Add(ItemDef{}.SetId(200).SetName("怪").SetKind(40));
  ItemTable->Add(ItemDef{}.SetId(300).SetName("剑").SetKind(9));
  MenuHandler.Create();
  TVorn_Form& list = SelectionList.Create();
  // A record is an item id (2 bytes), a count (1), a price (2) and a last number (2). The two
  // bytes at the end are too few for a record and are ignored.
  list.RawListText = Bytes().U16(100).U8(1).U16(30).U16(7).U16(200).U8(1).U16(5).U16(1).str() +
                     Bytes().U16(300).U8(5).U16(1200).U16(65535).str() + "\1\2";
  RebuildTabList(list, 1);
  ASSERT_EQ(list.Lines.size(), 2u);
  EXPECT_EQ(list.Lines[0],
            "1.刀" + std::string(16, ' ') + "    30点/1个" + std::string(12, ' ') + "7");
  // Item 200 is of a kind no tab shows, so it takes neither a line nor a number and the next item
  // is 2.
  EXPECT_EQ(list.Lines[1], "2.剑" + std::string(16, ' ') + "  1200点/5个" + "       65535");
  EXPECT_EQ(list.Values, (std::vector<int32_t>{100, 300}));
  // Values3 takes each item's maximum count from the table, not its price: item 300 costs 1200 but
  // has no maximum, so it gets 0.
  EXPECT_EQ(list.Values3, (std::vector<int32_t>{30, 0}));
  EXPECT_EQ(list.ScrollBar->Count, 2);
  RebuildTabList(list, 3);
  EXPECT_TRUE(list.Lines.empty());
  // There is no fixture here to free the globals created above.
  FreeAllGlobals();
}

TEST(NotePopTest, ATallNoteShowsThirteenRowsAndScrolls) {
  TValentNotePop pop;
  pop.CreateControls();
  pop.Notes.assign(20, "note");
  pop.SetItemCount(20);
  EXPECT_EQ(pop.ShownLines, 13);
  pop.ScrollDown();
  EXPECT_EQ(pop.Position, 1);
  // Eleven steps in all, but the position stops at 7, because 20 notes less 13 rows leaves 7 to
  // scroll.
  for (int i = 0; i < 10; ++i) pop.ScrollDown();
  EXPECT_EQ(pop.Position, 7);
  EXPECT_EQ(pop.UpButton->Left, 254 - 16);
  EXPECT_EQ(pop.DownButton->Top, 300 - 17);
  EXPECT_EQ(pop.Id, -1);
}

}  // namespace
