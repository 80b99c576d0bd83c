// What the roster messages write into a fighter record besides the message's own fields: a
// player's identity from his man, an NPC's values from the NPC table, the statuses of a status
// word, the drawing place of the fighter's cell.
#pragma once

#include <cstdint>
#include <string>

#include "battle/engine/npc_table_values.h"

class BattleMessage;
class TLUMEK_Fight;
class Twb_Man;
struct Human;

// The NPC kind of the mercenaries that fight for their masters.
inline constexpr int32_t kMercenaryKind = 38179;
// The fighter arrays as the engine's operations name them.
inline constexpr int32_t kPlayerRecords = 1, kNpcRecords = 2;

// The mounts, whose maximum life the control bar keeps.
inline bool IsMountKind(int32_t kind) {
  return kind == 60236 || kind == 60237;
}
// The size of each of `count` records after the message's first `head` bytes; a count of 0, or
// records too short for their `fixedFields` bytes, fail the message.
size_t RosterRecordSize(const BattleMessage& message, size_t count, size_t head,
                        size_t fixedFields);
// The first player slot from `first` on that is not in use; -1 when all are.
int32_t FreePlayerSlot(const TLUMEK_Fight& state, int32_t first);

// A player's ids (ManId, NpcKind), his place in the list (StartDraw), and from his man NpcRow
// (the man's index, 0 when the character manager lacks him), Look, RoleKind and Name (at most 20
// bytes; the home server's name first on a cross-server connection). The man, or nullptr when he
// is missing.
const Twb_Man* TakePlayerIdentity(Human& h, int32_t id, uint8_t order);
// The man's maximum life (0 for a missing man).
int32_t ManMaxLife(const Twb_Man* man);
// The organisation word of the man's player record, 0 without one.
uint16_t ManPlayerWord(const Twb_Man* man);

// An NPC fighter's NpcRow, Look, RoleKind, MaxLife and size bytes from the NPC table's record of
// its NpcKind, then its footprint; the table's values for the rest (its name).
NpcTableValues TakeNpcTableValues(TLUMEK_Fight& state, int32_t slot);
// An event object index past the map's objects fails the message.
void CheckEventObject(const BattleMessage& message, uint16_t index);
// The name of the map's event object `index` (checked by CheckEventObject).
std::string EventObjectName(const BattleMessage& message, uint16_t index);
// The table's name while MapObjectIndex is 0, else the name of that event object of the map.
void TakeNpcName(const BattleMessage& message, Human& h, const std::string& tableName);
// A mount takes the maximum life the control bar keeps for its owner (LinkId).
void TakeMountMaxLife(Human& h);
// A mount sent with facing 255 faces as the own fighter, and keeps doing so (DirectionFromOwner).
void TakeMountFacing(const TLUMEK_Fight& state, Human& h);

// Statuses 1..27 from the status word: 1 where the word has the kind's bit, else 0; entry 0 stays.
void TakeStatusWord(Human& h, uint32_t word);
// PosX, PosY and DestX, DestY: the drawing place of the fighter's cell.
void AnchorAtCell(const TLUMEK_Fight& state, Human& h);
// The NPC record of a player's mercenary (LinkedNpc) when it is one; a link out of the NPC
// array fails the message.
const Human* LinkedMercenary(const TLUMEK_Fight& state, const BattleMessage& message,
                             const Human& h);
