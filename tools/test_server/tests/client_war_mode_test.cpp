// End to end, the war mode of battle kind 19: the own role (10001) is given hero place 1 of kind
// 8 (message 252 sub-code 3) and the war starts (sub-code 4, start byte 1) with its hero record:
// the client enters battle kind 19 on the war's map 1,700,100, whose field is scene "g17001"'s
// battle area 0, and the own fighter stands there as hero 8 ("英雄8" in the generated data). The
// HUD shows the hero's name and level; O then S learns the first skill; the own fighter leaving
// the war (sub-code 30) ends the battle and the own map 9001 comes back.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/make_content/sprite_archives.h"
#include "tools/test_server/tests/battle_ground_colours.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientWarModeTest : public ClientTest {};

// The own hero's record of the war start: [id:4], the summary (level 1, hero kind 8, camp 1, move
// range 3, action speed 100, 2 bytes; damage 10 to 20, armour 5, strength, agility and
// intelligence 12; no bonuses; experience 0 of 100, no gold; no skill learned, no attribute
// bonus, one skill point), the vitals (life 500 of 500, inner force 100 of 100) and the position
// (row 40, column 40, 4 bytes): 48 + 16 + 8 = 72 bytes.
const std::string kOwnHeroRecord =
    "l:10001 x:"
    "0108010364000000"
    "0a00140005000c000c000c00"
    "00000000000000000000"
    "000000006400000000000000"
    "000000000001"
    "f4010000f401000064000000"
    "64000000"
    "2800280000000000";

const std::string kWarWorld = kLoginSteps + "enter-world 51 9001 300 400\narrive\n";
const std::string kWarStart =
    "send 252 b:3 b:1 l:10001 b:8\n"
    "send 252 b:4 b:1 " +
    kOwnHeroRecord + "\n";

// The field above the control bar, and the HUD's line of the viewed hero's name and level.
const Rect kWarField{0, 0, 800, 420};
const Rect kOverTheMiddle{340, 140, 460, 230};
// Where the own hero's figure stands, under its name.
const Rect kUnderTheName{400, 200, 500, 310};
const Rect kHudNameLine{300, 455, 600, 490};

TEST_F(ClientWarModeTest, TheWarStartEntersKind19OnTheWarMapWithTheOwnHero) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kWarWorld + kWarStart + "wait 1500\n", {{200, "shot war.bmp"}, {220, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  EXPECT_NE(logs.find("battle set up: kind 19, map 1700100,"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("The battle field"), std::string::npos) << "the field has its cells\n"
                                                              << logs;
  EXPECT_EQ(logs.find("not built: DotaWarStart"), std::string::npos) << logs;
  const Image shot = Shot("war.bmp");
  // The war field shows scene 1001's ground, both colours of its checks.
  const auto shares =
      battle_ground::Shares(shot, battle_ground::Colours(Data()), 100, 100, 700, 400);
  EXPECT_GT(shares[0], 0.3);
  EXPECT_GT(shares[1], 0.3);
  // The own fighter carries the hero's name over its cell; the view centres the own fighter, so
  // the name stands over the screen's middle (the record of 10001 made fighter 0, the own one).
  EXPECT_GE(Drawing().FindText(shot, "英雄8", 0xFFE0, kOverTheMiddle).first, 0);
  // Under the name stands the hero's figure (look 10505): a person in the war heroes' robe.
  const uint16_t robe =
      uint16_t((kWarHeroRobe[0] >> 3) << 11 | (kWarHeroRobe[1] >> 2) << 5 | kWarHeroRobe[2] >> 3);
  int robePixels = 0;
  for (int y = kUnderTheName.top; y < kUnderTheName.bottom; ++y)
    for (int x = kUnderTheName.left; x < kUnderTheName.right; ++x)
      robePixels += Rgb565Of(shot.At(x, y)) == robe;
  EXPECT_GT(robePixels, 300) << logs;
}

// The HUD's line at (328, 466) names the viewed hero, the own hero 8, and its level.
TEST_F(ClientWarModeTest, TheHudShowsTheOwnHerosNameAndLevel) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kWarWorld + kWarStart + "wait 1500\n", {{200, "shot hud.bmp"}, {220, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("hud.bmp");
  const ClientDrawing drawing = Drawing();
  constexpr uint16_t kHudTextColours[] = {0xFFFF, 0xFFE0};
  EXPECT_TRUE(
      std::any_of(std::begin(kHudTextColours), std::end(kHudTextColours), [&](uint16_t colour) {
        return drawing.FindText(shot, "英雄8  Lv:1", colour, kHudNameLine).first >= 0;
      }));
}

// The HUD's keys: with a skill point and skill 1 unlearned (sub-code 21: entry 1,
// level 0, one point), O opens the learning and S learns skill 1: [209][11][1].
TEST_F(ClientWarModeTest, OThenSLearnsTheFirstSkill) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kWarWorld + kWarStart +
                                "send 252 b:21 l:10001 b:1 b:0 b:1\n"
                                "expect 209 11\n"
                                "wait 500\n",
                            {{200, "key 79"}, {210, "key 83"}, {260, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  const std::vector<std::string> sent = Received(209);
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("\xD1\x0B\x01", 3)), sent.end())
      << logs;
}

// Sub-code 30: the own fighter leaving ends the battle and the own map 9001 comes back
// with the system buttons the battle hid (the right edge, x 756..799, y 0..308).
TEST_F(ClientWarModeTest, TheOwnFighterLeavingReturnsToTheOwnMap) {
  boxClicksUntil_ = 0;
  std::vector<int> ticks;
  for (int tick = 15; tick <= 390; tick += 15) ticks.push_back(tick);
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("leave", ticks, shots);
  steps.push_back({400, "quit"});
  const int exitCode = Play(kWarWorld + "wait 2000\n" + kWarStart +
                                "wait 2500\n"
                                "send 252 b:30 l:10001\n"
                                "wait 2000\n",
                            steps);
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  const auto column = [&](const std::string& name) {
    const Image image = Shot(name);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 309; ++y)
      for (int x = 756; x < 800; ++x) pixels.push_back(image.At(x, y));
    return pixels;
  };
  // The last shot is on the map after the war; before it came the war's field, and before that
  // the map again.
  const std::vector<uint32_t> buttons = column(shots.back());
  size_t i = 0;
  while (i < shots.size() && column(shots[i]) != buttons) ++i;  // the login
  const size_t map = i;
  while (i < shots.size() && column(shots[i]) == buttons) ++i;
  EXPECT_GT(i, map) << "the map shows the buttons before the war";
  const size_t war = i;
  while (i < shots.size() && column(shots[i]) != buttons) ++i;
  EXPECT_GT(i, war) << "the war hides them";
  EXPECT_LT(i, shots.size()) << "the map after the war shows them again";
  if (war < shots.size()) {
    EXPECT_GE(Drawing().FindText(Shot(shots[war]), "英雄8", 0xFFE0, kWarField).first, 0)
        << shots[war] << " is the war's field";
  }
}

}  // namespace
