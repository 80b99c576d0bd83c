/*
 * Holds the state of one mahjong table and does no drawing or sending itself. InitTable sets the
 * seating first, because SeatToPosition and UpdateSeats work out screen positions from the own
 * seat. Tiles arrive as byte codes but lie in the hands as two-digit text, so hand changes go
 * through TileText and TileCode. The river keeps rank and suit apart, and a slot of two zeros
 * counts as empty.
 */
#include "games/board/mahjong_table.h"

#include <algorithm>
#include <cstdio>

#include "world/men/managers/player_manager.h"

namespace {

constexpr uint8_t kMahjongSeats = 4;
constexpr int32_t kFirstSuited = 11;

}  // namespace

// The zero padding matters because RemoveFromHand compares texts: 5 has to be "05" everywhere.
std::string TTAL_Mj::TileText(int32_t tile) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2d", int(tile));
  return text;
}

// Empty text or a non-digit gives 0, which RebuildSeatHand leaves out of the hand.
int32_t TTAL_Mj::TileCode(const std::string& text) {
  int32_t code = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    code = code * 10 + (c - '0');
  }
  return code;
}

void TTAL_Mj::InitTable(const std::vector<uint32_t>& seatedIds, int32_t ownId, uint8_t table,
                        uint8_t turnSeconds) {
  *this = TTAL_Mj{};
  seated = seatedIds;
  const auto own = std::find(seated.begin(), seated.end(), uint32_t(ownId));
  // An id that is not seated leaves ownSeat at its default of 1.
  if (own != seated.end()) ownSeat = uint8_t(own - seated.begin() + 1);
  tableNumber = table;
  secondsPerTurn = secondsLeft = turnSeconds;
  UpdateSeats();
}

void TTAL_Mj::ResetDeal() {
  // Any field not copied here falls back to its default, so a new field that must outlast a deal
  // has to be added to this list.
  TTAL_Mj fresh;
  fresh.seated = seated;
  fresh.ownSeat = ownSeat;
  fresh.state = state;
  fresh.dealerId = dealerId;
  fresh.dealWind = dealWind;
  fresh.restartPending = restartPending;
  fresh.tableNumber = tableNumber;
  fresh.secondsPerTurn = fresh.secondsLeft = secondsPerTurn;
  fresh.totals = totals;
  fresh.seats = seats;
  *this = std::move(fresh);
}

uint8_t TTAL_Mj::SeatToPosition(uint8_t seat) const {
  // Adding 4 keeps the difference from going negative. With own seat 3, seat 4 gives 5 % 4 + 1 = 2
  // and seat 1 gives 3.
  return uint8_t(((seat + kMahjongSeats - ownSeat) % kMahjongSeats) + 1);
}

uint8_t TTAL_Mj::SeatOf(int32_t id) const {
  const auto found = std::find(seated.begin(), seated.end(), uint32_t(id));
  return found == seated.end() ? 0 : uint8_t(found - seated.begin() + 1);
}

void TTAL_Mj::AddToHand(const std::vector<uint8_t>& tiles) {
  std::vector<uint8_t> all;
  for (const std::string& t : hands[1]) all.push_back(uint8_t(TileCode(t)));
  for (const uint8_t t : tiles) {
    if (all.size() < size_t(kWorkSlots)) all.push_back(t);
  }
  RebuildSeatHand(1, std::move(all));
}

void TTAL_Mj::RemoveFromHand(uint8_t tile) {
  TileList& hand = hands[1];
  const auto found = std::find(hand.begin(), hand.end(), TileText(tile));
  if (found != hand.end()) {
    hand.erase(found);
  } else if (drawnTile == tile) {
    drawnTile = 0;
  }
}

void TTAL_Mj::RebuildSeatHand(uint8_t position, std::vector<uint8_t> tiles) {
  std::sort(tiles.begin(), tiles.end());
  hands[position].clear();
  for (const uint8_t t : tiles) {
    if (t != 0) hands[position].push_back(TileText(t));
  }
  work.fill(0);
}

void TTAL_Mj::AddMeld(uint8_t kind, uint8_t tile) {
  if (meldCount >= kMelds) return;
  meldKinds[meldCount] = kind;
  meldTiles[meldCount] = tile;
  ++meldCount;
}

void TTAL_Mj::AddToRiver(uint8_t tile) {
  for (auto& slot : river) {
    if (slot[0] != 0 || slot[1] != 0) continue;
    if (tile < kFirstSuited) {
      slot = {tile, 0};
    } else {
      // Tile 41 becomes rank 1, suit 4, and RemoveClaimedDiscard rebuilds it as 1 + 10 * 4. A slot
      // emptied by a claim is refilled before later ones; a full river drops the tile.
      slot = {tile % 10, tile / 10};
    }
    return;
  }
}

void TTAL_Mj::RemoveClaimedDiscard(uint8_t tile) {
  for (int32_t k = kRiverSlots - 1; k >= 0; --k) {
    auto& slot = river[size_t(k)];
    if ((slot[0] == 0 && slot[1] == 0) || slot[0] + 10 * slot[1] != tile) continue;
    slot = {0, 0};
    lastDiscard = k == 0 ? 0 : river[size_t(k - 1)][0] + 10 * river[size_t(k - 1)][1];
    return;
  }
}

void TTAL_Mj::ClearClaimButtons() {
  // kWin stays as it is, so AnyClaimOffered can still be true afterwards.
  for (const Button b : {kOwnKong, kPong, kChow, kUnused5, kDiscardKong}) buttons[b] = false;
}

bool TTAL_Mj::AnyClaimOffered() const {
  return buttons[kWin] || buttons[kOwnKong] || buttons[kPong] || buttons[kChow] ||
         buttons[kDiscardKong];
}

void TTAL_Mj::UpdateSeats() {
  for (uint8_t position = 1; position <= kMahjongSeats; ++position) {
    // The inverse of SeatToPosition: with own seat 3, position 2 is seat 4.
    const uint8_t seat = uint8_t(((ownSeat - 1 + position - 1) % kMahjongSeats) + 1);
    if (seat > seated.size()) continue;
    const int32_t id = int32_t(seated[seat - 1]);
    MahjongSeat& record = seats[position];
    record.total = totals[seat];
    record.score = scores[seat];
    // Total and score are already updated here; id and name keep their earlier values when the
    // player is not found.
    if (!PlayerManager) continue;
    const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(id));
    if (!player) continue;
    record.id = id;
    record.name = GetPlayerName(*player);
  }
}
