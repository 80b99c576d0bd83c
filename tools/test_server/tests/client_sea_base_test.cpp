// End to end, arranging the faction's sea base: on map 9857 the server's layout grant (194.3)
// opens the zone editor at the view origin (6900, 3700) in scene mode 12 with the building
// window, which lists the five facility kinds with the devices held; the right arrow moves the
// view 96 pixels east; cancel sends [166][3] and the scene is back in the map's own mode (0 on
// this normal map), where a press on the ground walks again. A small mine placed on the sea goes
// out with the layout on OK. The sea-base war ends the arranging as well.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "tools/make_content/sea_base_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr int kBuildLeft = 520, kBuildTop = 85;
constexpr uint16_t kBuildLineWhite = 0xFFFF, kBuildModeYellow = 0xFFE0, kBuildPointBlue = 21;
constexpr int kEditorViewX = 6900, kEditorViewY = 3700;
// The own man stands on the land inside the editor's first view.
constexpr int kBaseManX = 7100, kBaseManY = 3850;

// The screen column of the pier's middle and the row of the north shore in a view at (x, y).
int SeaBasePierColumn(int viewX) {
  return (kSeaBasePierCells[0] * 48 + (kSeaBasePierCells[2] + 1) * 48) / 2 - viewX;
}
int SeaBaseShoreRow(int viewY) {
  return kSeaBaseNorthShoreRows * 48 - viewY;
}

// Sand is warmer than the sea: more red than blue.
bool SeaBaseSandPixel(uint32_t rgb) {
  return (rgb >> 16 & 0xFF) > (rgb & 0xFF);
}

// The pier's sand at the column with the sea 70 pixels either side of it.
bool SeaBasePierAt(const Image& shot, int column, int row) {
  return SeaBaseSandPixel(shot.At(column, row)) && !SeaBaseSandPixel(shot.At(column - 70, row)) &&
         !SeaBaseSandPixel(shot.At(column + 70, row));
}

// The own man on the base's land, the devices held (2 forts, 5 batteries, 1 gate, no large
// mines, 12 small mines), then the layout grant.
const std::string kSeaBaseOpening =
    kLoginSteps + "enter-world 51 9857 " + std::to_string(kBaseManX) + " " +
    std::to_string(kBaseManY) +
    "\n"
    "arrive\n"
    "send 194 b:2 w:49053 w:0 b:0 w:2 w:49054 w:0 b:0 w:5 w:49055 w:0 b:0 w:1 "
    "w:49056 w:0 b:0 w:0 w:49057 w:0 b:0 w:12\n"
    "send 194 b:3 b:1\n";

// A point of the land north of the shore in both views.
const std::string kBaseLand = "200 150";
// The window's first line, the turret forts.
const std::string kFortLine = "570 140";

class ClientSeaBaseTest : public ClientTest {};

