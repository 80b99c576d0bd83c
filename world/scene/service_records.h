// The records the NPC services and the effect interpreter exchange with the ports they reach:
// talk pages, the shared selection list and house doors.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "world/ports/events_port.h"

// The shared selection list as a service sets it up; settings left at their blank value keep
// what the list has.
struct ListMenu {
  std::string picture;
  int32_t left = 0, top = 0, width = 0, height = 0;
  std::string title;
  uint16_t titleColour = 0;
  uint8_t titleTop = 0;  // 0 unchanged
  bool largeTitle = false;
  uint16_t lineColour = 31;
  uint8_t lineLeft = 0;  // 0 centred
  std::vector<std::string> lines;
  uint8_t mode = 1;        // 1 text lines, 2 a scrolling list
  uint8_t lineHeight = 0;  // mode 1
  int16_t textTop = 0;     // mode 1
  int32_t value = 0;       // a number the option procedure reads back
  std::function<void(int32_t line)> chosen;
  std::function<void(int32_t index)> hovered;  // the 0-based line under the mouse
};
