// End to end, what the men and the scene answer in the running client: a click on another
// player in the demonstration's world makes him the talk target.
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The log line of the talk target, and the channel button's caption.
constexpr uint16_t kTargetLogColour = 0x07D2;
constexpr uint16_t kCaptionColour = 0xFFE0;

class ClientSceneLinksTest : public ClientTest {
 protected:
  // The demonstration's world after the login: the valley map entered and its players, 阿青
  // standing near the own man, before anything there starts moving.
  static std::string DemoWorld() {
    std::string script;
    EXPECT_TRUE(platform::ReadWholeFile(WB_DEMO_SCRIPT, script));
    std::istringstream lines(script);
    std::string world;
    for (std::string line; std::getline(lines, line);) {
      for (const char* step : {"enter-world ", "arrive", "send 64 ", "man-appear "}) {
        if (line.rfind(step, 0) == 0) world += line + "\n";
      }
    }
    return world;
  }
};

// 阿青's feet stand at (1000, 540) on the map, the view's corner at (700, 320): a click on her
// figure makes her the whisper partner. The log says so and the chat line's channel button turns
// from the near channel to the whisper channel.
TEST_F(ClientSceneLinksTest, AClickOnAQingMakesHerTheTalkTarget) {
  boxClicksUntil_ = 0;
  const std::string world = DemoWorld();
  ASSERT_NE(world.find("man-appear 20002 9122 1000 540"), std::string::npos) << world;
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

}  // namespace
