// The receiver's case fixture with the scene, fighters of a camp with life, and fakes that
// record the notices with their colour, the death checks and the shell's range halving.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/protocol/tests/message_fixture.h"
#include "ui/ports/shell_port.h"
#include "world/scene/scene_ctrl.h"

struct FighterMessageFakes final : ChatPort, BattlePort, ShellPort {
  static constexpr int32_t kMountOwner = 20002;  // the control bar keeps his mount's life
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  void CheckDeath(int32_t side, int32_t index) override {
    deathChecks.push_back(side * 1000 + index);
  }
  std::optional<int32_t> MountMaxLife(int32_t ownerId) const override {
    if (ownerId == kMountOwner) return 12345;
    return std::nullopt;
  }
  uint8_t HalveOwnMoveRange(uint8_t range) override {
    kept = range;
    return halving && range > 1 ? uint8_t(range / 2) : range;
  }

  std::vector<std::string> notices;
  std::vector<int32_t> deathChecks;  // side x 1000 + index
  bool halving = false;
  int32_t kept = -1;
};

class FighterMessageTest : public message_fixture::MessageTest {
 protected:
  static constexpr int32_t kOwnId = message_fixture::kOwnId;

  void SetUp() override {
    MessageTest::SetUp();
    role = wb_Role1.get();
    SceneCtrl.Create();
    fakes = &LayerAnswer<ChatPort, BattlePort, ShellPort>(std::make_unique<FighterMessageFakes>());
    Player(0, kOwnId, 1);
  }

  Human& Player(size_t slot, int32_t id, uint8_t camp) {
    Human& h = MessageTest::Player(slot, id);
    h.Camp = camp;
    h.Life = h.MaxLife = 500;
    return h;
  }
  Human& Npc(size_t slot, int32_t kind, uint8_t camp = 2) {
    Human& h = MessageTest::Npc(slot, kind);
    h.Camp = camp;
    h.Life = h.MaxLife = 800;
    return h;
  }
  static void Place(Human& h, uint8_t y, uint8_t x) {
    h.CellY = y;
    h.CellX = x;
  }
  uint16_t Occupancy(int32_t y, int32_t x, uint8_t camp) const {
    return fight->CellRecordAt(y, x).CampOccupancy[camp];
  }

  Twb_Role* role = nullptr;
  FighterMessageFakes* fakes = nullptr;
};
