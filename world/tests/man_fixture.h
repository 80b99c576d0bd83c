// The character model for the tests: a player manager, a character manager whose own man
// (id kOwnId) is in slot 0, the frame clock at 0, and links that record what the men tell.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/tests/picture_fixtures.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"

struct ReportedPlace {
  int32_t x, y;
  uint8_t facing;
  bool operator==(const ReportedPlace&) const = default;
};

struct EquipmentNotice {
  uint16_t item, value;
  uint8_t level;
  bool takenOff;
  bool operator==(const EquipmentNotice&) const = default;
};

struct RecordingWorld final : public ShellPort, public ChatPort {
  void SetPositionAt(int32_t x, int32_t y, uint8_t facing) override {
    places.push_back({x, y, facing});
  }
  void EquipmentChanged(uint16_t item, uint16_t value, uint8_t level, bool takenOff) override {
    equipment.push_back({item, value, level, takenOff});
  }
  void ShowFriendOnline(int32_t playerId, int32_t state) override {
    friendLines.push_back({playerId, state});
  }
  std::vector<ReportedPlace> places;
  std::vector<EquipmentNotice> equipment;
  std::vector<std::pair<int32_t, int32_t>> friendLines;
};

struct RecordingLog;

// A picture folder is there for the tests that look pictures up by name.
class ManTest : public picture_fixtures::PictureFolderTest {
 public:
  static constexpr int32_t kOwnId = 5000;

 protected:
  void SetUp() override;
  void TearDown() override;

  Twb_Man& Own() { return *ManManager->ownMan; }
  Twb_Man& Add(int32_t id) { return *ManManager->GetMan(ManManager->AddMan(id)); }
  Twb_Man& Named(int32_t id, const std::string& name) {
    Twb_Man& man = Add(id);
    man.SetPlayerName(name);
    return man;
  }

  RecordingWorld* world_ = nullptr;
  RecordingLog* log_ = nullptr;
};
