// The fixed tables of the mercenary and house purchase window: the ten hireable mercenary kinds,
// their figures and descriptions, the eight action modes, the plot groups that decide which
// house kinds a vacant plot takes, the house pictures and descriptions, and the line splitting
// of the window's longer texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rect.h"

struct MercenaryKind {
  const char* name;
  int32_t kindId, price;
  uint16_t level;
  int32_t experience, qi;  // the maximum qi equals the qi
};
inline constexpr size_t kMercenaryKinds = 10, kMercenaryActionModes = 8;
const std::array<MercenaryKind, kMercenaryKinds>& MercenaryKindTable();

// The kind's role picture (0 for an id outside the table) and the top its figure is drawn at.
int32_t FigureOfKind(int32_t kindId);
int32_t FigureTop(int32_t figure);
// Index into the kind descriptions: kind id - 43001, 0 for an id of 0 or less.
int32_t KindIndexOf(int32_t kindId);
// The kind's one-line description; empty past the table.
const char* KindDescription(int32_t index);

// An action mode's name and explanation; empty past mode 7.
const char* ActionModeName(uint8_t mode);
const char* ActionModeExplanation(uint8_t mode);

// The house kinds a plot of the village and town plot table (index 1..384) takes.
struct PlotGroupKinds {
  uint8_t first = 0, last = 0;  // 0: the index names no plot
};
PlotGroupKinds PlotGroupOf(int32_t plotIndex);
// The cell of a house kind 1..20 on the house picture sheet "home07".
Rect HousePictureCell(int32_t kind);
const char* HouseDescription(int32_t kind);

// The text cut into lines: a line ends after the first character whose last byte passes the
// limit, so it never cuts a double-byte character; a rest shorter than the limit is the last.
std::vector<std::string> SplitMercenaryText(std::string_view text, size_t limit);
