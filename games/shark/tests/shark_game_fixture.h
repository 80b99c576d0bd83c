// The shark games hosted as the client hosts them (the action games' fixture), on the kit's
// clock, with the mouse parked and the shark requests ([159]) taken apart from the host's.
#pragma once

#include <string>
#include <vector>

#include "games/action/tests/action_game_fixture.h"
#include "gfx/mouse_over.h"
#include "tests/support/queued_requests.h"
#include "ui/kit_clock.h"

class SharkGameTest : public ActionGameTest {
 protected:
  void SetUp() override {
    ActionGameTest::SetUp();
    MainLoopClock = 500000;
    ::MouseX = ::MouseY = 599;  // below every place of the sharks
  }
  void TearDown() override {
    MainLoopClock = 0;
    ActionGameTest::TearDown();
  }
  // The [159] requests sent since the last call; the host's own messages are dropped.
  static std::vector<std::string> SharkRequests() {
    std::vector<std::string> sent;
    for (const std::string& r : TakeQueuedRequests()) {
      if (r.rfind("9F", 0) == 0) sent.push_back(r);
    }
    return sent;
  }
};
