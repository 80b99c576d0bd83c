#include "world/scene/map/map_ctrl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

// Records every drawing call with its object's name.
std::vector<std::string> calls;

struct Fake final : MapDrawable {
  Fake(std::string name, MapObjectKind kind) : name(std::move(name)), kind(kind) {}
  MapObjectKind DrawKind() const override { return kind; }
  void Draw(int32_t, int32_t) override { calls.push_back(name); }
  void DrawEffects(int32_t, int32_t) override { calls.push_back(name + ".effects"); }
  void DrawTexts(int32_t, int32_t) override { calls.push_back(name + ".texts"); }
  void DrawIcons() override { calls.push_back(name + ".icons"); }
  void DrawName() override { calls.push_back(name + ".name"); }
  void DrawTimedIcon() override { calls.push_back(name + ".timed"); }
  std::string name;
  MapObjectKind kind;
};

struct Settings final : public ShellPort, public ChatPort {
  uint8_t RoleOption(int32_t n) const override { return options[size_t(n)]; }
  bool CtrlHeld() const override { return ctrl; }
  std::array<uint8_t, 33> options{};
  bool ctrl = false;
};

class MapCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    settings = &LayerAnswer<ShellPort, ChatPort>(std::make_unique<Settings>());
    SceneCtrl.Create();
    MouseX = 400;
    MouseY = 300;
  }
  void TearDown() override { FreeAllGlobals(); }

  std::vector<const MapDrawable*> Order() const {
    std::vector<const MapDrawable*> order;
    for (int32_t i = 0; i < map.DrawCount(); ++i) order.push_back(map.DrawItem(i).Obj);
    return order;
  }

  Twb_MapCtrl map;
  Settings* settings = nullptr;
  int32_t facing = -1;  // the own man's walk facing
};

using K = MapObjectKind;

TEST_F(MapCtrlTest, TheListIsSortedByFootYThenFootX) {
  Fake a("a", K::kMan), b("b", K::kMan), c("c", K::kMan), d("d", K::kMan);
  map.AddDrawItem(&a, 0, 50, 20);
  map.AddDrawItem(&b, 0, 10, 30);
  map.AddDrawItem(&c, 0, 90, 10);
  map.AddDrawItem(&d, 0, 10, 20);
  EXPECT_EQ(Order(), (std::vector<const MapDrawable*>{&c, &d, &a, &b}));
}

// The binary insertion puts a new entry in front of its equal keys, except when the first entry
// of the list holds that key.
TEST_F(MapCtrlTest, EqualFootPointsDrawTheLaterFirstUnlessTheFirstEntryHasTheKey) {
  Fake a("a", K::kMan), b("b", K::kMan), c("c", K::kMan), low("low", K::kMan);
  map.AddDrawItem(&low, 0, 0, 5);
  map.AddDrawItem(&a, 0, 10, 10);
  map.AddDrawItem(&b, 0, 10, 10);
  map.AddDrawItem(&c, 0, 10, 10);
  EXPECT_EQ(Order(), (std::vector<const MapDrawable*>{&low, &c, &b, &a}));

  Twb_MapCtrl first;  // the first entry holds the key: each new one goes right after it
  first.AddDrawItem(&a, 0, 10, 10);
  first.AddDrawItem(&b, 0, 10, 10);
  first.AddDrawItem(&c, 0, 10, 10);
  EXPECT_EQ(first.DrawItem(0).Obj, &a);
  EXPECT_EQ(first.DrawItem(1).Obj, &c);
  EXPECT_EQ(first.DrawItem(2).Obj, &b);
}

TEST_F(MapCtrlTest, ARiddenHorseGoesUnderItsRiderAndSceneElementsAfterTheirRow) {
  Fake rider("rider", K::kMan), horse("horse", K::kHorse), other("other", K::kNpc);
  map.AddDrawItem(&rider, 0, 300, 200);
  map.AddDrawItem(&horse, 0, 299, 200);
  map.AddDrawItem(nullptr, 7, 65535, 200);
  map.AddDrawItem(&other, 0, 900, 200);
  map.AddDrawItem(nullptr, 8, 65535, 199);
  EXPECT_EQ(Order(), (std::vector<const MapDrawable*>{nullptr, &horse, &rider, &other, nullptr}));
  EXPECT_EQ(map.DrawItem(0).ElemNo, 8);
  EXPECT_EQ(map.DrawItem(4).ElemNo, 7);
  EXPECT_EQ(map.DrawItem(1).Kind, K::kHorse);
}

