/*
 * Converts role-record integers to and from bytes through the shared message helpers, and maps
 * small codes and percentages.
 */
#include "world/role/role_packers.h"

#include <algorithm>

#include "base/errors.h"
#include "base/msg_helpers.h"
#include "net/byte_helpers.h"
#include "world/role/own_role.h"

std::string RolePackWord(uint16_t value) {
  return PackWord(value);
}
std::string RolePackInt(int32_t value) {
  return PackLong(value);
}

int32_t RoleIntAt(std::string_view text, int32_t p) {
  if (p < 1) throw RangeError("RoleIntAt: position before the text");
  // Clamping the start keeps substr from throwing; a position past the end hands MsgReadInt an
  // empty view.
  return MsgReadInt(text.substr(std::min(size_t(p - 1), text.size())));
}

bool IsItemKind42(uint8_t kind) {
  return kind == 42;
}

uint8_t PercentBand(uint8_t value) {
  if (value < 25) return 3;
  if (value < 50) return 4;
  if (value <= 75) return 0;
  if (value <= 100) return 2;
  return 0;
}

int32_t Twb_Role::MapAttributeCode(int32_t code) {
  // Extended codes that address the basic skills 5-14 (codes 110-129).
  struct Fold {
    int32_t first, last, shift;
  };
  // The four ranges close up into 110-115, 116-119, 120-121 and 122-129; for example, 144 becomes
  // 120.
  constexpr Fold kFolds[] = {{120, 125, 10}, {130, 133, 14}, {144, 145, 24}, {155, 162, 33}};
  for (const Fold& f : kFolds) {
    if (code >= f.first && code <= f.last) return code - f.shift;
  }
  return code;
}
