/*
 * Fills an NPC from its NPC table record and tells which statue role an object id has. The load
 * keeps the raw bytes that the art-slot lookup decodes on demand, so before a load the slots read
 * as zero.
 */
#include "world/men/managers/npc.h"

#include <algorithm>

#include "base/byte_order.h"
#include "world/scene/npc_table.h"

namespace {

constexpr size_t kFieldsAt = 23;
constexpr size_t kSchoolAt = 82, kNameColourAt = 83, kArtSlotsAt = 123;

}  // namespace

void Twb_NPC::LoadTableRecord(uint16_t index) {
  if (!NpcTable || index > TNpcTable::kLastIndex || !NpcTable->Holds(index)) return;
  const NpcRecord& record = NpcTable->Record(index);
  std::copy(record.bytes.begin() + kFieldsAt, record.bytes.end(), TableFields.begin());
  Picture = AltPicture = record.Picture();
  School = record.bytes[kSchoolAt];
  NameColour = int16_t(LoadLe16(&record.bytes[kNameColourAt]));
}

Twb_NPC::ArtSlot Twb_NPC::ArtSlotAt(size_t n) const {
  if (n >= kArtSlots) return {};
  // Offsets count from the record's start while TableFields begins at byte 23, hence the
  // subtraction: slot 2 is record byte 131, TableFields[108].
  const uint8_t* at = &TableFields[kArtSlotsAt - kFieldsAt + 4 * n];
  return {LoadLe16(at), LoadLe16(at + 2)};
}

int32_t Twb_NPC::ChampionRank(uint16_t objectId) {
  return objectId == 38 ? 0 : objectId == 39 ? 1 : objectId == 36 ? 2 : -1;
}

bool Twb_NPC::OrgStatueObject(uint16_t objectId) {
  return objectId == 13 || objectId == 14 || objectId == 37;
}
