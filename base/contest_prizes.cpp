/*
 * Holds the prize items of the three contest places and tests item numbers against them. The test
 * searches the whole table, so it does not tell which place an item belongs to.
 */
#include "base/contest_prizes.h"

#include <algorithm>

const std::array<std::array<uint16_t, 30>, 3> ContestPrizeTable = {{
    {12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198,
     18136, 18137},
    {12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196,
     18134, 18135},
    {12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194,
     18132, 18133, 14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837,
     11838, 18837, 18838, 12847},
}};

namespace {

bool IsPrize(int32_t item) {
  // The two shorter rows are filled up with zeros, so without this test 0 would be found as a
  // prize.
  if (item == 0) return false;
  return std::any_of(ContestPrizeTable.begin(), ContestPrizeTable.end(), [item](const auto& row) {
    return std::find(row.begin(), row.end(), item) != row.end();
  });
}

}  // namespace

bool AnyListedItem(int32_t a, int32_t b, int32_t c) {
  return IsPrize(a) || IsPrize(b) || IsPrize(c);
}
