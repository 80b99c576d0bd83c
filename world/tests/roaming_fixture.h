// The world round the own man for the monsters, ground items, relics and lanterns: a scene map
// of 300 x 300 free cells (mode 1) with the own man (id kOwnId) on it, the map control, the
// event objects in a data folder of their own, the path finders, a connection that keeps the
// requests, and links that record the notices and the events started.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

struct RoamingNotices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

struct RoamingSeams final : public EventsPort, public SeaPort, public HousingPort {
  int32_t OwnShipType() const override { return shipType; }
  bool PlacedObjectsLoaded() const override { return placedObjects; }
  int32_t shipType = 0;
  bool placedObjects = false;
};

struct RoamingOptions final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 13 ? lanterns : n == 5 ? names : 0; }
  uint8_t lanterns = 1;
  uint8_t names = 0;  // the control bar's names on the map
};

class RoamingTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 5000;
  static constexpr uint16_t kMap = 2000;

  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    dir_.MakeDir("pic");
    dir_.MakeDir("dat");
    wb_NowTime = 100000;
    SceneCtrl.Create();
    SceneCtrl->sceneMode = 1;
    SceneCtrl->mapNumber = kMap;
    SceneHandle.Create();
    SceneHandle->rows = SceneHandle->columns = 300;
    CreatePathFinders();
    MapCtrl.Create();
    PlayerManager.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    Own().map = kMap;
    wb_Role1.Create().SetRoleId(kOwnId);
    Rusk_Objects.Create();
    Commute.Create();
    MsgSender.Create();
    notices = &LayerAnswer<ShellPort>(std::make_unique<RoamingNotices>());
    RelayNotices(*notices);
    seams = &LayerAnswer<EventsPort, SeaPort, HousingPort>(std::make_unique<RoamingSeams>());
    options = &LayerAnswer<ShellPort>(std::make_unique<RoamingOptions>());
  }
  void TearDown() override {
    FreePathFinders();
    FreeAllGlobals();
    wb_NowTime = 0;
    DataRoot = savedRoot_;
  }

  Twb_Man& Own() { return *GetOwnMan(); }
  void PlaceOwnMan(int32_t x, int32_t y) { Own().PlaceAt(x, y, 4); }
  // Every request queued so far, as hexadecimal bytes; the queues are emptied.
  std::vector<std::string> Sent() { return TakeQueuedRequests(); }

  RoamingNotices* notices = nullptr;
  RoamingSeams* seams = nullptr;
  RoamingOptions* options = nullptr;

 private:
  TempDir dir_;
  std::string savedRoot_;
};
