// The headquarters layout's making and freeing, the zone-slot rule and the records of the zones.
#include "features/housing/layout/zone_layout.h"

#include <algorithm>
#include <random>

#include "battle/engine/battle_state.h"
#include "features/housing/layout/zone_pictures.h"
#include "platform/files.h"
#include "world/men/man_manager.h"

namespace {

constexpr const char* kZonePieceTable = "pic\\rusk_Kbjs.pkb";
constexpr const char* kZoneModelTable = "pic\\rusk_Kcbs.pkb";
constexpr int32_t kZoneRandomRange = 100;

// The models a press on a placed object can reach: beds, cabinets, beasts.
constexpr uint16_t kZoneModuleModels[] = {3,  33, 34, 35, 72, 73,  74,  80,
                                          93, 94, 95, 96, 97, 160, 161, 162};

}  // namespace

TRusk_KBuildingNPC::TRusk_KBuildingNPC(TRusk_KDraw& layout) : layout_(layout) {
  for (uint16_t model : kZoneModuleModels)
    modules[model] = std::make_unique<TRusk_NPCModule>(model);
}

TRusk_KDraw::TRusk_KDraw() : walls(size_t(kGrid) * kGrid * kLayers) {
  FillMask(0xFF);
  hitList.fill(-1);
  // The animation phases draw from a generator of their own with a fixed seed, as the home's.
  std::minstd_rand phases;
  std::uniform_int_distribution<int32_t> phase(0, kZoneRandomRange - 1);
  for (uint8_t& value : randomTable) value = uint8_t(phase(phases));
  if (platform::FileExists(DataRoot + kZonePieceTable))
    tables.Load(DataRoot + kZonePieceTable, DataRoot + kZoneModelTable);
  building = std::make_unique<TRusk_KBuildingNPC>(*this);
  InitCatalogue();
  LoadPictures();
}

TRusk_KDraw::~TRusk_KDraw() = default;

// ---- The zone slot rule ----

int32_t TRusk_KBuildingNPC::SlotOfMap(int32_t map) {
  int32_t slot = 0;
  if (map / 100 == 96) slot = map % 100 * 2;
  if (map / 100 == 97) slot = map % 100 * 2 + 1;
  // Zones past the last slot (9614 and up, 9714 and up) have none: they share slot 0 with the
  // maps that are no zone.
  return slot < kSlots ? slot : 0;
}

int32_t TRusk_KBuildingNPC::SiegeBattleMap() {
  if (!BattleState) return 0;
  const uint8_t kind = BattleState->BattleKind;
  const int32_t map = BattleState->MapId;
  const bool siege =
      kind == 11 || kind == 13 || kind == 15 || (kind == 12 && map >= 9601 && map <= 9603);
  return siege ? map : 0;
}

int32_t TRusk_KBuildingNPC::CurrentSlot() {
  if (const int32_t battleMap = SiegeBattleMap()) {
    const int32_t slot = battleMap % 100 * 2;
    return slot < kSlots ? slot : 0;
  }
  return SlotOfMap(OwnManMap());
}

// ---- Records ----

void TRusk_KBuildingNPC::SetObjectState(int32_t record, uint8_t state) {
  if (record < 0 || record >= kRecords) return;
  slots[0][size_t(record)].state = state;
  slots[size_t(CurrentSlot())][size_t(record)].state = state;
}

void TRusk_KBuildingNPC::LoadZoneSlot(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  slots[0] = slots[size_t(slot)];
}

namespace {

struct ZoneFootprint {
  uint16_t model;
  int32_t width, depth;
  bool slotZeroOnly;  // the zone slot's record keeps the model's own footprint
};
// The beasts stand on a footprint of their own.
constexpr ZoneFootprint kZoneFootprints[] = {
    {93, 3, 2, false},  {95, 3, 2, false}, {97, 3, 2, false},  {161, 3, 2, false},
    {162, 3, 2, false}, {96, 2, 2, false}, {160, 2, 2, false}, {94, 1, 1, true},
};

}  // namespace

int32_t TRusk_KBuildingNPC::AddZoneRecord(uint16_t model, uint16_t x, uint16_t y, int32_t depth,
                                          int32_t width, uint8_t layer) {
  const int32_t slot = CurrentSlot();
  Slot& records = slots[size_t(slot)];
  const auto free =
      std::find_if(records.begin(), records.end(), [](const ZoneObjRd& r) { return r.model == 0; });
  if (free == records.end()) return -1;
  const size_t index = size_t(free - records.begin());
  ZoneObjRd record{KindCodeOf(model), model, x, y, layer, 0, width, depth, HeightOf(model)};
  ZoneObjRd shared = record;
  for (const ZoneFootprint& f : kZoneFootprints) {
    if (f.model != model) continue;
    shared.width = f.width;
    shared.depth = f.depth;
    if (!f.slotZeroOnly) record = shared;
  }
  *free = record;
  slots[0][index] = shared;
  CountRecord(slot);
  return int32_t(index);
}

void TRusk_KBuildingNPC::CountRecord(int32_t slot) {
  ++counts[size_t(slot)];
  // Slot 0 is its own shared copy: its records are counted once.
  if (slot != 0) ++counts[0];
}

uint16_t TRusk_KBuildingNPC::ZoneModelAt(int32_t record) const {
  if (record < 0 || record >= kRecords) return 0;
  return slots[size_t(CurrentSlot())][size_t(record)].model;
}

bool TRusk_KBuildingNPC::HoldsAt(uint16_t model, int32_t x, int32_t y) const {
  const Slot& records = slots[size_t(CurrentSlot())];
  return std::any_of(records.begin(), records.end(), [&](const ZoneObjRd& r) {
    return r.model == model && r.x == x && r.y == y;
  });
}

void TRusk_KBuildingNPC::RebuildFromZone() {
  layout_.ClearLayers();
  layout_.FillMask(0);
  std::fill(counts.begin(), counts.begin() + kSlots, 0);
  const int32_t slot = CurrentSlot();
  const Slot& records = slots[size_t(slot)];
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].model == 0) continue;
    // Runs of one model are read once.
    if (records[i].model != layout_.currentModelNumber) layout_.LoadModel(records[i].model);
    layout_.StampModel(records[i].x, records[i].y, int32_t(i));
    CountRecord(slot);
  }
  // A slot whose last counted record is a beast already holds its fixed objects.
  const int32_t n = counts[size_t(slot)];
  const uint16_t last = n > 0 ? records[size_t(n - 1)].model : 0;
  if (n == 0 || !IsBeast(last)) SetupZoneScene();
  layout_.BuildWalkMask();
}

void TRusk_KBuildingNPC::ClearLayout() {
  layout_.ClearLayers();
  layout_.FillMask(0);
  std::fill(counts.begin(), counts.begin() + kSlots, 0);
  const int32_t slot = CurrentSlot();
  for (ZoneObjRd& record : slots[size_t(slot)]) record.model = 0;
  for (ZoneObjRd& record : slots[0]) record.model = 0;
}
