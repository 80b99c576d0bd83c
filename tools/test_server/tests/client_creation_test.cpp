// End to end, the martial-art creation wizard: the server's opening (message 182 sub-code 18)
// shows the kind window; "一般武学", OK, "剑", OK and yes to the self-challenge send the
// challenge of the sword category ([150][13][2]).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/creator_world.h"

namespace {

// The wizard stands at (280, 130): its drop-down button at (213, 86), its OK at (67, 135); the
// drop-down opens at (44, 105) with its first row 22 pixels down.
constexpr int kLeft = 280, kTop = 130;
// Each point lies a little inside its target's top left corner: the button at (213, 86) is pressed
// 8 in and 10 down, on the screen at (501, 226).
const std::string kDropButton = std::to_string(kLeft + 221) + " " + std::to_string(kTop + 96);
// The first row's top is at 105 + 22 = 127 in the window, so 134 presses 7 below it, on the screen
// at (340, 264).
const std::string kFirstRow = std::to_string(kLeft + 60) + " " + std::to_string(kTop + 134);
const std::string kOk = std::to_string(kLeft + 91) + " " + std::to_string(kTop + 145);
constexpr uint16_t kTitleBlue = 0x001F, kChosenYellow = 0xFFE0, kBoxText = 0x0841;

class ClientCreationTest : public ClientTest {};

TEST_F(ClientCreationTest, TheWizardLeadsFromTheKindToTheSwordsSelfChallenge) {
  boxClicksUntil_ = 0;
  // Both steps of the wizard stand at the same place, so the same three points serve twice. The
  // mouse goes to (600, 500), outside the window, before most shots, so that nothing is drawn as
  // pointed at; list.bmp is taken between the move to the first row and its click, while the
  // drop-down is still open.
  const int exitCode = Play(kLoginSteps + kCreatorWorld +
                                "send 182 b:18 b:0\n"
                                "expect 150 = 0D 02\n",
                            {{320, "move 600 500"},          {330, "shot kind.bmp"},
                             {332, "move " + kDropButton},   {334, "click " + kDropButton},
                             {336, "move " + kFirstRow},     {340, "shot list.bmp"},
                             {342, "click " + kFirstRow},    {344, "move 600 500"},
                             {348, "shot general.bmp"},      {350, "move " + kOk},
                             {352, "click " + kOk},          {356, "move 600 500"},
                             {360, "shot category.bmp"},     {362, "move " + kDropButton},
                             {364, "click " + kDropButton},  {366, "move " + kFirstRow},
                             {368, "click " + kFirstRow},    {370, "move 600 500"},
                             {374, "shot sword.bmp"},        {376, "move " + kOk},
                             {378, "click " + kOk},          {382, "move 600 500"},
                             {386, "shot question.bmp"},     {388, "move " + kQuestionYes},
                             {390, "click " + kQuestionYes}, {420, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Rect window{kLeft, kTop, kLeft + 274, kTop + 184};

  const Image kind = Shot("kind.bmp");
  // Only a strip 6 pixels high is compared, so text drawn lower in the well cannot fail the check.
  EXPECT_TRUE(drawing.Shows(kind, "cwugon26", kLeft + 37, kTop + 80, Rect{0, 0, 152, 6}))
      << "the chosen entry's well";
  // FindText gives -1 when the text is nowhere in the rectangle; the exact place is left open
  // here.
  EXPECT_NE(drawing.FindText(kind, "选择自创武功分类", kTitleBlue, window).first, -1);
  // The drop-down hangs below the window: this area ends at y 355, the window at 314.
  EXPECT_NE(drawing
                .FindText(Shot("list.bmp"), "合体技武学", kTitleBlue,
                          Rect{kLeft + 44, kTop + 105, kLeft + 228, kTop + 225})
                .first,
            -1)
      << "the second kind in the drop-down";
  EXPECT_NE(drawing.FindText(Shot("general.bmp"), "一般武学", kChosenYellow, window).first, -1);
  EXPECT_NE(drawing.FindText(Shot("category.bmp"), "自创武功种类设定", kTitleBlue, window).first,
            -1);
  EXPECT_NE(drawing.FindText(Shot("sword.bmp"), "剑", kChosenYellow, window).first, -1);
  // The question has its own area, which starts 30 pixels left of the wizard.
  EXPECT_NE(drawing.FindText(Shot("question.bmp"), "自创武功前", kBoxText, Rect{250, 180, 560, 300})
                .first,
            -1);
  // The script checks the message's bytes; this count also rules out a second challenge.
  EXPECT_EQ(Received(150).size(), 1u);
}

}  // namespace
