// The war HUD's keys and clicks for the own hero: the attack and skills armed, the commands
// dropped, learn mode with its requests, the shop areas' refusals and another hero's view.
#include "battle/war/war_hud_input.h"

#include <functional>

#include "battle/war/tests/war_hud_fixture.h"
#include "battle/war/war_answers.h"
#include "ui/ports/war_port.h"

namespace {

// Feeds single keys and clicks to the HUD and compares everything they leave behind: click mode,
// armed skill, learn mode, cancellation, notices and queued requests. MakeWar builds the globals
// before a test and EndWar frees them. The tables go through WarHudInputCases, which rebuilds that
// state for each row, applies the row's change, sends the input and checks the outcome. The
// remaining tests cover sequences, the plain attack, a missing HUD and the war port.
class WarHudInputTest : public ::testing::Test, public WarHudInputFixture {
 protected:
  void SetUp() override { MakeWar(); }
  void TearDown() override { EndWar(); }
};

// What a key or click left: the click mode, the armed skill, learn mode, whether the pending
// battle command was cancelled, the notices and the requests.
struct WarHudOutcome {
  // The defaults describe an input that did nothing, so a row names just what differs. Leaving out
  // learnMode therefore claims that learn mode is off afterwards.
  uint8_t clickMode = WarHudState::kNormal, pendingSkill = 0, learnMode = 0;
  bool cancelled = false;
  std::vector<std::string> notices, requests;
};

struct WarHudInputCase {
  const char* name;
  // Gets the fixture as an argument because its pointers are replaced for each row; an empty
  // function means the state from MakeWar is used unchanged.
  std::function<void(WarHudInputTest&)> state;
  std::function<void()> input;
  WarHudOutcome expected;
};

std::function<void()> WarKey(char key) {
  // Captures the key alone and reaches the HUD through the globals when called, so it can be built
  // before the row's state exists.
  return [key] { WarHudKeyPressed(uint16_t(key)); };
}
std::function<void()> WarClick(int32_t x, int32_t y) {
  return [x, y] { WarHudMouseDown(x, y); };
}

}  // namespace

class WarHudInputCases : public WarHudInputTest {
 protected:
  void Run(const std::vector<WarHudInputCase>& cases) {
    for (const WarHudInputCase& c : cases) {
      SCOPED_TRACE(c.name);
      // Frees the state made by SetUp or by the row before, so that cooldowns, notices and modes
      // do not leak into the next row.
      EndWar();
      MakeWar();
      if (c.state) c.state(*this);
      // Set after the rebuild, which would otherwise wipe it. The cell lies near the own man at
      // 40, 40 and shows whether the old range was cleared.
      fight->CellRecordAt(41, 42).RangeMark = 1;
      c.input();
      const WarHudOutcome& e = c.expected;
      EXPECT_EQ(hud->ClickMode, e.clickMode);
      EXPECT_EQ(hud->PendingSkill, e.pendingSkill);
      EXPECT_EQ(hud->LearnMode, e.learnMode);
      // TakeCancel also resets the click it reads, as TakeNotices and the request queue are
      // emptied by reading.
      EXPECT_EQ(TakeCancel(), e.cancelled);
      EXPECT_EQ(TakeNotices(), e.notices);
      EXPECT_EQ(TakeRawQueuedRequests(), e.requests);
      // The range marks go with a cancelled command and with an armed skill.
      const bool cleared = e.cancelled || e.pendingSkill != 0;
      EXPECT_EQ(fight->CellRecordAt(41, 42).RangeMark, cleared ? 0 : 1);
    }
  }
};

