// End to end, men and NPCs on the maps: their names and labels, their comings and goings, and
// what other players ask.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/sprite_archives.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientMenTest : public ClientTest {
 protected:
  // The game played with the test role's names option (5) on, its shots read back in order.
  std::vector<Image> PlayWithNames(const std::string& serverScript, const EventSteps& events,
                                   const std::vector<std::string>& shots) {
    std::string record = BareRoleSettings();
    record[53 + 4] = 1;  // option 5
    WriteRoleSettings(record);
    boxClicksUntil_ = 0;
    EXPECT_EQ(Play(serverScript, events), 0);
    std::filesystem::remove(RoleSettingsFile());
    std::vector<Image> images;
    for (const std::string& shot : shots) images.push_back(Shot(shot));
    return images;
  }
};

// Scene map 1001 entered at (800, 600) with names on: the own man stands at the screen's middle
// with his name over him, the standing NPC 40004 with its label at its cell, the roaming NPC
// 40003 with its label near its home; a ground click walks the own man there.
TEST_F(ClientMenTest, ASceneMapShowsTheOwnManAndItsNpcsWithTheirLabels) {
  const std::vector<Image> shots = PlayWithNames(
      kLoginSteps +
          "enter-world 51 1001 800 600 attr:231:1\n"
          "arrive\n"
          "expect-walk 800 600 1000 600\n",
      {{300, "shot men1.bmp"}, {310, "click 600 300"}, {400, "shot men2.bmp"}, {420, "quit"}},
      {"men1.bmp", "men2.bmp"});
  const Image& shot = shots[0];
  const Image& walked = shots[1];

  const ClientDrawing drawing = Drawing();
  constexpr uint16_t kYellow = 0xFFE0;
  // The own man's name, 118 pixels over his feet and 40 to the left.
  EXPECT_EQ(drawing.FindText(shot, "Tester", kYellow, Rect{300, 150, 420, 210}),
            (std::pair<int, int>{400 - 40, 300 - 118}));
  // The standing NPC at its cell less the view (400, 300): its name 82 pixels over its feet.
  const int standX = kScene1001StanderCell[0] * 20 - 400,
            standY = kScene1001StanderCell[1] * 20 - 300;
  EXPECT_EQ(drawing.FindText(shot, "孙七", kYellow,
                             Rect{standX - 60, standY - 100, standX - 20, standY - 60}),
            (std::pair<int, int>{standX - 40, standY - 82}));
  // The roaming one somewhere round its home.
  const int roamX = kScene1001RoamerCell[0] * 20 - 400, roamY = kScene1001RoamerCell[1] * 20 - 300;
  const auto roamer =
      drawing.FindText(shot, "赵六", kYellow, Rect{roamX - 240, 0, roamX + 160, roamY + 100});
  EXPECT_NE(roamer.first, -1);
  // After the click he walks towards (1000, 600): his name moves with him, the view with him.
  const auto moved = drawing.FindText(walked, "Tester", kYellow, Rect{300, 150, 420, 210});
  EXPECT_EQ(moved, (std::pair<int, int>{400 - 40, 300 - 118})) << "the view follows him";
  EXPECT_NE(drawing.FindText(walked, "孙七", kYellow, Rect{0, 0, 400, 200}),
            (std::pair<int, int>{standX - 40, standY - 82}))
      << "the view moved on";
}

// Another man of message 2 on scene map 1001 (the view's corner at (400, 300)) stands with his
// name over his feet; the own man's walk is answered with message 98, and the man is gone.
TEST_F(ClientMenTest, AManOfMessage2ShowsUntilMessage98TakesHimAway) {
  const std::vector<Image> shots = PlayWithNames(
      kLoginSteps +
          "enter-world 51 1001 800 600\n"
          "arrive\n" +
          std::string(kBobOnScene) +
          "expect-walk 800 600 1000 600\n"
          "send 98 l:20002\n",
      {{300, "shot man1.bmp"}, {310, "click 600 300"}, {400, "shot man2.bmp"}, {420, "quit"}},
      {"man1.bmp", "man2.bmp"});
  const ClientDrawing drawing = Drawing();
  const Rect screen{0, 0, 800, 600};
  EXPECT_EQ(drawing.FindText(shots[0], "Bob", 0xFFE0, screen),
            (std::pair<int, int>{900 - 400 - 40, 500 - 300 - 118}));
  EXPECT_EQ(drawing.FindText(shots[1], "Bob", 0xFFE0, screen), (std::pair<int, int>{-1, -1}));
}

