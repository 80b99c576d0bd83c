// TTAL_Mj, the mahjong table's model as the server's family-184 messages drive it: the seats
// and their screen positions, the own hand with its drawn tile, the shown and concealed melds of
// every position, the river of discards, the claim buttons and the deal's values. Lists hold each
// tile as its two-digit code ("05", "41"); a kong shows as the tile, a face-down entry (50 +
// position) and the tile. The screen, the hand analysis and the claim offers come with the board
// games; until then no claim is offered.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/stopwatch.h"

using TileList = std::vector<std::string>;

struct MahjongSeat {
  int32_t id = 0;
  std::string name;
  int32_t total = 0;
  int32_t score = 0;
};

class TTAL_Mj {
 public:
  static constexpr int32_t kRiverSlots = 70, kWorkSlots = 30, kMelds = 8;
  // The button-enable flags.
  enum Button : uint8_t {
    kReady,
    kWin,
    kOwnKong,
    kPong,
    kChow,
    kUnused5,
    kLeave,
    kUnused7,
    kDiscardKong
  };
  enum Announce : uint8_t {
    kAnnounceChow = 0,
    kAnnouncePong = 1,
    kAnnounceKong = 2,
    kAnnounceDealEnd = 5,
    kAnnounceNone = 255
  };
  enum State : uint8_t { kPlaying = 0, kWaiting = 1, kDealOver = 2 };

  // InitTable: the seats from the scene controller's seated ids, everything else cleared.
  void InitTable(const std::vector<uint32_t>& seatedIds, int32_t ownId, uint8_t table,
                 uint8_t secondsPerTurn);
  // The clearing for a new deal: keeps the state, the dealer, the wind and the restart flag.
  void ResetDeal();
  // ((seat - own seat) mod 4) + 1; position 1 is the own place.
  uint8_t SeatToPosition(uint8_t seat) const;
  // The seat (1..4) of a seated id, 0 when none.
  uint8_t SeatOf(int32_t id) const;
  // Tiles into the own hand through the work array, which is sorted.
  void AddToHand(const std::vector<uint8_t>& tiles);
  // The own hand loses the tile's first copy; without one, a drawn tile equal to it goes.
  void RemoveFromHand(uint8_t tile);
  // A position's hand rebuilt sorted from the tiles.
  void RebuildSeatHand(uint8_t position, std::vector<uint8_t> tiles);
  void AddMeld(uint8_t kind, uint8_t tile);
  // The first empty river slot takes the tile (below 11 as its rank, else suit and rank).
  void AddToRiver(uint8_t tile);
  // Scanning from the last slot down: the claimed tile's slot is emptied and the last discard
  // becomes the tile of the slot before it.
  void RemoveClaimedDiscard(uint8_t tile);
  void ClearClaimButtons();
  bool AnyClaimOffered() const;
  // The seat records of positions 1..4 from the seated players (names from the players held).
  void UpdateSeats();

  static std::string TileText(int32_t tile);
  static int32_t TileCode(const std::string& text);

  std::vector<uint32_t> seated;  // seat 1 first
  uint8_t ownSeat = 1;
  uint8_t dealerSeat = 0;
  uint8_t lastDiscardPosition = 0;
  uint8_t announce = kAnnounceNone;
  uint8_t announcePosition = 1;
  uint8_t state = kWaiting;
  int32_t dealerId = 0;
  int32_t dealLong = 0;
  int32_t lastDiscard = 0;     // the discard before the current one
  int32_t tileOnOffer = 0;     // the current discard
  uint8_t ownLastDiscard = 0;  // 0 once another seat has discarded
  uint8_t dealWind = 0;
  uint8_t turnSeat = 0;
  std::array<uint8_t, 4> dice{};  // the three dice and the fourth game byte
  uint8_t drawnTile = 0;
  uint8_t tableNumber = 0;
  uint8_t secondsPerTurn = 0;
  uint8_t secondsLeft = 0;
  bool restartPending = false;
  bool diceRolling = true;
  bool discardOnOffer = false;
  bool ownTurn = false;
  bool freshDraw = false;  // the own seat has just drawn
  bool drawShown = false;  // another seat's draw is on show
  NqvTime gameWatch;       // since the start of the current game (a fresh one per new deal)
  int32_t drawsSeen = 0, pongsSeen = 0;
  TileList patterns;
  TileList chowSelection;
  std::array<bool, 17> chowMarks{};
  std::array<uint8_t, kMelds> meldKinds{}, meldTiles{};
  uint8_t meldCount = 0;
  std::array<bool, 9> buttons{};
  std::array<int32_t, 5> totals{}, scores{};                // by seat 1..4
  std::array<std::array<int32_t, 2>, kRiverSlots> river{};  // rank, suit
  std::array<TileList, 5> concealedKongs, exposed, hands;   // by position 1..4
  std::array<MahjongSeat, 5> seats;                         // by position 1..4
  std::array<int32_t, kWorkSlots> work{};
};

inline Global<TTAL_Mj> MahjongTable;
