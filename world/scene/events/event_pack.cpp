#include "world/scene/events/event_pack.h"

#include <cstdio>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/text_scramble.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/normal_map.h"

namespace {

constexpr int32_t kSceneChange = 3;
// The smallest record of each section: an event's name, status and two empty lists; a
// condition's or an effect's type alone.
constexpr size_t kEventMinSize = 20 + 1 + 4 + 4, kTypeOnlySize = 1;
constexpr size_t kEventNameWidth = 20;

void LogPackFault(std::string_view pack, const char* section, int32_t record, const char* what) {
  char line[256];
  std::snprintf(line, sizeof line, "event pack %.8s: %s end at record %d: %s",
                std::string(pack).c_str(), section, record, what);
  WriteErrorLog(line);
}

// Reads `section` into the table record by record; a fault resets the record it cut, keeps the
// records before it and ends the load.
template <class Table, class ReadOne>
bool ReadSection(MsgFieldReader& reader, std::string_view pack, const char* section, size_t minSize,
                 Table& table, ReadOne readOne) {
  try {
    const int32_t count = ReadCount(reader, minSize);
    if (count > Table::kCapacity) {
      char message[64];
      std::snprintf(message, sizeof message, "a count of %d beyond the table's %d", count,
                    Table::kCapacity);
      throw RangeError(message);
    }
    for (; table.Count < count; ++table.Count) readOne(reader, table.Items[size_t(table.Count)]);
    return true;
  } catch (const RangeError& error) {
    table.Items[size_t(table.Count)].Reset();  // a fault comes before the table is full
    LogPackFault(pack, section, table.Count, error.what());
    return false;
  }
}

// An event naming a condition or an effect outside its table is closed and keeps no ids, so
// that nothing later indexes the tables with them.
void ReadEvent(MsgFieldReader& reader, TRusk_Event& event, std::string_view pack, int32_t id) {
  reader.Skip(kEventNameWidth);
  event.Status = reader.Byte() == 1;
  ReadIntList(reader, event.ConditionIds);
  ReadIntList(reader, event.EffectIds);
  const auto outside = [](const std::vector<int32_t>& ids, int32_t capacity) {
    for (int32_t id : ids) {
      if (id < 0 || id >= capacity) return true;
    }
    return false;
  };
  if (outside(event.ConditionIds, TRusk_ConditionTable::kCapacity) ||
      outside(event.EffectIds, TRusk_EffectTable::kCapacity)) {
    char line[128];
    std::snprintf(line, sizeof line,
                  "event pack %.8s: event %d names a condition or effect outside the tables and "
                  "is closed",
                  std::string(pack).c_str(), id);
    WriteErrorLog(line);
    event.Reset();
    event.Status = false;
  }
}

// A scene change goes to a 16-bit map number and a cell of the largest map: its cells are made
// pixels (times the cell size, plus half of it). One that names another is logged and reset,
// so it does nothing.
void DropSceneChangeOffAnyMap(TRusk_Effect& effect, std::string_view pack) {
  if (effect.Type != kSceneChange ||
      (effect.Map >= 0 && effect.Map <= 0xFFFF && NormalMap::OnLargestMap(effect.X) &&
       NormalMap::OnLargestMap(effect.Y)))
    return;
  char line[160];
  std::snprintf(line, sizeof line,
                "event pack %.8s: effect %d changes the scene to map %d cell %d,%d off any map "
                "and is dropped",
                std::string(pack).c_str(), int(effect.Id), int(effect.Map), int(effect.X),
                int(effect.Y));
  WriteErrorLog(line);
  effect.Reset();
}

}  // namespace

void TRusk_Event::Reset() {
  ConditionIds.clear();
  Status = true;
  EffectIds.clear();
}

int32_t TRusk_EventTable::FirstSceneMap(int32_t eventId, const TRusk_EffectTable& effects) const {
  const TRusk_Event* event = Find(eventId);
  if (!event || event->EffectIds.empty()) return 0;
  const TRusk_Effect* effect = effects.Find(event->EffectIds.front());
  return effect && effect->Type == kSceneChange ? effect->Map : 0;
}

TRusk_EventPack::TRusk_EventPack()
    : packs_("pic\\EvtMrg3.mrg", "pic\\EvtMrg2.mrg", "Evt express error"),
      texts_(OpenEventArchive("pic\\TextMrg.mrg")),
      texts2_(OpenEventArchive("pic\\TextMrg2.mrg")) {
  Text2Table.Load(texts2_.get(), "Text2");
  TextTable.Load(texts_.get(), "Text");
  Rusk_Check.Create();
}

TRusk_EventPack::~TRusk_EventPack() {
  Rusk_Check.Free();
}

void TRusk_EventPack::ResetAll() {
  WorkEffect.Reset();
  WorkCondition.Reset();
  EventTable.Reset();
  ConditionTable.Reset();
  EffectTable.Reset();
}

void TRusk_EventPack::LoadPack(std::string_view name) {
  EventTable.Reset();
  ConditionTable.Reset();
  EffectTable.Reset();
  EventTable.Count = ConditionTable.Count = EffectTable.Count = 0;
  if (!packs_.ReadUnpacked(name, unpacked_)) {
    WriteErrorLog("event pack " + std::string(name) + " is in neither archive: no events");
  } else {
    MsgFieldReader reader(unpacked_);
    const auto readEvent = [&](MsgFieldReader& r, TRusk_Event& event) {
      ReadEvent(r, event, name, EventTable.Count);
    };
    const auto readCondition = [](MsgFieldReader& r, TRusk_Condition& condition) {
      condition.Reset();
      condition.Read(r);
    };
    const auto readEffect = [&](MsgFieldReader& r, TRusk_Effect& effect) {
      effect.Reset();
      effect.Id = EffectTable.Count;
      effect.Read(r);
      DropSceneChangeOffAnyMap(effect, name);
    };
    if (ReadSection(reader, name, "events", kEventMinSize, EventTable, readEvent) &&
        ReadSection(reader, name, "conditions", kTypeOnlySize, ConditionTable, readCondition)) {
      ReadSection(reader, name, "effects", kTypeOnlySize, EffectTable, readEffect);
    }
  }
  BuildNpcLists();
}

void TRusk_EventPack::GetText(int32_t id, std::string& text) const {
  if (id < 0) return;
  for (const TRusk_TextTable* table : {&Text2Table, &TextTable}) {
    if (const TRusk_TextRecord* record = table->Find(id)) {
      UnscrambleText(table->Stored(*record), text);
      return;
    }
  }
}

bool TRusk_EventPack::TestConditions(const TRusk_Event& event) {
  ConditionIds = event.ConditionIds;
  if (!event.ConditionIds.empty()) {
    WorkCondition.Reset();
    HasConditions = true;
  }
  for (int32_t id : event.ConditionIds) {
    const TRusk_Condition* condition = ConditionTable.Find(id);
    if (!condition) return false;
    WorkCondition.CopyTested(*condition);
    if (!Rusk_Check || !Rusk_Check->Test(*this)) return false;
  }
  return true;
}

bool TRusk_EventPack::CanObjectFight(int32_t slot) const {
  if (!Rusk_Objects || slot < 0 || slot >= TRusk_objArray::kSlots) return false;
  return Rusk_Objects->Items[size_t(slot)].CanFight();
}
