// The end-to-end fixture: the real client program, started headless as the launcher starts it
// in a copy of the generated installation, against the scripted server on loopback, with an
// event script of clicks, keys and shots played on the client's ticks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tests/support/temp_dir.h"
#include "tools/test_server/test_server.h"

// Screen points of the generated installation's windows.
inline constexpr const char* kLoginOk = "288 395";
inline constexpr const char* kMessageBoxOk = "396 316";
// Bob (man 20002) of message 2, standing at (900, 500) on scene map 1001.
inline constexpr const char* kBobOnScene =
    "send 2 l:20002 w:1001 w:900 w:500 b:4 s1:Bob z:13 z:17 w:0 w:0 w:0 b:1 b:0 z:6 w:2000 z:35\n";

// A screen point as the event script writes it: "x y".
inline std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
// The size of the client's shots.
inline constexpr int kShotWidth = 800, kShotHeight = 600;

// The server's first steps of most games: role 10001's login accepted, its entry request awaited.
inline const std::string kLoginSteps = "expect 1\nlogin normal 10001\nexpect 25\n";

// The notice strip: the backing of the first notice colour and the text on it.
inline constexpr uint16_t kNoticeBacking = 0xC08B;
inline constexpr uint16_t kNoticeText = 0xFFFF;

using EventSteps = std::vector<std::pair<int, std::string>>;

// How long a run whose event script ends at that tick may take. A loaded machine makes the
// client's ticks late, several times their length, and starting the sanitized program takes its
// time; a client stuck for this long has failed.
int RunLimitMs(int lastTick);

// Copies the installation the build generated into the root, and the client program into its
// program folder: a run writes its settings, logs and shots there.
void CopyClientInstallation(const std::string& root);

// The fonts and named pictures of a generated installation, drawn here as the client draws them
// to find them in its shots.
class ClientDrawing {
 public:
  explicit ClientDrawing(const std::string& dataFolder);
  ~ClientDrawing();
  ClientDrawing(const ClientDrawing&) = delete;
  ClientDrawing& operator=(const ClientDrawing&) = delete;

  // The row of the message log (0..19) that shows the text as a chat line in that colour from
  // that left edge on; -1 when none does.
  int LogRowShowing(const Image& shot, const std::string& text, uint16_t colour,
                    int left = 20) const;
  // The top-left corner inside the area at which the shot shows the text as a name
  // or label draws it in that colour and text style (1 outlined); (-1, -1) when nowhere. An
  // outlined text of the medium font is found in its colour and its outline's.
  std::pair<int, int> FindText(const Image& shot, const std::string& text, uint16_t colour,
                               const Rect& area, uint8_t style = 0) const;
  std::pair<int, int> FindOutlinedText(const Image& shot, const std::string& text, uint16_t colour,
                                       uint16_t outline, const Rect& area) const;
  // Whether the shot shows the text drawn from (x, y) in that colour.
  bool ShowsText(const Image& shot, const std::string& text, uint16_t colour, int x, int y,
                 int width) const;
  // The same for a text of the large font (the 24-pixel one), drawn over the window's picture.
  bool ShowsLargeText(const Image& shot, const std::string& text, uint16_t colour, int x, int y,
                      int width) const;
  // Whether the shot shows the text as the windows draw an outlined one from (x, y): the
  // 16-pixel font (the 24-pixel one when large) in the font colour on cells of the back colour.
  // The cells' pixels drawn must be the shot's, and where the text leaves its cells open (a font
  // colour of 0 is the transparent one) the shot must not show the back colour.
  // Style 0 draws the same text plain, its cells filled with the back colour.
  bool ShowsOutlinedText(const Image& shot, const std::string& text, uint16_t font, uint16_t back,
                         int x, int y, int width, bool large = false, uint8_t style = 1) const;
  // Whether the shot shows the part of the named picture at (x, y).
  bool Shows(const Image& shot, const char* name, int x, int y, const Rect& part) const;
  // Whether the shot shows the part of the named full-screen picture of the news archives, as
  // it covers the screen at (0, 0).
  bool ShowsNews(const Image& shot, const char* name, const Rect& part) const;
  // The dots on which a character firework of the small type (message 177 kind 2) sets its
  // sparks to write the text, relative to the text's top-left corner.
  std::vector<std::pair<int, int>> FireworkDots(const std::string& text) const;

