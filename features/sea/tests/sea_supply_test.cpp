// The sea supply window: its rows kept within the rooms and floors, the checks and requests of
// OK in each kind, the order of those checks, leaving before departure, and bodies that cannot
// be read.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/sea/sea_supply.h"
#include "features/sea/tests/sea_yard_fixture.h"
#include "tests/support/queued_requests.h"
#include "ui/add_button.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

// A record of kinds 2 and 3: row, maximum, amount.
std::string Record(uint8_t row, uint16_t first, uint16_t second) {
  // Five bytes, words with the low byte first: a maximum of 500 (0x01F4) travels as F4 01. The
  // brace list keeps zero bytes, which a C string would cut off.
  return std::string{char(row), char(first & 0xFF), char(first >> 8), char(second & 0xFF),
                     char(second >> 8)};
}
// A record of kind 1: row, amount aboard.
std::string Aboard(uint8_t row, uint16_t amount) {
  // Three bytes and no maximum: for kind 1 the limits come from the rooms of the sailing panel.
  return std::string{char(row), char(amount & 0xFF), char(amount >> 8)};
}

class SeaSupplyTest : public SeaYardTest {
 protected:
  // The reference holds for this window only. A later body that can be read replaces the window,
  // so tests that open several take a new reference each time.
  TVorn_SeaSupply& Open(uint8_t kind, const std::string& body) {
    OpenSeaSupply(kind, body);
    EXPECT_TRUE(SeaSupply);
    return *SeaSupply;
  }
  Strings Texts() const {
    Strings texts;
    for (int32_t row = 1; row <= SeaSupply->RowCount; ++row) texts.push_back(SeaSupply->Text(row));
    return texts;
  }
  // OK pressed; whether the window is still open after the window manager's tick.
  bool Confirm() {
    // Confirm alone does not yet remove the window; SeaSupply is asked after the tick, since
    // before it an accepted OK could still look open.
    SeaSupply->Confirm();
    Handler().Tick();
    return bool(SeaSupply);
  }
};

TEST_F(SeaSupplyTest, AnOverloadedFoodRowComesBackToItsMaximumAndWarnsOnce) {
  // Exactly enough: the 20 units of food bought at the end cost 10 each, and the next test shows
  // that 199 is too little.
  wb_Role1->money = 200;
  TVorn_SeaSupply& window = Open(2, Record(1, 500, 480) + Record(2, 300, 100));
  EXPECT_EQ(Handler().Modal, &window);
  // Food steps by 100, so 480 would become 580 and is cut to 500.
  window.Plus(1);
  EXPECT_EQ(window.Text(1), "500");
  // Notices also empties the list, so each later check sees just what came after the previous one.
  EXPECT_EQ(Notices(), Strings{"粮食已超载，上限是500"});
  window.Plus(1);
  EXPECT_EQ(window.Text(1), "500");
  EXPECT_TRUE(Notices().empty()) << "the same row warns once";
  // Three steps of 100 from 100 reach 200, 300 and 400; the third is the one that is cut and
  // warned about.
  window.Plus(2);
  window.Plus(2);
  window.Plus(2);
  EXPECT_EQ(window.Text(2), "300");
  EXPECT_EQ(Notices(), Strings{"水手已超载，上限是300"});
  window.Reset();
  EXPECT_EQ(Texts(), (Strings{"480", "100", "0", "0", "0", "0", "0"}));
  window.Plus(1);
  EXPECT_EQ(Notices(), Strings{"粮食已超载，上限是500"}) << "another row warned in between";
  EXPECT_FALSE(Confirm());
  // After the two leading bytes come the row and the increase, not the new total: 500 - 480 = 20,
  // sent as 14 00. The sailors went back to their 100 and are left out.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 1A 01 14 00"});
  EXPECT_TRUE(Notices().empty());
}

