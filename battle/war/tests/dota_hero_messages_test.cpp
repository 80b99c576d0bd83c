// Message 252's hero places (sub-code 3) and the heroes' state (5-7, 10-21, 50-54): free places,
// the two team lists, the fields each sub-code sets, and the records that fail.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"

namespace {

using HeroChoice = std::pair<int32_t, uint8_t>;

std::string HeroChoices(const std::vector<HeroChoice>& choices) {
  Bytes b;
  for (const auto& [id, kind] : choices) b.I32(id).U8(kind);
  return b.str();
}

std::string HeroPlaces(uint8_t mode, const std::string& rest) {
  return std::string{char(3), char(mode)} + rest;
}

std::vector<int32_t> PlaceIds() {
  std::vector<int32_t> ids;
  for (int32_t place = 1; place <= 14; ++place) ids.push_back(DotaHeroAt(place).FighterId);
  return ids;
}

class DotaHeroPlacesTest : public ::testing::Test {
 protected:
  void TearDown() override { FreeAllGlobals(); }
};

TEST_F(DotaHeroPlacesTest, FreeModesTakeTheFirstFreePlaces) {
  for (const uint8_t mode : {1, 4}) {
    FreeAllGlobals();
    DotaHeroAt(2).FighterId = 99;
    HandleDotaMessage(HeroPlaces(mode, HeroChoices({{11, 8}, {12, 51}, {13, 1}})));
    EXPECT_EQ(PlaceIds(), (std::vector<int32_t>{11, 99, 12, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DotaHeroAt(3).HeroKind, 51);
  }
  for (int32_t place = 1; place <= 14; ++place) DotaHeroAt(place).FighterId = place;
  HandleDotaMessage(HeroPlaces(1, HeroChoices({{20, 8}, {21, 8}})));
  EXPECT_EQ(DotaHeroPlace(20), 0);
  EXPECT_EQ(DotaHeroPlace(21), 0);
}

// Mode 3: the first list from place 1, the second from place 8; an eighth record of the second
// list would be place 15 and ends the message.
TEST_F(DotaHeroPlacesTest, TeamListsFillPlacesOneAndEight) {
  std::vector<HeroChoice> second;
  for (int32_t n = 0; n < 8; ++n) second.push_back({30 + n, uint8_t(n + 1)});
  const std::string body = std::string(1, char(2)) + HeroChoices({{10, 5}, {11, 6}}) +
                           std::string(1, char(8)) + HeroChoices(second);
  EXPECT_THROW(HandleDotaMessage(HeroPlaces(3, body)), RangeError);
  EXPECT_EQ(PlaceIds(), (std::vector<int32_t>{10, 11, 0, 0, 0, 0, 0, 30, 31, 32, 33, 34, 35, 36}));
  EXPECT_EQ(DotaHeroAt(14).HeroKind, 7);
  FreeAllGlobals();
  for (const uint8_t mode : {0, 2, 5, 255}) HandleDotaMessage(HeroPlaces(mode, body));
  EXPECT_EQ(PlaceIds(), std::vector<int32_t>(14, 0));
}

// Hero kinds 0 and 52 and records cut short end the message; records before them stay placed.
TEST_F(DotaHeroPlacesTest, ABadRecordDropsTheRest) {
  for (const uint8_t kind : {0, 52}) {
    FreeAllGlobals();
    EXPECT_THROW(HandleDotaMessage(HeroPlaces(1, HeroChoices({{11, 8}, {12, kind}, {13, 8}}))),
                 RangeError);
    EXPECT_EQ(PlaceIds()[0], 11);
    EXPECT_EQ(PlaceIds()[1], 0);
  }
  const std::string whole = HeroPlaces(1, HeroChoices({{11, 8}, {12, 9}}));
  for (size_t cut = 3; cut < whole.size(); ++cut) {
    FreeAllGlobals();
    if (cut == 7) {
      HandleDotaMessage(whole.substr(0, cut));
    } else {
      EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << cut;
    }
    EXPECT_EQ(PlaceIds()[0], cut >= 7 ? 11 : 0) << cut;
    EXPECT_EQ(PlaceIds()[1], 0) << cut;
  }
  const std::string teams = HeroPlaces(3, std::string(1, char(1)) + HeroChoices({{11, 8}}) +
                                              std::string(1, char(1)) + HeroChoices({{12, 9}}));
  for (size_t cut = 3; cut < teams.size(); ++cut) {
    FreeAllGlobals();
    EXPECT_THROW(HandleDotaMessage(teams.substr(0, cut)), RangeError) << cut;
  }
}

}  // namespace

namespace {

class HeroStateOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = 10001, .map = 17001}; }
};

class DotaHeroStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LayerAnswer<MenPort>(std::make_unique<HeroStateOwnMan>());
    DotaHeroAt(1).FighterId = 10001;
    DotaHeroAt(1).HeroKind = 8;
    DotaHeroAt(2).FighterId = 10002;
  }
  void TearDown() override { FreeAllGlobals(); }
  static std::string Record(uint8_t sub, int32_t id, const std::string& rest) {
    return Bytes().U8(sub).I32(id).Raw(rest).str();
  }
};

// One field per sub-code; 50-54 act as 14, 15, 16, 12 and 13 with the signed word.
TEST_F(DotaHeroStateTest, ValueSubCodesSetTheirField) {
  const struct {
    uint8_t sub;
    uint32_t value;
    int32_t gold, experience, next;
    std::array<int16_t, 5> bonus;
  } cases[] = {
      {10, 123456, 123456, 0, 0, {}},
      {12, 0x1234FFFD, 0, 0, 0, {-3, 0, 0, 0, 0}},
      {13, 4, 0, 0, 0, {0, 4, 0, 0, 0}},
      {14, 5, 0, 0, 0, {0, 0, 5, 0, 0}},
      {15, 6, 0, 0, 0, {0, 0, 0, 6, 0}},
      {16, 7, 0, 0, 0, {0, 0, 0, 0, 7}},
      {17, 900, 0, 900, 0, {}},
      {18, 1000, 0, 0, 1000, {}},
      {50, 0xFFFE, 0, 0, 0, {0, 0, -2, 0, 0}},
      {51, 3, 0, 0, 0, {0, 0, 0, 3, 0}},
      {52, 4, 0, 0, 0, {0, 0, 0, 0, 4}},
      {53, 5, 0, 0, 0, {5, 0, 0, 0, 0}},
      {54, 6, 0, 0, 0, {0, 6, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    DotaHero& hero = DotaHeroAt(2);
    hero.Gold = hero.Experience = hero.NextExperience = 0;
    hero.AttrBonus = {};
    HandleDotaMessage(Bytes().U8(c.sub).I32(55555).I32(1).I32(10002).U32(c.value).str());
    EXPECT_EQ(hero.Gold, c.gold) << int(c.sub);
    EXPECT_EQ(hero.Experience, c.experience) << int(c.sub);
    EXPECT_EQ(hero.NextExperience, c.next) << int(c.sub);
    EXPECT_EQ(hero.AttrBonus, c.bonus) << int(c.sub);
  }
}

// A free place holds id 0, which names no hero: records of id 0 are skipped, so no free place
// takes values the next hero chosen into it would carry.
TEST_F(DotaHeroStateTest, RecordsOfIdZeroLeaveTheFreePlaces) {
  HandleDotaMessage(Record(10, 0, Bytes().U32(777).str()));
  HandleDotaMessage(Record(7, 0, Bytes().I32(70).I32(90).I32(5).I32(6).str()) +
                    Bytes().I32(10002).I32(71).I32(91).I32(7).I32(8).str());
  HandleDotaMessage(Record(19, 0, Bytes().U8(6).str()));
  for (int32_t place = 3; place <= 14; ++place) {
    EXPECT_EQ(DotaHeroAt(place).Gold, 0) << place;
    EXPECT_EQ(DotaHeroAt(place).Life, 0) << place;
    EXPECT_EQ(DotaHeroAt(place).MoveRange, 0) << place;
  }
  EXPECT_EQ(DotaHeroAt(2).Life, 71);
}

// Entry 5 sets the bonus count only; a skill entry of the own hero refreshes its HUD place,
// a level of 0 shown as 1.
TEST_F(DotaHeroStateTest, SkillLevelsAndTheBonusCount) {
  for (size_t v = 0; v < 5; ++v) Dota().DotaHeroDef[7].Skills[1][v].NeedLevel = uint8_t(v + 20);
  WarHudState& hud = WarHud.Create();
  hud.ViewHero = hud.OwnHero = 1;
  HandleDotaMessage(Record(21, 10001, Bytes().U8(5).U8(3).U8(2).str()));
  EXPECT_EQ(DotaHeroAt(1).BonusLevel, 3);
  EXPECT_EQ(DotaHeroAt(1).SkillPoints, 2);
  EXPECT_EQ(DotaHeroAt(1).SkillLevels, (std::array<uint8_t, 4>{}));
  EXPECT_EQ(hud.SkillPlaces[1].def.NeedLevel, 0);
  HandleDotaMessage(Record(21, 10001, Bytes().U8(2).U8(4).U8(1).str()));
  EXPECT_EQ(DotaHeroAt(1).SkillLevels[1], 4);
  EXPECT_EQ(hud.SkillPlaces[1].def.NeedLevel, 23);
  EXPECT_EQ(hud.SkillPlaces[1].LearnedLevel, 4);
  HandleDotaMessage(Record(21, 10001, Bytes().U8(2).U8(0).U8(1).str()));
  EXPECT_EQ(hud.SkillPlaces[1].def.NeedLevel, 20);
  HandleDotaMessage(Record(21, 10002, Bytes().U8(2).U8(5).U8(1).str()));
  EXPECT_EQ(DotaHeroAt(2).SkillLevels[1], 5);
  EXPECT_EQ(hud.SkillPlaces[1].def.NeedLevel, 20);
  // While another hero is viewed its places stay its own.
  DotaHeroAt(2).HeroKind = 8;
  hud.ViewHero = 2;
  HandleDotaMessage(Record(21, 10001, Bytes().U8(2).U8(3).U8(1).str()));
  EXPECT_EQ(DotaHeroAt(1).SkillLevels[1], 3);
  EXPECT_EQ(hud.SkillPlaces[1].def.NeedLevel, 20);
  EXPECT_EQ(hud.SkillPlaces[1].LearnedLevel, 0);
  for (const uint8_t entry : {0, 6})
    EXPECT_THROW(HandleDotaMessage(Record(21, 10001, Bytes().U8(entry).U8(1).U8(1).str())),
                 RangeError);
}

// In a battle the hero's player fighter follows its camp, life, move range and gauge.
TEST_F(DotaHeroStateTest, PlayerFightersFollowTheirPlaces) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.SlotCount = 2;
  Human& h = fight.Players[1];
  h.InUse = 1;
  h.ManId = 10002;
  h.GaugeStepMs = 40;
  h.GaugeCarryMs = 9;
  std::string summary(48, '\0');
  summary[1] = 9;
  summary[2] = 2;
  HandleDotaMessage(Record(5, 10002, summary));
  EXPECT_EQ(h.Camp, 2);
  EXPECT_EQ(DotaHeroAt(2).HeroKind, 9);
  HandleDotaMessage(Record(7, 10002, Bytes().I32(70).I32(90).I32(5).I32(6).str()));
  EXPECT_EQ(h.Life, 70);
  EXPECT_EQ(h.MaxLife, 90);
  EXPECT_EQ(DotaHeroAt(2).MaxInnerForce, 6);
  HandleDotaMessage(Record(19, 10002, Bytes().U8(6).str()));
  EXPECT_EQ(h.MoveRange, 6);
  HandleDotaMessage(Record(20, 10002, Bytes().U16(300).str()));
  EXPECT_EQ(DotaHeroAt(2).ActSpeed, 300);
  EXPECT_EQ(h.GaugeStepMs, 1);
  EXPECT_EQ(h.GaugeCarryMs, 0);
  HandleDotaMessage(Record(11, 10002, Bytes().U16(32229).U8(2).Zeros(15).str()));
  EXPECT_EQ(DotaHeroAt(2).Items[0].item, 32229);
  EXPECT_EQ(DotaHeroAt(2).Items[0].count, 2);
}

// A place held by an NPC fighter's id (any NPC slot it would name) takes its records; no player
// fighter follows and the next record is applied.
TEST_F(DotaHeroStateTest, AnNpcIdsPlaceMovesNoFighter) {
  TLUMEK_Fight& fight = BattleState.Create();
  fight.SlotCount = 1;
  fight.Players[0].InUse = 1;
  fight.Players[0].ManId = 10001;
  constexpr int32_t kFarNpc = 199900001;  // slot 999
  DotaHeroAt(2).FighterId = kFarNpc;
  HandleDotaMessage(Bytes().U8(19).I32(kFarNpc).U8(4).I32(10001).U8(6).str());
  EXPECT_EQ(DotaHeroAt(2).MoveRange, 4);
  EXPECT_EQ(fight.Players[0].MoveRange, 6);
  HandleDotaMessage(Bytes().U8(7).I32(kFarNpc).I32(70).I32(90).I32(0).I32(0).str());
  EXPECT_EQ(DotaHeroAt(2).Life, 70);
  EXPECT_EQ(fight.Npcs[0].Life, 0);
}

// A second record cut anywhere ends the message with a range error.
TEST_F(DotaHeroStateTest, RecordsCutShortDropTheRest) {
  const struct {
    uint8_t sub;
    size_t size;  // the record after the id
  } cases[] = {{5, 48}, {6, 72}, {7, 16}, {10, 4}, {11, 18}, {19, 1}, {20, 2}, {21, 3}, {52, 4}};
  for (const auto& c : cases) {
    std::string rest(c.size, '\0');
    if (c.sub == 5) rest[1] = 8;
    if (c.sub == 21) rest[0] = 1;
    const std::string whole = Record(c.sub, 10002, rest) + Bytes().I32(10001).Raw(rest).str();
    for (size_t cut = 5 + c.size + 1; cut < whole.size(); ++cut) {
      DotaHeroAt(1).FighterId = 10001;
      EXPECT_THROW(HandleDotaMessage(whole.substr(0, cut)), RangeError) << int(c.sub) << " " << cut;
    }
  }
}

}  // namespace
