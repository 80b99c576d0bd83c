// End to end, what the player's keys and the bar's buttons do in the world: the function keys
// press the command shortcuts, Enter takes the chat line and PageUp brings back the last line,
// Alt+Space steps the message window's display, the command panel and the system menu show
// themselves whole, and the windows of subsystems not built yet log that they wait.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBarKeysTest : public ClientTest {
 protected:
  // The times the client's log says the text, over every log file of the run.
  static int LoggedTimes(const std::string& text) {
    int times = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Program() + "log", error)) {
      std::string log;
      if (!platform::ReadWholeFile(entry.path().string(), log)) continue;
      for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
        ++times;
      }
    }
    return times;
  }
  // Each test starts afresh: the logs and the per-role settings (the chat channel, which F1
  // changes) of the suite's earlier runs go.
  void SetUp() override {
    std::error_code error;
    std::filesystem::remove_all(Program() + "log", error);
    for (const std::string& folder : {Program(), Data()}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() == ".prl") std::filesystem::remove(entry.path(), error);
      }
    }
  }
};

constexpr const char* kWorld = "enter-world 51 1001 800 600\narrive\n";
// The chat line's channel button and the colour of its caption.
constexpr Rect kChannelButton{182, 578, 262, 600};
constexpr uint16_t kChannelCaption = 0xFFE0;

