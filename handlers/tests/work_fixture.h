// The world of the work, rest, errand, game and headquarters messages: the social fixture's own
// role and managers, a cursor, the event pack, and recording seams for the work areas, the
// event run, the dice windows, the headquarters windows, the cabinet, the
// bounty hunter, the sign-up window and the talk window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "handlers/tests/social_fixture.h"
#include "ui/ports/items_port.h"
#include "world/ports/trade_port.h"

struct WorkRecord {
  uint8_t workKind = 0;
  bool bidWindow = false, stockWindow = false, storeWindow = false;
  uint16_t pendingItem = 0, pendingValue = 0;
  uint8_t pendingVariant = 0;
  int32_t pendingCommand = 0, pendingCommandArg = 0;
};

class WorkTest : public SocialTest {
 protected:
  void SetUp() override;

  WorkRecord work;
};

// Joins the lines of a call's list with "|".
std::string JoinLines(const std::vector<std::string>& lines);