// Map 9001 with names on: the NPCs of its event objects and the one message 185 sub-code 41
// adds ("李四") stand with their labels at their 48-pixel cells less the view (0, 100), the name
// 82 pixels over the feet and 40 to the left. The world map's request for its marks (Ctrl+M,
// hidden again by the next key) tells the server that the map has been entered for a while.
TEST_F(ClientMenTest, OnANormalMapTheNpcLabelsStandAtTheirCellsLessTheView) {
  const std::vector<Image> shots = PlayWithNames(
      kLoginSteps +
          "enter-world 51 9001 300 400 attr:231:1\n"
          "send 49\n"
          "expect 122\n"
          "send 185 b:41 x:0000419C0C00090004000004C0EECBC4010500\n",
      {{200, "ctrl-key 77"}, {205, "key 65"}, {300, "shot labels.bmp"}, {305, "quit"}},
      {"labels.bmp"});
  const Image& shot = shots[0];
  const ClientDrawing drawing = Drawing();
  const Rect screen{0, 0, 800, 600};
  const auto labelAt = [](int column, int row) {
    return std::pair<int, int>{column * 48 - 40, row * 48 - 100 - 82};
  };
  EXPECT_EQ(drawing.FindText(shot, "张三", 0xFFE0, screen), labelAt(15, 6));
  EXPECT_EQ(drawing.FindText(shot, "王五", 0xFFE0, screen), labelAt(4, 11));
  EXPECT_EQ(drawing.FindText(shot, "李四", 0xFFE0, screen), labelAt(12, 9));
}

// The ranking names organisation 12 ("天下会", founded by a player in message 79) and its
// title "王五" (message 181 sub-code 35); the organisation statue, NPC 41288 as event object 13
// (after the map's nine objects the server brings in five, message 185 sub-code 41: four far
// off, then the statue at cell (12, 9) without a name of its own), carries "天下会-王五" where a
// name would stand.
TEST_F(ClientMenTest, TheOrganisationStatueCarriesTheRankingsTitle) {
  std::string fillers;
  for (int i = 0; i < 4; ++i) fillers += "send 185 b:41 x:0000419C580258020400000000\n";
  const std::vector<Image> shots = PlayWithNames(
      kLoginSteps +
          "enter-world 51 9001 300 400 attr:231:1\n"
          "send 49\n"
          "expect 122\n"
          "send 79 l:20002 w:12 t:\xE5\xA4\xA9\xE4\xB8\x8B\xE4\xBC\x9A\n"  // 天下会
          "send 181 b:35 l:12 l:300 b:2 s2:\xE7\x8E\x8B\xE4\xBA\x94\n" +   // 王五
          fillers +
          "send 185 b:41 x:000048A10C0009000400000000\n",
      {{200, "ctrl-key 77"}, {205, "key 65"}, {300, "shot statue.bmp"}, {305, "quit"}},
      {"statue.bmp"});
  const ClientDrawing drawing = Drawing();
  EXPECT_EQ(drawing.FindText(shots[0], "天下会-王五", 0xFFE0, Rect{0, 0, 800, 600}),
            (std::pair<int, int>{12 * 48 - 40, 9 * 48 - 100 - 82}));
}

