// The actors' shows per frame: which show a swing plays, what its end reports by battle kind and
// fighter, thrown items, towers, the server's shows on players, the actors skipped for bad cells,
// and the looping counters' paces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/tests/sender_fixture.h"
#include "battle/stage/battle_text.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/clock.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"
#include "ui/kit_clock.h"
#include "world/skills/kf_handle.h"
#include "world/skills/kf_manager.h"
#include "world/skills/self_made_art.h"
#include "world/skills/show_state.h"
#include "world/skills/skill_records.h"

namespace {

// A skill's number is its art's id times 100 plus a small number, here 120103, so the row that
// Kind adds for art 1201 applies to it.
constexpr int32_t kArt = 1201, kSkill = kArt * 100 + 3;

// Each test sets up fighters, runs AnimateActions for one or more frames and looks at three
// things: the fighters' phases, the shows asked of KFManager and the messages sent.
class ActionShowsTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    // Shows without archives: each one asked is kept by its id and ends on its first frame.
    KFManager.Create().OpenShows();
    KFAtr.Create();
    stage = &*BattleScreen;
    // The counters are paced by this clock, so tests set it by hand and count their times from
    // zero.
    MainLoopClock = 0;
    // The own attack was asked just now: its swing's end is not too early to report.
    BattleSender.Create().attackStartMs = platform::GetTickCount();
  }
  // Appends a row and replaces none: a test that tries several kinds must clear KFAtr first, and
  // the first row added is row 0.
  void Kind(uint8_t fightKind) {
    KFAtrRec rec;
    rec.id = kArt;
    rec.fightKind = fightKind;
    KFAtr->push_back(rec);
  }
  // Puts a fighter into the phase that waits for its show; the end of the show moves it on to
  // phase 3. AnimTick starts at 5 so that its return to 0 can be seen.
  Human& Swinging(Human& f) {
    f.CurrentAction = 2;
    f.ActionPhase = 2;
    f.AttackSkill = kSkill;
    f.AnimTick = 5;
    f.TargetCellY = 3;
    f.TargetCellX = 4;
    return f;
  }
  // Ended shows stay in the list until ResetShows, in the order they were asked. A show started
  // through Running is listed as well.
  std::vector<int32_t> ShowsAsked() const {
    std::vector<int32_t> ids;
    for (int32_t k = 0; k < KFManager->FillPosition; ++k)
      ids.push_back(KFManager->Keys[size_t(k)].id);
    return ids;
  }
  // The show of that skill and key, started and made endless until the test ends it.
  NQV_KFHandle& Running(int32_t show, int32_t key) {
    int32_t kind = 0;
    // The key must be the one under which the frame looks for the fighter's show, or a second show
    // would start beside this one: 0 for Players[0], 1 for Players[1].
    const int32_t slot = KFManager->StartKFShow(show, kind, key, key);
    NQV_KFHandle& handle = *KFManager->Handles[size_t(slot)];
    handle.script.pages.resize(80);
    handle.script.lastPage = 200;  // never reached: the page stops at 79
    handle.script.kind = 7;        // a motion of no known kind goes on until stopped
    return handle;
  }
  // A show without pages counts as ended the next time a frame plays it.
  static void End(NQV_KFHandle& handle) { handle.script.pages.clear(); }
  // The first byte of each message is its code. The cast keeps codes above 127, such as 216, from
  // turning negative where char is signed. Sent also empties the record, so each call gives just
  // the codes since the last one.
  std::vector<int> Codes() {
    std::vector<int> codes;
    for (const std::string& m : Sent()) codes.push_back(uint8_t(m[0]));
    return codes;
  }
  // Points into BattleScreen, so a test that creates the screen again must fetch the pointer again
  // too.
  TLUMEK* stage = nullptr;
};

