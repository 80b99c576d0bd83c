// The wedding windows over the own role "Me" (id 7) and the invitation card item 40386 in
// bag 3; requests are read back from the connection's queues, notices from the kit link.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/item_table.h"
#include "features/society/society_answers.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"

class WeddingWindowsTest : public StoreWindowTest {
 protected:
  static constexpr int32_t kOwnId = 7;
  static constexpr uint16_t kCard = 40386;

  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    SetPlayerName(*GetOwnMan()->player, "Me");
    ItemDef card;
    card.SetName("喜帖").SetId(kCard).SetKind(18);
    ItemTable->Add(card);
  }

  // A wedding request as sent: [138][sub-code] + fields.
  static std::string Wedding(uint8_t sub, const std::string& fields) {
    return std::string(1, char(138)) + char(sub) + fields;
  }
  void GiveCards(int32_t n) {
    for (int32_t i = 0; i < n; ++i) ASSERT_TRUE(role().AddItem(kCard, 0, 1, 0));
  }
  void Frame() {
    MenuHandler->DrawAll();
    MenuHandler->Tick();
  }
};