// Two other men come into the view of scene map 1001 (own man at (800, 600), the view at
// (400, 300)) and stand with their yellow names at their places. The world map's request for
// its marks (Ctrl+M, hidden again by the next key) tells the server when to go on: Walker then
// walks 200 pixels east at 60 pixels a second and a later shot shows his name on the way;
// Leaver leaves, his name and figure gone from the next shot; a ground click walks the own man
// east, his name staying at the screen's middle while the view, and Walker's name, moves on.
TEST_F(ClientMenTest, OtherMenAppearWalkAndLeaveOnASceneMap) {
  const std::vector<Image> shots =
      PlayWithNames(kLoginSteps +
                        "enter-world 51 1001 800 600 attr:231:1\n"
                        "arrive\n"
                        "man-appear 20002 1001 900 760 6 Walker 1 10\n"
                        "man-appear 20003 1001 1100 560 4 Leaver 1 10\n"
                        "expect 122\n"
                        "man-walk 20002 900 760 1100 760\n"
                        "expect 122\n"
                        "man-leave 20003\n"
                        "expect-walk 800 600 1000 600\n",
                    {{300, "shot others1.bmp"},
                     {305, "ctrl-key 77"},
                     {310, "key 65"},
                     {360, "shot others2.bmp"},
                     {365, "ctrl-key 77"},
                     {370, "key 65"},
                     {385, "shot others3.bmp"},
                     {390, "click 600 300"},
                     {440, "shot others4.bmp"},
                     {445, "quit"}},
                    {"others1.bmp", "others2.bmp", "others3.bmp", "others4.bmp"});
  const ClientDrawing drawing = Drawing();
  constexpr uint16_t kYellow = 0xFFE0;  // the men's neutral good-evil value
  // A name 40 pixels left of the feet and 118 over them, the view at (400, 300).
  const auto nameOf = [](int x, int y) { return std::pair<int, int>{x - 400 - 40, y - 300 - 118}; };
  const Rect walkerWay{440, 330, 680, 360}, leaverPlace{640, 130, 680, 160};
  EXPECT_EQ(drawing.FindText(shots[0], "Walker", kYellow, walkerWay), nameOf(900, 760));
  EXPECT_EQ(drawing.FindText(shots[0], "Leaver", kYellow, leaverPlace), nameOf(1100, 560));
  EXPECT_EQ(drawing.FindText(shots[0], "Tester", kYellow, Rect{300, 150, 420, 210}),
            (std::pair<int, int>{400 - 40, 300 - 118}));
  // The own man shows his figure from the role's look of message 30 on, before any scene
  // change: over his feet at (400, 300) most pixels are of neither ground colour beside him.
  const uint16_t groundLeft = Rgb565Of(shots[0].At(350, 250)),
                 groundRight = Rgb565Of(shots[0].At(450, 250));
  int figurePixels = 0;
  for (int y = 215; y < 300; ++y) {
    for (int x = 380; x < 420; ++x) {
      const uint16_t colour = Rgb565Of(shots[0].At(x, y));
      figurePixels += colour != groundLeft && colour != groundRight;
    }
  }
  EXPECT_GT(figurePixels, 800);

  const auto onTheWay = drawing.FindText(shots[1], "Walker", kYellow, walkerWay);
  EXPECT_EQ(onTheWay.second, nameOf(900, 760).second);
  EXPECT_GT(onTheWay.first, nameOf(900, 760).first) << "he left his place";
  EXPECT_LT(onTheWay.first, nameOf(1100, 760).first) << "he is not there yet";
  EXPECT_NE(drawing.FindText(shots[1], "Leaver", kYellow, leaverPlace).first, -1);

  EXPECT_EQ(drawing.FindText(shots[2], "Leaver", kYellow, Rect{0, 0, 780, 580}).first, -1);
  // His figure, standing at (700, 260) on the screen, went with him.
  int changed = 0;
  for (int y = 170; y < 258; ++y)
    for (int x = 680; x < 720; ++x)
      changed += Rgb565Of(shots[1].At(x, y)) != Rgb565Of(shots[2].At(x, y));
  EXPECT_GT(changed, 500);
  const auto later = drawing.FindText(shots[2], "Walker", kYellow, walkerWay);
  EXPECT_GT(later.first, onTheWay.first) << "he walks on";

  EXPECT_EQ(drawing.FindText(shots[3], "Tester", kYellow, Rect{300, 150, 420, 210}),
            (std::pair<int, int>{400 - 40, 300 - 118}))
      << "the view follows the own man";
  const auto seen = drawing.FindText(shots[3], "Walker", kYellow, Rect{0, 330, 780, 360});
  EXPECT_NE(seen.first, -1);
  EXPECT_LT(seen.first, later.first) << "the own man walks east: the view moves past Walker";
}

