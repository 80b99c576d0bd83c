/*
 * Turns an NPC's art slots into rows for the study window and resolves the own role's master to a
 * name.
 */
#include "world/scene/effects/study_teacher.h"

#include <cstdint>

#include "world/men/managers/npc.h"
#include "world/role/own_role.h"
#include "world/scene/npc_table.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint16_t kLiteracyTeacher = 39032, kLiteracy = 55555, kLiteracyLevel = 100;
// Slots count from zero, so 3 is the fourth one; arts in slots 0 to 2 are not offered.
constexpr size_t kFirstTaughtSlot = 3;

}  // namespace

std::vector<TeachOffer> NpcTeachList(const Twb_NPC& npc) {
  if (npc.NpcNo == kLiteracyTeacher) return {{kLiteracy, kLiteracyLevel, "读书识字"}};
  std::vector<TeachOffer> taught;
  for (size_t n = kFirstTaughtSlot; n < Twb_NPC::kArtSlots; ++n) {
    const Twb_NPC::ArtSlot slot = npc.ArtSlotAt(n);
    if (slot.art != 0) taught.push_back({slot.art, slot.level, SkillData().GetKFName(slot.art)});
  }
  return taught;
}

std::string OwnMasterNpcName() {
  const int32_t master = wb_Role1 ? wb_Role1->masterId : 0;
  if (master <= 0 || master > 0xFFFF || !NpcTable) return {};
  // The check above keeps the cast exact: an id of 65536 would otherwise wrap to 0.
  const uint16_t index = NpcTable->FindNpcRecord(uint16_t(master));
  return index != 0 && NpcTable->Holds(index) ? NpcTable->Record(index).Name() : std::string();
}
