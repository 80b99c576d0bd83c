// A press on the placed map objects: the campfire's barbecue asked for from within reach, the
// grill put on the own campfire, food grilled, the wish and the sand given in their cursor modes,
// and the work on a work area; each refusal a notice and nothing sent.
#include "features/housing/mapobjects/object_actions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/housing/housing_answers.h"
#include "features/housing/mapobjects/barbecue_window.h"
#include "gfx/mouse_over.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/services/placed_objects.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kActionsOwnId = 7, kActionsOther = 900;
// The own man stands at map (1300, 2200), the view's corner at (1000, 2000).
constexpr int32_t kActionsViewX = 1000, kActionsViewY = 2000, kOwnX = 1300, kOwnY = 2200;
constexpr uint8_t kNoGrill = 255;

class ObjectActionsTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    role_->roleId = kActionsOwnId;
    role_->jing = 100;
    Cursor.Create();
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = kActionsViewX;
    map.ViewY = kActionsViewY;
    GetOwnMan()->SetX(kOwnX);
    GetOwnMan()->SetY(kOwnY);
    ItemNpcManager.Create();
  }

  // A campfire whose server point is (x, y) on the map.
  int32_t Campfire(int32_t owner, int32_t x, int32_t y, uint8_t grill) {
    return ItemNpcManager->AddItemNpc(owner, PlacedKind::kCampfire, x, y, grill, 0);
  }
  // A press in the campfire's square: 10 pixels inside its screen origin.
  void PressCampfire(int32_t slot) {
    const PlacedObject& fire = ItemNpcManager->Slot(slot);
    ClickPlacedObject(slot, fire.x - kActionsViewX + 10, fire.y - kActionsViewY + 10);
  }
  static Strings Requests() { return TakeQueuedRequests(); }
};

