// NQV_SellsItemImage: a 36 x 36 item cell of the auction house. A bag cell shows a slot of the
// choice window's current bag (only while the slot may be offered), a batch cell an entry of the
// batch being composed, a sale picture a channel's current sale. A cell with an item can be
// dragged (pressing and releasing it fires its drop event) and opens the item pop-up once the
// mouse has rested on it for more than 400 ms; a bag cell's right click asks how many to offer.
#pragma once

#include <cstdint>
#include <functional>

#include "windows/items/bag_grid.h"

class NQV_SellsItemImage : public Twb_ItemTipCell {
 public:
  enum CellKind : uint8_t { kBagCell = 0, kBatchCell = 1, kSaleCell = 2 };
  static constexpr uint32_t kInfoDelayMs = 400;

  // A batch cell's column is its group 0..3 and its row its place 0..5; a sale picture's
  // column is its channel 0..3.
  NQV_SellsItemImage(Twb_GrBasic* parent, CellKind kind, int32_t column, int32_t row);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The piece the cell shows; Item 0 when none.
  struct Piece {
    uint16_t Item = 0, Value = 0;
    uint8_t Kind = 0;
  };
  Piece ShownPiece() const;

  CellKind Kind;
  int32_t Column = 0, Row = 0;
  // (bag, slot) of a bag cell with an item.
  std::function<void(int32_t, int32_t)> OnRightClick;
};
