// End to end, two NPC services the server runs by naming their effects in scene 1001 (message
// 125): the building-material shop, whose amounts and purchase go out as one request, and the
// bounty hunter's licence and posting.
#include <string>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientMaterialsBountyTest : public ClientTest {};

// The entry at (800, 600) of scene 1001, with 50,000 money.
const std::string kEntry = "enter-world 51 1001 800 600 attr:60:50000\narrive\n";

// Message 125 running the scene's effect of the service.
std::string RunService(int service) {
  for (size_t i = 0; i < std::size(kSceneServices); ++i) {
    if (kSceneServices[i] == service) return "send 125 l:0 w:" + std::to_string(i) + "\n";
  }
  return "";
}

// The material window at (290, 85), its children from (298, 93): stone's plus at (120, 33), wood's
// at (120, 93), the buy button at (95, 280); its texts from its corner.
constexpr int kZoneLeft = 290, kZoneTop = 85, kClientLeft = 298, kClientTop = 93;
constexpr uint16_t kCyan = 0x07FF, kYellow = 0xFFE0, kWhite = 0xFFFF;

TEST_F(ClientMaterialsBountyTest, TwoStoneAndOneWoodAreBoughtInOneRequest) {
  boxClicksUntil_ = 0;
  const std::string stonePlus = At(kClientLeft + 126, kClientTop + 39);
  const std::string woodPlus = At(kClientLeft + 126, kClientTop + 99);
  const std::string buy = At(kClientLeft + 123, kClientTop + 295);
  const int exitCode =
      Play(kLoginSteps + kEntry + RunService(37) +
               // [147][15] stone 20,000, wood 10,000.
               "expect 147 = 0F 02 20 4E 00 00 01 10 27 00 00\n",
           {{320, "move 600 560"},
            {324, "shot zone_open.bmp"},
            // A pressed button takes no press until it has shown itself pressed for a while.
            {326, "move " + stonePlus},
            {328, "click " + stonePlus},
            {330, "move " + woodPlus},
            {332, "click " + woodPlus},
            {346, "move " + stonePlus},
            {348, "click " + stonePlus},
            {352, "move 600 560"},
            {356, "shot zone_chosen.bmp"},
            {358, "move " + buy},
            {360, "click " + buy},
            {366, "move 600 560"},
            {372, "shot zone_bought.bmp"},
            {376, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image open = Shot("zone_open.bmp"), chosen = Shot("zone_chosen.bmp"),
              bought = Shot("zone_bought.bmp");
  EXPECT_TRUE(
      drawing.Shows(open, "add010", kZoneLeft + 20, kZoneTop + 180, Rect{20, 180, 240, 270}));
  EXPECT_TRUE(
      drawing.ShowsText(open, "材料   价格      数量", kCyan, kZoneLeft + 20, kZoneTop + 15, 200));
  EXPECT_TRUE(drawing.ShowsText(open, "石头", kYellow, kZoneLeft + 20, kZoneTop + 40, 200));
  EXPECT_TRUE(drawing.ShowsText(open, "木材", kYellow, kZoneLeft + 20, kZoneTop + 100, 200));
  EXPECT_TRUE(
      drawing.ShowsText(open, "身上金钱:  50000", kCyan, kZoneLeft + 20, kZoneTop + 160, 200));
  EXPECT_TRUE(drawing.ShowsText(chosen, "20000", kWhite, kZoneLeft + 140, kZoneTop + 40, 200));
  EXPECT_TRUE(drawing.ShowsText(chosen, "10000", kWhite, kZoneLeft + 140, kZoneTop + 100, 200));
  EXPECT_TRUE(
      drawing.ShowsText(chosen, "总价:  30000", kCyan, kZoneLeft + 20, kZoneTop + 130, 200));
  EXPECT_EQ(Received(147).size(), 1u);
  EXPECT_FALSE(
      drawing.Shows(bought, "add010", kZoneLeft + 20, kZoneTop + 180, Rect{20, 180, 240, 270}))
      << "the window closed with the purchase";
}

// The licence is asked for (and granted by 116); the posting asks the name in the shared box and
// the amount in the hunter's own, then goes out with both.
TEST_F(ClientMaterialsBountyTest, TheLicenceAndABountyOnANamedPlayer) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + kEntry + RunService(16) +
                                "expect 101\n"
                                "send 116 b:1\n" +
                                RunService(15) +
                                // [100][3]"Ann"[5000]
                                "expect 100 = 03 41 6E 6E 88 13 00 00\n",
                            {{320, "move 600 560"},
                             {324, "shot bounty_name.bmp"},
                             {326, "type Ann"},
                             {330, "key 13"},
                             {336, "shot bounty_amount.bmp"},
                             {338, "type 5000"},
                             {342, "key 13"},
                             {350, "shot bounty_posted.bmp"},
                             {354, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image name = Shot("bounty_name.bmp"), amount = Shot("bounty_amount.bmp");
  EXPECT_NE(drawing.FindText(name, "请输入悬赏对象姓名", 0x0841, Rect{300, 200, 494, 395}).first,
            -1);
  EXPECT_NE(drawing.FindText(amount, "请输入悬赏金额", 0x0841, Rect{300, 200, 494, 395}).first, -1);
  EXPECT_EQ(Received(101).size(), 1u);
  EXPECT_EQ(Received(100).size(), 1u);
}

}  // namespace
