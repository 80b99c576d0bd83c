// The home cabinet and bookcase: their requests, the moves by drag between the player's side and
// the furniture's cells with the cabinet's refusals, the scroll ranges and the bookcase's list of
// manuals.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/housing/home_cabinet_form.h"
#include "features/housing/home_cabinet_handle.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/items_port.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

// In requests these ids appear low byte first: 30001 as 31 75, 48012 as 8C BB and 40943 as EF 9F.
constexpr uint16_t kCup = 30001, kManual = 56001, kGearRing = 48012, kBeltBag = 40943;
// The furniture's number, sent as the third byte of every cabinet and bookcase request.
constexpr uint8_t kNumber = 4;

// The item pop-ups asked for: item and the point they stand on.
class CabinetItemInfo final : public ItemsPort {
 public:
  // Records the call instead of showing anything, so a test can count the pop-ups and check where
  // each stands.
  void ShowItemInfo(uint16_t item, uint16_t, int32_t, int32_t x, int32_t y, uint8_t) override {
    shown.push_back({item, x, y});
  }
  struct Shown {
    uint16_t item;
    int32_t x, y;
  };
  std::vector<Shown> shown;
};

// Drives the cabinet (false) and the bookcase (true) through their open and close calls, cells and
// drop events. Requests are read from a queue that each reading empties.
class HomeCabinetTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    Define(kCup, "杯");
    Define(kManual, "秘笈");
    Define(kGearRing, "戒");
    Define(kBeltBag, "腰包");
  }
  void TearDown() override {
    // The handles and forms are globals that would outlive the test, so both kinds are closed
    // before the base fixture goes. Closing a kind that is not open sends nothing.
    CloseCabinet(false);
    CloseCabinet(true);
    ChoiceTest::TearDown();
  }
  // The requests queued through the request builder, emptied.
  static Strings Sent() { return TakeQueuedRequests(); }
  // Pieces into a bag in slot order.
  void Carry(size_t bag, const std::vector<uint16_t>& items) {
    for (size_t slot = 0; slot < items.size(); ++slot) {
      // The second value is the slot plus 10, so a request shows which slot its piece came from:
      // 0C 00 is 12, slot 2. The 7 returns as the request's last byte.
      role_->bags[bag][slot] = ItemSlot{items[slot], uint16_t(slot + 10), 7, 1, 0, 0};
    }
    role_->bagLen[bag] = int32_t(items.size());
  }
  static TAL_CabinetItemImage& Cell(TAL_CabinetItemForm& form, int32_t side, int32_t column,
                                    int32_t row) {
    for (int32_t i = 0; i < form.Children.Count(); ++i) {
      // Buttons and scroll bars are children too, so only those that really are item cells are
      // compared. Side 0 is the player's and side 1 the furniture's.
      auto* cell = dynamic_cast<TAL_CabinetItemImage*>(form.Children.Get(i));
      if (cell && cell->Side == side && cell->Column == column && cell->Row == row) return *cell;
    }
    ADD_FAILURE() << "no cell " << side << "/" << column << "/" << row;
    // A reference has to be returned even after the failure is recorded, so the furniture's first
    // cell stands in; every form must have that cell.
    return Cell(form, 1, 0, 0);
  }
  // The drag of the cell ends wherever the mouse is: its drop event.
  static void Drop(TAL_CabinetItemImage& cell) { cell.OnDrop(&cell, &cell); }
  TAL_PlayerBoxItemForm& OpenBox() {
    OpenCabinet(false, kNumber);
    // Discards the opening request, so that tests compare only what their own actions send.
    Sent();
    return *PlayerBoxItemForm;
  }
};

TEST_F(HomeCabinetTest, OpeningAsksForTheItemsAndClosingFreesTheFurniture) {
  OpenCabinet(false, kNumber);
  ASSERT_TRUE(PlayerBoxHandle && PlayerBoxItemForm);
  EXPECT_EQ(Sent(), Strings{"9D 06 04"});
  EXPECT_EQ(PlayerBoxItemForm->Tab, 1);
  // The two lower buttons and the corner's close button all close.
  for (int i = 0; i < 3; ++i) {
    OpenBox();
    auto* buttons = PlayerBoxItemForm.get();
    // The form's first three children must be its closing buttons; a control added before them
    // would break this lookup.
    Twb_Button* close = dynamic_cast<Twb_Button*>(buttons->Children.Get(i));
    ASSERT_NE(close, nullptr);
    // The click empties the global form pointer, so neither raw pointer is used after this line.
    close->OnClick();
    EXPECT_FALSE(PlayerBoxHandle);
    EXPECT_FALSE(PlayerBoxItemForm);
    EXPECT_EQ(Sent(), Strings{"9D 0E 04"}) << i;
  }
  CloseCabinet(false);
  EXPECT_TRUE(Sent().empty()) << "nothing open, nothing sent";
}

