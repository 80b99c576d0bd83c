// End to end, the fire toad: a click on 药农 on map 9001 runs his event, whose effect starts
// game 15; the maze shows; Up held for a second walks the man into the fire, where he falls; 3
// seconds later the game ends with the end messages and the notice on the strip. The man's start
// at the maze's bottom lies under the control bar; he shows once he has walked up.
#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"
#include "world/scene/archive_pictures.h"

namespace {

// Whether the shot shows the part of the fire toad's sprite at (x, y), its key pixels left out.
// Read while a ClientDrawing points the data root at the installation.
bool ShowsToadSprite(const Image& shot, const char* name, int x, int y, const Rect& part) {
  Twb_MrgFile archive("pic\\ToadPic.mrg");
  Twb_Mem8bit sprite;
  LoadKeyedPicture(&archive, name, sprite);
  int seen = 0, differing = 0;
  for (int j = 0; sprite.Pixels && j < part.Height(); ++j) {
    for (int i = 0; i < part.Width(); ++i) {
      const uint16_t colour = sprite.Pixels[(part.top + j) * (sprite.Pitch / 2) + part.left + i];
      seen += colour != sprite.ColorKey;
      differing += colour != sprite.ColorKey && Rgb565Of(shot.At(x + i, y + j)) != colour;
    }
  }
  return seen > 0 && differing == 0;
}

class ClientFireToadTest : public ClientTest {};

// The own man enters at (300, 400); the view's corner is (0, 100). 药农's figure stands 40
// pixels above his feet.
const std::string kOnToadNpc = At(kValleyToadCell[0] * 48, kValleyToadCell[1] * 48 - 100 - 40);
constexpr uint16_t kToadYellow = 0xFFE0;

TEST_F(ClientFireToadTest, TheManWalksIntoTheFireAndTheGameEndsWithTheNotice) {
  boxClicksUntil_ = 0;  // presses belong to the game
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "expect 36 = 05 02\n"
                                "expect 138 15\n"
                                "expect 138 19\n"
                                "expect 36 = 05 01\n",
                            {{296, "move " + kOnToadNpc},
                             {300, "click " + kOnToadNpc},
                             {330, "move 760 560"},
                             {340, "shot toad_maze.bmp"},
                             {342, "key-down 38"},
                             {392, "key-up 38"},
                             {420, "shot toad_fallen.bmp"},
                             {620, "shot toad_notice.bmp"},
                             {660, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(138).size(), 2u) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image maze = Shot("toad_maze.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(maze, "以方向键控制主角寻找火蟾蜍", kToadYellow, 130, 8, 350))
      << "the first line of the instructions";
  EXPECT_TRUE(drawing.ShowsLargeText(maze, "剩余时间:", kToadYellow, 550, 8, 350));
  EXPECT_TRUE(drawing.ShowsLargeText(maze, "120", kToadYellow, 680, 8, 350)) << "the time left";
  EXPECT_TRUE(ShowsToadSprite(maze, "Toad00", 650, 370, Rect{0, 0, 24, 20}) ||
              ShowsToadSprite(maze, "Toad01", 650, 370, Rect{0, 0, 24, 20}) ||
              ShowsToadSprite(maze, "Toad02", 650, 370, Rect{0, 0, 24, 20}) ||
              ShowsToadSprite(maze, "Toad03", 650, 370, Rect{0, 0, 24, 20}))
      << "the toad at the goal";
  const Image fallen = Shot("toad_fallen.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(fallen, "闯 关 失 败", kToadYellow, 300, 250, 350))
      << "the failure";
  EXPECT_TRUE(ShowsToadSprite(fallen, "Fall", 145 + 5, 440 - 2 * 51 + 5, Rect{0, 0, 40, 30}))
      << "the man lies in the fire at (9, 37)";
  const Image notice = Shot("toad_notice.bmp");
  EXPECT_GT(NoticeStripCount(notice, kNoticeBacking), 100) << "the notice on the strip";
  EXPECT_FALSE(drawing.ShowsLargeText(notice, "闯 关 失 败", kToadYellow, 300, 250, 350))
      << "the game is gone";
}

}  // namespace
