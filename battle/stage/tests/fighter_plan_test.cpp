// What a fighter is drawn with, stroke by stroke: the NPC kinds' rows in their order, the players
// by battle kind (class figures, kind 15's show, the man's figure with its marked model,
// disguise, clone, overlay and pills, cloaks), the mercenary; and what drawing changes: the
// weapon noted, the joint light, the guardian 40022 standing ready, the man's timed effects.
#include "battle/stage/fighter_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/tests/npc_table_fixture.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/tests/fighter_strokes_text.h"
#include "battle/war/dota_tables.h"
#include "gfx/sprites/frame_pics.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/cooperate_light.h"
#include "world/tests/map_fixture.h"

namespace {

using PlanLines = std::vector<std::string>;
// One id serves the own role, the own man and the first player's ManId and NpcKind. Tests change
// one of these fields to make the same figure count as someone else's.
constexpr int32_t kPlanOwnId = 10001;
// Direction 3, frame 5, point (400, 300): these come back in the expected lines as d3, f5 and
// @400,300, so an offset can be read off as the difference from that point.
constexpr FighterAt kPlanAt{3, 5, 400, 300};

// Sets up a battle of one player, who is the own man, and one NPC, and compares the planned
// strokes as lines of text. In the merged list the player is entry 0 and the NPC entry 1. Tests
// edit the records in Players and Npcs, and the helpers rebuild the merged list before planning,
// so an edit made directly in the merged list would be lost there.
class FighterPlanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create().SetRoleId(kPlanOwnId);
    ManManager.Create(kPlanOwnId).AddOwnMan();
    Twb_Man* own = GetOwnMan();
    // The three worn items return in the figure lines as "look 11,22,612". The third is also the
    // one noted as the fighter's weapon.
    own->equipEffects[0].item = 11;
    own->equipEffects[1].item = 22;
    own->equipEffects[2].item = 612;
    stage = &BattleScreen.Create();
    state = &BattleState.Create();
    state->BattleKind = 1;
    Human& p = state->Players[0];
    p.InUse = 1;
    p.ManId = p.NpcKind = kPlanOwnId;
    p.Look = 3;
    Human& npc = state->Npcs[0];
    npc.InUse = 1;
    npc.ManId = 100000000 + 41000;
    npc.NpcKind = 41000;
    npc.Look = 7;
    npc.CurrentAction = 2;
    state->PlayerCount = 1;
    state->NpcCount = 1;
    state->RebuildFighterList();
  }
  void TearDown() override { FreeAllGlobals(); }

  // Copies the current records into the merged list, plans its entry 1 and returns the strokes as
  // text, in drawing order.
  PlanLines Npc() {
    state->RebuildFighterList();
    Strokes out;
    PlanNpcFighter(*state, *stage, 1, kPlanAt, out);
    return StrokeLines(out);
  }
  // Planning a player also changes state: it notes his weapon, ends pill effects, advances kind
  // 15's show and starts the joint light. Calling this twice is therefore not the same as calling
  // it once, and some tests call it just for those changes.
  PlanLines Player() {
    state->RebuildFighterList();
    Strokes out;
    PlanPlayerFighter(*state, *stage, 0, kPlanAt, out);
    return StrokeLines(out);
  }

  TLUMEK* stage = nullptr;
  TLUMEK_Fight* state = nullptr;
};

