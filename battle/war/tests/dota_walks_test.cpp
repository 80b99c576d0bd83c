// Message 252's walks (22: fighters, minimap marks, the shop areas) and one item place of a hero
// (26, with the open shop's own grid following).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop.h"
#include "battle/war/war_shop_form.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/item_grid.h"
#include "ui/ports/men_port.h"

namespace {

// Feeds raw message bytes to HandleDotaMessage, then reads back what changed in the battle, the
// HUD, the hero table and the shop. Walk and Walks build message 22 and ItemPlace builds message
// 26; some tests cut or spoil those bytes to see what is kept. The fixture lays out a grid with
// the own fighter, another player and an NPC, and answers the current map through men->map, which
// decides about marks and shop areas. This state is global, so TearDown frees it, and the two
// tests that loop over maps clear the marks or close the shop themselves between cases.
constexpr int32_t kWalkOwnId = 10001, kWalkOtherId = 10002;
constexpr int32_t kWalkNpcId = 100000000 + 3 * 100000 + 60100;

class WalksOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = kWalkOwnId, .map = map}; }
  int32_t map = 17001;
};

// One record is 4 + 4 x 2 = 12 bytes. The cells are signed here so that a test can pass -1, which
// travels as 65535.
std::string Walk(int32_t id, int16_t fromRow, int16_t fromColumn, int16_t row, int16_t column) {
  return Bytes()
      .I32(id)
      .U16(uint16_t(fromRow))
      .U16(uint16_t(fromColumn))
      .U16(uint16_t(row))
      .U16(uint16_t(column))
      .str();
}

// The kind byte stands once in front and no count follows, so the records run to the end of the
// message.
std::string Walks(const std::string& records) {
  return std::string(1, char(22)) + records;
}

// A table file whose first good is the item.
std::string OneGoodTable(uint16_t item) {
  // The good takes 2 + 1 + 1 + 4 = 8 bytes and replaces as many zeros, so the file keeps its 48000
  // bytes.
  std::string file(48000, '\0');
  const std::string good = Bytes().U16(item).U8(0).U8(1).I32(10).str();
  return file.replace(0, good.size(), good);
}

class DotaWalksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    // The tables that WriteTable puts into the temporary directory are found only while DataRoot
    // points there; TearDown puts the old root back.
    DataRoot = dir_.Path();
    // The unique_ptr is handed over, so men is only a borrowed pointer, kept to change the map
    // between messages.
    men = &LayerAnswer<MenPort>(std::make_unique<WalksOwnMan>());
    MenuHandler.Create();
    fight = &BattleState.Create();
    fight->GridSize = 100;
    for (int32_t row = 0; row <= 100; ++row)
      for (int32_t column = 0; column <= 100; ++column) {
        fight->CellFlagsAt(row, column).Exists = 1;
        fight->CellFlagsAt(row, column).MoveCost = 1;
        CellRecord& r = fight->CellRecordAt(row, column);
        // A column step moves a cell by (+48, +16) pixels and a row step by (-48, +16). Cell 10,10
        // lies at (400, 320) and cell 12,13 at (448, 400).
        r.PixelX = 400 + 48 * (column - row);
        r.PixelY = 16 * (column + row);
      }
    fight->SlotCount = 250;
    fight->PlayerCount = 2;
    Fighter(fight->Players[0], kWalkOwnId, 1, 30, 30);
    Fighter(fight->Players[1], kWalkOtherId, 2, 10, 10);
    Fighter(fight->Npcs[3], kWalkNpcId, 2, 50, 50).SizeKind = 0;
    // The NPC stands at index 3, so the count must be 4 to take him in; the three places before
    // him stay unused.
    fight->NpcCount = 4;
    WarHud.Create().OwnHero = 1;
    DotaHeroAt(1).FighterId = kWalkOwnId;
    DotaHeroAt(2).FighterId = kWalkOtherId;
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }
  // Gauge starts at 50 so that a walk, which sets it to 0, can be told from no walk. The occupancy
  // has to be entered as well, because a living fighter's walk takes it off the old cell: his own
  // cell then counts 99 for his camp, and a cell beside him 1.
  Human& Fighter(Human& h, int32_t id, uint8_t camp, uint8_t row, uint8_t column) {
    h.InUse = 1;
    h.ManId = id;
    h.Camp = camp;
    h.CellY = row;
    h.CellX = column;
    h.MoveRange = 6;
    h.Gauge = 50;
    h.Life = 100;
    fight->AddOccupancy(1, row, column, camp, 0);
    return h;
  }
  uint16_t Occupancy(int32_t row, int32_t column, uint8_t camp) const {
    return fight->CellRecordAt(row, column).CampOccupancy[camp];
  }
  void WriteTable(const char* name, uint16_t item) { dir_.Write(name, OneGoodTable(item)); }

  TLUMEK_Fight* fight = nullptr;
  WalksOwnMan* men = nullptr;

 private:
  TempDir dir_;
  std::string savedRoot_;
};

