// End to end, the battle command buttons' layout: a role without a layout file of its own takes
// the installation's default at the battle's set-up and has it written for it; the bar shows it
// and a right drag moves a button and saves it.
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleButtonsTest : public ClientTest {
 protected:
  static std::string LayoutFile() { return Data() + "prlfile\\Btn10001.prl"; }
  static int32_t Field(const std::string& file, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(file[at + i])) << (8 * i);
    return int32_t(v);
  }
};

// Battle 7 of kind 1 on map 100100 (scene 1001), this client thinking, two fighters placed: the
// field loads and the command table is built.
const std::string kKindOneBattle = kLoginSteps +
                                   "enter-world 51 1001 800 600\narrive\n"
                                   "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
                                   "send 220 w:2 l:51 b:1 b:1 b:15 b:0 l:500 w:0 b:0 b:0 l:0"
                                   " l:100040001 b:2 b:29 b:15 b:4 l:300 w:0 b:0 b:0 l:0\n"
                                   "expect 219\nwait 500\n";

TEST_F(ClientBattleButtonsTest, TheSetUpWritesTheDefaultLayoutForTheRole) {
  boxClicksUntil_ = 0;
  platform::DeleteFile(LayoutFile());
  const int exitCode = Play(kKindOneBattle, {{320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  std::string file;
  ASSERT_TRUE(platform::ReadWholeFile(LayoutFile(), file)) << ClientLogs();
  ASSERT_EQ(file.size(), 280u);
  EXPECT_EQ(Field(file, 0), 10001) << "record 0: the own man's id";
  // The generated default: 移动(W) first in rows above the control bar; the boost buttons and the
  // peace button, which it leaves out, at the battle's own places.
  const struct {
    size_t command;
    int32_t x, y;
  } places[] = {{1, 200, 275}, {2, 250, 275}, {13, 400, 325}, {22, 30, 400},
                {26, 15, 440}, {30, 50, 15},  {34, 700, 370}};
  for (const auto& p : places) {
    EXPECT_EQ(Field(file, 8 * p.command), p.x) << p.command;
    EXPECT_EQ(Field(file, 8 * p.command + 4), p.y) << p.command;
  }
}

// The battle screen's own pointer: what no window takes reaches the field. A move updates the
// aim and its hover marks, a right press runs the field's right click, and the
// release that follows ends it.
TEST_F(ClientBattleButtonsTest, TheBattleScreensPointerReachesTheField) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kKindOneBattle + "send 223\nwait 1500\n", {{300, "move 400 300"},
                                                                       {303, "rpress 400 300"},
                                                                       {305, "move 200 300"},
                                                                       {307, "rrelease 200 300"},
                                                                       {320, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
}

// A player's drag of a command button: once the own fighter is ready the command bar shows
// the generated layout; resting on 移动(W) shows its name; a right drag moves the button and
// the layout is saved with it.
TEST_F(ClientBattleButtonsTest, ARightDragMovesTheWalkButtonAndSavesTheLayout) {
  boxClicksUntil_ = 0;
  platform::DeleteFile(LayoutFile());
  const int exitCode = Play(kKindOneBattle + "send 223\nwait 3000\n", {{300, "shot bar.bmp"},
                                                                       {302, "move 224 299"},
                                                                       {332, "shot tip.bmp"},
                                                                       {334, "rpress 224 299"},
                                                                       {336, "move 200 300"},
                                                                       {338, "rrelease 200 300"},
                                                                       {340, "shot moved.bmp"},
                                                                       {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  std::string file;
  ASSERT_TRUE(platform::ReadWholeFile(LayoutFile(), file)) << ClientLogs();
  ASSERT_EQ(file.size(), 280u);
  EXPECT_EQ(Field(file, 8), 176) << ClientLogs();
  EXPECT_EQ(Field(file, 12), 276);
  // 移动(W)'s cell of "Table2": plain while the pointer is elsewhere, lit under it.
  const Rect plain{0, 48, 50, 96}, lit{0, 96, 50, 144};
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(Shot("bar.bmp"), "Table2", 200, 275, plain)) << "the bar is open";
  const Image tip = Shot("tip.bmp");
  EXPECT_TRUE(drawing.Shows(tip, "Table2", 200, 275, lit));
  EXPECT_TRUE(drawing.ShowsOutlinedText(tip, "移动(W)", 0x0000, 0xFFE0, 201, 323, 100, false, 0))
      << "the button's name under it";
  const Image moved = Shot("moved.bmp");
  EXPECT_TRUE(drawing.Shows(moved, "Table2", 176, 276, plain)) << "the button moved";
  EXPECT_FALSE(drawing.Shows(moved, "Table2", 200, 275, plain));
}

}  // namespace
