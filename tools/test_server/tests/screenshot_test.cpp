// The demonstration on a virtual X display: the real client in a generated installation against
// the scripted server playing the demonstration script, photographed on the intro, the login
// window and in role creation, both by its own event script and from the X server's frame
// buffer. The pictures stay in the build folder's "screenshots" for a look by eye.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/sleep.h"
#include "tests/support/bmp_image.h"
#include "tests/support/bytes.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/virtual_display.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/firework_pictures.h"
#include "tools/make_content/make_content.h"
#include "tools/make_content/map_content.h"
#include "tools/make_content/sprite_archives.h"
#include "tools/make_content/weather_pictures.h"
#include "tools/test_server/test_server.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr int kScreenWidth = 800, kScreenHeight = 600;
// At most this share of pixels differs between the client's shot and the X server's screen.
constexpr double kSameScreen = 0.01;

std::string BmpBytes(const Image& image) {
  const uint32_t pitch = uint32_t(image.width) * 3;  // 800 pixels need no padding
  Bytes b;
  b.Raw("BM").U32(54 + pitch * uint32_t(image.height)).U32(0).U32(54);
  b.U32(40).I32(image.width).I32(image.height).U16(1).U16(24).U32(0);
  b.U32(pitch * uint32_t(image.height)).U32(2835).U32(2835).U32(0).U32(0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const uint32_t c = image.At(x, y);
      b.U8(uint8_t(c)).U8(uint8_t(c >> 8)).U8(uint8_t(c >> 16));
    }
  }
  return b.str();
}

bool IsGold(uint32_t c) {
  const int r = int(c >> 16), g = int(c >> 8 & 0xFF), blue = int(c & 0xFF);
  return r >= 150 && g >= 110 && r - blue >= 60;
}

int CountGold(const Image& image, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) count += IsGold(image.At(x, y));
  }
  return count;
}

// The share of pixels whose channels differ by more than a rounding of 16-bit colour.
double DifferentShare(const Image& a, const Image& b) {
  size_t different = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) {
    for (int shift : {0, 8, 16}) {
      if (std::abs(int(a.rgb[i] >> shift & 0xFF) - int(b.rgb[i] >> shift & 0xFF)) > 8) {
        ++different;
        break;
      }
    }
  }
  return double(different) / double(a.rgb.size());
}

// Screen points of the generated installation's windows.
constexpr const char* kDemoLoginOk = "288 395";
constexpr const char* kBirthplaceMap = "400 300";

// The intro left by a key, OK pressed on the login window (twice, so that the first press puts
// the mouse over it), the birthplace map left by a press, each stage photographed with time to
// spare before the next step; the most for the first, as the X server shows a new window's
// first frames late on a loaded machine.
const char kEventScript[] =
    "20 shot intro.bmp\n"
    "160 key 13\n"
    "200 shot login.bmp\n"
    "250 click %s\n"
    "252 click %s\n"
    "350 shot map.bmp\n"
    "400 click %s\n"
    "450 shot role.bmp\n"
    "500 quit\n";
const std::vector<std::string> kShots = {"intro", "login", "map", "role"};

class DemonstrationScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = FindProgram("Xvfb");
    CopyClientInstallation(root_.Path());
  }

  std::string Program() const { return root_.Path() + kProgramFolder + "/"; }

  // Runs the client on the display (without one, on SDL's dummy driver) until it ends, at most
  // for the limit; the frame buffer is copied as each of the client's own shots appears. The
  // client's exit code.
  int RunClient(const VirtualDisplay* display, int port, const std::string& events,
                const std::vector<std::string>& shots, int limitMs) {
    root_.Write(std::string(kProgramFolder) + "/events.txt", events);
    std::vector<std::string> args = {
        Program() + "client", "-gwsip", "127.0.0.1", "-gwsport", std::to_string(port),
        "-account",           "player", "-password", "secret1"};
    std::vector<std::string> env = ClientEnvironment("events.txt", display ? display->Name() : "");
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const std::string folder = Program(), errors = folder + "stderr.txt";
    const pid_t child = fork();
    if (child == 0) {
      // Only calls safe after a fork: the server thread runs.
      const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0 || dup2(fd, 2) < 0 || chdir(folder.c_str()) != 0) _exit(126);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    int status = 0;
    for (int waited = 0; waited < limitMs; waited += 20) {
      if (display) {
        for (const std::string& shot : shots) CatchFrame(*display, shot);
      }
      if (waitpid(child, &status, WNOHANG) == child) {
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      platform::Sleep(20);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the client did not end";
    return -1;
  }

  // Once the client has written a shot, reads the X server's frame buffer until it shows the
  // same picture: what the client presented reaches the server's screen a little later. The
  // last frame read stays for the comparison either way.
  void CatchFrame(const VirtualDisplay& display, const std::string& shot) {
    if (caught_.count(shot)) return;
    std::string bytes, frame;
    if (!platform::ReadWholeFile(Program() + shot + ".bmp", bytes)) return;
    const Image own = ReadBmp(bytes);
    if (own.width != kScreenWidth || own.height != kScreenHeight) return;  // not written yet
    platform::ReadWholeFile(display.FrameBuffer(), frame);
    const Image& x = frames_[shot] = ReadFrameBuffer(frame);
    if (x.rgb.size() == own.rgb.size() && DifferentShare(own, x) < kSameScreen)
      caught_.insert(shot);
  }

  // Both pictures of each stage, kept as artefacts: <stage>.bmp from the client, <stage>-x.bmp
  // from the X server.
  void KeepShots(const std::vector<std::string>& shots) {
    const std::filesystem::path folder = WB_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    for (const std::string& shot : shots) {
      client_[shot] = ReadBmp(root_.Read(std::string(kProgramFolder) + "/" + shot + ".bmp"));
      std::ofstream(folder / (shot + ".bmp"), std::ios::binary)
          << root_.Read(std::string(kProgramFolder) + "/" + shot + ".bmp");
      if (frames_[shot].width > 0) {
        std::ofstream(folder / (shot + "-x.bmp"), std::ios::binary) << BmpBytes(frames_[shot]);
      }
    }
  }

  TempDir root_, frameFolder_;
  std::string xvfb_;
  std::map<std::string, Image> frames_, client_;
  std::set<std::string> caught_;
};

TEST_F(DemonstrationScreenshotTest, ShowsTheLoginCaptionsAndReachesRoleCreation) {
  if (xvfb_.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  VirtualDisplay display(xvfb_, frameFolder_.Path());
  ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";

  std::string script, error;
  std::vector<ServerStep> steps;
  ASSERT_TRUE(platform::ReadWholeFile(WB_DEMO_SCRIPT, script));
  ASSERT_TRUE(ParseServerScript(script, steps, error)) << error;
  // The run ends in role creation, before the name the script waits for next.
  ServerOptions options;
  const int limitMs = RunLimitMs(500);
  options.expectTimeoutMs = limitMs;  // a client that never comes fails the test
  TestServer server(std::move(steps), options);
  std::thread serverThread([&] { server.Run(); });
  char events[sizeof kEventScript + 64];
  std::snprintf(events, sizeof events, kEventScript, kDemoLoginOk, kDemoLoginOk, kBirthplaceMap);
  const int exitCode = RunClient(&display, server.Port(), events, kShots, limitMs);
  serverThread.join();
  EXPECT_EQ(exitCode, 0) << root_.Read(std::string(kProgramFolder) + "/stderr.txt");
  KeepShots(kShots);
  ASSERT_FALSE(server.Received().empty()) << "the client never logged in";

  for (const std::string& shot : kShots) {
    SCOPED_TRACE(shot);
    const Image& own = client_[shot];
    const Image& x = frames_[shot];
    ASSERT_EQ(own.width, kScreenWidth);
    ASSERT_EQ(own.height, kScreenHeight);
    ASSERT_EQ(x.width, kScreenWidth);
    ASSERT_EQ(x.height, kScreenHeight);
    // Not blank: many colours, none covering nearly all the screen.
    std::map<uint32_t, int> colours;
    for (uint32_t c : own.rgb) ++colours[c];
    EXPECT_GE(colours.size(), 32u);
    int most = 0;
    for (const auto& [colour, count] : colours) most = std::max(most, count);
    EXPECT_LT(most, kScreenWidth * kScreenHeight * 9 / 10);
    // The window shows what the client drew.
    EXPECT_LT(DifferentShare(own, x), kSameScreen);
  }
  // Progress: each stage looks different from the one before.
  for (size_t i = 1; i < kShots.size(); ++i) {
    EXPECT_GT(DifferentShare(client_[kShots[i - 1]], client_[kShots[i]]), 0.05)
        << kShots[i - 1] << " and " << kShots[i];
  }

  // The captions of the login window's background picture (the window at 105,170): gold text
  // left of both input wells, none in the gap between them.
  for (const Image* login : {&client_["login"], &frames_["login"]}) {
    EXPECT_GE(CountGold(*login, 105 + 222, 170 + 95, 105 + 258, 170 + 112), 20) << "account";
    EXPECT_GE(CountGold(*login, 105 + 222, 170 + 155, 105 + 258, 170 + 172), 20) << "password";
    EXPECT_LE(CountGold(*login, 105 + 222, 170 + 122, 105 + 258, 170 + 142), 2);
  }
}

// The demonstration's world as the README's run plays it: role creation, then the world of the
// demonstration script with its reactive rules. Shots of the first view, a walk, the own man's
// name under the pointer, the sky with its fireworks, a player walking in, a chat line and the
// inventory with an item's pop-up. Under Xvfb when it is installed, else on SDL's dummy driver
// with the client's own shots.
class DemonstrationWorldScreenshotTest : public DemonstrationScreenshotTest {
 protected:
  // The share of the box's pixels the test accepts.
  static double Share(const Image& image, int left, int top, int right, int bottom,
                      const std::function<bool(int r, int g, int b)>& accepted) {
    int count = 0, all = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x, ++all) {
        const uint32_t c = image.At(x, y);
        count += accepted(int(c >> 16), int(c >> 8 & 0xFF), int(c & 0xFF));
      }
    }
    return all ? double(count) / all : 0;
  }
  // How many pixels of the box show one of the RGB565 colours.
  static int Count565(const Image& image, int left, int top, int right, int bottom,
                      std::initializer_list<uint16_t> colours) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const uint16_t c = Rgb565Of(image.At(x, y));
        for (uint16_t wanted : colours) count += c == wanted;
      }
    }
    return count;
  }
  static uint16_t Robe565(int variant, bool shade) {
    const uint8_t* c = kCostumeRobes[variant];
    const int k = shade ? 2 : 3;
    return uint16_t((c[0] * k / 3 >> 3) << 11 | (c[1] * k / 3 >> 2) << 5 | (c[2] * k / 3 >> 3));
  }
  // The share of the firework's dots, the text's corner at (x, y), that show a spark's core
  // somewhere in the 9 x 9 cell a spark is drawn in.
  static double LitDots(const Image& image, const std::vector<std::pair<int, int>>& dots, int x,
                        int y) {
    int lit = 0;
    for (const auto& [dx, dy] : dots) {
      bool core = false;
      for (int py = y + dy; py < y + dy + 9 && !core; ++py) {
        for (int px = x + dx; px < x + dx + 9 && !core; ++px) {
          core = px >= 0 && py >= 0 && px < image.width && py < image.height &&
                 Rgb565Of(image.At(px, py)) == kCharSparkCore565;
        }
      }
      lit += core;
    }
    return dots.empty() ? 0 : double(lit) / double(dots.size());
  }
  // What the client wrote to its log folder.
  std::string ClientLog() const {
    std::string text, part;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Program() + "log", error)) {
      if (platform::ReadWholeFile(entry.path().string(), part)) text += part;
    }
    return text;
  }
  // Whether the inventory's bag cell (0..19; the grid from (231, 193), 40 apart) shows a piece:
  // over a tenth of its pixels differ from the empty last cell's.
  static bool CellHoldsAPiece(const Image& image, int cell) {
    const auto origin = [](int n) { return std::pair{231 + 40 * (n % 5), 193 + 40 * (n / 5)}; };
    const auto [x, y] = origin(cell);
    const auto [ex, ey] = origin(19);
    int different = 0;
    for (int dy = 0; dy < 36; ++dy) {
      for (int dx = 0; dx < 36; ++dx) {
        different += Rgb565Of(image.At(x + dx, y + dy)) != Rgb565Of(image.At(ex + dx, ey + dy));
      }
    }
    return different * 10 > 36 * 36;
  }
  // The middle x of the rock-grey pixels in the rock's rows: where the view shows the rock.
  static double RockX(const Image& image, int top) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < top + 40; ++y) {
      for (int x = 0; x < 750; ++x) {
        const uint32_t c = image.At(x, y);
        const int r = int(c >> 16), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
        if (std::abs(r - g) < 16 && std::abs(g - b) < 16 && r > 70 && r < 200) sum += x, ++count;
      }
    }
    return count > 50 ? sum / count : -1;
  }
};

