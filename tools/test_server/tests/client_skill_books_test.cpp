// End to end, the point-spending book, the third-rebirth set-up and the offline self-study
// window. The book: its use opens the window, which asks for the caps. The set-up: the
// command panel's practice icon opens it and its confirm sends the chosen arts. The self-study:
// using the study item opens the list of the role's arts, an art without a trained basic skill is
// refused, and the confirm button names the chosen art ([49][168]) after the item's own use.
#include <algorithm>
#include <string>

#include "tests/support/bmp_image.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSkillBooksTest : public ClientTest {};

// The role holds the book of points (item 63576) and the sword art; the window asks for the caps.
const std::string kBookOfPointsWorld =
    "enter-world 51 9001 300 400 item:63576/0/1 skill:0:1028:10\n"
    "arrive\n"
    "expect 49 = 10\n";

const EventSteps kRightClickOnBook = {{312, "rclick 249 211"}};

// The inventory opened at its bag page and the book in its first cell used (a right click), then
// the steps given.
EventSteps WithBookOpened(EventSteps steps, const EventSteps& use = kRightClickOnBook) {
  EventSteps open = {{300, "click 778 150"},
                     {302, "click 778 150"},
                     {304, "move 356 179"},
                     {306, "click 356 179"},
                     {310, "move 249 211"}};
  open.insert(open.end(), use.begin(), use.end());
  steps.insert(steps.begin(), open.begin(), open.end());
  return steps;
}

// The window stands at (230, 85) with its client 8 pixels in: row i at y 85 + 67 + 20i, the
// confirm button at client (124, 260).
TEST_F(ClientSkillBooksTest, TheStudyItemOpensTheListAndTheConfirmNamesTheArt) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400 item:37368/0/1 skill:0:1028:10 skill:1:3862:20\n"
               "arrive\n"
               "expect 49 = A8 16 0F\n",
           {{300, "click 778 150"},
            {302, "click 778 150"},
            {304, "move 356 179"},
            {306, "click 356 179"},
            {310, "move 249 211"},  // the item's cell
            {312, "rclick 249 211"},
            {320, "move 250 160"},
            {322, "click 250 160"},  // 两仪剑法: no basic sword skill trained
            {326, "move 250 180"},
            {328, "click 250 180"},  // 静心诀
            {334, "shot study.bmp"},
            {336, "move 386 363"},
            {338, "click 386 363"},
            {346, "shot sent.bmp"},
            {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(49).size(), 1u);
  // The hint's dark green box under the list while the window is open, gone once it sent.
  constexpr uint16_t kHintBox = 0x0540;
  EXPECT_EQ(Rgb565Of(Shot("study.bmp").At(530, 340)), kHintBox);
  EXPECT_NE(Rgb565Of(Shot("sent.bmp").At(530, 340)), kHintBox);
}

// After the third rebirth (188 sub-code 96 names the own role) the command panel's practice icon
// opens the set-up at (150, 60): a click on the inner art's row chooses it and the confirm button
// sends the three arts, the other two none; the practice window follows, the art marked.
TEST_F(ClientSkillBooksTest, TheThirdRebirthSetUpSendsTheChosenArts) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 skill:0:2202:200\n"
                                "arrive\n"
                                "send 188 b:96 l:10001\n"
                                "expect 49 = 5B 00 00 9A 08 00 00\n",
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // the command panel
                             {302, "move 361 193"},
                             {304, "click 361 193"},  // its third page
                             {308, "move 293 225"},
                             {310, "click 293 225"},  // practice (3001), its second icon
                             {320, "move 400 137"},
                             {322, "click 400 137"},  // the inner art's row
                             {324, "move 420 300"},
                             {330, "shot setup.bmp"},
                             {332, "move 693 428"},
                             {334, "click 693 428"},  // confirm
                             {344, "shot setup_sent.bmp"},
                             {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(49).size(), 1u);
  // The chosen row's name on its red box, and the hint's green box at (280, 420).
  const Image setup = Shot("setup.bmp");
  EXPECT_EQ(Rgb565Of(setup.At(359, 131)), 0xF800);
  EXPECT_EQ(Rgb565Of(setup.At(600, 425)), 0x07E0);
  // The light body under the rows fills the window to its border at its right edge (x 749),
  // and the third column's heading stands on it in near-black.
  int darkOnBody = 0;
  for (int x = 160; x <= 740; ++x) {
    const uint32_t p = setup.At(x, 250);
    darkOnBody += std::min({p >> 16, (p >> 8) & 0xFF, p & 0xFF}) < 176;
  }
  EXPECT_EQ(darkOnBody, 0);
  EXPECT_LT(setup.At(749, 250) & 0xFF, 176u) << "the body's border";
  EXPECT_NE(Drawing().FindText(setup, "格档武功:", 0x0841, Rect{530, 100, 640, 130}).first, -1);
  // The close opens the practice window at (290, 85), whose first line is the chosen art, its
  // name black on red.
  const Image sent = Shot("setup_sent.bmp");
  EXPECT_NE(Drawing().FindText(sent, "纯阳内功", 0x0841, Rect{296, 160, 380, 184}).first, -1);
}

