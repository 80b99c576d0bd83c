// Message 252's life changes (sub-code 8): the hurt and heal shows, the hero places, the deaths,
// the bases' attack notices and fallen entries, and their building pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_base_damage.h"
#include "battle/war/war_hud_state.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

class LifeWorld : public MenPort, public ChatPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  int32_t map = 17001;
  std::vector<std::string> notices;
};

constexpr int32_t kCapitalId = 100460328, kTowerId = 100560329, kSecondMapBaseId = 100660880;
constexpr int32_t kLastTowerId = 100760332, kLastSecondMapBaseId = 100860881;

std::string Lives(std::initializer_list<std::pair<int32_t, int32_t>> records) {
  Bytes b;
  b.U8(8);
  for (const auto& [id, life] : records) b.I32(id).I32(life);
  return b.str();
}

class DotaLifeChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = &LayerAnswer<MenPort, ChatPort>(std::make_unique<LifeWorld>());
    wb_NowTime = 50000;
    fight = &BattleState.Create();
    fight->BattleKind = 19;
    fight->SlotCount = 2;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.ManId = 10001;
    own.HeroSlot = 2;
    own.Life = own.MaxLife = 100;
    own.Camp = 1;
    for (const auto& [slot, id, kind] :
         {std::tuple{4, kCapitalId, 60328}, {5, kTowerId, 60329}, {6, kSecondMapBaseId, 60880},
          {7, kLastTowerId, 60332}, {8, kLastSecondMapBaseId, 60881}}) {
      Human& npc = fight->Npcs[size_t(slot)];
      npc.InUse = 1;
      npc.ManId = id;
      npc.NpcKind = kind;
      npc.Life = npc.MaxLife = 900;
      npc.Camp = 2;
    }
    BattleScreen.Create().TrackedNpcs = {4, 5, 7, 8, 9, 6, 10};
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // A scene whose layer-2 slot 10 shows the capital, and ten elements in layers 2 and 3; the
  // archives hold the pictures of the damaged states.
  NQV_SceneHandle& MakeScene() {
    SceneEntryWriter w(10, 10);
    for (int32_t i = 0; i < 10; ++i) {
      w.AddElement(2, SceneElementSpec{0, "old", 4, 4});
      w.AddElement(3, SceneElementSpec{0, "old", 4, 4});
    }
    w.AddElement(2, SceneElementSpec{0, "1700101", 4, 4});
    w.AddElement(4, SceneElementSpec{0, "1734026", 4, 4});
    MrgWriter scenes, pictures;
    scenes.Add("0105", w.Build());
    for (const char* name : {"1700102", "1700103", "1700206", "1700226", "1700235"})
      pictures.Add(name, EightBitEntry(4, 3, {0x001F}, std::vector<uint8_t>(12, 0)));
    root.Dir().Write("dat/WSG.dat", scenes.Build());
    root.Dir().Write("pic/Scene2.mrg", pictures.Build());
    NQV_SceneHandle& scene = SceneHandle.Create();
    scene.LoadScene("105");
    return scene;
  }

  map_fixtures::MapDataRoot root;
  LifeWorld* world = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

