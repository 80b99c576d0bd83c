// The chat's hot paths: masking a full input line against a long forbidden-word list, which the
// sending and the received-chat handler both do, and one frame of the message window with a
// full page of linked rows and the notice strip running.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/dirty_word.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "base/text_utils.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "handlers/core/name_checks.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/wb_menu.h"
#include "windows/chat/note_form.h"

namespace {

void BM_MaskDirtyWords(benchmark::State& state) {
  DGL_DirtyWord& words = DirtyWords.Create();
  for (int i = 0; i < 1000; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "W%03dX", i);
    words.AddWord(word);
  }
  // 84 bytes: Chinese, ASCII and three listed words, one of them in lower case.
  std::string line = "大家好 W017X 今天一起去打猎吧 w500x meet at the gate W999X 不见不散";
  line.resize(84, '!');
  const std::string upper = UpperCaseText(line);
  for (auto _ : state) benchmark::DoNotOptimize(MaskDirtyWords(line, upper));
  FreeAllGlobals();
}
BENCHMARK(BM_MaskDirtyWords);

std::string LinkTo(uint16_t item) {
  std::string link(6, '\0');
  StoreLe16(&link[1], item);
  return link;
}

void BM_MessageWindowFrame(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  DataRoot = dir.Path();
  SetUpTextScreen(dir);
  dir.Write("pic/menu.mrg", MrgWriter().Build());
  CreateCachePicDB(2, 2);
  MenuHandler.Create();
  ItemTable.Create();
  for (uint16_t id = 1; id <= 4; ++id) {
    ItemDef record;
    record.bytes[0] = 2;
    record.bytes[1] = char(0xBD);  // 剑
    record.bytes[2] = char(0xA3);
    StoreLe16(record.bytes + 130, id);
    ItemTable->Add(record);
  }

  Twb_NoteForm& note = NoteForm.Create();
  MenuHandler->AddForm(&note);
  MenuHandler->ShowForm(&note, true);
  note.CycleDisplayMode();  // the background on: every row, the notices in the window's paint
  for (int row = 0; row < 20; ++row) {
    note.AddLogLine("<全>" + LinkTo(1) + "a" + LinkTo(2) + "b" + LinkTo(3) + LinkTo(4), 1, false,
                    row);
  }
  for (int n = 0; n < 12; ++n) note.AddNotice("系统讯息: 公告 " + std::to_string(n), n % 5);
  MenuHandler->SetMousePos(60, 100);
  wb_NowTime = 1000;
  for (auto _ : state) {
    wb_NowTime += 20;
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
    if (note.NoticeQueue.size() < 6) note.AddNotice("又一条公告", 0);
  }
  MenuHandler->RemoveForm(&note);
}
BENCHMARK(BM_MessageWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
