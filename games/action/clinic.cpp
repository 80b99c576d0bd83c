/*
 * Run moves the game on from Tick, while Draw paints the state and advances only the tool's own
 * frame. Each Run checks the clock, then steps the patients, then the angels, and either of the
 * first two can lead to Finish. Finish fixes the result once, and until the closing time has
 * passed it returns false, so patients and angels keep moving behind the verdict. Clicks arrive
 * between ticks and change lives and angel states directly. `descending` is shared by StepAngels
 * and MouseDown and must match the number of angels in kDescending.
 */
#include "games/action/clinic.h"

#include <algorithm>
#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/action/play_area_frame.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/play_area.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/cursor_table.h"
#include "ui/wb_cursor.h"

namespace {

constexpr uint32_t kHosGameMs = 60000, kHosClosingMs = 3000, kHosLevelMs = 10000;
constexpr int32_t kHosFullLife = 200, kHosJarLimit = 180, kHosJarDose = 30;
constexpr int32_t kHosAngelTakes = 214;

constexpr struct {
  // Four places use three picture sets: both middle patients are kind 1, and `kind` indexes
  // patientPics_ and skeletonPics_.
  int32_t kind, x, y;
} kHosPatientPlaces[] = {{0, 44, 231}, {1, 212, 228}, {1, 352, 227}, {2, 506, 229}};
constexpr const char* kHosPatientNames[] = {"PMLeft", "PMMid", "PMMRight"};
constexpr const char* kHosSkeletonNames[] = {"SKL", "SKM", "SKR"};
constexpr const char* kHosHelpLines[] = {"1.按滑鼠右键切换针与药罐", "2.用针赶走天使",
                                         "3.用药罐医治病患"};

constexpr GameTextStyle kHosHelpLook{false, 0, 0xFFE0, 0, 200, 20};
constexpr GameTextStyle kHosClockLook{true, 0, 0xF800, 0, 100, 20};
constexpr GameTextStyle kHosWinLook{true, 0, 0xFFE0, 0, 100, 20};

// Frames are stacked top to bottom on a sheet: frame 2 at height 90 covers rows 180 to 270.
Rect HosFrame(const Twb_MemSur& sheet, int32_t frame, int32_t height) {
  return Rect{0, frame * height, sheet.Width, frame * height + height};
}

}  // namespace

TRusk_Hos::TRusk_Hos() {
  // The tool drawn at the pointer stands for it while the game runs.
  platform::SetPointerHidden(true);
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB3.mrg");
    background_ = LoadGameJpeg(backs.get(), "HosBack");
    const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame3.mrg");
    for (size_t k = 0; k < patientPics_.size(); ++k) {
      patientPics_[k] = LoadGameSprite(sprites.get(), kHosPatientNames[k]);
      skeletonPics_[k] = LoadGameSprite(sprites.get(), kHosSkeletonNames[k]);
    }
    angel_ = LoadGameSprite(sprites.get(), "Angel");
    jar_ = LoadGameSprite(sprites.get(), "PosCan");
    needle_ = LoadGameSprite(sprites.get(), "Sword");
    ghost_ = LoadGameSprite(sprites.get(), "Ghost");
    lifeBar_ = LoadGameSprite(sprites.get(), "LifeBar");
    const std::unique_ptr<Twb_MrgFile> frames = OpenOptionalArchive("pic\\VornGame.mrg");
    upDown_ = LoadGameSprite(frames.get(), "UDframe");
    leftRight_ = LoadGameSprite(frames.get(), "LRframe");
  }
  for (size_t i = 0; i < patients.size(); ++i) {
    HosPatient& p = patients[i];
    p.kind = kHosPatientPlaces[i].kind;
    p.x = kHosPatientPlaces[i].x;
    p.y = kHosPatientPlaces[i].y;
    // Lives start uneven but above the jar's limit of 180, so the jar has no effect until a
    // patient has weakened.
    p.life = kHosFullLife - SharedRandom(20);
  }
  // An angel keeps its patient and column for the whole game, so the patients must already be
  // placed here.
  for (HosAngel& a : angels) {
    a.patient = SharedRandom(4);
    a.x = patients[size_t(a.patient)].x;
    a.y = -200 - SharedRandom(20);
  }
  startTime = wb_NowTime;
}

// A game stopped before its end shows the pointer again too.
TRusk_Hos::~TRusk_Hos() {
  platform::SetPointerHidden(false);
}

void TRusk_Hos::Tick(int32_t, int32_t) {
  Run(wb_NowTime);
}