TEST_F(ActionShowsTest, TheSwingPlaysTheKindsCommonShowOrItsOwn) {
  // The first two cases choose a common show by the art's fight kind and the next two by the
  // action. With kind 0 and action 2 neither applies, and the skill's own show 120103 plays.
  struct Case {
    uint8_t kind;
    uint8_t action;
    int32_t show;
  } cases[] = {{15, 2, 801401}, {10, 2, 801001}, {0, 172, 801001}, {0, 4, 801401}, {0, 2, kSkill}};
  for (const Case& c : cases) {
    // Rows and shows of the previous case must go, or its row would still be found and its show
    // still be listed.
    KFAtr->clear();
    Kind(c.kind);
    KFManager->ResetShows();
    Human& own = Swinging(fight->Players[0]);
    // Must follow Swinging, which sets the action back to 2.
    own.CurrentAction = c.action;
    stage->AnimateActions();
    EXPECT_EQ(ShowsAsked(), std::vector<int32_t>{c.show}) << int(c.kind) << "/" << int(c.action);
    EXPECT_EQ(own.ActionPhase, 3);
    EXPECT_EQ(own.AnimTick, 0) << "the animation starts over with the next phase";
    // The skill itself is remembered here, even when a common show was played for it.
    EXPECT_EQ(fight->LastShownSkill, kSkill);
    Sent();
  }
}

TEST_F(ActionShowsTest, ASelfCreatedArtPlaysItsOwnShowWhateverTheRowAtItsCategory) {
  Kind(15);  // row 0
  SelfMadeArtRec art;
  art.id = 23456;
  art.category = 0;
  KFManager->UpdateSelfMadeArt(art);
  constexpr int32_t kMove = 2345601;
  // Makes sure the trap is set: index 0 is also the row of kind 15, whose common show 801401 would
  // play if the row were taken by index alone.
  ASSERT_EQ(KFManager->IndexOfKF(kMove), 0) << "the manager's index of the art is its category";
  Human& own = Swinging(fight->Players[0]);
  own.AttackSkill = kMove;
  stage->AnimateActions();
  EXPECT_EQ(ShowsAsked(), std::vector<int32_t>{kMove});
}

TEST_F(ActionShowsTest, ASwingHoldsItsPhaseAndReportUntilItsShowEnds) {
  Human& own = Swinging(fight->Players[0]);
  // Key 0 ties the endless show to Players[0]. Phase, animation, report and LastShownSkill must
  // all wait for it and then change together in the one frame that finds it ended.
  NQV_KFHandle& show = Running(kSkill, 0);
  for (int frame = 0; frame < 3; ++frame) {
    stage->AnimateActions();
    EXPECT_EQ(own.ActionPhase, 2);
    EXPECT_EQ(own.AnimTick, 5) << "the animation goes on within the phase";
  }
  EXPECT_TRUE(Codes().empty());
  EXPECT_NE(fight->LastShownSkill, kSkill);
  End(show);
  stage->AnimateActions();
  EXPECT_EQ(own.ActionPhase, 3);
  EXPECT_EQ(own.AnimTick, 0);
  EXPECT_EQ(fight->LastShownSkill, kSkill);
  EXPECT_EQ(Codes(), std::vector<int>{216});
}

TEST_F(ActionShowsTest, TheOwnSwingsEndIsReportedByBattleKind) {
  // Most kinds report 216, and kinds 5 and 8 add a second code to it. Kinds 15 and 11 send 242
  // instead and note it in HitSent. Kind 12 depends on the map: 242 on 9602, 216 on map 0, and
  // HitSent stays 0 on both.
  struct Case {
    uint8_t kind;
    int32_t map;
    std::vector<int> codes;
    uint8_t hitSent;
  } cases[] = {{5, 0, {216, 242}, 0}, {15, 0, {242}, 1}, {11, 0, {242}, 1},
               {12, 9602, {242}, 0},  {12, 0, {216}, 0}, {13, 0, {216}, 0},
               {8, 0, {216, 246}, 0}, {1, 0, {216}, 0}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    // Cleared for each case, because kinds 15 and 11 leave it at 1 for the case after them.
    fight->HitSent = 0;
    fight->ZoneHit = 1;  // the zone battles' hit report goes out only for a struck zone
    Swinging(fight->Players[0]);
    stage->AnimateActions();
    EXPECT_EQ(Codes(), c.codes) << int(c.kind) << " on " << c.map;
    EXPECT_EQ(fight->HitSent, c.hitSent) << int(c.kind);
  }
}

