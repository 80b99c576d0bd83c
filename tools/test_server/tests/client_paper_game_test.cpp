// End to end, the activity's paper cutting: the server's activity messages set the activity
// going and start game 63 as the client arrives; the opening text shows, a cut beside the stack
// loses, and three seconds later the game reports the loss with the activity's values and ends
// without the end message of the effect games.
#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"
#include "world/scene/archive_pictures.h"

namespace {

// Whether the shot shows the part of the games' sprite at (x, y), its key pixels left out. Read
// while a ClientDrawing points the data root at the installation.
bool ShowsGameSprite(const Image& shot, const char* name, int x, int y, const Rect& part) {
  Twb_MrgFile archive("pic\\VornGame.mrg");
  Twb_Mem8bit sprite;
  LoadKeyedPicture(&archive, name, sprite);
  if (!sprite.Pixels) return false;
  int seen = 0, differing = 0;
  for (int j = 0; j < part.Height(); ++j) {
    for (int i = 0; i < part.Width(); ++i) {
      const uint16_t colour = sprite.Pixels[(part.top + j) * (sprite.Pitch / 2) + part.left + i];
      if (colour == sprite.ColorKey) continue;
      ++seen;
      differing += Rgb565Of(shot.At(x + i, y + j)) != colour;
    }
  }
  return seen > 0 && differing == 0;
}

class ClientPaperGameTest : public ClientTest {};

// The game starts as the client arrives, later on a loaded machine: shots every 30 ticks up to
// tick 580 find its two opening seconds; the cut at tick 901 falls in its minute of play.
std::vector<int> EarlyTicks() {
  std::vector<int> ticks;
  for (int tick = 100; tick <= 580; tick += 30) ticks.push_back(tick);
  return ticks;
}

TEST_F(ClientPaperGameTest, TheActivitysPaperGameReportsAMissedCut) {
  boxClicksUntil_ = 0;  // presses belong to the game
  // The server starts the game as the client arrives; the shots find the tick it started at.
  std::vector<std::string> early;
  EventSteps events = ShotsAt("paper_early", EarlyTicks(), early);
  events.insert(events.end(), {{900, "move 400 300"},
                               {901, "press 400 300"},
                               {902, "release 400 300"},
                               {920, "shot paper_missed.bmp"},
                               {1200, "quit"}});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 169 b:100 b:1 b:1 b:3\n"
                                "send 169 b:180 w:1 w:0 w:2\n"
                                "expect 49 = 7C 01 00 00 00 02 00 01\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  // The opening text shows for the two seconds before the play, with the blade at the top of
  // its run and no board yet.
  int ready = -1;
  for (size_t i = 0; i < early.size() && ready < 0; ++i) {
    if (drawing.ShowsOutlinedText(Shot(early[i]), "狂削十片纸张，预备...", 0xFFFF, 0xF800, 324, 224,
                                  300, false, 0))
      ready = int(i);
  }
  ASSERT_GE(ready, 0) << "the opening text";
  const Image readyShot = Shot(early[size_t(ready)]), missed = Shot("paper_missed.bmp");
  EXPECT_TRUE(ShowsGameSprite(readyShot, "Cut06", 77 + 74, 118 + 4, Rect{0, 0, 37, 13}))
      << "the blade at the top of its run";
  EXPECT_FALSE(ShowsGameSprite(readyShot, "NumBoard", 364, 24, Rect{0, 0, 6, 6}));
  EXPECT_TRUE(ShowsGameSprite(missed, "Cut01", 254, 112, Rect{0, 0, 280, 100}))
      << "the failure banner";
  EXPECT_TRUE(ShowsGameSprite(missed, "NumBoard", 364, 24, Rect{0, 0, 6, 6})) << "the clock runs";
  EXPECT_EQ(Received(49).size(), 1u);
  EXPECT_TRUE(Received(138).empty()) << "neither the start nor the end message";
}

}  // namespace
