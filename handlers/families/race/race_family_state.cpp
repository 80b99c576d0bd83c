#include "handlers/families/race/race_family_state.h"

#include "base/errors.h"

namespace {

template <size_t Bytes>
size_t FlagByte(int32_t n) {
  if (n == 0) throw RangeError("flag 0 of a flag set");
  return size_t(n - 1) / 8;
}

}  // namespace

uint8_t FlagMask(bool set, int32_t bit) {
  const uint8_t mask = uint8_t(1u << (bit & 7));
  return set ? mask : uint8_t(~mask);
}

template <size_t Bytes>
void RaceFlagSet<Bytes>::Set(int32_t n, bool on) {
  if (n > kFlags || n < 0) return;
  uint8_t& b = bytes[FlagByte<Bytes>(n)];
  if (on)
    b |= FlagMask(true, n % 8);
  else
    b &= FlagMask(false, n % 8);
}

template <size_t Bytes>
bool RaceFlagSet<Bytes>::Has(int32_t n) const {
  if (n > kFlags || n < 0) return false;
  return (bytes[FlagByte<Bytes>(n)] & FlagMask(true, n % 8)) != 0;
}

template struct RaceFlagSet<5>;
template struct RaceFlagSet<800>;
template struct RaceFlagSet<50>;

RaceFamilyState& RaceFamily() {
  if (!RaceFamilyStateHolder) RaceFamilyStateHolder.Create();
  return *RaceFamilyStateHolder;
}

void SetEventFlag(int32_t n, bool set) {
  RaceFamily().eventFlags.Set(n, set);
}
bool HasEventFlag(int32_t n) {
  return RaceFamily().eventFlags.Has(n);
}
uint16_t GetServerValue(uint8_t key) {
  for (const RaceFamilyState::DailyRecord& record : RaceFamily().dailyRecords)
    if (record.byte == key) return record.word;
  return 0;
}
void SetCard(int32_t n, bool set) {
  RaceFamily().cards.Set(n, set);
}
bool HasCard(int32_t set, int32_t card) {
  return RaceFamily().cards.Has((set - 1) * 16 + card);
}
void SetCardSetClaimed(int32_t n, bool set) {
  RaceFamily().cardSets.Set(n, set);
}
bool IsCardSetClaimed(int32_t n) {
  return RaceFamily().cardSets.Has(n);
}

void HolyBeastPicture(int32_t n) {
  if (n < 1 || n > 8) throw RangeError("holy-beast record " + std::to_string(n));
  static constexpr int32_t kUnfed[8] = {41051, 41053, 41054, 41056, 41052, 41391, 41392, 41393};
  HolyBeastRecord& beast = RaceFamily().holyBeasts[size_t(n - 1)];
  const int32_t series = beast.series, level = beast.level;
  if (series == 0) {
    beast.picture = kUnfed[n - 1];
  } else if (n <= 5) {
    const int32_t c = level + (series - 1) * 5;
    if (c > 255) throw RangeError("holy-beast growth past 255");
    beast.picture = 44000 + (n - 1) * 15 + c;
  } else if (level < 6) {
    // Beasts 6 to 8 grow in three stages of two steps.
    beast.picture = 41391 + (n - 6) + 3 * (level < 2 ? 0 : level < 4 ? 1 : 2);
  }
}
