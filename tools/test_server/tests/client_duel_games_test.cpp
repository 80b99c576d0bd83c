// End to end, two event games on scene 1001: the server names the duel's effect, the game
// starts with [36][5][2] and [138][15]; an Up key hammered at every row loses each bout, and
// after the fifth "Loser!" shows and the game ends with [138][19]. The differences' effect shows
// its instructions, and a click puts the level's two copies of its picture side by side.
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

// Whether the shot shows the part of the duel's sheet at (x, y), its key pixels left out. Read
// while a ClientDrawing points the data root at the installation.
bool ShowsDuelSheet(const Image& shot, const char* name, int x, int y, const Rect& part) {
  Twb_MrgFile archive("pic\\VornGame4.mrg");
  Twb_Mem8bit sheet;
  LoadKeyedPicture(&archive, name, sheet);
  if (!sheet.Pixels || part.right > sheet.Width || part.bottom > sheet.Height) return false;
  const int pitch = sheet.Pitch / 2;
  bool any = false;
  for (int j = part.top; j < part.bottom; ++j) {
    for (int i = part.left; i < part.right; ++i) {
      const uint16_t colour = sheet.Pixels[j * pitch + i];
      if (colour == sheet.ColorKey) continue;
      if (Rgb565Of(shot.At(x + i - part.left, y + j - part.top)) != colour) return false;
      any = true;
    }
  }
  return any;
}

std::string RunEffect(int32_t effect) {
  return "send 125 l:0 w:" + std::to_string(effect) + "\n";
}

class ClientDuelGamesTest : public ClientTest {};

TEST_F(ClientDuelGamesTest, TheDuelLostBoutByBoutShowsLoserAndEnds) {
  boxClicksUntil_ = 0;
  // Five bouts of a 4-second spin, a lost key, a 1.5-second exchange and a settling second,
  // then 3 seconds of "Loser!": about 1800 ticks after the start.
  EventSteps events;
  for (int tick = 330; tick <= 2600; tick += 10) events.push_back({tick, "key 38"});
  events.push_back({500, "shot duel_spin.bmp"});
  std::vector<std::string> endShots;
  std::vector<int> endTicks;
  for (int tick = 1600; tick <= 2600; tick += 40) endTicks.push_back(tick);
  for (auto& step : ShotsAt("duel_end", endTicks, endShots)) events.push_back(step);
  events.push_back({2700, "quit"});
  const int exitCode = Play(kLoginSteps + "enter-world 51 1001 800 600\narrive\n" +
                                RunEffect(kSceneDuelGameEffect) +
                                "expect 36 = 05 02\n"
                                "expect 138 15\n"
                                "expect 138 19\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image spin = Shot("duel_spin.bmp");
  // By tick 500 the first bout is lost: four lives on the right bar, the left one whole.
  EXPECT_TRUE(ShowsDuelSheet(spin, "QKLeft", 85, 29, Rect{0, 0, 269, 18})) << "the left bar";
  EXPECT_TRUE(ShowsDuelSheet(spin, "QKRight", 430, 29, Rect{0, 0, 216, 18})) << "four lives";
  EXPECT_FALSE(ShowsDuelSheet(spin, "QKRight", 430, 29, Rect{0, 0, 270, 18}));
  int loserShots = 0;
  for (const std::string& name : endShots)
    loserShots += drawing.ShowsLargeText(Shot(name), "Loser!", 0x001F, 364, 204, 300);
  EXPECT_GT(loserShots, 0) << "the lost duel";
  EXPECT_EQ(Received(138).size(), 2u) << "the start and the end";
}

TEST_F(ClientDuelGamesTest, TheDifferencesShowTheirTwoPicturesAfterTheFirstClick) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + "enter-world 51 1001 800 600\narrive\n" +
                                RunEffect(kSceneFindErrorGameEffect) +
                                "expect 36 = 05 02\n"
                                "expect 138 15\n",
                            {{380, "shot differences_help.bmp"},
                             {400, "move 600 300"},
                             {402, "click 600 300"},
                             {420, "shot differences.bmp"},
                             {440, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsText(Shot("differences_help.bmp"), "游戏说明：请比较左右图片，",
                                0x001F, 244, 164, 300))
      << "the instructions";
  // Above the first spot, right of the number board, both copies are the same picture.
  const Image shot = Shot("differences.bmp");
  int same = 0, coloured = 0;
  for (int y = 56; y < 64; ++y) {
    for (int x = 24; x < 280; ++x) {
      same += shot.At(128 + x, y) == shot.At(414 + x, y);
      coloured += shot.At(128 + x, y) != shot.At(128 + x, 20);
    }
  }
  EXPECT_EQ(same, 8 * 256) << "the same picture twice";
  EXPECT_GT(coloured, 0) << "a picture over the background";
}

}  // namespace
