// The handlers of an opened home cabinet (TAL_PlayerBoxHandle, the sundries cabinet of furniture
// models 1-8) and bookcase (TAL_PlayerBookHandle, models 9-16): the 40 cells the server's list
// fills, the pieces counted in them and the requests that move items in and out. One handler of
// each kind lives at a time; its window shows the player's side on the left and the cells on the
// right.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

// One stored item; Item 0 is an empty cell.
struct CabinetCell {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Extra = 0;  // the fifth byte of the item's bag slot
  uint8_t Flag = 0;   // the bag slot's state in the bookcase's bag list, else 0
};

// What both handlers keep: the furniture's index (1-120) that every request carries, the cells
// (column 0-4, row 0-7) and the pieces the client counts in them.
class TAL_CabinetHandle {
 public:
  static constexpr int32_t kColumns = 5, kRows = 8, kCapacity = kColumns * kRows;

  explicit TAL_CabinetHandle(uint8_t number) : Number(number) {}

  // All cells emptied, Count 0.
  void Clear();
  // The next record of the server's list into the next cell, row 0 first and columns 0-4 within a
  // row; Count += 1. False (nothing kept) past the 40th.
  bool FillNext(const CabinetCell& cell);
  // Into the first empty cell in the same order, Count += 1, the store request sent; false
  // (nothing done) when no cell is empty.
  bool AddToCells(uint16_t item, uint16_t value, uint8_t extra);
  // The take-out request with the cell's item, then the cell emptied; Count waits for the
  // server's confirmation. Cells outside the grid are ignored.
  void TakeCell(int32_t column, int32_t row);
  // The server confirmed a take-out: Count -= 1 while above 0.
  void CountTakenOut();

  const uint8_t Number;
  int32_t Count = 0;
  std::array<std::array<CabinetCell, kRows>, kColumns> Cells{};

 private:
  int32_t next_ = 0;
};

class TAL_PlayerBoxHandle : public TAL_CabinetHandle {
 public:
  using TAL_CabinetHandle::TAL_CabinetHandle;
  bool AddToCabinet(uint16_t item, uint16_t value, uint8_t extra) {
    return AddToCells(item, value, extra);
  }
};

class TAL_PlayerBookHandle : public TAL_CabinetHandle {
 public:
  static constexpr int32_t kBookColumns = 2, kBookRows = 3;
  using TAL_CabinetHandle::TAL_CabinetHandle;

  // Shelf and bag list emptied, then the manuals of bag 3 listed in slot order, at most six.
  void Load();
  bool AddToShelf(uint16_t item, uint16_t value, uint8_t extra) {
    return AddToCells(item, value, extra);
  }
  // Into the first empty bag-list entry (rows 0-2, columns 0-1 within a row); none: nothing.
  void AddToBagList(uint16_t item, uint16_t value, uint8_t state, uint8_t extra);

  std::array<std::array<CabinetCell, kBookRows>, kBookColumns> BagBooks{};
};

inline Global<TAL_PlayerBoxHandle> PlayerBoxHandle;
inline Global<TAL_PlayerBookHandle> PlayerBookHandle;

// Manual ids: 33553-33557, 33624-33635, 56001-56999, 57001-57699, 57701-57999.
bool IsManual(uint16_t item);

// The furniture-use reply granted furniture `number`: a window of the same kind still open is
// closed first, then the kind's handler is made, its window shown and the contents asked for.
void OpenCabinet(bool bookcase, uint8_t number);
// The handler, its window (freed at the window manager's next tick) and the close request.
void CloseCabinet(bool bookcase);
// The open handler of the kind; null when none.
TAL_CabinetHandle* OpenCabinetHandle(bool bookcase);
