/*
 * Runs the built client against a scripted test server and judges its screenshots by drawing the
 * expected text or picture with the client's own renderer and comparing pixels. The suite shares
 * one copy of the installation. Play turns both scripts into a run: the server works on its own
 * thread while the client runs as a child process, and once both have ended the messages the
 * server got are kept for Received. Shots and logs stay in the program folder until a later run
 * replaces them. ClientDrawing works through process-wide globals (data root, fonts, picture
 * cache), so two of them must not be alive at once.
 */
#include "tools/test_server/tests/client_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/globals.h"
#include "gfx/cache_pic_db.h"
#include "gfx/char_fire.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/text_setting.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/files.h"
#include "platform/sleep.h"
#include "platform/surface.h"
#include "tests/support/child_process.h"
#include "tools/make_content/make_content.h"

namespace {

// A client that hangs is killed; its threads' stacks, taken first when a debugger is at hand,
// say where it stood.
std::string StacksOf(pid_t pid) {
  // Without gdb the && chain stops and the output is empty. The timeout keeps a stuck debugger
  // from holding the test for more than a minute, and grep keeps only the frame lines and thread
  // headings.
  const std::string command = "command -v gdb >/dev/null && timeout 60 gdb -p " +
                              std::to_string(pid) +
                              " -batch -nx -ex 'thread apply all bt' 2>&1 | grep '^#\\|^Thread'";
  std::string stacks;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) stacks.append(buffer, n);
    pclose(pipe);
  }
  return stacks.empty() ? "(no stacks: no debugger)" : "client stacks:\n" + stacks;
}

// Every pixel drawn is the shot's pixel there, and something was drawn.
bool DrawnMatches(const Image& shot, platform::Surface& drawn) {
  // Black (0) marks what was not drawn, so black pixels of the expected picture are not compared,
  // nor is anything extra in the shot. Asking for at least one drawn pixel keeps an empty text or
  // picture from matching every shot.
  const platform::LockedPixels pixels = drawn.Lock();
  int seen = 0, differing = 0;
  for (int y = 0; y < kShotHeight; ++y) {
    // The pitch counts bytes, not pixels, so the row's start is found on a byte pointer.
    const auto* row = reinterpret_cast<const uint16_t*>(
        reinterpret_cast<const uint8_t*>(pixels.pixels) + y * pixels.pitch);
    for (int x = 0; x < kShotWidth; ++x) {
      if (row[x] == 0) continue;
      ++seen;
      differing += Rgb565Of(shot.At(x, y)) != row[x];
    }
  }
  drawn.Unlock();
  return seen > 0 && differing == 0;
}

}  // namespace

// Two minutes for the start and the end, plus 200 ms for each tick up to the script's last: a last
// tick of 585 gives 120000 + 117000 = 237000 ms.
int RunLimitMs(int lastTick) {
  return 120000 + lastTick * 200;
}

void CopyClientInstallation(const std::string& root) {
  namespace fs = std::filesystem;
  fs::copy(WB_CLIENT_INSTALLATION, root, fs::copy_options::recursive);
  const std::string program = root + kProgramFolder + "/client";
  std::error_code error;
  // A hard link spares copying the binary but fails across file systems; the error code then leads
  // to a real copy instead of an exception.
  fs::create_hard_link(WB_CLIENT_BINARY, program, error);
  if (error) fs::copy_file(WB_CLIENT_BINARY, program);
}

// The old data root is saved before the body replaces it, and the new one is set before the fonts
// and pictures are set up, so that they are looked for under the given folder.
ClientDrawing::ClientDrawing(const std::string& dataFolder) : savedRoot_(DataRoot) {
  DataRoot = dataFolder;
  TraditionalTextSetting = 0;
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  CreateCachePicDB(2, 2);
}

// Frees the globals the constructor filled, which ends the use of fonts and pictures for the whole
// process, then puts the earlier data root back.
ClientDrawing::~ClientDrawing() {
  FreeFonts();
  FreeAllGlobals();
  DataRoot = savedRoot_;
}

