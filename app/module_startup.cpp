/*
 * Sets up and takes down what surrounds the main window, and loads the tables a game needs.
 * ModuleStartup comes first: it fixes the roots that file names are built on and creates the
 * DirtyWords that LoadStartupTables fills.
 */
#include "app/module_startup.h"

#include <exception>

#include "app/settings_files.h"
#include "base/day_login_table.h"
#include "base/dirty_word.h"
#include "base/display_text.h"
#include "base/effect_table.h"
#include "base/file_log.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "handlers/core/keep_alive.h"

void ModuleStartup() {
  InitFileRoots();
  DetectSimplifiedLocale();
  DirtyWords.Create();
  OpenClientLogs("");
  Ping.Create();
  LoadGameSetting();
  LoadTestSettings();
  CreateFramePictures();
  try {
    // A failure is logged and the start goes on without it, unlike the tables of
    // LoadStartupTables.
    LoadMaskPics();
  } catch (const std::exception& error) {  // "pic\mask.mrg" cannot be made or read
    WriteErrorLog(std::string("mask pictures: ") + error.what());
  }
}

void ModuleShutdown() {
  FreeMaskPics();
  FreeFramePictures();
  Ping.Free();
  DirtyWords.Free();
  // Closed last, so that the steps before it can still log.
  CloseClientLogs();
}

bool LoadStartupTables(std::string& message) {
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
