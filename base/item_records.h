// The item records the server keeps for single pieces (bonus entries set into gear), sent to the
// client in batches of 47-byte records and kept by key for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/globals.h"

inline constexpr size_t kItemRecordSize = 47;
inline constexpr int kItemRecordCapacity = 500;

class ItemRecord {
 public:
  uint16_t Key() const;
  uint16_t ItemId() const;
  uint8_t EntryCount() const;  // 1..5
  // Entry 1..5: its bonus kind (1..5) and value.
  uint8_t EntryKind(int entry) const;
  uint16_t EntryValue(int entry) const;

  std::array<uint8_t, kItemRecordSize> bytes{};
};

class TItemRecordTable {
 public:
  // Consecutive records: each replaces the record of its key or is appended. A new key when
  // the table is full, and a trailing part shorter than a record, are dropped and logged.
  void Store(std::string_view records);
  int32_t Count() const { return count_; }
  // 1-based position of the record with that key; -1 when absent.
  int32_t Find(uint16_t key) const;
  const ItemRecord& Record(int32_t n) const { return records_[size_t(n - 1)]; }

 private:
  std::array<ItemRecord, kItemRecordCapacity> records_{};
  int32_t count_ = 0;
};

inline Global<TItemRecordTable> ItemRecords;
