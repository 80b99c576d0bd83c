// What the war mode answers others of its hero table and HUD through the war port: a player's
// hero name, the HUD's members, a free item place, the own hero's targeting and the cleared
// table.
#include "battle/war/war_hero_queries.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "base/port.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_answers.h"
#include "battle/war/war_hud_state.h"
#include "ui/ports/war_port.h"

namespace {

// Asks the war mode's questions through Reach<WarPort>(), as other layers do, after SetUp has
// installed the answers. The answers come from two stores: the hero table with its definitions,
// and WarHud, which a test creates only when it needs one, so that the answers without a HUD can
// be checked too. Hero places count from 1, and free ones hold fighter id 0, which is why several
// tests ask for id 0. TearDown frees the globals so that no hero reaches the next test.
class WarHeroQueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallWarAnswers();
    // Hero kinds count from 1, so kind 8 is named by entry 7.
    Dota().DotaHeroDef[7].Name = "八号";
    Dota().DotaHeroDef[8].Name = "九号";
  }
  void TearDown() override { FreeAllGlobals(); }
  static DotaHero& Hero(int32_t place, int32_t id, uint8_t kind) {
    DotaHero& hero = DotaHeroAt(place);
    hero.FighterId = id;
    hero.HeroKind = kind;
    return hero;
  }
};

TEST_F(WarHeroQueriesTest, APlayerIsNamedByHisFirstHerosKind) {
  Hero(2, 20002, 8);
  // The same player again at a later place: the lowest place decides, so kind 9 must not be the
  // answer.
  Hero(3, 20002, 9);
  Hero(5, 30003, 0);
  Hero(6, 40004, 52);
  struct Case {
    int32_t id;
    std::string name;
  };
  const Case cases[] = {
      {20002, "八号"},     {30003, "随机英雄"}, {40004, ""},  // no such kind
      {0, ""},  // the free places hold no player
      {99, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Reach<WarPort>().HeroNameOf(c.id), c.name) << c.id;
}

TEST_F(WarHeroQueriesTest, MembersAreTheFightersOfTheHudsMinimapMarks) {
  EXPECT_FALSE(Reach<WarPort>().WarHudMember(20002)) << "no HUD";
  WarHudState& hud = WarHud.Create();
  hud.MapMarks[6].id = 20002;
  // A mark with this id does exist, yet the answer below is no, so a matching mark alone is not
  // enough.
  hud.MapMarks[0].id = -5;
  EXPECT_TRUE(Reach<WarPort>().WarHudMember(20002));
  EXPECT_FALSE(Reach<WarPort>().WarHudMember(20003));
  EXPECT_FALSE(Reach<WarPort>().WarHudMember(0)) << "the free marks hold no one";
  EXPECT_FALSE(Reach<WarPort>().WarHudMember(-5));
  WarHud.Free();
  EXPECT_FALSE(Reach<WarPort>().WarHudMember(20002));
}

TEST_F(WarHeroQueriesTest, AFreeItemPlaceOfTheMansFirstHero) {
  DotaHero& first = Hero(4, 20002, 8);
  for (DotaItemPlace& p : first.Items) p = {32210, 1};
  DotaHero& second = Hero(7, 20002, 8);
  // The free place of the second hero must not count, as only the first hero found is asked.
  second.Items[3] = {};
  EXPECT_FALSE(Reach<WarPort>().HeroItemSlotFree(20002)) << "the first hero's places are full";
  // The item number alone decides; the leftover count of 3 does not keep the place taken.
  first.Items[5] = {0, 3};
  EXPECT_TRUE(Reach<WarPort>().HeroItemSlotFree(20002)) << "no item number: free";
  EXPECT_FALSE(Reach<WarPort>().HeroItemSlotFree(30003)) << "no hero";
  EXPECT_FALSE(Reach<WarPort>().HeroItemSlotFree(0)) << "free places are no hero";
}

TEST_F(WarHeroQueriesTest, TheTargetingIsTheArmedPlaceAndTheOwnHerosKind) {
  Hero(1, 10001, 13);
  EXPECT_FALSE(Reach<WarPort>().HeroTargeting()) << "no HUD";
  WarHudState& hud = WarHud.Create();
  EXPECT_FALSE(Reach<WarPort>().HeroTargeting()) << "no own hero";
  hud.OwnHero = 15;
  EXPECT_FALSE(Reach<WarPort>().HeroTargeting()) << "an own hero outside the table";
  hud.OwnHero = 1;
  // The pending skill counts from 1, so index 3 answers for pending 4.
  WarSkillPlace& place = hud.SkillPlaces[3];
  place.def.SkillType = 2;
  place.def.Cooldown = 6;
  place.LastUse = 45000;
  WarSkillPlace& first = hud.SkillPlaces[0];
  first.def.SkillType = 1;
  first.def.Cooldown = 3;
  first.LastUse = 7;
  struct Case {
    uint8_t pending;
    WarHeroTargeting expected;
  };
  // Pending 0 and 5 have no skill place: the slot is passed on as it is, the skill's values are 0,
  // and the hero's kind 13 is still given.
  const Case cases[] = {
      {4, {4, 2, 45000, 6, 13}},
      {1, {1, 1, 7, 3, 13}},
      {0, {0, 0, 0, 0, 13}},
      {5, {5, 0, 0, 0, 13}},
  };
  for (const Case& c : cases) {
    hud.PendingSkill = c.pending;
    const auto t = Reach<WarPort>().HeroTargeting();
    ASSERT_TRUE(t) << int(c.pending);
    EXPECT_EQ(t->slot, c.expected.slot);
    EXPECT_EQ(t->slotType, c.expected.slotType);
    EXPECT_EQ(t->lastUseMs, c.expected.lastUseMs);
    EXPECT_EQ(t->coolDownSeconds, c.expected.coolDownSeconds);
    EXPECT_EQ(t->targetingCode, c.expected.targetingCode);
  }
}

TEST_F(WarHeroQueriesTest, LeavingTheWarsEmptiesTheHeroTableOnly) {
  DotaHero& hero = Hero(14, 20002, 8);
  hero.Items[0] = {32210, 2};
  hero.Gold = 500;
  // Notes, definitions and the HUD's viewed hero are filled to show that clearing leaves them
  // alone.
  Dota().DotaNotes[3] = "note";
  WarHudState& hud = WarHud.Create();
  hud.ViewHero = 14;
  Reach<WarPort>().ClearWarKind19Data();
  for (int32_t place = 1; place <= DotaTables::kPlaces; ++place) {
    const DotaHero& h = DotaHeroAt(place);
    EXPECT_EQ(h.FighterId, 0);
    EXPECT_EQ(h.Items[0].item, 0);
    EXPECT_EQ(h.Gold, 0);
  }
  EXPECT_EQ(Dota().DotaHeroDef[7].Name, "八号");
  EXPECT_EQ(Dota().DotaNotes[3], "note");
  EXPECT_EQ(hud.ViewHero, 14) << "the HUD goes with its own form";
}

}  // namespace
