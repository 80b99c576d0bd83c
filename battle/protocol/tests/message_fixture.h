// A battle for the receiver's case tests: an open square field whose every cell exists, the own
// fighter in player slot 0, the character manager with the own man, the request queue, the
// notices and the AI profile rebuilds caught.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_receiver.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace message_fixture {

inline constexpr int32_t kOwnId = 10001;

struct Notices final : ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    lines.push_back(text);
    colours.push_back(colour);
  }
  std::vector<std::string> lines;
  std::vector<int32_t> colours;
};

struct Profiles final : BattlePort {
  void SetupAiProfile(int32_t npc) override {
    slots.push_back(npc);
    BattleState->AiProfiles[size_t(npc)][0] = 77;  // the rebuilt profile
  }
  std::vector<int32_t> slots;
};

class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    fight->GridSize = 30;
    fight->BattleKind = 1;
    for (int32_t row = 0; row <= 30; ++row) {
      for (int32_t column = 0; column <= 30; ++column) {
        fight->CellFlagsAt(row, column).Exists = 1;
        fight->CellFlagsAt(row, column).MoveCost = 1;
        CellRecord& r = fight->CellRecordAt(row, column);
        r.PixelX = 400 + 48 * (column - row);
        r.PixelY = 16 * (column + row);
      }
    }
    wb_Role1.Create().roleId = kOwnId;
    ManManager.Create(kOwnId).AddOwnMan();
    Commute.Create();
    MsgSender.Create();
    notices = &LayerAnswer<ChatPort>(std::make_unique<Notices>());
    profiles = &LayerAnswer<BattlePort>(std::make_unique<Profiles>());
    fight->SlotCount = 250;
    Player(0, kOwnId).Camp = 1;
    fight->PlayerCount = 1;
  }
  void TearDown() override { FreeAllGlobals(); }

  Human& Player(size_t slot, int32_t id) {
    Human& h = fight->Players[slot];
    h.InUse = 1;
    h.ManId = h.NpcKind = id;
    fight->PlayerCount = std::max<uint8_t>(fight->PlayerCount, uint8_t(slot + 1));
    return h;
  }
  Human& Npc(size_t slot, int32_t kind) {
    Human& h = fight->Npcs[slot];
    h.InUse = 1;
    h.ManId = NpcId(slot, kind);
    h.NpcKind = kind;
    fight->NpcCount = std::max<uint8_t>(fight->NpcCount, uint8_t(slot + 1));
    return h;
  }
  static int32_t NpcId(size_t slot, int32_t kind) {
    return 100000000 + int32_t(slot) * 100000 + kind;
  }
  // The codes of the battle messages queued since the last call.
  std::vector<int> SentCodes() {
    std::vector<int> codes;
    for (const std::string& m : TakeRawQueuedRequests()) codes.push_back(uint8_t(m.at(0)));
    return codes;
  }
  // The bodies queued since the last call, the code byte first.
  static std::vector<std::string> Sent() { return TakeRawQueuedRequests(); }

  TLUMEK_Fight* fight = nullptr;
  Notices* notices = nullptr;
  Profiles* profiles = nullptr;
};

}  // namespace message_fixture
