// The world round a skill show: a data folder of its own with the show and picture archives, the
// shared show state, the picture cache, the 800 x 600 screen picture, a sound player without a
// device whose last played name the tests read, the per-role option 12, and a battle state the
// tests switch on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/pic_cache.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/show_writer.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/shell_port.h"
#include "world/role/rules/battle_fighters.h"
#include "world/skills/kf_handle.h"
#include "world/skills/kongfu_test.h"
#include "world/skills/show_state.h"

struct ShowOptions final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 12 ? fullShows : 0; }
  uint8_t fullShows = 1;
};

struct ShowBattle final : public BattlePort {
  BattleFighters* Fighters() override { return running ? &fighters : nullptr; }
  int32_t OwnFighterArtId() const override { return ownArt; }
  int32_t CurrentAttackLevel() const override { return attackLevel; }
  bool running = false;
  BattleFighters fighters;
  int32_t ownArt = 0;
  int32_t attackLevel = 0;
};

struct ScreenPoint {
  int32_t x, y;
  bool operator==(const ScreenPoint&) const = default;
  auto operator<=>(const ScreenPoint&) const = default;
};

// One frame's drawing: whether the show ended and what it lit on the screen.
struct ShowFrame {
  bool ended;
  std::vector<ScreenPoint> lit;
};

class SkillShowTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kFrameMs = 20;
  static constexpr uint16_t kDot = 0x001F;

  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir.Path();
    dir.MakeDir("dat");
    dir.MakeDir("pic");
    wb_NowTime = 100000;
    FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
    ClearScreen();
    CachePictures.Create().SetBudget(PictureCacheBudgetFor(3));
    options = &LayerAnswer<ShellPort>(std::make_unique<ShowOptions>());
    battle = &LayerAnswer<BattlePort>(std::make_unique<ShowBattle>());
  }
  void TearDown() override {
    FreeAllGlobals();
    KongFuTest = {};
    LastSoundName.clear();
    LastSoundTime = 0;
    wb_NowTime = 0;
    DataRoot = savedRoot_;
  }

  // A sound player without a device, its effects on: LastSoundName tells what played.
  static void StartSounds() {
    std::array<std::string, 7> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = "sound" + std::to_string(i) + ".mrg";
    SoundForm.Create(names, nullptr).ToggleEffects();
  }
  // The name played in the frame just drawn (the last one when several played), else "".
  static std::string PlayedThisFrame(uint32_t frameTime) {
    return LastSoundTime == frameTime ? LastSoundName : std::string();
  }

  // A picture of w x h pixels all of one colour.
  static std::string Picture(int32_t w, int32_t h, uint16_t colour = kDot) {
    return EightBitEntry(w, h, {0, colour}, std::vector<uint8_t>(size_t(w) * size_t(h), 1));
  }
  // A picture item drawing a 1 x 1 picture with its top-left pixel at the page's point.
  static ShowPictureSpec Dot(const std::string& name = "217") {
    ShowPictureSpec item;
    item.name = name;
    item.right = item.bottom = 1;
    return item;
  }
  // A script of `pages` pages, each showing the dot picture "217".
  static ShowScriptSpec DotScript(uint8_t kind, size_t pages, uint8_t leadInLast = 0,
                                  int16_t frameTime = 20) {
    ShowScriptSpec script;
    script.kind = kind;
    script.leadInLast = leadInLast;
    script.frameTime = frameTime;
    script.pages.assign(pages, ShowPageSpec{{Dot()}, {}});
    return script;
  }

  void WriteArchive(const std::string& file, const MrgWriter& writer) {
    dir.Write(file, writer.Build());
  }
  // Writes "dat\KKF.dat" with the script under `name` and "pic\KongFu.mrg" with the 1 x 1 dot
  // "217" unless pictures are given, opens the shared state anew and loads a handle from
  // archive 1. Handles loaded before read the state this replaces: draw only the newest.
  std::unique_ptr<NQV_KFHandle> Load(const ShowScriptSpec& script,
                                     const std::string& name = "801001", int32_t showId = 801001) {
    return LoadBytes(ShowScriptBytes(script), name, showId);
  }
  std::unique_ptr<NQV_KFHandle> LoadBytes(const std::string& bytes,
                                          const std::string& name = "801001",
                                          int32_t showId = 801001) {
    WriteArchive("dat/KKF.dat", MrgWriter().Add(name, bytes));
    if (!picturesWritten) WriteArchive("pic/KongFu.mrg", MrgWriter().Add("217", Picture(1, 1)));
    KFShowState& state = ShowState.Create();
    state.CurrentArchive = 1;
    state.SpeedFactor = kNormalShowSpeed;
    auto handle = std::make_unique<NQV_KFHandle>(state);
    handle->LoadScript(state.ShowArchive(1)->IndexOf(name), name, showId);
    return handle;
  }

  static void ClearScreen() {
    std::fill(FramePic->Pixels, FramePic->Pixels + kFramePicWidth * kFramePicHeight, uint16_t(0));
  }
  static uint16_t PixelAt(int32_t x, int32_t y) { return FramePic->Pixels[y * kFramePicWidth + x]; }
  static std::vector<ScreenPoint> LitPoints() {
    std::vector<ScreenPoint> lit;
    const uint16_t* pixels = FramePic->Pixels;
    const uint16_t* end = pixels + kFramePicWidth * kFramePicHeight;
    for (const uint16_t* p = std::find_if(pixels, end, [](uint16_t v) { return v != 0; }); p != end;
         p = std::find_if(p + 1, end, [](uint16_t v) { return v != 0; })) {
      const int32_t at = int32_t(p - pixels);
      lit.push_back({at % kFramePicWidth, at / kFramePicWidth});
    }
    return lit;
  }
  // One frame on a cleared screen, then the clock moves on by a frame.
  static ShowFrame Frame(NQV_KFHandle& handle, ScreenPoint caster, ScreenPoint target,
                         bool plain = false) {
    ClearScreen();
    const bool ended = plain ? handle.DrawPlain(caster.x, caster.y, target.x, target.y, 1)
                             : handle.Draw(caster.x, caster.y, target.x, target.y);
    ShowFrame frame{ended, LitPoints()};
    wb_NowTime += kFrameMs;
    return frame;
  }
  // The page each frame of one run shows (the page before the frame is drawn), until the show
  // ends or `limit` frames have passed.
  static std::vector<int32_t> RunPages(NQV_KFHandle& handle, ScreenPoint caster, ScreenPoint target,
                                       int limit, bool* ended = nullptr) {
    std::vector<int32_t> pages;
    bool done = false;
    for (int i = 0; i < limit && !done; ++i) {
      pages.push_back(handle.page);
      done = handle.Draw(caster.x, caster.y, target.x, target.y);
      wb_NowTime += kFrameMs;
    }
    if (ended) *ended = done;
    return pages;
  }
  // The pages in the order shown, each once.
  static std::vector<int32_t> Distinct(std::vector<int32_t> pages) {
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
  }

  TempDir dir;
  bool picturesWritten = false;
  ShowOptions* options = nullptr;
  ShowBattle* battle = nullptr;

 private:
  std::string savedRoot_;
};
