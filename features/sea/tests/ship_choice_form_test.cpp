// The ship choice through the sea's answers: its rows and title by mode, the refusals that keep
// or close it, its questions, the request of each service, and lists that cannot be read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/tests/sea_yard_fixture.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/ship_choice_form.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

using Strings = std::vector<std::string>;

// Packs the value as four bytes, lowest first, so 500 becomes F4 01 00 00. The cast to unsigned
// makes the shifts take the plain bit pattern.
std::string Int(int32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[size_t(i)] = char(uint32_t(value) >> (8 * i));
  return bytes;
}

// One length byte, then the name without a terminator: "Junk" becomes 04 and its four letters.
// Adding a char to a string joins them, and the single byte limits a name to 255 bytes.
std::string Name(const std::string& name) { return char(name.size()) + name; }

// A record with an id byte (modes 2 to 5 and 7) and a value or cost (modes 4, 5, 7).
std::string IdRecord(uint8_t id, uint8_t type, const std::string& name, int32_t number = -1) {
  // A negative number means that the record has no number field, which is what modes 2 and 3 need.
  // With 500 the "Junk" record takes 11 bytes: id, type, five for the name and four for the value.
  return std::string{char(id), char(type)} + Name(name) + (number >= 0 ? Int(number) : "");
}
// A record of modes 1 and 6: type, name, repair flag.
std::string RowRecord(uint8_t type, const std::string& name, uint8_t flag) {
  return char(type) + Name(name) + char(flag);
}

class ShipChoiceTest : public SeaYardTest {
 protected:
  // Closes a choice that is still open first, so a test can open several in a row. Use the
  // returned window before the next Open replaces it.
  TVorn_SelReBuildShip& Open(uint8_t mode, const std::string& ships) {
    if (Reach<SeaPort>().ShipChoiceOpen()) Reach<SeaPort>().CloseShipChoice();
    Reach<SeaPort>().FillShipChoice(mode, ships);
    EXPECT_TRUE(SelReBuildShip);
    return *SelReBuildShip;
  }
  // A press on row r (1-based); whether the window is still open after the manager's tick.
  bool Press(int32_t row) {
    TVorn_SelReBuildShip& window = *SelReBuildShip;
    // Rows lie 25 pixels apart from Top + 80, and the press lands 5 pixels inside one: row 2 is
    // pressed at Top + 110.
    window.MouseDown(TShiftState{}, window.Left + 30, window.Top + 80 + 25 * (row - 1) + 5);
    Handler().Tick();
    return bool(SelReBuildShip);
  }
  int32_t InputLength() const { return TextInputForm->TextEditor->MaxLength; }
  // Sets the editor's text directly, with no key presses; the price is read when the form is
  // confirmed.
  void TypePrice(const std::string& text) { TextInputForm->TextEditor->SetText(text); }
};

