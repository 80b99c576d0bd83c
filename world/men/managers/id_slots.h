// Records kept by their 16-bit id in a fixed number of slots, as the sect and organisation
// managers keep theirs: a new id takes the first free slot, and the used count drops back past
// the free slots at its end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

template <class Record, int32_t Capacity>
class IdSlots {
 public:
  int32_t IndexOf(uint16_t id) const {
    for (int32_t i = 0; i < usedCount_; ++i)
      if (slots_[size_t(i)] && slots_[size_t(i)]->id == id) return i;
    return -1;
  }
  Record* At(int32_t index) const {
    if (index < 0 || index >= usedCount_) return nullptr;
    return slots_[size_t(index)].get();
  }
  // A fresh record for the id, replacing one held before (so that a look-up never finds a stale
  // twin); -1 when every slot holds a record.
  int32_t Add(uint16_t id) {
    int32_t at = IndexOf(id);
    if (at < 0) {
      for (int32_t i = 0; i < usedCount_ && at < 0; ++i)
        if (!slots_[size_t(i)]) at = i;
      if (at < 0) {
        if (usedCount_ >= Capacity) return -1;
        at = usedCount_++;
      }
      ++count_;
    }
    slots_[size_t(at)] = std::make_unique<Record>();
    slots_[size_t(at)]->id = id;
    return at;
  }
  void Remove(uint16_t id) {
    const int32_t at = IndexOf(id);
    if (at < 0) return;
    slots_[size_t(at)].reset();
    --count_;
    while (usedCount_ > 0 && !slots_[size_t(usedCount_ - 1)]) --usedCount_;
  }
  int32_t UsedCount() const { return usedCount_; }
  int32_t Count() const { return count_; }

 private:
  int32_t usedCount_ = 0;
  int32_t count_ = 0;
  std::array<std::unique_ptr<Record>, Capacity> slots_;
};