TEST_F(WarHudInputCases, KeysOutsideLearnMode) {
  using T = WarHudInputTest;
  const auto mode = [](uint8_t m) { return [m](T& t) { t.hud->ClickMode = m; }; };
  const auto usedAgo = [](uint32_t ms) {
    // With a cooldown of 10 the skill is still blocked at exactly 10000 ms and free at 10001. The
    // clock stands at 100000, so the subtraction does not wrap.
    return [ms](T& t) { t.hud->SkillPlaces[0].LastUse = wb_NowTime - ms; };
  };
  const auto onMap = [](int32_t map) { return [map](T& t) { t.game->map = map; }; };
  const auto noTurn = [](T& t) { t.fight->Players[0].TurnGranted = 0; };
  const WarHudOutcome none{};
  const WarHudOutcome armed{.clickMode = 3, .pendingSkill = 1};
  // S cancels just when a command is pending, while B and W cancel without one, except that B does
  // nothing when already waiting. G fails because its cost of 500 exceeds the hero's force of 100,
  // and the "/0" after the notice is its colour.
  const std::vector<WarHudInputCase> cases = {
      {"S on an area skill", nullptr, WarKey('S'), armed},
      {"D on a passive skill", nullptr, WarKey('D'), none},
      {"F on a skill not learned", nullptr, WarKey('F'), none},
      {"G without the force", nullptr, WarKey('G'), {.notices = {"内力不足,无法使用/0"}}},
      {"S cooling down", usedAgo(10000), WarKey('S'), none},
      {"S cooled down", usedAgo(10001), WarKey('S'), armed},
      {"S without the turn", noTurn, WarKey('S'), none},
      {"S outside a match", [](T&) { wb_Role1->matchBattleFlag = 0; }, WarKey('S'), none},
      {"S with a command pending",
       [](T& t) { t.fight->RequestedCommand = 1; },
       WarKey('S'),
       {.clickMode = 3, .pendingSkill = 1, .cancelled = true}},
      {"A with the attack armed", mode(1), WarKey('A'), {.clickMode = 1}},
      {"A on family B", onMap(17011), WarKey('A'), none},
      {"B", nullptr, WarKey('B'), {.clickMode = 2, .cancelled = true}},
      {"B while waiting", mode(2), WarKey('B'), {.clickMode = 2}},
      {"W", mode(3), WarKey('W'), {.clickMode = 0, .cancelled = true}},
      {"O with a point", nullptr, WarKey('O'), {.learnMode = 1}},
      {"O without points", [](T& t) { t.hero->SkillPoints = 0; }, WarKey('O'), none},
      {"a letter without a use", nullptr, WarKey('Q'), none},
      {"S on another hero's view", [](T& t) { t.hud->ViewHero = 2; }, WarKey('S'), none},
      {"W on another hero's view", [](T& t) { t.hud->ViewHero = 2; }, WarKey('W'), none},
      {"S in the shop of 17128",
       [](T& t) {
         t.game->map = 17128;
         t.fight->Players[0].CellY = 27;
         // Column 63 is the last one inside the shop at this row; the next case stands on 64 and
         // arms the skill.
         t.fight->Players[0].CellX = 63;
       },
       WarKey('S'), none},
      {"S beside the shop of 17128",
       [](T& t) {
         t.game->map = 17128;
         t.fight->Players[0].CellY = 27;
         t.fight->Players[0].CellX = 64;
       },
       WarKey('S'), armed},
      {"O in the safe rows of 17339",
       [](T& t) {
         t.game->map = 17339;
         t.fight->Players[0].CellY = 98;
       },
       WarKey('O'), none},
      {"B in the shop of 17129",
       [](T& t) {
         t.game->map = 17129;
         t.fight->Players[0].CellY = 88;
         // B still works inside a shop area, so a man can drop his command there.
         t.fight->Players[0].CellX = 54;
       },
       WarKey('B'),
       {.clickMode = 2, .cancelled = true}},
  };
  Run(cases);
}

TEST_F(WarHudInputCases, KeysInLearnMode) {
  using T = WarHudInputTest;
  // The function is copied into the result because the argument is gone when the row runs. Passing
  // nullptr gives an empty function, which the check skips.
  const auto learning = [](std::function<void(T&)> more) {
    return [more](T& t) {
      t.hud->LearnMode = 1;
      if (more) more(t);
    };
  };
  const WarHudOutcome stays{.learnMode = 1};
  // A learned skill or bonus leaves learn mode, and so does the refused bonus at the limit of 15.
  // The other refusals keep it on: level 3 of G needs hero level 5 against the hero's 3, and a
  // needed level of 0 counts as nothing to learn.
  const std::vector<WarHudInputCase> cases = {
      {"S at the needed level", learning(nullptr), WarKey('S'), {.requests = {Learn(1)}}},
      {"G below the needed level", learning([](T& t) { FillSkillPlace(*t.hud, 4, 3); }),
       WarKey('G'), stays},
      {"D needing no level", learning([](T& t) { t.hud->SkillPlaces[1].def.NeedLevel = 0; }),
       WarKey('D'), stays},
      {"S without points", learning([](T& t) { t.hero->SkillPoints = 0; }), WarKey('S'), stays},
      {"I below the limit",
       learning([](T& t) { t.hero->BonusLevel = 14; }),
       WarKey('I'),
       {.requests = {Learn(5)}}},
      {"I at the limit",
       learning([](T& t) { t.hero->BonusLevel = 15; }),
       WarKey('I'),
       {.notices = {"「全能力」投点已达上限！/0"}}},
      {"I without points", learning([](T& t) { t.hero->SkillPoints = 0; }), WarKey('I'), stays},
      {"A is no learning key", learning(nullptr), WarKey('A'), stays},
  };
  Run(cases);
}