TEST_F(HomeCabinetTest, ABagItemDroppedAnywhereIsStoredUnlessRefused) {
  Carry(3, {kGearRing, kManual, kCup, kCup});
  TAL_PlayerBoxItemForm& form = OpenBox();
  form.SelectTab(3);
  struct Case {
    int32_t column;
    Strings notices, sent;
  };
  // The request names the cabinet, the item, the slot's second value and its 7. The two refused
  // pieces give a notice and send nothing.
  const Case cases[] = {
      {0, {"此物品不可存放"}, {}},
      {1, {"秘笈手札只能存放于书柜"}, {}},
      {2, {}, {"9D 07 04 31 75 0C 00 07"}},
  };
  for (const Case& c : cases) {
    Drop(Cell(form, 0, c.column, 0));
    EXPECT_EQ(Notices(), c.notices) << c.column;
    EXPECT_EQ(Sent(), c.sent) << c.column;
  }
  // The piece goes into the first free cell and is counted at once, without waiting for the
  // server. Cells are indexed by column, then row.
  EXPECT_EQ(PlayerBoxHandle->Cells[0][0].Item, kCup);
  EXPECT_EQ(PlayerBoxHandle->Count, 1);

  // Fullness is judged by Count alone: 40 refuses the piece although nearly all the cells are
  // empty.
  PlayerBoxHandle->Count = 40;
  Drop(Cell(form, 0, 3, 0));
  EXPECT_TRUE(Notices().empty()) << "a full cabinet refuses silently";
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(PlayerBoxHandle->Cells[1][0].Item, 0);

  form.SelectTab(1);
  Carry(1, {kGearRing});
  // Brings the count below the limit again, so that only the bag decides whether the ring is
  // stored.
  PlayerBoxHandle->Count = 1;
  Drop(Cell(form, 0, 0, 0));
  EXPECT_EQ(Sent(), Strings{"9D 07 04 8C BB 0A 00 07"}) << "the ring is refused in bag 3 only";

  // The belt bag waits until its pocket is empty.
  Carry(3, {kBeltBag});
  form.SelectTab(3);
  role_->pocket[0].id = kCup;
  Drop(Cell(form, 0, 0, 0));
  EXPECT_EQ(Notices(), Strings{"请先卸下霹雳腰包上的东西"});
  EXPECT_TRUE(Sent().empty());
  role_->pocket[0].id = 0;
  Drop(Cell(form, 0, 0, 0));
  EXPECT_EQ(Sent(), Strings{"9D 07 04 EF 9F 0A 00 07"});
}

// Each cell stands at its side's place and shows that side's item: the bag's or the bookcase's
// list on the left, the furniture's cells on the right.
TEST_F(HomeCabinetTest, EachSideShowsItsOwnItemsAtItsPlaces) {
  Carry(1, {kCup});
  Carry(3, {kManual});
  TAL_PlayerBoxItemForm& box = OpenBox();
  PlayerBoxHandle->Cells[1][0] = {kCup, 1, 0, 0};
  // The bookcase opens while the cabinet stays open: each kind has its own handle and form.
  OpenCabinet(true, kNumber);
  PlayerBookHandle->Cells[1][0] = {kManual, 1, 0, 0};
  struct Case {
    TAL_CabinetItemForm* form;
    int32_t side, column, row, x, y;
    bool shows;
  };
  // Cabinet cells lie 40 pixels apart both ways, so column 4, row 3 on the left is at 79 + 160 =
  // 239 and 126 + 120 = 246. The bookcase's right side steps 41 pixels, from 202 to 243.
  const Case cases[] = {
      {&box, 0, 0, 0, 79, 126, true},   {&box, 0, 1, 0, 119, 126, false},
      {&box, 1, 0, 0, 335, 124, false}, {&box, 1, 1, 0, 375, 124, true},
      {&box, 0, 4, 3, 239, 246, false}, {&box, 1, 4, 3, 495, 244, false},
      {PlayerBookItemForm.get(), 0, 0, 0, 94, 100, true},
      {PlayerBookItemForm.get(), 0, 1, 2, 134, 180, false},
      {PlayerBookItemForm.get(), 1, 0, 0, 202, 100, false},
      {PlayerBookItemForm.get(), 1, 1, 0, 243, 100, true},
  };
  for (const Case& c : cases) {
    TAL_CabinetItemImage& cell = Cell(*c.form, c.side, c.column, c.row);
    EXPECT_EQ(cell.Left, c.x) << c.side << "/" << c.column << "/" << c.row;
    EXPECT_EQ(cell.Top, c.y) << c.side << "/" << c.column << "/" << c.row;
    // Painting sets Locked according to the item found, so it has to come before the check.
    cell.Paint();
    EXPECT_EQ(!cell.Locked, c.shows) << c.side << "/" << c.column << "/" << c.row;
  }
}