// Tries the 20 log rows from the top, 16 pixels apart, and gives the first that matches or -1; row
// 3 is drawn at y 96 + 48 = 144. The surface is blackened for each row, or the text of the rows
// before would have to match too.
int ClientDrawing::LogRowShowing(const Image& shot, const std::string& text, uint16_t colour,
                                 int left) const {
  platform::Surface drawn(kShotWidth, kShotHeight);
  for (int row = 0; row < 20; ++row) {
    drawn.Fill(0);
    TextRenderer->DrawText(left, 96 + 16 * row, 0, colour, 0, 280, 15, text, drawn, 1);
    if (DrawnMatches(shot, drawn)) return row;
  }
  return -1;
}

namespace {

// Where the shot holds every lit pixel of the drawn text, its corner inside the area.
std::pair<int, int> FindDrawn(const Image& shot, platform::Surface& drawn, const Rect& area) {
  struct Lit {
    int x, y;
    uint16_t colour;
  };
  // Only the top left 200 by 40 pixels are gathered, so the text must have been drawn near (0, 0).
  // Listing the lit pixels once keeps the search cheap: most places fail on their first few
  // pixels.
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
      // The area bounds the drawing's corner only; the text itself may reach beyond it, though not
      // beyond the shot. With no lit pixel nothing is found, rather than the area's first corner.
      const bool all = !lit.empty() && std::all_of(lit.begin(), lit.end(), [&](const Lit& p) {
        const int x = left + p.x, y = top + p.y;
        return x >= 0 && y >= 0 && x < kShotWidth && y < kShotHeight &&
               Rgb565Of(shot.At(x, y)) == p.colour;
      });
      if (all) return {left, top};
    }
  }
  return {-1, -1};
}

}  // namespace

// Since the text is drawn at (0, 0), the place found is the very position at which the client
// would have drawn it; (-1, -1) means it is not there.
std::pair<int, int> ClientDrawing::FindText(const Image& shot, const std::string& text,
                                            uint16_t colour, const Rect& area,
                                            uint8_t style) const {
  platform::Surface drawn(kShotWidth, kShotHeight);
  drawn.Fill(0);
  TextRenderer->DrawText(0, 0, style, colour, 0, 200, 15, text, drawn, 1);
  return FindDrawn(shot, drawn, area);
}

std::pair<int, int> ClientDrawing::FindOutlinedText(const Image& shot, const std::string& text,
                                                    uint16_t colour, uint16_t outline,
                                                    const Rect& area) const {
  platform::Surface drawn(kShotWidth, kShotHeight);
  drawn.Fill(0);
  // Drawn at (1, 1) to leave a pixel for the outline above and to the left. The match is thus one
  // pixel before the text's position, and the return adds it back: a corner found at (9, 69) gives
  // (10, 70). The area applies to the corner before this shift.
  TextRenderer->DrawTextMedium(1, 1, 1, colour, outline, 200, 20, text, drawn, 1);
  const std::pair<int, int> at = FindDrawn(shot, drawn, area);
  return at.first < 0 ? at : std::pair{at.first + 1, at.second + 1};
}

bool ClientDrawing::ShowsText(const Image& shot, const std::string& text, uint16_t colour, int x,
                              int y, int width) const {
  platform::Surface drawn(kShotWidth, kShotHeight);
  drawn.Fill(0);
  TextRenderer->DrawText(x, y, 0, colour, 0, width, 15, text, drawn, 1);
  return DrawnMatches(shot, drawn);
}

bool ClientDrawing::ShowsLargeText(const Image& shot, const std::string& text, uint16_t colour,
                                   int x, int y, int width) const {
  platform::Surface drawn(kShotWidth, kShotHeight);
  drawn.Fill(0);
  TextRenderer->DrawTextLarge(x, y, 0, colour, 0, width, 24, text, drawn, 1);
  return DrawnMatches(shot, drawn);
}

