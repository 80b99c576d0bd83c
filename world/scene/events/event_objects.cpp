#include "world/scene/events/event_objects.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/errors.h"
#include "base/file_log.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_fields.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/normal_map.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr size_t kObjectHeaderWidth = 30, kObjectNameWidth = 20;
// A record without events or requirements.
constexpr size_t kObjectRecordMinSize = 73;
constexpr int64_t kNormalCellPixels = 48, kSceneCellPixels = 20;
constexpr size_t kSummonRingSlot = 8;
constexpr uint16_t kSummonRingA = 23045, kSummonRingB = 23046;
constexpr int32_t kFirstGuardId = 90, kLastGuardId = 400;
constexpr int32_t kFirstHouseMap = 23000, kLastHouseMap = 24999;

// The own role wears a summoning ring in equipment slot 8, or the own man's blocking flag is
// set: encounter areas, NPCs and monsters leave him alone.
bool OwnRoleKeptFromObjects() {
  if (wb_Role1) {
    const uint16_t ring = wb_Role1->equip[kSummonRingSlot].id;
    if (ring == kSummonRingA || ring == kSummonRingB) return true;
  }
  const Twb_Man* own = GetOwnMan();
  return own && own->blocking != 0;
}

bool EndsWithMap(std::string_view header) {
  return header.ends_with("Map") || header.ends_with("map");
}

TRusk_Requirement ReadRequirement(MsgFieldReader& reader) {
  TRusk_Requirement requirement;
  requirement.code = reader.Byte();
  requirement.op = reader.Byte();
  requirement.value = reader.Int();
  return requirement;
}

// One record after its slot number.
void ReadObjectRecord(MsgFieldReader& reader, TRusk_Object& object) {
  ReadInts(reader, {&object.X, &object.Y});
  object.NpcByte1 = reader.Byte();
  object.Id = reader.Word();
  ReadName(reader, kObjectNameWidth, object.Name);
  object.Word2 = reader.Word();
  object.Kind = reader.Byte();
  ReadInts(reader, {&object.Width, &object.Height});
  object.NpcByte2 = reader.Byte();
  ReadInts(reader, {&object.X2, &object.Y2});
  object.Rate = reader.Byte();
  object.Value96 = reader.Int();
  for (uint8_t& part : object.PartsA) part = reader.Byte();
  for (uint8_t& part : object.PartsB) part = reader.Byte();
  object.Shown = reader.Byte() == 1;
  ReadIntList(reader, object.Events);
  object.Requirements = {};
  if (object.Kind == TRusk_Object::kMonster) {
    for (TRusk_Requirement& requirement : object.Requirements) {
      requirement = ReadRequirement(reader);
    }
  }
}

void LogObjectFault(const std::string& name, const char* what) {
  WriteErrorLog("event objects " + name + ": " + what);
}

// The object's place: each cell on the largest map or -1 (none). The NPC and monster managers
// multiply it by the cell size and the drawing subtracts the view from it.
bool PlaceOnAnyMap(const TRusk_Object& object) {
  const auto fits = [](int32_t cell) { return cell == -1 || NormalMap::OnLargestMap(cell); };
  return fits(object.X) && fits(object.Y);
}

// A village or town map shown as a scene map: its doors lead into houses.
bool OnHomeSceneMap() {
  return SceneCtrl && SceneCtrl->homeMap && SceneCtrl->sceneMode == kSceneMapMode;
}

// A door on a village or town map: the house behind it (its first event's scene change) is
// hovered, and a ground floor whose house is not built counts as no door.
bool HouseDoorOpens(const TRusk_Object& door) {
  if (door.Events.empty() || !Rusk_Event || !HomeHandle) return true;
  const int32_t target = Rusk_Event->EventTable.FirstSceneMap(door.Events.front(),
                                                              Rusk_Event->EffectTable);
  HomeHandle->HouseHovered = true;
  HomeHandle->HoveredMap = uint16_t(target);
  const bool houseFloor = target >= kFirstHouseMap && target <= kLastHouseMap && target % 100 != 0;
  return !houseFloor || HomeHandle->IsBuiltHouseMap(uint16_t(target));
}

}  // namespace

std::string EventEntryName(uint16_t map) {
  char name[8];
  std::snprintf(name, sizeof name, "%04u", unsigned(map));
  return name;
}

void TRusk_Object::Reset() {
  *this = TRusk_Object{};
}