TEST_F(FighterPlanTest, NpcKindsTakeTheirRowsInOrder) {
  // Reads as model 7 from Look, animation kind 3 from action 2, then frame, direction, colour
  // effect 0 and position. Rows that expect this line say that the kind gets no special treatment
  // in that situation.
  const std::string plain = "sprite 7 k3 f5 d3 e0 @400,300";
  // The defaults describe an ordinary NPC in battle kind 1, so a row names just the fields that
  // matter to it.
  struct Case {
    int32_t kind;
    uint8_t battleKind = 1;
    int32_t map = 0;
    uint8_t jump = 0, sleep = 0, specialHidden = 0, token = 0;
    int32_t specialFrame = 0;
    uint8_t warCloak = 0, seesCloaked = 0, actionCode = 0;
    uint16_t look = 7;
    PlanLines lines;
  };
  // Strokes are listed bottom to top, so a sheet before the plain sprite lies under it. A jumping
  // NPC's sprite sits 10 lower with a shadow, and the jump also cancels the hiding of 40240. Token
  // states 2, 3 and 4 draw sheets 1, 2 and 3, each at its own offset, while state 1 draws none.
  const Case cases[] = {
      {.kind = 40035,
       .lines = {"sprite 20452 k1 f5 d3 e7 @400,350", "sprite 20452 k1 f5 d3 e7 @398,352",
                 "sprite 20452 k1 f5 d3 e7 @402,352", plain}},
      // The second sprite family, the marks' colour and the pose before any adjustment.
      {.kind = 42102, .actionCode = 8, .lines = {"sprite2 7 k3 f5 d3 e0 @400,325"}},
      {.kind = 56471, .jump = 1, .lines = {"sprite 7 k3 f5 d3 e10 @400,300"}},
      {.kind = 44010, .sleep = 1, .lines = {"large @320,50 07E0: 『ZZZzzz…』", plain}},
      {.kind = 44021, .sleep = 0, .lines = {plain}},
      {.kind = 44014, .sleep = 1, .lines = {plain}},
      {.kind = 41000, .jump = 1, .lines = {"sprite 7 k3 f5 d3 e0 @400,310 shadow1"}},
      {.kind = 41000, .look = 0, .lines = {}},
      {.kind = 40240, .specialHidden = 1, .lines = {}},
      {.kind = 40240, .battleKind = 19, .specialHidden = 1, .lines = {}},
      {.kind = 40240,
       .jump = 1,
       .specialHidden = 1,
       .lines = {"sprite 7 k3 f5 d3 e0 @400,310 shadow1"}},
      // The kinds the stage may redraw come before the war mode's sight.
      {.kind = 44005, .battleKind = 19, .warCloak = 1, .lines = {plain}},
      {.kind = 44005, .battleKind = 15, .lines = {plain}},
      {.kind = 50100,
       .battleKind = 19,
       .warCloak = 1,
       .seesCloaked = 1,
       .lines = {"sprite 7 k3 f5 d3 e10 @400,300", "label @380,265 001F: 隐身中"}},
      {.kind = 50100, .battleKind = 19, .warCloak = 1, .lines = {}},
      {.kind = 60721, .token = 3, .lines = {"sheet 2 f7 @310,150", plain}},
      {.kind = 60720, .token = 2, .lines = {"sheet 1 f7 @330,250", plain}},
      {.kind = 60723, .token = 4, .lines = {"sheet 3 f7 @300,150", plain}},
      {.kind = 60722, .token = 1, .lines = {plain}},
      {.kind = 60443, .specialFrame = 0, .lines = {plain}},
      {.kind = 60443,
       .specialFrame = 23,
       .lines = {"sprite 10694 k3 f5 d3 e0 @400,300", "sheet special f2 @270,-30"}},
      {.kind = 38779, .battleKind = 14, .map = 1739900, .lines = {"sprite 7 k3 f0 d3 e0 @400,300"}},
      {.kind = 38779, .battleKind = 14, .map = 1739700, .lines = {plain}},
  };
  stage->TokenFrame = 7;
  // Each pass rewrites all the fields a row can set, so no row inherits a flag or a map from the
  // one before.
  for (const Case& c : cases) {
    Human& npc = state->Npcs[0];
    npc.NpcKind = c.kind;
    npc.Look = c.look;
    npc.JumpKind = c.jump;
    npc.EffectFlags[36] = c.warCloak;
    npc.ActionCode = c.actionCode;
    state->Players[0].EffectFlags[35] = c.seesCloaked;
    state->BattleKind = c.battleKind;
    state->MapId = c.map;
    state->SleepShown = c.sleep;
    state->SpecialHidden = c.specialHidden;
    state->TokenStates = {};
    // The guard keeps the index in range: for a kind such as 41000 the subtraction would be
    // negative and wrap to a huge index.
    if (c.kind >= 60720 && c.kind <= 60723) state->TokenStates[size_t(c.kind - 60720)] = c.token;
    stage->SpecialFrame = c.specialFrame;
    EXPECT_EQ(Npc(), c.lines) << c.kind << " in kind " << int(c.battleKind);
  }
}

// The control bar's crown marker as a test sets it; clearing it is counted.
struct CrownChat : ChatPort {
  ControlBarCrown Crown() const override { return crown; }
  // Resets the marker as well as counting, so a planner that clears a stale marker finds none on
  // its next look.
  void ClearCrown() override {
    crown = {};
    ++cleared;
  }
  ControlBarCrown crown;
  int cleared = 0;
};

TEST_F(FighterPlanTest, TheCrownArenaCrownsTheNpcTheFreshMarkerNames) {
  // The adopted object stays reachable through this reference, which lets each row change the
  // marker the planner will be told about.
  CrownChat& chat = AdoptAnswer<ChatPort>(std::make_unique<CrownChat>());
  state->MapId = 1713300;
  stage->CrownFrame = 4;
  const std::string plain = "sprite 7 k3 f5 d3 e0 @400,300";
  const std::string crown = "sheet king f4 @320,150";
  struct Case {
    int32_t kind, map;
    uint8_t marker;
    uint32_t now;
    PlanLines lines;
    int cleared;
  };
  // Marker 1 names kind 60718 and marker 2 names 60719. The marker is stamped 1000, so at 6999 it
  // is 5999 ms old and still crowns, while at 7000 it is 6000 ms old and is cleared. A marker that
  // names the other NPC is left alone, not cleared.
  const Case cases[] = {
      {60718, 1713300, 1, 6999, {crown, plain}, 0},
      {60719, 1713300, 1, 6999, {plain}, 0},
      {60719, 1713300, 2, 1000, {crown, plain}, 0},
      {60718, 1713300, 1, 7000, {plain}, 1},  // six seconds old: cleared
      {60718, 1713300, 3, 1000, {plain}, 1},  // no such marker: cleared
      {60718, 1713200, 1, 1000, {plain}, 0},  // another arena: the marker is not read
  };
  for (const Case& c : cases) {
    chat.crown = {c.marker, 1000};
    // The count starts again for each row, so it tells how often this one plan cleared the marker.
    chat.cleared = 0;
    MainLoopClock = c.now;
    state->MapId = c.map;
    state->Npcs[0].NpcKind = c.kind;
    EXPECT_EQ(Npc(), c.lines) << c.kind << " marker " << int(c.marker) << " at " << c.now;
    EXPECT_EQ(chat.cleared, c.cleared) << c.kind << " marker " << int(c.marker) << " at " << c.now;
  }
  // The clock is a global that the rows moved; it goes back to 0 so that later tests do not start
  // at a row's time.
  MainLoopClock = 0;
}