// A living player shows the change and keeps its hero place; a dead one keeps its record.
TEST_F(DotaLifeChangesTest, APlayersLifeChangesWithItsHeroPlace) {
  Human& own = fight->Players[0];
  const struct {
    int32_t life;
    uint8_t hurt, healed;
    int32_t shown, maxLife, heroLife;
    uint8_t dead;
  } cases[] = {{60, 1, 0, 40, 100, 60, 0},  {60, 0, 0, 0, 100, 60, 0},
               {150, 0, 1, -90, 150, 150, 0}, {1, 1, 0, 149, 150, 1, 0},
               {0, 0, 0, 1, 150, 0, 1},       {70, 0, 0, 0, 150, 0, 1}};  // the death ends the flash
  for (const auto& c : cases) {
    own.HurtEffect = own.HealEffect = 0;
    own.DamagePending = own.DamageColumnStep = 0;
    fight->SyncPending = 0;
    HandleDotaMessage(Lives({{10001, c.life}}));
    EXPECT_EQ(own.HurtEffect, c.hurt) << c.life;
    EXPECT_EQ(own.HealEffect, c.healed) << c.life;
    EXPECT_EQ(own.DamagePending, c.shown) << c.life;
    EXPECT_EQ(own.MaxLife, c.maxLife) << c.life;
    EXPECT_EQ(DotaHeroAt(2).Life, c.heroLife) << c.life;
    EXPECT_EQ(own.Dead, c.dead) << c.life;
    EXPECT_EQ(fight->SyncPending, c.dead && c.life != 0 ? 0 : 1) << c.life;
  }
  EXPECT_EQ(own.Life, 0) << "a fighter at 0 keeps its record";
}

// The capital's attacks are told once in 10 s; a fallen base's entry goes to -1 and its flags go.
TEST_F(DotaLifeChangesTest, TheCapitalsAttacksAreToldOnceInTenSeconds) {
  Human& capital = fight->Npcs[4];
  capital.EffectFlags[3] = 1;
  const struct {
    uint32_t now;
    int32_t life;
    size_t notices;
  } steps[] = {{50000, 800, 1}, {55000, 700, 1}, {59999, 900, 1}, {59999, 850, 1},
               {60000, 800, 2}, {60001, 0, 2}};
  for (const auto& s : steps) {
    wb_NowTime = s.now;
    HandleDotaMessage(Lives({{kCapitalId, s.life}}));
    EXPECT_EQ(world->notices.size(), s.notices) << s.now << " " << s.life;
  }
  EXPECT_EQ(world->notices[0], "「总督府」遭受攻击！/0");
  EXPECT_EQ(BattleScreen->TrackedNpcs, (std::array<int32_t, 7>{-1, 5, 7, 8, 9, 6, 10}));
  EXPECT_EQ(capital.EffectFlags[3], 0);
  EXPECT_EQ(capital.Dead, 1);
}

// Off the base maps the same kinds are plain NPCs; on 17340 the second map's bases fall silently.
TEST_F(DotaLifeChangesTest, BasesCountOnlyOnTheirMaps) {
  WarHud.Create();  // a HUD without a loaded scene changes no pictures
  const struct {
    int32_t map, id;
    std::array<int32_t, 7> tracked;
  } cases[] = {{17005, kCapitalId, {4, 5, 7, 8, 9, 6, 10}},
               {17001, kSecondMapBaseId, {4, 5, 7, 8, 9, 6, 10}},
               {17340, kSecondMapBaseId, {4, 5, 7, 8, 9, -1, 10}},
               {17002, kTowerId, {4, -1, 7, 8, 9, 6, 10}},
               {17003, kLastTowerId, {4, 5, 7, 8, -1, 6, 10}},
               {17004, kLastTowerId, {4, 5, 7, 8, 9, 6, 10}},
               {17340, kLastSecondMapBaseId, {4, 5, 7, 8, 9, 6, -1}}};
  for (const auto& c : cases) {
    world->map = c.map;
    BattleScreen->TrackedNpcs = {4, 5, 7, 8, 9, 6, 10};
    for (Human& npc : fight->Npcs) npc.Life = 900, npc.Dead = 0;
    HandleDotaMessage(Lives({{c.id, 0}}));
    EXPECT_EQ(BattleScreen->TrackedNpcs, c.tracked) << c.map << " " << c.id;
  }
  EXPECT_TRUE(world->notices.empty());
}

