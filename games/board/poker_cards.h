// The climbing card game's cards and combinations: the card code (1..52, 0 none), its rank,
// suit and play order, the classification of a play, its comparison with the table's current
// combination, the own hand's order and the card the move clock plays on a free lead.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Ranks: 1 ace, 2..10, 11 jack, 12 queen, 13 king. Suits: 1 clubs, 2 diamonds, 3 hearts,
// 4 spades. Play order: 3 is 1, ... king 11, ace 12, 2 is 13.
inline int32_t CardRank(uint8_t card) { return (card - 1) % 13 + 1; }
inline int32_t CardSuit(uint8_t card) { return (card - 1) / 13 + 1; }
inline int32_t PlayOrder(int32_t rank) { return (rank + 10) % 13 + 1; }
inline bool IsCard(uint8_t card) { return card >= 1 && card <= 52; }

constexpr uint8_t kClubsThree = 3;

// Combination kinds; 0 also names a free table, the server's 7 a pass.
enum PokerKind : uint8_t {
  kPokerFree = 0,
  kPokerSingle = 1,
  kPokerPair = 2,
  kPokerStraight = 3,
  kPokerFullHouse = 4,
  kPokerFour = 5,
  kPokerStraightFlush = 6,
  kPokerPass = 7,
};

// A play or the table's combination: kind and key card (key rank in play order, key suit).
// A play that forms no combination has kind 0.
struct PokerCombo {
  uint8_t kind = kPokerFree;
  uint8_t keyRank = 0;
  uint8_t keySuit = 0;
};

struct RankEntry {
  int32_t rank = 0;
  int32_t suit = 0;
};

// Ascending by rank (a selection sort; equal ranks keep no particular order).
void SortRankEntries(std::vector<RankEntry>& entries);

// The combination the cards form, kind 0 when none.
PokerCombo ClassifyPlay(std::span<const uint8_t> cards);

// Whether a play of this combination may go on the table's combination.
bool PlayBeats(const PokerCombo& play, const PokerCombo& table);

// The own hand's order: ascending by rank (ace first), equal ranks by suit.
void SortHand(std::span<uint8_t> cards);

// The card a timed-out free lead plays: the lowest play order, then the lowest suit; 0 for an
// empty hand.
uint8_t LowestCard(std::span<const uint8_t> cards);
