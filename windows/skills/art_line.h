// One line of the windows that list the own role's arts for practice, point spending and
// self-study: the art, its level and its proficiency as the role holds them.
#pragma once

#include <cstdint>
#include <string>

struct ArtLine {
  std::string name;
  uint16_t id = 0;
  uint16_t level = 0;
  int32_t proficiency = 0;
};
