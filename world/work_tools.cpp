/*
 * Tests an item id against a fixed table of id ranges with a linear scan.
 */
#include "world/work_tools.h"

#include <algorithm>
#include <iterator>

namespace {

struct ToolSpan {
  uint16_t first, last;
};
// Both ends are inclusive: {44211, 44211} matches that single id, while 44212 falls in a gap.
constexpr ToolSpan kAltStateTools[] = {
    {16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222}, {44226, 44229}, {44231, 44231},
    {55001, 55003}, {55028, 55048}, {59601, 59630}, {59634, 59663}, {59667, 59696}};

}  // namespace

bool IsAltStateTool(uint16_t itemId) {
  return std::any_of(std::begin(kAltStateTools), std::end(kAltStateTools),
                     [itemId](ToolSpan s) { return itemId >= s.first && itemId <= s.last; });
}
