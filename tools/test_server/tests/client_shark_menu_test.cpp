// End to end, the pet shark's menu: the server sends the shark's record (172.14), its NPC
// service (147, run by message 125) opens the menu over the world with the shark's name and
// values; feeding asks first and sends [159][12], renaming sends [159][16] with the typed name,
// the points window spends a point on strength and sends [159][18], and training sends [159][9]
// and starts its game, which closes the menu. The qiankun pill in the bag opens the points window
// in its pill mode; the point it moves goes out as [159][29], and the server's success (172.38)
// takes the pill from the bag.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSharkMenuTest : public ClientTest {};

constexpr int kSharkMenuX = 133, kSharkMenuY = 90;
constexpr int kSharkPointsX = 250, kSharkPointsY = 150;
constexpr uint16_t kSharkWhite = 0xFFFF, kSharkBlue = 31;

// The menu's action button k (0 train ... 5 discard), 72 x 28 from x 28 + 81 k, y 367.
std::string SharkButton(int k) {
  return At(kSharkMenuX + 28 + 81 * k + 36, kSharkMenuY + 367 + 14);
}

// The record: "大白", id 7, strength 40, speed 20, stamina 30, burst 50, fullness 50, blue,
// training 120, 3 points; nothing taken or played today.
std::string SharkRecordHex(const std::string& fullness) {
  return "04B4F3B0D7000000000000000000000000"  // name
         "07000000"                            // id
         "28141E32" + fullness + "02" "7800" "03"  // attributes, fullness, colour, training, points
         "00000000" "00000000"                 // pills, today's counts, reserved
         + std::string(2 * (24 + 12), '0');    // values A, B, C and the rest
}
const std::string kSharkRecordHex = SharkRecordHex("32");

// Message 125 running the NPC service (146 buy a shark, 147 the menu, 148 the race hall).
std::string RunSharkService(int service = 147) {
  const auto* at = std::find(std::begin(kSceneServices), std::end(kSceneServices), service);
  return "send 125 l:0 w:" + std::to_string(at - std::begin(kSceneServices)) + "\n";
}

