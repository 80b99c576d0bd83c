/*
 * Checks how the vehicle manager hands out its slots, reacts to server reports and picks vehicles
 * to draw. Each test starts with a new manager and a data root without files, so no station or
 * route has a part in the results. Reports go in as byte strings through HandleMessage, the first
 * byte being the kind of report, and the effects are read from the manager, its vehicles and the
 * recorded notice lines.
 */
#include "world/scene/carts/cart_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

struct CartNotices final : public ShellPort {
  // Fails the test at once if a line arrives in a colour other than 0.
  void AddNotice(const std::string& text, int32_t colour) {
    notices.push_back(text);
    EXPECT_EQ(colour, 0);
  }
  std::vector<std::string> notices;
};

class CartManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = DataRoot;
    DataRoot = dir_.Path();  // no data files
    // A known time, which the departure test expects to find again in SegmentTime.
    wb_NowTime = 5000;
    notices_ = &LayerAnswer<ShellPort>(std::make_unique<CartNotices>());
    RelayNotices(*notices_);
    manager_ = &CartManager.Create();
  }
  void TearDown() override {
    // Frees the manager while the temporary data root is still set; manager_ and notices_ must not
    // be used afterwards.
    FreeAllGlobals();
    DataRoot = saved_;
    wb_NowTime = 0;
  }
  // Uses AddCart's result unchecked, so it must not be asked for more than the 100 vehicles the
  // manager takes.
  void Add(std::initializer_list<uint16_t> ids) {
    for (uint16_t id : ids) manager_->AddCart(id)->SetId(id);
  }

  TempDir dir_;
  std::string saved_;
  CartNotices* notices_ = nullptr;
  TVorn_CartManager* manager_ = nullptr;
};

TEST_F(CartManagerTest, RemovingTheHighestLowersTopCountPastHolesAndHolesAreFilledFirst) {
  Add({101, 102, 103, 104});
  manager_->RemoveCart(102);
  manager_->RemoveCart(103);
  // TopCount is the highest used slot plus one. The four vehicles took slots 0 to 3, and 104 still
  // stands in slot 3.
  EXPECT_EQ(manager_->TopCount, 4) << "holes below the highest keep it";
  EXPECT_EQ(manager_->FindFreeSlot(), 1) << "a lower hole takes the next vehicle";
  // Emptying slot 3 must step over the holes at 2 and 1 as well, down to 101 in slot 0.
  manager_->RemoveCart(104);
  EXPECT_EQ(manager_->TopCount, 1);
  EXPECT_EQ(manager_->CartCount, 1);
  EXPECT_EQ(manager_->GetIndexById(101), 0);
  EXPECT_EQ(manager_->GetCart(1), nullptr);
  EXPECT_EQ(manager_->GetCart(-1), nullptr);
  manager_->RemoveCart(999);
  EXPECT_EQ(manager_->CartCount, 1);
}

TEST_F(CartManagerTest, TheHundredAndFirstVehicleIsRefused) {
  for (uint16_t id = 1; id <= 100; ++id) ASSERT_NE(manager_->AddCart(id), nullptr) << id;
  EXPECT_EQ(manager_->AddCart(101), nullptr);
  EXPECT_EQ(manager_->CartCount, 100);
  // Clear resets the bookkeeping too: slot 0 is the next one handed out.
  manager_->Clear();
  EXPECT_EQ(manager_->TopCount, 0);
  EXPECT_EQ(manager_->FindFreeSlot(), 0);
}

TEST_F(CartManagerTest, ADepartureStartsAKnownVehicleAndIgnoresAnUnknownOne) {
  Add({101});
  // Report 3 is a departure: vehicle number as two bytes, then the station. No vehicle 555 exists,
  // so SceneryFlag must stay off.
  manager_->HandleMessage(std::string(Bytes{3}.U16(555).U8(4)));
  EXPECT_FALSE(manager_->SceneryFlag);
  manager_->HandleMessage(std::string(Bytes{3}.U16(101).U8(4)));
  const TVorn_Cart& cart = *manager_->GetCart(0);
  EXPECT_TRUE(cart.Moving);
  EXPECT_FALSE(cart.AtStation);
  EXPECT_EQ(cart.Station, 4);
  EXPECT_EQ(cart.SegmentTime, 5000u);
  EXPECT_TRUE(manager_->SceneryFlag);
  // Report 7 takes the vehicle out.
  manager_->HandleMessage(std::string(Bytes{7}.U16(101)));
  EXPECT_EQ(manager_->CartCount, 0);
}

TEST_F(CartManagerTest, RefusalsAndTicketResultsBecomeNoticeLines) {
  manager_->BoardingPending = true;
  // Reports 8 to 10 consist of their kind alone, and report 11 carries a result byte. Six reports
  // leave five lines, because one of the three ticket results has no text.
  for (uint8_t sub : {8, 9, 10}) manager_->HandleMessage(std::string(1, char(sub)));
  for (uint8_t result : {1, 2, 3}) manager_->HandleMessage(std::string(Bytes{11, result}));
  EXPECT_FALSE(manager_->BoardingPending);
  EXPECT_EQ(notices_->notices, (std::vector<std::string>{"马车空位不足", "上车失败", "下车失败",
                                                         "买票成功", "买票失败"}));
}

TEST_F(CartManagerTest, CutReportsChangeNothing) {
  Add({101});
  const std::string full = Bytes{3}.U16(101).U8(4);
  // Tries every length from 0 to 3 of the four-byte departure, so the station byte is missing each
  // time.
  for (size_t n = 0; n < full.size(); ++n) manager_->HandleMessage(full.substr(0, n));
  // One of the two number bytes is missing; the 101 that is there must not be taken for the
  // vehicle's number.
  manager_->HandleMessage(std::string(Bytes{7, 101}));
  manager_->HandleMessage(std::string(Bytes{11}));
  EXPECT_FALSE(manager_->GetCart(0)->Moving);
  EXPECT_EQ(manager_->CartCount, 1);
  EXPECT_TRUE(notices_->notices.empty());
}

TEST_F(CartManagerTest, VehiclesNearTheViewJoinTheDrawListOnNormalMapsOnly) {
  Twb_MapCtrl& map = MapCtrl.Create();
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  const struct {
    // For a view at (1000, 1000) the limits are x from 850 to 1949 and y from 990 to 1639, both
    // ends included. The first and third places are corners just inside; each of the others is one
    // pixel past a single limit.
    int32_t x, y;
  } places[] = {{850, 990}, {849, 990}, {1949, 1639}, {1950, 1000}, {1000, 1640}, {1000, 989}};
  uint16_t id = 1;
  for (const auto& p : places) {
    TVorn_Cart& cart = *manager_->AddCart(id);
    cart.SetId(id++);
    cart.X = p.x;
    cart.Y = p.y;
  }
  manager_->AddToDrawList(1000, 1000);
  std::vector<uint16_t> drawn;
  for (int32_t i = 0; i < map.DrawCount(); ++i) {
    drawn.push_back(static_cast<const TVorn_Cart*>(map.DrawItem(i).Obj)->Id);
  }
  // The order of the draw list is not under test, so the numbers are sorted before they are
  // compared.
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<uint16_t>{1, 3})) << "the view's reach ends before its bounds";
  scene.sceneMode = 1;
  // A new map controller starts with an empty draw list, so the count below comes from the second
  // call alone. `map` belongs to the old one and is not used from here on.
  MapCtrl.Create();
  manager_->AddToDrawList(1000, 1000);
  EXPECT_EQ(MapCtrl->DrawCount(), 0);
}

}  // namespace