// Another man on scene 1001 with a bodyguard (kind 43001, figure 10136) and the pet 52003
// "小白" (figure 20500): both stand by him as he appears, follow him when he walks down to
// (1000, 700) (the view stays on the own man: map point less (400, 300)), and the mouse on
// the pet shows its name in green 68 pixels over its feet. The world map's request for its marks
// (Ctrl+M, hidden again by the next key) after the first shot tells the server when he walks.
TEST_F(ClientMenTest, AMansBodyguardAndPetComeWithHimAndThePetShowsItsName) {
  // The script is UTF-8, as a script file is.
  const std::vector<Image> shots =
      PlayWithNames(reinterpret_cast<const char*>(
                        u8"expect 1\n"
                        u8"login normal 10001\n"
                        u8"expect 25\n"
                        u8"enter-world 51 1001 800 600 attr:231:1\n"
                        u8"arrive\n"
                        u8"man-appear 7 1001 1000 500 4 李四 1 20 carriage:43001 pet:52003:小白\n"
                        u8"expect 122\n"
                        u8"man-walk 7 1000 500 1000 700\n"),
                    {{250, "shot appear.bmp"},
                     {300, "ctrl-key 77"},
                     {305, "key 65"},
                     {650, "shot walked.bmp"},
                     {660, "move 533 378"},
                     {670, "shot hover1.bmp"},
                     {680, "move 623 378"},
                     {690, "shot hover2.bmp"},
                     {700, "quit"}},
                    {"appear.bmp", "walked.bmp", "hover1.bmp", "hover2.bmp"});
  const auto rgb565 = [](int r, int g, int b) {
    return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  };
  const FollowerPerson& guard = kFollowerPeople[0];
  ASSERT_EQ(guard.sprite, 10136);
  const uint16_t robe = rgb565(guard.r, guard.g, guard.b), pet = PetBodyColour(0);
  // How many pixels of the colour the shot shows in the box.
  const auto count = [](const Image& shot, uint16_t colour, const Rect& box) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) n += Rgb565Of(shot.At(x, y)) == colour;
    return n;
  };
  // As he appears they stand at his feet, (600, 200) on the screen (the pet's figure hangs a
  // little below its feet).
  EXPECT_GT(count(shots[0], robe, Rect{540, 80, 660, 210}), 20);
  EXPECT_GT(count(shots[0], pet, Rect{560, 180, 640, 240}), 20);
  // Walking down he leads; the bodyguard follows 46 pixels behind him (then one cell up and
  // left to a free cell), the pet at its side's place.
  const Image& walked = shots[1];
  EXPECT_EQ(count(walked, robe, Rect{540, 80, 660, 210}), 0) << "they left with him";
  EXPECT_GT(count(walked, robe, Rect{500, 220, 640, 350}), 20);
  const int left = count(walked, pet, Rect{500, 350, 570, 400});
  const int right = count(walked, pet, Rect{590, 350, 660, 400});
  EXPECT_TRUE((left > 20) != (right > 20)) << left << " " << right;
  // The mouse on the pet shows "小白" in green.
  const ClientDrawing drawing = Drawing();
  const int footX = left > 20 ? 535 : 625, footY = 365;
  const Image& hover = left > 20 ? shots[2] : shots[3];
  EXPECT_EQ(drawing.FindText(hover, "小白", 0x07E0,
                             Rect{footX - 60, footY - 100, footX + 40, footY - 40}),
            (std::pair<int, int>{footX - 16, footY - 68}));
  EXPECT_EQ(drawing.FindText(walked, "小白", 0x07E0,
                             Rect{footX - 60, footY - 100, footX + 40, footY - 40}),
            (std::pair<int, int>{-1, -1}))
      << "only under the mouse";
}

// A party invitation from a man not on the map is refused at once; a duel challenge from a man
// beside the own man asks (the box at (300, 200), its OK button about (60, 106) in it) and OK
// accepts.
TEST_F(ClientMenTest, AnUnreachableInviterIsRefusedAndAChallengeIsAcceptedInItsBox) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 1001 800 600\n"
               "arrive\n"
               "send 46 l:5001\n"
               "expect 45 = 00 89 13 00 00\n"
               "man-appear 5001 1001 816 600 0 Rival 1 20\n"
               "send 50 b:0 l:5001\n"
               "expect 49 = 01 89 13 00 00\n",
           {{298, "shot duel.bmp"}, {299, "move 360 306"}, {300, "click 360 306"}, {340, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image shot = Shot("duel.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "add009", 300, 200, Rect{0, 0, 194, 12})) << "the challenge box";
}

// A present player's practice invitation (message 181 sub-code 1) asks; OK on the box answers
// through the command panel with [148][2][inviter:4][1].
TEST_F(ClientMenTest, APracticeInvitationIsAskedAndAnsweredThroughTheCommandPanel) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n" +
                                std::string(kBobOnScene) +
                                "send 181 b:1 l:20002\n"
                                "expect 148 = 02 22 4E 00 00 01\n",
                            {{298, "move 360 306"}, {300, "click 360 306"}, {400, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(148), std::vector<std::string>{Bytes({148, 2, 0x22, 0x4E, 0, 0, 1}).str()});
}

// The default first page's shortcut 5 is the safe trade (8004), the per-role switch on by
// default: its pick on a man beside the own man asks the server to trade with him.
TEST_F(ClientMenTest, TheSafeTradeShortcutPicksAManAndAsksToTradeWithHim) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "man-appear 5001 1001 900 600 0 Trader 1 20\n"
                                "expect 28 = 01 01 89 13 00 00\n",
                            {{298, "move 418 516"},
                             {300, "click 418 516"},
                             {320, "move 500 260"},
                             {325, "click 500 260"},
                             {360, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(28), std::vector<std::string>{Bytes({28, 1, 1}).U32(5001).str()});
}

}  // namespace
