// The three frame caches of the sprite repository: slots holding one direction of one set each,
// kept within a slot count by a ring cursor and within a byte budget by trimming the sets
// loaded longest ago. The filled slots always form one run from slot 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "gfx/sprites/sprite_sets.h"

inline constexpr int32_t kBodySlotCount = 400;
inline constexpr int32_t kCostumeSlotCount = 300;
inline constexpr int32_t kNpcSlotCount = 300;

// A slot's look-up fields folded into one word, never 0 (the tag of an empty slot), so that a
// search reads a packed array of words instead of every slot.
inline uint64_t SlotTag(std::initializer_list<int64_t> fields, std::string_view code = {}) {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  for (int64_t f : fields) h = (h ^ uint64_t(f)) * 0xFF51AFD7ED558CCDull;
  for (char c : code) h = (h ^ uint8_t(c)) * 0xC4CEB9FE1A85EC53ull;
  return (h ^ (h >> 31)) | 1;
}

struct TBodySlot : TSpriteFrames {
  int32_t Model = 0;  // 0: empty
  int32_t Action = 0;
  int32_t Direction = 0;
  int32_t Under = 0;  // 1: the under-layer set
  TStampedPalette Palette;
  bool Filled() const { return Model != 0; }
  static uint64_t TagOf(int32_t model, int32_t action, int32_t direction, int32_t under) {
    return SlotTag({model, action, direction, under});
  }
  uint64_t Tag() const { return Filled() ? TagOf(Model, Action, Direction, Under) : 0; }
};

struct TCostumeSlot : TSpriteFrames {
  int32_t Model = 0;   // 0: empty
  int32_t Action = 0;  // after the exchange of model 4's actions
  int32_t Direction = 0;
  std::string Code;          // four-character costume code
  int32_t PaletteIndex = 0;  // costume palette record
  bool Filled() const { return Model != 0; }
  static uint64_t TagOf(int32_t model, int32_t action, int32_t direction, std::string_view code) {
    return SlotTag({model, action, direction}, code);
  }
  uint64_t Tag() const { return Filled() ? TagOf(Model, Action, Direction, Code) : 0; }
};

struct TNpcSlot : TSpriteFrames {
  int32_t Sprite = 0;  // 0: empty
  int32_t Action = 0;
  int32_t Direction = 0;
  TStampedPalette Palette;
  bool Filled() const { return Sprite != 0; }
  static uint64_t TagOf(int32_t sprite, int32_t action, int32_t direction) {
    return SlotTag({sprite, action, direction});
  }
  uint64_t Tag() const { return Filled() ? TagOf(Sprite, Action, Direction) : 0; }
};

// One cache's slots with their tags (each slot's Tag(), kept beside them), its cursor (the slot
// most recently filled) and byte count.
template <class Slot>
struct TSlotRing {
  std::span<Slot> slots;
  std::span<uint64_t> tags;
  int32_t& cursor;
  int32_t& bytes;

  // The slot holding a set that `matches` (whose tag is `tag`), or -1 after moving the cursor to
  // where a new set goes: the first empty slot, or the next slot round the ring when none is
  // empty.
  template <class Match>
  int32_t Search(uint64_t tag, Match matches) {
    const int32_t n = int32_t(slots.size());
    for (int32_t i = 0; i < n; ++i) {
      if (tags[i] == tag && matches(slots[i])) return i;
      if (tags[i] == 0) {
        cursor = i;
        return -1;
      }
    }
    cursor = (cursor + 1) % n;
    return -1;
  }

  void Free(int32_t i) {
    if (i < 0 || i >= int32_t(slots.size()) || !slots[i].Filled()) return;
    bytes -= slots[i].Size;
    slots[i] = Slot{};
    tags[i] = 0;
  }

  // Puts a loaded set into the cursor's slot, freeing what was there.
  void Store(Slot&& loaded) {
    Free(cursor);
    bytes += loaded.Size;
    slots[cursor] = std::move(loaded);
    tags[cursor] = slots[cursor].Tag();
  }

  // Frees the sets loaded longest ago until the bytes fit the budget, closing the gaps so the
  // survivors keep their order. A set that alone exceeds the budget stays, in slot 0.
  void Trim(int32_t budget) {
    const int32_t c = cursor, n = int32_t(slots.size());
    for (int32_t s = c + 1; s < n; ++s) {
      Free(s);
      if (bytes <= budget) {
        std::rotate(slots.begin() + c + 1, slots.begin() + s + 1, slots.end());
        std::rotate(tags.begin() + c + 1, tags.begin() + s + 1, tags.end());
        return;
      }
    }
    for (int32_t s = 0; s < c; ++s) {
      Free(s);
      if (bytes <= budget) {
        std::rotate(slots.begin(), slots.begin() + s + 1, slots.begin() + c + 1);
        std::rotate(tags.begin(), tags.begin() + s + 1, tags.begin() + c + 1);
        cursor = c - s - 1;
        return;
      }
    }
    std::swap(slots[0], slots[c]);
    std::swap(tags[0], tags[c]);
    cursor = 0;
  }
};
