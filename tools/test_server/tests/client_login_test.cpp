// The real client program, started headless as the launcher starts it in a generated
// installation, against the scripted server on loopback: the login roads end to end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/verification_codes.h"
#include "gfx/cache_pic_db.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "gfx/wb_tpu_chin.h"
#include "handlers/login_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sleep.h"
#include "platform/surface.h"
#include "tests/support/bmp_image.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/cart_content.h"
#include "tools/make_content/compose_content.h"
#include "tools/make_content/firework_pictures.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/make_content.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/map_content.h"
#include "tools/make_content/scene_content.h"
#include "tools/make_content/sprite_archives.h"
#include "tools/test_server/test_server.h"

namespace {

// Screen points of the generated installation's windows.
constexpr const char* kLoginOk = "288 395";
constexpr const char* kMessageBoxOk = "396 316";
// Bob (man 20002) of message 2, standing at (900, 500) on scene map 1001.
constexpr const char* kBobOnScene =
    "send 2 l:20002 w:1001 w:900 w:500 b:4 s1:Bob z:13 z:17 w:0 w:0 w:0 b:1 b:0 z:6 w:2000 z:35\n";

// The fonts and named pictures of a generated installation, drawn here as the client draws them
// to find them in its shots.
class ClientDrawing {
 public:
  explicit ClientDrawing(const std::string& dataFolder) : savedRoot_(DataRoot) {
    DataRoot = dataFolder;
    TraditionalTextSetting = 0;
    InitFonts();
    CreateGlyphCacheSurfaces(2);
    TextRenderer.Create();
    CreateCachePicDB(2, 2);
  }
  ~ClientDrawing() {
    FreeFonts();
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }
  ClientDrawing(const ClientDrawing&) = delete;
  ClientDrawing& operator=(const ClientDrawing&) = delete;

  // The row of the message log (0..19) that shows the text as a chat line in that colour from
  // that left edge on; -1 when none does.
  int LogRowShowing(const Image& shot, const std::string& text, uint16_t colour,
                    int left = 20) const {
    platform::Surface drawn(kWidth, kHeight);
    for (int row = 0; row < 20; ++row) {
      drawn.Fill(0);
      TextRenderer->DrawText(left, 96 + 16 * row, 0, colour, 0, 280, 15, text, drawn, 1);
      if (Matches(shot, drawn)) return row;
    }
    return -1;
  }
  // The top-left corner inside the area at which the shot shows the text as a name
  // or label draws it in that colour; (-1, -1) when nowhere.
  std::pair<int, int> FindText(const Image& shot, const std::string& text, uint16_t colour,
                               const Rect& area) const {
    platform::Surface drawn(kWidth, kHeight);
    drawn.Fill(0);
    TextRenderer->DrawText(0, 0, 0, colour, 0, 200, 15, text, drawn, 1);
    struct Lit {
      int x, y;
      uint16_t colour;
    };
    std::vector<Lit> lit;
    const platform::LockedPixels pixels = drawn.Lock();
    for (int y = 0; y < 40; ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
      for (int x = 0; x < 200; ++x)
        if (row[x] != 0) lit.push_back({x, y, row[x]});
    }
    drawn.Unlock();
    for (int top = area.top; top < area.bottom; ++top) {
      for (int left = area.left; left < area.right; ++left) {
        const bool all = !lit.empty() && std::all_of(lit.begin(), lit.end(), [&](const Lit& p) {
          const int x = left + p.x, y = top + p.y;
          return x >= 0 && y >= 0 && x < kWidth && y < kHeight && Rgb565Of(shot.At(x, y)) == p.colour;
        });
        if (all) return {left, top};
      }
    }
    return {-1, -1};
}

  // Whether the shot shows the text drawn from (x, y) in that colour.
  bool ShowsText(const Image& shot, const std::string& text, uint16_t colour, int x, int y,
                 int width) const {
    platform::Surface drawn(kWidth, kHeight);
    drawn.Fill(0);
    TextRenderer->DrawText(x, y, 0, colour, 0, width, 15, text, drawn, 1);
    return Matches(shot, drawn);
  }
  // Whether the shot shows the part of the named picture at (x, y).
  bool Shows(const Image& shot, const char* name, int x, int y, const Rect& part) const {
    platform::Surface drawn(kWidth, kHeight);
    drawn.Fill(0);
    CachePicDB->DrawPictureRect(CachePicDB->FindPicture(name), drawn, x, y, part, false);
    return Matches(shot, drawn);
  }

 private:
  static constexpr int kWidth = 800, kHeight = 600;

  // Every pixel drawn is the shot's pixel there, and something was drawn.
  static bool Matches(const Image& shot, platform::Surface& drawn) {
    const platform::LockedPixels pixels = drawn.Lock();
    int seen = 0, differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(
          reinterpret_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
      for (int x = 0; x < kWidth; ++x) {
        if (row[x] == 0) continue;
        ++seen;
        differing += Rgb565Of(shot.At(x, y)) != row[x];
      }
    }
    drawn.Unlock();
    return seen > 0 && differing == 0;
  }

  std::string savedRoot_;
};

// The pixels of the colour in the notice strip's rows of a shot.
int NoticeStripCount(const Image& shot, uint16_t colour) {
  int count = 0;
  for (int y = 74; y < 90; ++y) {
    for (int x = 0; x < shot.width; ++x) count += Rgb565Of(shot.At(x, y)) == colour;
  }
  return count;
}

// The notice runs through the strip in a fixed number of ticks, but the tick it comes at
// depends on how quickly the login went: shots close enough that one of them falls in its run.
constexpr int kStripShotTicks[] = {130, 160, 190, 220, 250};

// The strip's shot steps into the folder, named prefix + tick (earlier shots removed), then quit.
std::vector<std::pair<int, std::string>> StripShotSteps(const std::string& folder,
                                                        const std::string& prefix) {
  std::vector<std::pair<int, std::string>> steps;
  for (const int tick : kStripShotTicks) {
    std::filesystem::remove(folder + prefix + std::to_string(tick) + ".bmp");
    steps.push_back({tick, "shot " + prefix + std::to_string(tick) + ".bmp"});
  }
  steps.push_back({255, "quit"});
  return steps;
}

class ClientLoginTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new TempDir;
    MakeContent(root_->Path());
    const std::string program = Program() + "client";
    std::error_code error;
    std::filesystem::create_hard_link(WB_CLIENT_BINARY, program, error);
    if (error) std::filesystem::copy_file(WB_CLIENT_BINARY, program);
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  static std::string Program() { return root_->Path() + kProgramFolder + "/"; }
  static std::string Data() { return root_->Path() + kDataFolder + "/"; }

  // The event script: the intro left, OK pressed on the login window (twice, so that the first
  // press puts the mouse over it), the message box's button pressed every second from then on,
  // and the extra steps given, all in the order of their ticks.
  std::string EventScript(const std::vector<std::pair<int, std::string>>& extra) const {
    std::vector<std::pair<int, std::string>> steps = {{5, "key 13"},
                                                      {30, std::string("click ") + kLoginOk},
                                                      {32, std::string("click ") + kLoginOk}};
    for (int tick = 100; tick < boxClicksUntil_; tick += 50) {
      steps.emplace_back(tick, std::string("click ") + kMessageBoxOk);
    }
    steps.insert(steps.end(), extra.begin(), extra.end());
    std::stable_sort(steps.begin(), steps.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string script;
    for (const auto& [tick, step] : steps) script += std::to_string(tick) + " " + step + "\n";
    return script;
  }

  // Plays the server script while the client runs the event script; the client's exit code.
  int Play(const std::string& serverScript,
           const std::vector<std::pair<int, std::string>>& extraEvents = {}) {
    std::vector<ServerStep> steps;
    std::string error;
    EXPECT_TRUE(ParseServerScript(serverScript, steps, error)) << error;
    ServerOptions options;
    options.expectTimeoutMs = 30000;
    options.holdLimitMs = 30000;
    options.log = [this](const std::string& line) {
      std::lock_guard<std::mutex> lock(logMutex_);
      log_ += line + "\n";
    };
    TestServer server(std::move(steps), options);
    bool passed = false;
    std::thread serverThread([&] { passed = server.Run(); });
    const int exitCode = RunClient(server.Port(), EventScript(extraEvents));
    serverThread.join();
    EXPECT_TRUE(passed) << server.Failure() << "\n" << log_ << ClientLogs();
    received_ = server.Received();
    return exitCode;
  }

  // What the client wrote to its standard error and its log folder, for a failure's message.
  static std::string ClientLogs() {
    std::string text, part;
    if (platform::ReadWholeFile(Program() + "stderr.txt", part)) text += "client stderr:\n" + part;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Program() + "log", error)) {
      if (platform::ReadWholeFile(entry.path().string(), part)) {
        text += "\n" + entry.path().filename().string() + ":\n" + part;
      }
    }
    return text;
  }

  // The launcher's options, or the arguments given.
  int RunClient(int port, const std::string& events, std::vector<std::string> args = {}) {
    const std::string folder = Program();
    {
      std::FILE* file = std::fopen((folder + "events.txt").c_str(), "wb");
      std::fwrite(events.data(), 1, events.size(), file);
      std::fclose(file);
    }
    if (args.empty()) {
      args = {"-gwsip",   "127.0.0.1", "-gwsport",  std::to_string(port),
              "-account", "player",    "-password", "secret1"};
    }
    args.insert(args.begin(), folder + "client");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                    "LANG=" + lang_, "WB_EVENT_SCRIPT=events.txt"};
    if (const char* options = std::getenv("ASAN_OPTIONS"))
      env.push_back(std::string("ASAN_OPTIONS=") + options);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      const int fd = open((folder + "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, 2) < 0 || chdir(folder.c_str()) != 0) _exit(126);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    int status = 0;
    for (int waited = 0; waited < 1200; ++waited) {
      if (waitpid(child, &status, WNOHANG) == child) {
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      platform::Sleep(100);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the client did not end";
    return -1;
  }

  // The game entered on a map at noon (game time 51) with the own man at (x, y), arrived at;
  // the screen a little later.
  Image ArriveAndShoot(const std::string& map, int x, int y) {
    const std::string file = Program() + "scene.bmp";
    std::filesystem::remove(file);
    boxClicksUntil_ = 0;  // in the game they would walk the own man away
    const int exitCode = Play("expect 1\n"
                              "login normal 10001\n"
                              "expect 25\n"
                              "enter-world 51 " + map + " " + std::to_string(x) + " " +
                                  std::to_string(y) + "\n"
                              "send 49\n",
                              {{300, "shot scene.bmp"}, {305, "quit"}});
    EXPECT_EQ(exitCode, 0);
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(file, bytes));
    return ReadBmp(bytes);
  }

  // The game played with the test role's names option (5) on, its shots read back in order.
  std::vector<Image> PlayWithNames(const std::string& serverScript,
                                   const std::vector<std::pair<int, std::string>>& events,
                                   const std::vector<std::string>& shots) {
    const std::string settings = Data() + "prlfile/gn30000010001.prl";
    std::string record(492, '\0');
    record[53 + 4] = 1;  // option 5
    record[133] = 1;     // the first shortcut page
    std::fill(record.begin() + 136, record.begin() + 136 + 4 * 72, char(0xFF));  // no shortcuts
    std::filesystem::create_directories(Data() + "prlfile");
    std::FILE* file = std::fopen(settings.c_str(), "wb");
    EXPECT_NE(file, nullptr);
    if (file) {
      std::fwrite(record.data(), 1, record.size(), file);
      std::fclose(file);
    }
    for (const std::string& shot : shots) std::filesystem::remove(Program() + shot);
    boxClicksUntil_ = 0;
    EXPECT_EQ(Play(serverScript, events), 0);
    std::filesystem::remove(settings);
    std::vector<Image> images;
    for (const std::string& shot : shots) {
      std::string bytes;
      EXPECT_TRUE(platform::ReadWholeFile(Program() + shot, bytes)) << shot;
      images.push_back(ReadBmp(bytes));
    }
    return images;
  }

  // The client's messages of one code, in order.
  std::vector<std::string> Received(uint8_t code) const {
    std::vector<std::string> found;
    for (const ReceivedMessage& m : received_) {
      if (uint8_t(m.message[0]) == code) found.push_back(m.message);
    }
    return found;
  }

  std::vector<ReceivedMessage> received_;
  std::string lang_ = "zh_CN.UTF-8";
  // The message boxes are pressed away every 50 ticks until this tick; in the game such a click
  // lands on the ground and walks.
  int boxClicksUntil_ = 3000;

 private:
  static TempDir* root_;
  std::mutex logMutex_;
  std::string log_;
};

TempDir* ClientLoginTest::root_ = nullptr;

const std::string kLogin =
    Bytes{1, 0}.U16(6).Raw("player").U16(7).Raw("secret1").U16(7).Raw("1.0.0.1").str();

TEST_F(ClientLoginTest, NormalEntryMovesToTheGameServerAndEntersTheGame) {
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 116 2\n"
      "expect 116 1\n"
      "expect 24\n"
      "expect 25\n"
      "transfer 4242\n"
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world\n"
      "send 49\n"
      "send 5 l:10001 b:10\n");  // the account is used elsewhere: the client ends
  EXPECT_EQ(exitCode, 1);        // the server ended it, not the player
  const std::vector<std::string> logins = Received(1);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0], kLogin);
  EXPECT_TRUE(received_.front().message == kLogin && !received_.front().onGameServer);
  // On the game server: the own role id behind the launcher's prefix, the transfer password.
  const std::string relogin = Bytes{1, 0}
                                  .U16(14)
                                  .Raw("player00010001")
                                  .U16(6)
                                  .Raw(kTransferPassword)
                                  .U16(7)
                                  .Raw("1.0.0.1")
                                  .str();
  EXPECT_EQ(logins[1], relogin);
  const std::vector<std::string> reports = Received(24);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].substr(reports[1].size() - 4), Bytes{}.I32(4242).str());
}

