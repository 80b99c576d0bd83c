// What the activity message's cases share: the notice line, the men of the scene and the own man.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/core/social/held_players.h"
#include "handlers/families/activity_texts.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

// The id is the own character's (slot 0 of the character manager).
inline bool IsOwnManId(int32_t id) {
  const Twb_Man* own = GetOwnMan();
  return own && own->Id() == id;
}