TEST_F(DotaWalksTest, AnotherPlayerWalksToHisTargetAndTakesAMinimapMark) {
  Human& h = fight->Players[1];
  h.ActionCode = 5;
  fight->FloodCellAt(10, 11).FloodCost = 500;  // left by an earlier flood
  HandleDotaMessage(Walks(Walk(kWalkOtherId, 0, 0, 12, 13)));
  EXPECT_LT(fight->FloodCellAt(10, 11).FloodCost, 99) << "the costs flooded from his cell";
  const CellRecord& from = fight->CellRecordAt(10, 10);
  const CellRecord& to = fight->CellRecordAt(12, 13);
  EXPECT_EQ(h.CellY, 12);
  EXPECT_EQ(h.CellX, 13);
  // Screen places are the cell's pixels less a fixed offset and the view: here 448 - 81 = 367 and
  // 400 - 91 = 309, before the view is taken off.
  EXPECT_EQ(h.DestX, to.PixelX - 81 - fight->ViewX);
  EXPECT_EQ(h.DestY, to.PixelY - 91 - fight->ViewY);
  EXPECT_EQ(h.WaypointX, from.PixelX - 81 - fight->ViewX);
  EXPECT_GE(h.WaypointCount, 2);
  EXPECT_EQ(h.Direction, DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, 0));
  EXPECT_EQ(h.Gauge, 0);
  EXPECT_EQ(h.CurrentAction, 1);
  EXPECT_EQ(h.ActionCode, 0);
  EXPECT_EQ(Occupancy(10, 10, 2), 0);
  EXPECT_EQ(Occupancy(12, 13, 2), 99);
  EXPECT_EQ(fight->PlayersMoved, 1);
  const WarMapMark& mark = WarHud->MapMarks[0];
  EXPECT_EQ(mark.id, kWalkOtherId);
  EXPECT_EQ(mark.row, 12);
  EXPECT_EQ(mark.column, 13);
  EXPECT_EQ(mark.map, 17001);
  // Integer division cuts toward zero: -30 x 60 / 40 = -45 gives x 674, and -7 x 40 / 68 = -4
  // gives y 115.
  EXPECT_EQ(mark.screenX, (13 - 43) * 60 / 40 + 719);
  EXPECT_EQ(mark.screenY, (12 - 19) * 40 / 68 + 119);
}

// A target equal to the fighter's cell is no walk, but the mark still follows; the same
// fighter keeps his mark.
TEST_F(DotaWalksTest, ATargetOnTheOwnCellIsNoWalkButMovesTheMark) {
  HandleDotaMessage(Walks(Walk(kWalkOtherId, 0, 0, 12, 13)));
  Human& h = fight->Players[1];
  // The first walk left 0 and 1 here; other values are set so that a second walk would show.
  h.Gauge = 50;
  h.CurrentAction = 0;
  HandleDotaMessage(Walks(Walk(kWalkOtherId, 0, 0, 12, 13) + Walk(kWalkOwnId, 30, 30, 30, 31)));
  EXPECT_EQ(h.Gauge, 50);
  EXPECT_EQ(h.CurrentAction, 0);
  EXPECT_EQ(Occupancy(12, 13, 2), 99);
  EXPECT_EQ(WarHud->MapMarks[0].id, kWalkOtherId);
  EXPECT_EQ(WarHud->MapMarks[1].id, kWalkOwnId);
  EXPECT_EQ(WarHud->MapMarks[1].column, 31);
  // Three records for two players fill two marks, so the repeated player took no new one.
  EXPECT_EQ(WarHud->MapMarks[2].id, 0);
}

