// The Go table's frame, drawn as game 36 of the host from a filled table context: board,
// stones, markers, turn label, panel texts and buttons land where a player looks for them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "games/board/go_game.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/hosted_game.h"

namespace {

constexpr uint16_t kBoardColour = 0x8A22, kBlack = 0x0861, kWhite = 0xEF7D, kMarker = 0xF800,
                   kButton = 0x001F;

// A w x h picture in one colour, or in two split at column `split`.
std::string Solid(int32_t w, int32_t h, uint16_t colour, int32_t split = 0, uint16_t second = 0) {
  std::vector<uint8_t> indices;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) indices.push_back(split > 0 && x >= split ? 2 : 1);
  return EightBitEntry(w, h, {0, colour, second}, indices);
}

class GoFrameTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    MrgWriter board;
    board.Add("BWBG1", Solid(537, 487, kBoardColour));
    board.Add("BWSel", Solid(24, 24, kMarker));
    board.Add("BWChess", Solid(40, 20, kBlack, 20, kWhite));
    dir_.Write("pic/VornGame4.mrg", board.Build());
    MrgWriter wex;
    for (const char* name : {"chess3s", "chess2s", "BWHands", "BWStops"})
      wex.Add(name, Solid(172, 48, kButton));
    dir_.Write("pic/WexGame.mrg", wex.Build());
    FramePic.Create().SetSize(800, 600);
    wb_Role1.Create().SetRoleId(500);
    SceneCtrl.Create();
    SceneCtrl->tableNumber = 7;
    SceneCtrl->tableSeats = {500, 600};
    SceneCtrl->clockSetting1 = 15;
    HostedGames.Create();
    RegisterGoGame(*HostedGames);
    SceneCtrl->StartMiniGame(36);
  }
  static uint16_t At(int32_t x, int32_t y) {
    const auto* row = reinterpret_cast<const uint8_t*>(FramePic->Pixels) + y * FramePic->Pitch;
    return reinterpret_cast<const uint16_t*>(row)[x];
  }
  static int32_t CountIn(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t colour) {
    int32_t n = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) n += At(i, j) == colour;
    return n;
  }
};

TEST_F(GoFrameTest, TheDrawnBoardShowsStonesMarkersPanelsAndButtons) {
  ASSERT_TRUE(GoGame);
  SGameMsgBox->Visible = false;
  GoGame->NewGame(1, 1200, 800);
  GoGame->PlaceStone(0, 3, 5, 1);
  GoGame->PlaceStone(1, 4, 5, 2);  // the turn comes back to the own seat
  MoveMouse(600, 400);             // over point (14, 16)
  SceneCtrl->DrawMiniGame();

  EXPECT_EQ(At(270, 5), kBoardColour);
  // Stones 20 x 20, centred on their points: (3, 5) at 348, 150 and (4, 5) at 369, 150.
  EXPECT_EQ(CountIn(348, 150, 20, 20, kBlack), 400) << "black stone";
  EXPECT_EQ(CountIn(369, 150, 20, 20, kWhite), 400 - CountIn(369, 150, 20, 20, kMarker))
      << "white stone under the last-move marker only";
  EXPECT_GT(CountIn(367, 148, 24, 24, kMarker), 0) << "last-move marker on (4, 5)";
  EXPECT_GT(CountIn(587, 389, 24, 24, kMarker), 0) << "hover marker under the mouse";
  EXPECT_GT(CountIn(705, 147, 86, 48, kButton), 0) << "resign button";
  EXPECT_GT(CountIn(742, 345, 80, 16, 0xFFFF), 0) << "own clock text";
  EXPECT_GT(CountIn(705, 345, 37, 16, 0xFFFF), 0) << "own moves text";
  EXPECT_GT(CountIn(458, 450, 86, 20, 0x07FF), 0) << "turn label";
}

}  // namespace
