// The organisation windows' pictures come in pairs: the name ending in "s" while the client shows
// simplified characters.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/simplified_chinese.h"
#include "ui/kit_draw.h"

inline int32_t OrgPicture(const char* name) {
  return FindKitPicture(IsSimplifiedChinese(0) ? std::string(name) + "s" : std::string(name));
}