TEST_F(ClientLoginTest, AnAccountWithoutARoleReachesRoleCreation) {
  // The first press leaves the birthplace map, the second asks for new base values.
  const int exitCode = Play(
      "expect 1\n"
      "login norole 10001\n"
      "expect 118 3\n"
      "send 5 l:10001 b:10\n",
      {{60, "click 400 300"}, {70, "click 226 492"}, {72, "click 226 492"}});
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(Received(116).empty());
}

TEST_F(ClientLoginTest, OnAnEnglishDesktopATypedChineseNameCreatesTheRole) {
  lang_ = "C.UTF-8";
  // The birthplace, then the name and the nickname typed into their editors (UTF-8 in the
  // script), the five free points given to the first attribute, and 创建.
  std::vector<std::pair<int, std::string>> events = {
      {60, "click 400 300"},
      {64, "click 290 104"},
      {66, "click 290 104"},
      {68, "type \xE6\x9D\x8E\xE9\x80\x8D\xE9\x81\xA5"},  // 李逍遥
      {70, "click 290 138"},
      {72, "click 290 138"},
      {74, "type \xE5\xA4\xA7\xE4\xBE\xA0"},  // 大侠
  };
  for (int i = 0; i < 12; ++i) events.emplace_back(80 + 2 * i, "click 287 208");
  events.emplace_back(110, "click 608 481");
  events.emplace_back(112, "click 608 481");
  const int exitCode = Play(
      "expect 1\n"
      "login norole 10001\n"
      "expect 32\n"
      "send 5 l:10001 b:10\n",
      events);
  EXPECT_EQ(exitCode, 1);
  const std::vector<std::string> creations = Received(32);
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_NE(creations[0].find("李逍遥"), std::string::npos) << "the name in GBK";
}

TEST_F(ClientLoginTest, AWrongPasswordKeepsTheClientAndAVersionMismatchEndsIt) {
  // The first box closes by the event script's presses and the login window takes input again:
  // the password typed anew logs in a second time, which the server waits for.
  const int exitCode = Play(
      "expect 1\n"
      "refuse 8\n"
      "expect 1\n"
      "refuse 20\n",
      {{401, "click 440 335"}, {403, "click 440 335"}, {405, "type secret1"}, {406, "key 13"}});
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(Received(1), (std::vector<std::string>{kLogin, kLogin}));
}

// The game stage once the own man has arrived: a free point of the screen (on map 9001 its pit,
// where no ground is drawn) shows the light of the game hour the server gave (51: the seventh
// period) on a normal map, and the plain background on a scene map without day and night.
TEST_F(ClientLoginTest, EnteringTheWorldShowsTheLightOfTheGameHour) {
  // The own man at (300, 400): the view's top-left corner is map pixel (0, 100).
  const int pitX = kValleyPitColumn * 48 + 24, pitY = kValleyPitRow * 48 + 24 - 100;
  const struct {
    const char* map;
    uint16_t colour;
    int x, y;
  } cases[] = {{"9001", 0x0048, pitX, pitY}, {"1002", 0x0040, 400, 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    const Image shot = ArriveAndShoot(c.map, 300, 400);
    ASSERT_EQ(shot.width, 800);
    EXPECT_EQ(Rgb565Of(shot.At(c.x, c.y)), c.colour);
  }
}

// The full role record with pieces, worn equipment and values, then the server's time steps,
// one without its kind; or a record cut in the item list, the attribute block or the trailer.
// Each bad message is dropped alone: the game runs on to the player's quit.
TEST_F(ClientLoginTest, TheRoleRecordAndTheTimeStepsRunAndBadOnesAreDroppedAlone) {
  const std::string entries[] = {
      "enter-world 51 9001 300 400 item:58137 item:58137 item:3001/5/1 item:1001/2 "
      "worn:1:3001/5/1 attr:56:7 attr:69:-150 attr:21:300 attr:22:200 attr:25:100\n",
      // The game time and two listed pieces of which one is there.
      "send 30 l:51 w:2 w:58137 w:0 b:0\n",
      // Cut in the attribute block (50 of 879 bytes) and in the trailer (10 of 22 bytes).
      "send 30 l:51 w:0 z:45 z:50 z:50\n",
      "send 30 l:51 w:0 z:45 z:50 z:879 z:10\n",
  };
  for (const std::string& entry : entries) {
    SCOPED_TRACE(entry);
    const int exitCode = Play(
        "expect 1\n"
        "login normal 10001\n"
        "expect 25\n" +
            entry +
            "send 49\n"
            "send 138 b:1\n"
            "send 138 b:2\n"
            "send 138\n"
            "send 138 b:2\n",
        {{150, "quit"}});
    EXPECT_EQ(exitCode, 0) << "the client ran to the player's quit\n" << ClientLogs();
  }
}

// Two warning letters in the role record: the message window's notice strip runs the warning in
// the first notice colour (white on its backing); a record without letters leaves the strip
// empty.
TEST_F(ClientLoginTest, WarningLettersInTheRecordShowOnTheNoticeStrip) {
  constexpr uint16_t kNoticeBacking = 0xC08B;
  const auto backingOnStrip = [&](const std::string& items) {
    std::filesystem::remove(Program() + "letters.bmp");
    const int exitCode = Play(
        "expect 1\n"
        "login normal 10001\n"
        "expect 25\n"
        "enter-world 51 9001 300 400 item:1001/2" +
            items +
            "\n"
            "send 49\n",
        {{300, "shot letters.bmp"}, {305, "quit"}});
    EXPECT_EQ(exitCode, 0);
    std::string bytes;
    if (!platform::ReadWholeFile(Program() + "letters.bmp", bytes)) return -1;
    const Image shot = ReadBmp(bytes);
    // The strip: the line 10 pixels below the message window's top, above its log.
    int count = 0;
    for (int y = 74; y < 90; ++y) {
      for (int x = 0; x < shot.width; ++x) count += Rgb565Of(shot.At(x, y)) == kNoticeBacking;
    }
    return count;
  };
  EXPECT_GT(backingOnStrip(" item:58137 item:58137"), 100);
  EXPECT_EQ(backingOnStrip(""), 0);
}

// The system buttons stand at the screen's right edge: the third opens the inventory window
// over the scene, and Esc slides the column up off the screen.
TEST_F(ClientLoginTest, TheItemButtonOpensTheInventoryAndEscSlidesTheButtonsAway) {
  for (const char* shot : {"before.bmp", "open.bmp", "slid.bmp"}) {
    std::filesystem::remove(Program() + shot);
  }
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400\n"
      "send 49\n",
      {{300, "shot before.bmp"},
       {302, "click 778 152"},
       {304, "click 778 152"},
       {308, "shot open.bmp"},
       {310, "key 27"},
       {340, "shot slid.bmp"},
       {341, "key 27"},  // back: the per-role settings keep the bar's states for the next run
       {345, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const auto load = [this](const char* name) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    return ReadBmp(bytes);
  };
  const Image before = load("before.bmp"), open = load("open.bmp"), slid = load("slid.bmp");
  ASSERT_EQ(before.width, 800);
  ASSERT_EQ(open.width, 800);
  ASSERT_EQ(slid.width, 800);
  // The window's body, inside its border, covers the still map; the first button's middle
  // shows its picture, then the map once the column is away.
  EXPECT_NE(Rgb565Of(open.At(300, 250)), Rgb565Of(before.At(300, 250)));
  EXPECT_NE(Rgb565Of(slid.At(778, 30)), Rgb565Of(before.At(778, 30)));
}

TEST_F(ClientLoginTest, ARefusedGatewayIsToldAtOnceAndEndsWithStatusOne) {
  // Port 1 on loopback refuses; the box is pressed away from tick 100 (two seconds) on.
  const uint32_t start = platform::GetTickCount();
  EXPECT_EQ(RunClient(1, EventScript({})), 1);
  EXPECT_LT(platform::GetTickCount() - start, 20000u) << "not the 50 s connect time-out";
}

TEST_F(ClientLoginTest, MissingLauncherOptionsPrintTheUsageAndEndWithStatusOne) {
  EXPECT_EQ(RunClient(0, "", {"--help"}), 1);
  std::string errors;
  platform::ReadWholeFile(Program() + "stderr.txt", errors);
  EXPECT_NE(errors.find("usage: "), std::string::npos) << errors;
}

TEST_F(ClientLoginTest, AMalformedEventScriptLineEndsWithStatusTwo) {
  EXPECT_EQ(RunClient(0, "1 key 13\n2 dance\n"), 2);
  std::string errors;
  platform::ReadWholeFile(Program() + "stderr.txt", errors);
  EXPECT_NE(errors.find("line 2: 2 dance"), std::string::npos) << errors;
}

// In the world: the mouse moved onto the input line and pressed there, a line typed and sent
// more than two seconds after the entry goes out as near chat to nobody around and shows
// as the own echo in the near chat's colour; a game master's line on the all channel shows
// below it in the first chat colour; the bar's left panel lies at its place.
TEST_F(ClientLoginTest, ATypedLineGoesOutAndTheServersChatShowsInTheLog) {
  std::filesystem::remove(Program() + "chat.bmp");
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400\n"
      "send 49\n"
      "expect 4\n"
      "send 4 b:1 l:250 b:0 t:\xE5\xA4\xA7\xE5\xAE\xB6\xE5\xA5\xBD\n",  // 大家好
      // Between two presses of the message box's place, which would take the focus away.
      {{302, "move 300 590"},
       {304, "click 300 590"},
       {306, "type \xE4\xBD\xA0\xE5\xA5\xBD"},  // 你好
       {308, "key 13"},
       {345, "shot chat.bmp"},
       {346, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(4), (std::vector<std::string>{Bytes{4, 0, 0}.Raw("你好").str()}));
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "chat.bmp", bytes));
  const Image shot = ReadBmp(bytes);
  ASSERT_EQ(shot.width, 800);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  const int echo = drawing.LogRowShowing(shot, "<轻>Tester: 你好", 0x07E0);
  EXPECT_GE(echo, 0) << "the own echo in the near chat's colour";
  EXPECT_EQ(drawing.LogRowShowing(shot, "<全>GM250: 大家好", 0x07FE), echo + 1);
  EXPECT_EQ(drawing.LogRowShowing(shot, "<全>GM250: 大家好", 0x07E0), -1) << "another colour";
  EXPECT_TRUE(drawing.Shows(shot, "yu009", 0, 492, Rect{0, 0, 160, 8}));
}

// A chat line announcing a link to a generated item shows the item's name in brackets in the
// log; the pointer held on the link opens the item pop-up beside it, and taken off closes it.
TEST_F(ClientLoginTest, AnItemLinkInTheLogOpensTheItemPopUp) {
  for (const char* shot : {"link_on.bmp", "link_off.bmp"}) {
    std::filesystem::remove(Program() + shot);
  }
  // The sample sword, value 0, count 200: announced, then its marker in the text.
  static_assert(kSampleWeapon.id == 0x2AF9);
  constexpr const char* kRef = "F92A0000C8";
  constexpr int kRow = 0, kLinkLeft = 20 + 11 * 8, kRowTop = 96 + 16 * kRow;
  const std::string on =
      "move " + std::to_string(kLinkLeft + 20) + " " + std::to_string(kRowTop + 7);
  const int exitCode = Play(std::string("expect 1\n"
                                        "login normal 10001\n"
                                        "expect 25\n"
                                        "enter-world 51 9001 300 400\n"
                                        "send 49\n"
                                        "send 4 b:1 l:250 x:01") +
                                kRef + " x:00" + kRef + "\n",
                            {{352, on},
                             {360, "shot link_on.bmp"},
                             {362, "move 600 200"},
                             {370, "shot link_off.bmp"},
                             {372, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "link_off.bmp", bytes));
  const Image off = ReadBmp(bytes);
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "link_on.bmp", bytes));
  const Image shown = ReadBmp(bytes);
  ASSERT_EQ(shown.width, 800);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  const int row = drawing.LogRowShowing(off, "<全>GM250: ", 0x07FE);
  const std::string link = std::string("【") + kSampleWeapon.name + "】";
  EXPECT_EQ(drawing.LogRowShowing(off, link, 0xFFE0, kLinkLeft), row);
  EXPECT_EQ(row, kRow);
  // Centred on the link's left end and the pointer, kept 20 pixels inside the screen.
  const int left = std::max(20, kLinkLeft - 316 / 2), top = std::max(20, kRowTop + 7 - 288 / 2);
  const Rect band{0, 0, 316, 20};  // the pop-up's top band, which no line covers
  EXPECT_TRUE(drawing.Shows(shown, "add014", left, top, band));
  EXPECT_FALSE(drawing.Shows(off, "add014", left, top, band));
}

