// The war shop's goods: one table of 500 records read from the table file of the own map and the
// shop kind when the shop opens.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct DotaStoreEntry {
  int16_t ItemId = 0;  // 0 empty
  uint8_t Count = 0;
  int32_t Price = 0;
};

inline constexpr size_t kDotaStoreEntries = 500, kDotaStoreRecordBytes = 96,
                        kDotaStoreFileBytes = kDotaStoreEntries * kDotaStoreRecordBytes;

using DotaStoreTable = std::array<DotaStoreEntry, kDotaStoreEntries>;

// The goods read for a shop; a missing file gives no goods and no own items either.
struct DotaStoreGoods {
  bool Found = false;
  DotaStoreTable Table{};
};

// The table file's name under the data folder for a map and a shop kind.
std::string DotaStoreFileName(int32_t map, uint8_t kind);

// The goods of the file: not found when the file is missing; none (logged) when it holds fewer
// than 48,000 bytes.
std::optional<DotaStoreGoods> LoadDotaStoreTable(const std::string& fileName);
