// Loading the role's friend list when its settings load: the largest file a count can describe
// (65,535 records), each name looked up among 2,800 players in view, against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/links/game_links.h"
#include "base/byte_order.h"
#include "base/globals.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "windows/chat/contact_files.h"
#include "world/men/managers/player_manager.h"

namespace {

void BM_LoadFullFriendFile(benchmark::State& state) {
  TempDir dir;
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  dir.MakeDir("prlfile");
  std::string file;
  AppendLe16(file, 65535);
  for (int i = 0; i < 65535; ++i) {
    char name[17];
    const int length = std::snprintf(name, sizeof name, "friend%05d", i);
    std::string record(45, '\0');
    record[0] = 2;
    record[1] = record[2] = '_';
    record[3] = char(length);
    record.replace(4, size_t(length), name, size_t(length));
    StoreLe32(&record[20], uint32_t(1000 + i));
    file += record;
  }
  dir.Write("prlfile/zqi00000000007.frd", file);
  InstallGameLinks();
  PlayerManager.Create();
  for (int i = 0; i < 2800; ++i) {
    Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->AddPlayer(1000 + 20 * i));
    char name[17];
    std::snprintf(name, sizeof name, "friend%05d", 20 * i);
    player->name = name;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadFriends(7, ContactReader(state.range(0))));
  }
  FreeAllGlobals();
  DataRoot = savedRoot;
}
// 0: the per-role settings' reader, 1: the contact window's.
BENCHMARK(BM_LoadFullFriendFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
