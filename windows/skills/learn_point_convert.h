// The learning-point conversion that item 48035 asks about: the player holding one of the three
// conversion items is asked whether to convert, and yes sends the request. The holder counts
// the items and is freed before the answer comes; the answer needs nothing of it.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

struct TClrLearnPt {
  static constexpr std::array<uint16_t, 3> kItems = {58182, 58265, 63524};
  // How many slots of bag 3 hold each conversion item.
  std::array<int32_t, 3> counts{};

  void CheckItems();
};

inline Global<TClrLearnPt> LearnPointHolder;

// Makes the holder when there is none and asks, or tells that no conversion item is held.
void OpenLearnPointConversion();
void ReleaseLearnPointHolder();
void ConvertConfirmed(bool confirmed);
