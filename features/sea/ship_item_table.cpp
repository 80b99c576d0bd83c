/*
 * Decodes the ship part table into records and finds a part by its id. ParseShipItems settles how
 * many whole records the bytes hold before ShipItemAt reads at fixed offsets, since ShipItemAt
 * itself checks no size.
 */
#include "features/sea/ship_item_table.h"

#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

// A length byte and up to `most` bytes of text, the length cut to the field.
std::string ShipItemText(const uint8_t* field, size_t most) {
  // A length byte of 200 gives 20 characters, so the name cannot run into the durability byte.
  const size_t length = field[0] <= most ? field[0] : most;
  return std::string(reinterpret_cast<const char*>(field + 1), length);
}

ShipItemRecord ShipItemAt(const uint8_t* r) {
  ShipItemRecord record;
  record.id = r[0];
  record.name = ShipItemText(r + 1, 20);
  record.durability = r[22];
  for (size_t k = 0; k < record.materials.size(); ++k) {
    // Entry k takes four bytes from 24 + 4k, the last one unread: k = 4 has its item at 40 and 41
    // and its count at 42.
    record.materials[k] = {LoadLe16(r + 24 + 4 * k), r[26 + 4 * k]};
  }
  for (size_t k = 0; k < record.skills.size(); ++k) {
    record.skills[k] = {r[44 + 2 * k], r[45 + 2 * k]};
  }
  record.power = int8_t(r[50]);
  record.kind = r[51];
  record.capacity = r[52];
  return record;
}

}  // namespace

std::vector<ShipItemRecord> ParseShipItems(std::string_view file) {
  std::vector<ShipItemRecord> items;
  if (file.size() < 4) {
    if (!file.empty()) WriteErrorLog("ShipItem.dat: no record count");
    return items;
  }
  const int32_t count = LoadLeI32(file.data());
  const size_t present = (file.size() - 4) / kShipItemRecordBytes;
  size_t used = count < 0 ? 0 : size_t(count);
  // A count of 10 in 4 + 3 * 54 = 166 bytes finds 3 records present, so the mismatch is logged and
  // 3 are read.
  if (count < 0 || used > present) {
    char text[128];
    std::snprintf(text, sizeof text, "ShipItem.dat: count %d, %zu records present, %zu used",
                  int(count), present, used > present ? present : used);
    WriteErrorLog(text);
    if (used > present) used = present;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data()) + 4;
  items.reserve(used);
  for (size_t i = 0; i < used; ++i) items.push_back(ShipItemAt(bytes + i * kShipItemRecordBytes));
  return items;
}

std::vector<ShipItemRecord> LoadShipItems() {
  std::string file;
  if (!platform::ReadWholeFile(DataRoot + "dat\\ShipItem.dat", file)) return {};
  return ParseShipItems(file);
}

int32_t IndexOfShipItem(const std::vector<ShipItemRecord>& items, uint8_t partId) {
  // The test comes before the decrement, so the unsigned index stops at 0 and an empty table gives
  // -1.
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i].id == partId) return int32_t(i);
  }
  return -1;
}