void TRusk_Hos::Run(uint32_t now) {
  // Without this, an angel started during the first tick could move by now / 10 pixels at once.
  if (lastTickTime == 0) lastTickTime = now;
  if (now - startTime > kHosGameMs && Finish(now)) return;
  // 25000 ms gives level 3. The level is both the number of angels wanted in the air and the
  // percent chance that a draw in StepAngels succeeds.
  level = int32_t((now - startTime) / kHosLevelMs) + 1;
  if (!StepPatients(now) && Finish(now)) return;
  StepAngels(now);
  lastTickTime = now;
}

// True while a patient lived at the start of its step.
bool TRusk_Hos::StepPatients(uint32_t now) {
  bool living = false;
  for (HosPatient& p : patients) {
    const bool alive = p.life > 0;
    living = living || alive;
    if (p.time == 0) p.time = now;
    // One life is lost per whole 100 ms and the remainder is dropped: a tick 250 ms after the last
    // loss takes 2 and restarts the count. Once the game has ended nobody weakens any more.
    if (alive && !ended && now - p.time > 100) {
      p.life -= int32_t((now - p.time) / 100);
      p.time = now;
    }
    // Only a patient who ran out of life by the drain passes here. One killed by a click or an
    // angel is already dead at its next step and goes straight to the ghost branch.
    if (alive && p.life <= 0) {
      p.life = 0;
      p.frame = 0;
      p.time = now;
    } else if (!alive) {
      // The ghost rises out of the play area.
      if (now - p.time > 200 && p.y >= -99) {
        p.y -= 15;
        p.time = now;
        p.frame = (p.frame + 1) % 6;
      }
    } else if (now - p.time > 50) {
      // The drain's timer is read but not restarted, so the picture steps on each tick that falls
      // between 51 and 100 ms after the last loss. After the end nothing restarts it and the
      // picture steps on every tick.
      p.frame = (p.frame + 1) % 6;
    }
  }
  return living;
}

bool TRusk_Hos::CanStart(const HosAngel& a) const {
  return ended || patients[size_t(a.patient)].life >= 1;
}

// StepAngels needs this before each draw, since its loop leaves only when enough angels descend or
// this turns false.
bool TRusk_Hos::AnyAngelCanStart() const {
  return std::any_of(angels.begin(), angels.end(), [this](const HosAngel& a) {
    return a.state == HosAngel::kWaiting && CanStart(a);
  });
}

void TRusk_Hos::StepAngels(uint32_t now) {
  for (HosAngel& a : angels) {
    if (a.state == HosAngel::kDescending) {
      // One pixel per whole 10 ms: a 16 ms tick moves an angel by 1. From -90 it takes 305 pixels,
      // about three seconds, to pass kHosAngelTakes.
      a.y += int32_t((now - lastTickTime) / 10);
      if (a.y > kHosAngelTakes && !ended) {
        patients[size_t(a.patient)].life = 0;
        a.state = HosAngel::kWaiting;
        --descending;
      }
    }
    // Draws until enough descend; stops when no waiting angel could start, which would spin.
    while (descending < level && AnyAngelCanStart()) {
      // Picks one of the 20 angels blindly; a descending angel, a failed percent roll or a dead
      // patient just means another draw.
      HosAngel& next = angels[size_t(SharedRandom(20))];
      if (next.state == HosAngel::kWaiting && SharedRandom(100) < level && CanStart(next)) {
        next.state = HosAngel::kDescending;
        next.y = -90;
        ++descending;
      }
    }
    a.frame = (a.frame + 1) % 7;
  }
}

bool TRusk_Hos::Finish(uint32_t now) {
  if (!ended) {
    // The first decision holds: a loss stays a loss once the 60-second mark has passed.
    ended = true;
    endTime = now;
    // The clock calls Finish only after 60000 ms, so an earlier call means that StepPatients found
    // nobody alive.
    lost = now - startTime <= kHosGameMs - 1;
    SetMiniGameResult(lost ? 0 : 1);
  }
  platform::SetPointerHidden(false);
  if (Cursor) Cursor->ApplyCursor(0);
  // Callers treat false as "keep running"; true comes only with EndHostedGame, and Run then
  // touches nothing more.
  if (now - endTime <= kHosClosingMs) return false;
  EndHostedGame();
  return true;
}

