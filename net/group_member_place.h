// A group member's place, as the group movement requests carry it.
#pragma once

#include <cstdint>

struct GroupMemberPlace {
  int32_t id = 0;
  int32_t x = 0, y = 0;
};