// Entering map 9001 loads its generated event objects and pack, and message 185 sub-code 41
// reaches the event pack: a payload cut after the NPC's facing is refused with a log line, the
// whole one adds NPC 40001 "李四" without one. Nothing of the load is at fault.
TEST_F(ClientLoginTest, EnteringAMapLoadsItsEventObjectsAndTheServerAddsAnNpc) {
  std::filesystem::remove_all(Program() + "log");
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400\n"
      "send 49\n"
      "wait 500\n"
      "send 185 b:41 x:0000419C0C00090004\n"
      "send 185 b:41 x:0000419C0C00090004000004C0EECBC4010500\n",
      {{300, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::string errors;
  for (const std::string& name : platform::ListDirectory(Program() + "log")) {
    std::string bytes;
    if (name.starts_with("ErrorLog") && platform::ReadWholeFile(Program() + "log/" + name, bytes))
      errors += bytes;
  }
  size_t refused = 0;
  for (size_t at = errors.find("server NPC object refused"); at != std::string::npos;
       at = errors.find("server NPC object refused", at + 1))
    ++refused;
  EXPECT_EQ(refused, 1u) << errors;
  EXPECT_EQ(errors.find("event objects"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("event pack"), std::string::npos) << errors;
  std::string stderrText;
  platform::ReadWholeFile(Program() + "stderr.txt", stderrText);
  EXPECT_EQ(stderrText.find("express error"), std::string::npos) << stderrText;
}

// Map 9001 on screen: the stone square's ground and the house standing over the grass, as the
// generated archives hold them.
TEST_F(ClientLoginTest, ANormalMapShowsItsGroundAndItsStandingObjects) {
  // The own man at (1100, 900): the view's top-left corner is map pixel (700, 600).
  const Image shot = ArriveAndShoot("9001", 1100, 900);
  ASSERT_EQ(shot.width, 800);

  const std::string saved = DataRoot;
  DataRoot = Data();
  // The middle of cell (19, 19), inside the stone square: piece (432, 144) of its texture.
  Twb_MrgFile textures("pic\\Rusk_J5.mrg");
  std::string stone(size_t(textures.Size(textures.IndexOf("StonePlace1"))), '\0');
  textures.ReadAll(textures.IndexOf("StonePlace1"), stone.data());
  EXPECT_EQ(Rgb565Of(shot.At(19 * 48 + 24 - 700, 19 * 48 + 24 - 600)),
            picture_fixtures::JpegPixel565(stone, 432 + 24, 144 + 24));
  // The house's wall, its picture's point (32, 130) placed by the anchor (72, 144).
  Twb_MrgFile objects("pic\\Rusk_Com.mrg");
  Twb_Mem8bit house;
  objects.Seek(objects.IndexOf("house01"), 0);
  house.LoadFromMrg(objects, objects.IndexOf("house01"));
  DataRoot = saved;
  ASSERT_NE(house.Pixels, nullptr);
  const int houseX = kValleyHouseColumn * 48 - 72 - 700, houseY = kValleyHouseRow * 48 - 144 - 600;
  EXPECT_EQ(Rgb565Of(shot.At(houseX + 32, houseY + 130)), house.Pixels[130 * house.Width + 32]);
}

// Scene map 1001 with the own man at (800, 600), the view's top-left corner at (400, 300): its
// ground and the pond of its lowest layer on screen; a click at screen (600, 300) walks straight
// to map (1000, 600), and once he stands there a click beyond the wall goes round it leg by leg,
// every corner a cell's centre, the clicked point last.
TEST_F(ClientLoginTest, ASceneMapIsDrawnAndGroundClicksWalkRoundItsWall) {
  const std::string file = Program() + "scene.bmp";
  std::filesystem::remove(file);
  boxClicksUntil_ = 0;  // no box comes up
  const int exitCode = Play("expect 1\n"
                            "login normal 10001\n"
                            "expect 25\n"
                            "enter-world 51 1001 800 600\n"
                            "arrive\n"
                            "expect-walk 800 600 1000 600\n"
                            "expect-walk 1000 600 * *\n",
                            {{300, "shot scene.bmp"}, {310, "click 600 300"},
                             {450, "click 60 300"}, {800, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(file, bytes));
  const Image shot = ReadBmp(bytes);
  ASSERT_EQ(shot.width, 800);

  const std::string saved = DataRoot;
  DataRoot = Data();
  Twb_MrgFile elements("pic\\Scene2.mrg");
  Twb_Mem8bit pond;
  elements.Seek(elements.IndexOf("Pond"), 0);
  pond.LoadFromMrg(elements, elements.IndexOf("Pond"));
  Twb_MrgFile grounds("Pic\\SceneBG14.mrg");
  std::string ground(size_t(grounds.Size(grounds.IndexOf("1001"))), '\0');
  grounds.ReadAll(grounds.IndexOf("1001"), ground.data());
  DataRoot = saved;
  ASSERT_NE(pond.Pixels, nullptr);
  EXPECT_EQ(Rgb565Of(shot.At(kScene1001PondX - 400 + 5, kScene1001PondY - 300 + 5)), pond.Pixels[0]);
  // A check of the ground away from everything else.
  EXPECT_EQ(Rgb565Of(shot.At(650, 50)), picture_fixtures::JpegPixel565(ground, 1050, 350));

  std::vector<std::pair<int, int>> targets;
  for (const std::string& walk : Received(6)) {
    ASSERT_GE(walk.size(), 9u);
    targets.push_back({uint8_t(walk[5]) | uint8_t(walk[6]) << 8, uint8_t(walk[7]) | uint8_t(walk[8]) << 8});
  }
  ASSERT_GE(targets.size(), 3u);
  EXPECT_EQ(targets[0], (std::pair<int, int>{1000, 600}));
  // West of the wall, round its southern end.
  const auto [lastX, lastY] = targets.back();
  EXPECT_LT(lastX, kScene1001WallColumn * 20);
  bool below = false;
  for (size_t i = 1; i + 1 < targets.size(); ++i) {
    EXPECT_EQ(targets[i].first % 20, 10) << i;
    EXPECT_EQ(targets[i].second % 20, 10) << i;
    below = below || targets[i].second > (kScene1001WallLastRow + 1) * 20;
  }
  EXPECT_TRUE(below);
  (void)lastY;
}

// Entering map 1000 on its walled-off patch: the client moves the own man to the top-left
// region's safe cell (25, 21) and tells the server.
TEST_F(ClientLoginTest, AnEntryOnABlockedCellMovesTheOwnManToTheSafeCell) {
  const int blocked = (kMap1000PatchFirst + 7) * 16;
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1000 " + std::to_string(blocked) + " " + std::to_string(blocked) + "\n"
      "expect 18\n"
      "expect 7\n"
      "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  EXPECT_EQ(Received(18), (std::vector<std::string>{Bytes{18, 3}.str()}));
  const std::vector<std::string> positions = Received(7);
  ASSERT_EQ(positions.size(), 1u);
  ASSERT_EQ(positions[0].size(), 8u);  // ... and the check byte
  EXPECT_EQ(positions[0].substr(0, 7), (Bytes{7, 1, 0xB0, 0x04, 0xF0, 0x03, 0x04}.str()));
}

// Mail: a letter from a player brings the bird to rest on the bar (the second log made small
// by Esc) with the letter in its beak; a click on it asks for the mail, whose list shows; a click
// on the second letter's text asks for it, and the read window shows it.
TEST_F(ClientLoginTest, TheMailBirdBringsTheListAndALetter) {
  for (const char* shot : {"bird.bmp", "list.bmp", "read.bmp"}) {
    std::filesystem::remove(Program() + shot);
  }
  boxClicksUntil_ = 0;
  // Titles come padded with blanks to 30 bytes, as the sending client pads them.
  const auto blanks = [](size_t n) {
    std::string hex = " x:";
    for (size_t i = 0; i < n; ++i) hex += "20";
    return hex;
  };
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400\n"
      "send 49\n"
      "send 63 l:5 b:1\n"
      "expect 56\n"
      "send 62 s1:Amy b:1 t:hello" + blanks(25) + " s1:Bob b:0 t:news" + blanks(26) + "\n"
      "expect 58\n"
      "send 70 s1:Bob b:41 t:news" + blanks(26) + " t:letterbody x:20\n",
      {{300, "key 27"},
       {380, "shot bird.bmp"},
       {382, "move 690 530"},
       {384, "click 690 530"},
       {420, "shot list.bmp"},
       {422, "move 400 205"},
       {424, "click 400 205"},
       {460, "shot read.bmp"},
       {461, "key 27"},  // back: the per-role settings keep the bar's states for the next run
       {465, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(56), (std::vector<std::string>{Bytes{56}.str()}));
  EXPECT_EQ(Received(58), (std::vector<std::string>{Bytes{58, 1}.str()}));
  const auto load = [this](const char* name) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    return ReadBmp(bytes);
  };
  const Image bird = load("bird.bmp"), list = load("list.bmp"), read = load("read.bmp");
  ASSERT_EQ(bird.width, 800);
  ASSERT_EQ(list.width, 800);
  ASSERT_EQ(read.width, 800);
  const ClientDrawing drawing(Data());
  EXPECT_TRUE(drawing.Shows(bird, "yu058", 668, 408, Rect{0, 0, 132, 158}));
  EXPECT_TRUE(drawing.Shows(list, "bok015s", 300, 60, Rect{0, 0, 40, 20}));
  EXPECT_TRUE(drawing.Shows(read, "bok006s", 200, 60, Rect{0, 0, 30, 20}));
}

// Ctrl+M on the great map: the client asks for the marks, the world map shows the page of map
// 1000 with the own marker blinking where the own man stands, and the next key hides it.
TEST_F(ClientLoginTest, CtrlMShowsTheWorldMapWithTheOwnMarkerBlinking) {
  for (const char* shot : {"map1.bmp", "map2.bmp", "hidden.bmp"}) {
    std::filesystem::remove(Program() + shot);
  }
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1000 1200 1008\n"
      "send 49\n"
      "expect 122\n",
      {{300, "ctrl-key 77"},
       {304, "shot map1.bmp"},
       {305, "shot map2.bmp"},
       {310, "key 65"},
       {315, "shot hidden.bmp"},
       {320, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const auto load = [this](const char* name) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    return ReadBmp(bytes);
  };
  const Image first = load("map1.bmp"), second = load("map2.bmp"), hidden = load("hidden.bmp");
  ASSERT_EQ(first.width, 800);
  ASSERT_EQ(second.width, 800);
  ASSERT_EQ(hidden.width, 800);
  // The marker's top-left is at (32, 25); its red ring passes 4 pixels left of its middle.
  constexpr uint16_t kMarkerRed = ((176 >> 3) << 11) | ((46 >> 2) << 5) | (36 >> 3);
  const bool firstShows = Rgb565Of(first.At(34, 31)) == kMarkerRed;
  const bool secondShows = Rgb565Of(second.At(34, 31)) == kMarkerRed;
  EXPECT_NE(firstShows, secondShows) << "the marker blinks every other frame";
  // The world picture is drawn under both; the key press hides it.
  EXPECT_EQ(Rgb565Of(first.At(600, 500)), Rgb565Of(second.At(600, 500)));
  EXPECT_NE(Rgb565Of(hidden.At(600, 500)), Rgb565Of(first.At(600, 500)));
  EXPECT_NE(Rgb565Of(hidden.At(34, 31)), kMarkerRed);
}

// The server's short firework show (message 174, sub-code 13) answers the own man's first walk
// on scene map 1001 (the view's top-left corner at map (400, 300)):
// a shot 0.8 s later shows spark cores at the show's launch points, one 8 s after it none.
TEST_F(ClientLoginTest, TheServersFireworkShowThrowsSparksThatDieAway) {
  const std::string during = Program() + "fire1.bmp", after = Program() + "fire2.bmp";
  std::filesystem::remove(during);
  std::filesystem::remove(after);
  boxClicksUntil_ = 0;
  const int exitCode = Play("expect 1\n"
                            "login normal 10001\n"
                            "expect 25\n"
                            "enter-world 51 1001 800 600\n"
                            "arrive\n"
                            "expect-walk 800 600 840 600\n"
                            "send 174 b:13\n",
                            {{300, "click 440 300"}, {340, "shot fire1.bmp"},
                             {740, "shot fire2.bmp"}, {745, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const struct {
    int x, y;
  } launches[] = {{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}};
  const auto sparksNearLaunches = [&](const Image& shot) {
    int count = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (Rgb565Of(shot.At(x, y)) != kSparkCore565) continue;
        for (const auto& l : launches) count += std::abs(x - l.x) < 120 && std::abs(y - l.y) < 120;
      }
    }
    return count;
  };
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(during, bytes));
  EXPECT_GT(sparksNearLaunches(ReadBmp(bytes)), 0);
  ASSERT_TRUE(platform::ReadWholeFile(after, bytes));
  const Image late = ReadBmp(bytes);
  int anywhere = 0;
  for (int y = 0; y < late.height; ++y) {
    for (int x = 0; x < late.width; ++x) anywhere += Rgb565Of(late.At(x, y)) == kSparkCore565;
  }
  EXPECT_EQ(anywhere, 0);
}

// Every map entry waits for its arrival: the first after entering the world, the next after the
// server moves the own role to scene map 1001, each answered with [36][5][1] and [114]. Men of
// message 2 come and go on the way; the server then ends the client.
TEST_F(ClientLoginTest, EachMapEntryIsAnsweredAtItsArrival) {
  const int exitCode = Play("expect 1\n"
                            "login normal 10001\n"
                            "expect 25\n"
                            "enter-world 51 9001 300 400\n"
                            "arrive\n"
                            "expect 36 5\n"
                            "expect 114\n"
                            "send 2 l:20002 w:9001 w:320 w:400 b:4 x:" +
                                std::string(85 * 2, '0') + "\n"
                            "send 98 l:20002\n"
                            "enter-map 1001 800 600 4\n"
                            "arrive\n"
                            "expect 36 5\n"
                            "expect 114\n"
                            "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  EXPECT_EQ(Received(114).size(), 2u);
  const std::vector<std::string> arrivals = Received(36);
  EXPECT_EQ(std::count(arrivals.begin(), arrivals.end(), Bytes({36, 5, 1}).str()), 2);
}

// A right press on an inventory cell uses the piece: the remedy is used and the window stays,
// the tonic is used whole-payload as the request names it and the window hides.
TEST_F(ClientLoginTest, ARightPressOnABagCellUsesThePiece) {
  for (const char* shot : {"use_before.bmp", "use_stays.bmp", "use_hidden.bmp"}) {
    std::filesystem::remove(Program() + shot);
  }
  boxClicksUntil_ = 0;  // in the game they would land on the inventory
  static_assert(kSampleRemedy.id == 0x6D61 && kSampleTonic.id == 0x93F8);
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400 item:37880/0/1 item:28001/0/1\n"
      "send 49\n"
      "expect 11 = 61 6D 00 00 01 01 .. .. .. .. .. 00 00 00 00\n"
      "expect 11 = F8 93 00 00 01 01 .. .. .. .. .. 00 00 00 00\n",
      {{300, "shot use_before.bmp"},
       {302, "click 778 150"},
       {304, "click 778 150"},
       {306, "move 356 179"},  // the third bag's tab
       {308, "click 356 179"},
       {310, "move 289 211"},  // the second cell: the remedy
       {312, "rclick 289 211"},
       {318, "shot use_stays.bmp"},
       {320, "move 249 211"},  // the first cell: the tonic
       {322, "rclick 249 211"},
       {330, "shot use_hidden.bmp"},
       {334, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const auto load = [this](const char* name) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    return ReadBmp(bytes);
  };
  const Image before = load("use_before.bmp"), stays = load("use_stays.bmp"),
              hidden = load("use_hidden.bmp");
  ASSERT_EQ(before.width, 800);
  ASSERT_EQ(stays.width, 800);
  ASSERT_EQ(hidden.width, 800);
  EXPECT_EQ(Received(11).size(), 2u);
  // The window's panel covers its place while it stays: almost every point there differs from
  // the map before; once hidden almost every point differs from the panel again (the lake
  // below ripples, so the map is not compared with itself).
  const auto differingPercent = [](const Image& a, const Image& b) {
    int count = 0, all = 0;
    for (int y = 100; y < 420; y += 4) {
      for (int x = 220; x < 600; x += 4, ++all) {
        count += Rgb565Of(a.At(x, y)) != Rgb565Of(b.At(x, y));
      }
    }
    return count * 100 / all;
  };
  EXPECT_GT(differingPercent(stays, before), 80);
  EXPECT_GT(differingPercent(hidden, stays), 80);
}

// A right press on the composition tool opens the chooser with its product; choosing the
// product and pressing compose sends the recipe's record and closes the chooser.
TEST_F(ClientLoginTest, TheCompositionToolComposesItsProduct) {
  for (const char* shot : {"compose_open.bmp", "compose_sent.bmp"}) {
    std::filesystem::remove(Program() + shot);
  }
  boxClicksUntil_ = 0;  // in the game they would land on the windows
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400 item:45017/0/1 item:44157/0/1 item:44157/0/1 attr:26:40\n"
      "send 49\n"
      "expect 27 = 01 00 .. .. .. .. .. 00 00 00 00 00\n",
      {{302, "click 778 150"},
       {304, "click 778 150"},
       {306, "move 356 179"},  // the third bag's tab
       {308, "click 356 179"},
       {310, "move 249 211"},  // the first cell: the tool
       {312, "rclick 249 211"},
       {320, "shot compose_open.bmp"},
       {322, "move 345 122"},  // the product's line
       {324, "click 345 122"},
       {328, "move 410 401"},  // compose
       {330, "click 410 401"},
       {340, "shot compose_sent.bmp"},
       {344, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const auto load = [this](const char* name) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    return ReadBmp(bytes);
  };
  const Image open = load("compose_open.bmp"), sent = load("compose_sent.bmp");
  ASSERT_EQ(open.width, 800);
  ASSERT_EQ(sent.width, 800);
  EXPECT_EQ(Received(27).size(), 1u);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  const Rect corner{0, 0, 40, 30};
  EXPECT_TRUE(drawing.Shows(open, "Get003", 290, 64, corner));
  EXPECT_TRUE(drawing.ShowsText(open, kSampleProduct.name, 0xF800, 340, 118, 180));
  EXPECT_FALSE(drawing.Shows(sent, "Get003", 290, 64, corner));
}

// A double click on an inventory cell opens the item action menu over twelve remedies; its
// recycle line asks how many, and the confirmed question sends the recycle request.
TEST_F(ClientLoginTest, TheItemActionMenuRecyclesTheCountTyped) {
  std::filesystem::remove(Program() + "action_menu.bmp");
  boxClicksUntil_ = 0;
  std::string pieces;
  for (int i = 0; i < 12; ++i) pieces += " item:28001/0/1";
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400" + pieces + "\n"
      "send 49\n"
      "expect 153 = 23 61 6D 00 00 01 02 00\n",
      {{300, "click 778 150"},
       {302, "click 778 150"},
       {304, "move 356 179"},  // the third bag's tab
       {306, "click 356 179"},
       {308, "move 249 211"},  // the first cell
       {310, "dclick 249 211"},
       {312, "shot action_menu.bmp"},
       {314, "move 340 280"},  // the menu's third line
       {316, "click 340 280"},
       {320, "type 2"},
       {322, "key 13"},
       {326, "move 350 297"},  // the question's OK
       {328, "click 350 297"},
       {340, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "action_menu.bmp", bytes));
  const Image shot = ReadBmp(bytes);
  ASSERT_EQ(shot.width, 800);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  EXPECT_TRUE(drawing.Shows(shot, "add004", 300, 200, Rect{0, 0, 160, 20}));
  const char* lines[] = {"1.放置快捷列", "2.丢弃此类物品", "3.系统资源回收", "4.统计此类物品数量"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(drawing.ShowsText(shot, lines[i], 0x001F, 325, 225 + 25 * i, 208)) << i;
  }
  EXPECT_EQ(Received(153).size(), 1u);
}

// Scene map 1001 entered at (800, 600) with names on: the own man stands at the screen's middle
// with his name over him, the standing NPC 40004 with its label at its cell, the roaming NPC
// 40003 with its label near its home; a ground click walks the own man there.
TEST_F(ClientLoginTest, ASceneMapShowsTheOwnManAndItsNpcsWithTheirLabels) {
  const std::vector<Image> shots = PlayWithNames("expect 1\n"
                                                 "login normal 10001\n"
                                                 "expect 25\n"
                                                 "enter-world 51 1001 800 600 attr:231:1\n"
                                                 "arrive\n"
                                                 "expect-walk 800 600 1000 600\n",
                                                 {{300, "shot men1.bmp"}, {310, "click 600 300"},
                                                  {400, "shot men2.bmp"}, {420, "quit"}},
                                                 {"men1.bmp", "men2.bmp"});
  const Image& shot = shots[0];
  const Image& walked = shots[1];
  ASSERT_EQ(shot.width, 800);
  ASSERT_EQ(walked.width, 800);

  ClientDrawing drawing(Data());
  constexpr uint16_t kYellow = 0xFFE0;
  // The own man's name, 118 pixels over his feet and 40 to the left.
  EXPECT_EQ(drawing.FindText(shot, "Tester", kYellow, Rect{300, 150, 420, 210}),
            (std::pair<int, int>{400 - 40, 300 - 118}));
  // The standing NPC at its cell less the view (400, 300): its name 82 pixels over its feet.
  const int standX = kScene1001StanderCell[0] * 20 - 400, standY = kScene1001StanderCell[1] * 20 - 300;
  EXPECT_EQ(drawing.FindText(shot, "孙七", kYellow, Rect{standX - 60, standY - 100, standX - 20, standY - 60}),
            (std::pair<int, int>{standX - 40, standY - 82}));
  // The roaming one somewhere round its home.
  const int roamX = kScene1001RoamerCell[0] * 20 - 400, roamY = kScene1001RoamerCell[1] * 20 - 300;
  const auto roamer = drawing.FindText(shot, "赵六", kYellow, Rect{roamX - 240, 0, roamX + 160, roamY + 100});
  EXPECT_NE(roamer.first, -1);
  // After the click he walks towards (1000, 600): his name moves with him, the view with him.
  const auto moved = drawing.FindText(walked, "Tester", kYellow, Rect{300, 150, 420, 210});
  EXPECT_EQ(moved, (std::pair<int, int>{400 - 40, 300 - 118})) << "the view follows him";
  EXPECT_NE(drawing.FindText(walked, "孙七", kYellow, Rect{0, 0, 400, 200}),
            (std::pair<int, int>{standX - 40, standY - 82})) << "the view moved on";
}

// Another man of message 2 on scene map 1001 (the view's corner at (400, 300)) stands with his
// name over his feet; the own man's walk is answered with message 98, and the man is gone.
TEST_F(ClientLoginTest, AManOfMessage2ShowsUntilMessage98TakesHimAway) {
  const std::vector<Image> shots = PlayWithNames(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n"
      + std::string(kBobOnScene) +
      "expect-walk 800 600 1000 600\n"
      "send 98 l:20002\n",
      {{300, "shot man1.bmp"}, {310, "click 600 300"}, {400, "shot man2.bmp"}, {420, "quit"}},
      {"man1.bmp", "man2.bmp"});
  ASSERT_EQ(shots[0].width, 800);
  ASSERT_EQ(shots[1].width, 800);
  ClientDrawing drawing(Data());
  const Rect screen{0, 0, 800, 600};
  EXPECT_EQ(drawing.FindText(shots[0], "Bob", 0xFFE0, screen),
            (std::pair<int, int>{900 - 400 - 40, 500 - 300 - 118}));
  EXPECT_EQ(drawing.FindText(shots[1], "Bob", 0xFFE0, screen), (std::pair<int, int>{-1, -1}));
}

// Map 9001 with names on: the NPCs of its event objects and the one message 185 sub-code 41
// adds ("李四") stand with their labels at their 48-pixel cells less the view (0, 100), the name
// 82 pixels over the feet and 40 to the left.
TEST_F(ClientLoginTest, OnANormalMapTheNpcLabelsStandAtTheirCellsLessTheView) {
  const std::vector<Image> shots =
      PlayWithNames("expect 1\n"
                    "login normal 10001\n"
                    "expect 25\n"
                    "enter-world 51 9001 300 400 attr:231:1\n"
                    "send 49\n"
                    "wait 500\n"
                    "send 185 b:41 x:0000419C0C00090004000004C0EECBC4010500\n",
                    {{300, "shot labels.bmp"}, {305, "quit"}}, {"labels.bmp"});
  const Image& shot = shots[0];
  ASSERT_EQ(shot.width, 800);
  ClientDrawing drawing(Data());
  const Rect screen{0, 0, 800, 600};
  const auto labelAt = [](int column, int row) {
    return std::pair<int, int>{column * 48 - 40, row * 48 - 100 - 82};
  };
  EXPECT_EQ(drawing.FindText(shot, "张三", 0xFFE0, screen), labelAt(15, 6));
  EXPECT_EQ(drawing.FindText(shot, "王五", 0xFFE0, screen), labelAt(4, 11));
  EXPECT_EQ(drawing.FindText(shot, "李四", 0xFFE0, screen), labelAt(12, 9));
}

// A coach of line 1 on map 9001 (the generated station, route and path files): the vehicle
// list puts it at station 1's stop point, the mouse over it shows its label, a click opens the
// destination window whose second stop boards with the carried ticket; the boarding report
// seats the own man, the departure carries vehicle and view along the leg, and the arrival at
// station 10 listing the own man puts him down at its alighting point, where his next walk
// starts.
TEST_F(ClientLoginTest, ACoachIsBoardedRiddenAndLeftAtTheNextStation) {
  for (const char* shot : {"cart_stand.bmp", "cart_label.bmp", "cart_ride1.bmp", "cart_ride2.bmp"})
    std::filesystem::remove(Program() + shot);
  boxClicksUntil_ = 0;
  static_assert(kSampleTicket.id == 38001);
  const int exitCode = Play("expect 1\n"
                            "login normal 10001\n"
                            "expect 25\n"
                            "enter-world 51 9001 700 600 item:38001/20744/3\n"
                            "send 49\n"
                            "send 185 b:1 w:101 b:1 b:0\n"
                            "expect 153 1\n"
                            "send 185 b:4 w:101 b:0 l:10001 b:1\n"
                            "send 185 b:3 w:101 b:1\n"
                            "wait 1500\n"
                            "send 185 b:2 w:101 b:10 l:10001 b:1\n"
                            "expect-walk 1400 780 * *\n",
                            {{300, "shot cart_stand.bmp"},
                             {302, "move 500 265"},
                             {310, "shot cart_label.bmp"},
                             {312, "click 500 265"},
                             {328, "move 479 231"},
                             {330, "click 479 231"},
                             {338, "move 380 280"},
                             {340, "click 380 280"},
                             {348, "move 369 280"},
                             {350, "click 369 280"},
                             {360, "shot cart_ride1.bmp"},
                             {375, "shot cart_ride2.bmp"},
                             {440, "move 300 300"},
                             {450, "click 300 300"},
                             {550, "quit"}});
  EXPECT_EQ(exitCode, 0);
  // Vehicle 101 at station 1, ticket 38001 with its data word and byte.
  const std::vector<std::string> boarding = Received(153);
  ASSERT_EQ(boarding.size(), 1u);
  EXPECT_EQ(boarding[0].substr(0, 10),
            (Bytes{153, 1, 0x65, 0x00, 1, 0x71, 0x94, 0x08, 0x51, 3}.str()));
  std::vector<Image> shots;
  for (const char* name : {"cart_stand.bmp", "cart_label.bmp", "cart_ride1.bmp", "cart_ride2.bmp"}) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    shots.push_back(ReadBmp(bytes));
    ASSERT_EQ(shots.back().width, 800);
  }
  // The own man at (700, 600) puts the view's corner at (300, 300): the cart's foot point at
  // screen (500, 300), its body above it, its label 50 pixels left of and 120 above the foot.
  const uint16_t body = uint16_t((kVehicleLooks[0].colours[0].r >> 3) << 11 |
                                 (kVehicleLooks[0].colours[0].g >> 2) << 5 |
                                 kVehicleLooks[0].colours[0].b >> 3);
  EXPECT_EQ(Rgb565Of(shots[0].At(500, 270)), body);
  const ClientDrawing drawing(Data());
  EXPECT_TRUE(drawing.ShowsText(shots[1], "京华上行线  第 1 班", 0xFFE0, 450, 180, 200));
  EXPECT_FALSE(drawing.ShowsText(shots[0], "京华上行线  第 1 班", 0xFFE0, 450, 180, 200));
  // Riding, the view goes with the cart: it stays at the same place on screen while the map
  // moves under it.
  int moved = 0;
  for (int y = 0; y < 420; y += 4) {
    for (int x = 0; x < 740; x += 4) moved += shots[2].At(x, y) != shots[3].At(x, y);
  }
  EXPECT_GT(moved, 1000);
  for (const Image* shot : {&shots[2], &shots[3]}) {
    int seen = 0;
    for (int y = 220; y < 320; ++y) {
      for (int x = 330; x < 470; ++x) seen += Rgb565Of(shot->At(x, y)) == body;
    }
    EXPECT_GT(seen, 500);
  }
}

// Family messages in the world: numbered notice 27 runs on the notice strip in the first notice
// colour; a customer-service line (message 199) shows in the log in its channel's colour; the
// daily login state brings up the free-PK warning, whose cancel ends the client normally.
TEST_F(ClientLoginTest, FamilyMessagesReachTheNoticeStripTheLogAndTheFreePkBox) {
  constexpr uint16_t kNoticeBacking = 0xC08B;
  boxClicksUntil_ = 0;
  const auto steps = StripShotSteps(Program(), "family");
  int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400\n"
      "send 49\n"
      "send 93 b:5 w:27 b:0\n"
      "send 199 b:0 l:0 t:\xE5\xAE\xA2\xE6\x9C\x8D\xE6\xB5\x8B\xE8\xAF\x95\n",  // 客服测试
      steps);
  EXPECT_EQ(exitCode, 0);
  std::string bytes;
  int mostBacking = 0;
  Image shot;
  for (const int tick : kStripShotTicks) {
    ASSERT_TRUE(platform::ReadWholeFile(Program() + "family" + std::to_string(tick) + ".bmp", bytes));
    shot = ReadBmp(bytes);
    ASSERT_EQ(shot.width, 800);
    mostBacking = std::max(mostBacking, NoticeStripCount(shot, kNoticeBacking));
  }
  EXPECT_GT(mostBacking, 100) << "the notice on the strip";
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  EXPECT_GE(drawing.LogRowShowing(shot, "<客>系统: 客服测试", 0x07E0), 0);

  // The warning's cancel button (the big box at (242, 188), the button at (150, 175) in it):
  // the client ends by itself, as the player ended it.
  std::filesystem::remove(Program() + "pk.bmp");
  exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400\n"
      "send 49\n"
      "send 93 b:4 b:1 w:256 w:0\n",
      {{298, "shot pk.bmp"}, {300, "click 410 372"}, {302, "click 410 372"}});
  EXPECT_EQ(exitCode, 0);
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "pk.bmp", bytes));
  const Image box = ReadBmp(bytes);
  ASSERT_EQ(box.width, 800);
  EXPECT_TRUE(drawing.Shows(box, "add002", 242, 188, Rect{0, 0, 150, 12})) << "the warning box";
  EXPECT_FALSE(drawing.Shows(shot, "add002", 242, 188, Rect{0, 0, 150, 12}));
}

// The default first shortcut page in the bar: its call for help (2002) is refused outside a
// battle on the notice strip.
TEST_F(ClientLoginTest, TheBarsDefaultShortcutRunsItsPanelCommand) {
  constexpr uint16_t kNoticeBacking = 0xC08B;
  boxClicksUntil_ = 0;
  std::filesystem::remove(Program() + "help.bmp");
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n",
      {{298, "move 334 516"}, {300, "click 334 516"}, {330, "shot help.bmp"}, {335, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "help.bmp", bytes));
  const Image shot = ReadBmp(bytes);
  ASSERT_EQ(shot.width, 800);
  int backing = 0;
  for (int y = 74; y < 90; ++y) {
    for (int x = 0; x < shot.width; ++x) backing += Rgb565Of(shot.At(x, y)) == kNoticeBacking;
  }
  EXPECT_GT(backing, 100) << "the refusal on the strip";
}

// Delivery rewards (message 72) on a role that entered with 100 taels: the gains run on the
// notice strip, the money's first (one of two shots a little apart finds it whole, with nothing
// on the strip before it); without the message the strip stays empty.
TEST_F(ClientLoginTest, DeliveryRewardsRunOnTheNoticeStrip) {
  constexpr uint16_t kNoticeBacking = 0xC08B, kNoticeText = 0xFFFF;
  constexpr int kStripTop = 74, kStripBottom = 90;
  boxClicksUntil_ = 0;
  const auto play = [&](const std::string& reward) {
    for (const char* shot : {"reward1.bmp", "reward2.bmp"}) std::filesystem::remove(Program() + shot);
    EXPECT_EQ(Play("expect 1\n"
                   "login normal 10001\n"
                   "expect 25\n"
                   "enter-world 51 9001 300 400 attr:60:100\n"
                   "send 49\n" +
                       reward,
                   {{120, "shot reward1.bmp"}, {160, "shot reward2.bmp"}, {165, "quit"}}),
              0);
    std::vector<Image> shots;
    for (const char* shot : {"reward1.bmp", "reward2.bmp"}) {
      std::string bytes;
      EXPECT_TRUE(platform::ReadWholeFile(Program() + shot, bytes)) << shot;
      shots.push_back(ReadBmp(bytes));
    }
    return shots;
  };
  // The notice backing on the strip left of x.
  const auto backingBefore = [&](const Image& shot, int right) {
    int count = 0;
    for (int y = kStripTop; y < kStripBottom; ++y) {
      for (int x = 0; x < right; ++x) count += Rgb565Of(shot.At(x, y)) == kNoticeBacking;
    }
    return count;
  };
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  bool moneyFirst = false;
  for (const Image& shot : play("send 72 l:600 l:0 l:0\n")) {
    ASSERT_EQ(shot.width, 800);
    const auto money = drawing.FindText(shot, "获得金钱500", kNoticeText, Rect{0, 70, 400, 80});
    // The backing starts one glyph gap before the text.
    moneyFirst = moneyFirst || (money.first >= 0 && backingBefore(shot, money.first - 8) == 0);
  }
  EXPECT_TRUE(moneyFirst) << "the money's notice, first on the strip";
  for (const Image& shot : play("")) EXPECT_EQ(backingBefore(shot, shot.width), 0);
}

// A land-tax reminder from the house family (187) runs on the notice strip with the village's
// name and the plot first (one of two shots a little apart finds the start whole).
TEST_F(ClientLoginTest, ALandTaxReminderRunsOnTheNoticeStrip) {
  constexpr uint16_t kNoticeText = 0xFFFF;
  boxClicksUntil_ = 0;
  const char* shots[] = {"tax1.bmp", "tax2.bmp"};
  for (const char* shot : shots) std::filesystem::remove(Program() + shot);
  EXPECT_EQ(Play("expect 1\n"
                 "login normal 10001\n"
                 "expect 25\n"
                 "enter-world 51 9001 300 400\n"
                 "send 187 b:14 w:21006 b:12 b:3\n",
                 {{120, "shot tax1.bmp"}, {160, "shot tax2.bmp"}, {165, "quit"}}),
            0);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  bool found = false;
  for (const char* name : shots) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    const Image shot = ReadBmp(bytes);
    ASSERT_EQ(shot.width, 800);
    found = found || drawing.FindText(shot, "梅村12 号", kNoticeText, Rect{0, 70, 800, 80}).first >= 0;
  }
  EXPECT_TRUE(found) << "the reminder on the strip";
}

// A paid rest in a house (188.42) starts the rest: the client confirms it (87) and says so on the
// notice strip; a land-tax reminder (187.14) follows it there.
TEST_F(ClientLoginTest, APaidRestAndATaxReminderRunOnTheNoticeStrip) {
  constexpr uint16_t kNoticeText = 0xFFFF;
  boxClicksUntil_ = 0;
  const int ticks[] = {100, 130, 160, 190, 220, 250, 280, 310};
  std::vector<std::pair<int, std::string>> events;
  for (const int tick : ticks) {
    std::filesystem::remove(Program() + "rest" + std::to_string(tick) + ".bmp");
    events.push_back({tick, "shot rest" + std::to_string(tick) + ".bmp"});
  }
  events.push_back({315, "quit"});
  EXPECT_EQ(Play("expect 1\n"
                 "login normal 10001\n"
                 "expect 25\n"
                 "enter-world 51 9001 300 400\n"
                 "send 188 b:42 b:1 l:5000\n"
                 "expect 87\n"
                 "send 187 b:14 w:21006 b:12 b:3\n",
                 events),
            0);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  bool rest = false, reminder = false;
  for (const int tick : ticks) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + "rest" + std::to_string(tick) + ".bmp", bytes));
    const Image shot = ReadBmp(bytes);
    ASSERT_EQ(shot.width, 800);
    rest = rest || drawing.FindText(shot, "过夜休息", kNoticeText, Rect{0, 70, 800, 80}).first >= 0;
    reminder = reminder || drawing.FindText(shot, "梅村12 号", kNoticeText, Rect{0, 70, 800, 80}).first >= 0;
  }
  EXPECT_TRUE(rest) << "the rest on the strip";
  EXPECT_TRUE(reminder) << "the reminder after it";
}