TEST_F(ActionShowsTest, AnNpcsSwingIsReportedByItsThinkerAndKind) {
  // With thinker 1 this client reports the NPCs' swings, but the NPC kind can change that: 44005
  // sends nothing in kind 5, and 41395 sends 246 without 216 in kind 8. With thinker 0 an ordinary
  // NPC goes unreported, while the player's own mercenary still sends 216.
  struct Case {
    int32_t npcKind;
    uint8_t thinker;
    bool ownMercenary;
    uint8_t kind;
    std::vector<int> codes;
  } cases[] = {{44008, 1, false, 5, {216, 242}},
               {44005, 1, false, 5, {}},
               {41395, 1, false, 8, {246}},
               {1234, 1, false, 8, {216, 246}},
               {1234, 0, false, 1, {}},
               {Human::kMercenaryKind, 0, true, 1, {216}},
               {Human::kMercenaryKind, 0, false, 1, {}}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->NpcThinker = c.thinker;
    Human& npc = Swinging(Npc(7, c.npcKind, 2));
    // The link names a mercenary's owner; kOwnId + 1 stands for some other player, whose mercenary
    // is not reported here.
    npc.LinkId = c.ownMercenary ? kOwnId : kOwnId + 1;
    npc.AimCellY = fight->Players[0].CellY;  // the own fighter is struck: the report has a target
    npc.AimCellX = fight->Players[0].CellX;
    fight->RebuildFighterList();
    stage->AnimateActions();
    EXPECT_EQ(Codes(), c.codes) << c.npcKind << " thinker " << int(c.thinker);
    EXPECT_EQ(npc.ActionPhase, 3) << "the swing ends whoever reports it";
  }
}

TEST_F(ActionShowsTest, AShowThatCannotStartKeepsTheSwingWaitingTillTheNextTurnIsGranted) {
  ShowState.Free();  // the show archives are not open
  Human& own = Swinging(fight->Players[0]);
  Human& npc = Swinging(Npc(2, 1234, 2));
  // With the NPCs' swings reported by this client, the silence below can come only from the swing
  // that has not ended.
  fight->NpcThinker = 1;
  stage->AnimateActions();
  EXPECT_EQ(own.ActionPhase, 2);
  EXPECT_EQ(npc.ActionPhase, 2);
  EXPECT_TRUE(Codes().empty());

  // A match battle that granted the own fighter's next turn cuts the own show short.
  InMatchBattle();
  own.TurnGranted = 1;
  stage->AnimateActions();
  EXPECT_EQ(own.ActionPhase, 3);
  // The granted turn belongs to the own fighter, so the NPC goes on waiting for its show.
  EXPECT_EQ(npc.ActionPhase, 2);
  EXPECT_EQ(Codes(), std::vector<int>{216});
}

// The cut show starts over at its first page next time, as a show that ended.
TEST_F(ActionShowsTest, TheNextTurnGrantedInAMatchBattleCutsARunningShowAndRewindsIt) {
  InMatchBattle();
  Human& own = Swinging(fight->Players[0]);
  NQV_KFHandle& show = Running(kSkill, 0);
  // A page other than 0, so that the rewind at the end can be seen.
  show.page = 5;
  stage->AnimateActions();
  EXPECT_EQ(own.ActionPhase, 2) << "no turn granted yet";
  // The frame may turn pages while the show runs, so the test asks only that it did not go back.
  EXPECT_GE(show.page, 5);
  own.TurnGranted = 1;
  stage->AnimateActions();
  EXPECT_EQ(own.ActionPhase, 3);
  EXPECT_EQ(Codes(), std::vector<int>{216});
  EXPECT_EQ(show.page, 0);
  // A rewound show also has to work out its path again, since the next swing may have another
  // target.
  EXPECT_TRUE(show.needsPath);
}

TEST_F(ActionShowsTest, AThrownItemEndsTheOwnSwingSilently) {
  // The pending throw ends the swing in this frame without asking a show. The frame clears the
  // flag as well, so it covers this one swing.
  fight->ThrowPending = 1;
  Human& own = Swinging(fight->Players[0]);
  stage->AnimateActions();
  EXPECT_EQ(own.ActionPhase, 3);
  EXPECT_EQ(own.CurrentAction, 0);
  EXPECT_EQ(fight->ThrowPending, 0);
  EXPECT_TRUE(Codes().empty());
  EXPECT_NE(fight->LastShownSkill, kSkill) << "no show ended";
}

