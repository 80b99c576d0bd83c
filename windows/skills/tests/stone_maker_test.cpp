// Crystal refining: each slot takes only its stones, the refining needs slots 1 and 2, and five
// seconds after its start the three ids go to the server and the slots are emptied.
#include "windows/skills/stone_maker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/item_defs.h"
#include "ui/item_grid.h"
#include "ui/kit_clock.h"
#include "ui/ports/role_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/tests/list_procedure_fixture.h"

namespace {

using namespace std::string_literals;

// Every item kind lies in bag 3.
struct ThirdBag : RolePort {
  int32_t BagOfItemKind(uint8_t) const override { return 3; }
};

class StoneMakerTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    Cursor.Create();
    // The tests move this clock by hand, so a refining starts at exactly 10000. Zero would not do
    // as a start, since StartTime is 0 once a refining has ended.
    MainLoopClock = 10000;
    OpenStoneMaker();
    // A fatal failure in SetUp keeps the test body from running, so Maker() is not used on a
    // missing window.
    ASSERT_TRUE(StoneMakerWindow);
  }
  Tmev_StoneMaker& Maker() { return *StoneMakerWindow; }
};

TEST_F(StoneMakerTest, EachSlotTakesOnlyItsStones) {
  struct Case {
    uint16_t id;
    // Slot 3 takes the stones of both other slots and 44068 besides. Its neighbour 44069 is
    // refused everywhere.
    bool slot1, slot2, slot3;
  } const cases[] = {
      {36035, true, false, true},   {36055, false, true, true},   {44068, false, false, true},
      {44069, false, false, false}, {59231, false, false, false}, {36041, false, false, false},
  };
  for (const Case& c : cases) {
    const bool accepted[] = {c.slot1, c.slot2, c.slot3};
    // Nothing is removed between the cases, so slot 3 also accepts a stone while it holds an
    // earlier one.
    for (int32_t n = 0; n < Tmev_StoneMaker::kSlots; ++n) {
      EXPECT_EQ(Maker().AcceptSlot(n, c.id, 4), accepted[n]) << c.id << " " << n;
      EXPECT_EQ(TakeNotices(), accepted[n] ? std::vector<std::string>{}
                                           : std::vector<std::string>{"该栏位无法放置此物品"})
          << c.id << " " << n;
    }
  }
  EXPECT_TRUE(MenuHandler->Modal == StoneMakerWindow.get());
}

TEST_F(StoneMakerTest, RefiningNeedsTheFirstTwoSlots) {
  Maker().AcceptSlot(0, 36035, 4);
  Maker().RefineButton->OnClick();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"晶炼资料不足喔"});
  // A refused start sends nothing and leaves the button, so the player can add the missing stone
  // and press again.
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(Maker().RefineButton->Visible);
}

TEST_F(StoneMakerTest, FiveSecondsAfterTheStartTheIdsAreSentAndTheSlotsEmptied) {
  Maker().AcceptSlot(0, 36035, 4);
  Maker().AcceptSlot(1, 36052, 4);
  Maker().RefineButton->OnClick();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x9E\x4D"s});
  EXPECT_FALSE(Maker().RefineButton->Visible) << "it cannot be pressed twice";
  EXPECT_EQ(Cursor->Kind, Tmev_StoneMaker::kRefineCursor);
  MainLoopClock = 15000;
  // The elapsed time is looked at when the window paints: 15000 - 10000 is exactly the limit and
  // does not count yet.
  Maker().Paint();
  EXPECT_TRUE(TakeSent().empty()) << "5,000 ms are not more than 5,000";
  MainLoopClock = 15001;
  Maker().Paint();
  // The ids follow low byte first: 36035 is 0x8CC3, sent as C3 8C, and 36052 is 0x8CD4. The empty
  // third slot goes out as 0 and does not hold up the refining. The s suffix keeps the zero bytes,
  // at which a plain C string would end.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x9E\x4E\xC3\x8C\xD4\x8C\x00\x00"s});
  EXPECT_EQ(Maker().SlotIds, (std::array<uint16_t, 3>{}));
  EXPECT_TRUE(Maker().RefineButton->Visible);
  EXPECT_EQ(Maker().StartTime, 0u);
  EXPECT_FALSE(Cursor->CommandMode);
}

TEST_F(StoneMakerTest, ClosingDuringTheRefiningSendsNothingMoreAndLetsTheCursorGo) {
  Maker().AcceptSlot(0, 36035, 4);
  Maker().AcceptSlot(1, 36052, 4);
  Maker().RefineButton->OnClick();
  // Taking the start message away here leaves the last check to see just what is sent after
  // closing.
  TakeSent();
  Maker().CloseButton->OnClick();
  EXPECT_FALSE(StoneMakerWindow);
  EXPECT_FALSE(Cursor->CommandMode);
  MainLoopClock += 6000;
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(StoneMakerTest, ARemovedStoneGoesBackToTheItemGrid) {
  DefineTestItem({.id = 44068, .kind = 20});
  LayerAnswer<RolePort>(std::make_unique<ThirdBag>());
  Maker().AcceptSlot(2, 44068, 4);
  // The slot's grid gets the stone with value 9, which makes it recognisable once it has moved.
  Maker().SlotGrids[2]->PutAt(44068, 9, 4, 0, 1, 0, 1);
  Maker().RemoveSlot(2, 44068, 9, 4);
  EXPECT_EQ(Maker().SlotIds[2], 0);
  bool back = false;
  // All sections are searched, so the test does not depend on the one the stone returns to.
  for (const auto& section : Maker().ItemGrid->Sections) {
    for (const GridCell& cell : section) back = back || (cell.Id == 44068 && cell.Value == 9);
  }
  EXPECT_TRUE(back);
}

}  // namespace