// While the HUD exists the capital's element shows the picture of its life's third.
TEST_F(DotaLifeChangesTest, TheCapitalsElementFollowsItsLife) {
  NQV_SceneHandle& scene = MakeScene();
  TElmHandle& capital = scene.Element(2, 10);
  HandleDotaMessage(Lives({{kCapitalId, 250}}));
  EXPECT_EQ(capital.pictureName, "1700101") << "no HUD, no pictures";
  WarHud.Create();
  const struct {
    int32_t life;
    const char* picture;
  } cases[] = {{600, "1700101"}, {599, "1700102"}, {300, "1700102"}, {299, "1700103"},
               {700, "1700101"}, {0, "1700103"}};
  for (const auto& c : cases) {
    HandleDotaMessage(Lives({{kCapitalId, c.life}}));
    EXPECT_EQ(capital.pictureName, c.picture) << c.life;
  }
  EXPECT_EQ(capital.picture->Width, 4) << "the picture is loaded from the scene archives";
  // With a maximum of 2 the limits are 1 and 0: life 0 still shows the ruin.
  fight->Npcs[4].MaxLife = 2;
  for (const auto& [life, picture] : {std::pair{1, "1700101"}, {0, "1700103"}}) {
    fight->Npcs[4].Life = 2;
    fight->Npcs[4].Dead = 0;
    HandleDotaMessage(Lives({{kCapitalId, life}}));
    EXPECT_EQ(capital.pictureName, picture) << life;
  }
}

// A tower's ten buildings change together and are gone at life 0.
TEST_F(DotaLifeChangesTest, ATowersBuildingsFollowItsLife) {
  NQV_SceneHandle& scene = MakeScene();
  ShowBaseDamage(5, 900, 2);
  EXPECT_EQ(scene.Element(2, 2).pictureName, "1700206");
  EXPECT_EQ(scene.Element(2, 1).pictureName, "1700207");
  EXPECT_EQ(scene.Element(3, 6).pictureName, "1700211");
  EXPECT_EQ(scene.Element(3, 9).pictureName, "1700215");
  EXPECT_EQ(scene.Element(2, 2).picture->Width, 4);
  ShowBaseDamage(5, 400, 0);  // no type: the kind decides
  EXPECT_EQ(scene.Element(2, 2).pictureName, "1700216");
  EXPECT_NE(scene.Element(2, 2).state, kElementHidden);
  ShowBaseDamage(5, 0, 2);
  EXPECT_EQ(scene.Element(2, 2).pictureName, "1700226");
  EXPECT_EQ(scene.Element(3, 9).pictureName, "1700235");
  for (const auto& [layer, slot] : {std::pair{2, 2}, {2, 1}, {2, 5}, {2, 4}, {2, 0}, {3, 6},
                                    {3, 5}, {3, 7}, {3, 8}, {3, 9}})
    EXPECT_EQ(scene.Element(layer, slot).state, kElementHidden) << layer << " " << slot;
  EXPECT_EQ(scene.Element(2, 3).pictureName, "old");
  EXPECT_THROW(ShowBaseDamage(250, 0, 2), RangeError);
  EXPECT_NO_THROW(ShowBaseDamage(0, 0, 0)) << "slot 0 holds no base";
  EXPECT_EQ(scene.Element(2, 10).pictureName, "1700101");
  EXPECT_EQ(scene.Element(4, 0).pictureName, "1734026");
  // Without a base type the NPC's kind decides: 60880's element on the second map.
  ShowBaseDamage(6, 100, 0);
  EXPECT_EQ(scene.Element(4, 0).pictureName, "1734028");
  ShowBaseDamage(6, 900, 9);
  EXPECT_EQ(scene.Element(4, 0).pictureName, "1734026");
  ShowBaseDamage(7, 900, 0);
  EXPECT_EQ(scene.Element(2, 3).pictureName, "old") << "60332's buildings follow its own slots";
  EXPECT_EQ(scene.Element(2, 6).pictureName, "1700206");
  // A given type decides over the NPC's kind; a kind past the bases is no base.
  ShowBaseDamage(5, 100, 1);
  EXPECT_EQ(scene.Element(2, 10).pictureName, "1700103");
  fight->Npcs[9].NpcKind = 60333;
  fight->Npcs[9].MaxLife = 900;
  ShowBaseDamage(9, 100, 0);
  EXPECT_EQ(scene.Element(4, 0).pictureName, "1734026");
}

