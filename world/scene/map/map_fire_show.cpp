// The firework show over the map: bursts of fire sparks launched at five screen points, one
// launch a frame, for a number of 300 ms steps; each burst stays at the map point it was
// launched over and ages one step a scene tick until it frees its slot.
#include "base/now_time.h"
#include "base/shared_random.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr int16_t kFireAgeEnd = 100;
constexpr int16_t kShowLastStep = 75;
constexpr uint32_t kShowStepMs = 300;
constexpr uint16_t kSparksPerKind[] = {30, 30, 30, 40, 30};
constexpr uint8_t kSpreadPerVariant[] = {10, 20, 5, 1, 1};
constexpr ShowPoint kLaunchPoints[] = {{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}};
// A spark of the alternate flight has its lift drawn from ten lower.
constexpr int16_t kAlternateLiftDrop = 10;

struct ThemeKinds {
  uint8_t first, last;  // kinds of launch points 0 .. 2 and of 3 .. 4
};
constexpr ThemeKinds kThemes[] = {{2, 3}, {4, 5}, {1, 4}};

}  // namespace

void Twb_MapCtrl::AddFireEffect(int32_t screenX, int32_t screenY, int32_t kind, int32_t variant) {
  if (kind < 1 || kind > 5 || variant < 1 || variant > 5) return;
  for (int32_t i = 0; i < kFireSlots; ++i) {
    TFireSlot& slot = FireSlots[size_t(i)];
    if (slot.Kind != 0) continue;
    slot.Kind = uint8_t(kind);
    slot.SparkCount = kSparksPerKind[kind - 1];
    slot.Spread = kSpreadPerVariant[variant - 1];
    slot.Sparks.clear();
    slot.Sparks.reserve(slot.SparkCount);
    for (uint16_t n = 0; n < slot.SparkCount; ++n) {
      TVorn_Fire& spark = slot.Sparks.emplace_back(uint8_t(kind), uint8_t(variant), ViewX + screenX,
                                                   ViewY + screenY);
      spark.Speed += spark.SpeedBonus;
      spark.Lift = int16_t(spark.Lift + SharedRandom(slot.Spread) -
                           (spark.Mode != 0 ? kAlternateLiftDrop : 0));
    }
    FireAges[size_t(i)] = 1;
    return;
  }
}

void Twb_MapCtrl::StartFireShow(int16_t step) {
  ShowStep = step;
  ShowOn = 1;
}

void Twb_MapCtrl::UpdateFireEffects() {
  if (!ShowOn || ShowStep <= 0) return;
  bool allIdle = true;
  for (int32_t i = 0; i < kFireSlots; ++i) {
    TFireSlot& slot = FireSlots[size_t(i)];
    int16_t& age = FireAges[size_t(i)];
    if (age <= 0) continue;
    allIdle = false;
    if (age >= kFireAgeEnd) {
      slot.Sparks.clear();
      slot.Kind = 0;
      age = 0;
    } else if (slot.Kind != 0) {
      for (TVorn_Fire& spark : slot.Sparks) spark.Tick(age);
      ++age;
    }
  }
  // A show whose launches are still due is not over: a short show started before the tick would
  // otherwise end before its first launch.
  if (allIdle && ShowStep >= kShowLastStep) ShowOn = 0;
}

void Twb_MapCtrl::DrawFireEffects() {
  for (int32_t i = 0; i < kFireSlots; ++i) {
    if (FireAges[size_t(i)] <= 0 || FireSlots[size_t(i)].Kind == 0) continue;
    for (const TVorn_Fire& spark : FireSlots[size_t(i)].Sparks) spark.Draw(ViewX, ViewY);
  }
}

void Twb_MapCtrl::LaunchRandomFirework() {
  const int32_t d = ShowStep % 5;
  if (WeddingBurst) {
    AddFireEffect(kLaunchPoints[0].x, kLaunchPoints[0].y, 5, 2);
    WeddingBurst = 0;
    return;
  }
  const int32_t k = 1 + SharedRandom(5);
  constexpr uint8_t kKindByPoint[] = {5, 2, 3, 1, 4};
  const ShowPoint at = kLaunchPoints[d];
  AddFireEffect(at.x, at.y, kKindByPoint[d], d == 0 ? 2 : k);
}

void Twb_MapCtrl::LaunchThemedFirework(uint8_t theme) {
  if (theme < 1 || theme > 3) return;
  const int32_t d = ShowStep % 5;
  const ThemeKinds kinds = kThemes[theme - 1];
  const ShowPoint at = kLaunchPoints[d];
  AddFireEffect(at.x, at.y, d <= 2 ? kinds.first : kinds.last, 2);
}

void Twb_MapCtrl::RunFireworkShow() {
  if (ShowOn && ShowStep < kShowLastStep) {
    if (ShowKind >= 1 && ShowKind <= 3)
      LaunchThemedFirework(ShowKind);
    else
      LaunchRandomFirework();
    if (wb_NowTime - FireStepTime > kShowStepMs) {
      ++ShowStep;
      FireStepTime = wb_NowTime;
    }
  }
  if (ShowOn) DrawFireEffects();
}