// The stage controller's model overrides: entry 2 active with model 30002.
struct OverrideShell : ShellPort {
  StageModelOverride ModelOverride(int32_t n) const override {
    // Inactive entries still carry a model number, 30003 for entry 3, so a planner that ignored
    // the active flag would show a different sprite and fail the row.
    return n == 2 ? StageModelOverride{1, 30002} : StageModelOverride{0, 30000 + n};
  }
};

TEST_F(FighterPlanTest, TheOwnMapsOverrideEntryRedrawsTheListedKinds) {
  AdoptAnswer<ShellPort>(std::make_unique<OverrideShell>());
  const std::string plain = "sprite 7 k3 f5 d3 e0 @400,300";
  const std::string redrawn = "sprite 30002 k3 f5 d3 e0 @400,300";
  struct Case {
    int32_t kind;
    uint16_t map;
    uint8_t battleKind;
    std::string line;
  };
  // The entry comes from the map number's last two digits, with 5 taken off for the higher ones:
  // 9602 gives 2, 9607 gives 7 - 5 = 2 and 9614 gives 14 - 5 = 9.
  const Case cases[] = {
      {44003, 9602, 1, redrawn}, {41399, 9607, 1, redrawn},  // 9607: 7 less 5
      {44016, 9602, 15, plain},  {44008, 9602, 1, plain},    // kind 15; a kind not listed
      {44005, 9603, 1, plain},                               // entry 3 inactive
      {44005, 9614, 1, plain},   {44005, 9600, 1, plain},    // entries 9 and 0 do not exist
  };
  for (const Case& c : cases) {
    // The entry follows the map of the own man, not the battle state's MapId, which this test
    // leaves untouched.
    GetOwnMan()->map = c.map;
    state->BattleKind = c.battleKind;
    state->Npcs[0].NpcKind = c.kind;
    EXPECT_EQ(Npc(), PlanLines{c.line})
        << c.kind << " on " << c.map << " kind " << int(c.battleKind);
  }
}

struct GmShell : ShellPort {
  bool IsGmRole() const override { return gm; }
  bool gm = false;
};

TEST_F(FighterPlanTest, AGameMasterSeesCampAndCellOverEachPlayer) {
  GmShell& shell = AdoptAnswer<ShellPort>(std::make_unique<GmShell>());
  Human& p = state->Players[0];
  p.Camp = 2;
  p.CellX = 14;
  p.CellY = 9;
  const std::string figure = "figure 3 k7 f5 d3 e0 @400,300 look 11,22,612";
  struct Case {
    uint8_t gmSwitch;
    bool gm;
    PlanLines lines;
  };
  // Both the switch and the role are needed; either one alone leaves the bare figure. The two
  // labels stand 160 and 180 above the fighter's point.
  const Case cases[] = {
      {1, true, {figure, "label @370,140 FFFF: 阵营:2", "label @370,120 FFFF: 14,9"}},
      {0, true, {figure}},
      {1, false, {figure}},
  };
  for (const Case& c : cases) {
    GmSwitch = c.gmSwitch;
    shell.gm = c.gm;
    EXPECT_EQ(Player(), c.lines) << int(c.gmSwitch) << " " << c.gm;
  }
  // The switch is a global, so leaving it at a row's value could add labels in later tests.
  GmSwitch = 0;
}

