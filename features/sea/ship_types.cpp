/*
 * Turns a ship type into its name; type 1 is index 0, and the bound 8 must match the table's
 * length.
 */
#include "features/sea/ship_types.h"

namespace {

constexpr const char* kShipTypeNames[] = {"小艇", "快艇",       "虎级战船", "龙级战船",
                                          "楼船", "铁甲大战船", "幽灵快艇", "爆炸船"};

}  // namespace

const char* ShipTypeName(int32_t type) {
  if (type < 1 || type > 8) return "";
  return kShipTypeNames[type - 1];
}