void TRusk_Hos::MouseDown(int32_t button, int32_t, int32_t x, int32_t y) {
  if (button == 1) {
    tool = tool == kJar ? kNeedle : kJar;
    return;
  }
  if (button != 0) return;
  for (HosPatient& p : patients) {
    const int32_t w = patientPics_[size_t(p.kind)]->Width;
    // The box reaches 5 pixels beyond the picture on the left and right, since the picture is
    // drawn at x + 74.
    if (!Rect{p.x + 69, p.y - 1, p.x + 79 + w, p.y + 99}.Contains(x, y)) continue;
    // The jar works only below 180 and fills to at most 200: 150 becomes 180, 179 becomes 200, and
    // 180 stays as it is. It cannot revive the dead.
    if (tool == kNeedle)
      p.life = 0;
    else if (p.life > 0 && p.life < kHosJarLimit)
      p.life = std::min(p.life + kHosJarDose, kHosFullLife);
  }
  if (tool != kNeedle) return;
  // The loop does not stop at the first hit, so one click sends back every descending angel under
  // the pointer, and each one must lower `descending`.
  for (HosAngel& a : angels) {
    if (a.state != HosAngel::kDescending) continue;
    if (!Rect{a.x + 69, a.y - 1, a.x + 144, a.y + 99}.Contains(x, y)) continue;
    a.state = HosAngel::kWaiting;
    --descending;
  }
}

void TRusk_Hos::DrawPatients() {
  for (const HosPatient& p : patients) {
    const size_t k = size_t(p.kind);
    if (p.life > 0) {
      DrawPicture(*patientPics_[k], HosFrame(*patientPics_[k], p.frame, 90), p.x + 74, 232);
      continue;
    }
    const Twb_Mem8bit& skeleton = *skeletonPics_[k];
    DrawWholePicture(skeleton, p.x + 79, 232);
    if (p.y >= -99) DrawPicture(*ghost_, HosFrame(*ghost_, p.frame, 90), p.x + 79, p.y + 4);
  }
}

void TRusk_Hos::DrawAngels() {
  for (const HosAngel& a : angels) {
    if (a.state != HosAngel::kDescending || a.y + 4 < -90) continue;
    DrawInPlayArea(*angel_, HosFrame(*angel_, a.frame, 90), a.x + 74, a.y + 4);
  }
}

void TRusk_Hos::DrawLifeBars() {
  for (const HosPatient& p : patients) {
    if (p.life == 0) continue;
    // A full life is 50 pixels wide: 130 of 200 gives 32.
    const int32_t width = int32_t(double(p.life) / kHosFullLife * 50);
    DrawPicture(*lifeBar_, Rect{0, 0, width, 5}, p.x + 74, 304);
  }
}

void TRusk_Hos::DrawTool() {
  if (tool == kJar) {
    // The frame steps once per drawing, without a timer. Taking the remainder after the step also
    // brings a frame left over from the other tool into range: jar frame 3 becomes needle frame 0.
    toolFrame = (toolFrame + 1) % 4;
    DrawPicture(*jar_, HosFrame(*jar_, toolFrame, 70), ::MouseX - jar_->Width / 2, ::MouseY - 35);
  } else {
    toolFrame = (toolFrame + 1) % 2;
    DrawPicture(*needle_, HosFrame(*needle_, toolFrame, 50), ::MouseX - needle_->Width / 2,
                ::MouseY - 25);
  }
}

void TRusk_Hos::Draw() {
  const uint32_t now = wb_NowTime;
  DrawPicture(*background_, Rect{0, 0, 640, 480}, kPlayAreaLeft, kPlayAreaTop, false);
  for (int32_t i = 0; i < 3; ++i) DrawGameText(488, 400 + 20 * i, kHosHelpLines[i], kHosHelpLook);
  DrawPatients();
  DrawAngels();
  DrawLifeBars();
  if (!ended) {
    DrawTool();
    char seconds[16];
    // Counts whole seconds down: 12400 ms after the start it shows 48.
    std::snprintf(seconds, sizeof seconds, "%d", 60 - int32_t((now - startTime) / 1000));
    DrawGameText(380, 400, seconds, kHosClockLook);
  } else if (now % 2 == 0) {
    // The verdict is drawn only when the time is even, which makes it flicker.
    if (lost) {
      DrawGameText(380, 200, "Loser", kHosClockLook);
    } else {
      DrawGameText(380, 200, "Winner", kHosWinLook);
      DrawGameText(300, 300, "Score:", kHosWinLook);
    }
  }
  // Comes last so that the frame lies over whatever the pictures drew at the edges.
  DrawPlayAreaFrameStrips(*upDown_, *leftRight_);
}

void RegisterClinicGame(HostedGameTable& table) {
  table.makers[16] = [](int32_t) { return std::make_unique<TRusk_Hos>(); };
}