// The book of points opens the point-spending window at (230, 85), which asks for the caps
// ([49][16]); until they arrive every art is refused.
TEST_F(ClientSkillBooksTest, TheBookOfPointsAsksForTheCapsAndRefusesArtsWithoutThem) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + kBookOfPointsWorld,
                            WithBookOpened({{320, "move 300 172"},
                                            {322, "click 300 172"},  // its only art
                                            {326, "move 420 300"},
                                            {330, "shot points.bmp"},
                                            {340, "quit"}}));
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(49).size(), 1u);
  const Image points = Shot("points.bmp");
  EXPECT_EQ(Rgb565Of(points.At(300, 370)), 0x0540) << "the hint's dark green box";
}

// The script's right press and release played apart reach the client as the right button: the
// book is used as by a right click (a left press would pick the book up instead).
TEST_F(ClientSkillBooksTest, ARightPressAndReleasePlayedApartUseTheBook) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps + kBookOfPointsWorld,
           WithBookOpened({{330, "quit"}}, {{312, "rpress 249 211"}, {318, "rrelease 249 211"}}));
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(49).size(), 1u);
}

// Once the caps arrive (message 50 sub-code 23: the art may rise to level 50 with 100,000
// points) a click on the art asks for the points to give it; the confirm asks whether the rest
// is given up and sends the art's points ([49][94][art:2][points:4]).
TEST_F(ClientSkillBooksTest, TheCapsLetTheBookOfPointsGiveAnArtItsPoints) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps + kBookOfPointsWorld +
               "send 50 b:23 w:1028 w:50 l:100000\n"
               "expect 49 = 5E 04 04 64 00 00 00\n",
           WithBookOpened({{330, "move 300 172"},
                           {332, "click 300 172"},  // its only art
                           {336, "move 420 500"},
                           {340, "shot asked.bmp"},
                           {342, "type 100"},
                           {344, "move 362 367"},
                           {346, "click 362 367"},  // the prompt's OK
                           {348, "shot assigned.bmp"},
                           {350, "move 544 355"},
                           {352, "click 544 355"},  // the window's confirm
                           {356, "move 420 500"},
                           {360, "shot question.bmp"},
                           {362, "move 362 307"},
                           {364, "click 362 307"},  // give up the rest: the points leave
                           {380, "quit"}}));
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(49).size(), 2u);
  const ClientDrawing drawing = Drawing();
  constexpr uint16_t kBoxText = 0x0841;
  const Rect box{310, 215, 480, 260};
  EXPECT_NE(drawing.FindText(Shot("asked.bmp"), "请输入熟练度", kBoxText, box).first, -1);
  EXPECT_NE(drawing.FindText(Shot("question.bmp"), "确定要放弃剩余熟", kBoxText, box).first, -1);
  // Back in the window: the art's 100 points right-aligned to x 342 on a blue box, the pool less.
  const Image assigned = Shot("assigned.bmp");
  EXPECT_EQ(Rgb565Of(assigned.At(560, 179)), 0x001F) << "the assignment's blue box";
  EXPECT_NE(drawing.FindText(assigned, "399900", 0x07E0, Rect{470, 110, 600, 135}).first, -1);
}

}  // namespace
