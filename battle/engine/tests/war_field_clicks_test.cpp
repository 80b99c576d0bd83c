// The war HUD's share of the battle's clicks and set-up (battle kind 19): the hero a click on a
// player shows, the minimap strike, the right press, the HUD's click mode refusing targets and
// moves, and the own hero's reach.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"
#include "battle/engine/war_field_rules.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hero_queries.h"
#include "battle/war/war_hud_state.h"
#include "ui/ports/men_port.h"
#include "ui/ports/war_port.h"

namespace {

// Players with these ids stand in slots 1 and 2. Only the first is also entered as the fighter of
// a hero, so a click on the second finds a player with no hero to show.
constexpr int32_t kOtherId = 20002, kHeroless = 30003;
constexpr uint8_t kOwnPlace = 2, kOtherPlace = 9;

// The id 4000 is the one SetUp enters as the fighter of the hero at kOwnPlace; the two must stay
// equal for that hero to count as the own man's.
struct WarClickMan final : MenPort {
  OwnManPlace OwnMan() const override { return {.id = 4000, .map = 17001}; }
};

// The HUD's answers as the war mode gives them: the targeting from the HUD, the item choice
// waiting for the minimap taken and cleared.
struct WarClickHud final : WarPort {
  std::optional<WarHeroTargeting> HeroTargeting() const override { return WarHeroTargetingNow(); }
  std::optional<WarItemChoice> TakePendingItemChoice() override {
    // Place 0 means that no item waits. A waiting place is zeroed before the answer is returned,
    // so one choice can feed one strike at most.
    if (!WarHud || WarHud->PendingItemPlace == 0) return std::nullopt;
    const uint8_t place = WarHud->PendingItemPlace;
    WarHud->PendingItemPlace = 0;
    // The item id is made up from the place so that the two can be told apart: place 4 answers
    // item 32204.
    return WarItemChoice{place, uint16_t(32200 + place)};
  }
};

class WarFieldClicksTest : public SenderTest {
 protected:
  // Builds a war field with three players: the own one in slot 0, one with a hero and one without.
  // Skill definitions, heroes and the shown hero are set before FillSkillPlaces runs, because the
  // tests expect the places to hold the ids given here.
  void SetUp() override {
    SenderTest::SetUp();
    LayerAnswer<MenPort>(std::make_unique<WarClickMan>());
    LayerAnswer<WarPort>(std::make_unique<WarClickHud>());
    OpenField(*fight, 60);
    fight->BattleKind = 19;
    fight->CommandArmed = 1;
    Human& own = fight->Players[0];
    own.Gauge = 43;
    own.Life = own.MaxLife = 100;
    Human& other = fight->Players[1];
    other.InUse = 1;
    other.ManId = kOtherId;
    other.Name = "乙";
    other.CellY = 14;
    other.CellX = 36;
    Human& heroless = fight->Players[2];
    heroless.InUse = 1;
    heroless.ManId = kHeroless;
    heroless.CellY = 16;
    heroless.CellX = 30;
    fight->PlayerCount = 3;
    for (size_t kind : {2u, 7u})
      for (size_t s = 0; s < 4; ++s) {
        // The definitions are indexed by hero kind less one, so rows 2 and 7 serve the kinds 3 and
        // 8 entered below. First skills get 4020 and 4070, which lets a test see from a skill id
        // whose hero fills the places.
        DotaSkillDef& def = Dota().DotaHeroDef[kind].Skills[s][0];
        def.SkillId = int32_t(4000 + 10 * kind + s);
      }
    Hero(kOwnPlace, 4000, 3);
    Hero(kOtherPlace, kOtherId, 8);
    hud = &WarHud.Create();
    hud->ViewHero = hud->OwnHero = kOwnPlace;
    FillSkillPlaces(*hud);
  }
  static void Hero(int32_t place, int32_t id, uint8_t kind) {
    DotaHero& hero = DotaHeroAt(place);
    hero.FighterId = id;
    hero.HeroKind = kind;
  }
  // A left press on the middle of the cell.
  void ClickCell(uint8_t row, uint8_t column) {
    const CellRecord& cell = fight->CellRecordAt(row, column);
    // The cell's base is a field position; adding the view offset turns it into the window
    // position a press carries. The further 48 and 16 lead from the cell's corner to its middle.
    const int32_t x = cell.BaseX + fight->ViewX + 48, y = cell.BaseY + fight->ViewY + 16;
    fight->PointerMoved(x, y);
    fight->ClickField(x, y, 0);
    // A failed ASSERT leaves this helper but not the test that called it, so a missed cell shows
    // up as this failure followed by the caller's own.
    ASSERT_EQ(fight->AimY, row);
    ASSERT_EQ(fight->AimX, column);
  }
  // The first two bytes of each request queued since the last call.
  std::vector<std::string> SentHeads() {
    std::vector<std::string> heads;
    for (const std::string& m : Sent()) heads.push_back(m.substr(0, 2));
    return heads;
  }

