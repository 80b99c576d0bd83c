/*
 * Checks the record file written beside a snapshot: its name, its fixed layout and who gets into
 * it. The first tests fill a SnapshotWorld by hand and pass it to the static functions, so ranges
 * and scene modes can be set exactly. The LiveSnapshot tests build the real managers instead and
 * let the camera gather the world from them, then read the file back. Both look at the texts by
 * record number through StoredText.
 */
#include "app/snapshot_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/globals.h"
#include "gfx/text_setting.h"
#include "handlers/core/state_notice.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/battle_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr platform::LocalTime kTime{2026, 3, 7, 9, 5, 12, 43};

// The own man stands at (1000, 800) on map 100 and the view starts at (600, 500), which puts him
// at (400, 300) within it.
SnapshotWorld MapWorld() {
  SnapshotWorld world;
  world.sceneMode = 0;
  world.own = {7, 100, 1000, 800, false, "AB"};
  world.viewLeft = 600;
  world.viewTop = 500;
  return world;
}

// The text of a record: its length byte and the bytes as stored (reversed).
std::string StoredText(const std::string& file, size_t record) {
  // The text field starts 12 bytes into a record and takes 25: the length byte and up to 24
  // characters. That makes 37 bytes a record, and 256 of them give the 9472 bytes the tests
  // expect.
  return LoadFieldText(file.data() + record * TAL_PhCamera::kRecordSize + 12, 25);
}

TEST(SnapshotRecord, TheFileNameIsCutAtTheFirstDotOfTheName) {
  EXPECT_EQ(SnapshotFileName("shot_10001.bmp"), "shot_10001.psf");
  EXPECT_EQ(SnapshotFileName("a.b.bmp"), "a.psf");
  // Dots in a folder's name do not count, with either kind of slash, and a name without a dot just
  // gains the extension.
  EXPECT_EQ(SnapshotFileName("./pics.d/shot"), "./pics.d/shot.psf");
  EXPECT_EQ(SnapshotFileName("pic\\v1.2\\a.b.bmp"), "pic\\v1.2\\a.psf");
}

TEST(SnapshotRecord, TextsAreStoredReversedAndCut) {
  TraditionalTextSetting = 1;  // names are taken as they are
  SnapshotWorld world = MapWorld();
  world.characters.push_back({8, 100, 1010, 810, false, std::string(30, 'x') + "END"});
  const std::string file = TAL_PhCamera::BuildRecord(world, 1, 5, kTime, "10.1.2.3", "192.168.0.9");
  ASSERT_EQ(file.size(), 9472u);
  EXPECT_EQ(file.substr(4 * 37 + 12, 3), std::string("\x02"
                                                     "BA",
                                                     3));
  EXPECT_EQ(StoredText(file, 1), "3.2.1.01");
  // The text is reversed before it is cut, so the end of a long name survives: 33 characters
  // become DNE and the first 21 of the 30 x's.
  EXPECT_EQ(StoredText(file, 5), "DNE" + std::string(21, 'x'));
  EXPECT_EQ(LoadLe32(file.data() + 8), 193u);  // the traditional-text mark, not masked
  TraditionalTextSetting = 0;
}

TEST(SnapshotRecord, OnlyThePeopleNearbyAreRecordedPeopleFirst) {
  SnapshotWorld world = MapWorld();
  // The range is open at 400 across: 1399 is 399 from the own man and is taken, 1400 is not. The
  // others drop out for their map, the hidden flag or the own id.
  world.characters = {{8, 100, 1399, 1099, false, "near"},
                      {9, 100, 1400, 800, false, "far"},
                      {10, 101, 1000, 800, false, "other map"},
                      {11, 100, 990, 790, true, "hidden"},
                      {7, 100, 1000, 800, false, "self"}};
  world.npcs = {{5, 601, 501, true, "npc"}, {6, 1000, 800, false, "unseen"}};
  const auto nearby = CollectNearby(world);
  ASSERT_EQ(nearby.size(), 2u);
  EXPECT_EQ(nearby[0].id, 8);
  EXPECT_EQ(nearby[0].x, 799);  // relative to the view
  // An NPC's id is raised by 100000000, which keeps it apart from the players' ids.
  EXPECT_EQ(nearby[1].id, 100000005);
  EXPECT_EQ(nearby[1].y, 1);

  world.characters.assign(300, {20, 100, 1000, 800, false, "crowd"});
  // The list stops at 250 people, however many stand in range.
  EXPECT_EQ(CollectNearby(world).size(), 250u);
}

