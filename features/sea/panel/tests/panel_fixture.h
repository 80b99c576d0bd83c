// The sailing panel over the chat windows at sea: the own role, his man and his ship on map
// 9804, the ship manager at sea, the cursor, the requests queued and the notices recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/sea_answers.h"
#include "features/sea/tests/yard_strip_fixture.h"
#include "gfx/wb_file.h"
#include "platform/keys.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/chat_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"

using Strings = std::vector<std::string>;

// The scene's map as the scene controller holds it.
struct PanelSceneFake final : public ScenePort {
  KitScene Scene() const override {
    KitScene scene;
    scene.exists = true;
    scene.map = SceneCtrl ? SceneCtrl->mapNumber : 0;
    return scene;
  }
};

class PanelTest : public ChatTest {
 protected:
  static constexpr int32_t kOwnId = 0x2711;  // 10001

  void SetUp() override {
    ChatTest::SetUp();
    savedRoot_ = DataRoot;
    DataRoot = data_.Path();
    for (const char* name :
         {"pic/Rusk_J5.mrg", "pic/Rusk_J4.mrg", "pic/Rusk_J.mrg", "pic/workpic2.mrg"}) {
      data_.Write(name, MrgWriter().Build());
    }
    recorder = &LayerAnswer<ChatPort>(std::make_unique<NoticeRecorder>());
    InstallSeaAnswers();
    LayerAnswer<ScenePort>(std::make_unique<PanelSceneFake>());
    wb_Role1.Create().SetRoleId(kOwnId);
    ManManager.Create(kOwnId).AddOwnMan();
    SceneCtrl.Create().mapNumber = 9804;
    GroundDrawer.Create().map.width = 100;
    GroundDrawer->map.height = 100;
    Cursor.Create();
    BoatManager.Create().atSea = true;
    MenuHandler->AddForm(&CtrlBoat.Create());
    CtrlBoat->SetVisible(true);
    Own(kOwnId, 2, 3000, 3000);
    TakeQueuedRequests();
  }
  void TearDown() override {
    ChatTest::TearDown();
    DataRoot = savedRoot_;
  }

  TVorn_CtrlBoat& Panel() { return *CtrlBoat; }
  // The command panel's kept values (the aid target).
  static CommandPanelValues& CommandValues() { return ::Panel(); }

  // A player ship in the slot; the ship of the own id becomes the own ship.
  TVorn_Boat& PutShip(int32_t slot, int32_t id, uint8_t type, int32_t x, int32_t y) {
    auto& held = BoatManager->boats[size_t(slot)];
    held = TVorn_Boat::Create(type);
    held->id = id;
    held->SetPosition(x, y);
    BoatManager->boatHighMark = std::max(BoatManager->boatHighMark, slot + 1);
    return *held;
  }
  // The own ship (its id the captain's) of the type at (x, y).
  TVorn_Boat& Own(int32_t captain, uint8_t type, int32_t x, int32_t y) {
    TVorn_Boat& ship = PutShip(0, captain, type, x, y);
    BoatManager->ownShipId = captain;
    BoatManager->ownShip = &ship;
    Panel().ShipType = type;
    return ship;
  }
  // The own man at the cannon post, ammunition of a kind in stock.
  void ManTheCannon(uint8_t post = 10) {
    Panel().HoldsCannon = true;
    Panel().OwnCannonPost = post;
    Panel().Supplies[3] = 5;  // kind 2
    Panel().SelectFirstAmmunition();
  }
  // Blocks the 48-pixel sea cell under the pixel: land.
  static void BlockSea(int32_t x, int32_t y) {
    const int32_t cx = x / 48, cy = y / 48;
    GroundDrawer->map.seaBlockBits[size_t(cx / 8) * 480 + size_t(cy)] |= uint8_t(1 << (cx % 8));
  }
  void Key(uint16_t key) { Panel().KeyDown(key, 0); }
  Strings TakeNotices() {
    Strings taken;
    taken.swap(recorder->notices);
    return taken;
  }

  NoticeRecorder* recorder = nullptr;
  TempDir data_;
  std::string savedRoot_;
};
