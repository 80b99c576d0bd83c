/*
 * Keeps the own role's timed effects in numbered slots and tests the use conditions of effect
 * definitions. Start picks a slot and fills it, Tick takes time off, and Stop frees the slot by
 * resetting it, with effect id 0 marking it free. The searches look only at slots 1 to count_,
 * which grows when a new slot is taken and returns to 0 only through Clear. The condition tests
 * use the online counter and not the slots.
 */
#include "world/scene/effects/effect_manager.h"

#include <cstdio>

#include "base/stopwatch.h"
#include "ui/ports/chat_port.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr int32_t kConditionNever = 0, kConditionOnlineAtLeast = 27, kConditionOnlineAtMost = 28;
constexpr int32_t kCountsPerHour = 48;

}  // namespace

int32_t OnlineTime() {
  return StageTables ? StageTables->onlineTime : 0;
}

bool OnlineHoursAtLeast(int32_t hours) {
  // Two hours need a counter of at least 96. The product is formed in 64 bits so that a large hour
  // number cannot overflow.
  return int64_t(OnlineTime()) >= int64_t(hours) * kCountsPerHour;
}

void TEffectOperator::Reset() {
  // The slot's number lies outside Values and so survives the reset.
  values_ = Values{};
}

// Changes the id and definition only; the times and parameters stay, which is why Fill resets the
// slot first.
void TEffectOperator::Set(int32_t effectId, const TEffectTB* definition) {
  values_.effectId = effectId;
  // A given definition wins over the table; without a table or a match it stays null, and readers
  // must test for that.
  values_.definition =
      definition ? definition : (EffectTable ? EffectTable->FindById(effectId) : nullptr);
}

TEffectManager::TEffectManager() {
  // The numbers are given once here, since Clear does not touch them.
  for (int32_t i = 0; i < kSlots; ++i) slots_[size_t(i)].number_ = i + 1;
  Clear();
}

void TEffectManager::Clear() {
  count_ = 0;
  for (TEffectOperator& slot : slots_) slot.Reset();
}

TEffectOperator* TEffectManager::MutableSlot(int32_t number) {
  // Numbers start at 1, so 0 and 51 both give null.
  if (number < 1 || number > kSlots) return nullptr;
  return &slots_[size_t(number - 1)];
}

const TEffectOperator* TEffectManager::Slot(int32_t number) const {
  if (number < 1 || number > kSlots) return nullptr;
  return &slots_[size_t(number - 1)];
}

void TEffectManager::Fill(TEffectOperator& slot, int32_t effectId, uint8_t byteParam,
                          int64_t remainingMs, int32_t param1, int32_t param2,
                          const std::array<int32_t, 3>& extra, const TEffectTB* definition) {
  slot.Reset();
  slot.Set(effectId, definition);
  TEffectOperator::Values& v = slot.values_;
  v.remainingMs = remainingMs;
  v.param1 = param1;
  v.param2 = param2;
  v.byteParam = byteParam;
  v.extra = extra;
  v.active = true;
}

// Looks first for the slot that runs the same id, then for a freed one, and only then takes a new
// one. With ids 5, 7 and 9 in slots 1 to 3, stopping 7 and starting 11 puts 11 in slot 2 and
// count_ stays 3; starting 9 again refills slot 3. No id therefore sits in two slots.
int32_t TEffectManager::Start(int32_t effectId, uint8_t byteParam, int64_t remainingMs,
                              int32_t param1, int32_t param2, const std::array<int32_t, 3>& extra,
                              const TEffectTB* definition) {
  // Id 0 marks a free slot and so cannot be started.
  if (effectId == 0) return 0;
  TEffectOperator* target = nullptr;
  for (int32_t i = 1; i <= count_ && !target; ++i) {
    if (MutableSlot(i)->values_.effectId == effectId) target = MutableSlot(i);
  }
  for (int32_t i = 1; i <= count_ && !target; ++i) {
    if (MutableSlot(i)->values_.effectId == 0) target = MutableSlot(i);
  }
  if (!target) {
    if (count_ >= kSlots) return 0;
    target = MutableSlot(++count_);
  }
  Fill(*target, effectId, byteParam, remainingMs, param1, param2, extra, definition);
  return target->number_;
}

