// End to end, what the men and the scene answer in the running client, in the demonstration's
// world: a click on another player makes him the talk target; the game master's list names the
// men of the map.
#include <cstdio>
#include <filesystem>  // the demonstration script's path is built with it
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/role_record_bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The game master the list needs: a role id of 300 to 400, whose record carries the switch.
constexpr int32_t kGameMasterId = 300;
constexpr uint16_t kGmListText = 0xFFFF;
// The own man's name in his block of the role record: a length byte, then the bytes.
constexpr size_t kManNameAt = 4;

// The log line of the talk target, and the channel button's caption.
constexpr uint16_t kTargetLogColour = 0x07D2;
constexpr uint16_t kCaptionColour = 0xFFE0;

class ClientSceneLinksTest : public ClientTest {
 protected:
  // The demonstration's world after the login: the valley map entered and its players, 阿青
  // standing near the own man, before anything there starts moving.
  static std::string DemoWorld(bool withEntry = true) {
    std::string script;
    EXPECT_TRUE(platform::ReadWholeFile(WB_DEMO_SCRIPT, script));
    std::istringstream lines(script);
    std::string world;
    for (std::string line; std::getline(lines, line);) {
      for (const char* step : {"enter-world ", "arrive", "send 64 ", "man-appear "}) {
        if (line.rfind(step, 0) == 0 && (withEntry || line.rfind("enter-world ", 0) != 0))
          world += line + "\n";
      }
    }
    return world;
  }
};

// 阿青's feet stand at (1000, 700) on the map, the view's corner at (700, 480): a click on her
// figure makes her the whisper partner. The log says so and the chat line's channel button turns
// from the near channel to the whisper channel.
TEST_F(ClientSceneLinksTest, AClickOnAQingMakesHerTheTalkTarget) {
  boxClicksUntil_ = 0;
  const std::string world = DemoWorld();
  ASSERT_NE(world.find("man-appear 20002 9122 1000 700"), std::string::npos) << world;
  EXPECT_EQ(Play(kLoginSteps + world, {{300, "shot before_target.bmp"},
                                       {302, "move 300 180"},
                                       {304, "click 300 180"},
                                       {340, "shot talk_target.bmp"},
                                       {345, "quit"}}),
            0);
  const Image before = Shot("before_target.bmp");
  const Image after = Shot("talk_target.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_EQ(drawing.LogRowShowing(before, "交谈对象设为 阿青", kTargetLogColour), -1);
  EXPECT_GE(drawing.LogRowShowing(after, "交谈对象设为 阿青", kTargetLogColour), 0);
  const Rect button{150, 560, 300, 600};
  EXPECT_NE(drawing.FindText(before, "轻声细语", kCaptionColour, button).first, -1);
  EXPECT_EQ(drawing.FindText(after, "轻声细语", kCaptionColour, button).first, -1);
  EXPECT_NE(drawing.FindText(after, "传音入密", kCaptionColour, button).first, -1);
}

// The game master's role enters the demonstration's valley (the record of message 30 with the
// game-master switch on); F9 opens the command window, whose sixth line lists the men of the own
// map: the own man and both players of the valley, by id and name.
TEST_F(ClientSceneLinksTest, TheGameMasterListShowsTheMenOfTheMap) {
  boxClicksUntil_ = 0;
  RoleRecordBytes record;
  record.Man(RoleRecordBytes::kManMapAt, 9122, 2)
      .Man(RoleRecordBytes::kManXAt, 1100, 2)
      .Man(RoleRecordBytes::kManYAt, 620, 2)
      .Trailer(RoleRecordBytes::kGmSwitchAt, 1, 1);
  const std::string name = "Tester";
  record.manBlock[kManNameAt] = char(name.size());
  name.copy(record.manBlock.data() + kManNameAt + 1, name.size());
  std::string hex;
  for (char c : record.Message(51)) {
    char two[3];
    std::snprintf(two, sizeof two, "%02X", unsigned(uint8_t(c)));
    hex += two;
  }
  const std::string script = "expect 1\nlogin normal " + std::to_string(kGameMasterId) +
                             "\nexpect 25\nsend 30 x:" + hex + "\n" + DemoWorld(false);
  // The window at (300, 64): its lines from (310, 144), 21 pixels apart.
  EXPECT_EQ(Play(script, {{300, "key 120"},
                          {320, "move 400 257"},
                          {322, "click 400 257"},
                          {350, "shot gm_list.bmp"},
                          {355, "quit"}}),
            0);
  const Image shot = Shot("gm_list.bmp");
  const ClientDrawing drawing = Drawing();
  const auto line = [&](const std::string& text, int row) {
    return drawing.ShowsText(shot, text, kGmListText, 310, 144 + 21 * row, 214);
  };
  EXPECT_TRUE(line("玩家ID:" + std::to_string(kGameMasterId) + "  暱稱:Tester", 0));
  EXPECT_TRUE(line("玩家ID:20002  暱稱:阿青", 1));
  EXPECT_TRUE(line("玩家ID:20003  暱稱:老周", 2));
}

}  // namespace
