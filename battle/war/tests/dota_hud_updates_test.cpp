// Message 252's hero levels (41) and the cleared table (47).
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"

namespace {

// Sends HUD and hero table updates through HandleDotaMessage: levels, a cleared table, NPC effect
// flags, minimap marks, the roster and passive cool-downs. The fixture supplies the own man 10001
// on a map that tests can change, the battle screen and two heroes at level 3. The HUD and the
// battle are left out on purpose, so several tests first send a body without them and then create
// them and send it again.
class HudUpdatesOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = map}; }
  int32_t map = 17001;
};

// Each record is 6 bytes: id, level and skill points. Records follow one another without a count,
// so the body's end is what ends the list.
std::string HeroLevels(std::initializer_list<std::array<int32_t, 3>> records) {
  Bytes b;
  b.U8(41);
  for (const auto& r : records) b.I32(r[0]).U8(uint8_t(r[1])).U8(uint8_t(r[2]));
  return b.str();
}

class DotaHudUpdatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    men = &LayerAnswer<MenPort>(std::make_unique<HudUpdatesOwnMan>());
    screen = &BattleScreen.Create();
    DotaHeroAt(1).FighterId = 10001;
    DotaHeroAt(1).Level = 3;
    DotaHeroAt(2).FighterId = 10002;
    DotaHeroAt(2).Level = 3;
  }
  void TearDown() override { FreeAllGlobals(); }
  TLUMEK* screen = nullptr;
  HudUpdatesOwnMan* men = nullptr;
};

// The own hero up two levels in one record starts one show; another hero's rise starts none;
// an unknown id is consumed.
TEST_F(DotaHudUpdatesTest, LevelsRiseWithOneShowForTheOwnHero) {
  // The unknown id sits in the middle: unless its level and points are read past, the own hero's
  // record behind it would be misread.
  HandleDotaMessage(HeroLevels({{10002, 6, 2}, {55555, 9, 9}, {10001, 5, 4}}));
  EXPECT_EQ(screen->OwnOverlayFrame, 1);
  EXPECT_EQ(DotaHeroAt(1).Level, 5);
  EXPECT_EQ(DotaHeroAt(1).SkillPoints, 4);
  EXPECT_EQ(DotaHeroAt(2).Level, 6);
  // A repeated level and a fall are no rise, but the level is still taken over, even downward from
  // 5 to 2.
  HandleDotaMessage(HeroLevels({{10001, 5, 1}, {10001, 2, 0}}));
  EXPECT_EQ(screen->OwnOverlayFrame, 1);
  EXPECT_EQ(DotaHeroAt(1).Level, 2);
}

TEST_F(DotaHudUpdatesTest, AClearedTableMatchesNoLaterLevels) {
  HandleDotaMessage(std::string(1, char(47)));
  for (int32_t place = 1; place <= 14; ++place) EXPECT_EQ(DotaHeroAt(place).FighterId, 0);
  EXPECT_EQ(DotaHeroAt(1).Level, 0);
  // After the clearing each free place holds id 0, so the record with id 0 would match one if it
  // were not skipped.
  HandleDotaMessage(HeroLevels({{10001, 5, 4}, {0, 7, 2}}));
  EXPECT_EQ(screen->OwnOverlayFrame, 0);
  EXPECT_EQ(DotaHeroPlace(10001), 0);
  for (int32_t place = 1; place <= 14; ++place) {
    EXPECT_EQ(DotaHeroAt(place).Level, 0) << place;
    EXPECT_EQ(DotaHeroAt(place).SkillPoints, 0) << place;
  }
}

TEST_F(DotaHudUpdatesTest, ALevelRecordCutShortDropsTheRest) {
  const std::string whole = HeroLevels({{10002, 6, 2}, {10001, 5, 4}});
  for (size_t cut = 2; cut < whole.size(); ++cut) {
    DotaHeroAt(2).Level = 3;
    // Seven bytes are the sub-code plus one whole record, which is a valid shorter message. Longer
    // cuts throw in the second record but keep the first, so hero 2 is at 6 and hero 1 still at 3.
    if (cut == 7) {
      HandleDotaMessage(whole.substr(0, cut));
    } else {
      EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
    }
    EXPECT_EQ(DotaHeroAt(2).Level, cut >= 7 ? 6 : 3) << cut;
    EXPECT_EQ(DotaHeroAt(1).Level, 3) << cut;
  }
}