bool TEffectManager::Stop(int32_t effectId) {
  if (effectId == 0) return false;
  for (int32_t i = 1; i <= count_; ++i) {
    TEffectOperator& slot = *MutableSlot(i);
    if (slot.values_.effectId == effectId) {
      // count_ is left as it is, because later slots may still be running.
      slot.Reset();
      return true;
    }
  }
  return false;
}

const TEffectOperator* TEffectManager::FindById(int32_t effectId) const {
  for (int32_t i = 1; i <= count_; ++i) {
    if (Slot(i)->values_.effectId == effectId) return Slot(i);
  }
  return nullptr;
}

const TEffectOperator* TEffectManager::FindByDefinitionId(int32_t definitionId) const {
  for (int32_t i = 1; i <= count_; ++i) {
    const TEffectOperator::Values& v = Slot(i)->values_;
    // A running effect without a definition is passed over; the number compared is the
    // definition's Group, not its effect id.
    if (v.effectId > 0 && v.definition && v.definition->Group() == definitionId) return Slot(i);
  }
  return nullptr;
}

void TEffectManager::Tick() {
  if (count_ <= 0) return;
  const int64_t now = LocalTimeMs();
  if (now - lastTick_ < kTickMs) return;
  // Set to the present time rather than moved on by one step, so a gap of 3500 ms costs an effect
  // one second, not three.
  lastTick_ = now;
  for (int32_t i = 1; i <= count_; ++i) {
    TEffectOperator::Values& v = MutableSlot(i)->values_;
    if (v.effectId == 0) break;
    // An effect started with 2500 ms goes to 1500, 500 and then -500, so the third tick that
    // reaches it stops it.
    v.remainingMs -= kTickMs;
    // Stopping inside the loop is possible because it neither moves slots nor changes count_.
    if (v.remainingMs <= 0) Stop(v.effectId);
  }
}

bool TEffectManager::CheckConditions(const TEffectTB* definition) const {
  if (!definition) return true;
  const int32_t count = definition->Count(1);
  // The capacity bounds the loop even if the definition's count is larger.
  for (int32_t i = 0; i < count && i < TEffectTB::kListCapacity; ++i) {
    const TEffectParam condition = definition->Param(1, i);
    // Ends at the first failure, so the player sees at most one refusal.
    if (!CheckCondition(condition.kind, condition.value)) return false;
  }
  return true;
}

// Kind 0 fails without a notice, and kinds other than 27 and 28 pass. With value 2 the limit is 96
// counts: kind 27 passes from 96 up, kind 28 up to and including 96.
bool TEffectManager::CheckCondition(int32_t type, int32_t value) const {
  if (type == kConditionNever) return false;
  if (type != kConditionOnlineAtLeast && type != kConditionOnlineAtMost) return true;
  if (value <= 0) return true;
  const int64_t limit = int64_t(value) * kCountsPerHour;
  const bool passes =
      type == kConditionOnlineAtLeast ? OnlineTime() >= limit : OnlineTime() <= limit;
  if (!passes) ShowConditionRefusal(type, value);
  return passes;
}

void TEffectManager::ShowConditionRefusal(int32_t type, int32_t value) {
  char text[64];
  if (type == kConditionOnlineAtLeast) {
    // CheckCondition passes values of 0 or less before it gets here, so the texts without hours
    // serve direct calls.
    if (value <= 0) return Reach<ChatPort>().AddNotice("上线时间不足", 0);
    std::snprintf(text, sizeof text, "上线时间不足，需要%d小时", int(value));
  } else if (type == kConditionOnlineAtMost) {
    if (value <= 0) return Reach<ChatPort>().AddNotice("上线时间过高", 0);
    std::snprintf(text, sizeof text, "上线时间高于%d小时,不可使用", int(value));
  } else {
    return;
  }
  Reach<ChatPort>().AddNotice(text, 0);
}

void TEffectManager::SetRoleEffectBits(uint32_t flags, uint32_t bits) {
  // Replaces the whole set; without bit 0 of the flags the earlier set stays.
  if (flags & 1) roleEffectBits_ = bits;
}

bool TEffectManager::HasRoleEffectBit(uint32_t flags, uint32_t bit) const {
  // The bit is an index from 0 to 31, and a shift by 32 or more would be undefined. With a stored
  // set of 5, indexes 0 and 2 answer true and 1 false.
  if (!(flags & 1) || bit >= 32) return false;
  return (roleEffectBits_ >> bit) & 1;
}
