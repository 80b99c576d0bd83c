// Message 226: the sect arrays (zones) players of the own camp lay, take up and complete.
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr size_t kZoneRecord = 7;
constexpr uint8_t kCancel = 0, kLastKind = 4;
constexpr uint8_t kStanding = 9;
constexpr int32_t kArrayBase = 4126;

// The first player record (in use or not) with the id in the own camp; -1 when none.
int32_t OwnCampPlayer(const TLUMEK_Fight& state, int32_t id) {
  const uint8_t camp = state.Players[0].Camp;
  for (int32_t i = 0; i < state.SlotCount && i < TLUMEK_Fight::kPlayerSlots; ++i) {
    const Human& h = state.Players[size_t(i)];
    if (h.ManId == id && h.Camp == camp) return i;
  }
  return -1;
}

}  // namespace

void Receive226(TLUMEK_Fight& state, const BattleMessage& m) {
  // Records while any byte is left: a cut last record is still tried, and fails at its first
  // missing byte.
  for (size_t at = 0; at < m.Size(); at += kZoneRecord) {
    const int32_t id = m.Long(at);
    const uint8_t kind = m.Byte(at + 4), progress = m.Byte(at + 5), value = m.Byte(at + 6);
    if (IsNpcFighterId(id)) continue;
    const int32_t slot = OwnCampPlayer(state, id);
    if (slot < 0) continue;
    Human& p = state.Players[size_t(slot)];
    if (kind == kCancel) {
      if (slot == 0) {
        Reach<ChatPort>().AddNotice("取消布阵", 0);
        p.SectMarkBanner = p.SectMarkSkill == 0 ? 0 : uint8_t(p.SectMarkSkill / 100 - kArrayBase);
      }
      state.ReleaseSectMarks(slot);
      p.SectMarkReady = p.SectMarkCount = p.SectMarkValue = 0;
    } else if (kind <= kLastKind && p.SectMarkSkill == 0) {
      p.SectMarkSkill = (kArrayBase + kind) * 100 + 1;
      if (p.SectMarkReady == 0) state.PlaceSectMarks(slot, kind);
    }
    p.SectMarkReady = progress == kStanding;
    if (p.SectMarkReady && slot == 0) Reach<ChatPort>().AddNotice("阵型成立", 0);
    p.SectMarkCount = progress;
    p.SectMarkValue = value;
  }
}
