// The own hero's item places on the war HUD: used by a click, the minimap item waiting for the
// minimap, and discarding with its question and the cell the item is dropped on.
#include "battle/war/tests/war_hud_fixture.h"
#include "battle/war/war_answers.h"
#include "battle/war/war_hud_input.h"
#include "tests/support/item_defs.h"
#include "ui/ports/war_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"

namespace {

class WarHudItemsTest : public KitTest, public WarHudInputFixture {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    MakeWar();
    OKCancelForm.Create();
    DefineTestItem({.id = 32100});
    hero->Items = {{{32229, 1}, {0, 0}, {32150, 199}, {32100, 3}, {32100, 2}, {32100, 3}}};
  }
  // Every global made again, for a table's next case.
  void Restart() {
    EndWar();
    SetUp();
  }
  void TearDown() override {
    EndWar();
    KitTest::TearDown();
  }
  static std::string Use(uint8_t place, uint16_t item) {
    return Bytes().U8(0xD1).U8(0x06).U8(place).U16(item).I32(kOwnId).str();
  }
  static std::string Drop(uint8_t place, uint16_t item, uint16_t row, uint16_t column) {
    return Bytes().U8(0xD1).U8(0x05).U8(place).U16(item).U16(row).U16(column).str();
  }
  // A right click on the place at (x, y), then the answer.
  void Discard(int32_t x, int32_t y, bool confirm) {
    WarHudRightMouseDown(x, y);
    if (confirm)
      OKCancelForm->Confirm();
    else
      OKCancelForm->Cancel();
  }
  void Walkable(int32_t row, int32_t column) {
    fight->CellFlagsAt(row, column) = {.Exists = 1, .MoveCost = 1};
  }
};

TEST_F(WarHudItemsTest, AClickUsesTheItemOfThePlace) {
  const struct {
    int32_t x, y;
    std::vector<std::string> sent;
  } cases[] = {
      {517 + 36, 486, {}},            // place 2 is empty
      {517 + 72 + 35, 486 + 35, {}},  // place 3 holds 199
      {517, 532, {Use(4, 32100)}},    // place 4
      {517 + 72 + 35, 532 + 35, {Use(6, 32100)}},
      {517 + 108, 532, {}},  // right of the places
      {517, 522, {}},        // between the rows
  };
  for (const auto& c : cases) {
    WarHudMouseDown(c.x, c.y);
    EXPECT_EQ(TakeRawQueuedRequests(), c.sent) << c.x << "," << c.y;
  }
  EXPECT_EQ(hud->PendingItemPlace, 0);
  hud->ViewHero = 2;
  WarHudMouseDown(517, 532);
  EXPECT_TRUE(TakeRawQueuedRequests().empty()) << "another hero's items";
}

// Item 32229 asks for the minimap; the minimap's click takes the place once.
TEST_F(WarHudItemsTest, TheMinimapItemWaitsForTheMinimap) {
  hud->ClickMode = WarHudState::kSkillArmed;
  fight->CellRecordAt(5, 5).RangeMark = 1;
  WarHudMouseDown(520, 490);
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请点选「小地图」/0"});
  EXPECT_EQ(hud->PendingItemPlace, 1);
  EXPECT_EQ(hud->ClickMode, WarHudState::kWaiting);
  EXPECT_TRUE(TakeCancel());
  EXPECT_EQ(fight->CellRecordAt(5, 5).RangeMark, 0);
  const auto choice = TakePendingWarItem();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->choice, 1);
  EXPECT_EQ(choice->item, 32229);
  EXPECT_EQ(hud->PendingItemPlace, 0);
  EXPECT_FALSE(TakePendingWarItem());
  // Through the battle's minimap click: [0xD1][0x06][place][item][own id] first.
  InstallWarAnswers();
  WarHudMouseDown(520, 490);
  fight->SendMapStrike(10, 10);
  const std::vector<std::string> sent = TakeRawQueuedRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].substr(0, 5), Use(1, 32229).substr(0, 5)) << "the id is the battle's";
  EXPECT_EQ(hud->PendingItemPlace, 0);
}

// Learn mode keeps its buttons, but a click on an item place still uses the item.
TEST_F(WarHudItemsTest, AnItemIsUsedInLearnModeToo) {
  hud->LearnMode = 1;
  WarHudMouseDown(517, 532);
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{Use(4, 32100)});
  EXPECT_EQ(hud->LearnMode, 1);
}

