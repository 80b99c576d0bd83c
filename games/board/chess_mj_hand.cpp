/*
 * Decides whether five pieces win and puts a hand in order. The win test folds the pieces into a
 * bit set of codes and looks for a full three-piece meld in it. It then counts soldiers piece by
 * piece, since duplicates collapse in the set, and last checks that the other two pieces form an
 * allowed pair. Neither function keeps state between calls.
 */
#include "games/board/chess_mj_hand.h"

#include <bit>
#include <utility>

namespace {

using PieceSet = uint16_t;

// Code 0 gives an empty set, so empty slots add nothing.
constexpr PieceSet Bit(uint8_t piece) {
  return piece >= 1 && piece <= kChessMjLastPiece ? PieceSet(1u << piece) : 0;
}

constexpr PieceSet kMeldSets[] = {Bit(1) | Bit(2) | Bit(3), Bit(8) | Bit(9) | Bit(10),
                                  Bit(4) | Bit(5) | Bit(6), Bit(11) | Bit(12) | Bit(13)};
constexpr uint8_t kSoldiers[] = {7, 14};
constexpr uint8_t kGeneralA = 1, kGeneralB = 8;

// The code of the first pair of equal hand pieces in slot order; 0 when there is none.
uint8_t FirstPair(const ChessMjHand& hand) {
  for (size_t i = 0; i < hand.size(); ++i) {
    for (size_t j = i + 1; j < hand.size(); ++j) {
      if (hand[i] != 0 && hand[i] == hand[j]) return hand[i];
    }
  }
  return 0;
}

}  // namespace

bool IsWinningHand(const ChessMjHand& hand, uint8_t candidate) {
  PieceSet codes = Bit(candidate);
  for (uint8_t piece : hand) codes |= Bit(piece);
  PieceSet meld = 0;  // the set found; 0 none
  bool full = false;
  for (PieceSet set : kMeldSets) {
    const PieceSet common = set & codes;
    if (common == 0) continue;
    if (common == set) {
      meld = set;
      full = true;
      break;
    }
    if (std::popcount(common) == 2) meld = set;
  }
  bool pair = false;
  for (uint8_t soldier : kSoldiers) {
    int count = candidate == soldier ? 1 : 0;
    for (uint8_t piece : hand) count += piece == soldier ? 1 : 0;
    // Soldiers are counted per code: 7,7,14,14,14 sets pair at 7 and full at 14, and wins after
    // the loop.
    if (count == 2) {
      if (full) return true;
      pair = true;
    } else if (count == 3) {
      full = true;
    } else if (count == 4) {
      return false;
    } else if (count == 5) {
      return true;
    }
  }
  if (pair && full) return true;
  if (!full) return false;
  if ((codes & Bit(kGeneralA)) && (codes & Bit(kGeneralB))) {
    // 4,5,6 with 1 and 8 wins, because the meld uses neither general.
    return !(meld & (Bit(kGeneralA) | Bit(kGeneralB)));
  }
  const int distinct = std::popcount(codes);
  if (distinct == 4) {
    // 4,5,6,2,2 has four distinct codes and its pair code 2 lies outside the meld, so it wins;
    // 4,5,6,4,2 only doubles a meld piece and fails.
    bool heldTwice = false;
    for (uint8_t piece : hand) heldTwice = heldTwice || piece == candidate;
    if (heldTwice && meld) return !(meld & Bit(candidate));
    const uint8_t pairCode = FirstPair(hand);
    if (pairCode != 0 && meld) return !(meld & Bit(pairCode));
    return false;
  }
  // Three equal soldiers and a pair, such as 7,7,7,2,2.
  return distinct == 2;
}

void SortHand(ChessMjHand& hand) {
  for (size_t i = 0; i < hand.size(); ++i) {
    size_t lowest = i;
    for (size_t j = i + 1; j < hand.size(); ++j) {
      if (hand[j] < hand[lowest]) lowest = j;
    }
    if (lowest != i) std::swap(hand[i], hand[lowest]);
  }
}
