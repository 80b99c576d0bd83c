/*
 * Takes a piece from a bag slot to the ground through a row of checks, each of which can end the
 * drop. A piece that passes is marked as pending, shown as a ground item by the client itself and
 * then reported to the server.
 */
#include "windows/items/item_drop.h"

#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "windows/items/item_form.h"
#include "windows/items/item_rules.h"
#include "windows/items/scene_numbers.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

constexpr uint16_t kPortableBag = 40943;
constexpr uint8_t kDroppable = 0, kDroppableInHand = 4;

void ShowItemLayout(int32_t layout) {
  if (ItemForm) ItemForm->ShowLayout(layout);
}

}  // namespace

void DropBagItem(int32_t bag, int32_t slot) {
  if (!wb_Role1 || bag < 1 || bag > 4 || slot < 0 || slot >= Twb_Role::kBagSlots) return;
  const ItemSideStates states = Reach<RolePort>().States();
  if (states.dropLocked) return;
  if (states.matchRunning) return Reach<ChatPort>().AddNotice("比赛中无法丢弃物品", 0);
  Twb_Role& role = *wb_Role1;
  ItemSlot& piece = role.bags[size_t(bag)][size_t(slot)];
  if (piece.id == 0 || (piece.state != kDroppable && piece.state != kDroppableInHand)) return;
  if (bag == 3 && piece.id == kPortableBag) {
    if (role.HasPocketItems()) return Reach<ChatPort>().AddNotice("请先卸下霹雳腰包上的东西", 0);
    ShowItemLayout(Twb_ItemForm::kPlainLayout);
  }
  if (!IsItemKindStorable(piece.id, 0)) return Reach<ChatPort>().AddNotice("此物品无法丢弃", 0);
  if (RefuseActivatedItem(piece.id, piece.value, piece.variant)) return;
  // Marked before the request goes out: the pending state is neither 0 nor 4, so a second drop of
  // the same slot stops at the state check above.
  piece.state = Twb_Role::kDropPending;
  uint16_t x = 0, y = 0;
  role.GetDropPoint(x, y);
  // A full ground list still lets the drop go: the server's confirmation lays the item down.
  if (GdItemManager) GdItemManager->AddItemEx(piece.id, piece.value, 0, -1, piece.variant, y, x);
  // Here x comes before y, while AddItemEx above takes y first.
  if (auto* sender = RoleSender()) sender->SendDropItem(piece.id, piece.value, piece.variant, x, y);
}
