// End to end, the escort agency carried in the bag: the portable menu asks the server what was
// consigned to the own role, the collection window lists it, and the chosen line is collected.
#include <cstdio>
#include <string>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientEscortAgencyTest : public ClientTest {};

// The menu at (92, 12): its title at (221, 50), line i at (80, 100 + 28 i).
constexpr int kMenuX = 92, kMenuY = 12;
// The collection window at (250, 100): its list at (40, 70), the first line 10 lower and 20 in.
constexpr int kListX = 250 + 40 + 20, kFirstLineY = 100 + 70 + 10;
constexpr uint16_t kGreen = 2016, kWhite = 0xFFFF, kYellow = 0xFFE0, kBlue = 31;

// The item used by a right press in the third bag opens the menu; its second line sends [62];
// message 73 brings one consignment of Ann's, listed as the remedy's name padded to 25 bytes and
// her name; pressing the line and the collect button sends [63] with line number 1.
TEST_F(ClientEscortAgencyTest, ThePortableMenuAsksAndTheConsignedPieceIsCollected) {
  boxClicksUntil_ = 0;
  char world[96];
  std::snprintf(world, sizeof world, "enter-world 51 9001 300 400 item:%u/0/1\n",
                unsigned(kSamplePortableAgency.id));
  const int exitCode = Play(kLoginSteps + world +
                                "send 49\n"
                                "expect 62\n"
                                "send 73 s1:Ann w:28001 w:0 b:1\n"
                                "expect 63 = .. 01\n",
                            {{302, "click 778 150"},
                             {304, "click 778 150"},  // the inventory
                             {306, "move 356 179"},
                             {308, "click 356 179"},  // its third bag
                             {312, "move 249 211"},
                             {314, "rclick 249 211"},  // the portable agency's cell
                             {320, "move 600 560"},
                             {324, "shot escort_menu.bmp"},
                             {326, "move 200 146"},
                             {328, "click 200 146"},  // "2. 请问有托运给我的物品吗?"
                             {350, "move 600 560"},
                             {354, "shot escort_list.bmp"},
                             {356, "move 320 185"},
                             {358, "click 320 185"},  // the first line
                             {360, "move 600 560"},
                             {364, "shot escort_chosen.bmp"},
                             {366, "move 455 425"},
                             {368, "click 455 425"},  // the collect button
                             {376, "shot escort_done.bmp"},
                             {380, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image menu = Shot("escort_menu.bmp"), list = Shot("escort_list.bmp"),
              chosen = Shot("escort_chosen.bmp"), done = Shot("escort_done.bmp");
  EXPECT_TRUE(drawing.Shows(menu, "alf001", kMenuX, kMenuY, Rect{0, 0, 599, 40}));
  EXPECT_TRUE(drawing.ShowsOutlinedText(menu, "随 身 镖 局", kGreen, 0, kMenuX + 221, kMenuY + 50,
                                        154, true, 0));
  EXPECT_TRUE(drawing.ShowsText(menu, "2. 请问有托运给我的物品吗?", kWhite, kMenuX + 80,
                                kMenuY + 128, 400));
  EXPECT_EQ(Received(62).size(), 1u);
  // The line: the remedy's name, spaces to 25 bytes, then the sender.
  const std::string line = std::string("金创药") + std::string(19, ' ') + "Ann";
  EXPECT_TRUE(drawing.Shows(list, "get001", 250, 100, Rect{0, 0, 370, 20}));
  EXPECT_TRUE(drawing.ShowsText(list, line, kWhite, kListX, kFirstLineY, 8 * 28));
  EXPECT_TRUE(drawing.ShowsText(list, "多选->加按Shift或Ctrl，按右键取消", kYellow, 250 + 40,
                                100 + 25, 300));
  EXPECT_TRUE(drawing.ShowsText(list, "镖局内已有1种物品", 0xFE04, 250 + 238, 100 + 330, 200));
  // Chosen, the line is yellow on blue.
  EXPECT_TRUE(drawing.ShowsOutlinedText(chosen, line, kYellow, kBlue, kListX, kFirstLineY, 8 * 28,
                                        false, 0));
  EXPECT_EQ(Received(63).size(), 1u);
  EXPECT_FALSE(drawing.Shows(done, "get001", 250, 100, Rect{0, 0, 370, 20}))
      << "the window left with the collection";
}

}  // namespace