TEST_F(ActionShowsTest, AStandingTowerReportsItsShotAndADestroyedOneFiresNoMore) {
  fight->NpcThinker = 1;
  // Must cover all three entries filled in below.
  fight->ObjectCount = 3;
  // All three objects get the same pending shot and the same cells, so just their kind and state
  // can explain why one fires and the others do not.
  const auto tower = [this](int32_t i, uint16_t kind, uint8_t state) -> BattleObject& {
    BattleObject& o = fight->BattleObjects[size_t(i)];
    o.InUse = 1;
    o.Kind = kind;
    o.State = state;
    o.FireState = 2;
    o.Row = 5;
    o.Col = 6;
    o.TargetRow = 7;
    o.TargetCol = 8;
    return o;
  };
  BattleObject& standing = tower(0, 45026, 0);
  BattleObject& destroyed = tower(1, 45006, 2);
  BattleObject& wall = tower(2, 45001, 0);
  stage->AnimateActions();
  EXPECT_EQ(Codes(), std::vector<int>{241});
  EXPECT_EQ(ShowsAsked(), std::vector<int32_t>{407301});
  // Back to 0 after the shot, so it is fired and reported once; the two that may not fire keep
  // their 2.
  EXPECT_EQ(standing.FireState, 0);
  EXPECT_EQ(destroyed.FireState, 2);
  EXPECT_EQ(wall.FireState, 2) << "only the firing kinds shoot";
}

TEST_F(ActionShowsTest, TheServersShowOnAPlayerIsClearedAtItsEnd) {
  fight->PlayerCount = 2;
  Human& p = fight->Players[1];
  p.InUse = 1;
  p.EffectShowId = 550001;
  p.EffectShowName = "joint";
  // Set to a value other than 0 so that its clearing shows. The show ends on its first frame here,
  // so asking and clearing both happen in the one call below.
  p.JointArgA = 3;
  stage->AnimateActions();
  EXPECT_EQ(ShowsAsked(), std::vector<int32_t>{550001});
  EXPECT_EQ(p.EffectShowId, 0);
  EXPECT_TRUE(p.EffectShowName.empty());
  EXPECT_EQ(p.JointArgA, 0);
}

// The battle frame plays the shows running on the fighters.
TEST_F(ActionShowsTest, TheBattleFramePlaysTheServersShowOnAPlayer) {
  fight->PlayerCount = 1;
  Human& p = fight->Players[0];
  p.InUse = 1;
  p.EffectShowId = 550001;
  // Goes through the whole battle frame instead of calling AnimateActions, to prove that the frame
  // runs the shows itself.
  stage->DrawBattle();
  EXPECT_EQ(ShowsAsked(), std::vector<int32_t>{550001});
}

// The skill's name in the frame picture, as the battle's first text mode draws it.
class ShowLabelTest : public ActionShowsTest {
 protected:
  // Differs from every label colour used here and from 0, so black pixels of the text count as
  // drawn too.
  static constexpr uint16_t kGround = 0x0841;
  struct Lit {
    int32_t x, y;
    uint16_t colour;
    bool operator==(const Lit&) const = default;
  };
  // The picture must be 800 by 600, the size by which Drawn and Clear step through its pixels.
  void SetUp() override {
    ActionShowsTest::SetUp();
    CreateGlyphCacheSurfaces(0);
    TextRenderer.Create();
    FramePic.Create().SetSize(800, 600);
  }
  // Goes through the picture row by row, so equal pictures give equal lists and one comparison
  // checks place, shape and colour together.
  static std::vector<Lit> Drawn() {
    std::vector<Lit> lit;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (const uint16_t c = FramePic->Pixels[y * 800 + x]; c != kGround)
          lit.push_back({x, y, c});
    return lit;
  }
  static void Clear() { std::fill_n(FramePic->Pixels, 800 * 600, kGround); }
  // The expected picture: the same text drawn directly, in the mode and size the label should
  // have. It clears the picture first and returns a copy of the pixels, so it does not matter
  // whether it runs before or after Frame in a comparison.
  static std::vector<Lit> TextAt(int32_t x, int32_t y, const std::string& text, uint16_t colour) {
    Clear();
    DrawBattleText(x, y, text, colour, 1, 15);
    return Drawn();
  }
  // One frame on a clear picture: what it left there.
  std::vector<Lit> Frame() {
    Clear();
    stage->AnimateActions();
    return Drawn();
  }

  // Declared before fonts_, which is built from it: members are initialised in the order of their
  // declaration.
  TempDir dir_;
  FakeFontRoot fonts_{dir_};
};

