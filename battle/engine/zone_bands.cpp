// The safe zone and the buffer zone of the headquarters battles: bands of whole rows at the far
// end of the field. A fighter may move freely inside a zone he already stands in; the attacking
// camp and the tally holders never enter the buffer zone from outside, the other camps never the
// safe zone. One refusal gives one notice: the marking sets the flag, the notice clears it.
#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr int32_t kNoZone = -1;
constexpr int32_t kBufferRows = 2;
constexpr int32_t kOrdinarySafeRow = 90;
constexpr uint8_t kZoneKinds[] = {5, 11, 13, 15};
constexpr uint8_t kZoneHqKind = 5;
constexpr uint8_t kZoneBombKind = 15;
constexpr uint8_t kAttackingCamp = 1;
constexpr uint8_t kZoneMoveCommand = 1, kZoneJumpCommand = 18;
constexpr uint8_t kZoneAreaCommands[] = {2, 3, 4, 5, 6, 27};

// The headquarters maps 9606..9613 have their own safe rows, in battle kind 5 only.
constexpr int32_t kFirstHqMap = 9606, kLastHqMap = 9613;
constexpr int32_t kHqSafeRows[] = {149, 153, 151, 152, 147, 147, 151, 152};

int32_t SafeZoneFirstRow(uint8_t kind, int32_t map) {
  if (map >= kFirstHqMap && map <= kLastHqMap)
    return kind == kZoneHqKind ? kHqSafeRows[map - kFirstHqMap] : kNoZone;
  return ListHas(kZoneKinds, kind) ? kOrdinarySafeRow : kNoZone;
}

void ZoneNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

bool TLUMEK_Fight::IsSafeZoneCell(int32_t row) const {
  const int32_t first = SafeZoneFirstRow(BattleKind, MapId);
  return first != kNoZone && row >= first;
}

bool TLUMEK_Fight::IsBufferZoneCell(int32_t row) const {
  const int32_t first = SafeZoneFirstRow(BattleKind, MapId);
  return first != kNoZone && row >= first - kBufferRows;
}

void TLUMEK_Fight::ClearZoneMoveMark(int32_t row, int32_t column) {
  if (!ListHas(kZoneKinds, BattleKind) || BattleKind == kZoneBombKind) return;
  if (!InRecords(row, column)) return;
  const Human& own = Players[0];
  CellRecord& cell = CellRecordAt(row, column);
  const auto refuse = [&](bool ownInside, bool cellInside) {
    if (ownInside || !cellInside || cell.MoveMark == 0) return;
    cell.MoveMark = 0;
    ZoneMoveRefused = 1;
  };
  if (own.Camp == kAttackingCamp || own.HoldsTally != 0)
    refuse(IsBufferZoneCell(own.CellY), IsBufferZoneCell(row));
  if (own.Camp != kAttackingCamp) refuse(IsSafeZoneCell(own.CellY), IsSafeZoneCell(row));
}

void TLUMEK_Fight::NoteZoneMove(int32_t row, int32_t column) {
  if (BattleKind != kZoneHqKind && BattleKind != kZoneBombKind) return;
  if (!InRecords(row, column)) return;
  const Human& own = Players[0];
  const bool walking = PendingCommand == kZoneMoveCommand;
  if ((walking || PendingCommand == kZoneJumpCommand) && CellRecordAt(row, column).MoveMark != 0 &&
      IsSafeZoneCell(own.CellY) && !IsSafeZoneCell(row))
    ZoneNotice("你已离开安全区域,将不再受到保护");
  const bool attacking = own.Camp == kAttackingCamp;
  if (BattleKind == kZoneHqKind && (attacking || own.HoldsTally != 0) && IsBufferZoneCell(row) &&
      walking && ZoneMoveRefused != 0) {
    ZoneMoveRefused = 0;
    ZoneNotice(!attacking && own.HoldsTally != 0 && !IsSafeZoneCell(row) ? "持有虎符者无法进入缓冲区域"
                                                                     : "无法进入安全区域");
  }
  if (!attacking && IsSafeZoneCell(row) && walking && ZoneMoveRefused != 0) {
    ZoneMoveRefused = 0;
    ZoneNotice("无法进入安全区域");
  }
}

void TLUMEK_Fight::NoteZoneAreaAttack(int32_t row) {
  if (!ListHas(kZoneKinds, BattleKind) || !IsSafeZoneCell(row)) return;
  if (!ListHas(kZoneAreaCommands, PendingCommand) || SafeZoneRefused == 0) return;
  SafeZoneRefused = 0;
  ZoneNotice("安全区域范围攻击无效");
}
