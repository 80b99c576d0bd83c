// The destination picker's place categories: their labels, where the labels stand on the
// screen, and their places in list order.
#pragma once

#include <cstdint>
#include <span>

struct PlaceGroup {
  const char* label;
  int32_t x, y;
  std::span<const char* const> places;
};

inline constexpr int32_t kPlaceCategories = 6;
// Category 0 to 5; the last holds every place, in an order of its own.
const PlaceGroup& GetPlaceCategory(int32_t category);