TEST_F(ShowLabelTest, TheServersShowIsLabelledOverThePlayerInTheBlinkColourUntilItEnds) {
  const std::string name = "金刚掌";
  fight->PlayerCount = 2;
  fight->ViewX = 10;
  fight->ViewY = 20;
  Human& p = fight->Players[1];
  p.InUse = 1;
  p.PosX = 200;
  p.PosY = 150;
  p.EffectShowId = 550001;
  p.EffectShowName = name;
  fight->RebuildFighterList();
  // Centred on the fighter: 4 pixels to the left per byte of the name.
  constexpr int32_t kX = 200 + 10 + 130 - 4 * 6, kY = 150 + 20 + 10;
  NQV_KFHandle& show = Running(550001, 1);
  // The colour follows the blink counter and not the battle kind: counts 1 and 3 both give 0xFFFF,
  // and count 0 gives 0xF800 in kind 1 as in kind 19.
  const struct {
    uint8_t kind;
    int32_t blink;
    uint16_t colour;
  } frames[] = {{1, 0, 0xF800}, {5, 1, 0xFFFF}, {11, 2, 0xFFE0}, {14, 3, 0xFFFF}, {19, 0, 0xF800}};
  for (const auto& f : frames) {
    fight->BattleKind = f.kind;
    fight->AnimFrameCount = f.blink;
    const std::vector<Lit> drawn = Frame();
    // Without this check, a label missing from both pictures would pass as equal.
    EXPECT_FALSE(drawn.empty()) << int(f.kind);
    EXPECT_EQ(drawn, TextAt(kX, kY, name, f.colour)) << "battle kind " << int(f.kind);
    EXPECT_EQ(p.EffectShowId, 550001);
  }
  End(show);
  fight->AnimFrameCount = 0;
  EXPECT_EQ(Frame(), TextAt(kX, kY, name, 0xF800)) << "the show's last frame is labelled too";
  EXPECT_EQ(p.EffectShowId, 0);
  EXPECT_TRUE(Frame().empty()) << "the label is gone with the show";
}

TEST_F(ActionShowsTest, AnActorWithACellOffTheRecordsIsSkippedAndTheOthersGoOn) {
  fight->PlayerCount = 2;
  Human& bad = Swinging(fight->Players[0]);
  // One bad target row is enough to leave out the whole actor, its swing and its server show
  // alike.
  bad.TargetCellY = 255;
  bad.EffectShowId = 550001;
  Human& good = Swinging(fight->Players[1]);
  good.InUse = 1;
  stage->AnimateActions();
  EXPECT_EQ(bad.ActionPhase, 2);
  EXPECT_EQ(bad.EffectShowId, 550001) << "the skipped player's server show waits too";
  EXPECT_EQ(ShowsAsked(), std::vector<int32_t>{kSkill});
  EXPECT_EQ(good.ActionPhase, 3);
}

TEST_F(ActionShowsTest, TheCountersRunAtTheirPaces) {
  fight->BattleKind = 14;
  fight->MapId = 1713200;
  std::vector<int32_t> tokens;
  // The token counter steps each time and goes from 12 back to 5, so step 13 gives 5. The art
  // counter needs more than 300 ms and so moves at every second step, 402 ms apart: seven times in
  // 15 steps, which leaves 1.
  for (uint32_t t = 1; t <= 15; ++t) {
    MainLoopClock = t * 201;
    stage->AnimateActions();
    tokens.push_back(stage->TokenFrame);
  }
  EXPECT_EQ(tokens, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 5, 6, 7}));
  EXPECT_EQ(stage->ArtFrame, 1) << "seven steps of more than 300 ms, wrapped at 6";

  stage->ArtFrame = 0;
  // Starts the interval at the present time, so that the next line makes it exactly 300 ms.
  stage->ArtFrameTime = MainLoopClock;
  MainLoopClock += 300;
  stage->AnimateActions();
  EXPECT_EQ(stage->ArtFrame, 0) << "300 ms are not more than 300";

  fight->BattleKind = 19;
  stage->WarPulseA = 19;
  stage->WarPulseC = 19;
  // Just over 80 ms, so both pulses take one step from 19.
  MainLoopClock += 81;
  stage->AnimateActions();
  EXPECT_EQ(stage->WarPulseA, 0) << "a single pulse stops";
  EXPECT_EQ(stage->WarPulseC, 1) << "the repeating pulse starts over";
}

