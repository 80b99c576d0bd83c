// A battle screen and state over a data folder of the test's own, with the sender a field
// loading reports through; Load() runs the loading as the entry and first data would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/temp_dir.h"

class FieldLoadingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot = DataRoot;
    DataRoot = dir.Path();
    screen = &BattleScreen.Create();
    screen->SetDataFolder(dir.Path());
    state = &BattleState.Create();
    Commute.Create();
    MsgSender.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = savedRoot;
  }
  void Load() {
    screen->EnterDone = screen->FieldDataArrived = 1;
    screen->LoadBattleField();
  }

  TempDir dir;
  std::string savedRoot;
  TLUMEK* screen = nullptr;
  TLUMEK_Fight* state = nullptr;
};
