// Every battle code with hostile payloads cut at every length: ids naming NPC slot 250, cells
// 251, counts 0, bytes 0xFF. Whatever a case makes of them, the receiver returns and the client
// goes on (sanitized builds also catch any read out of bounds).
#include <gtest/gtest.h>

#include <iterator>
#include <random>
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

// An open field of 31 x 31 cells with the own fighter, player 20002 and the NPCs of slots 0 and
// 3 in use.
void PopulateBattle(TLUMEK_Fight& fight) {
  fight.GridSize = 30;
  fight.BattleKind = 1;
  for (int32_t row = 0; row <= 30; ++row) {
    for (int32_t column = 0; column <= 30; ++column) {
      fight.CellFlagsAt(row, column).Exists = 1;
      fight.CellFlagsAt(row, column).MoveCost = 1;
      fight.CellRecordAt(row, column).PixelX = 400 + 48 * (column - row);
      fight.CellRecordAt(row, column).PixelY = 16 * (column + row);
    }
  }
  const auto place = [](Human& h, int32_t id, int32_t kind, uint8_t camp, uint8_t cell) {
    h.InUse = 1;
    h.ManId = id;
    h.NpcKind = kind;
    h.Camp = camp;
    h.CellY = h.CellX = cell;
    h.Life = h.MaxLife = 100;
    h.Dead = h.Hidden = 0;
  };
  place(fight.Players[0], kOwnId, kOwnId, 1, 5);
  place(fight.Players[1], 20002, 20002, 2, 9);
  place(fight.Npcs[0], 100000001, 1, 2, 12);
  place(fight.Npcs[3], 100340001, 40001, 2, 15);
  fight.PlayerCount = 2;
  fight.NpcCount = 4;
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

// Random messages to a battle whose fighters the messages name: the own fighter, another player
// and NPCs in use, so the cases go on to change found fighters with whatever values the bytes
// carry. Every message returns and every fighter in use stays on a cell of the grid.
TEST(ReceiverBadInputTest, RandomMessagesToFightersInUse) {
  InstallBattleAnswers();
  wb_Role1.Create().roleId = kOwnId;
  ManManager.Create(kOwnId).AddOwnMan();
  constexpr int32_t kIds[] = {kOwnId,    20002,     100000001, 100340001, 100000000 + 249 * 100000,
                              125000000, 200000005, 0,         -1};
  std::mt19937 random(90);
  const auto any = [&random](uint32_t below) { return uint32_t(random() % below); };
  for (int round = 0; round < 400; ++round) {
    for (int code = 198; code <= 251; ++code) {
      if (!BattleState) StartBattle();
      TLUMEK_Fight& fight = *BattleState;
      if (round % 50 == 0 || fight.GridSize == 0) PopulateBattle(fight);
      Bytes body;
      if (any(2) == 0) body.U8(uint8_t(any(6)));  // a sub-code or a count first
      for (uint32_t field = any(10); field > 0; --field) {
        switch (any(4)) {
          case 0:
            body.I32(kIds[any(std::size(kIds))]);
            break;
          case 1:
            body.U8(uint8_t(any(32)));
            break;  // a cell of this field
          case 2:
            body.U8(uint8_t(any(256)));
            break;
          default:
            body.U16(uint16_t(any(65536)));
            break;
        }
      }
      HandleBattleMessage(uint8_t(code), body.str());
      if (!BattleState) continue;  // a leaving message ended the battle
      for (const auto* side : {&BattleState->Players, &BattleState->Npcs}) {
        for (const Human& h : *side) {
          if (!h.InUse) continue;
          ASSERT_TRUE(TLUMEK_Fight::InGrid(h.CellY, h.CellX)) << code << " " << h.ManId;
        }
      }
    }
  }
  FreeAllGlobals();
}

}  // namespace receiver_bad_input_test
