// What the activity message's cases share: the notice line and the men of the scene.
#pragma once

#include <cstdint>
#include <string>

#include "handlers/families/activity_texts.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

// The man with the id while he is in the scene.
inline Twb_Man* ManInScene(int32_t id) {
  return ManManager ? ManManager->GetManById(id) : nullptr;
}

// The id is the own character's (slot 0 of the character manager).
inline bool IsOwnManId(int32_t id) {
  const Twb_Man* own = GetOwnMan();
  return own && own->Id() == id;
}