// The own fighter walks by its own commands; an NPC walks but takes no mark; on the roster maps
// no player takes one; an unknown id is consumed.
TEST_F(DotaWalksTest, TheOwnFighterStaysAndNpcsAndRosterMapsTakeNoMark) {
  men->map = 17050;
  // The unknown id stands before two good records: they are read correctly only if its whole
  // record is skipped.
  HandleDotaMessage(Walks(Walk(kWalkOwnId, 0, 0, 31, 31) + Walk(55555, 0, 0, 1, 1) +
                          Walk(kWalkNpcId, 0, 0, 52, 50) + Walk(kWalkOtherId, 0, 0, 11, 11)));
  EXPECT_EQ(fight->Players[0].CellY, 30);
  EXPECT_EQ(fight->Players[0].Gauge, 50);
  EXPECT_EQ(Occupancy(30, 30, 1), 99);
  EXPECT_EQ(fight->Npcs[3].CellY, 52);
  EXPECT_EQ(fight->Npcs[3].CurrentAction, 1);
  EXPECT_EQ(Occupancy(50, 50, 2), 0);
  EXPECT_EQ(Occupancy(52, 50, 2), 99);
  EXPECT_EQ(fight->Players[1].CellY, 11);
  for (const WarMapMark& m : WarHud->MapMarks) EXPECT_EQ(m.id, 0);
  // Back on a map with marks, so a missing mark now comes from the walker being an NPC.
  men->map = 17001;
  HandleDotaMessage(Walks(Walk(kWalkNpcId, 0, 0, 53, 50)));
  EXPECT_EQ(WarHud->MapMarks[0].id, 0);
}

// Only the maps 17011..17090 keep the minimap marks as they are.
TEST_F(DotaWalksTest, TheRosterMapsAreTheOnlyOnesWithoutMarks) {
  const struct {
    int32_t map;
    bool marked;
  } cases[] = {{17010, true}, {17011, false}, {17090, false}, {17091, true}};
  for (const auto& c : cases) {
    men->map = c.map;
    // Without this the mark of an earlier case would stay and count for the next one. From the
    // second case on the fighter already stands on 12,13, so the mark comes without a walk.
    WarHud->MapMarks = {};
    HandleDotaMessage(Walks(Walk(kWalkOtherId, 0, 0, 12, 13)));
    EXPECT_EQ(WarHud->MapMarks[0].id, c.marked ? kWalkOtherId : 0) << c.map;
  }
}

// A dead fighter gave up its cells when it fell: its walk neither takes a neighbour's share off
// the counters nor blocks its new cell.
TEST_F(DotaWalksTest, ADeadFighterLeavesNoOccupancy) {
  Human& h = fight->Players[1];
  h.Dead = 1;
  // Does by hand what his fall would have done. The neighbour added next leaves 99 on its own cell
  // and 1 on 10,10; a walk that took the dead man's share off again would change both.
  fight->RemoveOccupancy(1, 10, 10, 2, 0);
  fight->AddOccupancy(1, 10, 11, 2, 0);  // a neighbour of its camp
  HandleDotaMessage(Walks(Walk(kWalkOtherId, 0, 0, 14, 14)));
  EXPECT_EQ(h.CellY, 14);
  EXPECT_EQ(Occupancy(14, 14, 2), 0);
  EXPECT_EQ(Occupancy(10, 11, 2), 99);
  EXPECT_EQ(Occupancy(10, 10, 2), 1);
}

// The own man onto a shop cell of 17128: the shop of kind 3 opens once, then is only shown
// again; the pending command is cancelled and the HUD waits each time.
TEST_F(DotaWalksTest, TheOwnManInAShopAreaOpensTheShopOnceThenRefreshesIt) {
  men->map = 17128;
  WriteTable("dat/dthing4.tbl", 32201);
  WriteTable("dat/dthing3.tbl", 32202);
  WarHud->ClickMode = WarHudState::kNormal;
  HandleDotaMessage(Walks(Walk(kWalkOwnId, 30, 30, 39, 51)));
  ASSERT_TRUE(WarShopOpen());
  TTal_DotaStore* shop = DotaStore.get();
  EXPECT_EQ(shop->GoodsGrid->Sections[0][0].Id, 32201);
  EXPECT_EQ(WarHud->ClickMode, WarHudState::kWaiting);
  EXPECT_EQ(fight->MouseButton, 1);
  EXPECT_EQ(MenuHandler->Modal, shop);
  // Undoes what opening the shop set, so the checks below can hold only if the second walk sets it
  // again.
  MenuHandler->SetModal(0, nullptr);
  WarHud->ClickMode = WarHudState::kNormal;
  HandleDotaMessage(Walks(Walk(kWalkOwnId, 39, 51, 40, 75)));
  EXPECT_EQ(DotaStore.get(), shop);
  // The second cell belongs to the area on the right, but the open shop keeps its first goods, and
  // the window count of 1 shows that no second form was made.
  EXPECT_EQ(shop->GoodsGrid->Sections[0][0].Id, 32201);
  EXPECT_EQ(MenuHandler->Modal, shop);
  EXPECT_EQ(MenuHandler->Windows.Count(), 1);
  EXPECT_EQ(WarHud->ClickMode, WarHudState::kWaiting);
  // Another player in the area opens nothing.
  CloseWarShop();
  HandleDotaMessage(Walks(Walk(kWalkOtherId, 0, 0, 39, 51)));
  EXPECT_FALSE(WarShopOpen());
}