// Map 9001 with its view at (0, 100), the own man (look 1) at (300, 400): the ground list and
// the relic list put their icons on the ground; the mouse on the relic shows its label; the
// relic dragged onto the own man is asked for (15) and hidden, and the server's refusal (132)
// tells why and lays it down again.
TEST_F(ClientLoginTest, ARelicDraggedOntoTheOwnManIsAskedForAndARefusalLaysItDown) {
  const char* shots[] = {"ground.bmp", "asked.bmp", "refused.bmp"};
  for (const char* shot : shots) std::filesystem::remove(Program() + shot);
  boxClicksUntil_ = 0;
  const int exitCode = Play("expect 1\n"
                            "login normal 10001\n"
                            "expect 25\n"
                            "enter-world 51 9001 300 400\n"
                            "send 49\n"
                            "send 2 l:10001 w:9001 w:300 w:400 b:4 z:41 b:1 z:43\n"  // look 1
                            "send 61 w:37880 w:4 b:3 w:560 w:450 w:28001 w:5 b:3 w:460 w:480\n"
                            "send 66 l:0 w:40937 w:1 w:380 w:420\n"
                            "expect 15 = E9 9F 01 00 00 7C 01 A4 01 ..\n"
                            "wait 300\n"
                            "send 132 w:40937 w:1\n",
                            {{300, "move 376 316"},
                             {306, "shot ground.bmp"},
                             {310, "press 376 316"},
                             {314, "move 300 270"},
                             {320, "release 300 270"},
                             {326, "move 600 200"},
                             {330, "shot asked.bmp"},
                             {400, "shot refused.bmp"},
                             {405, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::vector<Image> images;
  for (const char* shot : shots) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + shot, bytes)) << shot;
    images.push_back(ReadBmp(bytes));
    ASSERT_EQ(images.back().width, 800);
  }
  // Whether the shot shows a colour of an item's painting round the item's foot point.
  const auto showsColour = [](const Image& shot, int footX, int footY, uint16_t colour) {
    for (int y = footY - 18; y < footY + 9; ++y)
      for (int x = footX - 18; x < footX + 9; ++x)
        if (Rgb565Of(shot.At(x, y)) == colour) return true;
    return false;
  };
  constexpr uint16_t kTonicRed = (176 >> 3) << 11 | (46 >> 2) << 5 | 36 >> 3;
  constexpr uint16_t kRemedyJar = (232 >> 3) << 11 | (226 >> 2) << 5 | 210 >> 3;
  constexpr uint16_t kUrn = (150 >> 3) << 11 | (150 >> 2) << 5 | 156 >> 3;
  EXPECT_TRUE(showsColour(images[0], 560, 350, kTonicRed));
  EXPECT_TRUE(showsColour(images[0], 460, 380, kRemedyJar));
  EXPECT_TRUE(showsColour(images[0], 380, 320, kUrn));
  EXPECT_FALSE(showsColour(images[1], 380, 320, kUrn)) << "asked for: hidden";
  EXPECT_TRUE(showsColour(images[2], 380, 320, kUrn)) << "refused: lying again";
  const ClientDrawing drawing(Data());
  EXPECT_TRUE(drawing.ShowsText(images[0], "无名遗物", 0x07E0, 380 - 32, 320 - 8, 180));
  EXPECT_FALSE(drawing.ShowsText(images[1], "无名遗物", 0x07E0, 380 - 32, 320 - 8, 180));
  // The refusal runs along the notice strip.
  const auto backing = [](const Image& shot) {
    int count = 0;
    for (int y = 74; y < 90; ++y)
      for (int x = 0; x < shot.width; ++x) count += Rgb565Of(shot.At(x, y)) == 0xC08B;
    return count;
  };
  EXPECT_EQ(backing(images[1]), 0);
  EXPECT_GT(backing(images[2]), 100);
}