// Stricter than ShowsText: within the drawing's bounds, drawn pixels must be equal and undrawn
// ones must not have the outline's colour, so stray outline fails. The special fill colour, in
// place of black, lets a black outline be compared as well.
bool ClientDrawing::ShowsOutlinedText(const Image& shot, const std::string& text, uint16_t font,
                                      uint16_t back, int x, int y, int width, bool large,
                                      uint8_t style) const {
  constexpr uint16_t kUntouched = 0x0821;  // a colour the outlined cells never hold
  platform::Surface drawn(kShotWidth, kShotHeight);
  drawn.Fill(kUntouched);
  if (large) {
    TextRenderer->DrawTextLarge(x, y, style, font, back, width, 24, text, drawn, 1);
  } else {
    TextRenderer->DrawText(x, y, style, font, back, width, 16, text, drawn, 1);
  }
  const platform::LockedPixels pixels = drawn.Lock();
  const auto at = [&](int px, int py) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels.pixels) +
                                             py * pixels.pitch)[px];
  };
  // Starts inside out, so that the first drawn pixel sets all four sides; right and bottom are
  // exclusive. If nothing is drawn, right stays -1 and the answer is false.
  Rect box{kShotWidth, kShotHeight, -1, -1};
  for (int py = 0; py < kShotHeight; ++py) {
    for (int px = 0; px < kShotWidth; ++px) {
      if (at(px, py) == kUntouched) continue;
      box = {std::min(box.left, px), std::min(box.top, py), std::max(box.right, px + 1),
             std::max(box.bottom, py + 1)};
    }
  }
  bool matches = box.right > 0;
  for (int py = box.top; matches && py < box.bottom; ++py) {
    for (int px = box.left; matches && px < box.right; ++px) {
      const uint16_t seen = Rgb565Of(shot.At(px, py));
      matches = at(px, py) == kUntouched ? seen != back : seen == at(px, py);
    }
  }
  drawn.Unlock();
  return matches;
}

bool ClientDrawing::Shows(const Image& shot, const char* name, int x, int y,
                          const Rect& part) const {
  platform::Surface drawn(kShotWidth, kShotHeight);
  drawn.Fill(0);
  CachePicDB->DrawPictureRect(CachePicDB->FindPicture(name), drawn, x, y, part, false);
  return DrawnMatches(shot, drawn);
}

bool ClientDrawing::ShowsNews(const Image& shot, const char* name, const Rect& part) const {
  platform::Surface drawn(kShotWidth, kShotHeight);
  CachePicDB->DrawNewsPicture(CachePicDB->FindNewsPicture(name), drawn);
  // The four strips around the part are blackened, and DrawnMatches passes over black, so only the
  // part is compared.
  for (const Rect& outside :
       {Rect{0, 0, kShotWidth, part.top}, Rect{0, part.bottom, kShotWidth, kShotHeight},
        Rect{0, 0, part.left, kShotHeight}, Rect{part.right, 0, kShotWidth, kShotHeight}}) {
    drawn.Fill(outside, 0);
  }
  return DrawnMatches(shot, drawn);
}

std::vector<std::pair<int, int>> ClientDrawing::FireworkDots(const std::string& text) const {
  // Launched where the text's corner falls on (0, 0): 185 right of it and 260 below.
  StartCharFireShow(1, 1, 185, 260, 1, text);
  std::vector<std::pair<int, int>> dots;
  // Empty spark places are skipped. The show is read from the first slot, which is emptied
  // afterwards so that the show does not outlive the call.
  for (const auto& spark : CharFireSlots->Shows[0]->Sparks)
    if (spark) dots.emplace_back(spark->TargetX, spark->TargetY);
  CharFireSlots->Shows[0].reset();
  return dots;
}

int NoticeStripCount(const Image& shot, uint16_t colour, int right) {
  // The strip: the line 10 pixels below the message window's top, above its log.
  int count = 0;
  // 16 rows, 74 to 89, from the left edge up to `right` (exclusive) or the shot's edge: with
  // `right` 100 the count is at most 1600.
  for (int y = 74; y < 90; ++y) {
    for (int x = 0; x < std::min(right, shot.width); ++x)
      count += Rgb565Of(shot.At(x, y)) == colour;
  }
  return count;
}

EventSteps StripShotSteps(const std::string& prefix) {
  EventSteps steps;
  for (const int tick : kStripShotTicks) {
    // MostOnStrip builds the same names from the same ticks; change both together.
    steps.push_back({tick, "shot " + prefix + std::to_string(tick) + ".bmp"});
  }
  steps.push_back({255, "quit"});
  return steps;
}

EventSteps ShotsAt(const std::string& prefix, const std::vector<int>& ticks,
                   std::vector<std::string>& names) {
  EventSteps steps;
  for (const int tick : ticks) {
    // Names are appended to what the caller already has. No quit step is added, so the caller's
    // own steps must end the run.
    names.push_back(prefix + std::to_string(tick) + ".bmp");
    steps.push_back({tick, "shot " + names.back()});
  }
  return steps;
}

