// The fixed tables of the per-role settings: the option texts, the options the server keeps,
// the talk button's captions, the material filter's groups and the item list of the strong box.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/id_ranges.h"

struct OptionText {
  const char* on;
  const char* off;
};
// Options 1..32 at index n - 1.
extern const std::array<OptionText, 32> kOptionTexts;

// An option the server keeps, with its request code, in report order.
struct ReportedOption {
  uint8_t option;
  uint8_t code;
};
extern const std::array<ReportedOption, 12> kReportedOptions;
inline constexpr uint8_t kInvertedReportOption = 22;

// The caption of a talk channel; nullptr for a channel without one.
const char* TalkChannelCaption(uint8_t channel);

// The channel shown at each place of the channel window (channel numbers 1..13).
inline constexpr std::array<uint8_t, 13> kChannelWindowOrder = {1, 3, 7,  4,  5,  6, 8,
                                                                2, 9, 10, 11, 12, 13};

// A group of the material filter: consecutive flag bytes of filter A or B from `firstByte` on,
// one per item number of the ranges in order.
struct MaterialGroup {
  bool filterB;
  uint16_t firstByte;
  std::span<const IdRange> items;
};
extern const std::array<MaterialGroup, 10> kMaterialGroups;

extern const std::span<const IdRange> kStrongBoxItems;
