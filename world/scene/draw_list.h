// The frame's list of objects near the view in depth order: by foot point, y then x, so that
// what stands lower covers what stands higher.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/scene/map/map_drawable.h"

struct TDrawItem {
  int32_t FootX = 0;           // secondary key
  int32_t FootY = 0;           // primary key
  MapDrawable* Obj = nullptr;  // none for a map element
  int32_t ElemNo = 0;          // the map element's number when Obj is none
  MapObjectKind Kind = MapObjectKind::kMan;
};

// Entries with an equal key are ordered as if each had been inserted into the sorted list on
// arrival: in front of the entries with its key, except while those are the first of the list;
// then directly after the first of them. The entries are kept in arrival order and put in depth
// order once, when the list is next read.
class TDrawList {
 public:
  static constexpr int32_t kCapacity = 2000;

  // A full list takes no more.
  void Add(const TDrawItem& item);
  void Clear();
  int32_t Count() const { return count_; }
  const TDrawItem& operator[](int32_t index) const {
    if (!ordered_) Order();
    return orderedItems_[size_t(index)];
  }

 private:
  void Order() const;

  std::array<TDrawItem, kCapacity> arrived_{};
  // Each arrival's place among the entries of its key (see Order).
  std::array<uint32_t, kCapacity> rank_{};
  int32_t count_ = 0;
  // The smallest key of the list so far; none while it is empty.
  int32_t minY_ = 0, minX_ = 0;
  mutable std::array<TDrawItem, kCapacity> orderedItems_{};
  mutable bool ordered_ = true;
};