TEST_F(ClientSeaBaseTest, TheLayoutGrantOpensTheBuildingWindowAndCancelEndsIt) {
  boxClicksUntil_ = 0;  // presses in mode 12 belong to the editor
  const std::string cancel =
      std::to_string(kBuildLeft + 8 + 170 + 12) + " " + std::to_string(kBuildTop + 8 + 300 + 2);
  ASSERT_EQ(cancel, "710 395");
  const int exitCode =
      Play(kSeaBaseOpening + "expect 166 3\nexpect 6\n", {{300, "move 300 200"},
                                                          {320, "shot seabase_editing.bmp"},
                                                          {322, "move " + kFortLine},
                                                          {324, "click " + kFortLine},
                                                          {328, "move 300 300"},
                                                          {330, "shot seabase_choosing.bmp"},
                                                          {332, "rclick 300 300"},
                                                          {336, "shot seabase_dropped.bmp"},
                                                          {338, "key 39"},
                                                          {340, "shot seabase_scrolled.bmp"},
                                                          {342, "move " + kBaseLand},
                                                          {344, "click " + kBaseLand},
                                                          {350, "move " + cancel},
                                                          {352, "click " + cancel},
                                                          {370, "shot seabase_closed.bmp"},
                                                          {372, "move " + kBaseLand},
                                                          {374, "click " + kBaseLand},
                                                          {400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(166).size(), 1u) << ClientLogs();
  EXPECT_EQ(Received(166)[0], std::string("\xA6\x03", 2)) << "cancel leaves the layout as it was";
  // In mode 12 the press on the land was the editor's; back in the map's own mode it walks.
  EXPECT_EQ(Received(6).size(), 1u) << ClientLogs();

  const ClientDrawing drawing = Drawing();
  const Image editing = Shot("seabase_editing.bmp");
  EXPECT_TRUE(drawing.Shows(editing, "seaedit", kBuildLeft, kBuildTop, Rect{0, 0, 260, 20}))
      << "the building window";
  EXPECT_TRUE(drawing.ShowsText(editing, "新增模式", kBuildModeYellow, kBuildLeft + 136,
                                kBuildTop + 25, 64));
  // Each name padded to 16 bytes (GBK, two a character), then the count right-aligned in 4.
  const std::string lines[] = {
      "炮塔碉堡" + std::string(11, ' ') + "2", "炮台" + std::string(15, ' ') + "5",
      "水闸门" + std::string(13, ' ') + "1", "大水雷" + std::string(13, ' ') + "0",
      "小水雷" + std::string(12, ' ') + "12"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(drawing.ShowsText(editing, lines[i], kBuildLineWhite, kBuildLeft + 40,
                                  kBuildTop + 45 + 25 * i, 200))
        << "line " << i;
  }
  for (const char* button : {"yes001", "org015s", "bok010s", "yes002"}) {
    const int left = kBuildLeft + 8 +
                     (std::string(button) == "yes001"    ? 26
                      : std::string(button) == "org015s" ? 74
                      : std::string(button) == "bok010s" ? 122
                                                         : 170);
    EXPECT_TRUE(drawing.Shows(editing, button, left, kBuildTop + 8 + 300, Rect{0, 0, 48, 20}))
        << button;
  }
  EXPECT_TRUE(drawing.ShowsText(editing, "座标：7200 3900", kBuildPointBlue, kBuildLeft + 40,
                                kBuildTop + 280, 160))
      << "the map point under the mouse at (300, 200) from the view's origin (6900, 3700)";
  // The fort chosen follows the cursor with the window hidden; the right press drops it.
  EXPECT_FALSE(drawing.Shows(Shot("seabase_choosing.bmp"), "seaedit", kBuildLeft, kBuildTop,
                             Rect{0, 0, 260, 20}));
  EXPECT_TRUE(drawing.Shows(Shot("seabase_dropped.bmp"), "seaedit", kBuildLeft, kBuildTop,
                            Rect{0, 0, 260, 20}));
  // The view's origin: the north shore and the pier where (6900, 3700) puts them.
  EXPECT_TRUE(
      SeaBasePierAt(editing, SeaBasePierColumn(kEditorViewX), SeaBaseShoreRow(kEditorViewY) + 60));
  const Image scrolled = Shot("seabase_scrolled.bmp");
  EXPECT_TRUE(SeaBasePierAt(scrolled, SeaBasePierColumn(kEditorViewX + 96),
                            SeaBaseShoreRow(kEditorViewY) + 60))
      << "the right arrow moves the view 96 pixels east";
  EXPECT_FALSE(
      SeaBasePierAt(scrolled, SeaBasePierColumn(kEditorViewX), SeaBaseShoreRow(kEditorViewY) + 60));
  const Image closed = Shot("seabase_closed.bmp");
  EXPECT_FALSE(drawing.Shows(closed, "seaedit", kBuildLeft, kBuildTop, Rect{0, 0, 260, 20}))
      << "the window is gone";
  EXPECT_TRUE(SeaBaseSandPixel(closed.At(200, 150))) << "the map is drawn again round the man";
}

// A small mine chosen from the fifth line and placed on the sea south of the shore: OK sends the
// layout with that one record, then the devices left (one small mine fewer).
TEST_F(ClientSeaBaseTest, AMinePlacedOnTheSeaGoesOutWithTheLayout) {
  boxClicksUntil_ = 0;
  const std::string mineLine = "570 240";
  const std::string sea = "100 370";  // map (7000, 4070), south of the north shore
  const std::string ok =
      std::to_string(kBuildLeft + 8 + 26 + 12) + " " + std::to_string(kBuildTop + 8 + 300 + 2);
  const int exitCode = Play(kSeaBaseOpening + "expect 166 1\n", {{300, "move " + mineLine},
                                                                 {302, "click " + mineLine},
                                                                 {306, "move " + sea},
                                                                 {308, "click " + sea},
                                                                 {314, "move 300 300"},
                                                                 {316, "shot seabase_placed.bmp"},
                                                                 {318, "move " + ok},
                                                                 {320, "click " + ok},
                                                                 {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(166).size(), 1u) << ClientLogs();
  const std::string layout = Received(166)[0];
  // [166][1][count 1][code 60][x:2][y:2][value 100] then the five stock records.
  ASSERT_GE(layout.size(), 4u + 9u) << ClientLogs();
  EXPECT_EQ(layout.substr(0, 5), std::string("\xA6\x01\x01\x00\x3C", 5));
  EXPECT_EQ(layout.substr(9, 4), std::string("\x64\x00\x00\x00", 4));
  EXPECT_NE(layout.find(std::string("\xA1\xBF\x00\x00\xC8\x0B\x00", 7)), std::string::npos)
      << "the small mines left: 11";
  const Image placed = Shot("seabase_placed.bmp");
  EXPECT_TRUE(Drawing().Shows(placed, "seaedit", kBuildLeft, kBuildTop, Rect{0, 0, 260, 20}))
      << "the window shows again once the mine is placed";
  // The mine's dark iron stands on the blue sea below the press.
  int iron = 0;
  for (int y = 380; y < 425; ++y) {
    for (int x = 80; x < 120; ++x) {
      const uint32_t rgb = placed.At(x, y);
      iron += std::max({rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF}) < 0x60 ? 1 : 0;
    }
  }
  EXPECT_GT(iron, 40) << "the small mine drawn where it was placed";
}

// The sea-base war starting (182.20 with 1) ends the arranging as cancel does.
TEST_F(ClientSeaBaseTest, TheSeaWarEndsTheArranging) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kSeaBaseOpening + "send 182 b:20 b:1\nexpect 166 3\n",
                            {{370, "shot seabase_war.bmp"}, {380, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(166).size(), 1u) << ClientLogs();
  EXPECT_EQ(Received(166)[0], std::string("\xA6\x03", 2));
  EXPECT_FALSE(Drawing().Shows(Shot("seabase_war.bmp"), "seaedit", kBuildLeft, kBuildTop,
                               Rect{0, 0, 260, 20}))
      << "the window is gone";
}

}  // namespace