TEST_F(FighterPlanTest, PlayersOfTheManKindsShowTheirFigureAndWhatGoesWithIt) {
  PlayerManager.Create();
  const std::string look = " look 11,22,612";
  const std::string figure = "figure 3 k7 f5 d3 e0 @400,300" + look;
  const std::string clone = "figure 3 k7 f5 d3 e8 @410,325" + look;
  struct Case {
    const char* name;
    uint8_t battleKind = 1;
    int32_t marked = 0;
    uint8_t savedLook = 0, kindRole = 0, action = 0, showStage = 0, cloak = 0, clone = 0, jump = 0;
    PlanLines lines;
  };
  // The saved look is translated, not used as it is: 130 gives figure 131 and 9 gives figure 5,
  // while 0 keeps the fighter's own look 3. Cloak 2 leaves a shadow and still shows the clone,
  // while cloak 1 removes both. The clone stands 10 right and 25 down, with colour effect 8.
  const Case cases[] = {
      {.name = "plain", .lines = {figure}},
      {.name = "marked, saved look 130",
       .marked = kPlanOwnId,
       .savedLook = 130,
       .lines = {"figure 131 k7 f5 d3 e0 @400,300" + look}},
      {.name = "marked, saved look 9",
       .marked = kPlanOwnId,
       .savedLook = 9,
       .lines = {"figure 5 k7 f5 d3 e0 @400,300" + look}},
      {.name = "marked, none saved", .marked = kPlanOwnId, .lines = {figure}},
      {.name = "war hero: the body sprite", .battleKind = 19, .lines = {"sprite 3 k2 f5 d3 e0 @400,300"}},
      {.name = "war hero, marked: drawn by the war mode",
       .battleKind = 19,
       .marked = kPlanOwnId,
       .savedLook = 9,
       .lines = {"sprite 3 k2 f5 d3 e0 @400,300"}},
      {.name = "disguise 2",
       .battleKind = 5,
       .kindRole = 2,
       .action = 17,
       .showStage = 1,
       .lines = {"sprite 42016 k3 f5 d3 e0 @400,300"}},
      {.name = "clone", .clone = 1, .lines = {figure, clone}},
      {.name = "cloaked, shadow and clone",
       .cloak = 2,
       .clone = 1,
       .lines = {"figure 3 k7 f5 d3 e0 @400,300 look 65534,0,0 shadow-only", clone}},
      {.name = "cloaked", .cloak = 1, .clone = 1, .lines = {}},
      {.name = "jumping, cloaked: the shadow stays on the ground",
       .cloak = 2,
       .jump = 1,
       .lines = {"figure 3 k7 f5 d3 e0 @400,310 look 65534,0,0 shadow4 shadow-only"}},
      {.name = "disguise outside kind 5", .kindRole = 2, .lines = {figure}},
  };
  for (const Case& c : cases) {
    PlayerManager->figureSlot = c.marked;
    PlayerManager->savedLook = c.savedLook;
    state->BattleKind = c.battleKind;
    Human& p = state->Players[0];
    p.KindRole = c.kindRole;
    p.CurrentAction = c.action;
    p.ShowStage = c.showStage;
    p.Cloak = c.cloak;
    // A cloaked own fighter is still shown to himself: the cloak cases are another man's view.
    p.NpcKind = c.cloak != 0 ? 777 : kPlanOwnId;
    // Kind 65535 marks the companion as a clone of the player; CloneShown must be set as well for
    // it to be drawn.
    p.CompanionKind = c.clone ? 65535 : 0;
    p.CloneShown = c.clone;
    p.JumpKind = c.jump;
    // Set in every row, yet the standing figures stay at height 300: the jump height counts only
    // together with JumpKind.
    p.JumpHeight = 40;
    EXPECT_EQ(Player(), c.lines) << c.name;
  }
}

// Battle kind 19: the used effect slots of the hero, in slot order, lay auras and skill figures,
// hide him or give him a halo; his body follows, then the war overlays.
TEST_F(FighterPlanTest, AWarHeroIsDrawnByHisHerosSkills) {
  constexpr int32_t kOtherId = 20002;
  // A man must exist for the other hero's id. The row with another hidden hero expects no strokes,
  // and without this check a missing man could pass for a hidden one.
  ASSERT_NE(ManManager->AddMan(kOtherId), -1);
  state->BattleKind = 19;
  stage->HeroAuraFrame = 3;
  const std::string body = "sprite 3 k2 f5 d3 e0 @400,300";
  struct Case {
    const char* name;
    std::vector<DotaEffectIcon> slots;
    int32_t map = 17001;
    bool own = true;
    int32_t auraFrame = 3;
    uint8_t heroSlot = 4;
    PlanLines lines;
  };
  // Aura sheets show the counter less one, so 3 gives f2 and 0 draws nothing. Heroes are shaded on
  // maps 17011 to 17090: there the war mark colours the body with 7, halos are dropped and even
  // the own hidden hero vanishes. On 17010 he is still shown to himself with effect 10 and a
  // label.
  const Case cases[] = {
      {.name = "no skill", .lines = {body}},
      {.name = "auras in slot order, a figure",
       .slots = {{1, 4123, 0}, {1, 4110, 0}, {1, 4228, 0}, {1, 4104, 0}},
       .lines = {"sheet twelve51 f2 @250,110", "sprite 10686 k2 f5 d3 e0 @400,300",
                 "sheet twelve52 f2 @250,110", "sheet twelve53 f2 @250,110", body}},
      {.name = "the aura counter off", .slots = {{1, 4082, 0}}, .auraFrame = 0, .lines = {body}},
      {.name = "an unused slot", .slots = {{0, 4082, 0}, {0, 4167, 0}}, .lines = {body}},
      {.name = "a halo", .slots = {{1, 4245, 0}}, .lines = {body, "sheet Vaskerod1 f0 @238,60"}},
      {.name = "no halo where heroes are shaded",
       .slots = {{1, 4153, 0}},
       .map = 17050,
       .lines = {"sprite 3 k2 f5 d3 e7 @400,300"}},
      {.name = "hidden, the own hero",
       .slots = {{1, 4126, 0}},
       .lines = {"sprite 10681 k2 f5 d3 e0 @400,300", "sprite 3 k2 f5 d3 e10 @400,300",
                 "label @380,265 001F: 隐身中"}},
      {.name = "hidden, another hero", .slots = {{1, 4167, 0}}, .own = false, .lines = {}},
      {.name = "hidden where heroes are shaded", .slots = {{1, 4222, 0}}, .map = 17011, .lines = {}},
      {.name = "hidden on the last shaded map", .slots = {{1, 4222, 0}}, .map = 17090, .lines = {}},
      {.name = "hidden just before the shaded maps",
       .slots = {{1, 4222, 0}},
       .map = 17010,
       .lines = {"sprite 3 k2 f5 d3 e10 @400,300", "label @380,265 001F: 隐身中"}},
      {.name = "the first hero place", .slots = {{1, 4245, 0}}, .heroSlot = 1,
       .lines = {body, "sheet Vaskerod1 f0 @238,60"}},
      {.name = "no hero place", .slots = {{1, 4245, 0}}, .heroSlot = 0, .lines = {body}},
  };
  Human& p = state->Players[0];
  p.HeroSlot = 4;
  p.WarEffects[2] = 1;  // a war mark: the shade of the state where heroes are shaded
  for (const Case& c : cases) {
    Dota().DotaHeroes = {};
    // The same slots go to places 1 and 4, the two that rows use. With HeroSlot 0 the skills exist
    // but belong to nobody, so the halo must be missing.
    for (const int32_t place : {1, 4})
      for (size_t i = 0; i < c.slots.size(); ++i) DotaHeroAt(place).EffectIcons[i] = c.slots[i];
    p.HeroSlot = c.heroSlot;
    GetOwnMan()->map = c.map;
    stage->HeroAuraFrame = c.auraFrame;
    // Both ids change together, so the hero is another man by whichever of them the planner asks.
    p.ManId = p.NpcKind = c.own ? kPlanOwnId : kOtherId;
    EXPECT_EQ(Player(), c.lines) << c.name;
  }
}