TEST_F(DotaWalksTest, TheShopAreasAndTheirKinds) {
  WriteTable("dat/dthing4.tbl", 32204);
  WriteTable("dat/dthing3.tbl", 32203);
  const struct {
    int32_t map;
    int16_t row, column;
    int goods;  // the first good, 0 for any shop, -1 for none
  } cases[] = {{17001, 73, 43, 0},     {17001, 74, 45, 0},     {17001, 75, 45, -1},
               {17001, 73, 46, -1},    {17001, 72, 44, -1},    {17129, 71, 72, 32204},
               {17129, 74, 72, 32204}, {17129, 75, 72, -1},    {17129, 75, 52, 32203},
               {17129, 71, 53, -1},    {17128, 37, 51, 32204}, {17128, 41, 75, 32203},
               {17128, 36, 51, -1},    {17128, 42, 75, -1},    {17339, 78, 43, 0},
               {17339, 82, 44, 0},     {17339, 82, 45, -1},    {17341, 80, 42, 0},
               {17341, 84, 43, 0},     {17341, 85, 43, -1},    {17002, 73, 43, -1}};
  for (const auto& c : cases) {
    men->map = c.map;
    // The own fighter is not moved by these records, so the area is judged by the target cell in
    // the record, not by where he stands.
    HandleDotaMessage(Walks(Walk(kWalkOwnId, 0, 0, c.row, c.column)));
    const std::string label =
        std::to_string(c.map) + " " + std::to_string(c.row) + "," + std::to_string(c.column);
    EXPECT_EQ(WarShopOpen(), c.goods >= 0) << label;
    if (c.goods > 0 && WarShopOpen()) {
      EXPECT_EQ(DotaStore->GoodsGrid->Sections[0][0].Id, c.goods) << label;
    }
    // An open shop would keep its goods and pass for the next case's shop.
    CloseWarShop();
  }
}

// A cell outside 0..250 in any of the four places, or a record cut short, ends the message;
// earlier records stay.
TEST_F(DotaWalksTest, BadWalkRecordsDropTheRest) {
  const std::string first = Walk(kWalkOtherId, 0, 0, 12, 12);
  // Each record spoils one place only. The limit is 250 and not the grid's size of 100, and -1
  // lies outside it whether read as signed or as 65535.
  const std::string bads[] = {Walk(kWalkNpcId, 251, 0, 52, 50), Walk(kWalkNpcId, 0, -1, 52, 50),
                              Walk(kWalkNpcId, 0, 0, 251, 50), Walk(kWalkNpcId, 0, 0, 52, 300)};
  for (const std::string& bad : bads) {
    EXPECT_THROW(HandleDotaMessage(Walks(first + bad + Walk(kWalkOtherId, 0, 0, 20, 20))),
                 RangeError);
    // Row 12 shows both that the record before the bad one was applied and that the one after it,
    // to row 20, was not.
    EXPECT_EQ(fight->Players[1].CellY, 12);
    EXPECT_EQ(fight->Npcs[3].CellY, 50);
  }
  const std::string whole = Walk(kWalkNpcId, 0, 0, 52, 50);
  // Cuts of 1 to 11 bytes leave a started record; 0 is left out because a message without records
  // has nothing cut short.
  for (size_t cut = 1; cut < whole.size(); ++cut) {
    EXPECT_THROW(HandleDotaMessage(Walks(whole.substr(0, cut))), RangeError) << cut;
    EXPECT_EQ(fight->Npcs[3].CellY, 50) << cut;
  }
  // Without a battle the records are only read.
  BattleState.Free();
  HandleDotaMessage(Walks(Walk(kWalkOwnId, 0, 0, 39, 51) + Walk(kWalkOtherId, 0, 0, 5, 5)));
  EXPECT_FALSE(WarShopOpen());
  // The mark is still the one from the loop above; a record applied without a battle would have
  // made it row 5.
  EXPECT_EQ(WarHud->MapMarks[0].row, 12);
  EXPECT_EQ(WarHud->MapMarks[1].id, 0);
}

