// The real client program, started headless as the launcher starts it, in an installation the
// test writes: it shows the intro, reaches the login stage on a key and ends cleanly when its
// window is closed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/shell_fixture.h"
#include "platform/codepage.h"
#include "platform/sleep.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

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

  // Runs the program in its folder with the arguments and the event script, on SDL's dummy
  // video driver or, without it, with no display at all; waits at most a minute.
  Exit Run(std::vector<std::string> args, const std::string& script, bool dummyVideo = true) {
    folder.WriteProgramFile("script.txt", script);
    const std::string program = folder.Program() + "client";
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "LANG=zh_CN.UTF-8",
                                    "WB_EVENT_SCRIPT=script.txt"};
    if (dummyVideo) env.push_back("SDL_VIDEODRIVER=dummy");
    if (const char* options = std::getenv("ASAN_OPTIONS"))
      env.push_back(std::string("ASAN_OPTIONS=") + options);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string errors = folder.Program() + "stderr.txt";

    const pid_t child = fork();
    if (child == 0) {
      const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, 2) < 0 || chdir(folder.Program().c_str()) != 0) _exit(126);
      execve(program.c_str(), argv.data(), envp.data());
      _exit(127);
    }
    Exit result;
    int status = 0;
    for (int waited = 0; waited < 600; ++waited) {
      if (waitpid(child, &status, WNOHANG) == child) {
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.stderrText = folder.dir.Read("zazor/stderr.txt");
        return result;
      }
      platform::Sleep(100);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the client did not end";
    return result;
  }

  // The pixel at the centre of an 800 x 600 screenshot, as red, green, blue.
  std::array<int, 3> CentrePixel(const std::string& shot) const {
    const std::string bmp = folder.dir.Read("zazor/" + shot);
    const size_t at = 54 + size_t(599 - 300) * 2400 + 400 * 3;
    if (bmp.size() < at + 3) return {-1, -1, -1};
    return {uint8_t(bmp[at + 2]), uint8_t(bmp[at + 1]), uint8_t(bmp[at])};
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
  const Exit exit = Run(kLauncherOptions, "", false);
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

}  // namespace
