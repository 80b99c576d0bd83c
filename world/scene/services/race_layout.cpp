/*
 * Settles, names and reads the zone layout of a race or bomb battle. The battle's kind and map
 * decide whether it has one, the map is reduced to a layout map, that number gives the file name,
 * and the file yields the models to place. The functions keep no state between calls.
 */
#include "world/scene/services/race_layout.h"

#include <cstdio>

#include "base/file_log.h"
#include "platform/files.h"

bool HasRaceLayout(uint8_t battleKind, int32_t battleMap) {
  if (battleKind == 11 || battleKind == 15) return true;
  return battleKind == 12 && battleMap >= 999901 && battleMap <= 999903;
}

int32_t RaceLayoutMap(int32_t battleMap) {
  switch (battleMap) {
    case 999901:
    case 999911:
      return 9601;
    case 999902:
    case 999912:
      return 9602;
    case 999903:
    case 999913:
      return 9603;
    case 999914:
      return 9604;
    case 999915:
      return 9605;
    default:
      return battleMap;
  }
}

std::string RaceLayoutFileName(uint8_t battleKind, int32_t layoutMap) {
  char name[48];
  std::snprintf(name, sizeof name, "dat\\%s%d.dat", battleKind == 15 ? "Bomb" : "NpcRace",
                int(layoutMap % 9600));
  return name;
}

std::vector<RaceLayoutRecord> ReadRaceLayout(const std::string& path) {
  std::string bytes;
  if (!platform::ReadWholeFile(path, bytes)) return {};
  if (bytes.size() != kRaceLayoutBytes) {
    char line[160];
    std::snprintf(line, sizeof line, "race layout %s: %zu bytes, %zu read", path.c_str(),
                  bytes.size(), kRaceLayoutBytes);
    WriteErrorLog(line);
    // Makes short and long files alike exactly 12,000 bytes, so the loop can read at + 1 and at +
    // 2 without a bounds check.
    bytes.resize(kRaceLayoutBytes, '\0');
  }
  std::vector<RaceLayoutRecord> placed;
  for (size_t at = 0; at < kRaceLayoutBytes; at += 4) {
    const uint8_t model = uint8_t(bytes[at]);
    // A skipped record's position is lost; only the order of the placed ones survives.
    if (model != 0) placed.push_back({model, uint8_t(bytes[at + 1]), uint8_t(bytes[at + 2])});
  }
  return placed;
}
