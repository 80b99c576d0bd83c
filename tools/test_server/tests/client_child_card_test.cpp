// End to end, the own child's skill card: the server's skill table (191/73) opens the child
// window's three-page card over the own child of the detail record, with its portrait, its name
// under it and the skill labels of the first page.
#include <string>

#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/own_child_record.h"

namespace client_child_card {
namespace {

class ClientChildCardTest : public ClientTest {};

constexpr uint16_t kYellow = 0xFFE0, kWhite = 0xFFFF;

// The own child (a boy of sex byte 2, named "小宝") beside the own man on map 9001; then the
// 24-byte skill table.
const std::string kCardSteps = kOwnChildRecord + "send 191 b:73 z:24\n";

// The card stands at (240, 30): portrait "hbd102" at (343, 160), the name centred under it at
// (240 + 72 + (130 - 8 * 4) / 2, 238), the header at (455, 166), the skills from (471, 186).
TEST_F(ClientChildCardTest, TheSkillTableOpensTheCardWithPortraitNameAndSkills) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 1100 900\n"
                                "arrive\n" +
                                kCardSteps,
                            {{300, "move 20 580"}, {310, "shot child_card.bmp"}, {320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image card = Shot("child_card.bmp");
  EXPECT_TRUE(drawing.Shows(card, "inf007", 320, 110, Rect{80, 80, 120, 100}))
      << "the frame inside its border";
  EXPECT_TRUE(drawing.Shows(card, "hbd102", 343, 160, Rect{0, 0, 64, 64})) << "the portrait";
  EXPECT_EQ(drawing.FindText(card, "小宝", kWhite, Rect{300, 220, 460, 260}),
            (std::pair<int, int>{361, 238}));
  EXPECT_EQ(drawing.FindText(card, "一般技能", kYellow, Rect{420, 150, 560, 180}),
            (std::pair<int, int>{455, 166}));
  const struct {
    const char* skill;
    int y;
  } skills[] = {{"伐木", 186}, {"捕鱼", 206}, {"采矿", 226}, {"农夫", 246}};
  for (const auto& s : skills) {
    EXPECT_EQ(drawing.FindText(card, s.skill, kYellow, Rect{440, s.y - 10, 520, s.y + 20}),
              (std::pair<int, int>{471, s.y}))
        << s.skill;
  }
}

}  // namespace
}  // namespace client_child_card
