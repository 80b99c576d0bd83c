/*
 * Checks when TRusk_EventPack::EncounterRuns starts an encounter, with its random draws scripted.
 * The fixture sets up a case that can run: an own man on map 1000, a role that has walked 800 and
 * an area of rate 30. Roll supplies the draws and keeps the ranges that were asked, so a test sees
 * both the answer and how far the checks got. The walked distance and the encounter stage carry
 * over from one Roll to the next, so tests set them again where they matter.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "platform/files.h"
#include "tests/support/port_layers.h"
#include "ui/ports/sea_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/event_fixture.h"

namespace {

// The draws the roll takes, in order, and the ranges it asked them in.
std::deque<int32_t> scriptedDraws;
std::vector<int32_t> askedRanges;

int32_t ScriptedRandom(int32_t n) {
  askedRanges.push_back(n);
  // A used-up script answers 0, which passes any rate but fails a charm class above 0.
  if (scriptedDraws.empty()) return 0;
  const int32_t r = scriptedDraws.front();
  scriptedDraws.pop_front();
  return r;
}

// Without a ship set, OwnCaptainedShip answers none; resets counts how often the sailed distance
// was cleared.
struct EncounterShip final : SeaPort {
  std::optional<CaptainedShip> OwnCaptainedShip() const override { return ship; }
  void ResetSailedDistance() override { ++resets; }
  std::optional<CaptainedShip> ship;
  int32_t resets = 0;
};

class EncounterRollTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    pack = &Rusk_Event.Create();
    pack->encounterRandom = ScriptedRandom;
    role = &wb_Role1.Create();
    SceneCtrl.Create().gameHour = 5;
    PlayerManager.Create();
    ManManager.Create(5000).AddOwnMan();
    // Points at the man of this manager. A test that creates the manager again has to ask
    // GetOwnMan anew, as the id loop below does.
    own = GetOwnMan();
    own->map = 1000;
    area.Kind = 1;
    area.Rate = 30;
    role->walkedDistance = 800;
  }

  // The roll with these draws; the ranges asked are kept in `asked`.
  bool Roll(std::deque<int32_t> draws) {
    scriptedDraws = std::move(draws);
    askedRanges.clear();
    const bool runs = pack->EncounterRuns(7, area);
    asked = askedRanges;
    return runs;
  }

  std::string ClientLog() {
    std::string log;
    platform::ReadWholeFile(ClientLogFile->FileName(), log);
    return log;
  }

  TRusk_EventPack* pack = nullptr;
  Twb_Role* role = nullptr;
  Twb_Man* own = nullptr;
  TRusk_Object area;
  std::vector<int32_t> asked;
};

TEST_F(EncounterRollTest, TheWalkedDistanceMustReach800ThenTheRateAndCharmRoll) {
  role->walkedDistance = 799.9f;
  EXPECT_FALSE(Roll({}));
  EXPECT_TRUE(asked.empty());
  EXPECT_FLOAT_EQ(role->walkedDistance, 799.9f);
  EXPECT_EQ(role->encounterStage, 0) << "no stage for too short a walk";
  role->walkedDistance = 800;
  // Both bounds are inclusive: 30 still passes rate 30, and 50 just reaches the class of a role
  // without a charm.
  EXPECT_TRUE(Roll({30, 50}));
  EXPECT_EQ(asked, std::vector<int32_t>({100, 100})) << "the rate, then the charm";
  EXPECT_EQ(role->walkedDistance, 0);
  role->walkedDistance = 800;
  EXPECT_FALSE(Roll({30, 49})) << "without a charm, 50 in a hundred keep it away";
  EXPECT_EQ(role->encounterStage, 1);
}

TEST_F(EncounterRollTest, TheRateByteBoundsTheDraw) {
  struct Case {
    uint8_t rate;
    int32_t r;
    bool runs;
  };
  // A draw passes when it is not above the rate, so rate 0 still runs on a draw of 0 and rate 99
  // runs on every draw from 0 to 99. The second draw, 99, clears the charm roll, so only the rate
  // decides.
  for (const Case& c : {Case{99, 99, true}, Case{99, 0, true}, Case{0, 0, true}, Case{0, 1, false},
                        Case{30, 31, false}, Case{30, 30, true}}) {
    role->walkedDistance = 800;
    role->encounterStage = 0;
    area.Rate = c.rate;
    EXPECT_EQ(Roll({c.r, 99}), c.runs) << int(c.rate) << " " << c.r;
    EXPECT_EQ(role->encounterStage, c.runs ? 0 : 1) << int(c.rate) << " " << c.r;
  }
}

TEST_F(EncounterRollTest, LaterStagesNeedLessOrNoDistance) {
  role->encounterStage = 1;
  role->walkedDistance = 49;
  EXPECT_FALSE(Roll({0, 99}));
  role->walkedDistance = 50;
  EXPECT_TRUE(Roll({0, 99}));
  EXPECT_EQ(role->walkedDistance, 0);
  // The run before left the walked distance at 0, so this one shows that stage 2 asks for none.
  role->encounterStage = 2;
  EXPECT_TRUE(Roll({0, 99}));
  EXPECT_EQ(role->encounterStage, 2);
  role->encounterStage = 0;
  role->outsideEncounter = 1;
  // Too short for stage 0, so only the outside switch can start the encounter. Draw 99 does; 98
  // falls through to the distance check and is refused. The distance is still 10 after both, so a
  // run by the switch does not spend it.
  role->walkedDistance = 10;
  EXPECT_TRUE(Roll({99}));
  EXPECT_EQ(asked, std::vector<int32_t>{100}) << "the outside switch's draw runs it at once";
  EXPECT_FALSE(Roll({98}));
  EXPECT_FLOAT_EQ(role->walkedDistance, 10);
}

TEST_F(EncounterRollTest, ACaptainedShipCountsItsOwnDistance) {
  auto& sea = LayerAnswer<SeaPort>(std::make_unique<EncounterShip>());
  role->walkedDistance = 0;
  // On foot, stage 1 would need only 50; the ship's 799 is still refused.
  role->encounterStage = 1;
  sea.ship = CaptainedShip{799, 1};
  EXPECT_FALSE(Roll({0, 99})) << "the ship's distance is compared with 800 at every stage";
  sea.ship = CaptainedShip{900, 7};
  EXPECT_FALSE(Roll({0, 99})) << "a ship of type 7 meets nothing";
  EXPECT_EQ(sea.resets, 0);
  sea.ship = CaptainedShip{800, 1};
  EXPECT_TRUE(Roll({0, 99}));
  EXPECT_EQ(sea.resets, 1);
  EXPECT_EQ(role->walkedDistance, 0);
}

TEST_F(EncounterRollTest, TheOwnMansLookAndIdRefuseWithALogLine) {
  own->SetLook(140);
  EXPECT_FALSE(Roll({0, 99}));
  EXPECT_NE(ClientLog().find("TRusk_EventPack.Happen(items[7].objType=1, FBody=140)! account="),
            std::string::npos);
  own->SetLook(0);
  for (int32_t id : {90, 400}) {
    ManManager.Create(id).AddOwnMan();
    // The new man starts without the fixture's map, so it is set again; otherwise the refusal
    // might not come from the id.
    GetOwnMan()->map = 1000;
    EXPECT_FALSE(Roll({0, 99})) << id;
  }
  EXPECT_NE(ClientLog().find("TRusk_EventPack.Happen(ID=400)! account="), std::string::npos);
  EXPECT_FLOAT_EQ(role->walkedDistance, 800) << "refused before the distance";
}

TEST_F(EncounterRollTest, NothingRunsWithoutTheOwnManOrRole) {
  ManManager.Create(5000);
  EXPECT_FALSE(Roll({0, 99}));
  ManManager.Create(5000).AddOwnMan();
  wb_Role1.Free();
  EXPECT_FALSE(Roll({0, 99}));
  // asked holds the ranges of the last roll only, the one without a role.
  EXPECT_TRUE(asked.empty());
}

TEST_F(EncounterRollTest, SettingsNightFigureAndSecondFlagStopOrDecideFirst) {
  // Every roll may spend the distance or raise the stage, so each case starts from the same state.
  const auto reset = [&] {
    role->walkedDistance = 800;
    role->encounterStage = 0;
  };
  reset();
  own->horse = std::make_unique<Twb_Horse>(*own);
  role->encounterSetting = 1;
  // The draws 0 and 99 would pass both the rate and the charm roll, so the refusal comes from the
  // setting.
  EXPECT_FALSE(Roll({0, 99}));
  EXPECT_EQ(role->encounterStage, 1) << "a led horse under setting 1";
  own->horse.reset();

  reset();
  role->encounterSetting = 0;
  role->equip[3].id = 27068;
  SceneCtrl->gameHour = 2;
  EXPECT_FALSE(Roll({0, 99}));
  EXPECT_EQ(role->encounterStage, 1) << "the night figure at double-hour 2";
  reset();
  SceneCtrl->gameHour = 3;
  EXPECT_TRUE(Roll({0, 99}));
  reset();
  SceneCtrl->gameHour = 0;
  own->map = 1100;
  EXPECT_TRUE(Roll({0, 99})) << "not an encounter map";
  // Taken off again so that the cases below do not depend on the hour.
  role->equip[3].id = 0;

  own->map = 9302;
  role->secondEncounter = 1;
  reset();
  // The second flag asks for one draw in a range of 1000 and nothing more: 5 runs, 6 is refused
  // and raises the stage.
  EXPECT_TRUE(Roll({5}));
  EXPECT_EQ(asked, std::vector<int32_t>{1000});
  reset();
  EXPECT_FALSE(Roll({6}));
  EXPECT_EQ(role->encounterStage, 1);
  role->secondEncounter = 0;

  struct Setting {
    uint8_t setting;
    int32_t r;
    bool runs;
  };
  for (const Setting& c :
       {Setting{2, 50, true}, Setting{2, 51, false}, Setting{3, 70, true}, Setting{3, 71, false}}) {
    reset();
    role->encounterSetting = c.setting;
    // The setting's draw comes between the rate and the charm: up to 50 passes under setting 2 and
    // up to 70 under setting 3.
    EXPECT_EQ(Roll({0, c.r, 99}), c.runs) << int(c.setting) << " " << c.r;
    EXPECT_EQ(role->encounterStage, 0) << "the setting's refusal keeps the stage";
  }
}

TEST_F(EncounterRollTest, TheCharmsValueGivesItsClass) {
  ItemTable.Create();
  struct Case {
    int32_t value, cls;
  };
  // The class is the lowest charm draw that lets the encounter run. It falls by 10 for each 1000
  // of value: 1 to 1000 gives 40 and 1001 gives 30, while above 4000, or below zero, the charm
  // keeps nothing away.
  const Case cases[] = {{0, 50},    {1, 40},   {1000, 40}, {1001, 30}, {2000, 30}, {3000, 20},
                        {4000, 10}, {4001, 0}, {5000, 0},  {5001, 0},  {-1, 0}};
  uint16_t id = 47037;
  for (const Case& c : cases) {
    ItemDef def;
    def.SetId(id).SetPrice(c.value);
    ItemTable->Add(def);
    role->bags[3][0] = {id, 0, 1};
    role->bagLen[3] = 1;
    // Tries the draws on both sides of the bound; class 0 has no draw below it, so -1 is left out.
    for (int32_t r : {c.cls - 1, c.cls}) {
      if (r < 0) continue;
      // The stage needs no reset, since 800 is enough at each stage.
      role->walkedDistance = 800;
      EXPECT_EQ(Roll({0, r}), r >= c.cls) << c.value << " " << r;
    }
    // A fresh id for each case keeps its price apart from the ones already in the table.
    ++id;
  }
  // The last charm has class 0, so a draw of 49 would run. Switched off it counts as no charm,
  // class 50, and 49 is refused.
  role->bags[3][0].variant = 0;  // switched off
  role->walkedDistance = 800;
  EXPECT_FALSE(Roll({0, 49}));
}

}  // namespace
