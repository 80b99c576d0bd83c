// The 36 x 36 item cell shared by the house card's furniture grid and the two home stalls'
// windows. The housing handler's CellMode says which list the cells read: 1 the card's
// furniture, 2 the buy-up stall's orders, 3 the sales stall visitor's picks.
#pragma once

#include <cstdint>

#include "windows/items/bag_grid.h"

// What a cell shows: the piece and the fourth value its pop-up shows as the price.
struct FurnitureCellPiece {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  int32_t fourth = 0;
};

class Tmev_FurnitureItemImage final : public Twb_ItemTipCell {
 public:
  enum : uint8_t { kHouseCardCells = 1, kBuyUpStallCells = 2, kStallVisitorCells = 3 };

  Tmev_FurnitureItemImage(Twb_GrBasic* owner, int32_t column, int32_t row, int32_t left,
                          int32_t top);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // The card's cell asks to arrange the home and closes the card; the buy-up stall's cells
  // sell to a line (left) or cancel the own line (right).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The layout catalogue kind of a furniture item; 0 for any other item.
  static uint8_t KindOfItem(uint16_t item);
  // The kind of the card's furniture-list entry; 0 past the list.
  static uint8_t KindOfCell(int32_t index);

  // The piece the current CellMode gives this cell; an empty one when the list is not ready.
  FurnitureCellPiece Piece() const;

  int32_t Column = 0, Row = 0;

 private:
  // The buy-up line of this cell into the housing handler, then the confirmation opened for it.
  void ConfirmStallLine(uint8_t mode);
};