TempDir* ClientTest::root_ = nullptr;

// One copy serves the whole suite, so settings, shots and logs that one test leaves behind are
// still there for the next.
void ClientTest::SetUpTestSuite() {
  root_ = new TempDir;
  CopyClientInstallation(root_->Path());
}

void ClientTest::TearDownTestSuite() {
  delete root_;
  root_ = nullptr;
}

std::string ClientTest::Program() {
  return root_->Path() + kProgramFolder + "/";
}
std::string ClientTest::Data() {
  return root_->Path() + kDataFolder + "/";
}

std::string ClientTest::BareRoleSettings() {
  std::string record(492, '\0');
  record[133] = 1;
  // Fills bytes 136 to 423 (4 * 72 = 288 of them); the rest stays zero but for byte 133.
  std::fill(record.begin() + 136, record.begin() + 136 + 4 * 72, char(0xFF));
  return record;
}

std::string ClientTest::RoleSettingsFile() {
  return Data() + "prlfile/gn30000010001.prl";
}

void ClientTest::WriteRoleSettings(const std::string& record) {
  std::filesystem::create_directories(Data() + "prlfile");
  // A failed ASSERT leaves only this function: the test is marked failed but its body goes on.
  ASSERT_TRUE(platform::WriteWholeFile(RoleSettingsFile(), record));
}

// The record must be written before Play starts the client, and it stays in the shared
// installation for later tests of the suite.
void ClientTest::WriteDrawAnimationOn() {
  constexpr size_t kFurtherSwitch = 75, kOption27 = 86;
  std::string record = BareRoleSettings();
  record[kFurtherSwitch] = 1;
  record[kOption27] = 1;
  WriteRoleSettings(record);
}

std::string ClientTest::EventScript(const EventSteps& extra) const {
  EventSteps steps = {{5, "key 13"},
                      {30, std::string("click ") + kLoginOk},
                      {32, std::string("click ") + kLoginOk}};
  // A click every 50 ticks, the limit itself excluded: 300 gives 100, 150, 200 and 250, and 0
  // gives none, for tests whose own clicks these would disturb.
  for (int tick = 100; tick < boxClicksUntil_; tick += 50) {
    steps.emplace_back(tick, std::string("click ") + kMessageBoxOk);
  }
  steps.insert(steps.end(), extra.begin(), extra.end());
  // Callers may join step lists in any order. The sort is stable, so steps of the same tick keep
  // their order, the fixed ones before the caller's.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string script;
  for (const auto& [tick, step] : steps) script += std::to_string(tick) + " " + step + "\n";
  return script;
}

int ClientTest::Play(const std::string& serverScript, const EventSteps& extraEvents) {
  for (const auto& [tick, step] : extraEvents) {
    // A shot left by an earlier run would otherwise pass for this run's if the client failed to
    // take it; substr(5) drops "shot ".
    if (step.starts_with("shot ")) std::filesystem::remove(Program() + step.substr(5));
  }
  std::vector<ServerStep> steps;
  std::string error;
  EXPECT_TRUE(ParseServerScript(serverScript, steps, error)) << error;
  // Must come before the steps are moved into the server.
  paced_ = GoesByRealTime(steps);
  int lastTick = 0;
  for (const auto& [tick, step] : extraEvents) lastTick = std::max(lastTick, tick);
  const int limitMs = RunLimitMs(lastTick);
  ServerOptions options;
  // The server waits as long as the client may run, so a slow client does not fail an expect
  // early.
  options.expectTimeoutMs = limitMs;
  options.holdLimitMs = limitMs;
  options.log = [this](const std::string& line) {
    // The server calls this on its own thread, hence the lock.
    std::lock_guard<std::mutex> lock(logMutex_);
    log_ += line + "\n";
  };
  TestServer server(std::move(steps), options);
  bool passed = false;
  std::thread serverThread([&] { passed = server.Run(); });
  const int exitCode = RunClient(server.Port(), EventScript(extraEvents), {}, limitMs);
  // `passed`, the log and the received messages are read only after the join, when the server
  // thread no longer writes them.
  serverThread.join();
  EXPECT_TRUE(passed) << server.Failure() << "\n" << log_ << ClientLogs();
  received_ = server.Received();
  return exitCode;
}

