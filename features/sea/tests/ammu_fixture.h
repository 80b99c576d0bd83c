// A scene for the projectile tests: the request builder without a socket, the own role and his
// man, a scene map chosen by the test, the clock under the test's hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "base/port.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/sea_answers.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/session_key.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/scene_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

// Answers with a scene that has just its map set. A test changes `map` directly, and the next
// Scene call carries the new value because the answer is built afresh.
class AmmuSceneOnMap : public ScenePort {
 public:
  KitScene Scene() const override {
    KitScene scene;
    scene.map = map;
    return scene;
  }
  uint16_t map = 0;
};

class AmmuFixture : public ::testing::Test {
 protected:
  // 10001 is 0x2711, so the bytes 11 27 00 00 in a message body name the own man.
  static constexpr int32_t kOwnId = 10001;
  static constexpr uint32_t kStart = 100000;

  void SetUp() override {
    // The old root is kept for TearDown, and the temporary one is set first so that what follows
    // reads and logs there.
    savedRoot_ = DataRoot;
    DataRoot = data.Path();
    OpenClientLogs(data.Path());
    // Ownership goes to the port registry; `scene` is a borrowed pointer for changing the map.
    scene = &AdoptAnswer<ScenePort>(std::make_unique<AmmuSceneOnMap>());
    InstallSeaAnswers();
    Commute.Create();
    MsgSender.Create();
    DeriveSessionKey(std::string("\x35\x17\xA2\x4C", 4));
    wb_Role1.Create().SetRoleId(kOwnId);
    ManManager.Create(kOwnId).AddOwnMan();
    own = GetOwnMan();
    own->SetX(1000);
    own->SetY(1000);
    wb_NowTime = kStart;
    // Drops whatever the setup queued, so a test sees just its own requests.
    TakeRawQueuedRequests();
  }
  void TearDown() override {
    FreeAllGlobals();
    DataRoot = savedRoot_;
    wb_NowTime = 0;
  }
  // Sets the time counted from kStart and does not add to it: At(60) followed by At(20) turns the
  // clock back to 100020.
  void At(uint32_t ms) { wb_NowTime = kStart + ms; }

  TempDir data;
  AmmuSceneOnMap* scene = nullptr;
  Twb_Man* own = nullptr;

 private:
  std::string savedRoot_;
};
