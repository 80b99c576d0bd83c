// Every battle code with hostile payloads cut at every length: ids naming NPC slot 250, cells
// 251, counts 0, bytes 0xFF. Whatever a case makes of them, the receiver returns and the client
// goes on (sanitized builds also catch any read out of bounds).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_receiver.h"
#include "tests/support/bytes.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace receiver_bad_input_test {

constexpr int32_t kOwnId = 10001;

// Payloads shaped as the lists are: a sub-code or count byte, then records of ids and cells.
std::vector<std::string> HostilePayloads() {
  Bytes slot250, bigCells, ownRecords, zeros, ones;
  for (int i = 0; i < 6; ++i) {
    slot250.I32(125000000).U8(251).U8(251).U16(0xFFFF).I32(-1).U8(250);
    bigCells.U8(251).U8(255).I32(100000001).U8(251).U8(0).I32(0x7FFFFFFF);
    ownRecords.I32(kOwnId).U8(2).U8(250).U8(250).U8(7).I32(-2147483647 - 1).U16(0x0400);
  }
  zeros.Zeros(64);
  for (int i = 0; i < 64; ++i) ones.U8(0xFF);
  std::vector<std::string> payloads;
  for (const Bytes* body : {&slot250, &bigCells, &ownRecords, &zeros, &ones}) {
    for (uint8_t lead : {0, 1, 2, 3, 4, 5, 250})
      payloads.push_back(std::string(1, char(lead)) + body->str());
  }
  return payloads;
}

// A battle of the own fighter alone.
void StartBattle() {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.SlotCount = 250;
  fight.PlayerCount = 1;
  Human& own = fight.Players[0];
  own.InUse = 1;
  own.ManId = own.NpcKind = kOwnId;
  own.MaxLife = own.Life = 100;
}

TEST(ReceiverBadInputTest, NoPayloadCutAnywhereStopsTheReceiver) {
  InstallBattleAnswers();
  wb_Role1.Create().roleId = kOwnId;
  ManManager.Create(kOwnId).AddOwnMan();
  const std::vector<std::string> payloads = HostilePayloads();
  StartBattle();
  for (int code = 198; code <= 253; ++code) {
    for (const std::string& payload : payloads) {
      for (size_t length = 0; length <= payload.size(); ++length) {
        if (!BattleState) StartBattle();  // a leaving message may have ended it
        BattleState->ListStale = 0;
        HandleBattleMessage(uint8_t(code), payload.substr(0, length));
        if (BattleState) {
          ASSERT_EQ(BattleState->ListStale, 1) << "code " << code << " of " << length << " bytes";
        }
      }
    }
    StartBattle();
  }
  FreeAllGlobals();
}

}  // namespace receiver_bad_input_test