// Two other men come into the view of scene map 1001 (own man at (800, 600), the view at
// (400, 300)) and stand with their yellow names at their places. The world map's request for
// its marks (Ctrl+M, hidden again by the next key) tells the server when to go on: Walker then
// walks 200 pixels east at 60 pixels a second and a later shot shows his name on the way;
// Leaver leaves, his name and figure gone from the next shot; a ground click walks the own man
// east, his name staying at the screen's middle while the view, and Walker's name, moves on.
TEST_F(ClientLoginTest, OtherMenAppearWalkAndLeaveOnASceneMap) {
  const std::vector<Image> shots = PlayWithNames(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600 attr:231:1\n"
      "arrive\n"
      "man-appear 20002 1001 900 760 6 Walker 1 10\n"
      "man-appear 20003 1001 1100 560 4 Leaver 1 10\n"
      "expect 122\n"
      "man-walk 20002 900 760 1100 760\n"
      "expect 122\n"
      "man-leave 20003\n"
      "expect-walk 800 600 1000 600\n",
      {{300, "shot others1.bmp"},
       {305, "ctrl-key 77"},
       {310, "key 65"},
       {360, "shot others2.bmp"},
       {365, "ctrl-key 77"},
       {370, "key 65"},
       {385, "shot others3.bmp"},
       {390, "click 600 300"},
       {440, "shot others4.bmp"},
       {445, "quit"}},
      {"others1.bmp", "others2.bmp", "others3.bmp", "others4.bmp"});
  for (const Image& shot : shots) ASSERT_EQ(shot.width, 800);
  ClientDrawing drawing(Data());
  constexpr uint16_t kYellow = 0xFFE0;  // the men's neutral good-evil value
  // A name 40 pixels left of the feet and 118 over them, the view at (400, 300).
  const auto nameOf = [](int x, int y) { return std::pair<int, int>{x - 400 - 40, y - 300 - 118}; };
  const Rect walkerWay{440, 330, 680, 360}, leaverPlace{640, 130, 680, 160};
  EXPECT_EQ(drawing.FindText(shots[0], "Walker", kYellow, walkerWay), nameOf(900, 760));
  EXPECT_EQ(drawing.FindText(shots[0], "Leaver", kYellow, leaverPlace), nameOf(1100, 560));
  EXPECT_EQ(drawing.FindText(shots[0], "Tester", kYellow, Rect{300, 150, 420, 210}),
            (std::pair<int, int>{400 - 40, 300 - 118}));
  // The own man shows his figure from the role's look of message 30 on, before any scene
  // change: over his feet at (400, 300) most pixels are of neither ground colour beside him.
  const uint16_t groundLeft = Rgb565Of(shots[0].At(350, 250)),
                 groundRight = Rgb565Of(shots[0].At(450, 250));
  int figurePixels = 0;
  for (int y = 215; y < 300; ++y) {
    for (int x = 380; x < 420; ++x) {
      const uint16_t colour = Rgb565Of(shots[0].At(x, y));
      figurePixels += colour != groundLeft && colour != groundRight;
    }
  }
  EXPECT_GT(figurePixels, 800);

  const auto onTheWay = drawing.FindText(shots[1], "Walker", kYellow, walkerWay);
  EXPECT_EQ(onTheWay.second, nameOf(900, 760).second);
  EXPECT_GT(onTheWay.first, nameOf(900, 760).first) << "he left his place";
  EXPECT_LT(onTheWay.first, nameOf(1100, 760).first) << "he is not there yet";
  EXPECT_NE(drawing.FindText(shots[1], "Leaver", kYellow, leaverPlace).first, -1);

  EXPECT_EQ(drawing.FindText(shots[2], "Leaver", kYellow, Rect{0, 0, 780, 580}).first, -1);
  // His figure, standing at (700, 260) on the screen, went with him.
  int changed = 0;
  for (int y = 170; y < 258; ++y)
    for (int x = 680; x < 720; ++x)
      changed += Rgb565Of(shots[1].At(x, y)) != Rgb565Of(shots[2].At(x, y));
  EXPECT_GT(changed, 500);
  const auto later = drawing.FindText(shots[2], "Walker", kYellow, walkerWay);
  EXPECT_GT(later.first, onTheWay.first) << "he walks on";

  EXPECT_EQ(drawing.FindText(shots[3], "Tester", kYellow, Rect{300, 150, 420, 210}),
            (std::pair<int, int>{400 - 40, 300 - 118}))
      << "the view follows the own man";
  const auto seen = drawing.FindText(shots[3], "Walker", kYellow, Rect{0, 330, 780, 360});
  EXPECT_NE(seen.first, -1);
  EXPECT_LT(seen.first, later.first) << "the own man walks east: the view moves past Walker";
}

