/*
 * Cuts a received batch into fixed-size records and files them by key, reading fields straight
 * from the raw little-endian bytes. Positions handed out count from 1, while the array behind them
 * counts from 0.
 */
#include "base/item_records.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"

namespace {

constexpr size_t kEntriesAt = 10, kEntrySize = 4;
constexpr int kEntries = 5;

// Entry numbers outside 1 to 5 are pulled to the nearest end, so reads stay inside the record.
// Entry 1 starts at byte 10, entry 5 at 26.
size_t EntryAt(int entry) {
  return kEntriesAt + size_t(std::clamp(entry, 1, kEntries) - 1) * kEntrySize;
}

}  // namespace

uint16_t ItemRecord::Key() const {
  return LoadLe16(bytes.data());
}
uint16_t ItemRecord::ItemId() const {
  return LoadLe16(bytes.data() + 3);
}
uint8_t ItemRecord::EntryCount() const {
  return bytes[5];
}
uint8_t ItemRecord::EntryKind(int entry) const {
  return bytes[EntryAt(entry)];
}
uint16_t ItemRecord::EntryValue(int entry) const {
  return LoadLe16(bytes.data() + EntryAt(entry) + 2);
}

void TItemRecordTable::Store(std::string_view records) {
  size_t at = 0;
  for (; at + kItemRecordSize <= records.size(); at += kItemRecordSize) {
    ItemRecord record;
    std::copy_n(records.data() + at, kItemRecordSize, record.bytes.begin());
    // Searching for each record in turn lets a key repeated within one batch replace its earlier
    // copy.
    const int32_t found = Find(record.Key());
    if (found > 0) {
      records_[size_t(found - 1)] = record;
    } else if (count_ < kItemRecordCapacity) {
      records_[size_t(count_++)] = record;
    } else {
      char line[96];
      std::snprintf(line, sizeof line, "item records: the table is full, key %u dropped",
                    unsigned(record.Key()));
      WriteErrorLog(line);
    }
  }
  if (at < records.size())
    WriteErrorLog("item records: a trailing part shorter than a record is dropped");
}

// Searches only the filled part; unused slots hold key 0 and must not match.
int32_t TItemRecordTable::Find(uint16_t key) const {
  for (int32_t n = 1; n <= count_; ++n) {
    if (records_[size_t(n - 1)].Key() == key) return n;
  }
  return -1;
}
