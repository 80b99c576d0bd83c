// A running battle over an open field with the own role, its man and the scene, and fakes that
// record what the fighter messages ask of the notices, the battle rules and the shell.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/protocol/battle_receiver.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

struct FighterMessageFakes final : ChatPort, BattlePort, ShellPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  void CheckDeath(int32_t side, int32_t index) override {
    deathChecks.push_back(side * 1000 + index);
  }
  void SetupAiProfile(int32_t npcIndex) override { profiled.push_back(npcIndex); }
  uint8_t HalveOwnMoveRange(uint8_t range) override {
    kept = range;
    return halving && range > 1 ? uint8_t(range / 2) : range;
  }

  std::vector<std::string> notices;
  std::vector<int32_t> deathChecks;  // side x 1000 + index
  std::vector<int32_t> profiled;
  bool halving = false;
  int32_t kept = -1;
};

class FighterMessageTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 10001;

  void SetUp() override {
    fight = &BattleState.Create();
    OpenField(*fight);
    fight->SlotCount = 250;
    role = &wb_Role1.Create();
    role->roleId = kOwnId;
    ManManager.Create(kOwnId).AddOwnMan();
    SceneCtrl.Create();
    Commute.Create();
    fakes = &LayerAnswer<ChatPort, BattlePort, ShellPort>(std::make_unique<FighterMessageFakes>());
    Player(0, kOwnId, 1);
  }
  void TearDown() override { FreeAllGlobals(); }

  Human& Player(size_t slot, int32_t id, uint8_t camp) {
    Human& h = fight->Players[slot];
    h.InUse = 1;
    h.ManId = h.NpcKind = id;
    h.Camp = camp;
    h.Life = h.MaxLife = 500;
    fight->PlayerCount = std::max<uint8_t>(fight->PlayerCount, uint8_t(slot + 1));
    return h;
  }
  static int32_t NpcId(size_t slot, int32_t kind) {
    return BattleFighters::kNpcIdBase + int32_t(slot) * BattleFighters::kNpcSlotSpan + kind;
  }
  Human& Npc(size_t slot, int32_t kind, uint8_t camp = 2) {
    Human& h = fight->Npcs[slot];
    h.InUse = 1;
    h.ManId = NpcId(slot, kind);
    h.NpcKind = kind;
    h.Camp = camp;
    h.Life = h.MaxLife = 800;
    fight->NpcCount = std::max<uint8_t>(fight->NpcCount, uint8_t(slot + 1));
    return h;
  }
  void Place(Human& h, uint8_t y, uint8_t x) {
    h.CellY = y;
    h.CellX = x;
  }
  uint16_t Occupancy(int32_t y, int32_t x, uint8_t camp) const {
    return fight->CellRecordAt(y, x).CampOccupancy[camp];
  }
  std::vector<std::string> Sent() const {
    return {Commute->normalQueue.begin(), Commute->normalQueue.end()};
  }

  TLUMEK_Fight* fight = nullptr;
  Twb_Role* role = nullptr;
  FighterMessageFakes* fakes = nullptr;
};
