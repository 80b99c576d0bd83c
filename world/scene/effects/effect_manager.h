// The own role's running timed effects: fifty slots that the server's effect messages start and
// stop, that the scene drawing counts down once a second, and that item use asks whether an
// effect of a definition number still runs. Also the use conditions of an effect definition
// (two of them compare with the online counter) and the own role's effect bit set.
#pragma once

#include <array>
#include <cstdint>

#include "base/effect_table.h"
#include "base/globals.h"

// One effect slot.
class TEffectOperator {
 public:
  explicit TEffectOperator(int32_t number = 0) : number_(number) {}

  // Clears the definition, the flag and every value.
  void Reset();
  // Fills the slot; without a definition it is looked up by the effect id.
  void Set(int32_t effectId, const TEffectTB* definition);

  struct Values {
    const TEffectTB* definition = nullptr;
    int64_t remainingMs = 0;
    int32_t param1 = 0, param2 = 0;
    int32_t effectId = 0;  // 0: the slot is free
    uint8_t byteParam = 0;
    std::array<int32_t, 3> extra{};
    bool active = false;
  };
  // A copy of the slot's values, for the effect list.
  Values Snapshot() const { return values_; }
  int32_t Number() const { return number_; }

 private:
  friend class TEffectManager;
  int32_t number_;
  Values values_;
};

class TEffectManager : public TEffectBasicManager {
 public:
  static constexpr int32_t kSlots = 50;
  static constexpr int64_t kTickMs = 1000;

  TEffectManager();

  // Count 0 and every slot reset.
  void Clear();
  // Starts (or restarts, in the slot that runs it) an effect; the slot number, 0 for effect id
  // 0 or with all fifty slots in use.
  int32_t Start(int32_t effectId, uint8_t byteParam, int64_t remainingMs, int32_t param1,
                int32_t param2, const std::array<int32_t, 3>& extra,
                const TEffectTB* definition = nullptr);
  // Frees the first slot that runs the effect; false for none or for id 0.
  bool Stop(int32_t effectId);
  const TEffectOperator* FindById(int32_t effectId) const;
  // The first running slot whose definition has this definition number.
  const TEffectOperator* FindByDefinitionId(int32_t definitionId) const;
  int32_t Count() const { return count_; }
  // Slots 1..50; null outside.
  const TEffectOperator* Slot(int32_t number) const;
  // Once per second of the local clock: each running slot up to the first free one loses
  // exactly one second, and a slot that runs out is stopped.
  void Tick();

  // Every condition of the definition passes; true without a definition.
  bool CheckConditions(const TEffectTB* definition) const;
  bool CheckCondition(int32_t type, int32_t value) const;
  static void ShowConditionRefusal(int32_t type, int32_t value);

  // The own role's effect bit set, stored and read only with bit 0 of the flags set.
  void SetRoleEffectBits(uint32_t flags, uint32_t bits);
  bool HasRoleEffectBit(uint32_t flags, uint32_t bit) const;

  // The scratch slot item use fills before it tests an item's conditions.
  TEffectOperator scratch;

 private:
  TEffectOperator* MutableSlot(int32_t number);
  void Fill(TEffectOperator& slot, int32_t effectId, uint8_t byteParam, int64_t remainingMs,
            int32_t param1, int32_t param2, const std::array<int32_t, 3>& extra,
            const TEffectTB* definition);

  std::array<TEffectOperator, kSlots> slots_;
  int32_t count_ = 0;
  int64_t lastTick_ = 0;
  uint32_t roleEffectBits_ = 0;
};

inline Global<TEffectManager> EffectManager;