// Without a shark the hall is refused and buying sends [159][8]; with the shark the server then
// gives, a second purchase is refused, the hall at fullness 10 is refused, and at fullness 11 the
// hall request [159][19] goes out and the hall window shows.
TEST_F(ClientSharkMenuTest, TheServicesBuyASharkAndEnterTheRaceHall) {
  boxClicksUntil_ = 0;
  std::vector<int> ticks;
  for (int tick = 200; tick <= 700; tick += 10) ticks.push_back(tick);
  std::vector<std::string> strip;
  EventSteps events = ShotsAt("services", ticks, strip);
  events.push_back({760, "shot shark_hall.bmp"});
  events.push_back({770, "quit"});
  const int exitCode = Play(kLoginSteps + "enter-world 51 1001 800 600 attr:60:10000\n"
                                          "arrive\n" +
                                RunSharkService(148) + RunSharkService(146) +
                                "expect 159 = 08\n"
                                "wait 1500\n"
                                "send 172 b:14 x:" + SharkRecordHex("0A") + "\n" +
                                RunSharkService(146) + "wait 1500\n" + RunSharkService(148) +
                                "wait 1500\n"
                                "send 172 b:14 x:" + SharkRecordHex("0B") + "\n" +
                                RunSharkService(148) + "expect 159 = 13\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(159), (std::vector<std::string>{"\x9F\x08", "\x9F\x13"}))
      << "only the purchase and the hall request; the refusals send nothing";
  // The long refusal scrolls along the strip; its head is what a shot holds whole.
  for (const char* refusal : {"你没有鲨鱼了！", "你已经有鲨鱼了！", "饱食度不足"})
    EXPECT_TRUE(StripShows(strip, refusal)) << refusal;
  EXPECT_TRUE(Drawing().ShowsLargeText(Shot("shark_hall.bmp"), "斗鱼场比赛", 31, 150 + 190,
                                       35 + 45, 200))
      << "the race hall's title";
}

TEST_F(ClientSharkMenuTest, TheMenuFeedsRenamesSpendsPointsAndTrains) {
  boxClicksUntil_ = 0;
  const std::string boxOk = At(300 + 30 + 24, 200 + 89 + 10);
  const std::string inputOk = At(300 + 30 + 24, 200 + 149 + 10);
  const std::string plusStrength = At(kSharkPointsX + 116 + 7, kSharkPointsY + 65 + 7);
  const std::string pointsOk = At(kSharkPointsX + 70 + 20, kSharkPointsY + 200 + 10);
  const std::string minusStrength = At(kSharkPointsX + 136 + 7, kSharkPointsY + 65 + 7);
  const std::string plusSpeed = At(kSharkPointsX + 116 + 7, kSharkPointsY + 85 + 7);
  const std::string firstItem = At(kSharkMenuX + 75 + 21, kSharkMenuY + 226 + 21);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600 item:54106/1/0\n"
                                "arrive\n"
                                "send 172 b:14 x:" + kSharkRecordHex + "\n" +
                                RunSharkService() +
                                "expect 159 = 0C\n"
                                "expect 159 = 10 41 62\n"
                                "expect 159 = 12 29 14 1E 32 02\n"
                                "expect 159 = 1D 5A D3 01 00 00 27 15 1E 32\n"
                                "send 172 b:38 b:0\n"
                                "expect 159 = 09\n"
                                "expect 138 = 0F\n",
                            {{320, "move 600 560"},
                             {324, "shot shark_menu.bmp"},
                             {326, "move " + SharkButton(1)},
                             {328, "click " + SharkButton(1)},  // feed
                             {334, "shot shark_feed_ask.bmp"},
                             {336, "move " + boxOk},
                             {338, "click " + boxOk},
                             {354, "shot shark_feeding.bmp"},
                             {356, "move " + SharkButton(4)},
                             {358, "click " + SharkButton(4)},  // rename
                             {362, "type Ab"},
                             {366, "move " + inputOk},
                             {368, "click " + inputOk},
                             {372, "move " + SharkButton(3)},
                             {374, "click " + SharkButton(3)},  // points
                             {378, "move " + plusStrength},
                             {380, "click " + plusStrength},
                             {384, "shot shark_points.bmp"},
                             {386, "move " + pointsOk},
                             {388, "click " + pointsOk},
                             {392, "move " + firstItem},
                             {394, "click " + firstItem},  // the qiankun pill
                             {398, "move " + minusStrength},
                             {400, "click " + minusStrength},
                             {402, "move " + plusSpeed},
                             {404, "click " + plusSpeed},
                             {408, "shot shark_pill.bmp"},
                             {410, "move " + pointsOk},
                             {412, "click " + pointsOk},
                             {420, "move 600 560"},
                             {424, "shot shark_pill_used.bmp"},
                             {426, "move " + SharkButton(0)},
                             {428, "click " + SharkButton(0)},  // train
                             {436, "shot shark_trained.bmp"},
                             {440, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image menu = Shot("shark_menu.bmp"), ask = Shot("shark_feed_ask.bmp"),
              points = Shot("shark_points.bmp"), pill = Shot("shark_pill.bmp"),
              used = Shot("shark_pill_used.bmp"), trained = Shot("shark_trained.bmp");
  EXPECT_TRUE(drawing.Shows(menu, "WexF005", kSharkMenuX + 40, kSharkMenuY, Rect{40, 0, 480, 40}));
  EXPECT_TRUE(drawing.Shows(menu, "WexS3", kSharkMenuX + 139, kSharkMenuY + 45,
                            Rect{0, 0, 260, 120}))
      << "the blue shark";
  EXPECT_TRUE(drawing.ShowsText(menu, "大白", kSharkWhite, kSharkMenuX + 66, kSharkMenuY + 180, 100));
  const char* lines[] = {"力量:40", "速度:20", "体力:30", "爆发力:50",
                         "训练度:120", "饱食度:50", "点数:3"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(drawing.ShowsText(menu, lines[i], kSharkWhite, kSharkMenuX + 309,
                                  kSharkMenuY + 189 + 23 * i, 200))
        << lines[i];
  }
  EXPECT_TRUE(drawing.ShowsText(ask, "喂食一次需花费10000", 0x0841, 300 + 18, 200 + 24, 160))
      << "the feeding question, its first line";
  const Image feeding = Shot("shark_feeding.bmp");
  EXPECT_TRUE(drawing.Shows(feeding, "WexSF1", kSharkMenuX + 92, kSharkMenuY + 75,
                            Rect{0, 0, 350, 4}))
      << "the feeding backdrop's edge around the animation";
  EXPECT_FALSE(drawing.ShowsText(feeding, "喂食一次需花费10000", 0x0841, 300 + 18, 200 + 24, 160))
      << "the question closed once answered";
  EXPECT_TRUE(drawing.Shows(points, "ash002", kSharkPointsX + 20, kSharkPointsY + 165, Rect{20, 165, 240, 195}));
  EXPECT_TRUE(drawing.ShowsText(points, "41", kSharkBlue, kSharkPointsX + 168,
                                kSharkPointsY + 65, 40))
      << "strength raised by the point spent";
  EXPECT_TRUE(drawing.ShowsText(points, "2", kSharkBlue, kSharkPointsX + 68, kSharkPointsY + 145,
                                40))
      << "two points left";
  EXPECT_TRUE(drawing.ShowsLargeText(points, "调整属性", kSharkBlue, kSharkPointsX + 79,
                                     kSharkPointsY + 20, 120));
  EXPECT_TRUE(drawing.ShowsLargeText(pill, "鲨鱼乾坤丹", kSharkBlue, kSharkPointsX + 67,
                                     kSharkPointsY + 20, 140));
  EXPECT_TRUE(drawing.ShowsText(pill, "39", kSharkBlue, kSharkPointsX + 168, kSharkPointsY + 65,
                                40))
      << "a point taken from strength";
  EXPECT_TRUE(drawing.ShowsText(pill, "21", kSharkBlue, kSharkPointsX + 168, kSharkPointsY + 85,
                                40))
      << "and given to speed";
  EXPECT_TRUE(drawing.Shows(used, "WexF005", kSharkMenuX + 75, kSharkMenuY + 226,
                            Rect{75, 226, 91, 262}))
      << "the used pill left the first item place (its left part, beside the feeding)";
  EXPECT_FALSE(drawing.Shows(menu, "WexF005", kSharkMenuX + 75, kSharkMenuY + 226,
                             Rect{75, 226, 91, 262}))
      << "the pill showed there before";
  EXPECT_FALSE(drawing.Shows(trained, "WexF005", kSharkMenuX + 40, kSharkMenuY, Rect{40, 0, 480, 40}))
      << "the menu closed for the training";
}

}  // namespace
