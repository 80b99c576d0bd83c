// End to end, the own role's answers to the windows and the cursor: a tool taken from a
// quick-use slot comes back into the slot when its pick is cancelled.
#include <string>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientRoleLinksTest : public ClientTest {};

// The first quick-use slot of the control bar, and the inventory's first cell of a bag.
constexpr int kSlotX = 208, kSlotY = 556;
constexpr int kCellX = 249, kCellY = 211;

// How many points of the slot's square differ between two shots.
int SlotDifference(const Image& a, const Image& b) {
  int count = 0;
  for (int y = kSlotY - 16; y < kSlotY + 16; ++y) {
    for (int x = kSlotX - 16; x < kSlotX + 16; ++x)
      count += Rgb565Of(a.At(x, y)) != Rgb565Of(b.At(x, y));
  }
  return count;
}

std::string MouseAt(const char* action, int x, int y) {
  return std::string(action) + " " + std::to_string(x) + " " + std::to_string(y);
}

// The tool dragged from the third bag into the first quick-use slot shows there. A right press
// on the slot takes it in the hand and empties the slot; a right press on the ground cancels the
// pick and the slot shows the tool again; the next right press on the ground takes the tool up
// again for the same work, and the slot is empty again until that pick is cancelled too.
TEST_F(ClientRoleLinksTest, ACancelledToolPickRefillsItsQuickSlot) {
  boxClicksUntil_ = 0;  // in the game they would land on the windows
  static_assert(kSampleTool.kind == 35, "a tool of bag 3 that stands for its own bag slot");
  constexpr int kGroundX = 400, kGroundY = 250;
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400 item:" + std::to_string(kSampleTool.id) +
               "/0/1\n" + "send 49\n",
           {{300, "shot slot_empty.bmp"},
            {302, "click 778 150"},  // the inventory, its third bag
            {304, "click 778 150"},
            {306, "move 356 179"},
            {308, "click 356 179"},
            {312, MouseAt("move", kCellX, kCellY)},
            {314, MouseAt("press", kCellX, kCellY)},
            {318, MouseAt("move", kSlotX, kSlotY)},
            {320, MouseAt("release", kSlotX, kSlotY)},
            {322, "move 589 107"},  // the inventory closed by its close button
            {324, "click 589 107"},
            {330, "shot slot_filled.bmp"},
            {332, MouseAt("move", kSlotX, kSlotY)},
            {334, MouseAt("rclick", kSlotX, kSlotY)},
            {338, MouseAt("move", kGroundX, kGroundY)},
            {342, "shot slot_taken.bmp"},
            {344, MouseAt("rclick", kGroundX, kGroundY)},
            {350, "shot slot_refilled.bmp"},
            {352, MouseAt("rclick", kGroundX, kGroundY)},
            {358, "shot slot_again.bmp"},
            {360, MouseAt("rclick", kGroundX, kGroundY)},
            {366, "shot slot_back.bmp"},
            {370, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image empty = Shot("slot_empty.bmp"), filled = Shot("slot_filled.bmp");
  EXPECT_GT(SlotDifference(filled, empty), 100) << "the tool's icon in the slot";
  EXPECT_LT(SlotDifference(Shot("slot_taken.bmp"), empty), 20) << "the tool in the hand";
  EXPECT_LT(SlotDifference(Shot("slot_refilled.bmp"), filled), 20) << "the tool back in its slot";
  EXPECT_LT(SlotDifference(Shot("slot_again.bmp"), empty), 20) << "the tool taken up again";
  EXPECT_LT(SlotDifference(Shot("slot_back.bmp"), filled), 20) << "and back in its slot";
}

}  // namespace