// An NPC's flags are replaced by the record's numbers; a number above 74 or a slot past the NPCs
// ends the message before the record changes anything.
TEST_F(DotaHudUpdatesTest, NpcEffectFlagsAreReplaced) {
  // A record is the id and twelve flag numbers. Shorter lists are filled up with zeros, which set
  // nothing: EffectFlags[0] is expected to stay 0.
  const auto record = [](int32_t id, std::array<uint8_t, 12> flags) {
    Bytes b;
    b.I32(id);
    for (const uint8_t f : flags) b.U8(f);
    return b.str();
  };
  // No battle exists yet, so this only checks that the message is taken without failing.
  HandleDotaMessage(std::string(1, char(43)) + record(100760328, {1}));
  TLUMEK_Fight& fight = BattleState.Create();
  Human& npc = fight.Npcs[7];
  // Set by hand and absent from the next record, so it must be gone afterwards: the numbers
  // replace the old flags and do not add to them.
  npc.EffectFlags[30] = 1;
  HandleDotaMessage(std::string(1, char(43)) + record(100760328, {74, 0, 2, 36}));
  EXPECT_EQ(npc.HiddenW(), 1) << "flag 36 hides the NPC in the war";
  EXPECT_EQ(npc.EffectFlags[30], 0);
  EXPECT_EQ(npc.EffectFlags[74], 1);
  EXPECT_EQ(npc.EffectFlags[2], 1);
  EXPECT_EQ(npc.EffectFlags[0], 0);
  // The valid 5 stands before the bad 75. Flag 5 staying off and flag 74 staying on show that all
  // numbers are checked before the old flags are cleared.
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(43)) + record(100760328, {5, 75})),
               RangeError);
  EXPECT_EQ(npc.EffectFlags[5], 0);
  EXPECT_EQ(npc.EffectFlags[74], 1);
  // 125000001 gives slot 250, the first one past the NPCs.
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(43)) + record(125000001, {1})), RangeError);
  HandleDotaMessage(std::string(1, char(43)) + record(100760328, {}));
  EXPECT_EQ(npc.EffectFlags[74], 0);
  HandleDotaMessage(std::string(1, char(43)) + record(0, {9}));
  EXPECT_EQ(fight.Npcs[0].EffectFlags[9], 1) << "id 0 is slot 0: the record's id is not tested";
}

std::string MinimapMark(int32_t id, int16_t row, int16_t column, uint8_t offset) {
  return Bytes().I32(id).U16(uint16_t(row)).U16(uint16_t(column)).U8(offset).str();
}

// Eight fighters: seven marks taken and placed, the eighth dropped; without the HUD the records
// are only read.
TEST_F(DotaHudUpdatesTest, MinimapMarksTakeTheSevenPlaces) {
  std::string body(1, char(44));
  for (int32_t id = 1; id <= 8; ++id) body += MinimapMark(id, 87, 83, 1);
  // Sent before the HUD exists, when there is nowhere to put the marks; the same body is sent
  // again once it does.
  HandleDotaMessage(body);
  WarHudState& hud = WarHud.Create();
  HandleDotaMessage(body);
  // All eight records name the same cell and offset, so each of the seven marks must show the same
  // screen position, and id 8 must have found no place.
  for (const WarMapMark& m : hud.MapMarks) {
    EXPECT_NE(m.id, 8);
    EXPECT_EQ(m.map, 17001);
    EXPECT_EQ(m.screenX, 779);
    EXPECT_EQ(m.screenY, 159);
  }
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(44)) + MinimapMark(3, 251, 1, 1)), RangeError);
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(44)) + MinimapMark(3, 1, -1, 1)), RangeError);
  // The two bad cells were sent for id 3, whose earlier mark must keep its position.
  EXPECT_EQ(hud.MapMarks[2].screenX, 779);
}

// A record is 27 bytes: id, kind, gold and six items of 3 bytes each, of which only the first is
// filled.
std::string RosterRecord(int32_t id, uint8_t kind, int32_t gold) {
  return Bytes().I32(id).U8(kind).I32(gold).U16(32229).U8(3).Zeros(15).str();
}