// The martial-arts button and Ctrl+1 show the martial-arts window (the role has no arts: the
// page titled 武功); the character button and Ctrl+2 press the next button, which hides that
// window and shows the character sheet in its place. F12's play assistant is not built: two
// presses log it once.
TEST_F(ClientBarKeysTest, TheSkillsKeysShowTheirWindowsAndThePlayAssistantLogsThatItWaits) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + kWorld, {{300, "move 778 30"},
                                                   {302, "click 778 30"},
                                                   {304, "move 700 420"},
                                                   {308, "shot button.bmp"},
                                                   {310, "move 778 90"},
                                                   {312, "click 778 90"},
                                                   {314, "move 700 420"},
                                                   {318, "shot sheet.bmp"},
                                                   {320, "ctrl-key 49"},
                                                   {328, "shot ctrl1.bmp"},
                                                   {330, "ctrl-key 50"},
                                                   {338, "shot ctrl2.bmp"},
                                                   {340, "key 123"},
                                                   {350, "key 123"},
                                                   {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(LoggedTimes("not built: OpenSkillsWindow"), 0) << ClientLogs();
  EXPECT_EQ(LoggedTimes("not built: ToggleAssistant"), 1) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const struct {
    const char* shot;
    bool arts;
  } cases[] = {{"button", true}, {"sheet", false}, {"ctrl1", true}, {"ctrl2", false}};
  for (const auto& c : cases) {
    const Image shot = Shot(std::string(c.shot) + ".bmp");
    // Both windows stand at (150, 30): the martial-arts title 70 and 62 into it, the sheet's
    // background picture near its top.
    EXPECT_EQ(drawing.Shows(shot, "frm002s", 220, 92, Rect{70, 62, 250, 90}), c.arts) << c.shot;
    EXPECT_EQ(drawing.Shows(shot, "inf007", 350, 90, Rect{200, 60, 260, 90}), !c.arts) << c.shot;
  }
}

// F1 to F8 press the bar's command shortcuts of the first page: F1 the all channel, whose name
// the channel button then shows; F2 forms a party, asking its name, which goes to the server;
// F3 recruits, which only a party's leader may.
TEST_F(ClientBarKeysTest, TheFunctionKeysPressTheCommandShortcuts) {
  boxClicksUntil_ = 0;
  std::vector<std::string> strip;
  EventSteps steps = {{300, "shot channel_before.bmp"},
                      {302, "key 112"},
                      {320, "shot channel_after.bmp"},
                      {330, "key 113"},
                      {350, "type ab"},
                      {352, "key 13"},
                      {370, "key 114"}};
  for (const auto& step : ShotsAt("recruit", {420, 450, 480, 510, 540}, strip)) {
    steps.push_back(step);
  }
  steps.push_back({550, "quit"});
  const int exitCode = Play(kLoginSteps + kWorld + "expect 38\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  EXPECT_LT(
      drawing.FindText(Shot("channel_before.bmp"), "千里传音", kChannelCaption, kChannelButton)
          .first,
      0);
  EXPECT_GE(drawing.FindText(Shot("channel_after.bmp"), "千里传音", kChannelCaption, kChannelButton)
                .first,
            0);
  EXPECT_EQ(Received(38), std::vector<std::string>{Bytes{38}.Raw("ab").str()});
  EXPECT_TRUE(StripShows(strip, "你不是队长"));
}

// After a click on the ground Enter gives the chat line the keyboard, so a typed line goes out.
// Up leaves the line as it is (an empty line sends nothing); PageUp brings the last line back.
TEST_F(ClientBarKeysTest, EnterTakesTheChatLineAndPageUpRecallsTheLastLine) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + kWorld + "expect 4\nexpect 4\n", {{380, "click 600 300"},
                                                                            {400, "key 13"},
                                                                            {402, "type hi"},
                                                                            {404, "key 13"},
                                                                            {420, "key 38"},
                                                                            {510, "key 13"},
                                                                            {520, "key 33"},
                                                                            {522, "key 13"},
                                                                            {560, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::string line = Bytes{4, 0, 0}.Raw("hi").str();
  EXPECT_EQ(Received(4), (std::vector<std::string>{line, line}));
}

// Alt+Space steps the message window's display: the log on its background with the typed line,
// then only the notice channels (the chat line hidden, no background), then the log over the
// scene again.
TEST_F(ClientBarKeysTest, AltSpaceStepsTheMessageWindowsDisplay) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + kWorld + "expect 4\n", {{302, "move 300 590"},
                                                                  {304, "click 300 590"},
                                                                  {306, "type hi"},
                                                                  {308, "key 13"},
                                                                  {330, "shot mode1.bmp"},
                                                                  {332, "alt-key 32"},
                                                                  {340, "shot mode2.bmp"},
                                                                  {342, "alt-key 32"},
                                                                  {350, "shot mode3.bmp"},
                                                                  {352, "alt-key 32"},
                                                                  {360, "shot back1.bmp"},
                                                                  {362, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  // The background's lower part, below any row the log holds, where the window shows it.
  constexpr Rect kBackground{150, 300, 270, 350};
  constexpr int kBackgroundX = 0 + kBackground.left, kBackgroundY = 64 + kBackground.top;
  const std::string echo = "<轻>Tester: hi";
  struct Shown {
    const char* shot;
    bool background, echo;
  };
  for (const Shown& s : {Shown{"mode1.bmp", false, true}, Shown{"mode2.bmp", true, true},
                         Shown{"mode3.bmp", false, false}, Shown{"back1.bmp", false, true}}) {
    const Image shot = Shot(s.shot);
    EXPECT_EQ(drawing.Shows(shot, "add015", kBackgroundX, kBackgroundY, kBackground), s.background)
        << s.shot;
    EXPECT_EQ(drawing.LogRowShowing(shot, echo, 0x07E0) == 0, s.echo) << s.shot;
  }
}

// The command and system buttons at the right edge open the command panel and the system menu
// whole: the picture's body with the title, the close button in the body's corner, and the
// window's first button (the talk page's first icon, the online time); the close button shuts
// the window. Both windows lie at (150, 30) with the close button at (432, 70) in them.
TEST_F(ClientBarKeysTest, TheCommandPanelAndTheSystemMenuOpenWholeAndTheirCloseButtonsShutThem) {
  struct Case {
    int barButtonY;
    const char* background;
    Rect title;
    const char* firstButton;
    int firstX, firstY;
    Rect firstPart;
  };
  const Case cases[] = {
      {213, "frm001", Rect{120, 60, 400, 120}, "btn003", 235, 207, Rect{0, 0, 36, 36}},
      {277, "sys001", Rect{120, 60, 400, 100}, "add031s", 250, 133, Rect{0, 0, 140, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    boxClicksUntil_ = 0;
    const std::string bar = "778 " + std::to_string(c.barButtonY);
    const int exitCode = Play(kLoginSteps + kWorld, {{300, "move " + bar},
                                                     {302, "click " + bar},
                                                     {320, "shot window.bmp"},
                                                     {322, "move 590 108"},
                                                     {324, "click 590 108"},
                                                     {340, "shot shut.bmp"},
                                                     {342, "quit"}});
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    const ClientDrawing drawing = Drawing();
    const Image window = Shot("window.bmp"), shut = Shot("shut.bmp");
    const int titleX = 150 + c.title.left, titleY = 30 + c.title.top;
    EXPECT_TRUE(drawing.Shows(window, c.background, titleX, titleY, c.title));
    EXPECT_TRUE(drawing.Shows(window, "cls002", 582, 100, Rect{0, 0, 16, 16}));
    EXPECT_TRUE(drawing.Shows(window, c.firstButton, c.firstX, c.firstY, c.firstPart));
    EXPECT_FALSE(drawing.Shows(shut, c.background, titleX, titleY, c.title));
  }
}

}  // namespace
