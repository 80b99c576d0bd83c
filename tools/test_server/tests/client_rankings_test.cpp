// End to end, the organisations' screens over the map: an important notice scrolling through its
// strip above the second log, and the server's top-ten list opened, read and closed.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientRankingsTest : public ClientTest {};

constexpr uint16_t kRankingsWhite = 0xFFFF;

// Message 188/66 brings a notice: it enters the strip at its right edge and scrolls left, white
// on its dark red backing (one of the shots a little apart finds it whole).
TEST_F(ClientRankingsTest, AnImportantNoticeScrollsThroughItsStrip) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps events = ShotsAt("notice", {250, 300, 350, 400, 450, 500, 550, 600}, shots);
  events.push_back({605, "quit"});
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "arrive\n"
                               "send 188 b:66 t:Siege-at-eight-tonight\n",
                 events),
            0)
      << ClientLogs();
  const ClientDrawing drawing = Drawing();
  bool whole = false;
  for (const std::string& name : shots) {
    const Image shot = Shot(name);
    // The strip's text runs from x 559 to 791, 22 above the second log.
    const auto at = drawing.FindText(shot, "Siege-at-eight", kRankingsWhite, Rect{559, 380, 792, 480});
    whole = whole || at.first >= 0;
  }
  EXPECT_TRUE(whole) << "the notice on its strip";
}

// Message 57 with three entries opens the top-ten list over the map: its title, the three names,
// seven empty labels; the close button takes it away.
TEST_F(ClientRankingsTest, TheTopTenListShowsTheServersEntriesAndCloses) {
  boxClicksUntil_ = 0;
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "arrive\n"
                               "send 57 b:1 s1:Ann l:5 l:0 s1:Bob l:0 l:0 s1:Cid l:7 l:1\n",
                 {{200, "move 100 560"},
                  {210, "shot ten_open.bmp"},
                  {220, "move 674 122"},
                  {222, "click 674 122"},  // the close button
                  {240, "shot ten_closed.bmp"},
                  {245, "quit"}}),
            0)
      << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image open = Shot("ten_open.bmp"), closed = Shot("ten_closed.bmp");
  EXPECT_TRUE(drawing.Shows(open, "cls002", 666, 114, Rect{0, 0, 16, 16})) << "its close button";
  // The title centred over the list: 220 + 170 + (167 - 8 x 8) / 2.
  EXPECT_TRUE(drawing.ShowsText(open, "十大恶人", kRankingsWhite, 441, 175, 145));
  const Rect firstColumn{297, 210, 441, 360}, secondColumn{517, 210, 661, 360};
  EXPECT_GE(drawing.FindText(open, "Ann", kRankingsWhite, firstColumn).first, 0);
  EXPECT_GE(drawing.FindText(open, "Bob", kRankingsWhite, firstColumn).first, 0);
  EXPECT_GE(drawing.FindText(open, "Cid", kRankingsWhite, firstColumn).first, 0);
  EXPECT_LT(drawing.FindText(open, "Ann", kRankingsWhite, secondColumn).first, 0);
  EXPECT_FALSE(drawing.ShowsText(closed, "十大恶人", kRankingsWhite, 441, 175, 145))
      << "closed by its button";
}

}  // namespace