// Another man on scene 1001 with a bodyguard (kind 43001, figure 10136) and the pet 52003
// "小白" (figure 20500): both stand by him as he appears, follow him when he walks down to
// (1000, 700) (the view stays on the own man: map point less (400, 300)), and the mouse on
// the pet shows its name in green 68 pixels over its feet.
TEST_F(ClientLoginTest, AMansBodyguardAndPetComeWithHimAndThePetShowsItsName) {
  // The script is UTF-8, as a script file is.
  const std::vector<Image> shots = PlayWithNames(
      reinterpret_cast<const char*>(u8"expect 1\n"
                                    u8"login normal 10001\n"
                                    u8"expect 25\n"
                                    u8"enter-world 51 1001 800 600 attr:231:1\n"
                                    u8"arrive\n"
                                    u8"man-appear 7 1001 1000 500 4 李四 1 20 carriage:43001 pet:52003:小白\n"
                                    u8"wait 8000\n"
                                    u8"man-walk 7 1000 500 1000 700\n"),
      {{250, "shot appear.bmp"}, {650, "shot walked.bmp"}, {660, "move 533 378"},
       {670, "shot hover1.bmp"}, {680, "move 623 378"}, {690, "shot hover2.bmp"}, {700, "quit"}},
      {"appear.bmp", "walked.bmp", "hover1.bmp", "hover2.bmp"});
  for (const Image& shot : shots) ASSERT_EQ(shot.width, 800);
  const auto rgb565 = [](int r, int g, int b) { return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)); };
  const FollowerPerson& guard = kFollowerPeople[0];
  ASSERT_EQ(guard.sprite, 10136);
  const uint16_t robe = rgb565(guard.r, guard.g, guard.b), pet = PetBodyColour(0);
  // How many pixels of the colour the shot shows in the box.
  const auto count = [](const Image& shot, uint16_t colour, const Rect& box) {
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
      for (int x = box.left; x < box.right; ++x) n += Rgb565Of(shot.At(x, y)) == colour;
    return n;
  };
  // As he appears they stand at his feet, (600, 200) on the screen (the pet's figure hangs a
  // little below its feet).
  EXPECT_GT(count(shots[0], robe, Rect{540, 80, 660, 210}), 20);
  EXPECT_GT(count(shots[0], pet, Rect{560, 180, 640, 240}), 20);
  // Walking down he leads; the bodyguard follows 46 pixels behind him (then one cell up and
  // left to a free cell), the pet at its side's place.
  const Image& walked = shots[1];
  EXPECT_EQ(count(walked, robe, Rect{540, 80, 660, 210}), 0) << "they left with him";
  EXPECT_GT(count(walked, robe, Rect{500, 220, 640, 350}), 20);
  const int left = count(walked, pet, Rect{500, 350, 570, 400});
  const int right = count(walked, pet, Rect{590, 350, 660, 400});
  EXPECT_TRUE((left > 20) != (right > 20)) << left << " " << right;
  // The mouse on the pet shows "小白" in green.
  ClientDrawing drawing(Data());
  const int footX = left > 20 ? 535 : 625, footY = 365;
  const Image& hover = left > 20 ? shots[2] : shots[3];
  EXPECT_EQ(drawing.FindText(hover, "小白", 0x07E0, Rect{footX - 60, footY - 100, footX + 40, footY - 40}),
            (std::pair<int, int>{footX - 16, footY - 68}));
  EXPECT_EQ(drawing.FindText(walked, "小白", 0x07E0, Rect{footX - 60, footY - 100, footX + 40, footY - 40}),
            (std::pair<int, int>{-1, -1})) << "only under the mouse";
}

