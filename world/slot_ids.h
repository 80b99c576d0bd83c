// The id index beside a manager's slots: one small array that a lookup scans instead of the
// objects themselves. An empty slot may keep the id of the object it held, so a match counts
// only where the slot holds an object.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

template <class T, size_t N>
int32_t FindId(const std::array<int32_t, N>& ids, const std::array<std::unique_ptr<T>, N>& slots,
               int32_t used, int32_t id) {
  const auto begin = ids.begin(), end = ids.begin() + used;
  for (auto it = std::find(begin, end, id); it != end; it = std::find(it + 1, end, id)) {
    if (slots[size_t(it - begin)]) return int32_t(it - begin);
  }
  return -1;
}
