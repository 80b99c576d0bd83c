// End to end, the advanced-equipment repair window: another player's repair request (189.11)
// opens it modal over the map with the asker's notice, and its cancel button closes it and tells
// the server ([160][17][2]).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientRepairTest : public ClientTest {};

TEST_F(ClientRepairTest, ARepairRequestOpensTheWindowAndItsCancelTellsTheServer) {
  boxClicksUntil_ = 0;
  constexpr int left = 160, top = 30;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 189 b:11 l:555 l:0\n"
                                "expect 160 = 11 02\n",
                            {{330, "move 700 580"},
                             {334, "shot repair.bmp"},
                             {336, "move 488 400"},
                             {338, "click 488 400"},
                             {352, "shot closed.bmp"},
                             {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  // A part of the window's picture that no grid, button or text covers.
  const Rect bare{330, 170, 400, 230};
  EXPECT_TRUE(drawing.Shows(Shot("repair.bmp"), "lote06", left + 330, top + 170, bare))
      << "the window";
  EXPECT_TRUE(
      drawing.Shows(Shot("repair.bmp"), "pad016", left + 290, top + 355, Rect{0, 0, 76, 30}))
      << "its cancel button";
  EXPECT_FALSE(drawing.Shows(Shot("closed.bmp"), "lote06", left + 330, top + 170, bare))
      << "closed by the cancel";
  EXPECT_EQ(Received(160).size(), 1u);
}

}  // namespace