// A party invitation from a man not on the map is refused at once; a duel challenge from a man
// beside the own man asks (the box at (300, 200), its OK button about (60, 106) in it) and OK accepts.
TEST_F(ClientLoginTest, AnUnreachableInviterIsRefusedAndAChallengeIsAcceptedInItsBox) {
  boxClicksUntil_ = 0;
  std::filesystem::remove(Program() + "duel.bmp");
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n"
      "send 46 l:5001\n"
      "expect 45 = 00 89 13 00 00\n"
      "man-appear 5001 1001 816 600 0 Rival 1 20\n"
      "send 50 b:0 l:5001\n"
      "expect 49 = 01 89 13 00 00\n",
      {{298, "shot duel.bmp"}, {299, "move 360 306"}, {300, "click 360 306"}, {340, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "duel.bmp", bytes));
  const Image shot = ReadBmp(bytes);
  ASSERT_EQ(shot.width, 800);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  EXPECT_TRUE(drawing.Shows(shot, "add009", 300, 200, Rect{0, 0, 194, 12})) << "the challenge box";
}

// A ship battle the server starts (message 209 of battle kind 8) asks for the ship's return
// before the battle is entered: [156][40][2].
TEST_F(ClientLoginTest, AShipBattleAsksForTheShipsReturn) {
  const int exitCode = Play("expect 1\n"
                            "login normal 10001\n"
                            "expect 25\n"
                            "enter-world 51 9001 300 400\n"
                            "send 49\n"
                            "send 209 w:7 l:1234 b:0 b:1 b:0 b:8 b:0 b:0 l:1000 l:99 w:0 w:0\n"
                            "expect 156 40\n"
                            "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  EXPECT_EQ(Received(156), std::vector<std::string>{Bytes({156, 40, 2}).str()});
}

// A pet listed, chosen and fed: its reaction runs on the notice strip in the pet results' colour.
TEST_F(ClientLoginTest, APetsReactionRunsOnTheNoticeStripInItsColour) {
  constexpr uint16_t kPetNoticeBacking = 0xF800;
  boxClicksUntil_ = 0;
  const auto steps = StripShotSteps(Program(), "pet");
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400\n"
      "send 49\n"
      "send 183 b:12 b:1 b:0 w:52001 s1:Bao b:7 l:500 b:60 b:5 b:11 b:12 b:13 b:14 b:50 b:0 b:3 "
      "l:0 l:0 l:0 l:0 l:0 l:0 l:0 l:0\n"
      "send 183 b:14 b:1\n"
      "send 183 b:17 b:1\n",
      steps);
  EXPECT_EQ(exitCode, 0);
  std::string bytes;
  int mostBacking = 0;
  for (const int tick : kStripShotTicks) {
    ASSERT_TRUE(platform::ReadWholeFile(Program() + "pet" + std::to_string(tick) + ".bmp", bytes));
    const Image shot = ReadBmp(bytes);
    ASSERT_EQ(shot.width, 800);
    mostBacking = std::max(mostBacking, NoticeStripCount(shot, kPetNoticeBacking));
  }
  EXPECT_GT(mostBacking, 100) << "the reaction on the strip";
}


// The competitions-and-events family in the world: sub-code 56 is answered at once with the
// zero drop request, and the reward of sub-code 44 runs on the notice strip.
TEST_F(ClientLoginTest, EventFamilyAnswersAtOnceAndShowsItsRewardOnTheStrip) {
  constexpr uint16_t kNoticeText = 0xFFFF;
  boxClicksUntil_ = 0;
  const char* shots[] = {"event1.bmp", "event2.bmp"};
  for (const char* shot : shots) std::filesystem::remove(Program() + shot);
  EXPECT_EQ(Play("expect 1\n"
                 "login normal 10001\n"
                 "expect 25\n"
                 "enter-world 51 9001 300 400\n"
                 "send 49\n"
                 "send 169 b:56\n"
                 "expect 13 = 00 00 00 00 00 00 00 00 00\n"
                 "send 169 b:44 l:500 l:0\n",
                 {{120, "shot event1.bmp"}, {160, "shot event2.bmp"}, {165, "quit"}}),
            0)
      << ClientLogs();
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  bool shown = false;
  for (const char* name : shots) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    const Image shot = ReadBmp(bytes);
    ASSERT_EQ(shot.width, 800);
    shown = shown || drawing.FindText(shot, "获得奖励金: 500", kNoticeText, Rect{0, 70, 800, 80}).first >= 0;
  }
  EXPECT_TRUE(shown) << "the reward on the strip";
}