// Both kinds try to buy 20 food for 200 with 199 in hand. Either way the window closes; kind 1
// additionally sends 9C 12 02, while kind 2 sends nothing.
TEST_F(SeaSupplyTest, ShortMoneyStopsTheSupplyAndGivesUpTheDepartureOnlyBeforeLeavingPort) {
  struct Case {
    uint8_t kind;
    std::string body;
    Strings sent;
  } cases[] = {
      {2, Record(1, 500, 480), {}},
      {1, Aboard(1, 480), {"9C 12 02"}},
  };
  panel_->type = 1;
  // Kind 1 reads its food maximum here, which gives it the same 500 as the kind 2 record.
  panel_->foodRoom = 500;
  for (const Case& c : cases) {
    wb_Role1->money = 199;
    Open(c.kind, c.body).Plus(1);
    // Throws away the overload warning of the step above, leaving the money notice alone for the
    // check after OK.
    Notices();
    EXPECT_FALSE(Confirm()) << int(c.kind);
    EXPECT_EQ(Notices(), Strings{"钱不够"}) << int(c.kind);
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << int(c.kind);
  }
}

// Panel type 5 needs 140 sailors, and kinds 1 and 4 check this where kind 2 does not. The rows
// with 0 sailors buy nothing, so they would reach the question if it came first; they get the crew
// notice instead. With 140 typed and 100 aboard, the 40 new sailors go out as 28 00.
TEST_F(SeaSupplyTest, TheCrewCheckComesBeforeTheNoSupplyQuestion) {
  panel_->exists = true;
  panel_->type = 5;
  panel_->sailorRoom = 1000;
  wb_Role1->money = 1000000;
  struct Case {
    uint8_t kind;
    std::string body, sailors;
    Strings notices, sent;
    bool asks;
  } cases[] = {
      {1, Aboard(2, 100), "139", {"水手数不足(或水手室不够)，最小需要140"}, {"9C 12 02"}, false},
      {4, "", "139", {"水手数不足(或水手室不够)，最小需要140"}, {}, false},
      {1, "", "0", {"水手数不足(或水手室不够)，最小需要140"}, {"9C 12 02"}, false},
      {4, "", "0", {"水手数不足(或水手室不够)，最小需要140"}, {}, false},
      {1, Aboard(2, 100), "140", {}, {"9C 15 02 28 00"}, false},
      {2, "", "0", {}, {}, true},
  };
  for (const Case& c : cases) {
    Open(c.kind, c.body).SetText(2, c.sailors);
    // The prompt form is shared by all cases, so a text left from an earlier one would count as a
    // question.
    OKCancelForm->Prompt.clear();
    const bool open = Confirm();
    EXPECT_EQ(Notices(), c.notices) << int(c.kind) << " " << c.sailors;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << int(c.kind) << " " << c.sailors;
    EXPECT_EQ(open, c.asks) << int(c.kind) << " " << c.sailors;
    EXPECT_EQ(OKCancelForm->Prompt == "倘若不补给任何物资，船身会动不了，确定不补给吗？", c.asks);
    // The last case leaves its window open behind the question, so it is closed by hand.
    CloseSeaSupply();
    Handler().Tick();
  }
}

