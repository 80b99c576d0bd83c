// End to end, a roadside encounter of the NPC talk window: message 188/61 opens the scene with its
// four reactions; a click on the first sends the choice (158/54) and shows the server's outcome,
// whose next button starts the encounter's fight (a field-action request, 48).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The talk window at (130, 70): the title from (333, 116), the answer lines from (333, 300) in
// 18-pixel rows, the next button at (620, 260).
constexpr int kNpcTalkLeft = 130, kNpcTalkTop = 70;
constexpr int kNpcTalkLineX = kNpcTalkLeft + 203, kNpcTalkTitleY = kNpcTalkTop + 46, kNpcTalkFirstLineY = kNpcTalkTop + 230;
constexpr int kNpcTalkWrap = 348;
constexpr uint16_t kNpcTalkWhite = 0xFFFF, kNpcTalkRed = 0xF800;
const std::string kNpcTalkFirstReaction =
    std::to_string(kNpcTalkLineX + 10) + " " + std::to_string(kNpcTalkFirstLineY + 5);
const std::string kNpcTalkNextButton =
    std::to_string(kNpcTalkLeft + 490 + 18) + " " + std::to_string(kNpcTalkTop + 190 + 10);

class ClientNpcTalkTest : public ClientTest {};

TEST_F(ClientNpcTalkTest, AnEncounterSendsTheReactionShowsTheOutcomeAndItsFightIsAsked) {
  boxClicksUntil_ = 0;
  const EventSteps events = {{312, "shot encounter.bmp"},
                             {314, "move " + kNpcTalkFirstReaction},
                             {318, "click " + kNpcTalkFirstReaction},
                             {332, "shot outcome.bmp"},
                             {334, "move " + kNpcTalkNextButton},
                             {338, "click " + kNpcTalkNextButton},
                             {356, "shot closed.bmp"},
                             {380, "quit"}};
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 188 b:61 b:1 b:2\n"
                                "expect 158 = 36 01\n"
                                "expect 48\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();

  const Image encounter = Shot("encounter.bmp");
  EXPECT_TRUE(drawing.Shows(encounter, "tlk002", kNpcTalkLeft, kNpcTalkTop, Rect{0, 0, 591, 40}))
      << "the talk window";
  EXPECT_TRUE(drawing.ShowsText(encounter, "有位大胡子路人以不友善的眼神瞟你。", kNpcTalkWhite, kNpcTalkLineX,
                                kNpcTalkTitleY, kNpcTalkWrap));
  EXPECT_TRUE(drawing.ShowsText(encounter, "2.以更凶狠的眼神瞟回去。", kNpcTalkWhite, kNpcTalkLineX,
                                kNpcTalkFirstLineY + 18, kNpcTalkWrap));
  EXPECT_FALSE(drawing.Shows(encounter, "arr202", kNpcTalkLeft + 490, kNpcTalkTop + 190,
                             Rect{0, 0, 20, 20}))
      << "no next button while choosing";

  const Image outcome = Shot("outcome.bmp");
  // The pointer still rests on the line: it is drawn in the hover red.
  EXPECT_TRUE(drawing.ShowsText(outcome, "跟路人一言不合打起架来。", kNpcTalkRed, kNpcTalkLineX,
                                kNpcTalkFirstLineY, kNpcTalkWrap));
  EXPECT_FALSE(drawing.ShowsText(outcome, "2.以更凶狠的眼神瞟回去。", kNpcTalkWhite, kNpcTalkLineX,
                                 kNpcTalkFirstLineY + 18, kNpcTalkWrap));
  EXPECT_TRUE(drawing.Shows(outcome, "arr202", kNpcTalkLeft + 490, kNpcTalkTop + 190,
                            Rect{0, 0, 20, 20}));

  EXPECT_FALSE(drawing.Shows(Shot("closed.bmp"), "tlk002", kNpcTalkLeft, kNpcTalkTop,
                             Rect{0, 0, 591, 40}));
  EXPECT_EQ(Received(158).size(), 1u) << "the reaction once";
}

}  // namespace
