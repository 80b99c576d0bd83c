// End to end, the pet shark's two games as its menu starts them: the server sends the shark's
// record (172.14) and its NPC service (147, run by message 125) opens the menu; training sends
// [159][9] and starts game 57, whose sea shows the shark and the bombs drifting in, and whose end
// reports the hits ([159][11]) and three seconds later the game's end ([138][19]). Playing sends
// [159][13] and starts game 58, which reports its score ([159][15]) and ends likewise.
#include <algorithm>
#include <iterator>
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

class ClientSharkGamesTest : public ClientTest {};

// The menu's action button k (0 train, 2 play), 72 x 28 from x 28 + 81 k, y 367 of the menu at
// (133, 90).
std::string SharkGameButton(int k) {
  return At(133 + 28 + 81 * k + 36, 90 + 367 + 14);
}

// The record: "大白", id 7, attributes 40 20 30 50, fullness 50, blue, training 120, 3 points,
// nothing taken or played today.
const std::string kSharkGamesRecordHex =
    "04B4F3B0D7000000000000000000000000"
    "07000000"
    "28141E32"
    "32"
    "02"
    "7800"
    "03"
    "00000000"
    "00000000" +
    std::string(2 * (24 + 12), '0');

std::string RunSharkMenuService() {
  const auto* at = std::find(std::begin(kSceneServices), std::end(kSceneServices), 147);
  return "send 125 l:0 w:" + std::to_string(at - std::begin(kSceneServices)) + "\n";
}

// Whether the shot shows the part of the shark games' picture at (x, y), its key pixels left
// out, at most `coveredPercent` of them covered by what is drawn over it. Read while a
// ClientDrawing points the data root at the installation.
bool ShowsSharkPicture(const Image& shot, const char* name, int x, int y, const Rect& part,
                       int coveredPercent = 0) {
  Twb_MrgFile archive("pic\\WexGame.mrg");
  Twb_Mem8bit picture;
  LoadKeyedPicture(&archive, name, picture);
  if (!picture.Pixels) return false;
  int seen = 0, differing = 0;
  for (int j = 0; j < part.Height(); ++j) {
    for (int i = 0; i < part.Width(); ++i) {
      const uint16_t colour = picture.Pixels[(part.top + j) * (picture.Pitch / 2) + part.left + i];
      if (colour == picture.ColorKey) continue;
      ++seen;
      differing += Rgb565Of(shot.At(x + i, y + j)) != colour;
    }
  }
  return seen > 0 && differing * 100 <= seen * coveredPercent;
}

// The shark of the colour at its starting place in one of its 8 frames; the countdown and
// drifting bombs may cross it.
bool ShowsTrainingShark(const Image& shot) {
  for (int f = 0; f < 8; ++f) {
    if (ShowsSharkPicture(shot, "A_S_Blue", 268, 243, Rect{123 * f, 0, 123 * f + 123, 50}, 25))
      return true;
  }
  return false;
}

// How many whole bombs the shot shows in the sea.
int BombsShown(const Image& shot) {
  int bombs = 0;
  for (int y = 45; y < 400; ++y) {
    for (int x = 85; x < 700; ++x) {
      if (ShowsSharkPicture(shot, "f_S_Bomb", x, y, Rect{0, 0, 28, 25})) ++bombs;
    }
  }
  return bombs;
}

TEST_F(ClientSharkGamesTest, TrainingAndPlayingRunTheirGamesAndReport) {
  boxClicksUntil_ = 0;  // presses belong to the menu and the games
  // Training starts at tick 330 and runs 30 counted seconds (1500 ticks) and 3 more; playing
  // starts after it at tick 2400 and runs 60 seconds and 3 more.
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "send 172 b:14 x:" +
                                kSharkGamesRecordHex + "\n" + RunSharkMenuService() +
                                "expect 159 = 09\n"
                                "expect 138 = 0F\n"
                                "expect 159 = 0B ..\n"
                                "expect 138 = 13\n" +
                                RunSharkMenuService() +
                                "expect 159 = 0D\n"
                                "expect 138 = 0F\n"
                                "expect 159 = 0F ..\n"
                                "expect 138 = 13\n",
                            {{326, "move " + SharkGameButton(0)},
                             {330, "click " + SharkGameButton(0)},
                             {332, "move 760 560"},
                             {480, "shot shark_training.bmp"},
                             {1860, "shot shark_trained.bmp"},
                             {2396, "move " + SharkGameButton(2)},
                             {2400, "click " + SharkGameButton(2)},
                             {2402, "move 760 560"},
                             {2600, "shot shark_playing.bmp"},
                             {5480, "shot shark_played.bmp"},
                             {5700, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image training = Shot("shark_training.bmp"), trained = Shot("shark_trained.bmp"),
              playing = Shot("shark_playing.bmp"), played = Shot("shark_played.bmp");
  EXPECT_TRUE(ShowsSharkPicture(training, "F_S_BF", 85, 0, Rect{0, 0, 630, 12})) << "the frame";
  EXPECT_TRUE(ShowsTrainingShark(training)) << "the blue shark where it starts";
  EXPECT_GE(BombsShown(training), 1) << "bombs drifting in from the left";
  EXPECT_TRUE(drawing.ShowsLargeText(trained, "误触炸弹数:", 0x07FF, 316, 235, 200))
      << "the hits after the end";
  EXPECT_TRUE(ShowsSharkPicture(playing, "F_S_BF", 85, 0, Rect{0, 0, 630, 12}));
  EXPECT_TRUE(drawing.ShowsOutlinedText(played, "游戏失败", 0xFE04, 0, 352, 150, 200, true))
      << "the shark that never moved scores too little";
}

}  // namespace
