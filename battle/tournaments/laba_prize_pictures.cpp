/*
 * Turns a prize item number into its picture name by scanning a short table of number ranges.
 */
#include "battle/tournaments/laba_prize_pictures.h"

#include <algorithm>
#include <iterator>

namespace {

// The three grades of one prize share its picture.
struct LabaPrizeRange {
  uint16_t first, last;
  const char* picture;
};

constexpr LabaPrizeRange kLabaPrizeRanges[] = {
    {28301, 28301, "Lab28282"}, {28307, 28307, "Lab28202"}, {28308, 28308, "Lab28170"},
    {34361, 34363, "Lab34110"}, {34381, 34383, "Lab34130"}, {34401, 34403, "Lab34150"},
    {34421, 34423, "Lab34170"}, {34441, 34443, "Lab34190"}, {34461, 34463, "Lab34210"}};

}  // namespace

std::string LabaPrizePictureName(uint16_t itemNumber) {
  const auto* found =
      std::find_if(std::begin(kLabaPrizeRanges), std::end(kLabaPrizeRanges),
                   [itemNumber](const LabaPrizeRange& r) {
                     // Both ends belong to the range: 34361, 34362 and 34363 give "Lab34110",
                     // while 34364 lies between two ranges and gives an empty string.
                     return itemNumber >= r.first && itemNumber <= r.last;
                   });
  return found == std::end(kLabaPrizeRanges) ? std::string() : found->picture;
}