// Steps of 201 ms: each one advances the 80 ms and the 200 ms counters once.
TEST_F(ActionShowsTest, EachBattlesCountersWrapAtTheirEnds) {
  // WarFrame6, HeroEffectFrames[0] and [2], WarFrame24, SpecialStep, SpecialFrame2,
  // SpecialFrame, CrownFrame, TokenFrame.
  using Counters = std::array<int32_t, 9>;
  // In 45 steps a counter that wraps at 6 comes to 3, and one that wraps at 24 comes to 21. The
  // hidden look's second frame moves twice a step, giving 10 after 5. Kind 21's frame starts at 1
  // and reaches 11 after 10 steps.
  const struct {
    const char* what;
    uint8_t kind;
    int32_t map;
    uint8_t hidden;
    int32_t specialFrame;  // at the start
    int32_t steps;
    Counters after;
  } cases[] = {
      {"war counters", 19, 0, 0, 0, 45, {3, 3, 3, 21, 0, 0, 0, 0, 0}},
      {"no war counters outside kind 19", 1, 0, 0, 0, 45, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a hidden special look steps 0..3, its frame at both paces",
       1,
       0,
       1,
       0,
       5,
       {0, 0, 0, 0, 1, 10, 0, 0, 0}},
      {"kind 21's special frame runs once started", 21, 0, 0, 1, 10, {0, 0, 0, 0, 0, 0, 11, 0, 0}},
      {"and ends at 40", 21, 0, 0, 1, 45, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"unstarted it stays", 21, 0, 0, 0, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"the crown arena", 14, 1713300, 0, 0, 8, {0, 0, 0, 0, 0, 0, 0, 2, 0}},
  };
  for (const auto& c : cases) {
    // A new screen for each case, because the clock starts again at 201 and the counters and their
    // times must start again with it. The start value of SpecialFrame has to be set after this.
    BattleScreen.Create();
    stage = &*BattleScreen;
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->SpecialHidden = c.hidden;
    stage->SpecialFrame = c.specialFrame;
    for (int32_t step = 1; step <= c.steps; ++step) {
      MainLoopClock = uint32_t(step * 201);
      stage->AnimateActions();
    }
    const Counters got{stage->WarFrame6,    stage->HeroEffectFrames[0], stage->HeroEffectFrames[2],
                       stage->WarFrame24,   stage->SpecialStep,         stage->SpecialFrame2,
                       stage->SpecialFrame, stage->CrownFrame,          stage->TokenFrame};
    EXPECT_EQ(got, c.after) << c.what;
  }
}

TEST_F(ActionShowsTest, TheWarHoldEndsMoreThan20SecondsAfterItBegan) {
  fight->BattleKind = 19;
  stage->WarHold = 1;
  stage->WarHoldTime = 1000;
  stage->WarPulseC = 7;
  MainLoopClock = 21000;
  stage->AnimateActions();
  EXPECT_EQ(stage->WarHold, 1) << "20,000 ms are not more than 20,000";
  EXPECT_EQ(stage->WarPulseC, 8);
  // 20,100 ms after the start. The pulse is due for another step too, but the end of the hold sets
  // it to 0 instead of 9.
  MainLoopClock = 21100;
  stage->AnimateActions();
  EXPECT_EQ(stage->WarHold, 0);
  EXPECT_EQ(stage->WarPulseC, 0);
}

TEST_F(ActionShowsTest, TheSectArraysPicturesPlayOnceAndTheBannerEnds) {
  // The counters under test are kept in the pictures' own Frame, so each named picture has to
  // exist before the first frame.
  for (size_t i = 0; i < kFightPictureNames.size(); ++i)
    stage->FightPictures[i] =
        std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
  Human& own = fight->Players[0];
  own.SectMarkReady = 1;
  own.SectMarkBanner = 2;
  std::vector<int> standing, banner;
  // Seven steps of just over 80 ms. The standing mark and the banner stop at 5, while the looping
  // pictures go on: two reach 7 and the one that wraps at 6 comes to 1.
  for (uint32_t t = 1; t <= 7; ++t) {
    MainLoopClock = t * 81;
    stage->AnimateActions();
    standing.push_back(stage->Twelve(3)->Frame);
    banner.push_back(stage->Twelve(4)->Frame);
  }
  EXPECT_EQ(standing, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
  EXPECT_EQ(banner, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
  EXPECT_EQ(own.SectMarkBanner, 0) << "the closing banner has played";
  EXPECT_EQ(stage->FightPicture("Status9")->Frame, 7);
  EXPECT_EQ(stage->BattleArt(1)->Frame, 1) << "wrapped at 6";
  EXPECT_EQ(stage->Twelve(1)->Frame, 7);
}

}  // namespace
