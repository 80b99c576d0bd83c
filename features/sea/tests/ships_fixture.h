// The sea around the ship tests: the own role and man, a ship manager whose slots the tests fill,
// an open sea whose 48-pixel cells a test may block, the request queue, and fakes of what the
// ships ask of the sailing panel, the sea base and the message line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/wb_file.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"

struct ShipSeaFake final : public SeaPort {
  bool OwnManAtPost() const override { return atPost; }
  void ShowDeckControls() override { calls.push_back("deck controls"); }
  void MarkSailButtonSailing() override { calls.push_back("sailing"); }
  void QueueSupplyButton() override { calls.push_back("supply"); }
  void ShowGateShips(bool a, bool b) override {
    calls.push_back(std::string("gates ") + (a ? "A" : "-") + (b ? "B" : "-"));
  }
  bool BaseContactAt(int32_t x, int32_t y) const override { return x == baseX && y == baseY; }

  bool atPost = false;
  int32_t baseX = -1, baseY = -1;
  std::vector<std::string> calls;
};

struct ShipChatFake final : public ChatPort {
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  bool HeadquartersWarMarked() const override { return war; }

  bool war = false;
  std::vector<std::string> notices;
};

class ShipsTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 5000;

  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = data_.Path();
    // The map's drawer opens these archives; empty ones give an open sea.
    for (const char* name : {"pic/Rusk_J5.mrg", "pic/Rusk_J4.mrg", "pic/Rusk_J.mrg",
                             "pic/workpic2.mrg"}) {
      data_.Write(name, MrgWriter().Build());
    }
    wb_NowTime = 100000;
    SeedSharedRandom(7);
    wb_Role1.Create().roleId = kOwnId;
    ManManager.Create(kOwnId).AddOwnMan();
    SceneCtrl.Create().mapNumber = 9804;
    GroundDrawer.Create();
    Commute.Create();
    MsgSender.Create();
    BoatManager.Create();
    sea_ = &LayerAnswer<SeaPort>(std::make_unique<ShipSeaFake>());
    chat_ = &LayerAnswer<ChatPort>(std::make_unique<ShipChatFake>());
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
    DataRoot = savedRoot_;
  }

  // A player ship of the type in the slot, standing at (x, y) with its target there.
  TVorn_Boat& PutBoat(int32_t slot, int32_t id, uint8_t type, int32_t x, int32_t y) {
    auto& held = BoatManager->boats[size_t(slot)];
    held = TVorn_Boat::Create(type);
    held->id = id;
    held->SetPosition(x, y);
    held->targetX = x;
    held->targetY = y;
    held->visible = true;
    BoatManager->boatHighMark = std::max(BoatManager->boatHighMark, slot + 1);
    ++BoatManager->boatCount;
    if (id == kOwnId) {
      BoatManager->ownShipId = id;
      BoatManager->ownShip = held.get();
    }
    return *held;
  }
  TVorn_NpcBoat& PutNpcBoat(int32_t slot, int32_t id, uint8_t kind, int32_t x, int32_t y) {
    auto& held = BoatManager->npcBoats[size_t(slot)];
    held = TVorn_NpcBoat::Create(kind);
    held->id = id;
    held->x = x;
    held->y = y;
    BoatManager->npcHighMark = std::max(BoatManager->npcHighMark, slot + 1);
    ++BoatManager->npcBoatCount;
    return *held;
  }
  // Blocks the 48-pixel sea cell under the pixel.
  static void BlockSea(int32_t x, int32_t y) {
    const int32_t cx = x / 48, cy = y / 48;
    GroundDrawer->map.seaBlockBits[size_t(cx / 8) * 480 + size_t(cy)] |= uint8_t(1 << (cx % 8));
  }
  static Twb_Man& OwnMan() { return *GetOwnMan(); }

  TempDir data_;
  std::string savedRoot_;
  ShipSeaFake* sea_ = nullptr;
  ShipChatFake* chat_ = nullptr;
};
