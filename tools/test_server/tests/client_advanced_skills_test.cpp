// End to end, the advanced life skills' windows: an exploration's answer (message 189 sub-code
// 1) with the resource on the spot opens the radar at (690, 344) with its apply button hanging
// below it and the give-up button beside it, and a press on the apply button claims the zone
// ([160][2][zone][1]); the permit list (sub-code 9) opens the worker permits; the stove item's
// help page opens the alchemy stove for a role that has alchemy, whose produce button lists the
// six grades; the refining item opens the crystal refining window.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientAdvancedSkillsTest : public ClientTest {};

TEST_F(ClientAdvancedSkillsTest, TheRadarOnTheSpotShowsItsButtonsAndApplyClaimsTheZone) {
  boxClicksUntil_ = 0;
  // Result 1 (found), distance class 0 (on the spot), direction 3, zone 77.
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "arrive\n"
               "send 189 b:1 b:1 b:0 b:3 w:77\n"
               "expect 160 = 02 4D 00 01\n",
           {{300, "move 710 456"}, {310, "shot radar.bmp"}, {320, "click 710 456"}, {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("radar.bmp");
  const ClientDrawing drawing = Drawing();
  constexpr int left = 690, top = 344;
  EXPECT_TRUE(drawing.Shows(shot, "radar", left, top + 40, Rect{0, 40, 6, 62})) << "the rim";
  EXPECT_TRUE(drawing.Shows(shot, "AppRes_s", left, top + 102, Rect{0, 0, 40, 20}))
      << "the apply button below the window";
  EXPECT_TRUE(drawing.Shows(shot, "CanSer_s", left + 60, top + 102, Rect{0, 0, 40, 20}))
      << "on the spot the search may be given up at once";
  EXPECT_FALSE(drawing.Shows(shot, "UnApp", left, top + 102, Rect{0, 0, 40, 20}));
  const auto claims = Received(160);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0], std::string("\xA0\x02\x4D\x00\x01", 5));
}

// The inventory opened by the item button's two clicks and its third bag's tab chosen, from tick
// `from` on; then a right press on the bag's first cell uses its piece.
EventSteps UseFirstPiece(int from) {
  return {{from, "click 778 150"},     {from + 2, "click 778 150"}, {from + 4, "move 356 179"},
          {from + 6, "click 356 179"}, {from + 10, "move 249 211"}, {from + 12, "rclick 249 211"}};
}

EventSteps With(EventSteps steps, const EventSteps& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

TEST_F(ClientAdvancedSkillsTest, ThePermitListOpensTheWorkerPermits) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 189 b:9 w:300\n",
                            {{300, "move 100 100"}, {310, "shot permits.bmp"}, {320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("permits.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "add003", 310, 260, Rect{10, 60, 60, 100})) << "the body";
  EXPECT_TRUE(drawing.ShowsOutlinedText(shot, "资源区授权人员", 0, 31, 363, 222, 140, false, 0));
  // The buttons sit inside the window's 8-pixel border.
  EXPECT_TRUE(drawing.Shows(shot, "home03s", 396, 366, Rect{0, 0, 48, 20})) << "the permit button";
  EXPECT_TRUE(drawing.Shows(shot, "cls002", 513, 208, Rect{0, 0, 16, 16})) << "the close button";
}

// A role with pills alchemy at level 30 (message 189 sub-code 34) uses the stove item: the help
// page, then its button opens the stove; the produce button lists the grades.
TEST_F(ClientAdvancedSkillsTest, TheStoveItemsHelpOpensTheStoveAndItsGrades) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:58256/0/1\n"
                                "arrive\n"
                                "send 189 b:34 b:2 w:30 l:500\n",
                            With(UseFirstPiece(300), {{322, "shot stove_help.bmp"},
                                                      {324, "move 390 432"},
                                                      {326, "click 390 432"},
                                                      {334, "move 200 300"},
                                                      {336, "shot stove.bmp"},
                                                      {338, "move 407 432"},
                                                      {340, "click 407 432"},
                                                      {348, "move 400 218"},
                                                      {352, "shot stove_grades.bmp"},
                                                      {360, "quit"}}));
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image help = Shot("stove_help.bmp"), stove = Shot("stove.bmp"),
              grades = Shot("stove_grades.bmp");
  EXPECT_TRUE(drawing.Shows(help, "lote04", 240, 30, Rect{0, 0, 20, 449})) << "the help page";
  EXPECT_TRUE(drawing.ShowsOutlinedText(help, "炼金炉使用说明", 0, 31, 309, 55, 300, true, 0));
  EXPECT_TRUE(drawing.Shows(help, "flw002s", 374, 430, Rect{0, 0, 48, 20}));
  EXPECT_FALSE(drawing.Shows(stove, "lote04", 240, 30, Rect{0, 0, 20, 449})) << "closed";
  EXPECT_TRUE(drawing.Shows(stove, "gstove", 291, 132, Rect{0, 0, 200, 40})) << "the stove";
  EXPECT_TRUE(drawing.Shows(stove, "gstove4s", 370, 420, Rect{0, 0, 90, 40})) << "produce";
  // Level 30 fills 69 of the level bar's 230 pixels.
  EXPECT_TRUE(drawing.Shows(stove, "gstove2", 297, 316, Rect{0, 0, 69, 26}));
  EXPECT_FALSE(drawing.Shows(stove, "gstove2", 297, 316, Rect{0, 0, 80, 26}));
  EXPECT_TRUE(drawing.Shows(grades, "add005", 280, 120, Rect{0, 0, 100, 12})) << "the list";
  const Rect lines{280, 150, 518, 330};
  EXPECT_NE(drawing.FindText(grades, "第一级虚拟宝物", 0x001F, lines).first, -1);
  EXPECT_NE(drawing.FindText(grades, "第六级虚拟宝物", 0x001F, lines).first, -1);
}

TEST_F(ClientAdvancedSkillsTest, TheRefiningItemOpensTheCrystalRefining) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 9001 300 400 item:45032/0/1\n"
          "arrive\n",
      With(UseFirstPiece(300), {{320, "move 600 500"}, {322, "shot refining.bmp"}, {330, "quit"}}));
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image shot = Shot("refining.bmp");
  EXPECT_TRUE(drawing.Shows(shot, "MDan1", 140, 100, Rect{0, 0, 400, 20})) << "the body";
  EXPECT_TRUE(drawing.Shows(shot, "MDanB_s", 460, 354, Rect{0, 0, 112, 36})) << "the button";
  for (const int left : {281, 354, 429}) {
    EXPECT_TRUE(drawing.Shows(shot, "itmcell", 140 + left, 235, Rect{0, 0, 38, 38})) << left;
  }
}

}  // namespace
