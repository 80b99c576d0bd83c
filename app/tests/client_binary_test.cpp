// The real client program, started as the launcher starts it, in an installation the test
// writes: it shows the intro, reaches the login stage on a key and ends cleanly when its window
// is closed, when a stop signal comes and when its display goes away.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/shell_fixture.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/sleep.h"
#include "tests/support/child_process.h"
#include "tests/support/virtual_display.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

// A run that does not end within this long has failed; a loaded machine makes the sanitized
// program's start slow.
constexpr int kRunLimitMs = 60000;

struct Exit {
  int code = -1;
  std::string stderrText;
};

class ClientBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.WriteStartupFiles();
    const std::string program = folder.Program() + "client";
    std::error_code error;
    std::filesystem::create_hard_link(WB_CLIENT_BINARY, program, error);
    if (error) std::filesystem::copy_file(WB_CLIENT_BINARY, program);
  }

  // Starts the program in its folder with the arguments and the event script, on SDL's dummy
  // driver, on the display given or, with kNoDisplay, with neither.
  std::unique_ptr<ChildProcess> Start(std::vector<std::string> args, const std::string& script,
                                      const std::string& display = "") {
    folder.WriteProgramFile("script.txt", script);
    args.insert(args.begin(), folder.Program() + "client");
    return std::make_unique<ChildProcess>(args, ClientEnvironment("script.txt", display),
                                          folder.Program(), folder.Program() + "stderr.txt");
  }

  // Waits for the run to end, at most kRunLimitMs.
  Exit Finish(ChildProcess& run) {
    Exit result;
    if (!run.WaitFor(kRunLimitMs)) {
      ADD_FAILURE() << "the client did not end";
      return result;
    }
    result.code = run.Status();
    result.stderrText = folder.dir.Read("zazor/stderr.txt");
    return result;
  }

  Exit Run(std::vector<std::string> args, const std::string& script,
           const std::string& display = "") {
    return Finish(*Start(std::move(args), script, display));
  }

  // Waits until the client has written the shot, that is, its main loop runs.
  bool Shot(const std::string& name) const {
    for (int waited = 0; waited < kRunLimitMs; waited += 20) {
      if (platform::FileExists(folder.Program() + name)) return true;
      platform::Sleep(20);
    }
    return false;
  }

  // The pixel at the centre of an 800 x 600 screenshot, as red, green, blue.
  std::array<int, 3> CentrePixel(const std::string& shot) const {
    const std::string bmp = folder.dir.Read("zazor/" + shot);
    const size_t at = 54 + size_t(599 - 300) * 2400 + 400 * 3;
    if (bmp.size() < at + 3) return {-1, -1, -1};
    return {uint8_t(bmp[at + 2]), uint8_t(bmp[at + 1]), uint8_t(bmp[at])};
  }

  // Everything the client wrote into its logs.
  std::string Logs() const {
    std::string text, part;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Program() + "log", error)) {
      if (platform::ReadWholeFile(entry.path().string(), part)) text += part;
    }
    return text;
  }

  ShellFolder folder;
};

const std::vector<std::string> kLauncherOptions = {"-gwsip",   "127.0.0.1", "-gwsport",  "7000",
                                                   "-account", "player",    "-password", "pw"};

TEST_F(ClientBinaryTest, ShowsTheIntroReachesTheLoginStageAndEndsOnClose) {
  folder.WriteDataFile("pic/newinfo.mrg",
                       MrgWriter().Add("ver001s", SolidJpeg(800, 600, 255, 0, 0)).Build());
  folder.WriteProgramFile("backpic.jpg", SolidJpeg(800, 600, 0, 0, 255));
  const Exit exit =
      Run(kLauncherOptions, "3 shot intro.bmp\n4 key 13\n8 shot login.bmp\n10 quit\n");
  EXPECT_EQ(exit.code, 0) << exit.stderrText;
  const std::array<int, 3> intro = CentrePixel("intro.bmp");
  EXPECT_GT(intro[0], 200);
  EXPECT_LT(intro[2], 40);
  const std::array<int, 3> login = CentrePixel("login.bmp");
  EXPECT_LT(login[0], 40);
  EXPECT_GT(login[2], 200);
  EXPECT_EQ(folder.dir.Read("zazor/Other.dat"), std::string("\x00\x00", 2));
}

TEST_F(ClientBinaryTest, StartedWithoutTheLauncherItSaysSoAndEnds) {
  const Exit exit = Run({}, "");
  EXPECT_EQ(exit.code, 1);
  EXPECT_NE(exit.stderrText.find("usage: "), std::string::npos) << exit.stderrText;
  // Message boxes that cannot be shown go to stderr in UTF-8.
  EXPECT_NE(exit.stderrText.find(platform::GbkToUtf8("无法单独启动客户端，需要通过登陆器启动！")),
            std::string::npos)
      << exit.stderrText;
  EXPECT_FALSE(std::filesystem::exists(folder.Program() + "Other.dat"));
}

