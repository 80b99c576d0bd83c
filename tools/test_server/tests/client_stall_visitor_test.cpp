// End to end, the home sales stall's visitor: the own role stands in another role's house
// (interior 23001 of plot 1, owner 20002), the stall's goods come (188.24, one good at 100), the
// visitor's window shows them, a press marks the good and the buy button sends the purchase
// ([158][23] with the good's slot, item, value and kind); the server's success answer (188.28)
// closes the window, which leaves the stall ([158][28]), and tells the player.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

// The window stands at (135, 58); its points are given relative to it.
constexpr int kVisitorStallLeft = 135, kVisitorStallTop = 58;
constexpr uint16_t kVisitorStallTitle = 31, kVisitorStallWhite = 0xFFFF, kVisitorStallYellow = 0xFFE0;

std::string OnVisitorStall(int x, int y) { return At(kVisitorStallLeft + x, kVisitorStallTop + y); }

// The house list of village 21000 makes role 20002 the owner of plot 1; the own role 10001
// visits it. One good: item 28001, value 1, kind 0, at 100.
const std::string kVisitorEntry = kLoginSteps +
                                  "enter-world 51 23001 816 304 attr:60:5000000\n"
                                  "arrive\n"
                                  "send 188 b:16 w:21000 l:20002 l:0 b:1 b:1 b:1 b:1 b:0 b:0 z:16\n"
                                  "send 188 b:10 w:0 b:1\n"
                                  "send 188 b:24 w:28001 w:1 b:0 l:100\n";

class ClientStallVisitorTest : public ClientTest {};

TEST_F(ClientStallVisitorTest, AVisitorMarksAGoodBuysItAndTheAnswerClosesTheStall) {
  boxClicksUntil_ = 0;
  const std::string line = OnVisitorStall(140, 79 + 5);
  const std::string buy = OnVisitorStall(339 + 38, 359 + 15);
  EventSteps steps = {{296, "move 700 580"},      {300, "shot stall.bmp"},
                      {302, "move " + line},      {304, "click " + line},
                      {306, "move 700 580"},      {310, "shot marked.bmp"},
                      {312, "move " + buy},       {314, "click " + buy}};
  std::vector<std::string> strip;
  for (const auto& step : ShotsAt("bought", {330, 360, 390, 420, 450}, strip)) {
    steps.push_back(step);
  }
  steps.push_back({460, "quit"});
  const int exitCode = Play(kVisitorEntry +
                                "expect 158 23\n"
                                "send 188 b:28\n"
                                "expect 158 28\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(158).size(), 2u) << ClientLogs();
  EXPECT_EQ(Received(158)[0], std::string("\x9E\x17\x01\x61\x6D\x01\x00\x00", 8))
      << "slot 1, item 28001, value 1, kind 0";
  EXPECT_EQ(Received(158)[1], std::string("\x9E\x1C", 2)) << "the stall left";
  const ClientDrawing drawing = Drawing();
  const Image stall = Shot("stall.bmp");
  EXPECT_TRUE(drawing.Shows(stall, "home12", kVisitorStallLeft + 80, kVisitorStallTop + 30, Rect{80, 30, 200, 45}));
  EXPECT_TRUE(drawing.ShowsLargeText(stall, "贩卖摊", kVisitorStallTitle, kVisitorStallLeft + 256,
                                     kVisitorStallTop + 20, 224));
  EXPECT_TRUE(drawing.ShowsText(stall, "品    名", kVisitorStallYellow, kVisitorStallLeft + 158,
                                kVisitorStallTop + 50, 90));
  EXPECT_TRUE(drawing.ShowsText(stall, "1", kVisitorStallWhite, kVisitorStallLeft + 92, kVisitorStallTop + 79, 90))
      << "the good's line number";
  EXPECT_TRUE(drawing.ShowsText(stall, "100", kVisitorStallWhite, kVisitorStallLeft + 243, kVisitorStallTop + 79, 90))
      << "its asking price";
  EXPECT_TRUE(drawing.ShowsText(stall, "5000000", 21, kVisitorStallLeft + 178, kVisitorStallTop + 362, 90))
      << "the own money";
  const Image marked = Shot("marked.bmp");
  EXPECT_TRUE(drawing.ShowsText(marked, "100", 21, kVisitorStallLeft + 434, kVisitorStallTop + 79, 90))
      << "the purchase total";
  EXPECT_TRUE(StripShows(strip, "你已成功买入点选物品"));
}

}  // namespace
