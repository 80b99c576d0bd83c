/*
 * Composes the tooltip lines the hold strip paints, from a part's own record and the shipyard
 * screen's part table. A slot rectangle is first turned into a ship slot, whose part then gets the
 * same lines as a stock part, except in the captain's cabin.
 */
#include "features/sea/yard/build_stock_tips.h"

#include <cstdio>

#include "features/sea/ship_item_table.h"
#include "features/sea/yard/build_ship.h"

namespace {

constexpr int32_t kCaptainCabinSlot = 13;

std::string TipNumber(const char* label, int32_t value) {
  char text[48];
  std::snprintf(text, sizeof text, "%s%d", label, value);
  return text;
}

// The range or defence line of a part id; empty for an id without one.
std::string PartRoleLine(uint16_t partId) {
  static constexpr const char* kDefendedShells[] = {"雷火弹", "迅雷弹", "火鸟弹", "天弓弹",
                                                    "火炎弹"};
  if (partId == 20) return "射程：长程";
  if (partId == 21 || partId == 22) return "射程：中程";
  if (partId == 23 || partId == 24) return "射程：短程";
  // The id's distance from 40 picks the name: 42 gives index 2, the third one.
  if (partId >= 40 && partId <= 44) return std::string("防御：") + kDefendedShells[partId - 40];
  if (partId == 45) return "防御：雷火弹,火炎弹";
  return {};
}

}  // namespace

std::vector<std::string> PartTipLines(const TVorn_BuildShip& yard, const ShipPartRd& part) {
  std::vector<std::string> lines{part.name, TipNumber("耐久度：", part.durability)};
  const int32_t index = yard.IndexOfShipItem(part.partId);
  // A part outside the table still gets its name, durability and role line.
  if (index >= 0 && size_t(index) < yard.partTable.size()) {
    const ShipItemRecord& record = yard.partTable[size_t(index)];
    if (record.capacity != 0) lines.push_back(TipNumber("置入量：", record.capacity));
    lines.push_back(record.power != 0 ? TipNumber("影响动力：", record.power) : std::string());
  }
  std::string role = PartRoleLine(part.partId);
  if (!role.empty()) lines.push_back(std::move(role));
  return lines;
}

std::vector<std::string> SlotTipLines(const TVorn_BuildShip& yard, int32_t rectangle) {
  if (rectangle < 1 || rectangle > kYardSlotRects) return {};
  const int32_t slot = yard.RectangleSlot(rectangle);
  // An empty result makes DrawHoverHelp draw neither frame nor tip for this rectangle.
  if (slot < 1 || slot > kYardShipSlots || yard.slots[size_t(slot)].partId == 0) return {};
  if (slot == kCaptainCabinSlot) return {"舰长室"};
  return PartTipLines(yard, yard.slots[size_t(slot)]);
}