// A pending place or own hero out of range (a damaged state) is dropped, never read past the
// hero table or the six places.
TEST_F(WarHudItemsTest, ABadPendingItemIsDroppedUnread) {
  const struct {
    uint8_t place, own;
  } cases[] = {{7, 1}, {1, 0}, {1, 15}};
  for (const auto& c : cases) {
    hud->PendingItemPlace = c.place;
    hud->OwnHero = c.own;
    EXPECT_FALSE(TakePendingWarItem()) << int(c.place) << "/" << int(c.own);
    EXPECT_EQ(hud->PendingItemPlace, 0);
  }
  hud->PendingItemPlace = 6;
  hud->OwnHero = 14;
  DotaHeroAt(14).Items[5] = {32100, 1};
  const auto last = TakePendingWarItem();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->item, 32100);
}

TEST_F(WarHudItemsTest, DiscardingAsksWithTheNameAndDropsOnTheOwnCell) {
  Discard(517, 532, true);
  EXPECT_EQ(OKCancelForm->Prompt, "确定丢弃『i100』？");
  EXPECT_EQ(hud->DiscardCount, 3);
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{Drop(4, 32100, 40, 40)});
  Discard(517, 532, false);
  EXPECT_TRUE(TakeRawQueuedRequests().empty()) << "cancelled";
}

// The answer finds the place by item and count again: the first such, or 0 when the item moved
// away; the count asked about is the one of the clicked place.
TEST_F(WarHudItemsTest, TheDroppedPlaceIsFoundAgainByItemAndCount) {
  WarHudRightMouseDown(517 + 36, 532);  // place 5: 2 of 32100
  hero->Items[4] = {0, 0};
  hero->Items[1] = {32100, 2};
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{Drop(2, 32100, 40, 40)});
  WarHudRightMouseDown(517 + 72, 532);  // place 6: 3 of 32100, place 4 holds the same
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{Drop(4, 32100, 40, 40)});
  WarHudRightMouseDown(517, 532);
  hero->Items[3] = hero->Items[5] = {32100, 4};
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{Drop(0, 32100, 40, 40)});
}

TEST_F(WarHudItemsTest, AnItemOnTheOwnCellSendsTheDropUpAndLeft) {
  const auto item = [this](int32_t row, int32_t column) {
    fight->CellRecordAt(row, column).ItemId = 50000;
  };
  const struct {
    const char* name;
    int32_t ownRow, ownColumn;
    std::function<void()> cells;
    std::vector<std::string> sent;
  } cases[] = {
      {"the next cell", 40, 40, [&] { item(40, 40), Walkable(39, 39); }, {Drop(4, 32100, 39, 39)}},
      {"past an item and a wall",
       40,
       40,
       [&] {
         item(40, 40), item(39, 39), Walkable(39, 39);
         fight->CellFlagsAt(38, 38) = {.Exists = 1, .MoveCost = 99};
         Walkable(37, 37);
       },
       {Drop(4, 32100, 37, 37)}},
      {"the fifth cell",
       40,
       40,
       [&] {
         item(40, 40);
         Walkable(35, 35);
       },
       {Drop(4, 32100, 35, 35)}},
      {"none within five",
       40,
       40,
       [&] {
         item(40, 40);
         Walkable(34, 34);
       },
       {}},
      {"off the grid",
       2,
       9,
       [&] {
         item(2, 9);
         Walkable(1, 8), item(1, 8);
         Walkable(0, 7);
       },
       {Drop(4, 32100, 0, 7)}},
      {"at the corner", 0, 0, [&] { item(0, 0); }, {}},
      {"the own cell past the grid",
       251,
       251,
       [&] { Walkable(250, 250); },
       {Drop(4, 32100, 250, 250)}},
  };
  for (const auto& c : cases) {
    Restart();
    fight->Players[0].CellY = uint8_t(c.ownRow);
    fight->Players[0].CellX = uint8_t(c.ownColumn);
    c.cells();
    Discard(517, 532, true);
    EXPECT_EQ(TakeRawQueuedRequests(), c.sent) << c.name;
  }
}

TEST_F(WarHudItemsTest, DiscardingNeedsTheOwnHeroInAWarBattle) {
  const struct {
    const char* name;
    std::function<void()> state;
    int32_t x, y;
    bool dropRefused;  // an answer arriving now drops nothing either
  } cases[] = {
      {"another hero's view", [this] { hud->ViewHero = 2; }, 517, 532, true},
      {"another battle kind", [this] { fight->BattleKind = 18; }, 517, 532, true},
      {"an empty place", [] {}, 517 + 36, 486, false},
      {"below the item area", [] {}, 517, 559, false},
      {"left of the item area", [] {}, 515, 532, false},
      {"right of the item area, on place 6", [] {}, 621, 532, false},
  };
  for (const auto& c : cases) {
    Restart();
    c.state();
    WarHudRightMouseDown(c.x, c.y);
    EXPECT_TRUE(OKCancelForm->Prompt.empty()) << c.name;
    DropItem(true, 32100);
    EXPECT_EQ(TakeRawQueuedRequests().empty(), c.dropRefused) << c.name;
  }
}

}  // namespace
