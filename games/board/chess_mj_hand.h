// The tile game's hand rules: piece codes 1 to 14 (0 no piece; k and k + 7 are the same rank,
// 1 and 8 the generals, 7 and 14 the soldiers), the win test of four held pieces and a fifth,
// and the hand's order.
#pragma once

#include <array>
#include <cstdint>

inline constexpr uint8_t kChessMjLastPiece = 14;

using ChessMjHand = std::array<uint8_t, 4>;

// Whether the four hand pieces and the candidate form a winning hand: a three-piece set of one
// colour ({1,2,3}, {8,9,10}, {4,5,6}, {11,12,13}) or three soldiers, with a pair of one code
// (the pair may not lie in the set), the two generals or two soldiers; four soldiers never win
// and five always do.
bool IsWinningHand(const ChessMjHand& hand, uint8_t candidate);

// Orders the hand by piece code, ascending (a selection sort that takes the first lowest).
void SortHand(ChessMjHand& hand);