 private:
  std::string savedRoot_;
};

// The pixels of the colour in the notice strip's rows of a shot, left of `right`.
int NoticeStripCount(const Image& shot, uint16_t colour, int right = 800);

// The notice runs through the strip in a fixed number of ticks, but the tick it comes at
// depends on how quickly the login went: shots close enough that one of them falls in its run.
inline constexpr int kStripShotTicks[] = {130, 160, 190, 220, 250};

// The strip's shot steps, named prefix + tick, then quit.
EventSteps StripShotSteps(const std::string& prefix);

// The shot steps named prefix + tick at the ticks; their names are added to `names`.
EventSteps ShotsAt(const std::string& prefix, const std::vector<int>& ticks,
                   std::vector<std::string>& names);

class ClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  static std::string Program();
  static std::string Data();

  // The event script: the intro left, OK pressed on the login window (twice, so that the first
  // press puts the mouse over it), the message box's button pressed every second from then on,
  // and the extra steps given, all in the order of their ticks.
  std::string EventScript(const EventSteps& extra) const;

  // Plays the server script while the client runs the event script; the client's exit code.
  // The client's ticks wait for real time only when the server script goes by real time.
  // The shots the event script names are removed first, so that none is left from a run before.
  // The server's waits for the client and the client's run are bounded by RunLimitMs.
  int Play(const std::string& serverScript, const EventSteps& extraEvents = {});

  // What the client wrote to its standard error and its log folder, for a failure's message.
  static std::string ClientLogs();

  // The launcher's options, or the arguments given; the client is stopped after the limit.
  int RunClient(int port, const std::string& events, std::vector<std::string> args = {},
                int limitMs = RunLimitMs(0));

  // A shot of the program folder read back. A missing or misshapen one fails the test and
  // reads as a black screen, so the checks after it fail without reading outside it.
  Image Shot(const std::string& name) const;
  // The checker of the installation's fonts and pictures.
  ClientDrawing Drawing() const { return ClientDrawing(Data()); }
  // The most pixels of the colour on the notice strip in the shots of StripShotSteps(prefix).
  int MostOnStrip(const std::string& prefix, uint16_t colour) const;
  // Whether one of the shots shows the text on the notice strip.
  bool StripShows(const std::vector<std::string>& shots, const std::string& text) const;

  // The test role's (10001) per-role settings: a record with every option byte 0, the first
  // shortcut page and no shortcuts, and the file it is written to (removed by the suite when its
  // options would not suit the next).
  static std::string BareRoleSettings();
  static std::string RoleSettingsFile();
  static void WriteRoleSettings(const std::string& record);
  // The bare settings with the number lottery's draw animation on (the further switch, byte 75)
  // and the system messages shown (option 27), where the draw writes its result.
  static void WriteDrawAnimationOn();

  // The client's messages of one code, in order.
  std::vector<std::string> Received(uint8_t code) const;

  std::vector<ReceivedMessage> received_;
  std::string lang_ = "zh_CN.UTF-8";
  // The message boxes are pressed away every 50 ticks until this tick; in the game such a click
  // lands on the ground and walks.
  int boxClicksUntil_ = 3000;
  // Whether the client's ticks wait for real time; else its scripted run goes as fast as it can
  // (tests/support/child_process.h). Play sets it for the server script it plays.
  bool paced_ = false;

 private:
  static TempDir* root_;
  std::mutex logMutex_;
  std::string log_;
};
