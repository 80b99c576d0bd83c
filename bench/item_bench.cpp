// The item side's costs: the start-up load of a full item table (29,997 records read from the
// two files, unmasked, the built-in items added and the id map built) beside a plain copy of the
// same 17 MB, and one fill of the item information pop-up, which runs whenever the pointer
// rests on an item.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_menu.h"
#include "windows/items/item_info_form.h"

namespace {

constexpr int kFileRecords = 29998;  // the leading record and 29,997 items

std::string ItemFile(int first, int count) {
  std::string file;
  file.reserve(size_t(count) * kItemDefSize);
  for (int i = first; i < first + count; ++i) {
    ItemDef record;
    record.SetId(uint16_t(i)).SetName("item " + std::to_string(i)).SetKind(uint8_t(i % 48));
    record.SetAttribute(1, 30, i % 10).SetMaxCount(200).SetPrice(i).SetWeight(3);
    record.SetPicture(uint16_t(i)).SetDescription("a description of the item in a few words");
    MaskItemRecord(record);
    file.append(reinterpret_cast<const char*>(record.bytes), kItemDefSize);
  }
  return file;
}

void BM_LoadItemTable(benchmark::State& state) {
  TempDir dir;
  dir.Write("Dat/Item3.dat", ItemFile(0, 20000));
  dir.Write("Dat/Item4.dat", ItemFile(20000, kFileRecords - 20000));
  for (auto _ : state) {
    LoadItemTable(dir.Path());
    benchmark::DoNotOptimize(ItemTable->ItemCount());
  }
  FreeAllGlobals();
}
BENCHMARK(BM_LoadItemTable)->Unit(benchmark::kMillisecond);

// The floor of the load: the records copied once, nothing read or unmasked.
void BM_CopyItemRecords(benchmark::State& state) {
  const std::vector<char> from(size_t(kItemSlots) * kItemDefSize, 'x');
  std::vector<char> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyItemRecords)->Unit(benchmark::kMillisecond);

// One fill of the pop-up for gear with attributes, a requirement and a condition.
void BM_ShowItemInfo(benchmark::State& state) {
  MenuHandler.Create();
  ItemTable.Create();
  ItemDef gear;
  gear.SetId(11001).SetName("青锋剑").SetKind(2).SetAttribute(1, 41, 30).SetAttribute(2, 30, 5);
  gear.SetMaxCount(200).SetPrice(1500).SetWeight(5).SetNeed(21, 10);
  gear.SetDescription("青钢百炼而成的长剑，剑身泛着青光，锋利无比。");
  ItemTable->Add(gear);
  Twb_ItemInfoForm& form = ItemInfoForm.Create();
  MenuHandler->AddForm(&form);
  uint8_t count = 0;
  for (auto _ : state) {
    form.ShowItemInfo(11001, 0, -1, 400, 300, uint8_t(150 + (++count & 31)));
    benchmark::DoNotOptimize(form.Count->Caption.data());
  }
  FreeAllGlobals();
}
BENCHMARK(BM_ShowItemInfo);

}  // namespace
