// The handlers of an opened cabinet (TAL_PlayerBoxHandle) and bookcase (TAL_PlayerBookHandle):
// the grid of 5 rows by 8 columns the server's item list fills column by column, and the count
// of items in it. The bookcase also keeps a second counter and a side grid of six places for the
// manuals taken out.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

struct FurniturePlace {
  uint16_t item = 0;
  uint16_t count = 0;
  uint8_t flag = 0;
  uint8_t fourth = 0;
};

class FurnitureGridHandle {
 public:
  static constexpr int kRows = 5, kColumns = 8;

  explicit FurnitureGridHandle(uint8_t number) : number_(number) {}
  uint8_t Number() const { return number_; }
  // Stores the next record of the server's list; false when the grid is full.
  bool AddPlace(const FurniturePlace& place);

  std::array<std::array<FurniturePlace, kColumns>, kRows> places{};
  int32_t itemCount = 0;

 private:
  uint8_t number_;
  int row_ = 0, column_ = 0;
};

class TAL_PlayerBoxHandle : public FurnitureGridHandle {
 public:
  using FurnitureGridHandle::FurnitureGridHandle;
};

class TAL_PlayerBookHandle : public FurnitureGridHandle {
 public:
  static constexpr int kSidePlaces = 6;
  using FurnitureGridHandle::FurnitureGridHandle;
  // Into the first free side place; nothing when all six are taken.
  void PutBook(uint16_t item, uint16_t count, uint8_t fourth, uint8_t flag);

  int32_t secondCount = 0;
  std::array<FurniturePlace, kSidePlaces> side{};
};

inline Global<TAL_PlayerBoxHandle> PlayerBoxHandle;
inline Global<TAL_PlayerBookHandle> PlayerBookHandle;
