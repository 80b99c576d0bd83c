// Entering a map whose event objects and pack fill every table (3200 objects, 2048 events, 2048
// conditions, 3200 effects), and building the NPC lists again from them; both run inside one
// 20 ms tick of the main loop, as does looking up the last text of a table of 200,000. The allocations of a load are counted: the records are made once,
// and a load refills their lists in place.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/alloc_count.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/event_writer.h"
#include "tools/content_writer/lzss_encoder.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/text_table_writer.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kFullMap = 9001;

// Every fifth object is an NPC (801 of them fill the NPC list first), every sixth a monster;
// the rest are areas. Each runs two events.
std::string FullObjects() {
  std::vector<EventObjectRecord> records(3200);
  for (uint16_t slot = 0; slot < records.size(); ++slot) {
    EventObjectRecord& r = records[slot];
    r.slot = slot;
    r.kind = slot % 5 == 0 ? 2 : slot % 6 == 0 ? 3 : slot % 2;
    r.id = uint16_t(40000 + slot);
    r.name = "张三李四";
    r.x = slot % 40;
    r.y = slot / 40;
    r.width = r.height = 96;
    r.events = {slot % 2048, (slot + 1) % 2048};
    r.requirements = {43, 0, 100, 0, 0, 0, 44, 1, 5, 0, 0, 0};
  }
  return EventObjectFile("Bench9001Map", records);
}

std::string FullPack() {
  // Three events of four have a condition; every third is closed.
  std::vector<EventRecord> events(2048);
  for (int32_t i = 0; i < 2048; ++i) {
    EventRecord& event = events[size_t(i)];
    event.status = i % 3 ? 1 : 0;
    if (i % 4) event.conditions = {i};
    event.effects = {i, i + 1152};
  }
  const std::vector<std::string> conditionKinds = {
      Bytes{1, 0, 0}.I32(2).U16(500).I32(3).U16(501).I32(1).U8(2).I32(1).U16(40).I32(9).U8(255),
      Bytes{6, 3, 255, 1, 0, 0, 3, 255, 30, 2, 7},
      Bytes{32}.I32(4).I32(1).I32(22010).I32(3).I32(50), Bytes{7}.Zeros(24)};
  std::vector<std::string> conditions(2048);
  for (size_t i = 0; i < conditions.size(); ++i) conditions[i] = conditionKinds[i % 4];
  // A battle of two fighters with one first term and two second terms.
  const std::string term = Bytes{1}.U16(2).I32(3).I32(4).I32(5);
  const std::string fighters = Bytes{}.I32(2).U16(9).ShortText("兵", 21).U8(1).U8(2).U8(3).str() +
                               Bytes{}.U16(10).ShortText("将", 21).U8(1).U8(2).U8(3).str();
  const std::string battle = Bytes{2}.I32(500).I32(1).I32(2).U8(0).U8(1).Raw(fighters).str() +
                             Bytes{4}.I32(5).I32(1).Raw(term).I32(2).Raw(term).Raw(term).str();
  const std::vector<std::string> effectKinds = {
      SpeechEffect({1, 2, 3, 4, 5, 6, 7, 8, 9}), battle, SceneChangeEffect(1001, 5, 6, 4),
      Bytes{9}.I32(7).I32(3).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6),
      Bytes{28}.I32(3).U16(0).I32(5).U16(40001).I32(6).U16(0).I32(7)};
  std::vector<std::string> effects(3200);
  for (size_t i = 0; i < effects.size(); ++i) effects[i] = effectKinds[i % 5];
  return EventPackFile(events, conditions, effects);
}

// The full map in the archives of a fresh data folder, and the event objects over them.
class FullMap {
 public:
  FullMap() : savedRoot_(DataRoot) {
    DataRoot = dir_.Path();
    const std::string name = EventEntryName(kFullMap);
    dir_.Write("pic/NpcMrg3.mrg", MrgWriter().Add(name, LzssEncode(FullObjects(), true)).Build());
    dir_.Write("pic/EvtMrg3.mrg", MrgWriter().Add(name, LzssEncode(FullPack(), true)).Build());
    TRusk_objArray& objects = Rusk_Objects.Create();
    const uint64_t before = AllocationCount();
    objects.LoadMap(kFullMap);
    firstLoadAllocations = AllocationCount() - before;
  }
  ~FullMap() {
    Rusk_Objects.Free();
    DataRoot = savedRoot_;
  }

  uint64_t firstLoadAllocations = 0;

 private:
  TempDir dir_;
  std::string savedRoot_;
};

void BM_LoadFullMap(benchmark::State& state) {
  FullMap map;
  const uint64_t allocations = AllocationCount();
  for (auto _ : state) {
    Rusk_Objects->LoadMap(kFullMap);
    benchmark::DoNotOptimize(Rusk_Event->NpcCount);
  }
  state.counters["allocations/load"] =
      double(AllocationCount() - allocations) / double(state.iterations());
  state.counters["first load"] = double(map.firstLoadAllocations);
}
BENCHMARK(BM_LoadFullMap)->Unit(benchmark::kMillisecond);

void BM_BuildNpcLists(benchmark::State& state) {
  FullMap map;
  for (auto _ : state) {
    Rusk_Event->BuildNpcLists();
    benchmark::DoNotOptimize(Rusk_Event->NpcCount);
  }
}
BENCHMARK(BM_BuildNpcLists)->Unit(benchmark::kMicrosecond);

// Every tick asks which of the 3,200 objects lie under the own man and whether the mouse rests
// on a trigger area; every area overlaps its neighbours, so many are found.
void BM_FindObjectsAt3200(benchmark::State& state) {
  FullMap map;
  SceneCtrl.Create();
  std::vector<int32_t> objects;
  objects.reserve(TRusk_objArray::kSlots);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Rusk_Event->FindObjectsAt(960, 960, objects, 500, 500));
    benchmark::DoNotOptimize(objects.data());
  }
  state.counters["objects"] = double(objects.size());
  SceneCtrl.Free();
}
BENCHMARK(BM_FindObjectsAt3200)->Unit(benchmark::kMicrosecond);

// A lookup walks the index from its start: the last of 200,000 texts, behind an empty newer
// table, is the longest walk.
void BM_GetTextLastOf200000(benchmark::State& state) {
  constexpr int32_t kTexts = 200000;
  TempDir dir;
  dir.MakeDir("pic");  // the pack's archives are made there, empty
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  std::vector<EventTextRecord> texts;
  texts.reserve(kTexts);
  for (int32_t id = 0; id < kTexts; ++id) texts.push_back({id, "少侠，欢迎来到山谷。"});
  TRusk_EventPack& pack = Rusk_Event.Create();
  pack.TextTable.Load(TextTableEntry(texts), "Text");
  std::string text;
  for (auto _ : state) {
    pack.GetText(kTexts - 1, text);
    benchmark::DoNotOptimize(text.data());
  }
  Rusk_Event.Free();
  DataRoot = savedRoot;
}
BENCHMARK(BM_GetTextLastOf200000)->Unit(benchmark::kMicrosecond);

}  // namespace
