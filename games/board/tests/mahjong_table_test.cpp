// The mahjong table's model: tile texts, seats and positions, the own hand, melds, the river of
// discards, the claim buttons and the clearing between deals.
#include "games/board/mahjong_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

TEST(MahjongTableTest, TilesAreTwoDigitTextsAndOnlyDigitsReadBack) {
  EXPECT_EQ(TTAL_Mj::TileText(5), "05");
  EXPECT_EQ(TTAL_Mj::TileText(41), "41");
  const std::pair<std::string, int32_t> codes[] = {{"05", 5}, {"41", 41}, {"19", 19}, {"90", 90},
                                                   {"", 0},   {"4x", 0},  {"/1", 0},  {":1", 0}};
  for (const auto& [text, code] : codes) EXPECT_EQ(TTAL_Mj::TileCode(text), code) << text;
}

// Seats count from 1 and position 1 is the own seat, so with 500 in seat 4 the others follow round
// the table: seat 1 maps to 2, seat 2 to 3 and seat 3 to 4.
TEST(MahjongTableTest, TheOwnSeatDecidesThePositionsAndAnUnseatedPlayerSitsFirst) {
  TTAL_Mj table;
  table.drawnTile = 9;
  table.InitTable({700, 701, 702, 500}, 500, 3, 20);
  EXPECT_EQ(table.ownSeat, 4);
  EXPECT_EQ(table.drawnTile, 0) << "a new table starts clear";
  EXPECT_EQ(table.tableNumber, 3);
  EXPECT_EQ(table.secondsPerTurn, 20);
  EXPECT_EQ(table.secondsLeft, 20);
  const uint8_t positions[] = {2, 3, 4, 1};
  for (uint8_t seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(table.SeatToPosition(seat), positions[seat - 1]) << int(seat);
  EXPECT_EQ(table.SeatOf(702), 3);
  // An id that is not seated gives 0, which can't be mistaken for a seat because seats start at 1.
  EXPECT_EQ(table.SeatOf(703), 0);

  // The second call on the same object replaces the first seating. 500 is not in the list, so the
  // own seat falls back to 1 and seat and position numbers coincide.
  table.InitTable({700, 701}, 500, 0, 15);
  EXPECT_EQ(table.ownSeat, 1);
  EXPECT_EQ(table.SeatToPosition(1), 1);
  EXPECT_EQ(table.SeatToPosition(4), 4);
}

TEST(MahjongTableTest, ANewDealKeepsTheTableAndClearsThePlay) {
  TTAL_Mj table;
  table.InitTable({700, 500}, 500, 2, 15);
  table.state = TTAL_Mj::kPlaying;
  table.dealerId = 700;
  table.dealWind = 3;
  table.restartPending = true;
  table.totals[2] = 40;
  table.secondsLeft = 4;
  table.AddToHand({12, 13});
  table.AddToRiver(21);
  table.AddMeld(1, 12);
  table.buttons[TTAL_Mj::kPong] = true;
  table.drawnTile = 5;
  // Per-deal state goes, while seating, dealer, wind, totals and the pending restart stay. The
  // countdown is refilled from the turn length given to InitTable, so 4 becomes 15 again.
  table.ResetDeal();
  EXPECT_EQ(table.seated, (std::vector<uint32_t>{700, 500}));
  EXPECT_EQ(table.ownSeat, 2);
  EXPECT_EQ(table.state, TTAL_Mj::kPlaying);
  EXPECT_EQ(table.dealerId, 700);
  EXPECT_EQ(table.dealWind, 3);
  EXPECT_TRUE(table.restartPending);
  EXPECT_EQ(table.tableNumber, 2);
  EXPECT_EQ(table.totals[2], 40);
  EXPECT_EQ(table.secondsLeft, 15);
  EXPECT_TRUE(table.hands[1].empty());
  EXPECT_EQ(table.river[0][0] + table.river[0][1], 0);
  EXPECT_EQ(table.meldCount, 0);
  EXPECT_FALSE(table.buttons[TTAL_Mj::kPong]);
  EXPECT_EQ(table.drawnTile, 0);
}

TEST(MahjongTableTest, TheOwnHandStaysSortedAndLosesTheFirstCopyOrTheDrawnTile) {
  TTAL_Mj table;
  table.AddToHand({24, 5, 0, 24, 11});
  EXPECT_EQ(table.hands[1], (Strings{"05", "11", "24", "24"})) << "tile 0 is no tile";
  // Only one of the two 24s goes; the other must stay in the hand.
  table.RemoveFromHand(24);
  EXPECT_EQ(table.hands[1], (Strings{"05", "11", "24"}));
  table.drawnTile = 33;
  // 34 is neither in the hand nor the drawn tile, so nothing changes. 33 is not in the hand either
  // but matches the drawn tile, so the next removal clears that and leaves the three held tiles
  // alone.
  table.RemoveFromHand(34);
  EXPECT_EQ(table.drawnTile, 33);
  table.RemoveFromHand(33);
  EXPECT_EQ(table.drawnTile, 0);
  EXPECT_EQ(table.hands[1].size(), 3u);

  // Three tiles held plus 40 new ones exceed the work array, so the surplus is dropped.
  table.AddToHand(std::vector<uint8_t>(40, 1));
  EXPECT_EQ(table.hands[1].size(), size_t(TTAL_Mj::kWorkSlots)) << "the work array holds 30 tiles";
  // A leftover value is planted in the work array to show that it does not leak into the rebuilt
  // hand, which holds just 12 and 31.
  table.work[3] = 7;
  table.RebuildSeatHand(3, {31, 0, 12});
  EXPECT_EQ(table.hands[3], (Strings{"12", "31"}));
  EXPECT_EQ(table.work[3], 0) << "the work array is left clear";
}

TEST(MahjongTableTest, MeldsStopAtEight) {
  TTAL_Mj table;
  // The ninth meld is dropped. Entry 7 still holds the eighth (kind 8, tile 18) and entry 0 the
  // first, so nothing was overwritten or shifted.
  for (uint8_t k = 1; k <= 9; ++k) table.AddMeld(k, uint8_t(10 + k));
  EXPECT_EQ(table.meldCount, 8);
  EXPECT_EQ(table.meldKinds[7], 8);
  EXPECT_EQ(table.meldTiles[7], 18);
  EXPECT_EQ(table.meldKinds[0], 1);
}

// Honours below 11 keep their number as the rank; suited tiles split into rank and suit.
TEST(MahjongTableTest, TheRiverFillsItsFirstFreeSlotAndAClaimTakesTheLastCopy) {
  TTAL_Mj table;
  for (const uint8_t tile : {7, 23, 10, 11, 23}) table.AddToRiver(tile);
  // Each slot is {rank, suit}: 23 becomes {3, 2} and 11 becomes {1, 1}, but 10 stays {10, 0} and
  // is not split into {0, 1}.
  const std::array<int32_t, 2> slots[] = {{7, 0}, {3, 2}, {10, 0}, {1, 1}, {3, 2}};
  for (size_t k = 0; k < std::size(slots); ++k) EXPECT_EQ(table.river[k], slots[k]) << k;

  // 23 lies in slots 1 and 4. The later copy is removed, and the last discard is read back from
  // slot 3, where {1, 1} gives 11.
  table.RemoveClaimedDiscard(23);
  EXPECT_EQ(table.river[4], (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(table.river[1], (std::array<int32_t, 2>{3, 2}));
  EXPECT_EQ(table.lastDiscard, 11) << "the tile before the claimed one";
  table.AddToRiver(45);
  EXPECT_EQ(table.river[4], (std::array<int32_t, 2>{5, 4})) << "the freed slot is filled again";
  table.RemoveClaimedDiscard(7);
  EXPECT_EQ(table.river[0], (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(table.lastDiscard, 0) << "nothing lies before the first slot";
  table.lastDiscard = 99;
  table.RemoveClaimedDiscard(42);
  EXPECT_EQ(table.lastDiscard, 99) << "a tile not in the river changes nothing";

  // Every slot holds 12, so the extra 45 has no free slot and must not replace any of them.
  TTAL_Mj full;
  for (int32_t k = 0; k < TTAL_Mj::kRiverSlots; ++k) full.AddToRiver(12);
  full.AddToRiver(45);
  for (const auto& slot : full.river) EXPECT_EQ(slot, (std::array<int32_t, 2>{2, 1}));
}

TEST(MahjongTableTest, ClearingTheClaimsKeepsReadyWinAndLeave) {
  TTAL_Mj table;
  EXPECT_FALSE(table.AnyClaimOffered());
  for (const auto button :
       {TTAL_Mj::kWin, TTAL_Mj::kOwnKong, TTAL_Mj::kPong, TTAL_Mj::kChow, TTAL_Mj::kDiscardKong}) {
    // A fresh table for each button makes sure that this one alone decides the answer.
    TTAL_Mj offered;
    offered.buttons[button] = true;
    EXPECT_TRUE(offered.AnyClaimOffered()) << int(button);
  }
  for (const auto button :
       {TTAL_Mj::kReady, TTAL_Mj::kUnused5, TTAL_Mj::kLeave, TTAL_Mj::kUnused7}) {
    TTAL_Mj offered;
    offered.buttons[button] = true;
    EXPECT_FALSE(offered.AnyClaimOffered()) << int(button);
  }
  table.buttons.fill(true);
  table.ClearClaimButtons();
  const bool kept[] = {true, true, false, false, false, false, true, true, false};
  for (size_t b = 0; b < table.buttons.size(); ++b) EXPECT_EQ(table.buttons[b], kept[b]) << b;
}

}  // namespace
