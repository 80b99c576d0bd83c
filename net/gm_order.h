// The mark the friend list puts before a friend's name; and, with the kit's records, the
// game-master order the senders keep for the server's answer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"

inline constexpr char kFriendTick[] = "“";
