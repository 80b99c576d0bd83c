// The object stalls' own placing: a stall carries the messages and owner name its list staged.
#include "world/scene/services/placed_objects.h"

int32_t TVorn_ItemNpcManager::AddStallObject(int32_t owner, uint8_t value, uint8_t style,
                                             int32_t x, int32_t y) {
  PlacedObject* stall = GetItemNpc(AddItemNpc(owner, PlacedKind::kStall, x, y, style, value));
  if (!stall) return -1;
  stall->messages = stagedMessages;
  stall->messageCount = stagedCount;
  stall->messageIndex = 0;
  stall->messageTime = 0;
  stall->messageColour = stagedColour;
  stall->ownerName = stagedOwnerName;
  return SlotOf(stall);
}
