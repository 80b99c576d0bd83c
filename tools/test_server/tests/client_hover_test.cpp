// End to end, the label of what the pointer rests on: the wolf roaming map 9001 shows its name
// only while the pointer is on it.
#include <string>
#include <utility>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The own man enters at (1100, 900) and the view centres him: its corner is at (700, 600).
constexpr int kHoverViewLeft = 1100 - 400, kHoverViewTop = 900 - 300;
// The wolf's feet on the screen at its cell less the view, and a point on its figure.
constexpr int kHoverWolfX = kValleyWolfCell[0] * 48 - kHoverViewLeft;
constexpr int kHoverWolfY = kValleyWolfCell[1] * 48 - kHoverViewTop;
constexpr uint16_t kHoverYellow = 0xFFE0;

class ClientHoverTest : public ClientTest {};

// Before the server's arrival message the world stands still and the wolf at home; the pointer
// rests beside it, then on it.
TEST_F(ClientHoverTest, TheWolfUnderThePointerShowsItsName) {
  boxClicksUntil_ = 0;
  const std::string on = std::to_string(kHoverWolfX) + " " + std::to_string(kHoverWolfY - 30);
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 1100 900\n", {{60, "move 700 100"},
                                                                  {64, "shot away.bmp"},
                                                                  {66, "move " + on},
                                                                  {70, "shot wolf.bmp"},
                                                                  {72, "quit"}}),
            0);
  const Rect screen{0, 0, 800, 600};
  EXPECT_EQ(Drawing().FindText(Shot("away.bmp"), kValleyWolf.name, kHoverYellow, screen),
            (std::pair<int, int>{-1, -1}));
  EXPECT_EQ(Drawing().FindText(Shot("wolf.bmp"), kValleyWolf.name, kHoverYellow, screen),
            (std::pair<int, int>{kHoverWolfX - 40, kHoverWolfY - 82}));
}

}  // namespace