// The barbecue is asked for from within 100 pixels of the campfire's server point, only for a
// campfire with a grill and while no barbecue window is open.
TEST_F(ObjectActionsTest, APressOnAGrilledCampfireAsksForItsBarbecueFromWithinReach) {
  const struct {
    const char* what;
    int32_t dx;
    uint8_t grill;
    Strings requests, notices;
  } cases[] = {
      {"100 pixels away", 100, 3, {"98 12 07 00 00 00"}, {}},
      {"101 pixels away", 101, 3, {}, {"距离太远"}},
      {"no grill", 0, kNoGrill, {}, {}},
      {"grill 0", 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    const int32_t slot = Campfire(kActionsOwnId, kOwnX + c.dx, kOwnY, c.grill);
    ItemNpcManager->Slot(slot).subKind = c.grill;  // grill 0 as a stale list may leave it
    Panel().rememberedObject = 0;
    PressCampfire(slot);
    EXPECT_EQ(Requests(), c.requests) << c.what;
    EXPECT_EQ(Notices(), c.notices) << c.what;
    EXPECT_EQ(Panel().rememberedObject, c.requests.empty() ? 0 : kActionsOwnId) << c.what;
    ItemNpcManager->RemoveItemNpc(kActionsOwnId, PlacedKind::kCampfire);
  }
}

TEST_F(ObjectActionsTest, ACampfireTakesOnlyPressesInItsSquareAndNoneWhileTheBarbecueIsOpen) {
  const int32_t slot = Campfire(kActionsOwnId, kOwnX + 50, kOwnY, 3);
  const PlacedObject& fire = ItemNpcManager->Slot(slot);
  const int32_t left = fire.x - kActionsViewX, top = fire.y - kActionsViewY;
  ClickPlacedObject(slot, left + 96, top + 10);
  ClickPlacedObject(slot, left + 10, top - 1);
  EXPECT_TRUE(Requests().empty()) << "outside the 96-pixel square";
  ClickPlacedObject(slot, left + 95, top + 95);
  EXPECT_EQ(Requests().size(), 1u);
  Barbecue.Create();
  PressCampfire(slot);
  EXPECT_TRUE(Requests().empty());
}

// The scene as the cursor sees it: the view over the own man, who stands at (kOwnX, kOwnY), and
// whatever lies under the mouse is a map object.
class GrillCursorScene : public ScenePort, public MenPort {
 public:
  KitScene Scene() const override {
    KitScene scene;
    scene.exists = true;
    scene.viewX = kActionsViewX;
    scene.viewY = kActionsViewY;
    return scene;
  }
  SceneObjectKind SceneObjectKindOf(const void*) const override {
    return SceneObjectKind::kMapObject;
  }
  KitRole Role() const override {
    KitRole role;
    role.x = kOwnX;
    role.y = kOwnY;
    return role;
  }
};

// The grill cursor (mode 52) on the hovered campfire: from within 100 pixels of the own man it
// gives the own bare campfire its grill, from farther it is refused; the mode ends either way.
TEST_F(ObjectActionsTest, TheGrillCursorWorksWithinReachOfTheOwnMan) {
  InstallHousingAnswers();
  LayerAnswer<ScenePort, MenPort>(std::make_unique<GrillCursorScene>());
  const int32_t slot = Campfire(kActionsOwnId, kOwnX, kOwnY, kNoGrill);
  ItemNpcManager->AddToDrawList(kActionsViewX, kActionsViewY);
  MouseOver = static_cast<MapDrawable*>(&ItemNpcManager->Slot(slot));
  const struct {
    int32_t dx;
    Strings requests, notices;
  } cases[] = {{100, {"98 11 07 00 00 00"}, {}}, {101, {}, {"距离太远"}}};
  for (const auto& c : cases) {
    Cursor->SetCursorKind(52);
    Cursor->PickTarget(0, 0, kOwnX - kActionsViewX + c.dx, kOwnY - kActionsViewY);
    EXPECT_EQ(Requests(), c.requests) << c.dx;
    EXPECT_EQ(Notices(), c.notices) << c.dx;
    EXPECT_EQ(Cursor->Kind, 0) << c.dx;
  }
  MouseOver = nullptr;
}

// In the grill cursor's mode the own bare campfire gets a grill; another's is refused; a
// campfire with a grill takes nothing.
TEST_F(ObjectActionsTest, TheGrillGoesOnlyOnTheOwnBareCampfire) {
  const int32_t other = Campfire(kActionsOther, kOwnX, kOwnY, kNoGrill);
  const int32_t own = Campfire(kActionsOwnId, kOwnX, kOwnY, kNoGrill);
  const int32_t grilled = Campfire(kActionsOwnId + 1, kOwnX, kOwnY, 2);
  UseGrillOnCampfire(other);
  EXPECT_EQ(Notices(), Strings{"不是自个儿的营火堆"});
  EXPECT_TRUE(Requests().empty());
  UseGrillOnCampfire(own);
  EXPECT_EQ(Requests(), Strings{"98 11 07 00 00 00"});
  ItemNpcManager->Slot(grilled).id = kActionsOwnId;
  UseGrillOnCampfire(grilled);
  UseGrillOnCampfire(-1);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ObjectActionsTest, OnlyFoodGoesOnTheGrill) {
  TVorn_ItemNpcManager::SendGrill(7, 44260, 0x0102, 3);
  TVorn_ItemNpcManager::SendGrill(7, 44268, 0, 0);
  EXPECT_EQ(Requests(),
            (Strings{"98 14 07 00 00 00 E4 AC 02 01 03", "98 14 07 00 00 00 EC AC 00 00 00"}));
  TVorn_ItemNpcManager::SendGrill(7, 44100, 0, 0);
  EXPECT_EQ(Notices(), Strings{"此物品不能烤"});
  EXPECT_TRUE(Requests().empty());
  for (uint16_t food : {44051, 44067, 44252, 44269, 44212, 44270, 44354, 44355})
    EXPECT_TRUE(TVorn_ItemNpcManager::IsGrillable(food)) << food;
  for (uint16_t other : {44050, 44068, 44251, 44211, 44271, 44353, 44356})
    EXPECT_FALSE(TVorn_ItemNpcManager::IsGrillable(other)) << other;
}

// The wish tree takes the wish only in the wish cursor's mode; a sand castle the sand only in
// the castle cursor's, which gives up its quick-use slot.
TEST_F(ObjectActionsTest, TheWishAndTheSandGoOnlyInTheirCursorModes) {
  const int32_t tree = ItemNpcManager->AddItemNpc(1001, PlacedKind::kWishTree, 500, 500, 255, 46);
  const int32_t castle = ItemNpcManager->AddItemNpc(600, PlacedKind::kSandCastle, 500, 500, 1, 15);
  Panel().pendingText = "ab";
  ClickPlacedObject(tree, 0, 0);
  ClickPlacedObject(castle, 0, 0);
  EXPECT_TRUE(Requests().empty());

  Cursor->Kind = 58;
  ClickPlacedObject(tree, 0, 0);
  EXPECT_EQ(Requests(), Strings{"98 A2 61 62"});

  role_->quickSlots[2].id = 63012;
  Cursor->Kind = 102;
  Cursor->QuickSlot = 2;
  ClickPlacedObject(castle, 0, 0);
  EXPECT_EQ(Requests(), Strings{"98 5B 58 02 00 00"});
  EXPECT_EQ(role_->quickSlots[2].id, 0);
}

// A plain press on the own field sows it and then works it; on another role's trees the
// refusal shows but the server decides about the work.
TEST_F(ObjectActionsTest, APressOnAWorkAreaStartsTheWork) {
  HighLevelSkillController.Create().workMode = 0;
  const int32_t field = ItemNpcManager->AddItemNpc(0x15, PlacedKind::kWorkArea, 1350, 2400, 1,
                                                   WorkAreaType::kFarming);
  ItemNpcManager->Slot(field).workerId = kActionsOwnId;
  ClickPlacedObject(field, 300, 200);
  const Strings sown = Requests();
  ASSERT_EQ(sown.size(), 2u);
  // Without the advanced-work request's sequence value and check byte.
  EXPECT_EQ(sown[0].substr(0, 6) + sown[0].substr(18, sown[0].size() - 21),
            "A0 04 01 04 15 00 00 00 00 00 00")
      << "StartWork (4, area, 0, 0, 0)";

  const int32_t trees = ItemNpcManager->AddItemNpc(0x16, PlacedKind::kWorkArea, 1350, 2400, 1,
                                                   WorkAreaType::kLogging);
  ItemNpcManager->Slot(trees).workerId = kActionsOther;
  Notices();
  ClickPlacedObject(trees, 300, 200);
  EXPECT_EQ(Notices(), (Strings{"你无法在此资源区工作", "工作中... 自动做进阶技能启动"}));
  EXPECT_EQ(Requests().size(), 1u);
}

}  // namespace
