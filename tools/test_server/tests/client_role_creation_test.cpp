// End to end, role creation at the screen's own points: the birthplace map, the free points
// given with the ＋ buttons, the refusal of 创建 while points are left, and the role record the
// server receives. Each press comes a few ticks after the mouse reached its point, as a hand's
// does, so that the widget under the pointer is the one drawn there.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientRoleCreationTest : public ClientTest {
 protected:
  // No presses on a message box but the test's own.
  ClientRoleCreationTest() { boxClicksUntil_ = 0; }

  // The message box's button pressed every 50 ticks from the tick on: the box that ends the
  // run (the account used elsewhere) comes when the server's answers do.
  static void PressBoxesFrom(EventSteps& steps, int tick) {
    for (int t = tick; t < tick + 2000; t += 50)
      steps.emplace_back(t, std::string("click ") + kMessageBoxOk);
  }

  // The mouse moved to the point, then a press there two ticks later.
  static void Press(EventSteps& steps, int tick, const std::string& point) {
    steps.emplace_back(tick, "move " + point);
    steps.emplace_back(tick + 2, "click " + point);
  }
  // The birthplace map pressed at the point, then the name "Hero" and the nickname "Ace".
  static EventSteps LeaveMapAndName(const std::string& mapPoint) {
    EventSteps steps;
    Press(steps, 60, mapPoint);
    Press(steps, 66, "290 104");
    steps.emplace_back(70, "type Hero");
    Press(steps, 72, "290 138");
    steps.emplace_back(76, "type Ace");
    steps.emplace_back(80, "move " + kFirstPlus);
    return steps;
  }
  // The ＋ of the first attribute pressed `count` times from the tick on, the mouse resting on
  // it; the tick after the last press.
  static int PressPlus(EventSteps& steps, int tick, int count) {
    for (int i = 0; i < count; ++i, tick += 2) steps.emplace_back(tick, "click " + kFirstPlus);
    return tick;
  }

  // The role record of the one request 25 the server received.
  std::string RoleRecord() const {
    const std::vector<std::string> chosen = Received(25);
    EXPECT_EQ(chosen.size(), 1u);
    return chosen.empty() ? std::string() : chosen[0].substr(2);
  }

  static inline const std::string kFirstPlus = "287 208";
  static constexpr const char* kCreate = "608 481";
  // The role-creation window's left and top: the free points are written at (196, 428) in it,
  // in the near-black of its numbers.
  static constexpr int kLeft = 46, kTop = 10;
  static constexpr uint16_t kNumbers = 0x0841;
  // The server: no role yet, the name asked for is free, the record awaited, then the end.
  static inline const std::string kServer =
      "expect 1\nlogin norole 10001\nexpect 32\nsend 37 b:0\nexpect 25\nsend 5 l:10001 b:10\n";
};

// The record after the name and nickname "Hero" and "Ace": the seven attributes, base 10 each.
std::string Attributes(const std::string& record) {
  return record.size() >= 18 ? record.substr(11, 7) : std::string();
}

TEST_F(ClientRoleCreationTest, APressOnATownMakesItTheBirthplaceAndTwelvePlusesSpendTwelvePoints) {
  EventSteps steps = LeaveMapAndName("120 522");  // the second town
  const int done = PressPlus(steps, 84, 12);
  steps.emplace_back(done + 2, "shot spent.bmp");
  Press(steps, done + 4, kCreate);
  PressBoxesFrom(steps, done + 50);
  EXPECT_EQ(Play(kServer, steps), 1);
  EXPECT_TRUE(Drawing().ShowsText(Shot("spent.bmp"), "0", kNumbers, kLeft + 196, kTop + 428, 48));
  const std::string record = RoleRecord();
  EXPECT_EQ(record.substr(0, 2), Bytes{}.U16(3304).str());
  EXPECT_EQ(Attributes(record), std::string("\x16\x0A\x0A\x0A\x0A\x0A\x0A", 7));
}

TEST_F(ClientRoleCreationTest, PointsLeftRefuseCreationUntilTheLastIsGiven) {
  // A press outside every town leaves the map too and keeps the first town.
  EventSteps steps = LeaveMapAndName("400 300");
  const int done = PressPlus(steps, 84, 11);
  steps.emplace_back(done + 2, "shot one_left.bmp");
  Press(steps, done + 4, kCreate);
  steps.emplace_back(done + 12, "shot refused.bmp");
  // The box closes once its button's pressed look has shown.
  Press(steps, done + 14, kMessageBoxOk);
  steps.emplace_back(done + 40, "move " + kFirstPlus);
  steps.emplace_back(done + 42, "click " + kFirstPlus);
  Press(steps, done + 46, kCreate);
  PressBoxesFrom(steps, done + 100);
  EXPECT_EQ(Play(kServer, steps), 1);

  const ClientDrawing drawing = Drawing();
  const Image oneLeft = Shot("one_left.bmp");
  EXPECT_TRUE(drawing.ShowsText(oneLeft, "1", kNumbers, kLeft + 196, kTop + 428, 48));
  EXPECT_FALSE(drawing.ShowsText(oneLeft, "12", kNumbers, kLeft + 196, kTop + 428, 48));
  // The message box's prompt, in its near-black, begins with the refusal's first words.
  EXPECT_NE(
      drawing.FindText(Shot("refused.bmp"), "创建角色前,需要", 0x0841, Rect{300, 200, 496, 344}),
      std::make_pair(-1, -1));
  const std::vector<std::string> creations = Received(32);
  ASSERT_EQ(creations.size(), 1u);  // only the press with every point given
  EXPECT_EQ(creations[0].substr(2), "Hero");
  const std::string record = RoleRecord();
  EXPECT_EQ(record.substr(0, 2), Bytes{}.U16(1305).str());
  EXPECT_EQ(Attributes(record), std::string("\x16\x0A\x0A\x0A\x0A\x0A\x0A", 7));
}

}  // namespace