std::string ClientTest::ClientLogs() {
  std::string text, part;
  if (platform::ReadWholeFile(Program() + "stderr.txt", part)) text += "client stderr:\n" + part;
  std::error_code error;
  // With an error code, a missing log folder gives an empty loop instead of an exception, so this
  // can be called after a run that failed early.
  for (const auto& entry : std::filesystem::directory_iterator(Program() + "log", error)) {
    if (platform::ReadWholeFile(entry.path().string(), part)) {
      text += "\n" + entry.path().filename().string() + ":\n" + part;
    }
  }
  return text;
}

int ClientTest::RunClient(int port, const std::string& events, std::vector<std::string> args,
                          int limitMs) {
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
  // The program's path goes in front of given and default arguments alike. It must be there before
  // the pointers below are taken, as inserting moves the strings they point into.
  args.insert(args.begin(), folder + "client");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The client gets just these variables, not the test's own environment, so the machine's
  // settings do not change a run. The script's name is relative because the child changes to the
  // program folder first.
  std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "LANG=" + lang_,
                                  "WB_EVENT_SCRIPT=events.txt"};
  if (!paced_) env.push_back(kUnpacedTicks);
  if (const char* options = std::getenv("ASAN_OPTIONS"))
    env.push_back(std::string("ASAN_OPTIONS=") + options);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The child only opens, duplicates and executes: it must not allocate, since another thread
  // of this process may have held the allocator's lock at the fork.
  const std::string errors = folder + "stderr.txt";
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Status 126 means the child could not be set up, 127 that the client could not be executed.
    // _exit leaves out the exit handlers and buffered output inherited from the test process.
    if (fd < 0 || dup2(fd, 2) < 0 || chdir(folder.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  for (int waited = 0; waited < limitMs; waited += 100) {
    if (waitpid(child, &status, WNOHANG) == child) {
      // A client ended by a signal gives -1, which no normal exit status equals.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    platform::Sleep(100);
  }
  // The stacks need the process alive, so they are taken before the kill; the waitpid after it
  // reaps the child.
  const std::string stacks = StacksOf(child);
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ADD_FAILURE() << "the client did not end in " << limitMs / 1000 << " s\n" << stacks;
  return -1;
}

Image ClientTest::Shot(const std::string& name) const {
  std::string bytes;
  Image shot;
  if (platform::ReadWholeFile(Program() + name, bytes)) shot = ReadBmp(bytes);
  if (shot.width == kShotWidth && shot.height == kShotHeight) return shot;
  ADD_FAILURE() << "no " << kShotWidth << "x" << kShotHeight << " shot " << name << " ("
                << bytes.size() << " bytes)";
  // The failure is already recorded; a black shot of the full size lets the caller's pixel reads
  // stay within bounds.
  shot.width = kShotWidth;
  shot.height = kShotHeight;
  shot.rgb.assign(size_t(kShotWidth) * kShotHeight, 0);
  return shot;
}

int ClientTest::MostOnStrip(const std::string& prefix, uint16_t colour) const {
  int most = 0;
  for (const int tick : kStripShotTicks) {
    // A notice moves along the strip, so one shot may miss it or catch only a part; the fullest
    // shot counts.
    most = std::max(most, NoticeStripCount(Shot(prefix + std::to_string(tick) + ".bmp"), colour));
  }
  return most;
}

bool ClientTest::StripShows(const std::vector<std::string>& shots, const std::string& text) const {
  // Sets up and frees the global fonts and pictures, so call this before the test makes a
  // ClientDrawing of its own, or after that one is gone.
  const ClientDrawing drawing = Drawing();
  return std::any_of(shots.begin(), shots.end(), [&](const std::string& name) {
    // Corners in rows 70 to 79 are tried. The text must stand whole in one shot, so shots should
    // be taken at several ticks.
    return drawing.FindText(Shot(name), text, kNoticeText, Rect{0, 70, 800, 80}).first >= 0;
  });
}

std::vector<std::string> ClientTest::Received(uint8_t code) const {
  std::vector<std::string> found;
  for (const ReceivedMessage& m : received_) {
    // The cast matters for codes above 127: where char is signed, 185 would be read as -71 and
    // match nothing. Messages are returned whole, so offsets into them count from the code byte.
    if (uint8_t(m.message[0]) == code) found.push_back(m.message);
  }
  return found;
}
