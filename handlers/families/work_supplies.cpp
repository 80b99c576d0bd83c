/*
 * Tops up the automatic work's supplies: food moves into the quick-use slots or is requested from
 * the server, and a work state's tool is requested through a small table. Neither entry point
 * remembers a request, so a repeated call under the same conditions sends again.
 */
#include "handlers/families/work_supplies.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/requests_home.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

struct WorkStateTool {
  uint8_t state;
  uint16_t item;
  uint8_t requestKind;
};
constexpr std::array<WorkStateTool, 3> kWorkStateTools{
    {{3, 45010, 2}, {4, 45001, 3}, {5, 45007, 1}}};
constexpr uint8_t kWorkFoodRequestKind = 4;
constexpr int32_t kWorkFoodFillCount = 400;

}  // namespace

void TopUpWorkFood() {
  if (!wb_Role1 || wb_Role1->CountQuickSlotPieces(kWorkFood) != 0) return;
  if (wb_Role1->HasItem(kWorkFood, 0, 2)) {
    Reach<ShellPort>().FillQuickSlots(kWorkFood, kWorkFoodFillCount);
  } else if (HomeSender()) {
    HomeSender()->SendItemAck39(kWorkFoodRequestKind);
  }
}

void TopUpStateTool(uint8_t state) {
  if (!wb_Role1 || !HomeSender()) return;
  for (const WorkStateTool& tool : kWorkStateTools) {
    // Here a true HasItem, with 1 as its second argument, leads to a request; the food check
    // passes 0 and takes true as enough held. State 4 asks for item 45001 with kind 3.
    if (tool.state == state && wb_Role1->HasItem(tool.item, 1, 2)) {
      HomeSender()->SendItemAck39(tool.requestKind);
    }
  }
}
