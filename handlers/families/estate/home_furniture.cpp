/*
 * Fills the furniture grid with a row and column cursor that moves to the next column after five
 * rows, and places books in the first side place whose item is 0.
 */
#include "handlers/families/estate/home_furniture.h"

bool FurnitureGridHandle::AddPlace(const FurniturePlace& place) {
  if (row_ == kRows) {
    row_ = 0;
    ++column_;
  }
  if (column_ == kColumns) return false;
  places[row_][column_] = place;
  ++itemCount;
  ++row_;
  return true;
}

void TAL_PlayerBookHandle::PutBook(uint16_t item, uint16_t count, uint8_t fourth, uint8_t flag) {
  for (FurniturePlace& place : side) {
    if (place.item != 0) continue;
    place = {item, count, flag, fourth};
    return;
  }
}
