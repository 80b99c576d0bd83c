// The NPC roster message: the NPCs in use with their camps and names, each entry with the
// battle's check values, and the byte sum over all of it.
#include <cstdint>
#include <string>

#include "battle/engine/battle_state.h"
#include "net/check_bytes.h"
#include "net/requests_recreation.h"

namespace {

void PutLe(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += char(value >> (8 * i) & 0xFF);
}

}  // namespace

void TLUMEK_Fight::SendNpcRoster(uint8_t code) {
  std::string entries;
  uint8_t count = 0;
  for (int32_t i = 0; i < NpcCount && i < kSlots; ++i) {
    const Human& npc = Npcs[size_t(i)];
    if (!npc.InUse) continue;
    ++count;
    PutLe(entries, uint32_t(npc.ManId), 4);
    entries += char(npc.Camp);
    for (const uint8_t c : RosterEntryChecks(npc.ManId, npc.Camp, CheckByteByNumber))
      entries += char(c);
    PutLe(entries, npc.NameIndex, 2);
  }
  std::string tail;
  tail += char(count);
  tail += char(BattleProofByte(RandomBase, CheckByteByNumber));
  tail += entries;
  uint32_t sum = 0;
  for (const char c : tail) sum += uint8_t(c);
  std::string data;
  PutLe(data, sum, 4);
  if (auto* sender = RecreationSender()) sender->SendBattleMessage(code, data + tail);
}
