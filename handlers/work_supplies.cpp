/*
 * Restocks what a working role needs, taking work food from the own items first and asking the
 * server only when none is held. Neither call does anything without an own role.
 */
#include "handlers/work_supplies.h"

#include <array>

#include "handlers/item_seams.h"
#include "net/msg_sender.h"
#include "world/own_role.h"

namespace {

struct StateTool {
  uint8_t state;
  uint16_t item;
  uint8_t requestKind;
};
constexpr std::array<StateTool, 3> kStateTools{{{3, 45010, 2}, {4, 45001, 3}, {5, 45007, 1}}};
constexpr uint8_t kWorkFoodRequest = 4;
constexpr int32_t kWorkFoodFill = 400;

}  // namespace

void TopUpWorkFood() {
  // One piece left in the quick slots is enough to end the call.
  if (!wb_Role1 || wb_Role1->CountQuickSlotPieces(kWorkFood) != 0) return;
  if (wb_Role1->HasItem(kWorkFood, 0, 2)) {
    QuickSlotFiller().FillQuickSlots(kWorkFood, kWorkFoodFill);
  } else if (MsgSender) {
    MsgSender->SendItemAck39(kWorkFoodRequest);
  }
}

void TopUpStateTool(uint8_t state) {
  if (!wb_Role1 || !MsgSender) return;
  // State 4 looks for item 45001 and, if it is held, sends kind 3; a state outside the table sends
  // nothing.
  for (const StateTool& tool : kStateTools) {
    if (tool.state == state && wb_Role1->HasItem(tool.item, 1, 2)) {
      MsgSender->SendItemAck39(tool.requestKind);
    }
  }
}
