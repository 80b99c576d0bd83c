#include "app/module_startup.h"

#include "base/day_login_table.h"
#include "base/dirty_word.h"
#include "base/display_text.h"
#include "base/effect_table.h"
#include "base/file_log.h"
#include "base/text_utils.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

void ModuleStartup() {
  InitFileRoots();
  DetectSimplifiedLocale();
  DirtyWords.Create();
  OpenClientLogs("");
}

void ModuleShutdown() {
  DirtyWords.Free();
  CloseClientLogs();
}

bool LoadStartupTables(std::string& message) {
  if (GetFileVersionText(platform::ProgramPath()).empty()) {
    message = "请仔细查验执行文件的版本信息！";
    return false;
  }
  EffectTable.Create();
  if (!EffectTable->Load(DataRoot + "dat\\Effect.dat")) {
    message = "do not find <dat\\Effect.dat>";
    return false;
  }
  DayLoginItemTable.Create();
  if (!DayLoginItemTable->Load(DataRoot + "dat\\DayLoginItem.dat")) {
    message = "do not find <dat\\DayLoginItem.dat>";
    return false;
  }
  DirtyWords->LoadFromFile(DataRoot + "Dat\\DirtyWord.Dat");
  return true;
}
