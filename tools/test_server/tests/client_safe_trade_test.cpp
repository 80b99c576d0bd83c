// End to end, the safe trade between two players: a game master's start opens the window, a
// piece dragged from the bag is asked into the offer and echoed there, the final question is
// answered yes, and the trade's completion closes the window.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// Without per-role settings the safe-trade switch (option 8) is on, as the message window is.
class ClientSafeTradeTest : public ClientTest {};

// The window at (150, 30): the first bag cell at (56, 134), the first own offer cell at
// (295, 79), 36 x 36; the OK/cancel box at (300, 200).
constexpr int kBagCellX = 150 + 56 + 18, kBagCellY = 30 + 134 + 18;
constexpr int kOwnCellX = 150 + 295 + 18, kOwnCellY = 30 + 79 + 18;

TEST_F(ClientSafeTradeTest, APieceIsOfferedEchoedAndTheTradeCompletes) {
  boxClicksUntil_ = 0;
  const unsigned item = kSampleWeapon.id;
  const std::string piece = std::to_string(item);
  std::vector<std::string> strip;
  EventSteps steps = {
      {300, "move 700 560"},
      {310, "shot trade_open.bmp"},
      {320, "move " + std::to_string(kBagCellX) + " " + std::to_string(kBagCellY)},
      {324, "press " + std::to_string(kBagCellX) + " " + std::to_string(kBagCellY)},
      {328, "move " + std::to_string(kOwnCellX) + " " + std::to_string(kOwnCellY)},
      {332, "release " + std::to_string(kOwnCellX) + " " + std::to_string(kOwnCellY)},
      {336, "move 700 560"},
      {360, "shot trade_question.bmp"},
      {364, "move 350 300"},
      {368, "click 350 300"}};
  for (const auto& step : ShotsAt("trade_done", {400, 430, 460, 490, 520}, strip))
    steps.push_back(step);
  steps.push_back({530, "quit"});
  const int exitCode = Play(kLoginSteps + "enter-world 51 9001 300 400 item:" + piece +
                                "/0/1\n"
                                "arrive\n"
                                "send 31 l:355 l:10001\n"
                                "expect 28 1\n"
                                "send 32 b:1 b:1 l:10001 b:1 w:4 w:" +
                                piece +
                                " w:0 b:1 b:1\n"
                                "send 35 b:4\n"
                                "expect 28 = 01 02 03\n"
                                "send 34\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> asked = Received(28);
  ASSERT_EQ(asked.size(), 2u) << ClientLogs();
  EXPECT_EQ(asked[0], Bytes({28, 1, 3, 1, 4, 0}).U16(uint16_t(item)).U16(0).U8(1).U8(1).str());
  EXPECT_EQ(asked[1], Bytes({28, 1, 2, 3}).str());

  const ClientDrawing drawing = Drawing();
  const Image open = Shot("trade_open.bmp");
  EXPECT_TRUE(drawing.Shows(open, "frm005s", 250, 50, Rect{100, 20, 400, 45})) << "the window";
  EXPECT_TRUE(drawing.ShowsOutlinedText(open, "GM355", 0xFFFF, 0xF800, 550, 80, 100, false, 0))
      << "the partner's name";
  const Image question = Shot("trade_question.bmp");
  EXPECT_TRUE(drawing.Shows(question, "add009", 320, 208, Rect{20, 8, 170, 18}))
      << "the final question's box";
  // The question wraps after its first nine characters.
  EXPECT_GE(
      drawing.FindText(question, "你确认要完成此交易", 0x0841, Rect{300, 200, 494, 333}).first, 0);
  EXPECT_FALSE(drawing.Shows(Shot(strip.back()), "frm005s", 250, 50, Rect{100, 20, 400, 45}))
      << "the window is gone";
  // After the drawing's checks: the strip's check makes a drawing of its own.
  EXPECT_TRUE(StripShows(strip, "交易完成"));
}

}  // namespace
