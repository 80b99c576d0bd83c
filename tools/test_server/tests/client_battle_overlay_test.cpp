// End to end, what the battle field's marker layer, cursor cell and overlay show a player: the
// watcher's line on the top of the screen, the closing countdown of an event battle, the own
// sect array laid and standing, another player's array marked on its cells, the cell coordinates
// the inspecting man sees on every cell, the cursor and the name of the item under the pointer, and
// in kind 13 the game master's counters and the kind's exit cell.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/rect.h"
#include "platform/surface.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr int32_t kOwnRole = 10001, kInspector = 90000001;
constexpr int kLineX = 300, kLineY = 5, kLineWidth = 468, kBandHeight = 24;
constexpr uint16_t kWhite = 0xFFFF;

class ClientBattleOverlayTest : public ClientTest {
 protected:
  // The colour the generated installation gives the column of a battle picture set.
  static uint16_t SetColour(const char* set, int32_t column, int32_t cellWidth) {
    Twb_MrgFile archive(Data() + "FightPic\\FightP2.mrg");
    const int entry = archive.IndexOf(set);
    Twb_Mem8bit picture;
    if (entry >= 0) {
      archive.Seek(entry, 0);
      picture.LoadFromMrg(archive, entry);
    }
    if (!picture.Pixels || picture.Width <= column * cellWidth) return 0;
    return picture.Pixels[size_t(column * cellWidth)];
  }
  // Whether the top line shows exactly the text in the colour: its pixels, and no more of the
  // colour in the line's band (a text whose glyphs cover another's would pass the first test).
  static bool TopLineShows(const ClientDrawing& drawing, const Image& shot, const std::string& text,
                           uint16_t colour) {
    if (!drawing.ShowsText(shot, text, colour, kLineX, kLineY, kLineWidth)) return false;
    platform::Surface drawn(kShotWidth, kShotHeight);
    drawn.Fill(0);
    TextRenderer->DrawText(kLineX, kLineY, 0, colour, 0, kLineWidth, 15, text, drawn, 1);
    int textPixels = 0, linePixels = 0;
    const platform::LockedPixels pixels = drawn.Lock();
    for (int y = 0; y < kBandHeight; ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
      for (int x = kLineX - 10; x < kShotWidth; ++x) {
        textPixels += row[x] != 0;
        linePixels += Rgb565Of(shot.At(x, y)) == colour;
      }
    }
    drawn.Unlock();
    return textPixels == linePixels;
  }
  // The box of the colour's pixels within 120 pixels across and 60 down of the point.
  static Rect BoxOf(const Image& shot, uint16_t colour, int x0, int y0) {
    Rect box{kShotWidth, kShotHeight, -1, -1};
    for (int y = std::max(0, y0 - 60); y < std::min(kShotHeight, y0 + 60); ++y)
      for (int x = std::max(0, x0 - 120); x < std::min(kShotWidth, x0 + 120); ++x)
        if (Rgb565Of(shot.At(x, y)) == colour)
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                 std::max(box.bottom, y + 1)};
    return box;
  }
  // Whether every pixel of the box shows the colour.
  static bool Filled(const Image& shot, int x, int y, int w, int h, uint16_t colour) {
    for (int py = y; py < y + h; ++py)
      for (int px = x; px < x + w; ++px)
        if (Rgb565Of(shot.At(px, py)) != colour) return false;
    return true;
  }
};

// Role `man` alone in battle 7 of the kind on map 100100 (scene 1001), camp 1, on cell
// (row, column); the role record takes the extra parts.
std::string BattleOfKind(int kind, int32_t man, int row, int column,
                         const std::string& parts = "") {
  const std::string id = std::to_string(man);
  return "expect 1\nlogin normal " + id + "\nexpect 25\nenter-world 51 1001 800 600" + parts +
         "\narrive\nsend 209 w:7 l:0 b:1 b:1 b:0 b:" + std::to_string(kind) +
         " b:0 b:0 l:100100 l:0 w:0 w:0\nsend 220 w:1 l:" + id + " b:1 b:" + std::to_string(row) +
         " b:" + std::to_string(column) + " b:0 l:100 w:0 b:0 b:0 l:0\nwait 1000\n";
}
std::string KindOneBattle(int32_t man, int row, int column) {
  return BattleOfKind(1, man, row, column);
}