TEST_F(DemonstrationWorldScreenshotTest, TheWorldIsDrawnWalkedTalkedInAndItsWindowsOpen) {
  constexpr int kLastTick = 1080;
  std::unique_ptr<VirtualDisplay> display;
  if (!xvfb_.empty()) {
    display = std::make_unique<VirtualDisplay>(xvfb_, frameFolder_.Path());
    ASSERT_FALSE(display->Name().empty()) << "Xvfb did not start";
  }
  std::string script, error;
  std::vector<ServerStep> steps;
  ASSERT_TRUE(platform::ReadWholeFile(WB_DEMO_SCRIPT, script));
  ASSERT_TRUE(ParseServerScript(script, steps, error)) << error;
  const auto walkRule = std::find_if(steps.begin(), steps.end(), [](const ServerStep& step) {
    return step.kind == ServerStep::Kind::kRule && step.rule.kind == ServerRule::Kind::kOnWalk;
  });
  ASSERT_NE(walkRule, steps.end()) << "the script passes walks on";
  const std::string walkAnswer = "answered by the rule of line " + std::to_string(walkRule->line);
  ServerOptions options;
  const int limitMs = RunLimitMs(kLastTick);
  options.expectTimeoutMs = limitMs;
  std::mutex logMutex;
  std::string log;
  options.log = [&](const std::string& line) {
    std::lock_guard<std::mutex> lock(logMutex);
    log += line + "\n";
  };
  TestServer server(std::move(steps), options);
  bool played = false;
  std::thread serverThread([&] { played = server.Run(); });

  // Role creation: the birthplace, a name and a nickname, the twelve free points, 创建. In the
  // world (the view's corner at map (700, 480)): a click walks the own man 200 pixels east; the
  // pointer rests on him; the sky is watched through the fireworks; a line is typed; the item
  // button opens the inventory and the pointer rests on the worn sword.
  std::vector<std::pair<int, std::string>> events = {
      {20, "key 13"},
      {60, std::string("click ") + kDemoLoginOk},
      {62, std::string("click ") + kDemoLoginOk},
      {150, std::string("click ") + kBirthplaceMap},
      {200, "shot role.bmp"},
      {210, "click 290 104"},
      {212, "click 290 104"},
      {214, "type \xE6\x9D\x8E\xE9\x80\x8D\xE9\x81\xA5"},  // 李逍遥
      {216, "click 290 138"},
      {218, "click 290 138"},
      {219, "type \xE5\xA4\xA7\xE4\xBE\xA0"},  // 大侠
      {250, "click 608 481"},
      {252, "click 608 481"},
      {300, "shot world.bmp"},
      {310, "click 600 300"},
      {325, "shot walk1.bmp"},
      {345, "shot walk2.bmp"},
      {350, "move 400 260"},
      {365, "shot name.bmp"},
      {716, "shot before_chat.bmp"},
      {720, "move 300 590"},
      {722, "click 300 590"},
      {724, "type \xE4\xBD\xA0\xE5\xA5\xBD"},  // 你好
      {726, "key 13"},
      {790, "shot chat.bmp"},
      {800, "click 778 152"},
      {802, "click 778 152"},
      {830, "shot inventory.bmp"},
      {832, "move 495 235"},
      {860, "shot popup.bmp"},
      {kLastTick, "quit"}};
  // The right-edge buttons 武功, 指令 and 系统 each open their window, the pointer resting
  // beside it; then 物品 again and its four bag tabs one after another.
  const struct {
    const char* point;
    const char* shot;
  } presses[] = {{"778 30", "arts"},   {"778 214", "panel"}, {"778 276", "system"},
                 {"778 152", nullptr}, {"257 179", "bag1"},  {"305 179", "bag2"},
                 {"355 179", "bag3"},  {"408 179", "bag4"}};
  int tick = 862;
  for (const auto& press : presses) {
    events.emplace_back(tick, std::string("move ") + press.point);
    events.emplace_back(tick + 2, std::string("click ") + press.point);
    events.emplace_back(tick + 4, "move 700 420");
    if (press.shot) events.emplace_back(tick + 24, std::string("shot ") + press.shot + ".bmp");
    tick += 26;
  }
  for (int i = 0; i < 12; ++i) events.emplace_back(220 + 2 * i, "click 287 208");
  std::vector<std::string> sky;
  for (int tick = 400; tick <= 780; tick += 20) {
    sky.push_back("sky" + std::to_string(tick));
    events.emplace_back(tick, "shot " + sky.back() + ".bmp");
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string eventText;
  for (const auto& [tick, step] : events) eventText += std::to_string(tick) + " " + step + "\n";
  std::vector<std::string> shots = {"role",      "world", "walk1", "walk2",  "name",
                                    "before_chat", "chat", "inventory", "popup", "arts",
                                    "panel",     "system", "bag1",  "bag2",   "bag3",
                                    "bag4"};
  shots.insert(shots.end(), sky.begin(), sky.end());

  const int exitCode = RunClient(display.get(), server.Port(), eventText, shots, limitMs);
  serverThread.join();
  EXPECT_EQ(exitCode, 0) << root_.Read(std::string(kProgramFolder) + "/stderr.txt");
  // The server takes every request of the play, as a game server would.
  EXPECT_TRUE(played) << server.Failure() << "\n" << log;
  KeepShots(shots);
  // The snow and the men move between a shot and the X server's next frame: the other test
  // compares the screens.
  for (const std::string& shot : shots) ASSERT_EQ(client_[shot].width, kScreenWidth) << shot;
  const Image& world = client_["world"];

  // The first view: not blank, unlike role creation; the sand path and the grass, the rock,
  // both townsfolk in their blue robes at their cells, the own man in the figure the role was
  // created with (a man's red robe) at the view's centre, and the house below the road above
  // the control bar.
  std::map<uint32_t, int> colours;
  for (uint32_t c : world.rgb) ++colours[c];
  EXPECT_GE(colours.size(), 32u);
  EXPECT_GT(DifferentShare(client_["role"], world), 0.5);
  const int viewX = kDemoEntryX - 400, viewY = kDemoEntryY - 300;
  EXPECT_GT(Share(world, 18 * 48 - viewX + 90, 10, 21 * 48 - viewX, 60,
                  [](int r, int g, int b) { return r > 150 && r > b + 40 && g > b; }),
            0.6)
      << "sand";
  EXPECT_GT(
      Share(world, 380, 20, 640, 75, [](int r, int g, int b) { return g > r + 10 && g > b + 10; }),
      0.6)
      << "grass";
  const int rockTop = kDemoRockRow * 48 - 16 - viewY, rockLeft = kDemoRockColumn * 48 - viewX;
  EXPECT_NEAR(RockX(world, rockTop + 4), rockLeft + 24, 8) << "the rock";
  for (const auto& cell : kDemoNpcCells) {
    const int footX = cell[0] * 48 - viewX, footY = cell[1] * 48 - viewY;
    EXPECT_GT(Count565(world, footX - 25, footY - 95, footX + 25, footY,
                       {Robe565(0, false), Robe565(0, true)}),
              20)
        << "the townsman at " << cell[0] << ", " << cell[1];
  }
  const auto menRed = {Robe565(1, false), Robe565(1, true)};
  EXPECT_GT(Count565(world, 385, 215, 415, 295, menRed), 150) << "the own man";
  {
    // The house's wall between its left window and its door, down to 20 pixels above the
    // picture's foot (its anchor 72 right of the left edge and 144 below the top, 192 high).
    const int houseLeft = kDemoHouseColumn * 48 - 72 - viewX,
              houseFoot = kDemoHouseRow * 48 + 48 - viewY;
    EXPECT_GT(Share(world, houseLeft + 66, houseFoot - 70, houseLeft + 82, houseFoot - 20,
                    [](int r, int g, int b) { return r > 170 && g > 145 && b > 105 && b < 160; }),
              0.6)
        << "the house's wall";
  }
  // Snow over the first view.
  EXPECT_GT(Count565(world, 0, 0, 750, 400, {uint16_t(kSnowFlake565)}), 30) << "snow";

  // The walk: the server answered it, and the view follows the own man east, the rock going
  // west on the screen.
  {
    std::lock_guard<std::mutex> lock(logMutex);
    EXPECT_NE(log.find("<- 6 "), std::string::npos) << log;
    EXPECT_NE(log.find(walkAnswer), std::string::npos) << log;
  }
  const double rock0 = RockX(world, rockTop + 4), rock1 = RockX(client_["walk1"], rockTop + 4),
               rock2 = RockX(client_["walk2"], rockTop + 4);
  EXPECT_LT(rock1, rock0 - 10) << "on the way";
  EXPECT_LT(rock2, rock1 - 10) << "further on";

  // The pointer on the own man shows the created role's name over him, its nickname above.
  {
    const ClientDrawing drawing(root_.Path() + kDataFolder + "/");
    const Rect over{300, 150, 460, 230};
    EXPECT_EQ(drawing.FindText(client_["name"], "李逍遥", 0xFFE0, over),
              (std::pair<int, int>{400 - 40, 300 - 100}));
    EXPECT_EQ(drawing.FindText(client_["name"], "大侠", 0xFFE0, over),
              (std::pair<int, int>{400 - 40, 300 - 118}));
  }

  // The sky: a firework's spark cores in one of the shots; 老周 walking in from the east of
  // the view shows in a later one (his robe the men's red), where the first view had nobody.
  const int eastLeft = 470, eastTop = 140, eastRight = 750, eastBottom = 245;
  EXPECT_EQ(Count565(world, eastLeft + 230, eastTop, eastRight, eastBottom, menRed), 0);
  int sparks = 0, walkerSeen = 0;
  for (const std::string& shot : sky) {
    sparks += Count565(client_[shot], 0, 0, 750, 400, {uint16_t(kSparkCore565)});
    walkerSeen += Count565(client_[shot], eastLeft, eastTop, eastRight, eastBottom, menRed) > 20;
  }
  EXPECT_GT(sparks, 0) << "a firework burst";
  EXPECT_GT(walkerSeen, 0) << "老周 walked in";
  // 武林 written in the sky: in one of the shots nearly every dot of its glyphs holds a spark,
  // the text's corner 185 left of and 260 above the launch point of the script, less the view
  // after the walk (a few pixels of leeway for where the walk ends).
  {
    const ClientDrawing drawing(root_.Path() + kDataFolder + "/");
    const std::vector<std::pair<int, int>> dots = drawing.FireworkDots("武林");
    ASSERT_GT(dots.size(), 60u);
    const int textX = 1415 - 185 - (viewX + 200), textY = 770 - 260 - viewY;
    double best = 0;
    for (const std::string& shot : sky) {
      for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
          best = std::max(best, LitDots(client_[shot], dots, textX + dx, textY + dy));
    }
    EXPECT_GT(best, 0.85) << "武林 in the sky";
    EXPECT_LT(LitDots(world, dots, textX + 200, textY), 0.1) << "not before the firework";
  }

  // The chat line: sent, echoed by 阿青, both shown in the near chat's green, under the created
  // role's name and the speakers' names; 老周's line about the snow shows too, and the client
  // dropped none of the server's messages.
  bool sent = false;
  for (const ReceivedMessage& m : server.Received()) {
    sent = sent ||
           (uint8_t(m.message[0]) == 4 && m.message.find("\xC4\xE3\xBA\xC3") != std::string::npos);
  }
  EXPECT_TRUE(sent) << "你好 in GBK";
  {
    std::lock_guard<std::mutex> lock(logMutex);
    EXPECT_NE(log.find("-> 4 07 22 4E 00 00 00 C4 E3 BA C3"), std::string::npos) << "the echo";
  }
  {
    const ClientDrawing drawing(root_.Path() + kDataFolder + "/");
    const Image& chat = client_["chat"];
    EXPECT_GE(drawing.LogRowShowing(chat, "<轻>李逍遥: 你好", 0x07E0), 0) << "the own line";
    EXPECT_GE(drawing.LogRowShowing(chat, "<轻>阿青: 你好", 0x07E0), 0) << "阿青's echo";
    EXPECT_GE(drawing.LogRowShowing(chat, "<轻>老周: 今天好大的雪!", 0x07E0), 0) << "老周's line";
  }
  EXPECT_EQ(ClientLog().find("dropped"), std::string::npos) << ClientLog();
  const int greenBefore = Count565(client_["before_chat"], 0, 90, 400, 420, {0x07E0});
  const int greenAfter = Count565(client_["chat"], 0, 90, 400, 420, {0x07E0});
  EXPECT_GT(greenAfter, greenBefore + 60) << "two more lines";

  // The inventory over the world, and the pop-up of the worn sword beside it.
  EXPECT_GT(DifferentShare(client_["chat"], client_["inventory"]), 0.2);
  EXPECT_GT(Share(client_["inventory"], 230, 190, 430, 350,
                  [](int r, int g, int b) { return b > g && b > r; }),
            0.5)
      << "the bag's cells";
  EXPECT_GT(DifferentShare(client_["inventory"], client_["popup"]), 0.03) << "the pop-up";

  // The windows of the right-edge buttons, each at (150, 30): the martial arts on the sword
  // page, the art in use marked in red above the other sword art; the command panel and the
  // system menu under their titles.
  {
    const ClientDrawing drawing(root_.Path() + kDataFolder + "/");
    const Image& arts = client_["arts"];
    EXPECT_TRUE(drawing.Shows(arts, "wug003", 150 + 70, 30 + 62, Rect{70, 62, 250, 90}))
        << "the sword page's title";
    EXPECT_GE(drawing.FindText(arts, "太极剑法 30级", 0xF800, Rect{450, 210, 451, 211}, 1).first,
              0);
    EXPECT_GE(drawing.FindText(arts, "两仪剑法 12级", 0x0841, Rect{450, 240, 451, 241}, 1).first,
              0);
    EXPECT_TRUE(
        drawing.Shows(client_["panel"], "frm001", 150 + 180, 30 + 70, Rect{180, 70, 340, 110}))
        << "the command panel's title";
    EXPECT_TRUE(
        drawing.Shows(client_["system"], "sys001", 150 + 180, 30 + 62, Rect{180, 62, 340, 94}))
        << "the system menu's title";
  }
  // The bags by kind, a tab each: 武器 empty (the sword is worn), 防具 the armour, 其他 the
  // remedy and the tonic, 原料 empty. A cell holds a piece when it looks unlike the last cell.
  const struct {
    const char* shot;
    int pieces;
  } bags[] = {{"bag1", 0}, {"bag2", 1}, {"bag3", 2}, {"bag4", 0}};
  for (const auto& bag : bags) {
    const Image& shot = client_[bag.shot];
    for (int cell = 0; cell < 5; ++cell) {
      EXPECT_EQ(CellHoldsAPiece(shot, cell), cell < bag.pieces) << bag.shot << " cell " << cell;
    }
  }
}

}  // namespace