// On the family-B maps with the HUD up the roster fills places 1, 2, ... and views the own hero;
// elsewhere nothing changes; a fifteenth record is malformed.
TEST_F(DotaHudUpdatesTest, TheRosterFillsPlacesOnFamilyBMapsOnly) {
  const std::string body =
      std::string(1, char(46)) + RosterRecord(20001, 4, 100) + RosterRecord(10001, 8, 250);
  WarHudState& hud = WarHud.Create();
  // The fixture's map 17001 is not one where the roster applies, so place 1 keeps the fixture's
  // hero and no hero is viewed.
  HandleDotaMessage(body);
  EXPECT_EQ(DotaHeroAt(1).FighterId, 10001);
  EXPECT_EQ(hud.ViewHero, 0);
  men->map = 17012;
  HandleDotaMessage(body);
  EXPECT_EQ(DotaHeroAt(1).FighterId, 20001);
  EXPECT_EQ(DotaHeroAt(1).HeroKind, 4);
  EXPECT_EQ(DotaHeroAt(2).FighterId, 10001);
  EXPECT_EQ(DotaHeroAt(2).Gold, 250);
  EXPECT_EQ(DotaHeroAt(2).Items[0].item, 32229);
  // The own man is the second record, so he lands in place 2, and both the viewed and the own hero
  // point there.
  EXPECT_EQ(hud.ViewHero, 2);
  EXPECT_EQ(hud.OwnHero, 2);
  std::string fifteen(1, char(46));
  // The first fourteen records fill the places before the fifteenth throws, so place 14 holds
  // 30014.
  for (int32_t n = 1; n <= 15; ++n) fifteen += RosterRecord(30000 + n, 1, n);
  EXPECT_THROW(HandleDotaMessage(fifteen), RangeError);
  EXPECT_EQ(DotaHeroAt(14).FighterId, 30014);
  EXPECT_THROW(HandleDotaMessage(std::string(1, char(46)) + RosterRecord(1, 52, 0)), RangeError);
}

// Places 0 and 5 or a skill that is not passive start nothing; without the HUD or a battle
// nothing either; a passive skill's place starts its cool-down.
TEST_F(DotaHudUpdatesTest, OnlyAPassiveSkillPlaceStartsItsCooldown) {
  // The message counts places from 1, so 3 means SkillPlaces[2].
  const std::string passive{char(49), char(3)};
  HandleDotaMessage(passive);
  WarHudState& hud = WarHud.Create();
  hud.ViewHero = 1;
  DotaHeroAt(1).HeroKind = 8;
  for (size_t s = 0; s < 4; ++s) Dota().DotaHeroDef[7].Skills[s][0].SkillId = int32_t(4080 + s);
  // Type 1 is the passive one here; type 2 gives place 2 a skill that must be ignored.
  hud.SkillPlaces[1].def.SkillType = 2;
  hud.SkillPlaces[2].def.SkillType = 1;
  wb_NowTime = 5000;
  HandleDotaMessage(passive);
  EXPECT_EQ(hud.SkillPlaces[2].LastUse, 0u) << "no battle";
  BattleState.Create();
  // Places 0 and 5 lie outside the four skills and are passed over without a throw, unlike bad
  // places in other sub-codes.
  for (const uint8_t place : {0, 5, 2}) HandleDotaMessage(std::string{char(49), char(place)});
  for (const WarSkillPlace& p : hud.SkillPlaces) EXPECT_EQ(p.LastUse, 0u);
  HandleDotaMessage(passive);
  EXPECT_EQ(hud.SkillPlaces[2].LastUse, 5000u);
  hud.SkillPlaces[0].def.SkillType = 1;
  // A later clock value tells this start apart from the one at 5000.
  wb_NowTime = 6000;
  HandleDotaMessage(std::string{char(49), char(1)});
  EXPECT_EQ(hud.SkillPlaces[0].LastUse, 6000u) << "the first place";
  // This fixture's TearDown does not reset the clock, so the test does it itself.
  wb_NowTime = 0;
}

}  // namespace