// The overnight rest: the price question (139) answered OK sends the rest request (87); the
// start (95 [1][1]) runs "过夜休息..." on the notice strip, the scene tick asks for the end after
// 15 s (87 again) and the end (95 [2][1] with the money) finishes it.
TEST_F(ClientLoginTest, TheOvernightRestIsAskedForRunsAndEnds) {
  constexpr uint16_t kNoticeText = 0xFFFF;
  boxClicksUntil_ = 0;
  const std::vector<int> shotTicks = {320, 345, 370, 395, 420};
  std::vector<std::pair<int, std::string>> steps = {{298, "move 360 306"}, {300, "click 360 306"}};
  for (const int tick : shotTicks) {
    std::filesystem::remove(Program() + "rest" + std::to_string(tick) + ".bmp");
    steps.push_back({tick, "shot rest" + std::to_string(tick) + ".bmp"});
  }
  steps.push_back({1400, "quit"});
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n"
      "send 139 l:500\n"
      "expect 87\n"
      "send 95 b:1 b:1\n"
      "expect 87\n"
      "send 95 b:2 b:1 l:800\n",
      steps);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(87).size(), 2u) << "the rest request and, 15 s later, its end";
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  bool shown = false;
  for (const int tick : shotTicks) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(Program() + "rest" + std::to_string(tick) + ".bmp", bytes));
    const Image shot = ReadBmp(bytes);
    ASSERT_EQ(shot.width, 800);
    shown = shown || drawing.FindText(shot, "过夜休息...", kNoticeText, Rect{0, 70, 800, 80}).first >= 0;
  }
  EXPECT_TRUE(shown) << "the rest's notice on the strip";
}

// A player's record (message 172 sub-code 1, 5678 bytes) opens the game master's attribute
// window with the record's lines; a record cut short is dropped and opens nothing.
TEST_F(ClientLoginTest, APlayersRecordOpensTheAttributeWindow) {
  const auto shoot = [&](const std::string& record, const char* file) {
    std::filesystem::remove(Program() + file);
    const int exitCode = Play("expect 1\n"
                              "login normal 10001\n"
                              "expect 25\n"
                              "enter-world 51 9001 300 400\n"
                              "send 49\n"
                              "send 172 b:1 " + record + "\n",
                              {{300, std::string("shot ") + file}, {305, "quit"}});
    EXPECT_EQ(exitCode, 0);
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Program() + file, bytes));
    return ReadBmp(bytes);
  };
  const Image shown = shoot("l:5001 b:2 t:AB z:5671", "record.bmp");
  const Image cut = shoot("l:5001 b:2 t:AB z:4000", "cut_record.bmp");
  ASSERT_EQ(shown.width, 800);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  // The window's band above its lines and beside its buttons, whose top-left lands at (300, 89).
  const Rect band{0, 25, 220, 55};
  EXPECT_TRUE(drawing.Shows(shown, "add015", 300, 64 + 25, band));
  EXPECT_FALSE(drawing.Shows(cut, "add015", 300, 64 + 25, band));
}

// A present player's practice invitation (message 181 sub-code 1) asks; OK on the box answers
// through the command panel with [148][2][inviter:4][1].
TEST_F(ClientLoginTest, APracticeInvitationIsAskedAndAnsweredThroughTheCommandPanel) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n"
      + std::string(kBobOnScene) +
      "send 181 b:1 l:20002\n"
      "expect 148 = 02 22 4E 00 00 01\n",
      {{298, "move 360 306"}, {300, "click 360 306"}, {400, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(148), std::vector<std::string>{Bytes({148, 2, 0x22, 0x4E, 0, 0, 1}).str()});
}

// The default first page's shortcut 5 is the safe trade (8004), the per-role switch on by
// default: its pick on a man beside the own man asks the server to trade with him.
TEST_F(ClientLoginTest, TheSafeTradeShortcutPicksAManAndAsksToTradeWithHim) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n"
      "man-appear 5001 1001 900 600 0 Trader 1 20\n"
      "expect 28 = 01 01 89 13 00 00\n",
      {{298, "move 418 516"}, {300, "click 418 516"}, {320, "move 500 260"},
       {325, "click 500 260"}, {360, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(28), std::vector<std::string>{Bytes({28, 1, 1}).U32(5001).str()});
}

// The resource family in the world: a new verification code is asked for at once ([49][171][1]),
// and the bank lock runs on the notice strip in its colour, a quiz answer in the usual one.
TEST_F(ClientLoginTest, TheResourceFamilyAsksForANewCodeAndShowsTheBankLockOnTheStrip) {
  int exitCode = Play("expect 1\n"
                      "login normal 10001\n"
                      "expect 25\n"
                      "enter-world 51 9001 300 400\n"
                      "send 49\n"
                      "send 189 b:64 b:3\n"
                      "expect 49 171\n"
                      "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  std::vector<std::string> answers = Received(49);
  EXPECT_NE(std::find(answers.begin(), answers.end(), Bytes({49, 171, 1}).str()), answers.end());

  // The code the server asks for, typed into the verification window and confirmed, goes back
  // with [171][2]; the scripted server checks it against the same table.
  const std::string code = *VerificationCode(0x0101);
  boxClicksUntil_ = 0;
  exitCode = Play("expect 1\n"
                  "login normal 10001\n"
                  "expect 25\n"
                  "enter-world 51 9001 300 400\n"
                  "send 49\n"
                  "send 189 b:64 b:1 w:257\n"
                  "expect 49 171\n"
                  "send 5 l:10001 b:10\n",
                  {{300, "type " + code}, {302, "key 13"}, {360, std::string("click ") + kMessageBoxOk},
                   {410, std::string("click ") + kMessageBoxOk}, {460, std::string("click ") + kMessageBoxOk}});
  EXPECT_EQ(exitCode, 1);
  answers = Received(49);
  EXPECT_NE(std::find(answers.begin(), answers.end(), Bytes({49, 171, 2}).str() + code), answers.end());

  const struct {
    const char* message;
    uint16_t backing;
    const char* prefix;
  } notices[] = {{"send 189 b:71 b:1\n", 0x07FF, "banklock"}, {"send 184 b:97 b:2\n", 0xC08B, "quiz"}};
  for (const auto& notice : notices) {
    boxClicksUntil_ = 0;
    const auto steps = StripShotSteps(Program(), notice.prefix);
    exitCode = Play(std::string("expect 1\n"
                                "login normal 10001\n"
                                "expect 25\n"
                                "enter-world 51 9001 300 400\n"
                                "send 49\n") +
                        notice.message,
                    steps);
    EXPECT_EQ(exitCode, 0);
    int mostBacking = 0;
    for (const int tick : kStripShotTicks) {
      std::string bytes;
      ASSERT_TRUE(platform::ReadWholeFile(Program() + notice.prefix + std::to_string(tick) + ".bmp", bytes));
      const Image shot = ReadBmp(bytes);
      ASSERT_EQ(shot.width, 800);
      mostBacking = std::max(mostBacking, NoticeStripCount(shot, notice.backing));
    }
    EXPECT_GT(mostBacking, 100) << notice.prefix;
  }
}

}  // namespace

// The treasure list of family 169 sub-code 97: the spent treasures' lines are locked, so a click
// on line 1 chooses nothing; line 2 asks and its OK sends [155][56][2].
TEST_F(ClientLoginTest, TheTreasureChoiceListLocksSpentLinesAndSendsTheChosenOne) {
  boxClicksUntil_ = 0;
  std::filesystem::remove(Program() + "choice.bmp");
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n"
      "send 169 b:97 x:03030005050201040000\n"
      "expect 155 = 38 02\n",
      {{296, "shot choice.bmp"},
       {297, "move 340 238"},
       {298, "click 340 238"},
       {300, "move 340 255"},
       {302, "click 340 255"},
       {305, "move 350 297"},
       {308, "click 350 297"},
       {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(155).size(), 1u) << "only the open line's choice";
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "choice.bmp", bytes));
  const Image shot = ReadBmp(bytes);
  ASSERT_EQ(shot.width, 800);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  EXPECT_TRUE(drawing.Shows(shot, "amuse21", 280, 150, Rect{0, 0, 320, 7})) << "the list's top edge";
}

// The command panel's system page: its light-shadow icon opens the light-shadow list.
TEST_F(ClientLoginTest, ThePanelsLightShadowIconOpensItsList) {
  boxClicksUntil_ = 0;
  std::filesystem::remove(Program() + "shadows.bmp");
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 1001 800 600\n"
      "arrive\n",
      {{296, "move 778 213"},
       {298, "click 778 213"},  // the command panel
       {302, "move 511 193"},
       {304, "click 511 193"},  // its sixth page
       {308, "move 453 305"},
       {310, "click 453 305"},  // "光影信息"
       {330, "shot shadows.bmp"},
       {335, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  std::string bytes;
  ASSERT_TRUE(platform::ReadWholeFile(Program() + "shadows.bmp", bytes));
  const Image shot = ReadBmp(bytes);
  ASSERT_EQ(shot.width, 800);
  const ClientDrawing drawing(Program() + "../" + kDataFolder + "/");
  EXPECT_TRUE(drawing.Shows(shot, "add010", 290, 85, Rect{0, 0, 200, 7})) << "the list's top edge";
}

// The strongbox's storage window opens over the scene; a press on a piece of bag 3 asks the
// server for its fee, and the confirmed fee question stores the one piece. A chat line typed
// after the first shot tells the server to open the window.
TEST_F(ClientLoginTest, TheStorageWindowAsksTheFeeAndStoresThePressedPiece) {
  for (const char* shot : {"before.bmp", "store.bmp"}) std::filesystem::remove(Program() + shot);
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world 51 9001 300 400 item:28001/0/5 attr:60:1000\n"
      "send 49\n"
      "expect 4\n"
      "send 185 b:40\n"
      "expect 153 = 27 61 6D 00 00 05\n"
      "send 185 b:37 w:28001 l:120\n"
      "expect 153 = 25 61 6D 00 00 05 01\n",
      {{300, "shot before.bmp"},
       {302, "move 300 590"},
       {304, "click 300 590"},
       {306, "type go"},
       {308, "key 13"},
       {400, "shot store.bmp"},
       // Tab 3, then the first picture; each pressed twice, the first press puts the mouse
       // over it.
       {402, "click 354 179"},
       {404, "click 354 179"},
       {406, "click 247 210"},
       {408, "click 247 210"},
       // The OK/cancel box's OK button.
       {470, "click 354 299"},
       {472, "click 354 299"},
       {520, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const auto load = [this](const char* name) {
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Program() + name, bytes)) << name;
    return ReadBmp(bytes);
  };
  const Image before = load("before.bmp"), store = load("store.bmp");
  ASSERT_EQ(before.width, 800);
  ASSERT_EQ(store.width, 800);
  // The window's picture at (150, 30) covers the still map.
  EXPECT_NE(Rgb565Of(store.At(300, 250)), Rgb565Of(before.At(300, 250)));
}
