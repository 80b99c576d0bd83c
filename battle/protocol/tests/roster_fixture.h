// A running battle over an open field for the roster messages: the own role and man (id
// kOwnId), known players, an NPC table of two kinds and the battle screen.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/protocol/battle_receiver.h"
#include "battle/protocol/roster_fill.h"
#include "battle/protocol/tests/npc_table_fixture.h"
#include "battle/stage/battle_screen.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

namespace roster_fixture {

constexpr int32_t kOwnId = 10001;
constexpr int32_t kWolf = 40001, kBoar = 40002, kGuard = 38520;  // NPC kinds of the table
constexpr int32_t kWolfMaxLife = 5000, kBoarMaxLife = 7000;

// An NPC fighter id of the slot and kind.
inline int32_t NpcId(int32_t slot, int32_t kind) {
  return 100000000 + 100000 * slot + kind;
}

class RosterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create().roleId = kOwnId;
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    ManManager->ownMan->SetPlayerName("Own");
    fight = &BattleState.Adopt(MakeOpenField());
    fight->SlotCount = fight->PlayerCount = 1;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.ManId = own.NpcKind = kOwnId;
    own.MaxLife = 777;
    BattleScreen.Create();
    SceneCtrl.Create();
    InstallBattleAnswers();
    WriteNpcTable();
  }
  void TearDown() override { FreeAllGlobals(); }

  // A known player with his man on the map.
  Twb_Man& Man(int32_t id, const std::string& name, uint8_t look = 3, uint8_t roleKind = 4) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.SetPlayerName(name);
    man.SetLook(look);
    man.SetRoleKind(roleKind);
    return man;
  }
  // The wolf (size byte 34), the boar and the guard (size 0), all of look 7 and role 8.
  void WriteNpcTable() {
    LoadNpcTableOf(data_.Dir(), {{kWolf, kWolfMaxLife, 34, "Wolf"},
                                 {kBoar, kBoarMaxLife, 0, "Boar"},
                                 {kGuard, 1, 0, "Guard"}});
  }
  // The error log's (or the client log's) lines written while `send` runs.
  template <class F>
  std::string ErrorLogOf(F send, bool clientLog = false) {
    TempDir logs;
    OpenClientLogs(logs.Path());
    send();
    const std::string name = (clientLog ? ClientLogFile : ErrorLogFile)->FileName();
    CloseClientLogs();
    std::string log;
    platform::ReadWholeFile(name, log);
    return log;
  }
  static size_t Lines(const std::string& log) { return size_t(std::count(log.begin(), log.end(), '\n')); }

  TLUMEK_Fight* fight = nullptr;
  map_fixtures::MapDataRoot data_;
};

}  // namespace roster_fixture
