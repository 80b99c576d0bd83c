// The children's tests: a child manager and the street-child registry in a scene on map 9001,
// with the own role and his man, and a fake clock. No ground is loaded, so a child put down
// beside a point stands on the point.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "base/now_time.h"
#include "features/society/children/child_kids.h"
#include "features/society/children/child_manager.h"
#include "tests/support/bytes.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

class ChildFixture : public ::testing::Test {
 public:
  static constexpr int32_t kOwnRole = 500;
  static constexpr int32_t kOwnChild = kOwnRole + TVorn_ChildMan::kIdOffset;
  static constexpr uint16_t kMap = 9001;
  static constexpr uint32_t kStart = 10'000;

 protected:

  void SetUp() override {
    wb_NowTime = kStart;
    wb_Role1.Create().SetRoleId(kOwnRole);
    ManManager.Create(kOwnRole).AddOwnMan();
    SceneCtrl.Create().mapNumber = kMap;
    KidManager.Create();
    ChildManager.Create();
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }

  TVorn_ChildManager& Children() { return *ChildManager; }
  Twb_Man& OwnMan() { return *GetOwnMan(); }
  // Another man in view.
  Twb_Man& AddMan(int32_t id) { return *ManManager->GetMan(ManManager->AddMan(id)); }

  // A child as the map list sends it.
  struct MapChild {
    int32_t id = 0;
    uint8_t look = 3, sexAge = 0x82;
    uint16_t worn[3] = {0, 0, 0};
    std::string name = "Kid";
    uint8_t state = 0;
    uint16_t workItem = 0;
    uint8_t workSpot = 0;
    uint16_t x = 400, y = 300;
    uint16_t costume = 0;
  };
  static std::string Record(const MapChild& c) {
    Bytes b;
    b.I32(c.id).U8(c.look).U8(c.sexAge);
    for (uint16_t w : c.worn) b.U16(w);
    // A name longer than the field keeps its length byte and its first 16 bytes.
    const std::string_view name = std::string_view(c.name).substr(0, 16);
    b.U8(uint8_t(c.name.size())).Raw(name).Zeros(16 - name.size());
    b.U8(c.state).U16(c.workItem).U8(c.workSpot);
    b.U16(c.x).U16(c.y).U16(c.costume);
    return b.str();
  }
};
