// End to end, a sea battle (kind 8) on the monsters' map 990200: the field loads the monster
// picture sets, the monsters take their fixed start cells, and their bodies show on the field
// where those cells put them.
#include <cstdint>
#include <set>
#include <string>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSeaBattleTest : public ClientTest {
 protected:
  // The colours the client shows for a monster standing idle: the middle pixel of rows 0 and 1
  // of its picture set (cells of the given height, one row per frame).
  static std::set<uint16_t> IdleColours(const char* set, int32_t cellHeight) {
    const std::string saved = DataRoot;
    DataRoot = Data();
    Twb_MrgFile archive("FightPic\\FightM.mrg");
    Twb_Mem8bit picture;
    const int entry = archive.IndexOf(set);
    archive.Seek(entry, 0);
    picture.LoadFromMrg(archive, entry);
    DataRoot = saved;
    std::set<uint16_t> colours;
    if (!picture.Pixels) return colours;
    for (int32_t row = 0; row < 2; ++row)
      colours.insert(picture.Pixels[size_t(cellHeight * row + cellHeight / 2) * picture.Width +
                                    size_t(picture.Width / 2)]);
    return colours;
  }
  // The share (0..1) of the box [x0, x1) x [y0, y1) shown in one of the colours.
  static double Share(const Image& shot, const std::set<uint16_t>& colours, int x0, int y0, int x1,
                      int y1) {
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++all) hits += colours.count(Rgb565Of(shot.At(x, y))) != 0;
    return double(hits) / all;
  }
};

// Battle 7 of kind 8 on map 990200 (scene "g9902", battle area 0), the server thinking for the
// NPCs (so the monsters stand idle), own camp 1.
const std::string kSeaEntry = kLoginSteps + "enter-world 51 1001 800 600\narrive\n" +
                              "send 209 w:7 l:0 b:0 b:1 b:0 b:8 b:0 b:0 l:990200 l:0 w:0 w:0\n";

// A placed fighter's record: [id:4][camp][row][column][facing][life:4][map object:2][statuses]
// [hidden][owner:4].
std::string Placed(int32_t id, int camp, int row, int column) {
  return " l:" + std::to_string(id) + " b:" + std::to_string(camp) + " b:" + std::to_string(row) +
         " b:" + std::to_string(column) + " b:0 l:3000 w:0 b:0 b:0 l:0";
}

// NPC slot s of kind k: 100,000,000 + 100,000 s + k. The NPCs are sent on cell (3, 3), a start
// cell of side 2; the monster map moves them to their fixed cells.
int32_t NpcId(int slot, int kind) {
  return 100'000'000 + 100'000 * slot + kind;
}

// The view centres the own fighter, whose foot point stands near (449, 300); a cell d columns and
// e rows further has its foot point 48 (d - e) across and 16 (d + e) down from his.

TEST_F(ClientSeaBattleTest, TheDinosaurShowsItsBodyOverItsFixedCell) {
  boxClicksUntil_ = 0;
  // The own fighter on (60, 52); the dinosaur in NPC slot 9 starts on (68, 58), so its foot point
  // is near (353, 524). Its 656 x 946 body is drawn from 117 left and 900 above it: an oval
  // centred near (564, 97) with radii 326 and 471, covering the field's right and top.
  const std::string placed =
      "send 220 w:2" + Placed(10001, 1, 60, 52) + Placed(NpcId(9, 50001), 2, 3, 3) + "\n";
  const int exitCode =
      Play(kSeaEntry + placed + "wait 800\n", {{300, "shot dinosaur.bmp"}, {320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::set<uint16_t> body = IdleColours("Dinosaur", 946);
  ASSERT_EQ(body.size(), 2u) << "two idle frames of their own colours";
  const Image shot = Shot("dinosaur.bmp");
  EXPECT_GT(Share(shot, body, 460, 0, 780, 420), 0.95) << "the body over the cell";
  EXPECT_EQ(Share(shot, body, 20, 20, 200, 280), 0.0) << "the ground left of the oval";
}

TEST_F(ClientSeaBattleTest, TheOctopusShowsItsHeadAndArmsOverTheirFixedCells) {
  boxClicksUntil_ = 0;
  // The own fighter on (40, 40). The head (part 0) starts on (35, 37): its 269 x 384 body, from
  // 100 left and 70 above its foot point near (545, 172), is an oval centred near (579, 294).
  // The upper arms (parts 3, 5, 8: 639 x 625, from 350 left and 293 above) start on (35, 43),
  // (35, 45), (35, 48) and cover the head right of x 485; the lower arms (parts 2, 4, 6, 7:
  // 505 x 709 from 100 left and 680 above) start on row 68, their ovals rising into the bottom
  // left corner.
  std::string placed = "send 220 w:10" + Placed(10001, 1, 40, 40);
  for (int part = 0; part < 9; ++part) placed += Placed(NpcId(part, 50002), 2, 3, 3);
  const int exitCode =
      Play(kSeaEntry + placed + "\nwait 800\n", {{300, "shot octopus.bmp"}, {320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::set<uint16_t> head = IdleColours("Taco", 384);
  const std::set<uint16_t> upperArms = IdleColours("Taco3", 625);
  const std::set<uint16_t> lowerArms = IdleColours("Taco2", 709);
  const Image shot = Shot("octopus.bmp");
  EXPECT_GT(Share(shot, head, 468, 250, 482, 340), 0.9) << "the head between man and arms";
  EXPECT_GT(Share(shot, upperArms, 600, 100, 780, 400), 0.9) << "the upper arms";
  EXPECT_GT(Share(shot, lowerArms, 30, 370, 110, 420), 0.9) << "the lower arms";
  EXPECT_EQ(Share(shot, head, 100, 40, 400, 200), 0.0) << "the ground left of the head";
}

}  // namespace
