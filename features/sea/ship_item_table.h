// The ship parts of "dat\ShipItem.dat": read by the ship manager and by the shipyard screens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ShipItemMaterial {
  uint16_t item = 0;  // 0 none
  uint8_t count = 0;
};

struct ShipItemSkill {
  uint8_t skill = 0;  // life-skill number, 0 none
  uint8_t level = 0;
};

// One 54-byte record.
struct ShipItemRecord {
  uint8_t id = 0;  // the part's category is id / 10
  std::string name;  // GBK, up to 20 bytes
  uint8_t durability = 0;
  std::array<ShipItemMaterial, 5> materials{};
  std::array<ShipItemSkill, 3> skills{};
  int8_t power = 0;  // added to the ship's part sum
  uint8_t kind = 0;
  uint8_t capacity = 0;
};

inline constexpr size_t kShipItemRecordBytes = 54;

// The records of a whole file's bytes: a count (4 bytes) and the records. A count past the
// records present is cut to them and logged; a negative count gives none, logged.
std::vector<ShipItemRecord> ParseShipItems(std::string_view file);
// "dat\ShipItem.dat" under the data root; a missing file gives an empty table.
std::vector<ShipItemRecord> LoadShipItems();
// The last record with that part id, or -1.
int32_t IndexOfShipItem(const std::vector<ShipItemRecord>& items, uint8_t partId);
