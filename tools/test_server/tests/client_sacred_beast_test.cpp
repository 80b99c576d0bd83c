// End to end, the sea headquarters' depot: on the headquarters map 2885 the command panel's
// "查询总坛物品" icon opens the depot window and asks the server ([166][6]); message 194
// sub-code 2 brings the stock, which the window adds to the facilities of the stored zone data
// (message 194 sub-code 1) and shows.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSacredBeastTest : public ClientTest {};

// The depot window at (101, 45): its lines from (130, 110), 22 apart, white.
constexpr int kDepotX = 101, kDepotY = 45;
constexpr uint16_t kDepotWhite = 0xFFFF, kDepotYellow = 0xFFE0;

// Three small mines (code 60) and a fort (code 30) placed: [count:2] and 9-byte records.
const std::string kZoneData =
    "send 194 b:1 w:4 b:60 w:5000 w:4000 l:100 b:60 w:5100 w:4000 l:100 b:60 w:5200 w:4000 l:100 "
    "b:30 w:5300 w:3000 l:5000\n";
// Two small mines (49057) and four gates (49055) in the depot: [item:2][3 bytes][count:2].
const std::string kDepotStock = "send 194 b:2 w:49057 w:0 b:0 w:2 w:49055 w:0 b:0 w:4\n";

TEST_F(ClientSacredBeastTest, TheDepotCommandListsPlacedAndStoredDevices) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + "enter-world 51 2885 300 400\narrive\n" + kZoneData +
                                "expect 166 6\n" + kDepotStock,
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // 指令
                             {302, "move 461 193"},
                             {304, "click 461 193"},  // the organisation page's tab
                             {308, "move 293 346"},
                             {310, "click 293 346"},  // 查询总坛物品 (5025)
                             {312, "move 700 570"},
                             {330, "shot depot.bmp"},
                             {332, "move 668 79"},
                             {334, "click 668 79"},  // the close button
                             {336, "move 700 570"},
                             {350, "shot depot_closed.bmp"},
                             {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> asked = Received(166);
  ASSERT_EQ(asked.size(), 1u) << ClientLogs();
  EXPECT_EQ(asked[0], std::string("\xA6\x06"));
  const ClientDrawing drawing = Drawing();
  const Image depot = Shot("depot.bmp"), closed = Shot("depot_closed.bmp");
  EXPECT_TRUE(drawing.Shows(depot, "alf001", kDepotX, kDepotY, Rect{0, 0, 500, 40}));
  EXPECT_TRUE(drawing.ShowsText(depot, "物品名称        全部数量       剩余数量", kDepotYellow,
                                kDepotX + 130, kDepotY + 88, 400));
  // Line 0 the fort: 1 placed, none stored; line 2 the gates: 4 stored; line 4 the small mines.
  EXPECT_TRUE(drawing.ShowsText(depot, "炮塔碉堡            1             0", kDepotWhite,
                                kDepotX + 130, kDepotY + 110, 400));
  EXPECT_TRUE(drawing.ShowsText(depot, "炮台", kDepotWhite, kDepotX + 130, kDepotY + 132, 400));
  EXPECT_TRUE(drawing.ShowsText(depot, "水闸门              4             4", kDepotWhite,
                                kDepotX + 130, kDepotY + 154, 400));
  EXPECT_TRUE(drawing.ShowsText(depot, "小水雷              5             2", kDepotWhite,
                                kDepotX + 130, kDepotY + 198, 400));
  EXPECT_FALSE(drawing.Shows(closed, "alf001", kDepotX, kDepotY, Rect{0, 0, 500, 40}));
}

}  // namespace