TEST_F(FighterPlanTest, TheWarOverlaysLieOverTheScreenTheCentreAndTheOwnHero) {
  ASSERT_NE(ManManager->AddMan(20002), -1);
  state->BattleKind = 19;
  GetOwnMan()->map = 17001;
  stage->ScreenOverlayFrame = 2;
  stage->CentreOverlayFrame = 5;
  stage->OwnOverlayFrame = 1;
  const std::string body = "sprite 3 k2 f5 d3 e0 @400,300";
  // The overlays follow the body in a fixed order: screen, centre, own hero. Each sheet shows its
  // counter less one, so 2, 5 and 1 give f1, f4 and f0.
  EXPECT_EQ(Player(), (PlanLines{body, "sheet twelve_8 f1 @0,0", "sheet twelve62 f4 @210,50",
                                 "sheet twelve_9 f0 @270,-30"}));
  // NpcKind keeps the own id, so the own overlay depends on ManId. The centre overlay remains for
  // another hero.
  state->Players[0].ManId = 20002;
  stage->ScreenOverlayFrame = 0;
  EXPECT_EQ(Player(), (PlanLines{body, "sheet twelve62 f4 @210,50"}))
      << "another hero: no own overlay; a counter at 0 is off";
}

TEST_F(FighterPlanTest, AJumpingPlayerDrawsHisCloneFirstOnlyWhenHeIsTheOwnMan) {
  Human& p = state->Players[0];
  p.JumpKind = 1;
  p.JumpHeight = 40;
  p.CompanionKind = 65535;
  p.CloneShown = 1;
  p.SpecialLook = 1;
  p.PillEffectA = 1;
  p.PillFrameA = 4;
  stage->LookOverlayFrame = 6;
  stage->LookOverlayFrame2 = 9;
  const std::string look = " look 11,22,612";
  // A jump splits the figure into two strokes: the shadow 10 below the point, at 310, and the body
  // raised by the jump height, 300 - 40 = 260.
  const PlanLines body = {"figure 3 k7 f5 d3 e0 @400,310" + look + " shadow4 shadow-only",
                          "figure 3 k7 f5 d3 e0 @400,260" + look + " body-only"};
  const PlanLines clone = {"figure 3 k7 f5 d3 e8 @410,335" + look + " shadow4 shadow-only",
                           "figure 3 k7 f5 d3 e8 @410,285" + look + " body-only"};
  // The label and the two glow sheets rise by the 40 of the jump, from 180 to 140 for sheet 076.
  // The pill's sheet 238 stays at 100, the same place as for a standing player.
  const PlanLines rest = {"label @370,200 F800: 轻功跳跃", "sheet 076 f6 @325,140",
                          "sheet 217 f9 @300,110", "sheet 238 f4 @250,100"};
  PlanLines himself = body;
  himself.insert(himself.end(), clone.begin(), clone.end());
  himself.insert(himself.end(), rest.begin(), rest.end());
  EXPECT_EQ(Player(), himself);
  // ManId still leads to the own man, so the look is unchanged; NpcKind alone decides that the
  // clone now comes after the label and the sheets.
  p.NpcKind = 777;  // the own man's figure seen as another fighter
  PlanLines other = body;
  other.insert(other.end(), rest.begin(), rest.end());
  other.insert(other.end(), clone.begin(), clone.end());
  EXPECT_EQ(Player(), other);
}

