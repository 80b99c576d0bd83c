// End to end, the maps on screen: ground, light, standing objects, walks, the world map,
// fireworks and coaches.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "tests/support/bytes.h"
#include "tools/make_content/cart_content.h"
#include "tools/make_content/firework_pictures.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/map_content.h"
#include "tools/make_content/scene_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSceneTest : public ClientTest {
 protected:
  // The game entered on a map at noon (game time 51) with the own man at (x, y), arrived at;
  // the screen a little later.
  Image ArriveAndShoot(const std::string& map, int x, int y) {
    boxClicksUntil_ = 0;  // in the game they would walk the own man away
    const int exitCode = Play(kLoginSteps + "enter-world 51 " + map + " " + std::to_string(x) +
                                  " " + std::to_string(y) +
                                  "\n"
                                  "send 49\n",
                              {{300, "shot scene.bmp"}, {305, "quit"}});
    EXPECT_EQ(exitCode, 0);
    return Shot("scene.bmp");
  }
};

// The game stage once the own man has arrived: a free point of the screen (on map 9001 its pit,
// where no ground is drawn) shows the light of the game hour the server gave (51: the seventh
// period) on a normal map, and the plain background on a scene map without day and night.
TEST_F(ClientSceneTest, EnteringTheWorldShowsTheLightOfTheGameHour) {
  // The own man at (300, 400): the view's top-left corner is map pixel (0, 100).
  const int pitX = kValleyPitColumn * 48 + 24, pitY = kValleyPitRow * 48 + 24 - 100;
  const struct {
    const char* map;
    uint16_t colour;
    int x, y;
  } cases[] = {{"9001", 0x0048, pitX, pitY}, {"1002", 0x0040, 400, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    const Image shot = ArriveAndShoot(c.map, 300, 400);
    EXPECT_EQ(Rgb565Of(shot.At(c.x, c.y)), c.colour);
  }
}

// Map 9001 on screen: the stone square's ground and the house standing over the grass, as the
// generated archives hold them.
TEST_F(ClientSceneTest, ANormalMapShowsItsGroundAndItsStandingObjects) {
  // The own man at (1100, 900): the view's top-left corner is map pixel (700, 600).
  const Image shot = ArriveAndShoot("9001", 1100, 900);

  const std::string saved = DataRoot;
  DataRoot = Data();
  // The middle of cell (19, 19), inside the stone square: piece (432, 144) of its texture.
  Twb_MrgFile textures("pic\\Rusk_J5.mrg");
  std::string stone(size_t(textures.Size(textures.IndexOf("StonePlace1"))), '\0');
  textures.ReadAll(textures.IndexOf("StonePlace1"), stone.data());
  EXPECT_EQ(Rgb565Of(shot.At(19 * 48 + 24 - 700, 19 * 48 + 24 - 600)),
            picture_fixtures::JpegPixel565(stone, 432 + 24, 144 + 24));
  // The house's wall, its picture's point (32, 130) placed by the anchor (72, 144).
  Twb_MrgFile objects("pic\\Rusk_Com.mrg");
  Twb_Mem8bit house;
  objects.Seek(objects.IndexOf("house01"), 0);
  house.LoadFromMrg(objects, objects.IndexOf("house01"));
  DataRoot = saved;
  ASSERT_NE(house.Pixels, nullptr);
  const int houseX = kValleyHouseColumn * 48 - 72 - 700, houseY = kValleyHouseRow * 48 - 144 - 600;
  EXPECT_EQ(Rgb565Of(shot.At(houseX + 32, houseY + 130)), house.Pixels[130 * house.Width + 32]);
}

// Scene map 1001 with the own man at (800, 600), the view's top-left corner at (400, 300): its
// ground and the pond of its lowest layer on screen; a click at screen (600, 300) walks straight
// to map (1000, 600), and once he stands there a click beyond the wall goes round it leg by leg,
// every corner a cell's centre, the clicked point last.
TEST_F(ClientSceneTest, ASceneMapIsDrawnAndGroundClicksWalkRoundItsWall) {
  boxClicksUntil_ = 0;  // no box comes up
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 1001 800 600\n"
               "arrive\n"
               "expect-walk 800 600 1000 600\n"
               "expect-walk 1000 600 * *\n",
           {{300, "shot scene.bmp"}, {310, "click 600 300"}, {450, "click 60 300"}, {800, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image shot = Shot("scene.bmp");

  const std::string saved = DataRoot;
  DataRoot = Data();
  Twb_MrgFile elements("pic\\Scene2.mrg");
  Twb_Mem8bit pond;
  elements.Seek(elements.IndexOf("Pond"), 0);
  pond.LoadFromMrg(elements, elements.IndexOf("Pond"));
  Twb_MrgFile grounds("Pic\\SceneBG14.mrg");
  std::string ground(size_t(grounds.Size(grounds.IndexOf("1001"))), '\0');
  grounds.ReadAll(grounds.IndexOf("1001"), ground.data());
  DataRoot = saved;
  ASSERT_NE(pond.Pixels, nullptr);
  EXPECT_EQ(Rgb565Of(shot.At(kScene1001PondX - 400 + 5, kScene1001PondY - 300 + 5)),
            pond.Pixels[0]);
  // A check of the ground away from everything else.
  EXPECT_EQ(Rgb565Of(shot.At(650, 50)), picture_fixtures::JpegPixel565(ground, 1050, 350));

  std::vector<std::pair<int, int>> targets;
  for (const std::string& walk : Received(6)) {
    ASSERT_GE(walk.size(), 9u);
    targets.push_back(
        {uint8_t(walk[5]) | uint8_t(walk[6]) << 8, uint8_t(walk[7]) | uint8_t(walk[8]) << 8});
  }
  ASSERT_GE(targets.size(), 3u);
  EXPECT_EQ(targets[0], (std::pair<int, int>{1000, 600}));
  // West of the wall, round its southern end.
  const auto [lastX, lastY] = targets.back();
  EXPECT_LT(lastX, kScene1001WallColumn * 20);
  bool below = false;
  for (size_t i = 1; i + 1 < targets.size(); ++i) {
    EXPECT_EQ(targets[i].first % 20, 10) << i;
    EXPECT_EQ(targets[i].second % 20, 10) << i;
    below = below || targets[i].second > (kScene1001WallLastRow + 1) * 20;
  }
  EXPECT_TRUE(below);
  (void)lastY;
}

// Ctrl+M on the great map: the client asks for the marks, the world map shows the page of map
// 1000 with the own marker blinking where the own man stands, and the next key hides it.
TEST_F(ClientSceneTest, CtrlMShowsTheWorldMapWithTheOwnMarkerBlinking) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1000 1200 1008\n"
                                "send 49\n"
                                "expect 122\n",
                            {{300, "ctrl-key 77"},
                             {304, "shot map1.bmp"},
                             {305, "shot map2.bmp"},
                             {310, "key 65"},
                             {315, "shot hidden.bmp"},
                             {320, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image first = Shot("map1.bmp"), second = Shot("map2.bmp"), hidden = Shot("hidden.bmp");
  // The marker's top-left is at (32, 25); its red ring passes 4 pixels left of its middle.
  constexpr uint16_t kMarkerRed = ((176 >> 3) << 11) | ((46 >> 2) << 5) | (36 >> 3);
  const bool firstShows = Rgb565Of(first.At(34, 31)) == kMarkerRed;
  const bool secondShows = Rgb565Of(second.At(34, 31)) == kMarkerRed;
  EXPECT_NE(firstShows, secondShows) << "the marker blinks every other frame";
  // The world picture is drawn under both; the key press hides it.
  EXPECT_EQ(Rgb565Of(first.At(600, 500)), Rgb565Of(second.At(600, 500)));
  EXPECT_NE(Rgb565Of(hidden.At(600, 500)), Rgb565Of(first.At(600, 500)));
  EXPECT_NE(Rgb565Of(hidden.At(34, 31)), kMarkerRed);
}

// The server's short firework show (message 174, sub-code 13) answers the own man's first walk
// on scene map 1001 (the view's top-left corner at map (400, 300)):
// a shot 0.8 s later shows spark cores at the show's launch points, one 8 s after it none.
TEST_F(ClientSceneTest, TheServersFireworkShowThrowsSparksThatDieAway) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 1001 800 600\n"
          "arrive\n"
          "expect-walk 800 600 840 600\n"
          "send 174 b:13\n",
      {{300, "click 440 300"}, {340, "shot fire1.bmp"}, {740, "shot fire2.bmp"}, {745, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const struct {
    int x, y;
  } launches[] = {{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}};
  const auto sparksNearLaunches = [&](const Image& shot) {
    int count = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (Rgb565Of(shot.At(x, y)) != kSparkCore565) continue;
        for (const auto& l : launches) count += std::abs(x - l.x) < 120 && std::abs(y - l.y) < 120;
      }
    }
    return count;
  };
  EXPECT_GT(sparksNearLaunches(Shot("fire1.bmp")), 0);
  const Image late = Shot("fire2.bmp");
  int anywhere = 0;
  for (int y = 0; y < late.height; ++y) {
    for (int x = 0; x < late.width; ++x) anywhere += Rgb565Of(late.At(x, y)) == kSparkCore565;
  }
  EXPECT_EQ(anywhere, 0);
}

// The own man on map 9001 beside the coach of line 1 with its ticket; the server lists the coach
// at station 1, and once the own man has asked to board (a click on the coach, its destination
// window's second stop and its OK) it seats him and the coach departs.
const std::string kCoachBoarding =
    "enter-world 51 9001 700 600 item:38001/20744/3\n"
    "send 49\n"
    "send 185 b:1 w:101 b:1 b:0\n"
    "expect 153 1\n"
    "send 185 b:4 w:101 b:0 l:10001 b:1\n"
    "send 185 b:3 w:101 b:1\n";
const EventSteps kCoachBoardingClicks = {
    {302, "move 500 265"}, {312, "click 500 265"}, {328, "move 479 231"}, {330, "click 479 231"},
    {338, "move 380 280"}, {340, "click 380 280"}, {348, "move 369 280"}, {350, "click 369 280"}};

// A coach of line 1 on map 9001 (the generated station, route and path files): the vehicle
// list puts it at station 1's stop point, the mouse over it shows its label, a click opens the
// destination window whose second stop boards with the carried ticket; the boarding report
// seats the own man, the departure carries vehicle and view along the leg, and the arrival at
// station 10 listing the own man puts him down at its alighting point, where his next walk
// starts. The world map's request for its marks (Ctrl+M, hidden again by the next key) after the
// ride's shots tells the server when the coach arrives.
TEST_F(ClientSceneTest, ACoachIsBoardedRiddenAndLeftAtTheNextStation) {
  boxClicksUntil_ = 0;
  static_assert(kSampleTicket.id == 38001);
  EventSteps steps = kCoachBoardingClicks;
  steps.insert(steps.end(), {{300, "shot cart_stand.bmp"},
                             {310, "shot cart_label.bmp"},
                             {360, "shot cart_ride1.bmp"},
                             {375, "shot cart_ride2.bmp"},
                             {380, "ctrl-key 77"},
                             {385, "key 65"},
                             {440, "move 300 300"},
                             {450, "click 300 300"},
                             {550, "quit"}});
  const int exitCode = Play(kLoginSteps + kCoachBoarding +
                                "expect 122\n"
                                "send 185 b:2 w:101 b:10 l:10001 b:1\n"
                                "expect-walk 1400 780 * *\n",
                            steps);
  EXPECT_EQ(exitCode, 0);
  // Vehicle 101 at station 1, ticket 38001 with its data word and byte.
  const std::vector<std::string> boarding = Received(153);
  ASSERT_EQ(boarding.size(), 1u);
  EXPECT_EQ(boarding[0].substr(0, 10),
            (Bytes{153, 1, 0x65, 0x00, 1, 0x71, 0x94, 0x08, 0x51, 3}.str()));
  std::vector<Image> shots;
  for (const char* name : {"cart_stand.bmp", "cart_label.bmp", "cart_ride1.bmp", "cart_ride2.bmp"})
    shots.push_back(Shot(name));
  // The own man at (700, 600) puts the view's corner at (300, 300): the cart's foot point at
  // screen (500, 300), its body above it, its label 50 pixels left of and 120 above the foot.
  const uint16_t body =
      uint16_t((kVehicleLooks[0].colours[0].r >> 3) << 11 |
               (kVehicleLooks[0].colours[0].g >> 2) << 5 | kVehicleLooks[0].colours[0].b >> 3);
  EXPECT_EQ(Rgb565Of(shots[0].At(500, 270)), body);
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsText(shots[1], "京华上行线  第 1 班", 0xFFE0, 450, 180, 200));
  EXPECT_FALSE(drawing.ShowsText(shots[0], "京华上行线  第 1 班", 0xFFE0, 450, 180, 200));
  // Riding, the view goes with the cart: it stays at the same place on screen while the map
  // moves under it.
  int moved = 0;
  for (int y = 0; y < 420; y += 4) {
    for (int x = 0; x < 740; x += 4) moved += shots[2].At(x, y) != shots[3].At(x, y);
  }
  EXPECT_GT(moved, 1000);
  for (const Image* shot : {&shots[2], &shots[3]}) {
    int seen = 0;
    for (int y = 220; y < 320; ++y) {
      for (int x = 330; x < 470; ++x) seen += Rgb565Of(shot->At(x, y)) == body;
    }
    EXPECT_GT(seen, 500);
  }
}

// Under way, a click on the own coach opens the ride view with its two ride buttons; the mouse
// over the get-off button shows its caption 30 pixels below the caption's centred place, and
// resting there 400 ms its hint in the yellow box at the button's corner, 8 pixels a byte and 4
// more wide.
TEST_F(ClientSceneTest, TheRideButtonsShowTheirCaptionUnderTheMouseAndTheirHintAtRest) {
  boxClicksUntil_ = 0;
  EventSteps steps = kCoachBoardingClicks;
  steps.insert(steps.end(), {{362, "move 400 265"},
                             {364, "click 400 265"},  // the coach under way: the ride view
                             {368, "move 408 38"},    // over the get-off button
                             {372, "shot ride_caption.bmp"},
                             {394, "shot ride_hint.bmp"},
                             {396, "move 600 100"},
                             {400, "shot ride_away.bmp"},
                             {402, "quit"}});
  EXPECT_EQ(Play(kLoginSteps + kCoachBoarding, steps), 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image caption = Shot("ride_caption.bmp");
  EXPECT_TRUE(drawing.Shows(caption, "ctg007", 390, 20, Rect{0, 0, 36, 36})) << "the button";
  EXPECT_TRUE(drawing.ShowsOutlinedText(caption, "下车", 0xFFE0, 0x0841, 392, 60, 100));
  const Image hint = Shot("ride_hint.bmp");
  EXPECT_TRUE(drawing.ShowsText(hint, "下车", 0x0841, 392, 22, 36));
  EXPECT_EQ(Rgb565Of(hint.At(390 + 35, 20 + 18)), 0xFFE0);
  EXPECT_NE(Rgb565Of(hint.At(390 + 36, 20 + 18)), 0xFFE0);
  EXPECT_NE(Rgb565Of(hint.At(390 + 35, 20 + 19)), 0xFFE0);
  const Image away = Shot("ride_away.bmp");
  EXPECT_FALSE(drawing.ShowsOutlinedText(away, "下车", 0xFFE0, 0x0841, 392, 60, 100))
      << "no caption without the mouse";
  EXPECT_TRUE(drawing.Shows(away, "ctg007", 390, 20, Rect{0, 0, 36, 36}));
}

}  // namespace