bool TRusk_Object::Contains(int32_t x, int32_t y) const {
  if (X == -1) return false;
  const int64_t cell = Rusk_Event && Rusk_Event->SceneCells ? kSceneCellPixels : kNormalCellPixels;
  const int64_t dx = x - X * cell, dy = y - Y * cell;
  if (Kind == kTrigger) {
    // The cell is the area's top-left corner.
    if (dx < 0 || dx >= Width || dy < 0 || dy >= Height) return false;
    return !OnHomeSceneMap() || HouseDoorOpens(*this);
  }
  if (Kind > kMonster || OwnRoleKeptFromObjects()) return false;
  // The cell is the area's centre.
  return std::llabs(dx) < Width / 2 && std::llabs(dy) < Height / 2;
}

void TRusk_Object::CopyFrom(const TRusk_Object& other) {
  X = other.X;
  Y = other.Y;
  NpcByte1 = other.NpcByte1;
  Id = other.Id;
  Kind = other.Kind;
  Number = other.Number;
  Word2 = other.Word2;
  Width = other.Width;
  Height = other.Height;
  NpcByte2 = other.NpcByte2;
  Shown = other.Shown;
  Events = other.Events;
  Name = other.Name;
  Requirements = other.Requirements;
}

bool TRusk_Object::CanFight() const {
  const int32_t ownId = GetOwnMan() ? GetOwnMan()->Id() : 0;
  if ((ownId >= kFirstGuardId && ownId <= kLastGuardId) || OwnRoleKeptFromObjects()) return false;
  for (const TRusk_Requirement& requirement : Requirements) {
    if (requirement.code == 0) continue;
    const auto compare = Rusk_Event ? Rusk_Event->compareAttribute : nullptr;
    if (!compare || !compare(requirement.code, requirement.op, requirement.value)) return false;
  }
  return true;
}

TRusk_objArray::TRusk_objArray()
    : Items(size_t(kSlots)),
      archives_("pic\\NpcMrg3.mrg", "pic\\NpcMrg2.mrg", "NpC express error") {
  Rusk_Event.Create();
}

TRusk_objArray::~TRusk_objArray() {
  Rusk_Event.Free();
}

void TRusk_objArray::ClearAll() {
  for (TRusk_Object& object : Items) {
    object.Id = -1;
    object.Name.Clear();
    object.Events.clear();
    object.X = object.Y = 0;
    object.NpcByte1 = 0;
    object.Kind = 0;
    object.Number = 0;
    object.Requirements = {};
  }
  Count = 0;
}

int32_t TRusk_objArray::FindFreeSlot() const {
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    if (!Items[size_t(slot)].Used()) return slot;
  }
  return -1;
}

void TRusk_objArray::LoadMap(uint16_t map) {
  const std::string name = EventEntryName(map);
  ClearAll();
  TRusk_EventPack& pack = *Rusk_Event;
  pack.ResetAll();
  if (!archives_.ReadUnpacked(name, unpacked_)) {
    // No objects: the lists must not keep the last map's NPCs.
    pack.BuildNpcLists();
    return;
  }
  ReadObjects(name);
  pack.LoadPack(name);
}

void TRusk_objArray::ReadObjects(const std::string& name) {
  MsgFieldReader reader(unpacked_);
  int32_t record = 0;
  try {
    ShortString<kObjectHeaderWidth - 1> header;
    ReadName(reader, kObjectHeaderWidth, header);
    Rusk_Event->SceneCells = !EndsWithMap(header.View());
    const int32_t count = ReadCount(reader, kObjectRecordMinSize);
    for (; record < count; ++record) {
      const uint16_t slot = reader.Word();
      ReadObjectRecord(reader, record_);
      if (slot >= kSlots) {
        LogObjectFault(name, ("a record for slot " + std::to_string(slot) + " is skipped").c_str());
        continue;
      }
      if (!PlaceOnAnyMap(record_)) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "the record for slot %u at cells %d,%d lies off any map and is skipped",
                      unsigned(slot), int(record_.X), int(record_.Y));
        LogObjectFault(name, text);
        continue;
      }
      TRusk_Object& object = Items[slot];
      object = record_;
      object.Number = slot;
      ++Count;
    }
  } catch (const RangeError& error) {
    LogObjectFault(name, ("end at record " + std::to_string(record) + ": " + error.what()).c_str());
  }
}
