// The three frame caches of the sprite repository: slots holding one direction of one set each,
// kept within a slot count by a ring cursor and within a byte budget by trimming the sets
// loaded longest ago. The filled slots always form one run from slot 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "gfx/sprite_sets.h"

inline constexpr int32_t kBodySlotCount = 400;
inline constexpr int32_t kCostumeSlotCount = 300;
inline constexpr int32_t kNpcSlotCount = 300;

struct TBodySlot : TSpriteFrames {
  int32_t Model = 0;  // 0: empty
  int32_t Action = 0;
  int32_t Direction = 0;
  int32_t Under = 0;  // 1: the under-layer set
  TSpritePalette Palette{};
  bool Filled() const { return Model != 0; }
};

struct TCostumeSlot : TSpriteFrames {
  int32_t Model = 0;   // 0: empty
  int32_t Action = 0;  // after the exchange of model 4's actions
  int32_t Direction = 0;
  std::string Code;          // four-character costume code
  int32_t PaletteIndex = 0;  // costume palette record
  bool Filled() const { return Model != 0; }
};

struct TNpcSlot : TSpriteFrames {
  int32_t Sprite = 0;  // 0: empty
  int32_t Action = 0;
  int32_t Direction = 0;
  TSpritePalette Palette{};
  bool Filled() const { return Sprite != 0; }
};

// One cache's slots with its cursor (the slot most recently filled) and byte count.
template <class Slot>
struct TSlotRing {
  std::span<Slot> slots;
  int32_t& cursor;
  int32_t& bytes;

  // The slot holding a set that `matches`, or -1 after moving the cursor to where a new set
  // goes: the first empty slot, or the next slot round the ring when none is empty.
  template <class Match>
  int32_t Search(Match matches) {
    const int32_t n = int32_t(slots.size());
    for (int32_t i = 0; i < n; ++i) {
      if (!slots[i].Filled()) {
        cursor = i;
        return -1;
      }
      if (matches(slots[i])) return i;
    }
    cursor = (cursor + 1) % n;
    return -1;
  }

  void Free(int32_t i) {
    if (i < 0 || i >= int32_t(slots.size()) || !slots[i].Filled()) return;
    bytes -= slots[i].Size;
    slots[i] = Slot{};
  }

  // Puts a loaded set into the cursor's slot, freeing what was there.
  void Store(Slot&& loaded) {
    Free(cursor);
    bytes += loaded.Size;
    slots[cursor] = std::move(loaded);
  }

  // Frees the sets loaded longest ago until the bytes fit the budget, closing the gaps so the
  // survivors keep their order. A set that alone exceeds the budget stays, in slot 0.
  void Trim(int32_t budget) {
    const int32_t c = cursor, n = int32_t(slots.size());
    for (int32_t s = c + 1; s < n; ++s) {
      Free(s);
      if (bytes <= budget) {
        std::rotate(slots.begin() + c + 1, slots.begin() + s + 1, slots.end());
        return;
      }
    }
    for (int32_t s = 0; s < c; ++s) {
      Free(s);
      if (bytes <= budget) {
        std::rotate(slots.begin(), slots.begin() + s + 1, slots.begin() + c + 1);
        cursor = c - s - 1;
        return;
      }
    }
    std::swap(slots[0], slots[c]);
    cursor = 0;
  }
};
