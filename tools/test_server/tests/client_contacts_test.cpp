// End to end, the contact window's refused-mail list: the server keeps it, the client shows it,
// asks for a change and shows the change once the server agrees.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientContactsTest : public ClientTest {};

constexpr uint16_t kListName = 0xFFFF;  // the names stand white
constexpr uint16_t kLabel = 0xFFE0;     // the two command labels yellow
const Rect kWindow{290, 85, 550, 435};

// Message 190.4 opens the list with the server's two names; the player clicks the add label and
// types a third, which goes out as [163][4][name]; only the server's agreement (190.5, result 1)
// adds it to the window.
TEST_F(ClientContactsTest, TheRefusedMailListOpensAndTakesANameTheServerAgreesTo) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "send 49\n"
                                "send 190 b:4 s1:Amy s1:Bob\n"
                                "expect 163\n"
                                "send 190 b:5 b:1 b:1\n",
                            {{200, "shot refused1.bmp"},
                             {210, "move 340 140"},
                             {212, "click 340 140"},
                             {230, "type Zed"},
                             {240, "key 13"},
                             {300, "shot refused2.bmp"},
                             {305, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(163), (std::vector<std::string>{Bytes{163, 4}.Raw("Zed").str()}));
  const ClientDrawing drawing = Drawing();
  const Image before = Shot("refused1.bmp");
  EXPECT_GE(drawing.FindText(before, "点选拒收者", kLabel, kWindow).first, 0) << "the mode's label";
  EXPECT_GE(drawing.FindText(before, "Amy", kListName, kWindow).first, 0);
  EXPECT_GE(drawing.FindText(before, "Bob", kListName, kWindow).first, 0);
  EXPECT_LT(drawing.FindText(before, "Zed", kListName, kWindow).first, 0);
  const Image after = Shot("refused2.bmp");
  EXPECT_GE(drawing.FindText(after, "Zed", kListName, kWindow).first, 0) << "the agreed name";
}

}  // namespace
