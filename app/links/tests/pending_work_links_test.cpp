// The stage controller's pending action as the sailing panel reads it when the ship leaves port.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/links/game_links.h"
#include "base/globals.h"
#include "base/port.h"
#include "handlers/core/pending_action.h"
#include "ui/ports/shell_port.h"

namespace {

TEST(PendingWorkLinksTest, OnlyWorkDoneAboardTheOwnShipGoesOnAtSea) {
  struct Case {
    uint8_t kind;
    bool ownShip;
    bool resumed;
  };
  // Both conditions have to hold: kind 4 goes on only with the own-ship flag set, and kind 3 is
  // refused even with it.
  const Case cases[] = {{4, true, true}, {4, false, false}, {3, true, false}, {0, false, false}};
  InstallGameLinks();
  for (const Case& c : cases) {
    Twb_PendingAction* pending = PendingAction();
    ASSERT_NE(pending, nullptr);
    pending->pendingKind = c.kind;
    pending->pendingShipOwner = c.ownShip;
    pending->savedTool.heldItemId = 45405;
    // Reset for each case, so a refused one must end with 0 while a resumed one receives the saved
    // tool's held item, 45405.
    int32_t item = 0;
    EXPECT_EQ(Reach<ShellPort>().PendingWorkAtSea(item), c.resumed) << int(c.kind);
    EXPECT_EQ(item, c.resumed ? 45405 : 0) << int(c.kind);
  }
  FreeAllGlobals();
}

}  // namespace
