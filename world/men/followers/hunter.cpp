/*
 * Prepares a roaming monster: the constructor sets its random rest and its contact time, and
 * LoadTableRecord fills its looks and table fields from the NPC table.
 */
#include "world/men/followers/hunter.h"

#include <algorithm>

#include "base/byte_order.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "world/scene/npc_table.h"

namespace {

constexpr int32_t kHunterRestMs = 900, kHunterRestSpreadMs = 300;
// A monster made late in the session may meet the own man 7000 ms after it was made.
constexpr uint32_t kEarlyContactMs = 3000, kEarlyContactAfter = 10000;
constexpr size_t kHunterFieldsAt = 23, kHunterPictureAt = 25, kHunterSchoolAt = 82,
                 kHunterNameColourAt = 83;

}  // namespace

Twb_Hunter::Twb_Hunter()
    : RestTime(kHunterRestMs + SharedRandom(kHunterRestSpreadMs)),
      ContactTime(wb_NowTime > kEarlyContactAfter ? wb_NowTime - kEarlyContactMs : wb_NowTime) {}

void Twb_Hunter::LoadTableRecord(uint16_t index) {
  // A refused index leaves the monster's fields as they were.
  if (!NpcTable || index > TNpcTable::kLastIndex || !NpcTable->Holds(index)) return;
  const NpcRecord& record = NpcTable->Record(index);
  // TableFields starts at record byte 23, so record byte 82 is its element 59.
  std::copy(record.bytes.begin() + kHunterFieldsAt, record.bytes.end(), TableFields.begin());
  TableValue = LoadLe16(&record.bytes[kHunterFieldsAt]);
  Picture = LoadLe16(&record.bytes[kHunterPictureAt]);
  AltPicture = Picture;
  School = record.bytes[kHunterSchoolAt];
  NameColour = int16_t(LoadLe16(&record.bytes[kHunterNameColourAt]));
}
