#include "world/scene/npc_table.h"

#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"
#include "platform/sysinfo.h"

namespace {

constexpr int32_t kFirstFile = 3, kSecondFile = 4;
constexpr size_t kNumbers = 65536;
constexpr int32_t kNone = -1;

std::string FileName(int32_t n) {
  return "Npc" + std::to_string(n) + ".Dat";
}

// Reads file n into `records` and descrambles records 1 and on; a missing or unreadable file
// shows its box and leaves `records` as it was.
void ReadNpcFile(int32_t n, std::vector<NpcRecord>& records) {
  const std::string name = FileName(n);
  std::string path = DataRoot + "Dat\\" + name;
  if (!platform::FileExists(path)) path = name;
  if (!platform::FileExists(path)) {
    platform::ShowMessageBox(name + "档不存在");
    return;
  }
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) {
    platform::ShowMessageBox(name + "读档错误");
    return;
  }
  size_t count = bytes.size() / NpcRecord::kSize;
  if (const size_t rest = bytes.size() % NpcRecord::kSize) {
    WriteErrorLog(name + ": a trailing part of " + std::to_string(rest) +
                  " bytes is no whole record and is ignored");
  }
  const size_t capacity = size_t(TNpcTable::kLastIndex) + 1;
  if (count > capacity) {
    WriteErrorLog(name + ": " + std::to_string(count - capacity) +
                  " records beyond index 10000 are refused");
    count = capacity;
  }
  // An empty file still leaves the record that failed lookups read.
  records.assign(std::max<size_t>(count, 1), NpcRecord{});
  for (size_t i = 0; i < count; ++i) {
    std::copy_n(bytes.data() + i * NpcRecord::kSize, NpcRecord::kSize, records[i].bytes.data());
    if (i == 0) continue;  // the leading record is kept as read
    ScrambleNpcRecord(records[i]);
    if (n == kSecondFile) records[i].DropNameLead();
  }
}

bool ByNumber(const NpcRecord& a, const NpcRecord& b) {
  return a.Number() < b.Number();
}

}  // namespace

void TNpcTable::LoadNpcTable(int32_t kind) {
  if (kind == 0 || kind == 1) ReadNpcFile(kFirstFile, table_);
  if (kind == 0 || kind == 2) ReadNpcFile(kSecondFile, second_);
  if (kind == 0) MergeSecond();
}

// Each record of the second file, in file order, overwrites the table's first record of its
// number or goes in before the first greater number, so the table stays sorted and the second
// file wins. One pass does it: the last record of every number of the second file is found
// first, then both lists are merged.
void TNpcTable::MergeSecond() {
  if (second_.size() < 2) return;
  if (table_.empty()) table_.emplace_back();
  if (!std::is_sorted(table_.begin() + 1, table_.end(), ByNumber)) {
    WriteErrorLog(FileName(kFirstFile) + " is not in number order and is sorted");
    std::stable_sort(table_.begin() + 1, table_.end(), ByNumber);
  }
  std::vector<bool> inTable(kNumbers);
  for (size_t i = 1; i < table_.size(); ++i) inTable[table_[i].Number()] = true;
  // Per number, the second file's record that wins; new numbers are taken while there is room.
  std::vector<int32_t> winner(kNumbers, kNone);
  size_t count = table_.size() - 1;
  size_t refused = 0;
  for (size_t r = 1; r < second_.size(); ++r) {
    const uint16_t number = second_[r].Number();
    if (!inTable[number] && winner[number] == kNone) {
      if (count == size_t(kLastIndex)) {
        ++refused;
        continue;
      }
      ++count;
    }
    winner[number] = int32_t(r);
  }
  if (refused) {
    WriteErrorLog(FileName(kSecondFile) + ": " + std::to_string(refused) +
                  " records beyond index 10000 are refused");
  }
  std::vector<NpcRecord> merged;
  merged.reserve(count + 1);
  merged.push_back(table_[0]);
  size_t next = 0;  // the next number to look at for a new record
  const auto addNewBelow = [&](size_t limit) {
    for (; next < limit; ++next) {
      if (!inTable[next] && winner[next] != kNone) merged.push_back(second_[size_t(winner[next])]);
    }
  };
  for (size_t i = 1; i < table_.size(); ++i) {
    const uint16_t number = table_[i].Number();
    addNewBelow(number);
    int32_t& overwrite = winner[number];
    if (overwrite != kNone) {
      merged.push_back(second_[size_t(overwrite)]);
      overwrite = kNone;  // only the first record of the number
    } else {
      merged.push_back(table_[i]);
    }
  }
  addNewBelow(kNumbers);
  table_ = std::move(merged);
}

uint16_t TNpcTable::FindNpcRecord(uint16_t number) const {
  // Index 0 is no sorted record, so it is never an answer.
  int32_t left = 1, right = Count();
  while (right - left > 13) {
    const int32_t middle = left + (right - left) / 2;
    const uint16_t found = table_[size_t(middle)].Number();
    if (number > found) {
      left = middle + 1;
    } else if (number < found) {
      right = middle - 1;
    } else {
      return uint16_t(middle);
    }
  }
  for (int32_t i = left; i <= right; ++i) {
    if (table_[size_t(i)].Number() == number) return uint16_t(i);
  }
  return 0;
}
