// The own role's body between the server's time steps: satiety and hydration fall, jing, qi,
// shen and inner force regenerate towards their maximums, and harmful conditions take qi away.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"

namespace {

constexpr uint8_t kFullValue = 100;
constexpr uint8_t kHungerFallPerStep = 4;
constexpr uint32_t kHungerFromExp = 100;
// Conditions that stop regeneration while non-zero.
constexpr int kRegenBlockingConditions[] = {2,  3,  5,  8,  9,  11, 12, 13, 14, 15, 16,
                                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int kHalvingCondition = 7;  // halves the jing, qi and shen gains
constexpr int kFrenzyCondition = 4, kUnconsciousCondition = 9;  // stop inner force
constexpr int kInjuryCondition = 2, kPoisonedCondition = 5, kBleedingCondition = 8;
constexpr int kPoisonAmountCondition = 13, kPoisonLevelCondition = 14;
constexpr int kPoisonBasicSkill = 8;  // the basic skill that softens the poison
// The schools whose skill speeds one value up.
constexpr uint16_t kJingSchool = 26, kQiSchool = 12, kShenSchool = 26, kInnerForceSchool = 23;

uint8_t FallOneStep(uint8_t value) {
  return value > kHungerFallPerStep ? uint8_t(value - kHungerFallPerStep) : 0;
}

// nearest(3 x maximum x school bonus): the bonus 1 + (school skill div 10) / 100 counts for the
// value's own school from a school skill of 10; halves round to the even neighbour.
int64_t RegenBaseGain(int64_t maximum, bool bonus, uint8_t schoolSkill) {
  const double factor = bonus && schoolSkill >= 10 ? 1.0 + (schoolSkill / 10) / 100.0 : 1.0;
  return int64_t(std::nearbyint(3.0 * double(maximum) * factor));
}

// Raises a value below its maximum by the gain, never past the maximum.
template <class T>
void RaiseTowards(T& value, T maximum, int64_t gain) {
  if (value >= maximum) return;
  value = T(value + std::min<int64_t>(gain, int64_t(maximum) - value));
}

}  // namespace

void Twb_Role::TakeQi(int64_t amount) {
  if (amount >= qi) {
    qi = 0;
    return;
  }
  const int64_t left = qi - amount;
  if (left > std::numeric_limits<int32_t>::max()) throw RangeError("RecoveryTick: qi overflows");
  qi = int32_t(left);
}

void Twb_Role::RecoveryTick() {
  if (freeWater) hydration = kFullValue;
  bool regen = satiety != 0 && hydration != 0;
  if (combatExp > kHungerFromExp && !OwnManSuspendsHunger()) {
    const Sustain sustain = Reach<SkillsPort>().HighLevelSustain();
    if (!sustain.satiety) satiety = FallOneStep(satiety);
    if (!sustain.hydration) hydration = FallOneStep(hydration);
  }
  if (freeWater) hydration = kFullValue;
  if (freeFoodWater) hydration = satiety = kFullValue;
  attr51 = 0;

  if (std::any_of(std::begin(kRegenBlockingConditions), std::end(kRegenBlockingConditions),
                  [this](int c) { return conditions[size_t(c)] != 0; })) {
    regen = false;
  }
  const int64_t halving = conditions[kHalvingCondition] != 0 ? 2 : 1;
  const uint16_t school = GetSchool();
  if (regen) {
    RaiseTowards(jing, jingMax,
                 RegenBaseGain(jingMax, school == kJingSchool, schoolSkill) / (10 * halving));
    RaiseTowards(qi, qiMax,
                 RegenBaseGain(qiMax, school == kQiSchool, schoolSkill) / (10 * halving));
    RaiseTowards(shen, shenMax,
                 RegenBaseGain(shenMax, school == kShenSchool, schoolSkill) / (10 * halving));
  }
  if (regen && conditions[kFrenzyCondition] == 0 && conditions[kUnconsciousCondition] == 0) {
    const int64_t gain =
        RegenBaseGain(innerForceMax, school == kInnerForceSchool, schoolSkill) / 10;
    RaiseTowards(innerForce, innerForceMax, std::max<int64_t>(gain, 1));
  }

  if (conditions[kInjuryCondition] != 0) TakeQi(qiMax / 10);
  if (conditions[kPoisonedCondition] != 0) TakeQi(-int64_t(conditions[kPoisonedCondition]));
  for (int c = 11; c <= 27; ++c) {
    if (c == 13 || c == 14 || c == 17 || c == 19 || conditions[size_t(c)] == 0) continue;
    TakeQi(conditions[size_t(c)]);
  }
  if (conditions[kBleedingCondition] != 0) TakeQi(qiMax / 10);

  int16_t& unconscious = conditions[kUnconsciousCondition];
  if (unconscious != 0) unconscious = unconscious < 20 ? 0 : int16_t(unconscious - 20);

  if (conditions[kPoisonLevelCondition] != 0) {
    const int64_t resistance = basicSkills[kPoisonBasicSkill].level / 10 + 1 + constitution / 8;
    const int64_t harm = int64_t(conditions[kPoisonLevelCondition]) *
                         -int64_t(conditions[kPoisonAmountCondition]) / resistance;
    TakeQi(std::max<int64_t>(harm, 1));
  }
  UpdateConditionLook();
}
