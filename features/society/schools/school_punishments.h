// The school's automatic punishments: the record of one criterion as the server sends and takes
// it, and the checks the master's punishment page must pass before it is saved.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One criterion's punishment, 11 bytes: [set:1][low:4][high:4][kind:1][minutes:1], signed
// little-endian ranges. Kinds: 1 jail, 2 no martial arts learning, 3 no school channel.
struct PunishRd {
  static constexpr size_t kBytes = 11;
  uint8_t set = 0;
  int32_t low = 0, high = 0;
  uint8_t kind = 0;
  uint8_t minutes = 0;
};

// The five criteria: PK value, killing fellow members, eating meat, slaughter aura, good/evil.
inline constexpr int32_t kPunishCriteria = 5;
// The criteria with a range, and the two range fields of each (low, high) among the six fields.
inline constexpr int32_t kPkCriterion = 1, kSlaughterCriterion = 4, kGoodEvilCriterion = 5;
inline constexpr int32_t kRangeFields = 6;
// -1 for a criterion without a range.
int32_t LowFieldOf(int32_t criterion);

PunishRd ReadPunish(std::string_view bytes);  // the first 11 bytes; a shorter text reads 0
std::string PunishBytes(const PunishRd& punish);

// A field's number: an optional "-" and digits once trimmed; none otherwise.
std::optional<int32_t> RangeNumber(std::string_view field);

// The punishment page as the master left it; criterion c at index c - 1.
struct PunishEdit {
  std::array<bool, kPunishCriteria> ticked{};
  std::array<uint8_t, kPunishCriteria> kind{};
  std::array<uint8_t, kPunishCriteria> minutes{};
  std::array<std::string, kRangeFields> fields;  // PK low, high, slaughter low, high, good/evil
};

// The first check that fails: the field to focus (-1 none) and the notice.
struct PunishRefusal {
  int32_t field = -1;
  std::string notice;
};
std::optional<PunishRefusal> CheckPunishments(const PunishEdit& edit);

// The ticked criterion's record as sent: set, its range (0 and 0 without one), kind, minutes.
PunishRd EditedPunish(const PunishEdit& edit, int32_t criterion);
