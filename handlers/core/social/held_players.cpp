/*
 * Wraps manager and item table lookups so that callers need not check for a missing manager.
 */
#include "handlers/core/social/held_players.h"

#include "base/errors.h"
#include "base/item_table.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/item_rules.h"

Twb_Player* HeldPlayer(int32_t id) {
  // Players are fetched by index, so the id is translated first.
  return PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(id)) : nullptr;
}

Twb_Man* ManOnMap(int32_t id) {
  return ManManager ? ManManager->GetManById(id) : nullptr;
}

void Notice(const std::string& text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

std::string TabledItemName(uint16_t item) {
  // Index 0 stands for no record, so it is refused before the name is read.
  if (ItemIndexOf(item) == 0)
    throw RangeError("item " + std::to_string(item) + " is not in the item table");
  return ItemName(item);
}
