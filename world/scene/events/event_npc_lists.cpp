// The NPC and monster lists of the event pack, built from the map's event objects, and the NPC
// objects the server adds while the map is shown.
#include <cstdio>
#include <string>

#include "base/errors.h"
#include "base/file_log.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"

namespace {

constexpr uint8_t kSpeech = 1;

// [2 bytes][id:2][x:2][y:2][b:1][w:2][name length:1][name][n:1][n event ids:2 each]
void ReadServerObject(MsgFieldReader& reader, TRusk_Object& object) {
  reader.Skip(2);
  object.Id = reader.Word();
  object.X = reader.Word();
  object.Y = reader.Word();
  object.NpcByte1 = reader.Byte();
  object.Word2 = reader.Word();
  const uint8_t length = reader.Byte();
  // substr cuts the view at the end of the data, so a name length that is too large shows up in
  // the Skip below, before the name is assigned.
  const std::string_view name = reader.Rest().substr(0, length);
  reader.Skip(length);
  object.Name.Assign(name);
  const uint8_t count = reader.Byte();
  object.Events.clear();
  for (uint8_t i = 0; i < count; ++i) object.Events.push_back(reader.Word());
  // The message carries no kind: whatever the server adds is an NPC.
  object.Kind = TRusk_Object::kNpc;
}

// What both lists take of an object; an object without a place is not shown.
void FillListRecord(TRusk_ListRecord& record, const TRusk_Object& object) {
  record.Slot = int16_t(object.Number);
  record.Id = uint16_t(object.Id);
  record.Name = object.Name;
  record.X = object.X;
  record.Y = object.Y;
  record.NpcByte1 = object.NpcByte1;
  record.Shown = object.X != -1 && object.Shown;
  record.PartsA = object.PartsA;
  record.PartsB = object.PartsB;
}

}  // namespace

// Gives the speech an NPC can hold without running its event: the first event must have no status,
// no conditions and exactly one effect, and that effect must be a speech. Otherwise all nine ids
// are 0. A negative text id leaves a 0 in its place, so the texts 501, -1, 503 give 501, 0, 503
// and six more zeros.
std::array<int32_t, 9> TRusk_EventPack::TalkIdsOf(const TRusk_Object& object) const {
  std::array<int32_t, 9> talk{};
  if (object.Events.empty()) return talk;
  const TRusk_Event* event = EventTable.Find(object.Events.front());
  if (!event || event->Status || !event->ConditionIds.empty() || event->EffectIds.size() != 1) {
    return talk;
  }
  const TRusk_Effect* speech = EffectTable.Find(event->EffectIds.front());
  if (!speech || speech->Type != kSpeech) return talk;
  for (size_t i = 0; i < talk.size() && i < speech->TextIds.size(); ++i) {
    if (speech->TextIds[i] >= 0) talk[i] = speech->TextIds[i];
  }
  return talk;
}

// A full list answers false before NpcCount is touched. Otherwise the new record is at NpcCount -
// 1 afterwards, which AddServerObject relies on.
bool TRusk_EventPack::AppendNpcRecord(const TRusk_Object& object) {
  if (NpcCount >= kNpcListCapacity) return false;
  TRusk_NpcRecord& record = NpcList[size_t(NpcCount++)];
  FillListRecord(record, object);
  record.NpcByte2 = object.X != -1 ? object.NpcByte2 : 0;
  record.X2 = object.X2;
  record.Y2 = object.Y2;
  record.TalkIds = TalkIdsOf(object);
  return true;
}

void TRusk_EventPack::BuildNpcLists() {
  NpcCount = MonsterCount = 0;
  if (!Rusk_Objects) return;
  for (const TRusk_Object& object : Rusk_Objects->Items) {
    if (!object.Used()) continue;
    if (object.Kind == TRusk_Object::kNpc) {
      AppendNpcRecord(object);
    } else if (object.Kind == TRusk_Object::kMonster) {
      FillListRecord(MonsterList[size_t(MonsterCount++)], object);
    }
    // Tested after each object because the monster branch above has no check of its own: leaving
    // the loop here keeps its index inside the list. One full list ends the walk for both.
    if (NpcCount == kNpcListCapacity || MonsterCount == kMonsterListCapacity) break;
  }
}

void TRusk_EventPack::AddServerObject(uint8_t subCode, std::string_view payload) {
  if (subCode != kAddObject || !Rusk_Objects) return;
  TRusk_objArray& objects = *Rusk_Objects;
  // The message is read into the spare object first, so one that is cut short leaves the map's
  // objects and their count unchanged.
  TRusk_Object& spare = objects.Spare;
  spare.Reset();
  try {
    MsgFieldReader reader(payload);
    ReadServerObject(reader, spare);
  } catch (const RangeError& error) {
    WriteErrorLog(std::string("server NPC object refused: ") + error.what());
    return;
  }
  const int32_t slot = objects.FindFreeSlot();
  if (slot < 0 || objects.Count + 1 > TRusk_objArray::kSlots) {
    WriteErrorLog("server NPC object " + std::to_string(spare.Id) + " refused: no free slot");
    return;
  }
  // Set before the copy, since the list record takes its Slot from the object's Number.
  spare.Number = slot;
  TRusk_Object& object = objects.Items[size_t(slot)];
  object.Reset();
  object.CopyFrom(spare);
  ++objects.Count;
  // With the list full, the object keeps its slot in Items and stays counted; it just gets no list
  // record, and NpcManager is not told of it.
  if (!AppendNpcRecord(object)) {
    WriteErrorLog("server NPC object " + std::to_string(object.Id) +
                  " has no place in the full NPC list");
    return;
  }
  if (NpcManager) NpcManager->AddFromEventObject(NpcCount - 1);
}
