// The sea-zone editor over a scene whose 16-pixel cells are all sea except a land strip left of
// map x 3000, with a building window that records what the editor asks of it, and the notices,
// message boxes and requests recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "features/sea/base/sea_build_link.h"
#include "features/sea/base/sea_zone_edit.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

class SeaZoneNotices : public ChatPort {
 public:
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class RecordingBuildWindow : public SeaBuildLink {
 public:
  void TakeDevice(uint8_t kind) override { taken.push_back(kind); }
  void ReturnDevice(uint8_t kind) override { returned.push_back(kind); }
  void ShowForm() override { ++shown; }
  void ClearSelection() override { ++cleared; }
  std::vector<uint8_t> taken, returned;
  int32_t shown = 0, cleared = 0;
};

class SeaZoneEditTest : public KitTest {
 protected:
  static constexpr int32_t kLandRight = 3000;  // map x left of it is land

  void SetUp() override {
    KitTest::SetUp();
    notices = &LayerAnswer<ChatPort>(std::make_unique<SeaZoneNotices>());
    MessageForm.Create();
    Commute.Create();
    MsgSender.Create();
    MapCtrl.Create();
    SceneCtrl.Create().sceneMode = 12;
    savedDataRoot_ = DataRoot;
    DataRoot = data_.Path();
    data_.MakeDir("pic");  // the ground drawer opens its archives here
    data_.MakeDir("dat");
    TRusk_Draw& ground = GroundDrawer.Create();
    ground.map.width = 300;
    ground.map.height = 250;
    ground.map.walkBits.assign(NormalMap::kWalkBytes, 0xFF);
    ground.map.seaBlockBits.assign(NormalMap::kSeaBytes, 0);
    for (int32_t x = 0; x < kLandRight; x += kSeaZoneCell)
      for (int32_t y = 0; y < 9600; y += kSeaZoneCell) ground.SetWalkBit(x, y, false);
    SetSeaBuildWindow(&window);
    edit = &SeaZoneEdit.Create();
    SeedSharedRandom(7);
    TakeRawQueuedRequests();
  }
  void TearDown() override {
    SetSeaBuildWindow(nullptr);
    KitTest::TearDown();
    DataRoot = savedDataRoot_;
  }

  // Chooses the kind and places it at the map point (the view at the origin).
  bool Place(uint8_t kind, int32_t x, int32_t y) {
    const int32_t before = edit->count;
    edit->chosenKind = kind;
    edit->placing = 1;
    edit->PlaceAt(x - MapCtrl->ViewX, y - MapCtrl->ViewY);
    return edit->count == before + 1;
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> taken;
    taken.swap(notices->notices);
    return taken;
  }
  // Slots in order of (bottom, right).
  bool Ordered() const {
    for (int32_t i = 1; i < edit->count; ++i) {
      const SeaZoneRect& a = edit->facilities[size_t(i - 1)].rect;
      const SeaZoneRect& b = edit->facilities[size_t(i)].rect;
      if (a.bottom > b.bottom || (a.bottom == b.bottom && a.right > b.right)) return false;
    }
    return true;
  }

  SeaZoneNotices* notices = nullptr;
  RecordingBuildWindow window;
  TZUL_SeaZoneEdit* edit = nullptr;

 private:
  TempDir data_;
  std::string savedDataRoot_;
};
