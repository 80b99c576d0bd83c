// End to end, what the client does when something it needs fails: a server it cannot reach, a
// connection the server breaks, data files missing or damaged; and the end a role's deletion
// brings, a box that ends the game like those. Without a display each message goes to stderr
// and the client ends with status 1 at once; on a virtual display the message waits in a box,
// in whole words, until Enter or Esc closes it, and then the client ends with 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/sleep.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"
#include "tools/make_content/make_content.h"
#include "tools/test_server/test_server.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

namespace fs = std::filesystem;

// The intro left by a key, OK pressed on the login window (the first press puts the mouse on it).
const std::string kToLogin =
    std::string("5 key 13\n30 click ") + kLoginOk + "\n32 click " + kLoginOk + "\n";
// The shared message box's place on the screen.
const Rect kBoxArea{300, 200, 496, 344};
// The colour of the box's text.
constexpr uint16_t kBoxTextColour = 0x0841;

class ClientFaultTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new TempDir;
    CopyClientInstallation(root_->Path());
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override { xvfb_ = FindProgram("Xvfb"); }
  void TearDown() override { Restore(); }

  static std::string Program() { return root_->Path() + kProgramFolder + "/"; }
  static std::string Data() { return root_->Path() + kDataFolder + "/"; }

  // The damaged files are the installation's again.
  void Restore() {
    for (const std::string& name : damaged_) {
      fs::remove(Data() + name);
      fs::copy_file(std::string(WB_CLIENT_INSTALLATION) + "/" + kDataFolder + "/" + name,
                    Data() + name);
    }
    damaged_.clear();
  }

  // Removes a data file, or cuts it to its first `keep` bytes.
  void Damage(const std::string& name, int keep = -1) {
    damaged_.push_back(name);
    if (keep < 0) {
      fs::remove(Data() + name);
    } else {
      fs::resize_file(Data() + name, uintmax_t(keep));
    }
  }

  // The client as the launcher starts it, with the event script, on SDL's dummy driver or on
  // the display; its stderr and logs are new. Its ticks wait for real time when `paced`.
  std::unique_ptr<ChildProcess> Start(int port, const std::string& events,
                                      const std::string& display = "", bool paced = false) {
    fs::remove_all(Program() + "log");
    platform::WriteWholeFile(Program() + "events.txt", events);
    std::vector<std::string> env = ClientEnvironment("events.txt", display);
    if (!paced) env.push_back(kUnpacedTicks);
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{Program() + "client", "-gwsip", "127.0.0.1", "-gwsport",
                                 std::to_string(port), "-account", "player", "-password",
                                 "secret1"},
        env, Program(), Program() + "stderr.txt");
  }

  // The run's exit status; -1 when it did not end in the limit.
  static int Finish(ChildProcess& run, int limitMs = RunLimitMs(0)) {
    if (run.WaitFor(limitMs)) return run.Status();
    ADD_FAILURE() << "the client did not end in " << limitMs / 1000 << " s";
    return -1;
  }

  // Plays the server script while the client runs the event script; the client's exit status.
  int Play(const std::string& serverScript, const std::string& events,
           const std::string& display = "") {
    std::vector<ServerStep> steps;
    std::string error;
    EXPECT_TRUE(ParseServerScript(serverScript, steps, error)) << error;
    ServerOptions options;
    options.expectTimeoutMs = options.holdLimitMs = RunLimitMs(0);
    const bool paced = GoesByRealTime(steps);
    TestServer server(std::move(steps), options);
    bool passed = false;
    std::thread serverThread([&] { passed = server.Run(); });
    const int status = Finish(*Start(server.Port(), events, display, paced));
    serverThread.join();
    EXPECT_TRUE(passed) << server.Failure();
    return status;
  }

  static std::string Stderr() { return Read(Program() + "stderr.txt"); }
  // The client's logs, in the client's code page.
  static std::string Logs() {
    std::string text;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Program() + "log", error)) {
      text += Read(entry.path().string());
    }
    return text;
  }
  static std::string Read(const std::string& file) {
    std::string text;
    platform::ReadWholeFile(file, text);
    return text;
  }

  // Whether the shot shows the lines one below the other in the box, in its prompt colour.
  static bool BoxShows(const Image& shot, const std::vector<std::string>& lines) {
    const ClientDrawing drawing(Data());
    const std::pair<int, int> first = drawing.FindText(shot, lines[0], kBoxTextColour, kBoxArea);
    if (first.first < 0) return false;
    for (size_t i = 1; i < lines.size(); ++i) {
      if (!drawing.ShowsText(shot, lines[i], kBoxTextColour, first.first,
                             first.second + 18 * int(i), 200)) {
        return false;
      }
    }
    return true;
  }

  static TempDir* root_;
  std::string xvfb_;
  TempDir frames_;
  std::vector<std::string> damaged_;
};

TempDir* ClientFaultTest::root_ = nullptr;

const std::string kLostConnection = kLoginSteps +
                                    "enter-world 51 9001 300 400\n"
                                    "wait 1000\n"
                                    "close\n";

TEST_F(ClientFaultTest, WithoutADisplayAFailedOrLostConnectionIsWrittenOutAndEndsWithOne) {
  // Port 1 on loopback refuses.
  EXPECT_EQ(Finish(*Start(1, kToLogin), 20000), 1);
  EXPECT_NE(Stderr().find(platform::GbkToUtf8("连接不到服务器，游戏即将结束")), std::string::npos)
      << Stderr();
  EXPECT_NE(Logs().find("cannot connect to 127.0.0.1:1"), std::string::npos) << Logs();

  EXPECT_EQ(Play(kLostConnection, kToLogin), 1);
  EXPECT_NE(Stderr().find("server connected broken. type: 12"), std::string::npos) << Stderr();
  EXPECT_NE(Logs().find("the server closed the connection"), std::string::npos) << Logs();
}

