/*
 * Applies server messages to the fighters of a running battle and swaps broken tools on the own
 * role. The fighter operations fetch the fighters through one gate that yields null outside a
 * battle, then find their targets by id or by a scan and write into the records directly. Both
 * tool replacements end in one shared routine that updates the role's slot and the effect on the
 * own man. They need the own role to exist, and only the firearm also needs a battle.
 */
#include "battle/engine/fighter_updates.h"

#include "net/msg_fields.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/battle_running.h"

namespace {

constexpr int32_t kKiteSlot = 3, kFirearmSlot = 6;
constexpr uint8_t kGivenBack = 18;

struct StatusGroupOfKind {
  uint8_t kind, group, marker;
};
// Each row is message kind, index into StatusGroups, marker: kind 24 lands in group 3 with marker
// 59. A kind without a row changes nothing on a player.
constexpr StatusGroupOfKind kStatusGroups[] = {{1, 0, 33}, {2, 1, 34}, {3, 2, 35}, {24, 3, 59}};
constexpr uint8_t kNpcStatusMarker = 33;

// The fighters while a battle runs.
BattleFighters* RunningFighters() {
  return BattleRunning() ? Reach<BattlePort>().Fighters() : nullptr;
}

// The contests refuse marks; true (and the refusal shown) in one.
bool ContestRefuses() {
  const char* text = nullptr;
  switch (Reach<BattlePort>().BattleKind()) {
    case 6:
    case 18:
      text = "武林大会,无法使用";
      break;
    case 10:
      text = "门派比武,无法使用";
      break;
    case 32:
      text = "模拟比武,无法使用";
      break;
    default:
      return false;
  }
  Reach<ChatPort>().AddNotice(text, 0);
  return true;
}

// Scans the whole array, not just PlayerCount entries, and skips free slots so that an id left in
// one cannot match. The pointer leads into the array, so writes through it change the fighter
// itself.
Human* PlayerFighter(BattleFighters& fighters, int32_t manId) {
  for (Human& fighter : fighters.Players) {
    if (fighter.InUse && fighter.ManId == manId) return &fighter;
  }
  return nullptr;
}

void ApplyStatusRecord(BattleFighters& fighters, uint8_t kind, int32_t id, int32_t value) {
  if (id >= BattleFighters::kNpcIdBase) {
    // The remainder counts in steps of 100000 per slot: a remainder of 1,200,000 gives place 12.
    const int32_t place = id % BattleFighters::kNpcIdBase / 100000;
    // Ids past 124,999,999 name no place.
    if (place >= BattleFighters::kSlots) return;
    Human& npc = fighters.Npcs[size_t(place)];
    // The slot must still hold exactly this id; a record for another NPC of the same place is
    // dropped.
    if (!npc.InUse || npc.ManId != id) return;
    // An NPC keeps its old Value2, which is read before the group is overwritten, while a player's
    // group gets the new value in both fields.
    npc.StatusGroups[0] = {0, kind, kNpcStatusMarker, value, npc.StatusGroups[0].Value2};
    return;
  }
  Human* player = PlayerFighter(fighters, id);
  if (!player) return;
  for (const StatusGroupOfKind& row : kStatusGroups) {
    if (row.kind == kind) player->StatusGroups[row.group] = {1, kind, row.marker, value, value};
  }
}

struct WornPiece {
  uint16_t id = 0, value = 0;
  uint8_t variant = 0;
};

// Takes 5 bytes. The reads are separate statements because their order is the order of the fields
// in the message.
WornPiece ReadPiece(MsgFieldReader& body) {
  WornPiece piece;
  piece.id = body.Word();
  piece.value = body.Word();
  piece.variant = body.Byte();
  return piece;
}

// The broken piece of the slot goes back to the bags and out of them; the replacement (id 0:
// none, the notice instead) is worn and shown on the own man.
void ReplaceWornPiece(int32_t slot, const WornPiece& broken, const WornPiece& replacement,
                      const char* notice) {
  // Dereferenced unchecked, so a caller must have made sure that wb_Role1 is set.
  Twb_Role& role = *wb_Role1;
  role.equip[size_t(slot)].pending = kGivenBack;
  role.RevertPendingEquip(broken.id, broken.value, broken.variant);
  role.RemoveItem(broken.id, broken.value, broken.variant, 0);
  Twb_Man* own = GetOwnMan();
  // Without an own man the role's slot still changes; only the shown effect is left out.
  if (own) own->ClearManEquipEffect(slot);
  if (replacement.id == 0) {
    Reach<ChatPort>().AddNotice(notice, 0);
    return;
  }
  role.equip[size_t(slot)] = {replacement.id, replacement.value, replacement.variant, 0};
  if (own) own->SetManEquipEffect(slot, replacement.id, replacement.value, replacement.variant);
}

}  // namespace

void ApplyFighterMark(int32_t manId, uint8_t value) {
  BattleFighters* fighters = RunningFighters();
  // The battle test comes first, so the contest notice cannot appear outside a battle.
  if (!fighters || ContestRefuses()) return;
  if (Human* fighter = PlayerFighter(*fighters, manId))
    fighter->FighterMark = value == 2 ? 0 : value;
}

void SetFighterCondition(int32_t manId, uint8_t value, int32_t index) {
  BattleFighters* fighters = RunningFighters();
  if (!fighters || index < 0 || index >= int32_t(Human::kStatuses)) return;
  if (Human* fighter = PlayerFighter(*fighters, manId)) {
    fighter->Statuses[size_t(index)] = value == 1 ? 1 : 0;
  }
}

void PromoteFighterMarks() {
  BattleFighters* fighters = RunningFighters();
  if (!fighters || ContestRefuses()) return;
  for (Human& fighter : fighters->Players) {
    // Marks of 0 and 2 stay as they are, so a repeated call changes nothing more.
    if (fighter.InUse && fighter.FighterMark == 1) fighter.FighterMark = 2;
  }
}

void ApplyFighterStatusValues(std::string_view payload) {
  BattleFighters* fighters = RunningFighters();
  if (!fighters || fighters->PlayerCount == 0) return;
  MsgFieldReader body(payload);
  // A record takes 9 bytes, so 18 bytes make two. All three fields are read before the id is
  // looked up, which keeps the next record aligned even when this one finds no fighter.
  while (!body.AtEnd()) {
    const uint8_t kind = body.Byte();
    const int32_t id = body.Id();
    const int32_t value = body.Id();
    ApplyStatusRecord(*fighters, kind, id, value);
  }
}

void ReplaceBrokenFirearm(std::string_view payload) {
  if (!BattleRunning() || !wb_Role1) return;
  MsgFieldReader body(payload);
  const WornPiece broken = ReadPiece(body);
  const WornPiece replacement = ReadPiece(body);
  ReplaceWornPiece(kFirearmSlot, broken, replacement, "火枪已损坏");
}

void ReplaceBrokenKite(std::string_view payload) {
  if (!wb_Role1) return;
  const EquipSlot& worn = wb_Role1->equip[size_t(kKiteSlot)];
  // Unlike the firearm, whose message names the broken piece, the kite is taken from the slot. It
  // is copied here because the slot is overwritten later.
  const WornPiece broken{worn.id, worn.value, worn.variant};
  WornPiece replacement;
  // The explicit length matters: a plain "\0" literal would become an empty view and never equal
  // the one-byte payload.
  if (payload != std::string_view("\0", 1)) {
    MsgFieldReader body(payload);
    replacement = ReadPiece(body);
  }
  ReplaceWornPiece(kKiteSlot, broken, replacement, "风筝已损坏");
}
