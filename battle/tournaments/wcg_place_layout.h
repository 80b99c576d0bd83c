// Where the camp chooser puts a place, in points of the window: places 1..8 are the rows of the
// left column, 9..16 those of the right one, 40 pixels a row. Clicks and drawing share it.
#pragma once

#include <cstdint>

#include "platform/rect.h"

struct WcgPlaceLayout {
  int32_t rowTop = 0;   // the name strip's top; the boxes sit 5 lower
  int32_t stripX = 0;   // the strip's first piece and the own-place mark
  int32_t stripX2 = 0;  // its second piece
  int32_t nameX = 0;
  int32_t confirmX = 0;  // the confirmation mark
  int32_t closedX = 0, closedWordX = 0;
  int32_t hintX = 0;  // the hovered player's line
  Rect campBox, confirmBox, nameBox;
};

inline WcgPlaceLayout WcgPlaceAt(int32_t place) {
  const bool right = place > 8;
  const int32_t row = (right ? place - 9 : place - 1) * 40;
  const int32_t shift = right ? 237 : 0;
  WcgPlaceLayout l;
  l.rowTop = 55 + row;
  l.stripX = 54 + shift;
  l.stripX2 = 145 + shift;
  l.nameX = right ? 304 : 64;
  l.confirmX = 29 + shift;
  l.closedX = 59 + shift;
  l.closedWordX = right ? 448 : 210;
  l.hintX = right ? 200 : 154;
  l.campBox = {213 + shift, 60 + row, 236 + shift, 83 + row};
  l.confirmBox = {27 + shift, 58 + row, 46 + shift, 77 + row};
  l.nameBox = {54 + shift, 55 + row, 204 + shift, 90 + row};
  return l;
}

// The status rule's text, which the leader clicks to switch it.
inline constexpr Rect kWcgStatusRule{138, 408, 234, 424};