TEST_F(FighterPlanTest, AClonesPoseFollowsTheFightersStepAndIsNeverTakenForACompanion) {
  Human& p = state->Players[0];
  p.CompanionKind = 65535;
  p.CloneShown = 1;
  p.CompanionShown = 1;  // the companion's flags are set too
  p.CompanionLife = 5;
  struct Case {
    uint8_t action;
    char fighter, clone;  // animation kinds
  };
  // The clone does not simply copy the fighter's pose: in action 2 the fighter has kind 5 and the
  // clone the resting kind 7, while in actions 1 and 0 the two agree.
  for (const Case c : {Case{1, '1', '1'}, Case{2, '5', '7'}, Case{0, '7', '7'}}) {
    p.CurrentAction = c.action;
    const std::string look = " look 11,22,612";
    EXPECT_EQ(Player(),
              (PlanLines{std::string("figure 3 k") + c.fighter + " f5 d3 e0 @400,300" + look,
                         std::string("figure 3 k") + c.clone + " f5 d3 e8 @410,325" + look}))
        << "action " << int(c.action);
  }
}

TEST_F(FighterPlanTest, ASpecialLookGlowsExceptOnMaps17001To17090) {
  state->Players[0].SpecialLook = 1;
  stage->LookOverlayFrame = 6;
  stage->LookOverlayFrame2 = 9;
  const std::string figure = "figure 3 k7 f5 d3 e0 @400,300 look 11,22,612";
  const PlanLines glowing = {figure, "sheet 076 f6 @325,180", "sheet 217 f9 @300,150"};
  struct Case {
    uint16_t map;
    bool glows;
  };
  // The four maps sit on both sides of each end of the range. It begins at 17001, ten maps before
  // the range where heroes are shaded.
  for (const Case c :
       {Case{17000, true}, Case{17001, false}, Case{17090, false}, Case{17091, true}}) {
    GetOwnMan()->map = c.map;
    EXPECT_EQ(Player(), c.glows ? glowing : PlanLines{figure}) << c.map;
  }
}

TEST_F(FighterPlanTest, ACompanionWalksBesideThePlayerWhileItLives) {
  map_fixtures::MapDataRoot data;
  LoadNpcTableOf(data.Dir(), {{50200, 100, 0, "Dog"}});  // drawn with model 7
  struct Case {
    uint16_t kind;
    uint8_t shown;
    int32_t life;
    uint8_t jump;
    PlanLines companion;
  };
  // The first row meets all conditions: shown, alive and known to the NPC table. The last three
  // each break one of them. In a jump the companion changes from pose 1 to 2 and moves 10 lower
  // with a shadow.
  const Case cases[] = {
      {50200, 1, 5, 0, {"sprite 7 k1 f5 d3 e8 @410,325"}},
      {50200, 1, 5, 1, {"sprite 7 k2 f5 d3 e8 @410,335 shadow1"}},
      {50200, 1, 0, 0, {}},
      {50200, 0, 5, 0, {}},
      {50201, 1, 5, 0, {}},  // not in the NPC table: no model
  };
  Human& p = state->Players[0];
  for (const Case& c : cases) {
    p.CompanionKind = c.kind;
    p.CompanionShown = c.shown;
    p.CompanionLife = c.life;
    p.JumpKind = c.jump;
    PlanLines lines = Player();
    // What is left must be the companion alone. A standing player's figure is one stroke, a
    // jumping one's is two, shadow and body, and his jump label is the last line.
    lines.erase(lines.begin(), lines.begin() + (c.jump ? 2 : 1));  // the figure
    if (c.jump) lines.pop_back();                                  // the jump label
    EXPECT_EQ(lines, c.companion) << c.kind << " " << int(c.shown) << " " << c.life << " "
                                  << int(c.jump);
  }
}

TEST_F(FighterPlanTest, ClassKindsDrawTheClassFigure) {
  struct Case {
    uint8_t battleKind, classId;
    int32_t model;
  };
  // Classes 37 in kind 11 and 0 in kind 13 have no figure there, so the player's own look 3 is
  // used. The resting pose cycles four frames, so frame 5 becomes f1.
  for (const Case c : {Case{11, 1, 10178}, Case{11, 36, 10358}, Case{13, 23, 10368},
                       Case{13, 1, 10023}, Case{11, 37, 3}, Case{13, 0, 3}}) {
    state->BattleKind = c.battleKind;
    state->Players[0].ClassId = c.classId;
    EXPECT_EQ(Player(), PlanLines{"sprite " + std::to_string(c.model) + " k2 f1 d3 e0 @400,300"})
        << int(c.battleKind) << " class " << int(c.classId);
  }
}

