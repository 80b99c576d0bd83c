// End to end, a near line of another man shows in a talk bubble over him, its item link by the
// item's name in brackets.
#include <string>
#include <utility>
#include <vector>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientTalkBubbleTest : public ClientTest {};

// Bob (at (900, 500) on scene map 1001, the view's corner at (400, 300)) says the sample sword's
// link, announced before it: the bubble stands at his screen point less (83, 118), its text 6
// pixels in and 26 down, white.
TEST_F(ClientTalkBubbleTest, ANearLinesItemLinkShowsByTheItemsNameInTheBubble) {
  boxClicksUntil_ = 0;
  static_assert(kSampleWeapon.id == 0x2AF9);
  constexpr const char* kRef = "F92A0000C8";
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("bubble", {150, 190, 230, 270, 310}, shots);
  steps.push_back({312, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n" +
                                std::string(kBobOnScene) + "wait 2500\nsend 4 b:7 l:20002 x:01" +
                                kRef + " x:00" + kRef + "\n",
                            steps);
  EXPECT_EQ(exitCode, 0);
  // The bubble lasts two seconds from a tick that depends on how quickly the login went: one of
  // the shots shows it.
  const ClientDrawing drawing = Drawing();
  const int left = 900 - 400 - 83 + 6, top = 500 - 300 - 118 + 26;
  const std::string link = std::string("【") + kSampleWeapon.name + "】";
  int shown = 0;
  for (const std::string& name : shots) {
    shown += drawing.FindText(Shot(name), link, 0xFFFF,
                              Rect{left - 20, top - 20, left + 200, top + 20}) ==
             std::pair<int, int>{left, top};
  }
  EXPECT_GT(shown, 0);
}

}  // namespace