TEST_F(ClientFaultTest, WithoutADisplayTheDeletedRolesBoxIsWrittenOutAndTheClientLeaves) {
  // The server confirms a deletion; the client, not the server, ends the connection.
  const std::string deleted = kLoginSteps +
                              "enter-world 51 9001 300 400\n"
                              "wait 500\n"
                              "send 54 b:1\n";
  EXPECT_EQ(Play(deleted, kToLogin), 1);
  EXPECT_NE(Stderr().find(platform::GbkToUtf8("删除角色成功，游戏即将结束")), std::string::npos)
      << Stderr();
  // Its own disconnection is no lost connection: no second message, no such log line.
  EXPECT_EQ(Stderr().find("server connected broken"), std::string::npos) << Stderr();
  EXPECT_EQ(Logs().find("the server closed the connection"), std::string::npos) << Logs();
}

TEST_F(ClientFaultTest, OnADisplayTheConnectionBoxShowsWholeWordsAndClosesOnEnterOrEsc) {
  if (xvfb_.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  VirtualDisplay display(xvfb_, frames_.Path());
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  const struct {
    bool lost;  // else refused
    const char* key;
    std::vector<std::string> lines;
  } cases[] = {
      {false, "13", {"连接不到服务器，游戏", "即将结束"}},
      {true, "27", {"server connected", "broken. type: 12"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    fs::remove(Program() + "box.bmp");
    // The box waits: the shot long after it came, the key after the shot.
    const std::string events = kToLogin + "300 shot box.bmp\n310 key " + c.key + "\n";
    const int status = c.lost ? Play(kLostConnection, events, display.Name())
                              : Finish(*Start(1, events, display.Name()));
    EXPECT_EQ(status, 1) << Stderr();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + "box.bmp", bytes)) << "the box did not wait";
    EXPECT_TRUE(BoxShows(ReadBmp(bytes), c.lines));
  }
}

TEST_F(ClientFaultTest, AMissingOrDamagedDataFileIsNamedAndEndsWithOne) {
  const struct {
    const char* file;
    int keep;  // -1 removes it
    const char* message;
    const char* logged;
  } cases[] = {
      {"pic/menu.mrg", -1, "找不到资料档 pic\\menu.mrg，游戏即将结束", "pic\\menu.mrg"},
      {"pic/menu.mrg", 100000, "资料档 pic\\menu.mrg 已损坏，游戏即将结束", "pic\\menu.mrg"},
      {"font/tatpc1.jpc", 1000, "资料档 font\\tatpc1.jpc 已损坏，游戏即将结束", "font\\tatpc1.jpc"},
      {"dat/Item3.dat", -1, "找不到资料档 Dat\\Item3.dat，游戏即将结束", "Dat\\Item3.dat"},
      {"dat/Item3.dat", 1000, "资料档 Dat\\Item3.dat 已损坏，游戏即将结束", "Dat\\Item3.dat"},
      // The expansion check's own words, and the file in the log.
      {"role/npc31.mrg", 1000, "版本错误，请安装「Ashfen」资料片再进行游戏！", "role\\npc31.mrg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Damage(c.file, c.keep);
    // Unharmed, the client would run to the script's quit and end with 0.
    EXPECT_EQ(Finish(*Start(1, "5 key 13\n40 quit\n"), 20000), 1);
    EXPECT_NE(Stderr().find(platform::GbkToUtf8(c.message)), std::string::npos) << Stderr();
    EXPECT_EQ(Stderr().find("not found!"), std::string::npos) << Stderr();
    EXPECT_NE(Logs().find(c.logged), std::string::npos) << Logs();
    Restore();
  }
}

TEST_F(ClientFaultTest, OnADisplayAStartUpMessageIsABoxInTheGamesOwnFont) {
  if (xvfb_.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  VirtualDisplay display(xvfb_, frames_.Path());
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  Damage("role/npc31.mrg", 1000);
  const std::unique_ptr<ChildProcess> run = Start(1, "", display.Name());
  // Drawn with the fonts the game draws with, its Chinese is whole; the box waits for Enter.
  const ClientDrawing drawing(Data());
  bool found = false;
  for (int waited = 0; !found && !run->WaitFor(0) && waited < RunLimitMs(0); waited += 100) {
    platform::Sleep(100);
    const Image screen = display.Screen();
    found = screen.width > 0 &&
            drawing.FindText(screen, "版本错误", 0xFFFF, Rect{0, 0, 800, 600}).first >= 0;
  }
  ASSERT_TRUE(found) << Stderr();
  ASSERT_FALSE(run->WaitFor(500)) << "the box did not wait";
  ASSERT_TRUE(display.Press(VirtualDisplay::Key::kReturn));
  EXPECT_EQ(Finish(*run, 10000), 1);

  // Without its font the client cannot draw a box: it says so on stderr and ends at once.
  Damage("font/tatpc1.jpc", 1000);
  EXPECT_EQ(Finish(*Start(1, "", display.Name()), 20000), 1);
  EXPECT_NE(Stderr().find("font\\tatpc1.jpc"), std::string::npos) << Stderr();
}

}  // namespace