// The pop-up stands over the cell the mouse rests on (the window's place plus the cell's), after
// more than 400 ms and once per visit, on either side of either kind.
TEST_F(HomeCabinetTest, TheItemPopUpStandsOverTheRestingCell) {
  Carry(1, {kCup});
  Carry(3, {kManual});
  auto& info = LayerAnswer<ItemsPort>(std::make_unique<CabinetItemInfo>());
  // The test drives the clock by hand, so the resting time is exact; it is set back to 0 at the
  // end.
  wb_NowTime = 10000;
  OpenBox();
  PlayerBoxHandle->Cells[1][0] = {kCup, 1, 0, 0};
  struct Case {
    bool bookcase;
    int32_t x, y;  // the cell's place on the screen
    uint16_t item;
  };
  // The cabinet's window stands at 100, 30 and the bookcase's at 150, 40; the second term is the
  // cell's place inside the window.
  const Case cases[] = {{false, 100 + 79, 30 + 126, kCup},
                        {false, 100 + 375, 30 + 124, kCup},
                        {true, 150 + 94, 40 + 100, kManual},
                        {true, 150 + 243, 40 + 100, kManual}};
  for (const Case& c : cases) {
    if (c.bookcase && !PlayerBookHandle) {
      CloseCabinet(false);
      OpenCabinet(true, kNumber);
      PlayerBookHandle->Cells[1][0] = {kManual, 1, 0, 0};
    }
    info.shown.clear();
    MoveMouse(c.x + 10, c.y + 10);
    Frame();
    Frame();  // the cell claimed the mouse in the first frame's drawing; it enters now
    wb_NowTime += 400;
    Frame();
    EXPECT_TRUE(info.shown.empty()) << c.x << "," << c.y << ": 400 ms is not more than 400";
    // The first millisecond past 400 brings the pop-up; the 5000 after it must not bring a second
    // one.
    wb_NowTime += 1;
    Frame();
    wb_NowTime += 5000;
    Frame();
    ASSERT_EQ(info.shown.size(), 1u) << c.x << "," << c.y << ": once per visit";
    EXPECT_EQ(info.shown[0].item, c.item);
    EXPECT_EQ(info.shown[0].x, c.x);
    EXPECT_EQ(info.shown[0].y, c.y);
    // Leaving the cell ends the visit. Two frames are needed again, since the widget under the
    // mouse is claimed in one frame's drawing and acted on in the next.
    MoveMouse(5, 5);
    Frame();
    Frame();
  }
  wb_NowTime = 0;
}

TEST_F(HomeCabinetTest, ATakeOutEmptiesTheCellAtOnceAndTheCountWaits) {
  TAL_PlayerBoxItemForm& form = OpenBox();
  // Cells fill row by row, five to a row, so pieces 6 and 7 land in columns 0 and 1 of row 1.
  for (uint16_t item = 1; item <= 7; ++item) PlayerBoxHandle->FillNext({item, 2, 3, 0});
  form.SetCabinetRows(2);
  form.ShelfBar->SetPosition(1);
  // Setting the position is followed by the change event by hand; its handler copies the position
  // into ShelfFirstRow.
  form.ShelfBar->OnChange();
  EXPECT_EQ(form.ShelfFirstRow, 1);
  Drop(Cell(form, 1, 1, 0));
  EXPECT_EQ(Sent(), Strings{"9D 08 04 07 00 02 00 03"}) << "row 1, column 1 holds the 7th";
  EXPECT_EQ(PlayerBoxHandle->Cells[1][1].Item, 0);
  EXPECT_EQ(PlayerBoxHandle->Count, 7);
  // Stands for the server's confirmation: the cell was emptied at the drop, but only this call
  // lowers the count from 7 to 6.
  PlayerBoxHandle->CountTakenOut();
  EXPECT_EQ(PlayerBoxHandle->Count, 6);
  PlayerBoxHandle->Count = 1;
  Drop(Cell(form, 1, 0, 0));
  EXPECT_EQ(Sent(), Strings{"9D 08 04 06 00 02 00 03"}) << "one piece counted can go";

  form.SetCabinetRows(1);
  // Shrinking the cabinet also scrolls back to the top, so cell 0/0 shows the first piece again,
  // which the zero count then keeps in place.
  EXPECT_EQ(form.ShelfFirstRow, 0);
  EXPECT_EQ(form.ShelfBar->Max, 0) << "rows 0-3 only";
  PlayerBoxHandle->Count = 0;
  Drop(Cell(form, 1, 0, 0));
  EXPECT_TRUE(Sent().empty()) << "nothing to take while the count is 0";
}

