// The game clock and the light of the day. The server sets the clock in units of 75 real
// seconds (8 units a two-hour period, 96 a day); between two settings it moves on by itself, at
// most three units. The background and the night tint follow the period, blended into the next
// one over the first and the last eighth of it.
#include <algorithm>
#include <array>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/sound_form.h"
#include "ui/ports/battle_port.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/map/map_rules.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kUnitsPerDay = 96, kUnitsPerMonth = 2880, kUnitsPerYear = 34560;
constexpr uint32_t kMaxSteps = 3;
constexpr int64_t kPeriodMs = Twb_SceneCtrl::kClockUnitMs;
// No day and night: the plain background.
constexpr uint32_t kPlainBackground = 64;
constexpr uint32_t kFlashBackground = 78;
constexpr int32_t kFlickerSteps = 30;
constexpr uint32_t kBurstPauseMs = 38000;

struct Light {
  uint32_t background;
  uint32_t red, green, blue;  // the tint's channels
};

// By game hour, midnight first.
constexpr std::array<Light, 12> kLight = {{
    {0x0016, 0, 3, 5},
    {0x0030, 0, 3, 5},
    {0x003A, 0, 0, 4},
    {0x003E, 0, 0, 3},
    {0x0041, 0, 0, 2},
    {0x0044, 0, 0, 1},
    {0x0048, 0, 0, 0},
    {0x0044, 0, 0, 0},
    {0x0040, 2, 0, 0},
    {0x003A, 1, 0, 0},
    {0x0030, 0, 0, 0},
    {0x001A, 0, 2, 5},
}};

uint32_t Tint(uint32_t red, uint32_t green, uint32_t blue) {
  return red * 2048 + green * 32 + blue;
}

// `near` weighs (t + period), `far` (period - t), over two periods.
uint32_t Blend(uint32_t near, uint32_t far, int64_t t) {
  return uint32_t((int64_t(near) * (t + kPeriodMs) + int64_t(far) * (kPeriodMs - t)) /
                  (2 * kPeriodMs));
}

}  // namespace

void Twb_SceneCtrl::SetGameClock(uint32_t value) {
  const uint32_t extra = value % 4;
  clockValue = value - extra;
  clockBase = wb_NowTime - extra * kClockUnitMs;
  UpdateGameClock();
}

void Twb_SceneCtrl::SetGameClockExact(uint32_t value) {
  clockValue = value;
  clockBase = wb_NowTime;
}

void Twb_SceneCtrl::UpdateGameClock() {
  const uint32_t steps = std::min((wb_NowTime - clockBase) / kClockUnitMs, kMaxSteps);
  const uint32_t v = clockValue + steps;
  gameYear = uint16_t(v / kUnitsPerYear);
  gameMonth = uint8_t(v % kUnitsPerYear / kUnitsPerMonth);
  gameDay = uint8_t(v % kUnitsPerMonth / kUnitsPerDay);
  const uint8_t lastHour = gameHour, lastEighth = gameEighth;
  gameHour = uint8_t(v % kUnitsPerDay / 8);
  gameEighth = uint8_t(v % 8);
  if (gameEighth == 0) nextClockStep = clockBase + steps * kClockUnitMs;
  if (gameEighth == 7) nextClockStep = clockBase + (steps + 1) * kClockUnitMs;
  // The NPCs shown by hour, and on four maps by step, follow the clock.
  if (!NpcManager) return;
  if (gameHour != lastHour) NpcManager->OnHourChanged(gameHour);
  const bool timedMap =
      mapNumber == 3313 || mapNumber == 3324 || mapNumber == 3501 || mapNumber == 9113;
  if (gameEighth != lastEighth && timedMap) NpcManager->OnStepChanged();
}

int32_t Twb_SceneCtrl::GetGameMinute() const {
  return int32_t(clockValue % kUnitsPerDay * 15 + (wb_NowTime - clockBase) / 5000);
}

void Twb_SceneCtrl::UpdateLight() {
  const uint32_t now = wb_NowTime;
  if (lightningOn && lightningTime != 0) {
    if (lightningCount >= kFlickerSteps) {
      if (now - lightningTime > kBurstPauseMs) {
        PlaySound("lighten", true);
        lightningTime = now;
        lightningCount = 0;
      }
    } else {
      const uint32_t since = now - lightningTime;
      if (since > uint32_t(1 + SharedRandom(300))) {
        // A flash frame; the tint stays.
        if (since >= 301) lightningTime = now;
        backgroundColour = kFlashBackground;
        return;
      }
      lightningTime = now;
      ++lightningCount;
    }
  }
  const bool dayAndNight =
      sceneMode == 0 || HasDayAndNight(mapNumber) || (mapNumber >= 21000 && mapNumber <= 22999);
  const bool plain = !dayAndNight || (BattleRunning() && Reach<BattlePort>().BattleKind() == 5) ||
                     (mapNumber >= 9601 && mapNumber <= 9613) || sceneMode == 4 || sceneMode == 7;
  if (plain) {
    backgroundColour = kPlainBackground;
    tintColour = 0;
    return;
  }
  // The first eighth still carries some of the period before, the last some of the period
  // after; t runs from 0 at the border of the two periods to a whole period.
  const Light& here = kLight[gameHour];
  const Light* other = nullptr;
  int64_t t = 0;
  if (gameEighth == 0) {
    other = &kLight[(gameHour + 11) % 12];
    t = std::clamp<int64_t>(int32_t(now - nextClockStep), 0, kPeriodMs);
  } else if (gameEighth == 7) {
    other = &kLight[(gameHour + 1) % 12];
    t = std::clamp<int64_t>(int32_t(nextClockStep - now), 0, kPeriodMs);
  }
  if (!other) {
    backgroundColour = here.background;
    tintColour = Tint(here.red, here.green, here.blue);
    return;
  }
  backgroundColour = Blend(here.background, other->background, t);
  tintColour = Tint(Blend(here.red, other->red, t), Blend(here.green, other->green, t),
                    Blend(here.blue, other->blue, t));
}
