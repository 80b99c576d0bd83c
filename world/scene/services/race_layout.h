// The zone layouts of race and bomb battles: which battles have one, the map they are fought
// on, and the file of 3000 four-byte records [model][placement byte 1][placement byte 2][unused]
// whose non-empty records place the zone's models.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RaceLayoutRecord {
  uint8_t model = 0;  // zone model number, never 0 here
  uint8_t byte1 = 0, byte2 = 0;
  bool operator==(const RaceLayoutRecord&) const = default;
};

inline constexpr size_t kRaceLayoutBytes = 12000;

// Kinds 11 and 15, and kind 12 on the race maps 999901 .. 999903, lay a race zone out.
bool HasRaceLayout(uint8_t battleKind, int32_t battleMap);
// The layout map of a race map: 999901/999911 -> 9601 .. 999903/999913 -> 9603, 999914 -> 9604,
// 999915 -> 9605; any other map is its own.
int32_t RaceLayoutMap(int32_t battleMap);
// "dat\Bomb<n>.dat" for kind 15, else "dat\NpcRace<n>.dat", n the layout map modulo 9600.
std::string RaceLayoutFileName(uint8_t battleKind, int32_t layoutMap);
// The placed records of a layout file, in file order. A missing file places nothing; a short
// one reads as zeros after its end and a long one only to 12,000 bytes, each with a log line.
std::vector<RaceLayoutRecord> ReadRaceLayout(const std::string& path);