TEST_F(ShipChoiceTest, EachModeReadsItsRecordsIntoRowsAndTitle) {
  // The value 70000 does not fit in 16 bits, so the second row also shows that all four bytes are
  // read.
  TVorn_SelReBuildShip& sell =
      Open(4, IdRecord(3, 1, "Junk", 500) + IdRecord(9, 9, "Odd", 70000));
  EXPECT_EQ(sell.Title, "请选择要变卖的船只");
  EXPECT_EQ(sell.ShipNames, (Strings{"Junk", "Odd"}));
  EXPECT_EQ(sell.TypeNames, (Strings{"小艇", ""})) << "type 9 has no name";
  EXPECT_EQ(sell.ValueTexts, (Strings{"价值:500 两", "价值:70000 两"}));
  EXPECT_EQ(sell.ShipIds, (std::vector<int32_t>{3, 9}));
  EXPECT_EQ(Handler().Modal, &sell);

  TVorn_SelReBuildShip& refit = Open(1, RowRecord(2, "A", 0) + RowRecord(5, "B", 1));
  EXPECT_EQ(refit.Title, "请选择要改造的船只");
  EXPECT_EQ(refit.ShipTypes, (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(refit.RepairFlags, (std::vector<int32_t>{0, 1}));
  // Records of mode 1 carry no id byte, so the row is all that a request can name.
  EXPECT_TRUE(refit.ShipIds.empty());

  TVorn_SelReBuildShip& repair = Open(5, IdRecord(4, 3, "C", 1234));
  EXPECT_EQ(repair.Title, "请选择要修理的船只");
  // In mode 5 the number after the name is the repair cost.
  EXPECT_EQ(repair.RepairCosts, std::vector<int32_t>{1234});
  EXPECT_EQ(Open(6, RowRecord(1, "D", 0)).Title, "请选择要装霹雳弹的船只");
}

TEST_F(ShipChoiceTest, ARefitRefusesGhostAndUnrepairedShipsOpenAndShortMoneyClosed) {
  const std::string ships = RowRecord(7, "Ghost", 0) + RowRecord(2, "Fixme", 1) +
                            RowRecord(3, "Good", 0);
  // One short of the fee. The first two presses still give the ghost and repair notices, so those
  // checks come before the one for money.
  wb_Role1->money = 9999;
  Open(1, ships);
  EXPECT_TRUE(Press(1));
  EXPECT_EQ(Notices(), Strings{"幽灵船不能改造"});
  EXPECT_TRUE(Press(2));
  EXPECT_EQ(Notices(), Strings{"待修复，修理好才能改造"});
  // Short money closes the window, unlike the two refusals above, and neither sends a request nor
  // opens the shipyard.
  EXPECT_FALSE(Press(3));
  EXPECT_EQ(Notices(), Strings{"改造费要一万元，身上钱不够"});
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_FALSE(Shipyard);

  // Exactly the fee is enough.
  wb_Role1->money = 10000;
  Open(1, ships);
  EXPECT_FALSE(Press(3));
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 0A 03"}) << "the row, not an id";
  EXPECT_EQ(Panel().pendingValue, OwnRoleId());
  EXPECT_TRUE(Shipyard);
  EXPECT_EQ(Handler().Modal, nullptr);
}

// Each case presses row 2, whose ship has id 8 where the mode has ids. A request ending in 08
// therefore carries the id and one ending in 02 the row.
TEST_F(ShipChoiceTest, ServicesSendTheirRequestWithTheIdOrTheRow) {
  // Set to meet the cost cases at their edge: a repair for 2000 is sent and one for 2001 is
  // refused.
  wb_Role1->money = 2000;
  // The last field is the panel's pending value after the press: the type of the chosen ship in
  // modes 2 and 3, and untouched at 0 in the others.
  struct Case {
    uint8_t mode;
    std::string ships;
    Strings sent, notices;
    int32_t pending;
  } cases[] = {
      {2, IdRecord(3, 2, "A") + IdRecord(8, 4, "B"), {"9C 0C 08"}, {}, 4},
      {3, IdRecord(3, 2, "A") + IdRecord(8, 5, "B"), {"9C 19 08"}, {}, 5},
      {5, IdRecord(3, 2, "A", 1) + IdRecord(8, 5, "B", 2000), {"9C 2D 08"}, {}, 0},
      {5, IdRecord(3, 2, "A", 1) + IdRecord(8, 5, "B", 2001), {}, {"修理费要2001"}, 0},
      {5, IdRecord(3, 2, "A", 1) + IdRecord(8, 7, "B", 1), {}, {"幽灵船不能修复"}, 0},
      {6, RowRecord(2, "A", 0) + RowRecord(3, "B", 0), {"9C 35 02"}, {}, 0},
      {6, RowRecord(2, "A", 0) + RowRecord(7, "B", 0), {}, {"幽灵船不能补给弹药"}, 0},
      {6, RowRecord(2, "A", 0) + RowRecord(8, "B", 0), {}, {"爆炸船不能补给弹药"}, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or the type left by an earlier one would show up in a case that sets
    // nothing.
    Panel().pendingValue = 0;
    Open(c.mode, c.ships);
    // Press uses the window at once, so the test stops here if none opened.
    ASSERT_TRUE(SelReBuildShip) << "mode " << int(c.mode);
    EXPECT_FALSE(Press(2)) << "mode " << int(c.mode);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << "mode " << int(c.mode);
    EXPECT_EQ(Notices(), c.notices) << "mode " << int(c.mode);
    EXPECT_EQ(Panel().pendingValue, c.pending) << "mode " << int(c.mode);
  }
}

TEST_F(ShipChoiceTest, SellingAsksWithTheValueAndOnlyOKSends) {
  TVorn_SelReBuildShip& window = Open(4, IdRecord(6, 1, "Junk", 500));
  // The press only asks the question; the window stays open behind it.
  EXPECT_TRUE(Press(1));
  EXPECT_EQ(OKCancelForm->Prompt, "你的船价值:500 两，确定要卖吗？");
  Answer(false);
  Handler().Tick();
  EXPECT_TRUE(SelReBuildShip);
  // After a cancel the same window is modal again, so the next press can start the sale over.
  EXPECT_EQ(Handler().Modal, &window);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_TRUE(Press(1));
  Answer(true);
  Handler().Tick();
  EXPECT_FALSE(SelReBuildShip);
  // The last byte is the ship's id 6, not its row 1.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 1C 06"});
}

TEST_F(ShipChoiceTest, ConsigningTakesTypesOneToThreeAndPricesUpToTwelveMillion) {
  // A known entry is put in first, so the test can tell a mode that leaves the list alone from the
  // one that empties it.
  SelectionList->Values = {156};
  Open(4, IdRecord(1, 2, "Sold", 9));
  EXPECT_EQ(SelectionList->Values, std::vector<int32_t>{156}) << "only the consignment empties it";
  for (uint8_t type = 4; type <= 8; ++type) {
    Open(7, IdRecord(1, type, "Big", 9));
    EXPECT_TRUE(Press(1)) << int(type);
    EXPECT_EQ(Notices(), Strings{"此等级的船不能寄卖"}) << int(type);
  }
  EXPECT_TRUE(SelectionList->Values.empty()) << "the consignment marker is emptied";
  // Row 1 is a refused type, and the Tiger in row 2 has id 4, so row and id differ in the request
  // checked below.
  TVorn_SelReBuildShip& window = Open(7, IdRecord(1, 5, "Big", 9) + IdRecord(4, 3, "Tiger", 9));
  // The refused prices come first because they keep the window open for the next press; the
  // accepted one closes it. In its request 02 is the row, and 00 1B B7 00 is 12000000 with the
  // lowest byte first.
  struct Case {
    std::string typed;
    bool open;
    Strings notices, sent;
  } cases[] = {
      {"12000001", true, {"金额不正确"}, {}},
      {"", true, {"金额不正确"}, {}},  // an empty price reads -1
      {"12000000", false, {}, {"9C 41 02 00 1B B7 00"}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Press(2));
    EXPECT_EQ(TextInputForm->Prompt, "请输入要卖虎级战船_Tiger」号的价钱");
    // Eight characters are just enough for 12000000. The limit is lowered only while the price is
    // asked and must be back at 16 afterwards, whichever way the form ends.
    EXPECT_EQ(InputLength(), 8);
    TypePrice(c.typed);
    TextInputForm->Confirm();
    EXPECT_EQ(InputLength(), 16) << c.typed;
    Handler().Tick();
    EXPECT_EQ(bool(SelReBuildShip), c.open) << c.typed;
    if (c.open) {
      EXPECT_EQ(Handler().Modal, &window) << c.typed;
    }
    EXPECT_EQ(Notices(), c.notices) << c.typed;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.typed;
  }
  // The accepted price closed the last window, so the cancel needs a new one.
  Open(7, IdRecord(4, 3, "Tiger", 9));
  EXPECT_TRUE(Press(1));
  TextInputForm->Cancel();
  EXPECT_EQ(InputLength(), 16) << "cancel restores the length too";
  EXPECT_TRUE(SelReBuildShip);
}

TEST_F(ShipChoiceTest, APressOutsideTheRowsChoosesNothing) {
  TVorn_SelReBuildShip& window = Open(2, IdRecord(3, 2, "A"));
  const int32_t left = window.Left, top = window.Top;
  // Both edges belong to the row: x from left + 17 to left + 263, and y up to top + 95. From top +
  // 96 there is a gap, and top + 105, where a second row would start, gives -1 because the list
  // holds one ship.
  struct Case {
    int32_t x, y, row;
  } cases[] = {
      {left + 17, top + 80, 1},  {left + 263, top + 95, 1}, {left + 16, top + 85, -1},
      {left + 264, top + 85, -1}, {left + 30, top + 96, -1}, {left + 30, top + 105, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(window.RowAt(c.x, c.y), c.row) << c.x << "," << c.y;
  window.MouseDown(TShiftState{}, left + 30, top + 200);
  EXPECT_EQ(window.ChosenRow, -1);
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(ShipChoiceTest, AListCutShortOrOfAnUnknownModeOpensNothing) {
  // "Alpha" and "Bravo" have the same length, so both records of a list are the same size and half
  // the list is exactly one record: 8 of 16 bytes, or 12 of 24 with a number.
  const std::string lists[] = {
      RowRecord(2, "Alpha", 0) + RowRecord(3, "Bravo", 1),             // 14 and 83
      IdRecord(1, 2, "Alpha") + IdRecord(2, 3, "Bravo"),                // 15 and 44
      IdRecord(1, 2, "Alpha", 500) + IdRecord(2, 3, "Bravo", 900),      // 47
  };
  // The modes that read the list of the same index; 0 fills the unused places and is skipped.
  const uint8_t modes[][3] = {{1, 6, 0}, {2, 3, 0}, {4, 5, 7}};
  for (size_t l = 0; l < 3; ++l) {
    for (uint8_t mode : modes[l]) {
      if (mode == 0) continue;
      for (size_t cut = 1; cut < lists[l].size(); ++cut) {
        const bool whole = Reach<SeaPort>().ShipChoiceOpen();
        // A window left by the cut before would otherwise look like one opened by this cut.
        if (whole) Reach<SeaPort>().CloseShipChoice();
        Reach<SeaPort>().FillShipChoice(mode, lists[l].substr(0, cut));
        // A cut at the end of the first record is a list of one ship.
        const size_t first = lists[l].size() / 2;
        EXPECT_EQ(bool(SelReBuildShip), cut == first) << "mode " << int(mode) << " cut " << cut;
        if (SelReBuildShip) {
          EXPECT_EQ(SelReBuildShip->ShipNames, Strings{"Alpha"});
        }
        Handler().Tick();
      }
    }
  }
  // The last cut above left no window open, so this check depends on mode 8 alone.
  Reach<SeaPort>().FillShipChoice(8, IdRecord(1, 2, "A"));
  EXPECT_FALSE(SelReBuildShip);
}

}  // namespace
