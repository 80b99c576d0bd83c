// End to end, the PK of a player: the command panel's PK icon, the attack cursor while Ctrl is
// held, the question, and the fight asked for only on a man the own man can walk to.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPkTest : public ClientTest {};

// The steps of one PK: the command panel (指令 at the right edge), its action page, the PK icon;
// Ctrl held over a click on the man; then 确定 on the question.
EventSteps PkSteps(int tick, int manX, int manY, const std::string& shot) {
  const std::string man = std::to_string(manX) + " " + std::to_string(manY);
  return {
      {tick, "move 778 213"},      {tick + 2, "click 778 213"}, {tick + 6, "move 311 193"},
      {tick + 8, "click 311 193"}, {tick + 12, "move 253 225"}, {tick + 14, "click 253 225"},
      {tick + 24, "key-down 17"},  {tick + 26, "move " + man},  {tick + 28, "ctrl-click " + man},
      {tick + 30, "key-up 17"},    {tick + 34, "shot " + shot}, {tick + 38, "move 362 307"},
      {tick + 40, "click 362 307"}};
}

// On map 9001 the own man stands on the grass below the lake (408, 560, the screen's centre),
// Islander (5001) in the lake's middle (408, 360), which no walkable way reaches, and Walker
// (5002) on the grass beside him (500, 560). The PK of Islander asks and, confirmed, sends
// nothing; the PK of Walker, confirmed, sends the field action against him.
TEST_F(ClientPkTest, OnlyAManWithinWalkingReachIsFought) {
  boxClicksUntil_ = 0;
  // The box hides 250 ms after its button is pressed: the shots after an answer wait for that.
  EventSteps steps = PkSteps(296, 400, 70, "pk_island.bmp");
  steps.push_back({360, "shot pk_island_after.bmp"});
  for (auto& step : PkSteps(370, 492, 270, "pk_beside.bmp")) steps.push_back(step);
  steps.push_back({430, "shot pk_beside_after.bmp"});
  steps.push_back({440, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 408 560\n"
                                "arrive\n"
                                "man-appear 5001 9001 408 360 0 Islander 1 20\n"
                                "man-appear 5002 9001 500 560 0 Walker 1 20\n"
                                "expect 48\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> fights = Received(48);
  ASSERT_EQ(fights.size(), 1u) << "Islander is not fought";
  EXPECT_EQ(fights[0].substr(0, 5), Bytes{}.U8(48).U32(5002).str());
  const ClientDrawing drawing = Drawing();
  // The question's first line in the box at (300, 200).
  const auto asks = [&](const char* shot) {
    return drawing.ShowsText(Shot(shot), "PK其它玩家会有严重后", 0x0841, 318, 224, 170);
  };
  EXPECT_TRUE(asks("pk_island.bmp"));
  EXPECT_FALSE(asks("pk_island_after.bmp")) << "answered, the box is gone";
  EXPECT_TRUE(asks("pk_beside.bmp"));
}

}  // namespace