  WarHudState* hud = nullptr;
};

// ViewHero is not reset between the cases, so their order matters: the second needs the other hero
// still shown from the first, and the third brings the own hero back for the refusals after it.
TEST_F(WarFieldClicksTest, InHeroChoiceModeAClickOnAPlayerShowsHisHero) {
  struct Case {
    const char* what;
    uint8_t mode, row, column;
    uint8_t shown;
    std::vector<std::string> notices;
  };
  // A notice is expected only when the view changes to another player's hero. Clicking the same
  // hero again or returning to the own one stays silent.
  const Case cases[] = {
      {"another player's hero", WarHudState::kWaiting, 14, 36, kOtherPlace, {"锁定观看乙/0"}},
      {"the same hero again", WarHudState::kWaiting, 14, 36, kOtherPlace, {}},
      {"the own hero", WarHudState::kWaiting, 12, 34, kOwnPlace, {}},
      {"targeting mode", WarHudState::kSkillArmed, 14, 36, kOwnPlace, {}},
      {"plain attack armed", WarHudState::kAttackArmed, 14, 36, kOwnPlace, {}},
      {"a player without a hero", WarHudState::kWaiting, 16, 30, kOwnPlace, {}},
      {"an empty cell", WarHudState::kWaiting, 20, 20, kOwnPlace, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud->ClickMode = c.mode;
    notices->lines.clear();
    ClickCell(c.row, c.column);
    EXPECT_EQ(hud->ViewHero, c.shown);
    // The skill places must follow the shown hero. The own hero is of kind 3, row 2, so his first
    // skill is 4000 + 10 * 2 + 0 = 4020; the other's kind 8 gives 4070.
    EXPECT_EQ(hud->SkillPlaces[0].def.SkillId, c.shown == kOwnPlace ? 4020 : 4070);
    EXPECT_EQ(notices->lines, c.notices);
  }
  hud->ClickMode = WarHudState::kWaiting;
  DotaHeroAt(kOtherPlace).HeroKind = 0;
  ClickCell(14, 36);
  EXPECT_EQ(hud->ViewHero, kOwnPlace) << "a hero of no kind is not shown";
  fight->Players[1].Hidden = 1;
  // The kind is restored so that Hidden alone can be the reason why this click shows nothing.
  DotaHeroAt(kOtherPlace).HeroKind = 8;
  ClickCell(14, 36);
  EXPECT_EQ(hud->ViewHero, kOwnPlace) << "a player off the field";
  // The member hud points to freed memory from here on and must not be read again; the last click
  // only has to get through without a HUD.
  WarHud.Free();
  ClickCell(14, 36);  // no HUD: nothing to show
}

// A strike needs either the own hero shown, in targeting mode, with a fitting pair of hero kind
// and skill, or a waiting item, which works in hero choice and without a skill.
TEST_F(WarFieldClicksTest, AMinimapClickStrikesWhenAimedOrWhileAnItemWaits) {
  const std::string item{'\xD1', '\x06'}, hero{'\xD1', '\x07'}, strike{'\xD1', '\x0E'};
  struct Case {
    const char* what;
    uint8_t mode, heroKind, view, pendingItem;
    int32_t skill, x, y;
    std::vector<std::string> sent;
  };
  // The hits reach x 729 and 789 and y 19 and 169, all inside the minimap; x 728 and y 170 are one
  // step outside. An AttackSkill holds the skill number times 100 plus 1, so 408901 stands for
  // skill 4089.
  const Case cases[] = {
      {"targeting, kind 3, skill 4089", 3, 3, kOwnPlace, 0, 408901, 774, 33, {hero, strike}},
      {"targeting, kind 4, skill 4091", 3, 4, kOwnPlace, 0, 409101, 729, 169, {hero, strike}},
      {"the minimap's corner", 3, 3, kOwnPlace, 0, 408901, 789, 19, {hero, strike}},
      {"left of the minimap", 3, 3, kOwnPlace, 0, 408901, 728, 33, {}},
      {"below the minimap", 3, 3, kOwnPlace, 0, 408901, 774, 170, {}},
      {"another skill", 3, 3, kOwnPlace, 0, 410901, 774, 33, {}},
      {"another hero kind", 3, 5, kOwnPlace, 0, 408901, 774, 33, {}},
      {"another hero shown", 3, 3, kOtherPlace, 0, 408901, 774, 33, {}},
      {"hero choice", 2, 3, kOwnPlace, 0, 408901, 774, 33, {}},
      {"an item waits", 2, 8, kOwnPlace, 4, 0, 774, 33, {item, hero, strike}},
      {"an item waits, off the minimap", 2, 8, kOwnPlace, 4, 0, 700, 33, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud->ClickMode = c.mode;
    hud->ViewHero = c.view;
    hud->PendingItemPlace = c.pendingItem;
    DotaHeroAt(kOwnPlace).HeroKind = c.heroKind;
    fight->Players[0].AttackSkill = c.skill;
    fight->ClickField(c.x, c.y, 0);
    EXPECT_EQ(SentHeads(), c.sent);
    // A waiting item is used up only by a strike that was sent. A press off the minimap leaves
    // place 4 waiting for the next one.
    EXPECT_EQ(hud->PendingItemPlace, c.sent.empty() ? c.pendingItem : 0);
  }
}

// A right press does one step at a time: from another mode it clears the field's marks and keeps
// the shown hero, while in hero choice it keeps the marks and goes back to the own hero. The
// waiting item is dropped in both.
TEST_F(WarFieldClicksTest, ARightPressReturnsToHeroChoiceAndToTheOwnHero) {
  struct Case {
    const char* what;
    uint8_t mode, view;
    bool marksCleared;
    uint8_t shown;
  };
  const Case cases[] = {
      {"targeting", WarHudState::kSkillArmed, kOtherPlace, true, kOtherPlace},
      {"plain attack armed", WarHudState::kAttackArmed, kOwnPlace, true, kOwnPlace},
      {"normal", WarHudState::kNormal, kOwnPlace, true, kOwnPlace},
      {"hero choice, another hero shown", WarHudState::kWaiting, kOtherPlace, false, kOwnPlace},
      {"hero choice, the own hero shown", WarHudState::kWaiting, kOwnPlace, false, kOwnPlace},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud->ClickMode = c.mode;
    hud->ViewHero = c.view;
    hud->PendingItemPlace = 5;
    // Two cells far apart are marked, so that clearing only the cells around the press or around
    // one fighter would not pass.
    for (const auto& [row, column] : {std::pair{3, 4}, std::pair{40, 41}}) {
      CellRecord& cell = fight->CellRecordAt(row, column);
      cell.MoveMark = cell.RangeMark = cell.EffectMark = 1;
    }
    fight->ClickField(0, 0, 1);
    EXPECT_EQ(hud->ClickMode, WarHudState::kWaiting);
    EXPECT_EQ(hud->PendingItemPlace, 0) << "the minimap's item forgotten";
    EXPECT_EQ(hud->ViewHero, c.shown);
    for (const auto& [row, column] : {std::pair{3, 4}, std::pair{40, 41}}) {
      const CellRecord& cell = fight->CellRecordAt(row, column);
      const uint8_t kept = c.marksCleared ? 0 : 1;
      EXPECT_EQ(cell.MoveMark, kept);
      EXPECT_EQ(cell.RangeMark, kept);
      EXPECT_EQ(cell.EffectMark, kept);
    }
  }
}

// Two separate rules are checked: the own hero's targeting rule, which holds only in targeting
// mode with his own hero shown, and the rule that moves need hero choice mode.
TEST_F(WarFieldClicksTest, TheClickModeRefusesTargetsOfTheOwnHerosRuleAndMovesOutsideHeroChoice) {
  fight->CommandArmed = 0;
  Human& own = fight->Players[0];
  own.AttackSkill = 408901;
  struct Case {
    const char* what;
    uint8_t mode, view, pending, row, column, range, move;
    uint8_t action;  // CurrentAction after the click: 0 refused
    std::vector<std::string> notices;
  };
  // Pending command 2 picks a target and needs the cell's RangeMark; command 1 is a move and needs
  // its MoveMark. An accepted click leaves the command's number in CurrentAction.
  const Case cases[] = {
      {"targeting the own cell", 3, kOwnPlace, 2, 12, 34, 1, 0, 0, {"请点选「小地图」/0"}},
      {"targeting another cell", 3, kOwnPlace, 2, 14, 35, 1, 0, 2, {}},
      {"plain attack armed: no hero rule", 1, kOwnPlace, 2, 12, 34, 1, 0, 2, {}},
      {"another hero shown: no hero rule", 3, kOtherPlace, 2, 12, 34, 1, 0, 2, {}},
      {"a move in hero choice", 2, kOwnPlace, 1, 15, 37, 0, 1, 1, {}},
      {"a move while targeting", 3, kOwnPlace, 1, 15, 37, 0, 1, 0, {}},
      {"a move in normal mode", 0, kOwnPlace, 1, 15, 37, 0, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    own.CurrentAction = 0;
    own.Gauge = 43;
    fight->PendingCommand = c.pending;
    hud->ClickMode = c.mode;
    hud->ViewHero = c.view;
    notices->lines.clear();
    CellRecord& cell = fight->CellRecordAt(c.row, c.column);
    cell.RangeMark = c.range;
    cell.MoveMark = c.move;
    ClickCell(c.row, c.column);
    EXPECT_EQ(own.CurrentAction, c.action);
    EXPECT_EQ(notices->lines, c.notices);
    // Marks and the own cell are put back after each case, since an accepted command may change
    // the fighter and the cases with cell 12, 34 rely on him standing there.
    cell.RangeMark = cell.MoveMark = 0;
    own.CellY = 12;
    own.CellX = 34;
    Sent();
  }
  WarHud.Free();
  own.CurrentAction = 0;
  fight->PendingCommand = 1;
  fight->CellRecordAt(15, 37).MoveMark = 1;
  ClickCell(15, 37);
  EXPECT_EQ(own.CurrentAction, 1) << "without a HUD no mode holds the move";
}

TEST_F(WarFieldClicksTest, AnArmedSlotStillCoolingDownRefusesItsTargetSilently) {
  fight->CommandArmed = 0;
  Human& own = fight->Players[0];
  hud->ClickMode = WarHudState::kSkillArmed;
  // PendingSkill counts from 1, with 0 for none, so the armed skill 2 is the entry at index 1.
  hud->PendingSkill = 2;
  WarSkillPlace& place = hud->SkillPlaces[1];
  place.def.SkillType = 2;
  place.def.Cooldown = 6;
  wb_NowTime = 3000;
  struct Case {
    uint32_t lastUse;
    uint8_t action;
  };
  // The clock runs in milliseconds and the cooldown in seconds. A last use at 1000 is 2 s ago,
  // short of 6, and is refused. A last use of 0 would be just 3 s ago, yet it passes, because 0
  // means never used.
  for (const Case& c : {Case{1000, 0}, Case{0, 2}}) {
    SCOPED_TRACE(c.lastUse);
    place.LastUse = c.lastUse;
    own.CurrentAction = 0;
    own.Gauge = 43;
    fight->PendingCommand = 2;
    fight->CellRecordAt(14, 35).RangeMark = 1;
    ClickCell(14, 35);
    EXPECT_EQ(own.CurrentAction, c.action) << "a last use of 0: never used";
    Sent();
  }
  wb_NowTime = 0;
}

TEST_F(WarFieldClicksTest, TheOwnHerosPlainAttackAndArmedSkillGiveTheOwnReach) {
  Dota().DotaHeroDef[2].AttackRange = 6;
  // The second skill at its third level: a learned level of 3 reads index 2. Its area of 7 is what
  // the cases expect in Reach2.
  DotaSkillDef& level3 = Dota().DotaHeroDef[2].Skills[1][2];
  level3.AreaSize = 7;
  struct Case {
    const char* what;
    uint8_t mode, view, pending, learned, cast;
    int32_t skillId;
    int32_t skill, shape;
    uint8_t reach, reach2;
  };
  // Before: skill 1, shape 5, reaches 9 and 9.
  const Case cases[] = {
      {"plain attack", 1, kOwnPlace, 0, 0, 0, 4090, 1, 8, 6, 1},
      {"skill, cast 2", 3, kOwnPlace, 2, 3, 2, 4090, 409001, 1, 4, 7},
      {"skill, cast 3", 3, kOwnPlace, 2, 3, 3, 4090, 409001, 8, 4, 7},
      {"skill, cast 0", 3, kOwnPlace, 2, 3, 0, 4090, 409001, 4, 4, 7},
      {"skill, cast 1", 3, kOwnPlace, 2, 3, 1, 4090, 409001, 4, 4, 7},
      {"skill, another cast value", 3, kOwnPlace, 2, 3, 9, 4090, 409001, 5, 4, 7},
      {"skill 4110: no area", 3, kOwnPlace, 2, 3, 2, 4110, 411001, 1, 4, 0},
      {"skill 4126: no area", 3, kOwnPlace, 2, 3, 2, 4126, 412601, 1, 4, 0},
      {"skill not learned: the area stays", 3, kOwnPlace, 2, 0, 2, 4090, 409001, 1, 4, 9},
      {"no skill armed", 3, kOwnPlace, 0, 3, 2, 4090, 1, 5, 9, 9},
      {"hero choice", 2, kOwnPlace, 2, 3, 2, 4090, 1, 5, 9, 9},
      {"another hero shown", 1, kOtherPlace, 0, 0, 0, 4090, 1, 5, 9, 9},
  };
  Human& own = fight->Players[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hud->ClickMode = c.mode;
    hud->ViewHero = c.view;
    hud->PendingSkill = c.pending;
    WarSkillPlace& place = hud->SkillPlaces[1];
    place.LearnedLevel = c.learned;
    place.def.CastValue = c.cast;
    place.def.SkillId = c.skillId;
    place.def.Range = 4;
    // The starting values differ from the results expected of a set reach, so a field that was
    // left alone can be told from one that was written.
    own.AttackSkill = 1;
    own.ReachShape = 5;
    own.Reach = own.Reach2 = 9;
    SetWarHeroReach(own);
    EXPECT_EQ(own.AttackSkill, c.skill);
    EXPECT_EQ(own.ReachShape, c.shape);
    EXPECT_EQ(own.Reach, c.reach);
    EXPECT_EQ(own.Reach2, c.reach2);
  }
  // Rows are counted from kind 1, so kind 0 has none, and the reach must stay as it was even with
  // the plain attack armed.
  DotaHeroAt(kOwnPlace).HeroKind = 0;
  hud->ClickMode = 1;
  hud->ViewHero = kOwnPlace;
  own.Reach = 9;
  SetWarHeroReach(own);
  EXPECT_EQ(own.Reach, 9) << "a hero of no kind reaches nothing new";
}

TEST_F(WarFieldClicksTest, TheSkillSetUpEndsWithTheHerosReach) {
  Dota().DotaHeroDef[2].AttackRange = 6;
  hud->ClickMode = WarHudState::kAttackArmed;
  Human& own = fight->Players[0];
  own.AttackSkill = 801201;
  // Both reaches start at 0, so the 6 and 1 below can come only from the hero's step inside
  // ExecuteSkill.
  own.Reach = own.Reach2 = 0;
  fight->ExecuteSkill(0, 0);
  EXPECT_EQ(own.ReachShape, 8);
  EXPECT_EQ(own.Reach, 6);
  EXPECT_EQ(own.Reach2, 1);
}

}  // namespace
