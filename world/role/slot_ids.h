// The id index beside a manager's slots: which slot holds the object of an id, and from where
// an empty slot is looked for. A whole map's men arrive in one message, so neither lookup may
// scan the table per object.
#pragma once

#include <cstdint>
#include <unordered_map>

class SlotIds {
 public:
  // The slot holding the id; -1 when none.
  int32_t Find(int32_t id) const {
    const auto it = slots_.find(id);
    return it == slots_.end() ? -1 : it->second;
  }
  void Add(int32_t id, int32_t index) { slots_[id] = index; }
  // The slot is emptied: the id goes, and the slot may be the first empty one again.
  void Remove(int32_t id, int32_t index) {
    slots_.erase(id);
    if (index < firstFree_) firstFree_ = index;
  }
  void Clear() {
    slots_.clear();
    firstFree_ = 0;
  }

  // The first empty slot below end (end when every one holds an object). Slots below the hint
  // are known to be filled, so the scans of a filling table add up to one pass.
  template <class Slots>
  int32_t FirstFree(const Slots& slots, int32_t end) const {
    int32_t i = firstFree_;
    while (i < end && slots[size_t(i)]) ++i;
    firstFree_ = i;
    return i;
  }

 private:
  std::unordered_map<int32_t, int32_t> slots_;
  mutable int32_t firstFree_ = 0;
};