// The message is 1 + 4 + 1 + 2 + 1 = 9 bytes. Places count from 1, so place 2 is Items[1].
std::string ItemPlace(int32_t id, uint8_t place, uint16_t item, uint8_t count) {
  return Bytes().U8(26).I32(id).U8(place).U16(item).U8(count).str();
}

TEST_F(DotaWalksTest, AnItemPlaceTakesTheNumberAndNumberZeroEmptiesIt) {
  DotaHeroAt(2).Items[1] = {32250, 3};
  // The count of 5 is sent on purpose: with item number 0 it must not be stored.
  HandleDotaMessage(ItemPlace(kWalkOtherId, 2, 0, 5));
  EXPECT_EQ(DotaHeroAt(2).Items[1].item, 0);
  EXPECT_EQ(DotaHeroAt(2).Items[1].count, 0);
  HandleDotaMessage(ItemPlace(kWalkOtherId, 6, 32260, 4) + "trailing");
  EXPECT_EQ(DotaHeroAt(2).Items[5].item, 32260);
  EXPECT_EQ(DotaHeroAt(2).Items[5].count, 4);
  HandleDotaMessage(ItemPlace(55555, 1, 32261, 1));
  EXPECT_EQ(DotaHeroAt(1).Items[0].item, 0);
  // Six places exist, so 0 and 7 are the nearest numbers outside them.
  for (const uint8_t place : {0, 7}) {
    EXPECT_THROW(HandleDotaMessage(ItemPlace(kWalkOtherId, place, 32262, 1)), RangeError);
  }
  const std::string whole = ItemPlace(kWalkOtherId, 1, 32263, 1);
  for (size_t cut = 1; cut < whole.size(); ++cut)
    EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
  EXPECT_EQ(DotaHeroAt(2).Items[0].item, 0);
}

// While the shop is open the own hero's changes reach its own grid: the old cell goes (a
// stored 200 looked for as 199), the new item comes; another hero's changes do not.
TEST_F(DotaWalksTest, TheOpenShopsOwnGridFollowsTheOwnItems) {
  DotaHeroAt(1).Items[0] = {32250, 200};
  DotaHeroAt(1).Items[1] = {32251, 2};
  WriteTable("dat/dthing.tbl", 32201);
  OpenWarShop(0);
  ASSERT_TRUE(WarShopOpen());
  // Reads the grid afresh at each call and skips empty cells, so the comparisons see the order of
  // the items but not the gaps between them.
  const auto cells = [] {
    std::vector<std::pair<int, int>> list;
    for (const GridCell& c : DotaStore->OwnGrid->Sections[0])
      if (c.Id != 0) list.emplace_back(c.Id, c.Extra);
    return list;
  };
  using Cells = std::vector<std::pair<int, int>>;
  HandleDotaMessage(ItemPlace(kWalkOwnId, 1, 0, 0));
  EXPECT_EQ(cells(), (Cells{{32251, 2}}));
  HandleDotaMessage(ItemPlace(kWalkOwnId, 3, 32252, 200));
  // The new item comes before 32251 although it went to the hero's place 3: the grid fills the
  // cell that was freed and does not follow the place numbers.
  EXPECT_EQ(cells(), (Cells{{32252, 199}, {32251, 2}}));
  HandleDotaMessage(ItemPlace(kWalkOwnId, 2, 32251, 1));
  EXPECT_EQ(cells(), (Cells{{32252, 199}, {32251, 1}}));
  HandleDotaMessage(ItemPlace(kWalkOtherId, 1, 32253, 1));
  EXPECT_EQ(cells(), (Cells{{32252, 199}, {32251, 1}}));
}

}  // namespace
