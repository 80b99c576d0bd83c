// The own role's body between the server's time steps: satiety and hydration fall, jing, qi,
// shen and inner force regenerate towards their maximums, and harmful conditions take qi away.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/errors.h"
#include "world/own_role.h"
#include "world/role_link.h"

namespace {

constexpr uint8_t kFull = 100;
constexpr uint8_t kFallPerStep = 4;
constexpr uint32_t kHungerFromExp = 100;
// Conditions that stop regeneration while non-zero.
constexpr int kBlocking[] = {2,  3,  5,  8,  9,  11, 12, 13, 14, 15, 16,
                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
constexpr int kHalving = 7;                   // halves the jing, qi and shen gains
constexpr int kFrenzy = 4, kUnconscious = 9;  // stop inner force
constexpr int kInjury = 2, kPoisoned = 5, kBleeding = 8;
constexpr int kPoisonAmount = 13, kPoisonLevel = 14;
constexpr int kPoisonSkill = 8;  // the basic skill that softens the poison
// The schools whose skill speeds one value up.
constexpr uint16_t kJingSchool = 26, kQiSchool = 12, kShenSchool = 26, kInnerForceSchool = 23;

uint8_t Fall(uint8_t value) {
  return value > kFallPerStep ? uint8_t(value - kFallPerStep) : 0;
}

// nearest(3 x maximum x school bonus): the bonus 1 + (school skill div 10) / 100 counts for the
// value's own school from a school skill of 10; halves round to the even neighbour.
int64_t BaseGain(int64_t maximum, bool bonus, uint8_t schoolSkill) {
  const double factor = bonus && schoolSkill >= 10 ? 1.0 + (schoolSkill / 10) / 100.0 : 1.0;
  return int64_t(std::nearbyint(3.0 * double(maximum) * factor));
}

// Raises a value below its maximum by the gain, never past the maximum.
template <class T>
void Raise(T& value, T maximum, int64_t gain) {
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
  if (freeWater) hydration = kFull;
  bool regen = satiety != 0 && hydration != 0;
  if (combatExp > kHungerFromExp && !OwnManSuspendsHunger()) {
    const RoleGameLink::Sustain sustain = RoleHooks().HighLevelSustain();
    if (!sustain.satiety) satiety = Fall(satiety);
    if (!sustain.hydration) hydration = Fall(hydration);
  }
  if (freeWater) hydration = kFull;
  if (freeFoodWater) hydration = satiety = kFull;
  attr51 = 0;

  if (std::any_of(std::begin(kBlocking), std::end(kBlocking),
                  [this](int c) { return conditions[size_t(c)] != 0; })) {
    regen = false;
  }
  const int64_t halving = conditions[kHalving] != 0 ? 2 : 1;
  const uint16_t school = GetSchool();
  if (regen) {
    Raise(jing, jingMax, BaseGain(jingMax, school == kJingSchool, schoolSkill) / (10 * halving));
    Raise(qi, qiMax, BaseGain(qiMax, school == kQiSchool, schoolSkill) / (10 * halving));
    Raise(shen, shenMax, BaseGain(shenMax, school == kShenSchool, schoolSkill) / (10 * halving));
  }
  if (regen && conditions[kFrenzy] == 0 && conditions[kUnconscious] == 0) {
    const int64_t gain = BaseGain(innerForceMax, school == kInnerForceSchool, schoolSkill) / 10;
    Raise(innerForce, innerForceMax, std::max<int64_t>(gain, 1));
  }

  if (conditions[kInjury] != 0) TakeQi(qiMax / 10);
  if (conditions[kPoisoned] != 0) TakeQi(-int64_t(conditions[kPoisoned]));
  for (int c = 11; c <= 27; ++c) {
    if (c == 13 || c == 14 || c == 17 || c == 19 || conditions[size_t(c)] == 0) continue;
    TakeQi(conditions[size_t(c)]);
  }
  if (conditions[kBleeding] != 0) TakeQi(qiMax / 10);

  int16_t& unconscious = conditions[kUnconscious];
  if (unconscious != 0) unconscious = unconscious < 20 ? 0 : int16_t(unconscious - 20);

  if (conditions[kPoisonLevel] != 0) {
    const int64_t resistance = basicSkills[kPoisonSkill].level / 10 + 1 + constitution / 8;
    const int64_t harm =
        int64_t(conditions[kPoisonLevel]) * -int64_t(conditions[kPoisonAmount]) / resistance;
    TakeQi(std::max<int64_t>(harm, 1));
  }
  UpdateConditionLook();
}
