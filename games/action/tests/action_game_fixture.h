// The scene controller hosting the action games as the client does: their makers installed, the
// own role, the shared clock and the random generator set; the running game is the host's.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/host/game_makers.h"
#include "gfx/wb_file.h"
#include "world/tests/services_fixture.h"

class ActionGameTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    SeedSharedRandom(20261217);
    wb_NowTime = 100000;
    InstallGameMakers();
    savedDataRoot_ = DataRoot;
  }
  void TearDown() override {
    DataRoot = savedDataRoot_;
    ServicesTest::TearDown();
  }
  template <typename Game>
  Game* Start(int32_t n) {
    scene->StartMiniGame(n);
    return dynamic_cast<Game*>(scene->MiniGame());
  }
  bool Running() const { return scene->MiniGame() != nullptr; }
  void HoldItem(int32_t slot, uint16_t id) { role->bags[3][size_t(slot)].id = id; }

 private:
  std::string savedDataRoot_;
};