TEST_F(WarHudInputCases, ClicksOnTheButtonsAndSkillPlaces) {
  using T = WarHudInputTest;
  const auto learning = [](std::function<void(T&)> more) {
    return [more](T& t) {
      t.hud->LearnMode = 1;
      if (more) more(t);
    };
  };
  // The attack button and a skill place answer here with a notice, unlike the O key in the same
  // rows, which is silently ignored.
  const auto safeRows = [](T& t) {
    t.game->map = 17339;
    t.fight->Players[0].CellY = 120;
  };
  const WarHudOutcome none{};
  // Buttons are 38 pixels square with both edges tested: columns begin at 643, 681, 719 and 757,
  // rows at 482 and 530. So 794 and 567 still hit, while 642 and 568 miss.
  const std::vector<WarHudInputCase> cases = {
      {"wait button", nullptr, WarClick(719 + 37, 482), {.clickMode = 2, .cancelled = true}},
      {"normal button",
       [](T& t) { t.hud->ClickMode = 3; },
       WarClick(681, 519),
       {.clickMode = 0, .cancelled = true}},
      {"learn button", nullptr, WarClick(757, 500), {.learnMode = 1}},
      {"skill place 1", nullptr, WarClick(643, 530), {.clickMode = 3, .pendingSkill = 1}},
      {"skill place 2, passive", nullptr, WarClick(681, 567), none},
      {"left of the rows", nullptr, WarClick(642, 530), none},
      {"below the rows", nullptr, WarClick(643, 568), none},
      {"attack in the safe rows",
       safeRows,
       WarClick(650, 490),
       {.notices = {"安全区域范围攻击无效/0"}}},
      {"skill place in the safe rows",
       safeRows,
       WarClick(650, 540),
       {.notices = {"安全区域范围攻击无效/0"}}},
      {"learn mode: place 2", learning(nullptr), WarClick(681, 482), {.requests = {Learn(2)}}},
      {"learn mode: place 4 too high",
       learning([](T& t) { FillSkillPlace(*t.hud, 4, 3); }),
       WarClick(794, 519),
       {.learnMode = 1}},
      {"learn mode: bonus", learning(nullptr), WarClick(643, 530), {.requests = {Learn(5)}}},
      {"learn mode: bonus on family B below level 2", learning([](T& t) {
         t.game->map = 17050;
         // Below level 2 on this map the bonus click sends nothing but still ends learn mode,
         // whereas missing points leave it on.
         t.hero->Level = 1;
       }),
       WarClick(680, 567), none},
      {"learn mode: bonus without points",
       learning([](T& t) { t.hero->SkillPoints = 0; }),
       WarClick(650, 540),
       {.learnMode = 1}},
      {"learn mode: cancel", learning(nullptr), WarClick(794, 540), none},
      {"learn mode: elsewhere", learning(nullptr), WarClick(700, 540), {.learnMode = 1}},
      {"another hero's view", [](T& t) { t.hud->ViewHero = 2; }, WarClick(757, 500), none},
  };
  Run(cases);
}

