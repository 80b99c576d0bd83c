// End to end, a marriage proposal: Bob (20002) proposes, the answer window shows his name in the
// question, and its accept button sends the answer.
#include <string>

#include "tools/test_server/tests/client_fixture.h"
#include "windows/chat/colours.h"

namespace {

class ClientWeddingProposalTest : public ClientTest {};

// The answer window at (222, 100), 352 by 255; the question at (170, 48), 144 wide; the accept
// button at (83, 182), 56 by 30.
constexpr int kProposalX = 222, kProposalY = 100;

TEST_F(ClientWeddingProposalTest, TheProposalIsAnsweredWithAccept) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\n" + kBobOnScene +
                                "send 174 b:5 l:20002\n"
                                "expect 138 = 07 22 4E 00 00 01\n",
                            {{320, "move 700 560"},
                             {324, "shot proposal.bmp"},
                             {326, "move " + At(kProposalX + 83 + 28, kProposalY + 182 + 15)},
                             {328, "click " + At(kProposalX + 83 + 28, kProposalY + 182 + 15)},
                             {340, "move 700 560"},
                             {344, "shot proposal_answered.bmp"},
                             {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image asked = Shot("proposal.bmp"), answered = Shot("proposal_answered.bmp");
  EXPECT_TRUE(drawing.Shows(asked, "mag008", kProposalX, kProposalY, Rect{0, 0, 352, 40}));
  EXPECT_TRUE(drawing.Shows(asked, "Buy002", kProposalX + 83, kProposalY + 182, Rect{0, 0, 56, 30}));
  // The question wraps at 144 pixels, 20 apart: the own name, then the proposer's across two.
  EXPECT_TRUE(
      drawing.ShowsText(asked, "Tester，你愿意和Bo", colour::kYellow, kProposalX + 170, kProposalY + 48, 144));
  EXPECT_TRUE(
      drawing.ShowsText(asked, "b白头偕老，不离不", colour::kYellow, kProposalX + 170, kProposalY + 68, 144));
  EXPECT_EQ(Received(138).size(), 1u);
  EXPECT_FALSE(drawing.Shows(answered, "mag008", kProposalX, kProposalY, Rect{0, 0, 352, 40}))
      << "the window left with the answer";
}

}  // namespace