TEST_F(HomeCabinetTest, TheBagScrollFollowsEachBagsItems) {
  Carry(1, std::vector<uint16_t>(7, kCup));
  Carry(2, {});
  Carry(4, std::vector<uint16_t>(5, kCup));
  TAL_PlayerBoxItemForm& form = OpenBox();
  // The last row that holds a piece, at five to a row: 7 pieces give (7 - 1) / 5 = 1, and 5 pieces
  // still end in row 0. An empty bag gives 0 as well.
  EXPECT_EQ(form.BagLastRow[1], 1);
  EXPECT_EQ(form.BagLastRow[2], 0);
  EXPECT_EQ(form.BagLastRow[4], 0);
  EXPECT_EQ(form.BagBar->Max, 1);
  form.SelectTab(2);
  EXPECT_EQ(form.BagBar->Max, 0);

  // Scrolled past the bag's 515 slots, the cells show nothing and move nothing.
  form.BagFirstRow[2] = 103;
  EXPECT_EQ(form.SlotOf(0, 0), -1);
  EXPECT_FALSE(form.LeftPiece(0, 0));
  Drop(Cell(form, 0, 0, 0));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HomeCabinetTest, TheBookcaseListsTheFirstSixManualsAndShelvesThem) {
  // The cup is skipped, six manuals fill the list, 57700 is no manual, and 33557 is one but finds
  // no room.
  Carry(3, {kManual, kCup, 33553, 33635, 56999, 57001, 57999, 57700, 33557});
  role_->bags[3][0].state = 2;
  OpenCabinet(true, kNumber);
  EXPECT_EQ(Sent(), Strings{"9D 06 04"});
  TAL_PlayerBookHandle& book = *PlayerBookHandle;
  // The list fills across its two columns before going down, while BagBooks is indexed by column
  // first.
  const uint16_t listed[3][2] = {{kManual, 33553}, {33635, 56999}, {57001, 57999}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      EXPECT_EQ(book.BagBooks[size_t(column)][size_t(row)].Item, listed[row][column]);
    }
  }
  EXPECT_EQ(book.BagBooks[0][0].Flag, 2) << "the slot's state";

  Drop(Cell(*PlayerBookItemForm, 0, 1, 0));
  // 11 83 is 33553 and 0C 00 marks slot 2: the list skipped the cup, yet the request carries the
  // values of the piece's real bag slot.
  EXPECT_EQ(Sent(), Strings{"9D 07 04 11 83 0C 00 07"});
  EXPECT_EQ(book.BagBooks[1][0].Item, 0);
  EXPECT_EQ(book.Cells[0][0].Item, 33553);
  // Shelving left a hole in the middle of the list, and the added manual fills it instead of going
  // to the end.
  book.AddToBagList(kManual, 1, 0, 0);
  EXPECT_EQ(book.BagBooks[1][0].Item, kManual) << "the first empty entry";

  book.Count = 40;
  Drop(Cell(*PlayerBookItemForm, 0, 0, 0));
  EXPECT_TRUE(Sent().empty()) << "a full shelf takes nothing";
  EXPECT_EQ(book.BagBooks[0][0].Item, kManual);
}

TEST(HomeCabinetManuals, TheRangesAreManualsAndTheirNeighboursAreNot) {
  // Covers the ends of 33553 to 33557, 33624 to 33635, 56001 to 56999 and 57001 to 57999. The last
  // range has a hole at 57700, so its neighbours 57699 and 57701 are tried too.
  for (uint16_t id : {33553, 33557, 33624, 33635, 56001, 56999, 57001, 57699, 57701, 57999}) {
    EXPECT_TRUE(IsManual(id)) << id;
  }
  for (uint16_t id : {33552, 33558, 33623, 33636, 56000, 57000, 57700, 58000}) {
    EXPECT_FALSE(IsManual(id)) << id;
  }
}

}  // namespace
