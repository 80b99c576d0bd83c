// Where the tile table puts things, relative to its origin: the seats (local seat 1 the own,
// bottom; 2 right; 3 top; 4 left), their five 45 x 47 piece slots, the wall, the discards and
// the animations' points by seat.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"

inline constexpr int32_t kChessMjOriginX = 265, kChessMjOriginY = 0;
inline constexpr int32_t kChessMjSlots = 5;

struct ChessMjPoint {
  int32_t x, y;
};

// Seat offsets (dx, dy) from the origin, seats 1..4 at indices 0..3.
inline constexpr std::array<ChessMjPoint, 4> kChessMjSeatOffsets{
    {{83, 383}, {453, 320}, {381, 11}, {9, 39}}};
// The turn arrow's point from the seat offset.
inline constexpr std::array<ChessMjPoint, 4> kChessMjArrowOffsets{
    {{15, -40}, {-40, 40}, {15, 90}, {71, 40}}};
// The win and feed animations' point from the seat offset.
inline constexpr std::array<ChessMjPoint, 4> kChessMjResultOffsets{
    {{155, -10}, {-10, -155}, {-155, 10}, {10, 155}}};
// The latest discard's large piece, by the discarder's seat.
inline constexpr std::array<ChessMjPoint, 4> kChessMjLastDiscardPoints{
    {{224, 284}, {366, 196}, {224, 108}, {82, 196}}};

// Whether (x, y) lies in the rectangle (right and bottom edges excluded).
inline bool ChessMjInside(const Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Slot 1..5 of seat 1..4, relative to the origin.
Rect ChessMjSlotRect(int32_t seat, int32_t slot);

// The wall's piece i (1..32): stacks of two, the pieces past 16 in a second row 111 lower.
ChessMjPoint ChessMjWallPoint(int32_t i);
// Discard j (0-based): two rows of eight.
ChessMjPoint ChessMjDiscardPoint(int32_t j);