// Neither a display nor SDL_VIDEODRIVER: the client says what to do instead and ends, before it
// writes anything.
TEST_F(ClientBinaryTest, StartedWithoutADisplayItSaysSoAndEndsWithExitCodeOne) {
  const Exit exit = Run(kLauncherOptions, "", kNoDisplay);
  EXPECT_EQ(exit.code, 1);
  EXPECT_NE(exit.stderrText.find("No display: set DISPLAY (or run under xvfb-run)"),
            std::string::npos)
      << exit.stderrText;
  EXPECT_FALSE(std::filesystem::exists(folder.Program() + "Other.dat"));
}

TEST_F(ClientBinaryTest, AMissingEffectTableEndsWithExitCodeOne) {
  std::filesystem::remove(folder.Data() + "dat/Effect.dat");
  const Exit exit = Run(kLauncherOptions, "");
  EXPECT_EQ(exit.code, 1);
  EXPECT_NE(exit.stderrText.find("do not find <dat\\Effect.dat>"), std::string::npos)
      << exit.stderrText;
}

TEST_F(ClientBinaryTest, SigtermAndSigintEndItAtTheNextTickThroughTheOrdinaryShutdown) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    std::filesystem::remove(folder.Program() + "up.bmp");
    std::filesystem::remove(folder.Program() + "Other.dat");
    // The intro waits for a key as long as it takes.
    const std::unique_ptr<ChildProcess> run = Start(kLauncherOptions, "2 shot up.bmp\n");
    ASSERT_TRUE(Shot("up.bmp"));
    run->Signal(signal);
    ASSERT_TRUE(run->WaitFor(10000)) << "the signal did not end it";
    EXPECT_EQ(run->Status(), 128 + signal);
    // The shutdown wrote what it writes.
    EXPECT_EQ(folder.dir.Read("zazor/Other.dat"), std::string("\x00\x00", 2));
    EXPECT_NE(Logs().find("ended by signal " + std::to_string(signal)), std::string::npos);
  }
}

class ClientOnDisplayTest : public ClientBinaryTest {
 protected:
  void SetUp() override {
    ClientBinaryTest::SetUp();
    xvfb_ = FindProgram("Xvfb");
  }
  std::string xvfb_;
  TempDir frames_;
};

TEST_F(ClientOnDisplayTest, LosingTheDisplayEndsItWithStatusOne) {
  if (xvfb_.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  VirtualDisplay display(xvfb_, frames_.Path());
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  const std::unique_ptr<ChildProcess> run =
      Start(kLauncherOptions, "2 shot up.bmp\n4 key 13\n", display.Name());
  ASSERT_TRUE(Shot("up.bmp"));
  display.Kill();
  const Exit exit = Finish(*run);
  EXPECT_EQ(exit.code, 1) << exit.stderrText;
  EXPECT_NE(exit.stderrText.find("was lost"), std::string::npos) << exit.stderrText;
  EXPECT_NE(Logs().find("the display was lost"), std::string::npos);
  // The ordinary shutdown ran.
  EXPECT_EQ(folder.dir.Read("zazor/Other.dat"), std::string("\x00\x00", 2));
}

TEST_F(ClientOnDisplayTest, AStartUpBoxClosesOnEnterAndOnEscAndEndsOnASignal) {
  if (xvfb_.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  VirtualDisplay display(xvfb_, frames_.Path());
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  // Short expansion data: the start-up stops with a box, which waits for the player.
  std::filesystem::resize_file(folder.Data() + "role/npc31.mrg", 1000);
  const struct {
    const char* name;
    VirtualDisplay::Key key;
    int signal;  // sent instead of the key
    int status;
  } cases[] = {
      {"Enter", VirtualDisplay::Key::kReturn, 0, 1},
      {"Esc", VirtualDisplay::Key::kEscape, 0, 1},
      {"SIGTERM", VirtualDisplay::Key::kReturn, SIGTERM, 128 + SIGTERM},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ChildProcess> run = Start(kLauncherOptions, "", display.Name());
    for (int waited = 0; display.WindowsShown() == 0 && !run->WaitFor(0) && waited < kRunLimitMs;
         waited += 50) {
      platform::Sleep(50);
    }
    ASSERT_EQ(display.WindowsShown(), 1) << run->Status() << folder.dir.Read("zazor/stderr.txt");
    ASSERT_FALSE(run->WaitFor(500)) << "the box did not wait";
    if (c.signal) {
      run->Signal(c.signal);
    } else {
      display.Press(c.key);
    }
    ASSERT_TRUE(run->WaitFor(10000)) << "the box stayed";
    EXPECT_EQ(run->Status(), c.status);
    EXPECT_EQ(display.WindowsShown(), 0);
  }
  EXPECT_NE(Logs().find("role\\npc31.mrg is missing or shorter than 36000000 bytes"),
            std::string::npos);
}

}  // namespace
