// End to end, the mail list's reply: whatever the letter's title, a reply from the list is an
// ordinary personal letter, so a confession letter's reply sends no confession request.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientMailReplyTest : public ClientTest {};

// The confession title "情人节告白信" in GBK, padded with blanks to the 30 bytes of a title.
std::string ConfessionTitleHex() {
  std::string hex = " x:c7e9c8cbbddab8e6b0d7d0c5";
  for (int i = 0; i < 18; ++i) hex += "20";
  return hex;
}

// The bird asks for the mail; the list shows Amy's confession letter; a click on its mark box
// selects it, the reply button opens the write window, whose send button sends the letter.
TEST_F(ClientMailReplyTest, AListReplyToAConfessionLetterIsAPersonalLetter) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "send 49\n"
                                "send 63 l:5 b:1\n"
                                "expect 56\n"
                                "send 62 s1:Amy b:0" +
                                ConfessionTitleHex() +
                                "\n"
                                "expect 55\n",
                            {{300, "key 27"},
                             {382, "move 690 530"},
                             {384, "click 690 530"},
                             {420, "move 345 190"},
                             {422, "click 345 190"},
                             {426, "move 430 385"},
                             {428, "click 430 385"},
                             {440, "shot reply.bmp"},
                             {442, "move 469 337"},
                             {444, "click 469 337"},
                             {470, "key 27"},  // back: the per-role settings keep the bar's states
                             {475, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_TRUE(Received(49).empty()) << "no confession request, neither at the reply nor the send";
  const std::vector<std::string> letters = Received(55);
  ASSERT_EQ(letters.size(), 1u);
  // [55][255][1 recipient][3]Amy, then the letter text from "Re:" on.
  EXPECT_EQ(letters[0].substr(0, 10), (Bytes{55, 255, 1, 3}.str() + "AmyRe:"));
  const Image reply = Shot("reply.bmp");
  EXPECT_TRUE(Drawing().Shows(reply, "bok006s", 400, 60, Rect{0, 0, 30, 20})) << "the write window";
}

}  // namespace