// A fallen NPC gives up its cells once: a neighbour of its camp keeps its own count.
TEST_F(DotaLifeChangesTest, AFallenNpcFreesItsCellsOnce) {
  for (int32_t row = 9; row <= 12; ++row)
    for (int32_t column = 9; column <= 12; ++column) fight->CellFlagsAt(row, column).Exists = 1;
  constexpr int32_t kPlainNpcId = 100900001;
  for (const auto& [slot, id, column] : {std::tuple{9, kPlainNpcId, 10}, {10, 101000001, 11}}) {
    Human& npc = fight->Npcs[size_t(slot)];
    npc.InUse = 1;
    npc.ManId = id;
    npc.NpcKind = 1;
    npc.Life = npc.MaxLife = 50;
    npc.Camp = 2;
    npc.CellY = 10;
    npc.CellX = uint8_t(column);
    fight->AddOccupancy(1, 10, column, 2, 0);
  }
  HandleDotaMessage(Lives({{kPlainNpcId, -5}}));
  EXPECT_EQ(fight->Npcs[9].Dead, 1);
  EXPECT_EQ(fight->CellRecordAt(10, 11).CampOccupancy[2], 99) << "the neighbour's own cell";
  EXPECT_EQ(fight->CellRecordAt(10, 10).CampOccupancy[2], 1) << "the neighbour's side count";
  EXPECT_EQ(fight->CellRecordAt(10, 9).CampOccupancy[2], 0);
}

// The towers' lives (38) draw the own map's towers while the HUD exists: a listed living tower
// with its life, an unlisted one as (0, 0), whose buildings are gone.
TEST_F(DotaLifeChangesTest, TowerLivesDrawTheOwnMapsTowers) {
  NQV_SceneHandle& scene = MakeScene();
  world->map = 17002;
  const auto towerLives = [](std::initializer_list<std::pair<int32_t, int32_t>> records) {
    Bytes b;
    b.U8(38);
    for (const auto& [id, life] : records) b.I32(id).I32(life).Zeros(4).I32(900).Zeros(8);
    return b.str();
  };
  HandleDotaMessage(towerLives({}));
  EXPECT_EQ(scene.Element(2, 2).pictureName, "old") << "no HUD, no bars";
  WarHud.Create();
  HandleDotaMessage(towerLives({{kTowerId, 900}}));
  EXPECT_EQ(scene.Element(2, 2).pictureName, "1700206");
  EXPECT_NE(scene.Element(2, 2).state, kElementHidden);
  HandleDotaMessage(towerLives({{kCapitalId, 900}}));
  EXPECT_EQ(scene.Element(2, 2).pictureName, "1700226") << "tower 2 unlisted: drawn (0, 0)";
  EXPECT_EQ(scene.Element(2, 2).state, kElementHidden);
}

TEST_F(DotaLifeChangesTest, CutRecordsKeepTheEarlierOnes) {
  const std::string body = Lives({{10001, 40}, {kCapitalId, 10}});
  EXPECT_THROW(HandleDotaMessage(body.substr(0, body.size() - 1)), RangeError);
  EXPECT_EQ(fight->Players[0].Life, 40);
  EXPECT_EQ(fight->Npcs[4].Life, 900);
  HandleDotaMessage(Lives({{30003, 5}, {100760328, 5}, {10001, 30}}));
  EXPECT_EQ(fight->Players[0].Life, 30) << "unknown fighters are skipped";
  EXPECT_THROW(HandleDotaMessage(Lives({{125000000, 5}})), RangeError);
}

}  // namespace