// The plain attack: the battle's command 3 with skill 801201, shape 8, the hero's reach and an
// area of 1, then carried out (here stopped by the missing turn, after it began).
TEST_F(WarHudInputTest, KeyAAndTheAttackButtonArmThePlainAttack) {
  for (const auto& input : {WarKey('A'), WarClick(643, 482)}) {
    // The first input leaves the attack armed, and in that mode A does nothing, so the second
    // needs a fresh state.
    EndWar();
    MakeWar();
    fight->Players[0].TurnGranted = 0;
    fight->CellRecordAt(41, 42).RangeMark = 1;
    input();
    EXPECT_EQ(fight->CellRecordAt(41, 42).RangeMark, 0) << "the marks of the old command go";
    EXPECT_EQ(hud->ClickMode, WarHudState::kAttackArmed);
    EXPECT_TRUE(TakeCancel());
    EXPECT_EQ(fight->RequestedCommand, 3);
    const Human& own = fight->Players[0];
    EXPECT_EQ(own.AttackSkill, 801201);
    EXPECT_EQ(own.ReachShape, 8);
    // The reach is the AttackRange of the hero kind, 3, and not the range of 4 that its skills
    // have.
    EXPECT_EQ(own.Reach, 3);
    EXPECT_EQ(own.Reach2, 1);
    EXPECT_EQ(fight->CommandInProgress, 1);
  }
}

TEST_F(WarHudInputTest, OShowsEachPlaceAtItsLearnedLevelThenSLearnsIt) {
  WarHudKeyPressed('O');
  EXPECT_EQ(hud->LearnMode, 1);
  const uint8_t shownNeeds[] = {1, 1, 1, 3};  // learned 1, 1, 0 (as 1), 2
  for (size_t s = 0; s < 4; ++s) EXPECT_EQ(hud->SkillPlaces[s].def.NeedLevel, shownNeeds[s]);
  // Place 1 needs level 1 and the hero has level 3 with one point, so the request goes out and
  // learn mode ends.
  WarHudKeyPressed('S');
  EXPECT_EQ(TakeRawQueuedRequests(), std::vector<std::string>{Learn(1)});
  EXPECT_EQ(hud->LearnMode, 0);
}

TEST_F(WarHudInputTest, EscLeavesLearnModeOnlyForTheOwnHero) {
  hud->LearnMode = 1;
  // Place 2 holds a valid hero too, so the refusal comes from the view differing from the own
  // hero.
  hud->ViewHero = 2;
  LeaveLearnMode();
  EXPECT_EQ(hud->LearnMode, 1);
  hud->ViewHero = 1;
  LeaveLearnMode();
  EXPECT_EQ(hud->LearnMode, 0);
}

// Without a HUD, or with a bad hero kind in the viewed place, nothing happens and nothing throws.
TEST_F(WarHudInputTest, NoHudOrABadHeroDoesNothing) {
  // Kinds start at 1, so 0 has no entry in the kind table and must be caught before it is used as
  // an index.
  hero->HeroKind = 0;
  for (const char key : {'A', 'O', 'S'}) EXPECT_NO_THROW(WarHudKeyPressed(uint16_t(key)));
  // This is the learn button, which with a good hero would switch learn mode on.
  EXPECT_NO_THROW(WarHudMouseDown(757, 500));
  EXPECT_EQ(hud->LearnMode, 0);
  // From here hud points to a freed object, so the checks use the globals alone.
  WarHud.Free();
  EXPECT_NO_THROW(WarHudKeyPressed('W'));
  EXPECT_NO_THROW(WarHudMouseDown(681, 500));
  EXPECT_NO_THROW(LeaveLearnMode());
  // The queue was not emptied earlier, so this covers the inputs with the bad kind as well as
  // those without a HUD.
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
}

// What the battle and the key router ask of the HUD through the war port.
TEST_F(WarHudInputTest, TheWarPortAnswersForTheHud) {
  InstallWarAnswers();
  WarPort& war = Reach<WarPort>();
  // Modes 1 and 3, the armed attack and the armed skill, count as aiming; normal and waiting do
  // not.
  const bool aiming[] = {false, true, false, true};
  for (uint8_t mode = 0; mode < 4; ++mode) {
    hud->ClickMode = mode;
    EXPECT_EQ(war.WarHudAiming(), aiming[mode]) << int(mode);
  }
  hud->ClickMode = WarHudState::kNormal;
  war.WarHudKey('O');
  EXPECT_EQ(hud->LearnMode, 1);
  war.LeaveWarLearnMode();
  EXPECT_EQ(hud->LearnMode, 0);
  // With no item waiting for the minimap the port returns an empty choice.
  EXPECT_FALSE(war.TakePendingItemChoice());
  WarHud.Free();
  EXPECT_FALSE(war.WarHudAiming());
}
