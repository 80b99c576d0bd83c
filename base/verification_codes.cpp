/*
 * Builds the code table at compile time and finds a code by splitting a 16-bit number into group
 * and entry. One running state feeds the whole table, so a change to the seed, the shifts, the
 * symbols or the loop order alters the codes.
 */
#include "base/verification_codes.h"

#include <array>

namespace {

constexpr int32_t kCodeGroups = 100, kCodeEntries = 100, kCodeLength = 4;
constexpr char kSymbols[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
constexpr uint32_t kSymbolCount = sizeof kSymbols - 1;

using CodeTable = std::array<std::array<char, kCodeLength>, kCodeGroups * kCodeEntries>;

// A fixed mixing of the index, so that neighbouring codes look unrelated.
consteval CodeTable MakeTable() {
  CodeTable table{};
  uint32_t state = 0x2545F491u;
  for (auto& code : table) {
    for (char& c : code) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      c = kSymbols[state % kSymbolCount];
    }
  }
  return table;
}

constexpr CodeTable kCodes = MakeTable();

}  // namespace

std::optional<std::string> VerificationCode(uint16_t number) {
  const int32_t group = number >> 8, entry = number & 0xFF;
  if (group < 1 || group > kCodeGroups || entry < 1 || entry > kCodeEntries) return std::nullopt;
  // Both parts count from 1: 0x0203 is group 2, entry 3, and reads index 1 * 100 + 2 = 102.
  const auto& code = kCodes[size_t((group - 1) * kCodeEntries + (entry - 1))];
  return std::string(code.begin(), code.end());
}
