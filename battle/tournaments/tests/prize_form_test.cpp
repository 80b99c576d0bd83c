// The contest prize window: the candidates laid out by place and the ids already chosen, the
// drags between pictures, OK with its request or refusal, the window kept between messages,
// and the pictures' pop-ups.
#include "battle/tournaments/prize_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/contest_prizes.h"
#include "base/item_table.h"
#include "battle/tournaments/prize_images.h"
#include "battle/tournaments/tests/contest_choice_fixture.h"
#include "ui/kit_clock.h"
#include "ui/wb_button.h"

namespace {

using Ids = std::vector<uint16_t>;

class PrizeFormTest : public ContestChoiceTest {
 protected:
  static Twb_PrizeForm& Form() { return *PrizeForm; }
  // The three slots' ids, 0 for an empty (locked) slot.
  static Ids Slots() {
    Ids ids;
    for (int32_t n = 1; n <= 3; ++n)
      ids.push_back(Form().Slot(n)->Locked ? 0 : Form().Slot(n)->ItemId);
    return ids;
  }
  // The grid's ids in reading order (row 0 columns 0..5, row 1, row 2), 0 for a locked cell.
  static Ids Grid() {
    Ids ids;
    for (int32_t r = 0; r < 3; ++r)
      for (int32_t c = 0; c < 6; ++c) {
        const Twb_PrizeImage* cell = Form().GridCell(c, r);
        ids.push_back(cell->Locked ? 0 : cell->ItemId);
      }
    return ids;
  }
  // The screen centre of a picture.
  static std::pair<int32_t, int32_t> Centre(const Twb_PrizeImage* p) {
    const Point at = p->ScreenPos();
    return {at.x + 18, at.y + 18};
  }
  void Drag(const Twb_PrizeImage* from, const Twb_PrizeImage* to) {
    const auto [fx, fy] = Centre(from);
    const auto [tx, ty] = Centre(to);
    MoveMouse(fx, fy);
    Frame();
    Handler().MouseDown(0, kLeftButton, fx, fy);
    MoveMouse(tx, ty);
    Frame();
    Handler().MouseUp(0, kLeftButton, tx, ty);
  }
  static constexpr int32_t kOkX = 290, kOkY = 410;
};

TEST_F(PrizeFormTest, PlaceTwoWithoutChoicesFillsTheSlotsAndTwoRowsAndOkSendsTheSlots) {
  Reach<WarPort>().ShowPrizes({}, 2);
  ASSERT_TRUE(PrizeForm);
  EXPECT_TRUE(Handler().IsRegistered(PrizeForm.get()));
  EXPECT_EQ(Slots(), (Ids{12170, 11173, 12172}));
  EXPECT_EQ(Grid(), (Ids{14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196,
                         18134, 18135, 0, 0, 0, 0, 0, 0}));
  Click(kOkX, kOkY);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9B\x06\x8A\x2F\xA5\x2B\x8C\x2F"});
  EXPECT_TRUE(TakeNotices().empty());
  Handler().Tick();
  EXPECT_FALSE(PrizeForm->Visible);
}

// The chosen ids fill the slots in order, each candidate once; the rest fills the grid in
// reading order.
TEST_F(PrizeFormTest, ChosenIdsFillTheSlotsAndTheOtherCandidatesTheGrid) {
  const struct {
    const char* what;
    uint8_t place;
    Ids chosen, slots, grid;
  } cases[] = {
      {"two chosen",
       1,
       {18137, 11025},
       {18137, 11025, 0},
       {12020, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136,
        0, 0, 0, 0, 0}},
      {"one id twice",
       1,
       {18137, 18137},
       {18137, 0, 0},
       {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198,
        18136, 0, 0, 0, 0}},
      {"an id of no candidate",
       2,
       {9999, 12170},
       {12170, 0, 0},
       {11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134,
        18135, 0, 0, 0, 0}},
      {"a fourth match stays in the grid",
       3,
       {18133, 12169, 11172, 12171},
       {18133, 12169, 11172},
       {12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 0, 0, 0,
        0, 0, 0}},
      {"ids past the eighth are not read",
       1,
       {1, 2, 3, 4, 5, 6, 7, 8, 18137},
       {0, 0, 0},
       {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198,
        18136, 18137, 0, 0, 0}},
      {"a later column of place 3 is no candidate",
       3,
       {14830},
       {0, 0, 0},
       {12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194,
        18132, 18133, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Reach<WarPort>().ShowPrizes(c.chosen, c.place);
    EXPECT_EQ(Slots(), c.slots) << c.what;
    EXPECT_EQ(Grid(), c.grid) << c.what;
  }
}

TEST_F(PrizeFormTest, ASlotDraggedAwayIsEmptyAndOkAsksForAllThree) {
  Reach<WarPort>().ShowPrizes({}, 2);
  Drag(Form().Slot(1), Form().GridCell(0, 2));
  EXPECT_EQ(Slots(), (Ids{0, 11173, 12172}));
  EXPECT_EQ(Form().GridCell(0, 2)->ItemId, 12170);
  Click(kOkX, kOkY);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请设定前三顺位奖品/0"});
  EXPECT_TRUE(Sent().empty());
  Handler().Tick();
  EXPECT_TRUE(PrizeForm->Visible);
  // A grid prize dragged onto a slot swaps the two; a drop outside the pictures changes nothing.
  Drag(Form().GridCell(1, 0), Form().Slot(2));
  EXPECT_EQ(Slots(), (Ids{0, 15114, 12172}));
  EXPECT_EQ(Form().GridCell(1, 0)->ItemId, 11173);
  Form().PrizeDropped(Form().Slot(3), &Form());
  EXPECT_EQ(Slots(), (Ids{0, 15114, 12172}));
  // The empty slot cannot be dragged.
  Drag(Form().Slot(1), Form().Slot(2));
  EXPECT_EQ(Slots(), (Ids{0, 15114, 12172}));
}

TEST_F(PrizeFormTest, ALaterMessageRefillsAndShowsTheSameWindow) {
  Reach<WarPort>().ShowPrizes({}, 2);
  Twb_PrizeForm* first = PrizeForm.get();
  Click(kOkX, kOkY);
  Sent();
  Handler().Tick();
  ASSERT_FALSE(first->Visible);
  Reach<WarPort>().ShowPrizes({12020}, 1);
  EXPECT_EQ(PrizeForm.get(), first);
  EXPECT_TRUE(first->Visible);
  EXPECT_EQ(Handler().Focus, first);
  EXPECT_EQ(Slots(), (Ids{12020, 0, 0}));
}

TEST_F(PrizeFormTest, APlaceWithoutARowOpensNothingAndIsLogged) {
  for (const uint8_t place : {uint8_t(0), uint8_t(4), uint8_t(255)}) {
    const std::string log = LoggedBy([place] { Reach<WarPort>().ShowPrizes({12020}, place); });
    EXPECT_FALSE(PrizeForm) << int(place);
    EXPECT_NE(log.find("contest prizes: place " + std::to_string(place)), std::string::npos) << log;
  }
}

// The pop-up opens once the mouse rested more than 400 ms, for the id with the item's full
// durability (0 for an id the item table lacks) at the icon's place.
TEST_F(PrizeFormTest, APictureOpensItsPopupAfterTheMouseRested) {
  Reach<WarPort>().ShowPrizes({}, 2);
  Twb_PrizeImage* slot = Form().Slot(2);
  const auto [x, y] = Centre(slot);
  MoveMouse(x, y);
  Frame();
  Frame();  // the enter fires at the start of the frame after the one that claimed the mouse
  MainLoopClock += 400;
  Frame();
  EXPECT_TRUE(recorder->popups.empty());
  MainLoopClock += 1;
  Frame();
  const Point at = slot->ScreenPos();
  EXPECT_EQ(recorder->popups,
            (std::vector<ContestChoiceRecorder::Popup>{{11173, 0, -1, at.x, at.y, 0}}));
  MainLoopClock += 1000;
  Frame();
  EXPECT_EQ(recorder->popups.size(), 1u) << "once per rest";
}

// A prize the item table knows shows its full durability; leaving before 400 ms closes the open
// pop-up and opens none later.
TEST_F(PrizeFormTest, ThePopupCarriesTheFullDurabilityAndLeavingCancelsIt) {
  ItemTable.Create();
  ItemTable->Add(ItemDef{}.SetId(11173).SetName("prize").SetMaxCount(150));
  Reach<WarPort>().ShowPrizes({}, 2);
  Twb_PrizeImage* slot = Form().Slot(2);
  Twb_Form popup;
  Handler().Popup = &popup;
  const auto [x, y] = Centre(slot);
  MoveMouse(x, y);
  Frame();
  Frame();
  MoveMouse(x + 40, y);  // onto slot 3
  Frame();
  Frame();
  EXPECT_EQ(Handler().Popup, nullptr);
  MoveMouse(700, 550);
  Frame();
  MainLoopClock += 500;
  Frame();
  EXPECT_TRUE(recorder->popups.empty()) << "the mouse left before 400 ms";
  MoveMouse(x, y);
  Frame();
  Frame();
  MainLoopClock += 401;
  Frame();
  ASSERT_EQ(recorder->popups.size(), 1u);
  EXPECT_EQ(recorder->popups[0].count, 150);
}

// The exchange windows' picture draws while carried and is unlocked after each frame it drew.
TEST_F(PrizeFormTest, AnOrderPictureIsUnlockedAfterEveryFrame) {
  Twb_Form parent;
  auto* order = new Twb_OrderImage(&parent);
  order->Paint();
  EXPECT_TRUE(order->Locked) << "an empty picture stays locked";
  order->ItemId = 12020;
  order->Paint();
  EXPECT_FALSE(order->Locked);
  EXPECT_EQ(order->Picture, 12020);
  auto* prize = new Twb_PrizeImage(&parent);
  prize->SetItem(12021);
  prize->Dragging = true;
  prize->Paint();
  EXPECT_NE(prize->Picture, 12021) << "a carried prize picture draws nothing";
}

}  // namespace
