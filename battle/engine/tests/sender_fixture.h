// The battle command sender's tests: a battle state, the request builder and connection whose
// queue the tests read, a role, notices and a fake clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_fields.h"
#include "battle/stage/battle_screen.h"
#include "net/battle_wire.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/protocol_values.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"

// Gives each test a fresh battle in which one own fighter, id 4000, stands at cell 12/34, and lets
// it read back what a command queued. SetUp creates the global objects first, then fills the
// battle, and TearDown frees them all. A test changes fighters through the kept pointers, sends a
// command and compares the drained queue with bytes built from the same masks and stamps. Notices
// are caught as text/colour lines.
struct SenderNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    lines.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> lines;
};

class SenderTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 4000, kBase = 13;

  void SetUp() override {
    fight = &BattleState.Create();
    Commute.Create();
    MsgSender.Create();
    BattleScreen.Create().BattleId = 0x1234;
    role = &wb_Role1.Create();
    role->roleId = kOwnId;
    // The port layer takes ownership; the fixture keeps a plain pointer to read the lines.
    notices = &LayerAnswer<ChatPort>(std::make_unique<SenderNotices>());
    fight->BattleKind = 1;
    fight->RandomBase = kBase;
    fight->PlayerCount = 1;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.ManId = own.NpcKind = kOwnId;
    own.Camp = 1;
    own.CellY = 12;
    own.CellX = 34;
    own.Direction = 3;
    // Derived from the same id and base the battle was given above, so expected bytes mask as the
    // sender does.
    masks = BattleMasksFor(kOwnId, kBase);
  }
  void TearDown() override { FreeAllGlobals(); }

  // What the commands queued since the last call.
  std::vector<std::string> Sent() { return TakeRawQueuedRequests(); }
  std::string SentOne() {
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent.size(), 1u);
    // EXPECT_EQ does not stop the test, so an empty queue must not be indexed.
    return sent.empty() ? std::string() : sent[0];
  }
  static uint8_t Check(uint8_t code) { return BattleCheckByte(BattleCheckVariant(code)); }
  // The stamp the next message takes: the request builder's next sequence value.
  uint32_t NextStamp() const {
    // Read it before sending: a sent stamped message moves the sequence on.
    return BattleStamp(MsgSender->GetSequence() + protocol::kSequenceStep, kBase);
  }
  Human& Npc(size_t slot, int32_t kind, uint8_t camp) {
    Human& npc = fight->Npcs[slot];
    npc.InUse = 1;
    npc.NpcKind = kind;
    npc.ManId = BattleFighters::kNpcIdBase + int32_t(slot) * BattleFighters::kNpcSlotSpan + kind;
    npc.Camp = camp;
    // The count only grows: slot 4 makes it at least 5, and filling slot 2 afterwards leaves it
    // there.
    fight->NpcCount = uint8_t(std::max<size_t>(fight->NpcCount, slot + 1));
    return npc;
  }
  void InMatchBattle() { role->matchBattleFlag = 1; }

  FakeClock clock;
  TLUMEK_Fight* fight = nullptr;
  Twb_Role* role = nullptr;
  SenderNotices* notices = nullptr;
  BattleMasks masks;
};
