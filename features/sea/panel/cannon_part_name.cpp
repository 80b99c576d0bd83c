/*
 * Looks up a cannon by its 1-based place in the open panel's list, then finds that part id's
 * record in the panel's table copy.
 */
#include "features/sea/panel/cannon_part_name.h"

#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/ship_item_table.h"

std::string CannonPartName(int32_t number) {
  if (!CtrlBoat || number < 1 || size_t(number) > CtrlBoat->CannonParts.size()) return {};
  const std::vector<ShipItemRecord>& table = CtrlBoat->PartTable;
  const int32_t index = IndexOfShipItem(table, CtrlBoat->CannonParts[size_t(number - 1)]);
  return index < 0 ? std::string() : table[size_t(index)].name;
}
