// What the famous-family battle windows' tests share: the own man 10001 among known characters,
// a window manager in the game stage, a connection whose queued requests the tests read, and
// the notices.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "net/commute.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"

inline constexpr int32_t kFamousOwnId = 10001;

struct FamousFakes final : MenPort, ChatPort, ShellPort {
  OwnManPlace OwnMan() const override { return {.id = kFamousOwnId}; }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  KitStage Stage() const override { return {.exists = true, .stage = 3}; }
  std::vector<std::string> notices;
};

class FamousFightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fakes = &LayerAnswer<MenPort, ChatPort, ShellPort>(std::make_unique<FamousFakes>());
    Commute.Create();
    MenuHandler.Create();
    PlayerManager.Create();
    ManManager.Create(kFamousOwnId).AddOwnMan();
    Known(5001, "甲");
  }
  void TearDown() override { FreeAllGlobals(); }

  static void Known(int32_t id, const std::string& name) {
    ManManager->GetMan(ManManager->AddMan(id))->SetPlayerName(name);
  }
  static std::vector<std::string> Sent() { return TakeQueuedRequests(); }

  FamousFakes* fakes = nullptr;
};
