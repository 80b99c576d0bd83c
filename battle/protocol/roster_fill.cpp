/*
 * Fills the parts of a fighter record that come from the man, the NPC table, the map's event
 * objects or the control bar instead of straight from message fields. The helpers work on a record
 * the caller has partly filled: NpcKind must be set before the table values, LinkId before a
 * mount's life, the cell before the anchor. Bad counts, indexes and links fail the message, while
 * a missing man or object table gives empty or zero values.
 */
#include "battle/protocol/roster_fill.h"

#include <array>
#include <optional>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_fields.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "net/commute.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/events/event_objects.h"

namespace {

constexpr size_t kFighterNameBytes = 20;
constexpr uint32_t kLastStatusKind = 27;
constexpr uint8_t kFaceLikeOwnFighter = 255;

std::string FighterName(const Twb_Man& man) {
  std::string name = man.GetPlayerName();
  if (Commute && Commute->showServerNames) {
    name = TruncateServerName(man.serverName) + " " + name;
  }
  // Cut after the server name is put in front, so a long server name shortens the player's own.
  return CutText(name, kFighterNameBytes);
}

}  // namespace

size_t RosterRecordSize(const BattleMessage& message, size_t count, size_t head,
                        size_t fixedFields) {
  if (count == 0) message.Fail("no fighters");
  // The division drops any remainder: 43 bytes with a head of 2 and 2 records give 20 each.
  const size_t size = message.Size() < head ? 0 : (message.Size() - head) / count;
  if (size < fixedFields) message.Fail("records of " + std::to_string(size) + " bytes");
  return size;
}

// PlaceOther starts at 1, which keeps slot 0 for the own fighter.
int32_t FreePlayerSlot(const TLUMEK_Fight& state, int32_t first) {
  for (int32_t i = first; i < BattleFighters::kSlots; ++i)
    if (state.Players[size_t(i)].InUse == 0) return i;
  return -1;
}

const Twb_Man* TakePlayerIdentity(Human& h, int32_t id, uint8_t order) {
  h.ManId = h.NpcKind = id;
  h.StartDraw = order;
  const int32_t index = ManManager ? ManManager->GetIndexById(h.ManId) : -1;
  const Twb_Man* man = index < 0 ? nullptr : ManManager->GetMan(index);
  // Row 0 can also be a real man's index, so callers tell a missing man by the returned pointer.
  h.NpcRow = man ? index : 0;
  h.Look = man ? man->GetLook() : 0;
  h.RoleKind = man ? man->GetRoleKind() : 0;
  h.Name = man ? FighterName(*man) : std::string();
  return man;
}

int32_t ManMaxLife(const Twb_Man* man) {
  // The player records do not keep a man's maximum life yet.
  if (man) NotBuilt("GetMaxLife");
  return 0;
}

uint16_t ManPlayerWord(const Twb_Man* man) {
  return man && man->player ? man->player->orgId : 0;
}

NpcTableValues TakeNpcTableValues(TLUMEK_Fight& state, int32_t slot) {
  Human& h = state.Npcs[size_t(slot)];
  NpcTableValues values = NpcTableValuesOf(h.NpcKind);
  h.NpcRow = values.Row;
  h.Look = values.Look;
  h.RoleKind = values.RoleKind;
  h.MaxLife = values.MaxLife;
  // One table byte holds two digits: 23 gives SizeB 3 and SizeKind 2.
  h.SizeA = values.SizeByte;
  h.SizeB = values.SizeByte % 10;
  h.SizeKind = values.SizeByte / 10;
  // Set after the size bytes, which must already be those of the new kind.
  state.SetNpcFootprint(slot);
  return values;
}

void CheckEventObject(const BattleMessage& message, uint16_t index) {
  if (index >= TRusk_objArray::kSlots) {
    message.Fail("event object " + std::to_string(index) + " past the map's objects");
  }
}

std::string EventObjectName(const BattleMessage& message, uint16_t index) {
  CheckEventObject(message, index);
  return Rusk_Objects ? Rusk_Objects->Items[index].Name.Text() : std::string();
}

void TakeNpcName(const BattleMessage& message, Human& h, const std::string& tableName) {
  // Index 0 means no event object, so object 0 never gives a name here.
  h.Name = h.MapObjectIndex == 0 ? tableName : EventObjectName(message, h.MapObjectIndex);
}

void TakeMountMaxLife(Human& h) {
  if (!IsMountKind(h.NpcKind) || h.LinkId == 0) return;
  // Without a kept value the maximum life already in the record stands.
  if (const std::optional<int32_t> life = Reach<ChatPort>().MountMaxLife(h.LinkId)) {
    h.MaxLife = *life;
  }
}

void TakeMountFacing(const TLUMEK_Fight& state, Human& h) {
  // Direction must already hold the message's byte, since 255 is the request to copy.
  if (!IsMountKind(h.NpcKind) || h.Direction != kFaceLikeOwnFighter) return;
  h.DirectionFromOwner = 1;
  h.Direction = state.Players[0].Direction;
}

void TakeStatusWord(Human& h, uint32_t word) {
  // The bit of each kind, found once through the codec's test: every placed fighter asks.
  static const std::array<uint32_t, kLastStatusKind + 1> kBits = [] {
    std::array<uint32_t, kLastStatusKind + 1> bits{};
    for (uint32_t kind = 1; kind <= kLastStatusKind; ++kind)
      for (uint32_t bit = 1; bit <= 0x8000; bit <<= 1)
        if (TestStatusKind(kind, bit)) bits[kind] |= bit;
    return bits;
  }();
  for (uint32_t kind = 1; kind <= kLastStatusKind; ++kind) {
    // Writes 0 as well as 1, so statuses left from before are cleared.
    h.Statuses[kind] = (word & kBits[kind]) != 0 ? 1 : 0;
  }
}

void AnchorAtCell(const TLUMEK_Fight& state, Human& h) {
  // Place and destination get the same point; a later change of cell needs another call.
  h.PosX = h.DestX = CellPixelX(state, h.CellX, h.CellY);
  h.PosY = h.DestY = CellPixelY(state, h.CellX, h.CellY);
}

const Human* LinkedMercenary(const TLUMEK_Fight& state, const BattleMessage& message,
                             const Human& h) {
  // Only -1 means no link; any other value outside the slots is an error.
  if (h.LinkedNpc == -1) return nullptr;
  if (h.LinkedNpc < 0 || h.LinkedNpc >= BattleFighters::kSlots) {
    message.Fail("mercenary link " + std::to_string(h.LinkedNpc) + " off the NPCs");
  }
  const Human& npc = state.Npcs[size_t(h.LinkedNpc)];
  // The linked slot may hold an NPC of another kind, which counts as no mercenary.
  return npc.NpcKind == kMercenaryKind ? &npc : nullptr;
}
