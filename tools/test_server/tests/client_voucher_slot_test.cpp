// End to end, the voucher slot machine that money plays (NPC service 196 of scene 1001): it
// opens modal over the world, its knob sends the play request, and the server's result spins the
// reels to a stop on the prize, which it announces.
#include <string>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientVoucherSlotTest : public ClientTest {};

constexpr int kLabaLeft = 75, kLabaTop = 50, kLabaWidth = 622;
constexpr uint16_t kLabaYellow = 0xFFE0;

// The reel windows (120 x 120 at 40 + 210r, 80 in the window) show the same picture, and one
// with more than a few lit pixels.
bool ReelsShowOneCell(const Image& shot) {
  int lit = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      const uint32_t first = shot.At(kLabaLeft + 40 + x, kLabaTop + 80 + y);
      for (int r = 1; r < 3; ++r)
        if (shot.At(kLabaLeft + 40 + 210 * r + x, kLabaTop + 80 + y) != first) return false;
      lit += first != 0;
    }
  }
  return lit > 1000;
}

std::string RunLabaService(int service) {
  for (size_t i = 0; i < std::size(kSceneServices); ++i) {
    if (kSceneServices[i] == service) return "send 125 l:0 w:" + std::to_string(i) + "\n";
  }
  return "";
}

TEST_F(ClientVoucherSlotTest, TheKnobPlaysAndTheResultSpinsToAnAnnouncedStop) {
  boxClicksUntil_ = 0;
  const std::string knob = At(kLabaLeft + kLabaWidth + 20, kLabaTop + 50);
  const int exitCode = Play(
      kLoginSteps + "enter-world 51 1001 800 600 attr:60:70000\narrive\n" + RunLabaService(196) +
          "expect 49 = 88\n"
          "send 190 b:16 w:28056\n",
      {{320, "move 600 560"},
       {324, "shot laba_open.bmp"},
       {326, "move " + knob},
       {330, "click " + knob},
       {336, "move 600 560"},
       {420, "shot laba_spinning.bmp"},
       {1400, "shot laba_stopped.bmp"},
       {1404, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(49).size(), 1u);
  const ClientDrawing drawing = Drawing();
  const Image open = Shot("laba_open.bmp"), spinning = Shot("laba_spinning.bmp"),
              stopped = Shot("laba_stopped.bmp");
  EXPECT_TRUE(drawing.Shows(open, "Laba01", kLabaLeft, kLabaTop, Rect{0, 0, 180, 30}));
  // The title is centred between x 200 and 420 (five double-byte characters).
  EXPECT_TRUE(drawing.ShowsText(open, "欢乐拉霸送", kLabaYellow, kLabaLeft + 270, kLabaTop + 35,
                                100));
  EXPECT_FALSE(drawing.ShowsText(open, "开奖中...", kLabaYellow, kLabaLeft + 275,
                                 kLabaTop + 236, 100))
      << "no status before a result";
  EXPECT_TRUE(drawing.ShowsText(spinning, "开奖中...", kLabaYellow, kLabaLeft + 275,
                                kLabaTop + 236, 100));
  // 28056 is a board item: every reel stops on it, and the status names it.
  EXPECT_TRUE(ReelsShowOneCell(stopped));
  EXPECT_TRUE(drawing.ShowsText(stopped, "获得九转还魂丹", kLabaYellow, kLabaLeft + 255,
                                kLabaTop + 236, 120));
}

}  // namespace