// A scene map's element takes the row of its depth key and comes after every object on that row,
// whatever their x: a man standing on the row of a wall is drawn under it.
TEST_F(MapCtrlTest, ASceneMapsElementsAreDrawnOverEveryObjectOfTheirRow) {
  map_fixtures::MapDataRoot root;
  SceneEntryWriter scene(40, 40);
  scene.groundName = "g0";
  scene.AddElement(3, SceneElementSpec{0, "wall", 10, 10, 100, 0, 9});  // depth key 9 * 20 + 20
  MrgWriter low, high, pictures;
  low.Add("0105", scene.Build());
  root.Dir().Write("dat/WSG.dat", low.Build());
  root.Dir().Write("dat/WSG99.dat", high.Build());
  root.Dir().Write("pic/Scene2.mrg", pictures.Build());
  CreateFramePictures();
  SceneHandle.Create().LoadScene("105");
  SceneCtrl->sceneMode = 1;
  Fake man("man", K::kMan), far("far", K::kNpc);
  map.SetDrawSource(DrawSource::kMen, [&](int32_t, int32_t) {
    map.AddDrawItem(&man, 0, 300, 200);  // to the right of the wall's picture
    map.AddDrawItem(&far, 0, 5000, 200);
  });
  map.DrawScene();
  EXPECT_EQ(Order(), (std::vector<const MapDrawable*>{&man, &far, nullptr}));
  EXPECT_EQ(map.DrawItem(2).ElemNo, 0);
  EXPECT_EQ(map.DrawItem(2).FootY, 200);
}

TEST_F(MapCtrlTest, AFullListTakesNoMore) {
  std::vector<Fake> fakes(2500, Fake("x", K::kMan));
  for (size_t i = 0; i < fakes.size(); ++i)
    map.AddDrawItem(&fakes[i], 0, 0, int32_t((i * 7919) % 2500));
  ASSERT_EQ(map.DrawCount(), Twb_MapCtrl::kMaxDrawItems);
  for (int32_t i = 1; i < map.DrawCount(); ++i)
    EXPECT_LE(map.DrawItem(i - 1).FootY, map.DrawItem(i).FootY);
  Fake late("late", K::kMan);
  map.AddDrawItem(&late, 0, 0, -5);  // even a first place is refused
  EXPECT_NE(map.DrawItem(0).Obj, &late);
}

// The managers add their objects through their sources; each mode draws the kinds it has.
TEST_F(MapCtrlTest, SceneMapsDrawTheirKindsAndCtrlRepeatsGroundItems) {
  SceneCtrl->sceneMode = 1;
  Fake man("man", K::kMan), horse("horse", K::kHorse), item("item", K::kGroundItem),
      body("body", K::kBody), lantern("lantern", K::kGuessLight),
      deferred("deferred", K::kGroundItem);
  map.SetDrawSource(DrawSource::kGroundItems, [&](int32_t, int32_t) {
    map.AddDrawItem(&item, 0, 30, 10);
    map.AddDrawItem(&body, 0, 20, 10);
  });
  map.SetDrawSource(DrawSource::kMen, [&](int32_t, int32_t) {
    map.AddDrawItem(&man, 0, 10, 10);
    map.AddDrawItem(&horse, 0, 11, 10);
  });
  map.SetDrawSource(DrawSource::kLanterns,
                    [&](int32_t, int32_t) { map.AddDrawItem(&lantern, 0, 50, 10); });
  map.DeferredGroundItem = &deferred;
  map.DrawScene();
  EXPECT_EQ(calls, (std::vector<std::string>{"man", "body", "item", "lantern", "deferred"}));
  EXPECT_EQ(map.DrawCount(), 5);
  EXPECT_EQ(map.DeferredGroundItem, nullptr);

  calls.clear();
  settings->ctrl = true;
  settings->options[6] = 1;  // relics after everything, above the repeated ground items
  map.DrawScene();
  EXPECT_EQ(calls, (std::vector<std::string>{"man", "item", "lantern", "item", "body"}));

  calls.clear();
  SceneCtrl->sceneMode = 3;  // a mini-game: no list
  map.DrawScene();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(map.DrawCount(), 0);
}

TEST_F(MapCtrlTest, OverlayPassesCallEachKindInTurn) {
  Fake man("man", K::kMan), npc("npc", K::kNpc), item("item", K::kGroundItem),
      horse("horse", K::kHorse), pet("pet", K::kPet);
  map.AddDrawItem(&man, 0, 1, 10);
  map.AddDrawItem(&npc, 0, 2, 10);
  map.AddDrawItem(&item, 0, 3, 10);
  map.AddDrawItem(&horse, 0, 4, 10);
  map.AddDrawItem(&pet, 0, 5, 10);
  map.AddDrawItem(nullptr, 3, 6, 10);
  map.DrawOverlays();
  EXPECT_EQ(calls, (std::vector<std::string>{"man.effects", "man.texts", "npc.texts", "pet.texts",
                                             "man.icons"}));
  calls.clear();
  settings->options[5] = 1;  // names
  settings->ctrl = true;
  map.DrawOverlays();
  map.DrawManIcons();
  EXPECT_EQ(calls, (std::vector<std::string>{"man.effects", "man.texts", "npc.texts", "pet.texts",
                                             "man.icons", "man.name", "npc.name", "horse.name",
                                             "npc.name", "item", "man.timed"}));
}