// The own fighter leaves to watch a battle that goes on: an NPC of each camp stays.
TEST_F(ClientBattleOverlayTest, AWatcherIsToldHowToStopWatching) {
  const std::string id = std::to_string(kOwnRole);
  const std::string script =
      "expect 1\nlogin normal " + id + "\nexpect 25\nenter-world 51 1001 800 600\narrive\n"
      "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
      "send 220 w:3 l:" + id + " b:1 b:5 b:5 b:0 l:100 w:0 b:0 b:0 l:0"
      " l:100240001 b:1 b:20 b:20 b:0 l:300 w:0 b:0 b:0 l:0"
      " l:100140001 b:2 b:26 b:26 b:4 l:300 w:0 b:0 b:0 l:0\n"
      "wait 1000\nsend 230 l:" + id + " b:0\nwait 2000\n";
  const int exitCode = Play(script,
                            {{250, "shot watch.bmp"},
                             {255, "move 315 6"},
                             {260, "shot edge.bmp"},
                             {265, "move 316 6"},
                             {270, "shot box.bmp"},
                             {300, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const std::string f11 = "  按<F11> 键结束观战 ";
  EXPECT_TRUE(TopLineShows(drawing, Shot("watch.bmp"), f11, kWhite)) << ClientLogs();
  EXPECT_TRUE(TopLineShows(drawing, Shot("edge.bmp"), f11, kWhite)) << "x 315 is outside the box";
  const Image box = Shot("box.bmp");
  EXPECT_TRUE(TopLineShows(drawing, box, " 点选滑鼠左键离开战场", 0x001F));
  EXPECT_TRUE(Filled(box, 290, 1, 8, 4, SetColour("Table5a", 0, 226))) << "the strip's box";
}

// The server announces the end of the martial contest's ring battle (244, event 2): the top line
// counts the twelve seconds down and stays at 0 once they are over.
TEST_F(ClientBattleOverlayTest, AnEventBattlesEndCountsDownOnTheTopLine) {
  std::vector<std::string> early;
  EventSteps steps = ShotsAt("early", {120, 160, 200, 240}, early);
  steps.insert(steps.end(), {{250, "leap 4000"},
                             {252, "shot later.bmp"},
                             {260, "leap 20000"},
                             {262, "shot over.bmp"},
                             {300, "quit"}});
  const int exitCode = Play(KindOneBattle(kOwnRole, 5, 5) + "send 244 b:2\nwait 3000\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  // The seconds the shot shows; -1 when it shows no countdown.
  auto seconds = [&](const Image& shot) {
    for (int s = 0; s <= 12; ++s) {
      const std::string text = "武林大会擂台战再过 " + std::to_string(s) + " 秒即将结束";
      if (TopLineShows(drawing, shot, text, kWhite)) return s;
    }
    return -1;
  };
  // The shots before the leap that show the countdown count down.
  int first = -1;
  for (const std::string& name : early) {
    const int s = seconds(Shot(name));
    if (s < 0) continue;
    if (first >= 0) EXPECT_LE(s, first);
    first = s;
  }
  ASSERT_GE(first, 0) << "the countdown shows after the announcement\n" << ClientLogs();
  EXPECT_LE(first, 11);
  const int later = seconds(Shot("later.bmp"));
  EXPECT_GE(later, 0);
  EXPECT_LE(later, std::max(0, first - 4)) << "four seconds later";
  EXPECT_EQ(seconds(Shot("over.bmp")), 0);
}

// The own sect array (226, array 1): while it is being laid the progress pictures show at the
// right (Twelve12, and the progress 3's Twelve22 beside it); once it stands (progress 9) its
// picture (Twelve13) has played to its last column.
TEST_F(ClientBattleOverlayTest, TheOwnSectArrayShowsWhileLaidAndOnceItStands) {
  std::vector<std::string> shots;
  // Shots every 20 ticks from soon after the start over both phases, which last six and eight
  // seconds of the server's clock: a client slowed by a loaded machine still catches each.
  std::vector<int> ticks;
  for (int tick = 40; tick <= 800; tick += 20) ticks.push_back(tick);
  EventSteps steps = ShotsAt("array", ticks, shots);
  steps.push_back({820, "quit"});
  const int exitCode = Play(KindOneBattle(kOwnRole, 5, 5) +
                                "send 226 l:10001 b:1 b:3 b:0\nwait 6000\n"
                                "send 226 l:10001 b:1 b:9 b:0\nwait 8000\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const uint16_t laid = SetColour("Twelve12", 0, 96), progress = SetColour("Twelve22", 0, 20),
                 standing = SetColour("Twelve13", 5, 240);
  ASSERT_NE(laid, 0);
  ASSERT_NE(standing, 0);
  int laidAt = -1, standingAt = -1;
  for (size_t i = 0; i < shots.size(); ++i) {
    const Image shot = Shot(shots[i]);
    const bool showsLaid =
        Filled(shot, 670, 140, 96, 30, laid) && Filled(shot, 770, 140, 20, 30, progress);
    if (showsLaid && laidAt < 0) laidAt = int(i);
    if (Filled(shot, 560, 100, 240, 120, standing)) {
      standingAt = int(i);
      EXPECT_FALSE(showsLaid);
    }
  }
  ASSERT_GE(laidAt, 0) << "the array being laid shows\n" << ClientLogs();
  EXPECT_GT(standingAt, laidAt) << "then the standing array";
}

// The inspecting man sees each cell's row and column on the cell, 20 pixels right of and 10
// below its corner; the field's cells step 48 pixels across and 16 down from one column to the
// next. Another man sees none of it.
TEST_F(ClientBattleOverlayTest, TheInspectorSeesTheCellsCoordinates) {
  const Rect field{0, 0, 800, 420};
  for (const int32_t man : {kInspector, kOwnRole}) {
    const int exitCode = Play(KindOneBattle(man, 5, 5), {{200, "shot cells.bmp"}, {240, "quit"}});
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    const Image shot = Shot("cells.bmp");
    const ClientDrawing drawing = Drawing();
    const auto at = drawing.FindText(shot, "25,20", kWhite, field);
    if (man == kOwnRole) {
      EXPECT_EQ(at.first, -1) << "only the inspector";
      continue;
    }
    EXPECT_EQ(drawing.FindText(shot, "(mx,my):", 0xF800, {0, 0, 300, 100}).first, -1)
        << "no game master's counters in kind 1 nor without the switch";
    ASSERT_GE(at.first, 0) << ClientLogs();
    EXPECT_TRUE(drawing.ShowsText(shot, "25,21", kWhite, at.first + 48, at.second + 16, 468));
    EXPECT_TRUE(drawing.ShowsText(shot, "26,20", kWhite, at.first - 48, at.second + 16, 468));
  }
}

// The cell under the pointer gets the cursor mark ("Chip2" column 5, 96 x 38) at its corner: the
// inspector's shot before the move names the cell whose label the mark then covers, and the
// pointer lies in that cell's diamond.
TEST_F(ClientBattleOverlayTest, TheCursorMarksTheCellUnderThePointer) {
  constexpr int kPointerX = 400, kPointerY = 200;
  const int exitCode =
      Play(KindOneBattle(kInspector, 5, 5),
           {{200, "shot labels.bmp"},
            {205, "move " + std::to_string(kPointerX) + " " + std::to_string(kPointerY)},
            {215, "shot cursor.bmp"},
            {240, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image labels = Shot("labels.bmp"), cursor = Shot("cursor.bmp");
  const auto known = drawing.FindText(labels, "25,20", kWhite, {0, 0, 800, 420});
  ASSERT_GE(known.first, 0) << ClientLogs();
  const uint16_t mark = SetColour("Chip2", 5, 96);
  const Rect box = BoxOf(cursor, mark, kPointerX, kPointerY);
  ASSERT_EQ(box.Width(), 96) << ClientLogs();
  ASSERT_EQ(box.Height(), 38);
  EXPECT_TRUE(Filled(cursor, box.left, box.top, 96, 38, mark));
  EXPECT_LE(std::abs(kPointerX - (box.left + 48)) * 16 + std::abs(kPointerY - (box.top + 16)) * 48,
            48 * 16)
      << "the pointer lies in the marked cell's diamond";
  // The marked cell from its corner's offset to cell (25, 20)'s: 48 across and 16 down a column,
  // 48 back and 16 down a row.
  const int dx = box.left - (known.first - 20), dy = box.top - (known.second - 10);
  ASSERT_EQ(dx % 48, 0);
  ASSERT_EQ(dy % 16, 0);
  const int columns = (dx / 48 + dy / 16) / 2, rows = (dy / 16 - dx / 48) / 2;
  const std::string label = std::to_string(25 + rows) + "," + std::to_string(20 + columns);
  EXPECT_TRUE(drawing.ShowsText(labels, label, kWhite, box.left + 20, box.top + 10, 468))
      << label << " under the mark";
}

// Items lying on the cells around the pointer (228): the one under the cursor is named in
// yellow, centred over its cell 15 pixels above the corner.
TEST_F(ClientBattleOverlayTest, TheItemUnderThePointerIsNamedOverItsCell) {
  constexpr int kPointerX = 400, kPointerY = 200;
  std::string items = "send 228";
  for (int row = 15; row <= 35; ++row)
    for (int column = 10; column <= 30; ++column)
      items += " b:" + std::to_string(row) + " b:" + std::to_string(column) + " w:28001";
  const int exitCode =
      Play(KindOneBattle(kOwnRole, 5, 5) + items + "\nwait 2000\n",
           {{200, "move " + std::to_string(kPointerX) + " " + std::to_string(kPointerY)},
            {210, "shot item.bmp"},
            {240, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("item.bmp");
  const Rect box = BoxOf(shot, SetColour("Chip2", 5, 96), kPointerX, kPointerY);
  ASSERT_EQ(box.Width(), 96) << ClientLogs();
  // "金创药" is six bytes: 48 - 4 x 6 from the corner.
  EXPECT_TRUE(Drawing().ShowsText(shot, "金创药", 0xFFE0, box.left + 24, box.top - 15, 468))
      << ClientLogs();
}

// A battle of kind 13 for the inspecting man with the game master's switch on: the counters
// at the left (the pointer's place in red, whether this client thinks for the NPCs, the view),
// and the kind's exit cell (26, 20) marked over its coordinates.
TEST_F(ClientBattleOverlayTest, TheGameMasterSeesCountersAndTheKind13ExitCell) {
  const int exitCode =
      Play(BattleOfKind(13, kInspector, 5, 5, " gm") + "wait 2000\n",
           {{200, "shot exit.bmp"}, {205, "move 400 200"}, {215, "shot gm.bmp"}, {240, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image gm = Shot("gm.bmp");
  EXPECT_TRUE(drawing.ShowsText(gm, "(mx,my):400,200", 0xF800, 20, 50, 468)) << ClientLogs();
  EXPECT_TRUE(drawing.ShowsText(gm, "思考人:True", kWhite, 20, 90, 468));
  EXPECT_TRUE(drawing.ShowsText(gm, "(gx,gy):", kWhite, 20, 170, 468));
  const Image exit = Shot("exit.bmp");
  const auto known = drawing.FindText(exit, "25,22", kWhite, {100, 0, 800, 420});
  ASSERT_GE(known.first, 0) << ClientLogs();
  // Cell (26, 20) from (25, 22)'s corner: two columns back and a row on, 48 x (-2 - 1) across
  // and 16 x (-2 + 1) down. (Later cells' coordinates are written over the mark.)
  const int x = known.first - 20 - 144, y = known.second - 10 - 16;
  const Rect mark = BoxOf(exit, SetColour("Chip2", 9, 96), x + 48, y + 16);
  EXPECT_EQ(std::vector<int>({mark.left, mark.top, mark.right, mark.bottom}),
            std::vector<int>({x, y, x + 96, y + 33}));
}

// Another player of the own camp (20002, on cell (25, 20)) lays sect array 2 (226): its five
// cells show nBArt2 in the column the art clock stands at, the cells beside them do not. The
// inspector's coordinates of a cell outside the array place the field.
TEST_F(ClientBattleOverlayTest, ASectArraysCellsAreMarkedOnTheField) {
  const std::string script =
      "expect 1\nlogin normal 90000001\nexpect 25\nenter-world 51 1001 800 600\narrive\n"
      "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
      "send 220 w:2 l:90000001 b:1 b:5 b:5 b:0 l:100 w:0 b:0 b:0 l:0"
      " l:20002 b:1 b:25 b:20 b:0 l:100 w:0 b:0 b:0 l:0\n"
      "wait 1000\nsend 226 l:20002 b:2 b:3 b:0\nwait 2000\n";
  const int exitCode = Play(script, {{200, "shot sect.bmp"}, {240, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("sect.bmp");
  const auto known = Drawing().FindText(shot, "26,22", kWhite, {100, 0, 800, 420});
  ASSERT_GE(known.first, 0) << ClientLogs();
  // Cell (25, 20)'s corner: (26, 22)'s less 48 x (2 - 1) across and 16 x (2 + 1) down.
  const int x0 = known.first - 20 - 48, y0 = known.second - 10 - 48;
  std::set<uint16_t> columns;
  for (int32_t column = 0; column < 6; ++column) columns.insert(SetColour("nBArt2", column, 96));
  // A cell's corner pixel, which no later cell's mark or coordinates cover.
  auto corner = [&](int rows, int cols) {
    return Rgb565Of(shot.At(x0 + 48 * (cols - rows) + 2, y0 + 16 * (cols + rows) + 2));
  };
  const uint16_t mark = corner(0, 0);
  EXPECT_TRUE(columns.contains(mark)) << ClientLogs();
  // The array's cells from the layer's cell (column, row offsets (-2, 0), (-1, -1), (1, -1),
  // (2, 0)); then cells beside them whose corners no marked cell's picture reaches.
  for (const auto [rows, cols] : {std::pair{0, -2}, {-1, -1}, {-1, 1}, {0, 2}})
    EXPECT_EQ(corner(rows, cols), mark) << rows << "," << cols;
  for (const auto [rows, cols] : {std::pair{1, 0}, {1, 1}, {1, 2}, {-2, 0}})
    EXPECT_FALSE(columns.contains(corner(rows, cols))) << rows << "," << cols;
}

}  // namespace