TEST_F(FighterPlanTest, KindFifteensShowRunsOverTheOwnFighterAndEnds) {
  state->BattleKind = 15;
  const std::string figure = "sprite 42103 k2 f1 d3 e0 @400,300";
  struct Case {
    uint8_t kind, progress, after, active;
    PlanLines lines;
  };
  // One plan moves the show on by 12 for kinds 1 and 3 and by 8 for kind 2. At 121 it is over:
  // nothing but the figure is drawn, and both the progress and the active flag return to 0.
  const Case cases[] = {
      {1,
       0,
       12,
       1,
       {figure, "sprite 42007 k2 f1 d3 e0 @378,360", "sprite 42007 k2 f1 d3 e0 @396,360",
        "sprite 42007 k2 f1 d3 e0 @414,360"}},
      {2, 20, 28, 1, {figure, "sprite 41163 k2 f1 d3 e0 @400,228"}},
      {3,
       0,
       12,
       1,
       {figure, "sprite 42008 k2 f1 d3 e0 @390,350", "sprite 42008 k2 f1 d3 e0 @410,350"}},
      {1, 121, 0, 0, {figure}},
  };
  for (const Case& c : cases) {
    state->ShowKind = c.kind;
    state->ShowActive = 1;
    state->ShowProgress = c.progress;
    EXPECT_EQ(Player(), c.lines) << int(c.kind) << " at " << int(c.progress);
    EXPECT_EQ(state->ShowProgress, c.after);
    EXPECT_EQ(state->ShowActive, c.active);
  }
  // The last row ended the show, so it is switched on again; otherwise the missing strokes would
  // prove nothing about the other player.
  state->ShowActive = 1;
  state->Players[0].ManId = 777;  // another player's figure carries no show
  ManManager->AddMan(777);
  EXPECT_EQ(Player(), PlanLines{figure});
}

TEST_F(FighterPlanTest, PillEffectsShowTheirLastFramesThenEnd) {
  Human& p = state->Players[0];
  const std::string figure = "figure 3 k7 f5 d3 e0 @400,300 look 11,22,612";
  struct Case {
    int16_t a, b, c;
    uint8_t runsA, runsB;
  };
  // The first effect ends at frame 30 and still runs at 29. The second has two counters and ends
  // when either runs out, at 28 for one or 21 for the other, as the middle row shows with 0 and
  // 21.
  const Case cases[] = {
      {29, 27, 20, 1, 1},
      {0, 0, 21, 1, 0},
      {30, 28, 0, 0, 0},  // each shows the frame it reached, then ends
  };
  for (const Case& c : cases) {
    // An earlier row may have ended the effects, so both are started again before each plan.
    p.PillEffectA = p.PillEffectB = 1;
    p.PillFrameA = c.a;
    p.PillFrameB = c.b;
    p.PillFrameC = c.c;
    const PlanLines expected = {figure, "sheet 238 f" + std::to_string(c.a) + " @250,100",
                                "sheet 217 f" + std::to_string(c.b) + " @300,150",
                                "sheet 218 f" + std::to_string(c.c) + " @300,150"};
    EXPECT_EQ(Player(), expected) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(p.PillEffectA, c.runsA) << c.a;
    EXPECT_EQ(p.PillEffectB, c.runsB) << c.b << " " << c.c;
  }
  EXPECT_EQ(Player(), PlanLines{figure}) << "ended effects are not drawn again";
}

TEST_F(FighterPlanTest, DrawingNotesAWeaponChangeOnceAndLightsAJointAttackOnce) {
  Player();
  EXPECT_EQ(state->Players[0].WeaponItem, 612);
  EXPECT_EQ(state->LookChanged, 1);
  // The planner raises this flag but does not lower it, so the test clears it to see whether a
  // second plan with the same weapon raises it again.
  state->LookChanged = 0;
  Player();
  EXPECT_EQ(state->LookChanged, 0) << "the same weapon again";

  Human& p = state->Players[0];
  // The request is set once and must survive the first plan, made before the fighter has arrived.
  // The second plan lights it 40 left of and 100 above his point and clears the request.
  p.JointLightPending = 1;
  p.Arrived = 0;
  Player();
  EXPECT_FALSE(CooperateLight) << "not before he stands on his cell";
  p.Arrived = 1;
  Player();
  ASSERT_TRUE(CooperateLight);
  EXPECT_EQ(CooperateLight->x, 360);
  EXPECT_EQ(CooperateLight->y, 200);
  EXPECT_EQ(p.JointLightPending, 0);
}

TEST_F(FighterPlanTest, ASkillsSwingFollowsTheAnimationTick) {
  Human& p = state->Players[0];
  p.CurrentAction = 3;
  p.ShowStage = 2;
  // Three frame sources differ here: 5 from the caller, 9 from AnimFrame and the tick 15. The
  // expected f3 can come only from the tick, as 15 / 5.
  p.AnimTick = 15;
  p.AnimFrame = 9;
  EXPECT_EQ(Player(), PlanLines{"figure 3 k4 f3 d3 e0 @400,300 look 11,22,612"});
}

TEST_F(FighterPlanTest, TheOwnMercenaryRisesWithItsMastersJump) {
  Human& m = state->Npcs[0];
  m.NpcKind = 38179;
  m.LinkId = kPlanOwnId;
  m.LinkIndex = 0;
  m.CurrentAction = 1;
  m.JumpKind = 1;
  m.JumpHeight = 30;
  // The two heights differ on purpose. The body rises by the master's 50, to 250, while the label
  // follows the mercenary's own 30: 210 is 20 lower than the master's height would put it.
  state->Players[0].JumpHeight = 50;
  state->RebuildFighterList();
  Strokes out;
  PlanMercenary(*state, 0, 1, kPlanAt, out);
  // The figure is the master's, look 3 with his worn items, although the NPC record itself still
  // has look 7.
  EXPECT_EQ(StrokeLines(out),
            (PlanLines{"figure 3 k1 f5 d3 e0 @400,310 look 11,22,612 shadow1 shadow-only",
                       "figure 3 k1 f5 d3 e0 @400,250 look 11,22,612 body-only",
                       "label @370,210 F800: 轻功跳跃"}));
}