// Every drawn kind the mouse can rest on shows its label; a man's is the seated one while the own
// role rides a coach. Kinds without a label show nothing.
TEST_F(MapCtrlTest, TheHoveredObjectShowsItsLabelByKind) {
  const struct {
    K kind;
    bool riding;
    std::vector<std::string> drawn;
  } cases[] = {
      {K::kMan, false, {"x.name"}},        {K::kHunter, false, {"x.name"}},
      {K::kNpc, false, {"x.name"}},        {K::kCar, false, {"x.name"}},
      {K::kChild, false, {"x.name"}},      {K::kBoat, false, {"x.name"}},
      {K::kNpcBoat, false, {"x.name"}},    {K::kItemNpc, false, {"x.name"}},
      {K::kHorse, false, {"x.name"}},      {K::kPet, false, {"x.name"}},
      {K::kBody, false, {"x.name"}},       {K::kGroundItem, false, {"x.name"}},
      {K::kGuessLight, false, {"x.name"}}, {K::kWishLight, false, {"x.name"}},
      {K::kGushItem, false, {}},           {K::kSeaZoneEqu, false, {}},
  };
  for (const auto& c : cases) {
    calls.clear();
    Fake hovered("x", c.kind);
    map.ClearDrawList();
    map.AddDrawItem(&hovered, 0, 10, 10);
    MouseOver = &hovered;
    map.DrawHoveredLabel();
    EXPECT_EQ(calls, c.drawn) << int(c.kind);
  }
  calls.clear();
  Fake stranger("stranger", K::kHunter);  // not drawn this frame: no label
  MouseOver = &stranger;
  map.DrawHoveredLabel();
  EXPECT_TRUE(calls.empty());
  MouseOver = nullptr;
}

TEST_F(MapCtrlTest, ASmallMapIsCentredAndNeverScrollsThatWay) {
  map.SetMapSize(700, 2000);
  map.CenterView(350, 1000);
  EXPECT_EQ(map.MinViewX, -50);
  EXPECT_EQ(map.MaxViewX, -50);
  EXPECT_EQ(map.ViewX, -50);
  EXPECT_EQ(map.ViewY, 700);
  EXPECT_FLOAT_EQ(map.ViewTargetX, 350.3f);
  EXPECT_FLOAT_EQ(map.ViewTargetY, 1000.6f);
  map.FollowView(690, 1900, facing);
  EXPECT_EQ(map.ViewX, -50);
  EXPECT_EQ(map.ViewY, 1400);  // clamped at the bottom edge
  map.CenterView(10, 10);
  EXPECT_EQ(map.ViewY, 0);
}

TEST_F(MapCtrlTest, WithOption30StoredAs0TheOwnManStaysCentredUntilAnEdge) {
  map.SetMapSize(4800, 4800);
  map.CenterView(2400, 2400);
  for (const auto& [x, y] : {std::pair{2400, 2400}, {2430, 2450}, {1000, 3000}}) {
    map.FollowView(x, y, facing);
    EXPECT_EQ(map.ViewX, x - 400);
    EXPECT_EQ(map.ViewY, y - 300);
  }
  map.FollowView(100, 4700, facing);
  EXPECT_EQ(map.ViewX, 0);
  EXPECT_EQ(map.ViewY, 4200);
  MouseX = 0;  // the screen's edge scrolls only with the margins
  map.FollowView(2400, 2400, facing);
  EXPECT_EQ(map.ViewX, 2000);
}

TEST_F(MapCtrlTest, WithOption30StoredAs1TheViewKeepsMargins) {
  settings->options[30] = 1;
  map.SetMapSize(4800, 4800);
  map.CenterView(2400, 2400);          // view (2000, 2100)
  map.FollowView(2500, 2450, facing);  // inside the margins: the view stays
  EXPECT_EQ(map.ViewX, 2000);
  EXPECT_EQ(map.ViewY, 2100);
  map.FollowView(2030, 2150, facing);  // near the left and top edges
  EXPECT_EQ(map.ViewX, 2030 - 40);
  EXPECT_EQ(map.ViewY, 2150 - 100);
  facing = 2;  // walking left: a wider margin ahead
  map.FollowView(2010, 2060, facing);
  EXPECT_EQ(map.ViewX, 2010 - 100);
  EXPECT_EQ(map.ViewY, 2060 - 160);
  facing = 6;  // walking right towards the right edge
  map.FollowView(map.ViewX + 790, map.ViewY + 500, facing);
  EXPECT_EQ(map.ViewX, 2010 - 100 + 790 - 700);
  map.ScrollKey = 2;  // the right arrow moves the view on
  const int32_t before = map.ViewX;
  facing = -1;
  map.FollowView(before + 400, map.ViewY + 300, facing);
  EXPECT_EQ(map.ViewX, before + 32);
  map.ScrollKey = 0;
  MouseX = 794;  // not yet at the right edge
  const int32_t left = map.ViewX;
  map.FollowView(left + 400, map.ViewY + 300, facing);
  EXPECT_EQ(map.ViewX, left);
  MouseX = 795;
  map.FollowView(left + 400, map.ViewY + 300, facing);
  EXPECT_EQ(map.ViewX, left + 32);
  MouseX = 400;
  MouseY = 595;  // the mouse at the bottom edge
  const int32_t top = map.ViewY;
  map.FollowView(map.ViewX + 400, top + 300, facing);
  EXPECT_EQ(map.ViewY, top + 32);
}

}  // namespace