TEST(SnapshotRecord, TheSceneDecidesWhatIsRecorded) {
  SnapshotWorld world = MapWorld();
  world.fighters = {{true, false, 7, 3, 4, "me"},
                    {true, true, 8, 1, 1, "gone"},
                    {true, false, 9, 2, 2, "foe"},
                    {false, false, 10, 0, 0, "unused"}};
  const struct {
    // Mode 0 takes both kinds, mode 1 only kind 1 and mode 2 only kind 2. A refused pair gives an
    // empty string, not a short file.
    int32_t mode, kind;
    bool written;
  } cases[] = {{0, 1, true}, {0, 2, true},  {1, 1, true}, {1, 2, false},
               {2, 2, true}, {2, 1, false}, {3, 1, false}};
  for (const auto& c : cases) {
    world.sceneMode = c.mode;
    EXPECT_EQ(TAL_PhCamera::BuildRecord(world, c.kind, 0, kTime, "", "").size(),
              c.written ? 9472u : 0u)
        << c.mode << " " << c.kind;
  }
  world.sceneMode = 2;
  const std::string battle = TAL_PhCamera::BuildRecord(world, 2, 0, kTime, "", "");
  EXPECT_EQ(StoredText(battle, 4), "em");
  EXPECT_EQ(StoredText(battle, 5), "eof");
  // The fighter marked gone and the unused slot leave no gap: the foe follows directly in record
  // 5, and record 6 is empty.
  EXPECT_EQ(StoredText(battle, 6), "");
}

TEST(SnapshotRecord, TheFileIsWrittenBesideThePicture) {
  TempDir dir;
  TAL_PhCamera camera;
  // The test creates no scene and no own man, yet a file of full size is expected.
  ASSERT_TRUE(camera.WriteRecord(dir / "shot.bmp", 1, kTime));
  EXPECT_EQ(dir.Read("shot.psf").size(), 9472u);
  EXPECT_FALSE(camera.WriteRecord(dir / "missing/shot.bmp", 1, kTime));
}

// The record of a real snapshot tells the own name, the server's time and the people and NPCs
// of the running game, or the fighters of the running battle.
class LiveSnapshot : public ::testing::Test {
 protected:
  class Battle : public BattlePort {
   public:
    std::vector<MergedFighter> MergedFighterList() override { return fighters; }
    std::vector<MergedFighter> fighters;
  };

  void SetUp() override {
    battle = &LayerAnswer<BattlePort>(std::make_unique<Battle>());
    SceneCtrl.Create();
    MapCtrl.Create();
    PlayerManager.Create();
    ManManager.Create(7).AddOwnMan();
    Place(*GetOwnMan(), "Me", 1000, 800);
    Place(*ManManager->GetMan(ManManager->AddMan(8)), "Ann", 1100, 900);
    // Far is 2000 to the right of the own man and must stay out of the record, while Ann and the
    // NPC are 100 away on both axes.
    Place(*ManManager->GetMan(ManManager->AddMan(9)), "Far", 3000, 900);
    NpcManager.Create();
    auto& npc = NpcManager->Items[0] = std::make_unique<Twb_NPC>();
    npc->NpcNo = 5;
    npc->X = 900;
    npc->Y = 700;
    npc->Visible = 1;
    npc->Name = "Smith";
    // The slot was filled directly, so the count in use is set by hand to match.
    NpcManager->Used = 1;
    ServerNotices.Create().serverTimeText = "12:30";
  }
  void TearDown() override { FreeAllGlobals(); }
  static void Place(Twb_Man& man, const char* name, int32_t x, int32_t y) {
    man.SetPlayerName(name);
    man.SetMap(100);
    man.SetX(x);
    man.SetY(y);
  }
  std::vector<std::string> Texts(uint8_t kind) {
    TAL_PhCamera camera;
    EXPECT_TRUE(camera.WriteRecord(dir / "shot.bmp", kind, kTime));
    const std::string file = dir.Read("shot.psf");
    std::vector<std::string> texts;
    // Record 3 holds the server time, record 4 the own name and the next ones the others. A file
    // of the wrong size yields an empty list instead of a read past its end.
    for (size_t record = 3; record < 8 && file.size() == 9472; ++record) {
      texts.push_back(StoredText(file, record));
    }
    return texts;
  }
  TempDir dir;
  Battle* battle = nullptr;
};

TEST_F(LiveSnapshot, AMapSnapshotTellsTheOwnManTheTimeAndWhoStandsNear) {
  EXPECT_EQ(Texts(1), (std::vector<std::string>{"03:21", "eM", "nnA", "htimS", ""}));
}

TEST_F(LiveSnapshot, ABattleSnapshotTellsTheFighters) {
  SceneCtrl->sceneMode = 2;
  // Fighter 30 is not among the men created in SetUp, so his name can only come from the battle
  // port.
  battle->fighters = {{true, false, 7, 1, 2, "Me"}, {true, false, 30, 3, 4, "Foe"}};
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"03:21", "eM", "eoF", "", ""}));
}

}  // namespace
