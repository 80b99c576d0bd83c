// The maze map and the box-opening picture, drawn into the back surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "tests/support/port_layers.h"
#include "ui/ports/net_port.h"
#include "ui/tests/kit_fixture.h"
#include "windows/chat/maps/show_map.h"
#include "windows/items/show_bmp.h"
#include "world/scene/scene_ctrl.h"

namespace {

using namespace std::string_literals;

// Checks two windows by reading single pixels back from the drawn surface. The fixture registers
// flat-coloured pictures, so a colour tells which picture lies at a point, and FrameAt draws a
// frame at a chosen clock value. Requests land in SendingGame, whose list the tests compare after
// the frames. The clock has to move on between frames, because the box picture's stages depend on
// the time since it was opened.
constexpr uint16_t kMaze = 0x1111, kPiece = 0x2222, kClosed = 0x3333, kOpen = 0x4444;
constexpr uint16_t kStripClosed = 0x5555, kStripOpen = 0x6666;

class SendingGame : public NetPort {
 public:
  void SendRaw(const std::string& message) override { sent.push_back(message); }
  std::vector<std::string> sent;
};

class ShowWindowsTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // The strip is 332 wide and changes colour at column 166, so both stages of that box lie side
    // by side in one picture.
    std::vector<FixturePicture> pictures = {
        {"maze", 420, 300, kMaze},
        {"trbox01", 20, 20, kClosed},
        {"trbox02", 20, 20, kOpen},
        {"m10_016", 332, 139, kStripClosed, {}, 166, kStripOpen}};
    for (int p = 1; p <= 18; ++p) pictures.push_back({"maze_" + std::to_string(p), 10, 10, kPiece});
    OpenPictures(pictures);
    game_ = &LayerAnswer<NetPort>(std::make_unique<SendingGame>());
  }
  void TearDown() override {
    // The clock is a global, so it is put back before the next test.
    wb_NowTime = 0;
    KitDrawTest::TearDown();
  }
  void FrameAt(uint32_t ms) {
    wb_NowTime = ms;
    // Clearing first makes a point that nothing draws read as 0 instead of the last frame's
    // colour.
    BackSurface->Fill(0);
    Handler().Tick();
    Frame();
  }

  SendingGame* game_ = nullptr;
};

TEST_F(ShowWindowsTest, FoundPiecesLieInTheirColumnAndRow) {
  Ttal_ShowMap& map = ShowMap.Create();
  Handler().AddForm(&map);
  map.SetFoundPieces("\x01\x07\x0D\x13\x00"s);  // 19 and 0 name no piece
  EXPECT_EQ(std::count(map.Found.begin(), map.Found.end(), true), 3);
  map.Open();
  EXPECT_TRUE(Handler().ShowMapOpen);
  FrameAt(100);
  // Six pieces make a row: 1, 7 and 13 share the first column, with rows 90 apart.
  for (int32_t top : {30, 120, 210}) EXPECT_EQ(Pixel(200 + 52, 100 + top), kPiece) << top;
  EXPECT_EQ(Pixel(200 + 112, 100 + 30), kMaze);  // piece 2 not found
  EXPECT_EQ(Pixel(200 + 51, 100 + 30), kMaze);
  MoveMouse(210, 110);
  FrameAt(120);
  EXPECT_EQ(Handler().MouseOverWidget(), &map);

  SceneCtrl.Create().sceneMode = 2;
  FrameAt(140);
  EXPECT_EQ(Pixel(200 + 52, 130), 0);
}

TEST_F(ShowWindowsTest, TheBoxOpensAfterASecondAndSendsItsRequestOnce) {
  wb_NowTime = 1000;
  OpenBoxPicture(2);
  ASSERT_TRUE(BoxPicture);
  EXPECT_EQ(Handler().Modal, BoxPicture.get());
  // Opened at 1000, the box is still closed after exactly 1000 ms and opens one later; likewise it
  // ends after more than 2400 ms, at 3401.
  FrameAt(2000);
  EXPECT_EQ(Pixel(340, 210), kClosed);
  FrameAt(2001);
  EXPECT_EQ(Pixel(340, 210), kOpen);
  FrameAt(3400);
  EXPECT_EQ(Pixel(340, 210), kOpen);
  EXPECT_TRUE(game_->sent.empty());
  FrameAt(3401);
  EXPECT_EQ(Pixel(340, 210), 0);
  EXPECT_FALSE(BoxPicture);
  EXPECT_EQ(Handler().Modal, nullptr);
  // A further frame would expose a second request.
  FrameAt(3500);
  EXPECT_EQ(game_->sent, std::vector<std::string>{"\x31\x83"s});
}

TEST_F(ShowWindowsTest, StripBoxesShowTheirHalvesAndUnknownKindsNothing) {
  wb_NowTime = 0;
  OpenBoxPicture(3);
  FrameAt(500);
  EXPECT_EQ(Pixel(340, 210), kStripClosed);
  EXPECT_EQ(Pixel(340 + 166, 210), 0);
  FrameAt(1500);
  EXPECT_EQ(Pixel(340, 210), kStripOpen);
  FrameAt(2401);
  EXPECT_EQ(game_->sent, std::vector<std::string>{"\x31\xB1"s});

  // Emptied so that the final check speaks for kind 5 alone.
  game_->sent.clear();
  wb_NowTime = 10000;
  OpenBoxPicture(5);
  FrameAt(10500);
  EXPECT_EQ(Pixel(340, 210), 0);
  FrameAt(12401);
  FrameAt(12402);
  EXPECT_FALSE(BoxPicture);
  EXPECT_TRUE(game_->sent.empty());
}

}  // namespace
