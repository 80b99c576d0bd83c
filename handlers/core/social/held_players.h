// Lookups the handlers share: the players the client holds, the men on the map and the own
// role's id, each answering "none" when the manager or the record is missing.
#pragma once

#include <cstdint>
#include <string>

class Twb_Man;
struct Twb_Player;

Twb_Player* HeldPlayer(int32_t id);
Twb_Man* ManOnMap(int32_t id);
// Twb_NoteForm.AddNotice with colour 0, the handlers' usual way to tell the player.
void Notice(const std::string& text);
// The item's name in the item table; an item without a record there drops the message.
std::string TabledItemName(uint16_t item);
