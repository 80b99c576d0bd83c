// Entry lookups by name: every picture, sprite set and sound is found this way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

void BM_ArchiveIndexOf(benchmark::State& state) {
  const int count = int(state.range(0));
  std::vector<std::string> names;
  MrgWriter writer;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Pic\\Item%05d.bmp", i);
    names.emplace_back(name);
    writer.Add(name, "x");
  }
  TempDir dir;
  Twb_MrgFile file(dir.Write("bench.mrg", writer.Build()));
  // Asked in another case and order than stored.
  for (std::string& name : names) {
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  }
  std::shuffle(names.begin(), names.end(), std::mt19937(5));

  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.IndexOf(names[i]));
    if (++i == names.size()) i = 0;
  }
  state.SetItemsProcessed(int64_t(state.iterations()));
}

BENCHMARK(BM_ArchiveIndexOf)->Arg(5000);

}  // namespace
