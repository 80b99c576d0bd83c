/*
 * Picks the shop's table file from the map and kind, then decodes its fixed-size records into
 * goods. Loading has three outcomes that callers must tell apart: a missing file gives a value
 * with Found false, an unreadable or short one gives no value and a log line, and a complete one
 * gives a value with Found true.
 */
#include "battle/war/war_shop_table.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

struct WarShopMapRange {
  int32_t first, last;
};

// The maps whose shops keep two tables: kind 3 reads one, every other kind the other.
constexpr WarShopMapRange kWarShopTwoTableMaps[] = {
    {17128, 17129}, {17164, 17172}, {17174, 17175}, {17316, 17333}};
constexpr int32_t kWarShopFirstRosterMap = 17011, kWarShopLastRosterMap = 17090;
constexpr uint8_t kWarShopSecondTableKind = 3;

}  // namespace

std::string DotaStoreFileName(int32_t map, uint8_t kind) {
  // The kind plays no part here; only the two-table maps look at it.
  if (map >= kWarShopFirstRosterMap && map <= kWarShopLastRosterMap) return "dat\\dthing2.tbl";
  for (const WarShopMapRange& r : kWarShopTwoTableMaps)
    if (map >= r.first && map <= r.last)
      return kind == kWarShopSecondTableKind ? "dat\\dthing4.tbl" : "dat\\dthing3.tbl";
  if (map == 17339) return "dat\\dthing5.tbl";
  if (map == 17341) return "dat\\dthing6.tbl";
  return "dat\\dthing.tbl";
}

std::optional<DotaStoreGoods> LoadDotaStoreTable(const std::string& fileName) {
  DotaStoreGoods goods;
  const std::string path = DataRoot + fileName;
  if (!platform::FileExists(path)) return goods;
  std::string bytes;
  // Checking the size once lets the loop read 500 x 96 = 48,000 bytes without a test per record;
  // bytes beyond that are ignored.
  if (!platform::ReadWholeFile(path, bytes) || bytes.size() < kDotaStoreFileBytes) {
    char line[160];
    std::snprintf(line, sizeof line, "%s holds %zu bytes, not %zu: the war shop stays closed",
                  fileName.c_str(), bytes.size(), kDotaStoreFileBytes);
    WriteClientLog(line);
    return std::nullopt;
  }
  for (size_t i = 0; i < kDotaStoreEntries; ++i) {
    // Record 2 starts at byte 192: its id is in 192..193, its count in 195 and its price in
    // 196..199.
    const char* record = bytes.data() + i * kDotaStoreRecordBytes;
    DotaStoreEntry& e = goods.Table[i];
    e.ItemId = int16_t(LoadLe16(record));
    e.Count = uint8_t(record[3]);
    e.Price = LoadLeI32(record + 4);
  }
  goods.Found = true;
  return goods;
}
