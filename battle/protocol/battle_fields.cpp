/*
 * Turns battle message fields into numbers and back, tests the fighter status word, and decides on
 * item pick-up and the trace. The readers look only at the leading bytes of a field and ignore the
 * rest. The pick-up and trace checks read the shared BattleState, test it for null first and
 * change nothing.
 */
#include "battle/protocol/battle_fields.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "net/byte_helpers.h"
#include "net/check_bytes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "world/role/own_role.h"

bool ReadBool(std::string_view field) {
  if (field.empty()) throw RangeError("flag field is empty");
  return field[0] == 1;
}

std::string PackWord16(uint16_t value) {
  return PackWord(value);
}

uint16_t ReadWord(std::string_view field) {
  return field.size() < 2 ? 0 : uint16_t(BytesToNumber(field.substr(0, 2)));
}

std::string PackLong32(int32_t value) {
  return PackLong(value);
}

int32_t ReadLong(std::string_view field) {
  return field.size() < 4 ? 0 : BytesToNumber(field.substr(0, 4));
}

namespace {

// The status kind each bit of the status word stands for first; kinds 21..26 share the bits
// of kinds 5, 9, 7, 4, 1 and 8.
constexpr std::array<uint8_t, 16> kBitKinds = {5, 9, 7,  4,  1,  8,  27, 2,
                                               6, 3, 10, 11, 12, 13, 16, 14};
constexpr std::array<uint8_t, 6> kSharedKinds = {5, 9, 7, 4, 1, 8};  // of kinds 21..26

int StatusBit(uint32_t kind) {
  // Kind 21 becomes 5 and so bit 0; kind 26 becomes 8 and so bit 5.
  if (kind >= 21 && kind <= 26) kind = kSharedKinds[kind - 21];
  for (size_t bit = 0; bit < kBitKinds.size(); ++bit) {
    if (kBitKinds[bit] == kind) return int(bit);
  }
  return -1;
}

constexpr uint8_t kGuardedKind = 14;
constexpr int32_t kGuardedMap = 1739700;
constexpr uint16_t kGuardedItem = 58994;

constexpr std::array<int32_t, 3> kTraceRoles = {10001, 10002, 10003};

}  // namespace

bool TestStatusKind(uint32_t kind, uint32_t statusWord) {
  if (kind == 0 || kind > 27) return false;
  const int bit = StatusBit(kind);
  // Kinds 15 and 17..20 pass the range test but give -1, and shifting by a negative count is
  // undefined, so the sign is tested first.
  return bit >= 0 && (statusWord >> bit & 1) != 0;
}

uint8_t BattleCheckByte(int32_t variant) {
  return variant >= 1 && variant <= 12 ? CheckByteByNumber(variant) : 0;
}

bool MayPickUpInBattle() {
  if (!BattleState) return false;
  // With no role object the item cannot be counted, and pick-up stays allowed.
  return !(BattleState->BattleKind == kGuardedKind && BattleState->MapId == kGuardedMap &&
           wb_Role1 && wb_Role1->CountItemById(kGuardedItem) > 0);
}

void AppendBattleLog(const std::string& text) {
  const platform::LocalTime now = platform::GetLocalTime();
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  const std::string line = text + " " + time + "\r\n";
  platform::File file;
  if (!file.Open("ab198.txt", platform::File::Mode::Append) ||
      !file.Write(line.data(), line.size())) {
    WriteErrorLog("battle trace: ab198.txt could not be written");
  }
}

bool BattleTraceWanted() {
  // The null test must precede the read of Players[0]; with the switch off, nothing else is
  // evaluated.
  return BattleTraceSwitch && BattleState &&
         std::find(kTraceRoles.begin(), kTraceRoles.end(), BattleState->Players[0].ManId) !=
             kTraceRoles.end();
}
