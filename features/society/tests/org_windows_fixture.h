// The organisation windows over a small world: the own player 1 "我" of organisation 3
// "青龙会", whose offices hold 1 (rank 1) and 5 "甲" (rank 3); "Bob" (6) is an unranked member,
// "乙" (7) belongs to organisation 4. Requests are read back from the connection's queues.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/society/society_answers.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

class BeastShell final : public ShellPort {
 public:
  int32_t BeastValue() const override { return beast; }
  int32_t FeedingPerUnit() const override { return feeding; }
  int32_t beast = 0, feeding = 0;
};

class OrgWindowsTest : public StoreWindowTest {
 protected:
  static constexpr uint16_t kOwnOrg = 3;

  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    shell = &LayerAnswer<ShellPort>(std::make_unique<BeastShell>());
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    OrgManager.Create();
    SceneCtrl.Create();
    const struct {
      int32_t id;
      const char* name;
      uint16_t org;
    } players[] = {{1, "我", kOwnOrg}, {5, "甲", kOwnOrg}, {6, "Bob", kOwnOrg}, {7, "乙", 4}};
    for (const auto& p : players) {
      Twb_Player& player = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(p.id));
      player.name = p.name;
      player.orgId = p.org;
      player.orgName = p.org == kOwnOrg ? "青龙会" : "";
    }
    Org().members[0] = {1, 1};
    Org().members[3] = {5, 3};
  }

  Twb_Organization& Org() {
    const int32_t index = OrgManager->GetIndexById(kOwnOrg);
    return *OrgManager->GetOrganisation(index >= 0 ? index : OrgManager->AddOrganisation(kOwnOrg));
  }
  // The own player's rank among the offices.
  void SetOwnRank(int32_t rank) { Org().members[0] = {1, rank}; }

  // What a window told its continuation.
  struct Told {
    std::vector<std::pair<bool, std::string>> calls;
    std::function<void(bool, const std::string&)> Continuation() {
      return [this](bool flag, const std::string& text) { calls.emplace_back(flag, text); };
    }
  };

  static std::string Flag36() { return Raw({36, 5, 1}); }

  BeastShell* shell = nullptr;
};