TEST_F(SeaSupplyTest, TheNoSupplyQuestionLeavesOnOKAndKeepsTheWindowOnCancel) {
  // An empty body gives every row a floor of 0, so OK finds nothing bought and asks.
  TVorn_SeaSupply& window = Open(2, "");
  EXPECT_TRUE(Confirm());
  Answer(false);
  Handler().Tick();
  // After Cancel the same window is modal again and OK can be pressed a second time, which asks
  // anew.
  EXPECT_EQ(Handler().Modal, &window);
  EXPECT_TRUE(Confirm());
  Answer(true);
  Handler().Tick();
  EXPECT_FALSE(SeaSupply);
  // Leaving without supplies is purely local: no request is queued.
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(SeaSupplyTest, AmmunitionSharesTheAmmunitionRoomAndNoRowGoesBelowItsFloor) {
  // Row 3 has a maximum of 0 and is passed over, so the room comes from row 4.
  TVorn_SeaSupply& window = Open(2, Record(3, 0, 0) + Record(4, 50, 5) + Record(5, 50, 0));
  EXPECT_EQ(window.AmmunitionRoom, 50) << "the first maximum that is not 0";
  // Row 5 is settled first, since 40 fits beside the 5 aboard in row 4. The later clamp of row 4
  // then finds just 10 free.
  window.SetText(5, "40");
  window.Clamp(5);
  window.SetText(4, "30");
  window.Clamp(4);
  EXPECT_EQ(window.Text(4), "10") << "50 less the 40 of the other row";
  EXPECT_EQ(Notices(), Strings{"迅雷弹已超载，弹药室总置入量是50"});
  // Each step from the text typed: the amount aboard (5) is the floor; minus steps by 10, else
  // by 1; a text that is not a number becomes "0" at a step.
  struct Step {
    std::string typed;
    void (TVorn_SeaSupply::*step)(int32_t);
    std::string shown;
  } steps[] = {
      {"2", &TVorn_SeaSupply::Clamp, "5"}, {"", &TVorn_SeaSupply::Clamp, "5"},
      {"16", &TVorn_SeaSupply::Minus, "6"}, {"6", &TVorn_SeaSupply::Minus, "5"},
      {"5", &TVorn_SeaSupply::Minus, "5"}, {"x", &TVorn_SeaSupply::Minus, "0"},
      {"x", &TVorn_SeaSupply::Plus, "0"},
  };
  for (const Step& s : steps) {
    // Row 5 keeps its 40 throughout, so row 4 may hold at most 10. Minus still starts from the
    // typed 16 and gives 6; cutting to 10 first would have ended at the floor of 5.
    window.SetText(4, s.typed);
    (window.*s.step)(4);
    EXPECT_EQ(window.Text(4), s.shown) << "from \"" << s.typed << "\"";
  }
}

TEST_F(SeaSupplyTest, GhostAndBlastShipsTakeNoAmmunition) {
  struct Case {
    // Two sources can name the ship: the pending value, which works without a panel, and the
    // panel's type, which counts just while the panel exists. The last case has type 8 without a
    // panel and is not refused.
    int32_t pending, panelType;
    bool panel;
    const char* refusal;
  } cases[] = {
      {7, 0, false, "幽灵船不能补给弹药"},
      {0, 7, true, "幽灵船不能补给弹药"},
      {0, 8, true, "爆炸船不能补给弹药"},
      {0, 8, false, nullptr},
  };
  for (const Case& c : cases) {
    panel_->exists = c.panel;
    panel_->type = c.panelType;
    TVorn_SeaSupply& window = Open(2, Record(1, 900, 0) + Record(3, 900, 0));
    // Set after opening, which shows that the refusal is decided at the step and not when the
    // window is filled.
    Panel().pendingValue = c.pending;
    window.Plus(3);
    window.Plus(1);
    EXPECT_EQ(window.Text(1), "100") << "food is always allowed";
    EXPECT_EQ(window.Text(3), c.refusal ? "0" : "10") << c.pending << " " << c.panelType;
    EXPECT_EQ(Notices(), c.refusal ? Strings{c.refusal} : Strings{});
  }
}

// Two limits apply to an aid. Above the other ship's free room, the record's maximum less its
// amount (500 - 400 = 100 for food), the row falls to 0 instead of to the limit as in kind 2. The
// second limit is the own count.
TEST_F(SeaSupplyTest, AnAidStaysWithinTheOtherShipsRoomAndTheOwnHold) {
  panel_->exists = true;
  // The own hold, indexed by row less 1: 300 food for row 1, 40 each for rows 3 and 4, 10 for row
  // 8.
  panel_->counts = {300, 50, 40, 40, 0, 0, 0, 10};
  Panel().pendingValue = 0x01020304;
  TVorn_SeaSupply& window =
      Open(3, Record(1, 500, 400) + Record(3, 30, 0) + Record(8, 0, 0));
  EXPECT_EQ(window.RowCount, 8);
  // The rows hold what is to be given, so they start at 0 and not at the 400 the other ship
  // already has.
  EXPECT_EQ(Texts(), Strings(8, "0"));
  EXPECT_EQ(window.OwnRemainder[0], 300);
  struct Case {
    int32_t row;
    std::string typed, shown;
    int32_t remainder;
    Strings notices;
  } cases[] = {
      {1, "101", "0", 300, {"援助粮食，已超载对方能容纳的最大量"}},
      {1, "100", "100", 200, {}},  // the whole room, and within the own 300
      {1, "80", "80", 220, {}},
      {3, "31", "0", 40, {"援助雷火弹已超载，上限是30"}},
      {3, "25", "25", 15, {}},
      {4, "6", "0", 40, {"援助迅雷弹已超载，上限是5"}},
      {8, "10", "0", 10, {"援助霹雳弹已超载，上限是5"}},
      {8, "5", "5", 5, {}},
  };
  // The order of the cases matters: the 25 left in row 3 take up most of the shared 30, which is
  // why rows 4 and 8 have a limit of 5 although row 8 came with a maximum of 0.
  for (const Case& c : cases) {
    window.SetText(c.row, c.typed);
    window.Clamp(c.row);
    EXPECT_EQ(window.Text(c.row), c.shown) << c.row << " " << c.typed;
    EXPECT_EQ(window.OwnRemainder[size_t(c.row - 1)], c.remainder) << c.row << " " << c.typed;
    EXPECT_EQ(Notices(), c.notices) << c.row << " " << c.typed;
  }
  EXPECT_FALSE(Confirm());
  // The pending value follows the two leading bytes, low byte first, then row and word for each
  // amount given: 80, 25 and 5. Row 4 ended at 0 and is left out.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 2C 04 03 02 01 01 50 00 03 19 00 08 05 00"});
  // The pending value is used up by the request.
  EXPECT_EQ(Panel().pendingValue, 0);
}

TEST_F(SeaSupplyTest, AnAidAboveTheOwnHoldTakesTheRemainderAndNoAidLeavesQuietly) {
  panel_->exists = true;
  panel_->counts = {30, 0, 0, 0, 0, 0, 0, 0};
  TVorn_SeaSupply& window = Open(3, Record(1, 500, 0));
  window.SetText(1, "20");
  window.Clamp(1);
  EXPECT_EQ(window.OwnRemainder[0], 10);
  // 40 is more than the 30 aboard, so the row falls back to the 10 still left after the 20 given
  // before.
  window.SetText(1, "40");
  window.Clamp(1);
  EXPECT_EQ(window.Text(1), "10") << "the current own remainder";
  EXPECT_EQ(window.OwnRemainder[0], 0);
  EXPECT_EQ(Notices(), Strings{"援助粮食，已超载我方的最大量"});
  // The remainder is worked out from the full count again: 15 less 10 gives 5, and 30 - 5 leaves
  // 25.
  window.SetText(1, "15");
  window.Minus(1);
  EXPECT_EQ(window.Text(1), "5");
  EXPECT_EQ(window.OwnRemainder[0], 25);
  window.SetText(1, "30");
  window.Clamp(1);
  EXPECT_EQ(window.Text(1), "30") << "all the own ship holds";
  EXPECT_EQ(window.OwnRemainder[0], 0);
  window.Reset();
  EXPECT_EQ(window.Text(1), "0");
  EXPECT_EQ(window.OwnRemainder[0], 30);
  // With nothing given, kind 3 closes at once, without the question that kind 2 asks in the same
  // state.
  EXPECT_FALSE(Confirm());
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_TRUE(OKCancelForm->Prompt.empty());
}

TEST_F(SeaSupplyTest, LeavingBeforeDepartureInvitesOrAsksToSetSail) {
  panel_->exists = true;
  // Rooms and money are ample, so no limit or shortage stops OK before the step under test.
  panel_->sailorRoom = panel_->foodRoom = 1000;
  wb_Role1->money = 1000000;
  for (int32_t type : {3, 1, 8}) {
    panel_->type = type;
    panel_->invitations = 0;
    OKCancelForm->Prompt.clear();
    // Both rows stay at the amounts aboard, so nothing is bought; even so kind 1 goes on to the
    // departure and does not ask the no-supply question. Type 3 opens the invitation, types 1 and
    // 8 get the prompt to sail.
    Open(1, Aboard(1, 10) + Aboard(2, 100));
    EXPECT_FALSE(Confirm()) << type;
    EXPECT_EQ(panel_->invitations, type == 3 ? 1 : 0) << type;
    EXPECT_EQ(OKCancelForm->Prompt, type == 3 ? "" : "确定要出海吗？") << type;
  }
  EXPECT_EQ(Panel().pendingValue, 0);
}

TEST_F(SeaSupplyTest, PressingAnotherEditorClampsTheRowEditedBefore) {
  TVorn_SeaSupply& window = Open(2, Record(1, 500, 480) + Record(2, 300, 100));
  window.SetText(1, "900");
  // SetText does not clamp, so 900 stands. A press clamps the row edited before it, and here there
  // is none yet.
  window.Editors[0]->MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(window.LastEdited, 1);
  EXPECT_EQ(window.Text(1), "900") << "the row pressed is not clamped yet";
  window.Editors[1]->MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(window.LastEdited, 2);
  EXPECT_EQ(window.Text(1), "500");
  window.SetText(2, "50");
  wb_Role1->money = 1000;
  // Called directly and not through the helper, because the clamped text has to be read before the
  // tick removes the window.
  window.Confirm();
  EXPECT_EQ(window.Text(2), "100") << "OK clamps the last row edited";
  Handler().Tick();
  EXPECT_FALSE(SeaSupply);
  // The sailors were raised from 50 to their floor of 100, an increase of 0, so only the food
  // appears.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 1A 01 14 00"});
  EXPECT_EQ(Notices(), (Strings{"粮食已超载，上限是500"}));
}

TEST_F(SeaSupplyTest, AnIncreaseTooLargeForItsFieldSendsNothing) {
  panel_->exists = true;
  panel_->type = 1;
  // Room for more than a word can hold, so the clamp lets 65536 through and the refusal comes from
  // OK itself.
  panel_->sailorRoom = 100000;
  wb_Role1->money = 100000000;
  TVorn_SeaSupply& window = Open(1, "");
  window.SetText(2, "65536");
  window.Clamp(2);
  // The increase is sent as a word, at most 65535. One more keeps the window open with nothing
  // queued, so the player can still correct it.
  EXPECT_TRUE(Confirm());
  EXPECT_TRUE(TakeQueuedRequests().empty());
  window.SetText(2, "65535");
  EXPECT_FALSE(Confirm());
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9C 15 02 FF FF"});
}

TEST_F(SeaSupplyTest, TheWindowHasARowOfControlsForEachSupplyAndKindOneNoCloseButton) {
  struct Case {
    uint8_t kind;
    // Three controls to a row, the editor with its plus and minus, and three more for the window;
    // kind 1 has one less, as it lacks the close button.
    int32_t rows, children;
  } cases[] = {{1, 7, 7 * 3 + 2}, {2, 7, 7 * 3 + 3}, {3, 8, 8 * 3 + 3}, {4, 7, 7 * 3 + 3}};
  for (const Case& c : cases) {
    TVorn_SeaSupply& window = Open(c.kind, "");
    EXPECT_EQ((std::vector<int32_t>{window.Left, window.Top, window.Width, window.Height}),
              (std::vector<int32_t>{200, 25, 399, 507}));
    EXPECT_EQ(window.RowCount, c.rows);
    EXPECT_EQ(window.Children.Count(), c.children) << int(c.kind);
    const TVorn_Editor& last = *window.Editors[size_t(c.rows - 1)];
    EXPECT_EQ(last.Id, c.rows);
    EXPECT_EQ(last.MaxLength, 7);
    // The eighth row, present in kind 3 alone, puts its editor 34 below the seventh of the other
    // kinds.
    EXPECT_EQ(last.Top, c.rows == 8 ? 337 : 303);
  }
  // The plus (x 244) and the minus (x 263) of a row step that row.
  TVorn_SeaSupply& window = Open(2, Record(7, 100, 0));
  const auto press = [&window](int32_t left) {
    for (int32_t i = 0; i < window.Children.Count(); ++i) {
      auto* step = dynamic_cast<Twb_AddButton*>(window.Children.Get(i));
      // The Tag holds the row, and Left tells the plus from the minus within it.
      if (step && step->Tag == 7 && step->Left == left) step->MouseDown(TShiftState{}, 0, 0);
    }
    return window.Text(7);
  };
  EXPECT_EQ(press(244), "10");
  EXPECT_EQ(press(244), "20");
  EXPECT_EQ(press(263), "10");
}

TEST_F(SeaSupplyTest, ResetPutsEveryRowBackToItsFloor) {
  TVorn_SeaSupply& window = Open(2, Record(7, 100, 30));
  window.SetText(7, "60");
  window.Reset();
  EXPECT_EQ(window.Text(7), "30");
  // Index 7 is row 8, since the panel's counts start at row 1.
  panel_->counts[7] = 4;
  TVorn_SeaSupply& aid = Open(3, Record(8, 100, 0));
  aid.SetText(8, "2");
  aid.Clamp(8);
  // For an aid the floor is 0 and the own remainder has to return as well: giving 2 of 4 left 2,
  // and Reset makes it 4 again.
  aid.Reset();
  EXPECT_EQ(aid.Text(8), "0");
  EXPECT_EQ(aid.OwnRemainder[7], 4);
}

// The first maximum above 0 wins, not the largest: 30 in row 3 beats 70 in row 7. Food and sailors
// have rooms of their own and do not count, so without an ammunition record the room is 0.
TEST_F(SeaSupplyTest, TheAmmunitionRoomIsTheFirstMaximumOfRowsThreeToSeven) {
  struct Case {
    std::string body;
    int32_t room;
  } cases[] = {
      {Record(1, 900, 0) + Record(2, 800, 0) + Record(7, 70, 0), 70},
      {Record(3, 30, 0) + Record(7, 70, 0), 30},
      {Record(1, 900, 0), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Open(2, c.body).AmmunitionRoom, c.room);
}

TEST_F(SeaSupplyTest, WithoutAPanelShipTypeNoCrewIsChecked) {
  // With no type there is no minimum crew, so kind 4 with 0 sailors passes the check that stops it
  // for type 5 and reaches the question.
  panel_->type = 0;
  Open(4, "");
  EXPECT_TRUE(Confirm()) << "the no-supply question";
  EXPECT_TRUE(Notices().empty());
}

TEST_F(SeaSupplyTest, ABodyThatCannotBeReadIsDroppedAndLeavesAnOpenWindowAlone) {
  std::string full;
  for (uint8_t row = 1; row <= 8; ++row) full += Record(row, 100, 10);
  struct Case {
    uint8_t kind;
    std::string body;
  } cases[] = {
      {2, full + Record(1, 100, 10)},  // nine records
      {2, Record(0, 1, 1)},
      {3, Record(9, 1, 1)},
      {1, Aboard(9, 1)},
      {5, ""},
  };
  // A fresh window is opened for each case, and its address staying the same shows that the bad
  // body neither replaced nor closed it.
  for (const Case& c : cases) {
    TVorn_SeaSupply* open = &Open(2, Record(1, 500, 480));
    OpenSeaSupply(c.kind, c.body);
    EXPECT_EQ(SeaSupply.get(), open) << int(c.kind) << " " << c.body.size();
  }
  // Every cut inside a record drops the body; a cut between records is a shorter list.
  for (size_t cut = 1; cut < full.size(); ++cut) {
    TVorn_SeaSupply* open = &Open(1, "");
    Reach<SeaPort>().FillSupply(full.substr(0, cut));
    // Records take five bytes, so cuts at 5, 10 and so on up to 35 are readable and open a new
    // window; every other cut leaves the old one in place.
    EXPECT_EQ(SeaSupply.get() == open, cut % 5 != 0) << "cut " << cut;
    Handler().Tick();
  }
  const std::string aboard = Aboard(1, 10) + Aboard(2, 20);
  for (size_t cut = 1; cut < aboard.size(); ++cut) {
    TVorn_SeaSupply* open = &Open(2, "");
    OpenSeaSupply(1, aboard.substr(0, cut));
    // Kind 1 records take three bytes, so of the cuts 1 to 5 only 3 falls between records.
    EXPECT_EQ(SeaSupply.get() == open, cut % 3 != 0) << "kind 1 cut " << cut;
    Handler().Tick();
  }
}

}  // namespace