TEST_F(FighterPlanTest, HiddenFightersAndMissingMenChangeNothing) {
  state->RebuildFighterList();
  // Set in the merged list after the rebuild, and drawn with DrawFighter directly, because the
  // Player helper would rebuild the list and lose the flag. A weapon still at 0 shows that
  // planning was not reached, since a normal plan would note 612.
  state->Fighters[0].Hidden = 1;
  stage->DrawFighter(0, 0, 0, 0, 400, 300);
  EXPECT_EQ(state->Players[0].WeaponItem, 0);
  state->Fighters[0].Hidden = 0;
  state->Fighters[0].ManId = 777;  // no such man
  stage->DrawFighter(0, 0, 0, 0, 400, 300);
  EXPECT_EQ(state->Players[0].WeaponItem, 0);
  // The list holds two entries, so 2 and -1 are just outside it. Nothing is compared afterwards;
  // the calls have to return without touching a record.
  stage->DrawFighter(0, 2, 0, 0, 400, 300);  // past the merged list
  stage->DrawFighter(0, -1, 0, 0, 400, 300);
}

TEST_F(FighterPlanTest, TheGuardian40022StandsReadyInItsOwnRecord) {
  state->Npcs[0].NpcKind = 40022;
  state->Npcs[0].CurrentAction = 0;
  state->RebuildFighterList();
  stage->DrawFighter(1, 1, 0, 0, 400, 300);
  // The change must reach the NPC's own record and not just the merged copy, which the next
  // rebuild would overwrite with the old action.
  EXPECT_EQ(state->Npcs[0].CurrentAction, 1);
  EXPECT_EQ(state->Fighters[1].CurrentAction, 1);
}

TEST_F(FighterPlanTest, OnlyVisiblePlayersRunTheirMansTimedEffects) {
  ManManager->effectSheets[2].frames = 5;
  ManManager->effectSheets[2].frameMs = -1;  // a frame every step
  const int32_t otherId = 10002;
  Twb_Man* other = ManManager->GetMan(ManManager->AddMan(otherId));
  other->timedEffects[2].active = 1;
  Human& h = state->Players[1];
  h.InUse = 1;
  h.ManId = h.NpcKind = otherId;
  h.Look = 3;
  // With two players the merged list puts the new one at entry 1, ahead of the NPC, and that is
  // the entry drawn below.
  state->PlayerCount = 2;
  struct Case {
    uint8_t dead, cloak;
    int16_t frame;
  };
  // Frame 1 means the effect took its step, 0 that it was skipped. A dead or fully cloaked player
  // skips it, while cloak 2, which leaves a shadow, does not.
  for (const Case c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{0, 1, 0}, Case{0, 2, 1}}) {
    other->timedEffects[2].frame = 0;
    h.Dead = c.dead;
    h.Cloak = c.cloak;
    state->RebuildFighterList();
    stage->DrawFighter(0, 1, 0, 0, 400, 300);
    EXPECT_EQ(other->timedEffects[2].frame, c.frame) << int(c.dead) << " " << int(c.cloak);
  }
}

TEST_F(FighterPlanTest, TimedEffectsAreDrawnOverThePlayerAndRiseWithHisJump) {
  CreateFramePictures();
  SceneCtrl.Create().sceneMode = 2;
  Twb_PlainPic sheet;
  sheet.SetSize(10, 10);
  // One solid colour on a cleared frame picture lets single pixels show where the sheet begins and
  // ends.
  std::fill_n(sheet.Pixels, 100, uint16_t(0x0700));
  ManManager->effectSheets[6] = {&sheet, 1, 0, 10, 10, 100};
  const int32_t otherId = 10002;
  ManManager->GetMan(ManManager->AddMan(otherId))->timedEffects[6].active = 1;
  Human& h = state->Players[1];
  h.InUse = 1;
  h.ManId = h.NpcKind = otherId;  // no look: only his effects are drawn
  h.JumpHeight = 40;
  state->PlayerCount = 2;
  const auto pixel = [](int32_t x, int32_t y) { return FramePic->Pixels[size_t(y) * 800 + x]; };
  struct Case {
    uint8_t jump;
    int32_t
        top;  // the sheet's top row: 54 and half its height above the point, 40 more in the jump
  };
  // The sheet is 10 high, so its top is 300 - 54 - 5 = 241, and 40 less, 201, in the jump.
  for (const Case c : {Case{0, 241}, Case{1, 201}}) {
    std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
    h.JumpKind = c.jump;
    state->RebuildFighterList();
    stage->DrawFighter(0, 1, 0, 0, 400, 300);
    EXPECT_EQ(pixel(400, c.top), 0x0700) << int(c.jump);
    EXPECT_EQ(pixel(400, c.top - 1), 0) << int(c.jump);
    // Row top + 10 is the first one below the sheet. Together with the empty row above, it proves
    // that exactly the sheet's ten rows were drawn there.
    EXPECT_EQ(pixel(400, c.top + 10), 0) << int(c.jump);
  }
}

}  // namespace
