// The game-master window's last order, kept for the server's answer, and the mark the friend
// list puts before a friend's name.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"

inline constexpr char kFriendTick[] = "“";

// The game-master window's fields that keep the last order for the server's answer.
struct GmOrder {
  int32_t target = 0;
  uint8_t command = 0;
  uint8_t days = 0;
  std::string text;
};
