// A fighter's entry of the depth-sorted field: the pill frames of its slot, the kind-11 score
// line, which sprite rule draws it, the own role's timed effects and the countdown reported once,
// and the pictures over it (formation, hurt and heal flashes, the own one-shot effect).
#include "battle/stage/fighter_draw_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/battle_picture.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/tests/recording_canvas.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/fake_clock.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/skills/pure_show.h"
#include "world/skills/show_state.h"

namespace fighter_draw_entry_test {

// Each test fills fighter records, draws one slot of the merged list and compares the lines a
// recording canvas noted, or the counters, notices and queued requests the draw left behind. The
// fixture builds the stage, the battle state, the own role and a chat port that collects notices.
// Drawing an entry is not read-only: it steps frames, ends timers and raises values, so the order
// and number of draws matter in these tests. Time moves only when a test moves one of its clocks.
constexpr int32_t kOwnId = 10001, kOtherId = 10002;
constexpr uint16_t kTown = 13186, kCave = 13100;
// A fighter at field (100, 100) with the view at 0: anchor (230, 200).
constexpr int32_t kAx = 230, kAy = 200;

struct EntryNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class FighterEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = &BattleScreen.Create();
    fight = &BattleState.Create();
    fight->BattleKind = 1;
    Commute.Create();
    MsgSender.Create();
    role = &wb_Role1.Create();
    role->SetRoleId(kOwnId);
    ManManager.Create(kOwnId).AddOwnMan();
    // A map outside the training caves: the timed effects test relies on it to end the training
    // pill early.
    GetOwnMan()->map = kTown;
    notices = &LayerAnswer<ChatPort>(std::make_unique<EntryNotices>());
    canvas = std::make_unique<RecordingCanvas>(*stage);
    // A global that outlives a test, so it is zeroed before and after; the pill frame test counts
    // its steps from 0.
    MainLoopClock = 0;
  }
  void TearDown() override {
    // The canvas was built on the stage, so it goes before the globals that own the stage.
    canvas.reset();
    MainLoopClock = 0;
    FreeAllGlobals();
  }

  // Fills a record without clearing it: effects set earlier stay, which is why the table tests
  // assign a fresh Human first. The count only grows, to slot + 1, so a test that wants fewer
  // fighters zeroes it by hand.
  Human& Player(size_t slot, int32_t id) {
    Human& p = fight->Players[slot];
    p.InUse = 1;
    p.ManId = p.NpcKind = id;
    p.Camp = 1;
    p.PosX = p.PosY = 100;
    fight->PlayerCount = uint8_t(std::max<size_t>(fight->PlayerCount, slot + 1));
    return p;
  }
  Human& Npc(size_t slot, int32_t kind) {
    Human& n = fight->Npcs[slot];
    n.InUse = 1;
    n.NpcKind = kind;
    // The id is built from both slot and kind, so two NPCs of one kind in different slots still
    // differ.
    n.ManId = BattleFighters::kNpcIdBase + int32_t(slot) * BattleFighters::kNpcSlotSpan + kind;
    n.PosX = n.PosY = 100;
    fight->NpcCount = uint8_t(std::max<size_t>(fight->NpcCount, slot + 1));
    return n;
  }
  // The sets the entry draws over fighters, without pictures: the canvas records their use.
  void LoadOverlaySets() {
    for (size_t i = 0; i < kFightPictureCount; ++i)
      stage->FightPictures[i] =
          std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
  }
  // Rebuilds the merged list first, so the slot counts players and then NPCs: beside one player
  // the first NPC is slot 1, without players it is slot 0. The result holds the lines of this draw
  // alone.
  Lines Draw(int32_t slot) {
    fight->RebuildFighterList();
    DrawFighterEntryOn(*stage, *fight, slot, *canvas);
    return canvas->Take();
  }

  TLUMEK* stage = nullptr;
  TLUMEK_Fight* fight = nullptr;
  Twb_Role* role = nullptr;
  EntryNotices* notices = nullptr;
  std::unique_ptr<RecordingCanvas> canvas;
  // Moves the time that LocalTimeMs reads, on which the pill timers, the battle effect and the
  // countdown run. The pill frames follow MainLoopClock instead, so advancing one clock leaves the
  // other where it was.
  FakeClock clock;
};

TEST_F(FighterEntryTest, PillFramesOfTheSlotStepOncePastEachHundredMilliseconds) {
  Player(0, kOwnId);
  Npc(0, 100);  // draw slot 1 keeps its counters in player record 1
  Human& own = fight->Players[0];
  Human& npcSlot = fight->Players[1];
  own.PillEffectA = 1;
  own.PillFrameA = 29;
  npcSlot.PillEffectB = 1;
  npcSlot.PillFrameB = 27;
  npcSlot.PillFrameC = 20;
  struct Case {
    uint32_t clock;
    int16_t a, b, c;
  };
  // A step needs more than 100 ms since the last one: clock 100 is too early and 101 steps, then
  // 201 is exactly 100 later and waits until 202. The wraps differ: A goes from 30 back to 20, B
  // from 28 to 0 and C from 21 to 0. C runs here without any effect being set for it.
  for (const Case step : {Case{100, 29, 27, 20}, Case{101, 30, 28, 21}, Case{201, 30, 28, 21},
                          Case{202, 20, 0, 0}, Case{303, 21, 1, 1}}) {
    MainLoopClock = step.clock;
    Draw(0);
    // Both entries step at the same clock value, so one slot's step must not use up the other's
    // interval.
    Draw(1);
    EXPECT_EQ(own.PillFrameA, step.a) << step.clock;
    EXPECT_EQ(npcSlot.PillFrameB, step.b) << step.clock;
    EXPECT_EQ(npcSlot.PillFrameC, step.c) << step.clock;
  }
  EXPECT_EQ(own.PillFrameB, 0) << "B only runs while its effect does";
}

TEST_F(FighterEntryTest, KindElevenShowsTheOwnCampsScoreOnTheYellowLine) {
  fight->BattleKind = 11;
  fight->HideFighters = 1;  // the score line comes before the hidden fighters' return
  stage->ScoreCamp1 = 5;
  stage->ScoreCamp2 = 9;
  Player(1, kOtherId);
  for (const uint8_t camp : {1, 2}) {
    // The helper puts the fighter back in camp 1, so the camp is set after it. In camp 2 the two
    // scores change places: 9 becomes the own line and 5 the enemy's.
    Player(0, kOwnId).Camp = camp;
    const std::string own = camp == 1 ? "5" : "9", other = camp == 1 ? "9" : "5";
    EXPECT_EQ(Draw(0),
              (Lines{"text @60,20 FFE0: 我方分数:" + own, "text @60,40 F800: 敌方分数:" + other}))
        << int(camp);
  }
  EXPECT_TRUE(Draw(1).empty()) << "only the own fighter's entry";
  fight->BattleKind = 1;
  // Fighters are still hidden here, so with the score line gone nothing at all is left to draw.
  EXPECT_TRUE(Draw(0).empty());
}

TEST_F(FighterEntryTest, SpriteRulesInTheirOrder) {
  struct Case {
    const char* what;
    bool npc;
    int32_t kind;
    uint8_t dead, hidden;
    int32_t link;
    EntrySprite::Kind sprite;
    uint8_t layer;
  };
  // The boat rule outranks death and hiding, but only for an NPC: a player whose id is 50003
  // vanishes when dead. Kind 38179 is drawn as a mercenary only when linked to the own role,
  // whereas 38520 is one even with another's link.
  const Case cases[] = {
      {"player", false, 0, 0, 0, 0, EntrySprite::kFighter, 0},
      {"hidden player", false, 0, 0, 1, 0, EntrySprite::kNone, 0},
      {"dead player", false, 0, 1, 0, 0, EntrySprite::kNone, 0},
      {"40xxx NPC", true, 40005, 0, 0, 0, EntrySprite::kFighter, 1},
      {"own mercenary", true, 38179, 0, 0, kOwnId, EntrySprite::kMercenary, 0},
      {"another's mercenary", true, 38179, 0, 0, kOtherId, EntrySprite::kFighter, 1},
      {"38520", true, 38520, 0, 0, kOtherId, EntrySprite::kMercenary, 0},
      {"boat", true, 50003, 0, 0, 0, EntrySprite::kFighter, 2},
      {"dead NPC", true, 100, 1, 0, 0, EntrySprite::kNone, 0},
      {"dead boat", true, 50003, 1, 1, 0, EntrySprite::kFighter, 2},
      {"dead player 50003 is no boat", false, 50003, 1, 0, 0, EntrySprite::kNone, 0},
  };
  for (const Case& c : cases) {
    // Without this a player left from an earlier row would take draw slot 0 ahead of the NPC under
    // test.
    fight->PlayerCount = fight->NpcCount = 0;
    Human& h = c.npc ? Npc(0, c.kind) : Player(0, c.kind != 0 ? c.kind : kOwnId);
    h.Dead = c.dead;
    h.Hidden = c.hidden;
    h.LinkId = c.link;
    // Asking for a dead boat's sprite writes its fade level, so each row starts from 0.
    h.FadeLevel = 0;
    fight->RebuildFighterList();
    const EntrySprite got = EntrySpriteOf(*fight, 0);
    EXPECT_EQ(got.kind, c.sprite) << c.what;
    // The layer counts only for an ordinary fighter sprite; the 0 in the other rows is filler.
    if (c.sprite == EntrySprite::kFighter) EXPECT_EQ(got.layer, c.layer) << c.what;
  }
}

// Asking for the sprite also changes the record. A dead boat at level 0 has not begun to sink, so
// the call sets 250 and drops its current action. It is shown down to level 11 and gone at 10.
TEST_F(FighterEntryTest, ADeadBoatSinksFromTwoHundredFiftyAndGoesAtTen) {
  Human& boat = Npc(0, 50001);
  boat.Dead = 1;
  boat.CurrentAction = 3;
  fight->RebuildFighterList();
  EXPECT_EQ(EntrySpriteOf(*fight, 0).layer, 2);
  EXPECT_EQ(boat.FadeLevel, 250);
  EXPECT_EQ(boat.CurrentAction, 0);
  for (const auto& [level, shown] : {std::pair<uint8_t, bool>{11, true}, {10, false}}) {
    boat.FadeLevel = level;
    EXPECT_EQ(EntrySpriteOf(*fight, 0).kind != EntrySprite::kNone, shown) << int(level);
  }
  // Level 0 marks a sinking not yet begun, so drawing the living boat must restore it. Otherwise a
  // boat that had sunk to 10 would be invisible at its next death.
  boat.Dead = 0;
  fight->RebuildFighterList();
  EntrySpriteOf(*fight, 0);
  EXPECT_EQ(boat.FadeLevel, 0) << "a boat placed again sinks in full when it dies";
}

TEST_F(FighterEntryTest, TheOwnRolesTimedEffectsEndOnceWhileTheOwnFighterIsDrawn) {
  Player(0, kOwnId);
  Player(1, kOtherId);
  role->battleTimerState.Start();
  PillTimer& training = role->itemUse.pillTimers[1];
  // Started just now with 7200 s to run, so only the map can end it in this test.
  training = {true, LocalTimeMs(), 7200};
  role->itemUse.trainingPillFlag = 1;
  // The killer pill has 300 s of its 1200 left.
  PillTimer& killer = role->itemUse.pillTimers[0];
  killer = {true, LocalTimeMs() - 900000, 1200};
  // The other fighter goes first, then the own one; the two notices must come from the pair
  // exactly once.
  Draw(1);
  Draw(0);
  EXPECT_TRUE(TakeRawQueuedRequests().empty()) << "the battle effect runs 300 s";
  EXPECT_EQ(notices->lines, (std::vector<std::string>{"停止,自动使用「练功丹」",
                                                      "离开练功山洞，「练功丹」药效结束"}));
  EXPECT_FALSE(training.running) << "left the caves before its time";
  EXPECT_EQ(role->itemUse.trainingPillFlag, 0);
  notices->lines.clear();
  // One step passes both limits: the battle effect's 300 s, and the killer pill's 1200 s, since
  // 900000 + 300001 ms is 1200001.
  clock.Advance(300001);
  Draw(1);
  EXPECT_EQ(role->battleTimerState.flag, 1) << "another fighter's entry checks nothing";
  Draw(0);
  // The second own draw shows that neither the request nor the notice is repeated once the effect
  // has ended.
  Draw(0);
  EXPECT_EQ(TakeRawQueuedRequests(), (std::vector<std::string>{std::string{49, 7}}));
  EXPECT_EQ(role->battleTimerState.flag, 0);
  EXPECT_EQ(notices->lines, std::vector<std::string>{"「煞气不减丹」药效已过"});
  EXPECT_FALSE(killer.running);
}

// The distance check comes before the timers, so an effect already past its 300 s keeps its flag
// and sends nothing while the own fighter is out of view.
TEST_F(FighterEntryTest, TimedEffectsWaitWhileTheOwnFighterIsFarOffTheScreen) {
  Player(0, kOwnId).PosX = 2000;
  role->battleTimerState.Start();
  clock.Advance(300001);
  Draw(0);
  EXPECT_TRUE(TakeRawQueuedRequests().empty());
  EXPECT_EQ(role->battleTimerState.flag, 1);
}

TEST_F(FighterEntryTest, ACountdownEndsOnceAndOnlyTheOwnIsReported) {
  for (const int32_t id : {kOwnId, kOtherId}) {
    Human& p = Player(0, id);
    auto timer = std::make_shared<KTime>();
    timer->Running = 1;
    timer->RunStart = LocalTimeMs();
    timer->RunSeconds = 5;
    // The test keeps its own share of the timer, so Running can be read whatever the entry does
    // with its reference.
    p.EffectObjectB = timer;
    Draw(0);
    clock.Advance(5001);
    Draw(0);
    // The draw before ended the countdown; this one must not report it again. Another player's
    // countdown stops just the same but queues no request.
    Draw(0);
    EXPECT_EQ(timer->Running, 0) << id;
    const std::vector<std::string> sent = TakeRawQueuedRequests();
    if (id == kOwnId) {
      EXPECT_EQ(sent, (std::vector<std::string>{std::string{49, 4}}));
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

// The rows share one timer and build on each other. Frame 14 lies beyond 12 and goes to 0; a wait
// of exactly 50 ms is enough to step 5 to 6, and a step from 12 wraps to 0. The zero-wait row
// after a step is the frame at which the interval starts again, so it can't be dropped or moved.
TEST_F(FighterEntryTest, CountdownFramesStepEveryFiftyMillisecondsThroughTwelve) {
  Human& p = Player(0, kOtherId);
  auto timer = std::make_shared<KTime>();
  timer->Running = 1;
  timer->RunStart = LocalTimeMs();
  timer->RunSeconds = 60;
  p.EffectObjectB = timer;
  struct Case {
    uint8_t before;
    int64_t wait;
    uint8_t after;
  };
  // A step's interval starts again at the frame after it.
  for (const Case c :
       {Case{14, 0, 0}, Case{5, 0, 5}, Case{5, 50, 6}, Case{7, 0, 7}, Case{12, 50, 0}}) {
    timer->Frame = c.before;
    clock.Advance(c.wait);
    Draw(0);
    EXPECT_EQ(timer->Frame, c.after) << int(c.before) << " after " << c.wait;
  }
}

// Each row sets effects on a fresh own fighter and names the picture set, frame, size and place
// expected. Being struck (action code 7) picks set 048 instead of 092, and code 8 suppresses the
// hurt flash. Death suppresses the heal flash only, and walking hides the formation.
TEST_F(FighterEntryTest, PicturesOverTheFighter) {
  LoadOverlaySets();
  role->innerForce = 300;
  struct Case {
    const char* what;
    void (*set)(TLUMEK_Fight&);
    Lines drawn;
  };
  const Case cases[] = {
      {"hurt while struck",
       [](TLUMEK_Fight& f) {
         f.Players[0].HurtEffect = 5;
         f.Players[0].ActionCode = 7;
       },
       {"add 048 5,0 150x150 @150,70"}},
      {"hurt",
       [](TLUMEK_Fight& f) { f.Players[0].HurtEffect = 5; },
       {"add 092 5,0 150x150 @155,90"}},
      {"hurt at stage 8",
       [](TLUMEK_Fight& f) {
         f.Players[0].HurtEffect = 5;
         f.Players[0].ActionCode = 8;
       },
       {}},
      {"healed",
       [](TLUMEK_Fight& f) { f.Players[0].HealEffect = 2; },
       {"add 110 2,0 160x160 @150,80"}},
      {"dead: the hurt flash, no heal",
       [](TLUMEK_Fight& f) {
         Human& p = f.Players[0];
         p.Dead = 1;
         p.HurtEffect = 5;
         p.HealEffect = 2;
       },
       {"add 092 5,0 150x150 @155,90"}},
      {"formation, jumping",
       [](TLUMEK_Fight& f) {
         Human& p = f.Players[0];
         p.FormationShown = p.MoveResetByte = 1;
         p.FormationFrame = 4;
         p.JumpKind = 1;
         p.JumpHeight = 30;
       },
       {"add 217 4,0 200x200 @130,20"}},
      {"formation while walking",
       [](TLUMEK_Fight& f) {
         Human& p = f.Players[0];
         p.FormationShown = p.MoveResetByte = p.CurrentAction = 1;
       },
       {}},
      {"own one-shot effect",
       [](TLUMEK_Fight& f) { f.OwnEffectFrame = 3; },
       {"add 003 3,0 150x150 @160,130"}},
  };
  for (const Case& c : cases) {
    // Effects left from the row before would add their own pictures to this one.
    fight->Players[0] = Human{};
    fight->OwnEffectFrame = 0;
    Player(0, kOwnId);
    c.set(*fight);
    EXPECT_EQ(Draw(0), c.drawn) << c.what;
  }
  // The last row's fresh record was never healed, so its inner power is still 0; the draw with a
  // heal effect then brings it to the role's 300.
  EXPECT_EQ(fight->Players[0].InnerPower, 0);
  fight->Players[0].HealEffect = 1;
  Draw(0);
  EXPECT_EQ(fight->Players[0].InnerPower, 300) << "the heal raises the own inner force";
}

// The draw shows the current frame and then advances it: 7 is drawn and 8 stored, and from then on
// 8 stays.
TEST_F(FighterEntryTest, TheOwnEffectStaysOnItsLastFrame) {
  LoadOverlaySets();
  Player(0, kOwnId);
  fight->OwnEffectFrame = 7;
  EXPECT_EQ(Draw(0), (Lines{"add 003 7,0 150x150 @160,130"}));
  EXPECT_EQ(Draw(0), (Lines{"add 003 8,0 150x150 @160,130"}));
  EXPECT_EQ(Draw(0), (Lines{"add 003 8,0 150x150 @160,130"}));
}

TEST_F(FighterEntryTest, AMercenaryFlashesWithItsOwnersValues) {
  LoadOverlaySets();
  Player(0, kOtherId).HurtEffect = 4;
  Human& mercenary = Npc(0, Human::kMercenaryKind);
  // LinkIndex names the owner's player slot, so the flash shows that player's frame 4 and not the
  // mercenary's own 9.
  mercenary.LinkIndex = 0;
  mercenary.HurtEffect = 9;
  EXPECT_EQ(Draw(1), (Lines{"add 092 4,0 150x150 @155,90"}));
  mercenary.Hidden = 1;
  EXPECT_TRUE(Draw(1).empty());
}

// The anchor is the position plus the view plus (130, 100). At x -200 that gives -70, and the
// flash 75 further left lands at -145; one pixel more and the fighter is skipped. A boat has no
// such limit: at 2000 it is still drawn, at 2055. Kind 40005 stands 20 pixels lower than the rest,
// while 40022 and 41000 do not.
TEST_F(FighterEntryTest, WhereAFighterStandsAndWhetherItIsDrawnAtAll) {
  LoadOverlaySets();
  struct Case {
    const char* what;
    bool npc;
    int32_t kind, posX, viewX;
    Lines drawn;
  };
  // The hurt flash stands at (ax - 75, ay - 110) of the anchor.
  const Case cases[] = {
      {"player", false, 0, 100, 0, {"add 092 5,0 150x150 @155,90"}},
      {"tall 40xxx NPC", true, 40005, 100, 0, {"add 092 5,0 150x150 @155,110"}},
      {"40022 stands like any NPC", true, 40022, 100, 0, {"add 092 5,0 150x150 @155,90"}},
      {"41000", true, 41000, 100, 0, {"add 092 5,0 150x150 @155,90"}},
      {"the view moves the fighter", false, 0, 1100, -1000, {"add 092 5,0 150x150 @155,90"}},
      {"200 left of the screen", false, 0, -200, 0, {"add 092 5,0 150x150 @-145,90"}},
      {"201 left of the screen", false, 0, -201, 0, {}},
      {"NPC far off", true, 100, 2000, 0, {}},
      {"boat far off", true, 50005, 2000, 0, {"add 092 5,0 150x150 @2055,90"}},
      {"player 50005 far off is no boat", false, 50005, 2000, 0, {}},
  };
  for (const Case& c : cases) {
    fight->Players[0] = fight->Npcs[0] = Human{};
    fight->PlayerCount = fight->NpcCount = 0;
    fight->ViewX = c.viewX;
    Human& h = c.npc ? Npc(0, c.kind) : Player(0, c.kind != 0 ? c.kind : kOtherId);
    h.PosX = c.posX;
    h.HurtEffect = 5;
    EXPECT_EQ(Draw(0), c.drawn) << c.what;
  }
}

TEST_F(FighterEntryTest, HiddenFightersAndFreedRecordsDrawNothing) {
  LoadOverlaySets();
  Human& own = Player(0, kOwnId);
  own.HurtEffect = 5;
  role->battleTimerState.Start();
  // The battle effect is now overdue, so an entry that got as far as the timers would queue a
  // request.
  clock.Advance(300001);
  fight->HideFighters = 1;
  EXPECT_TRUE(Draw(0).empty());
  fight->HideFighters = 0;
  fight->RebuildFighterList();
  own.InUse = 0;  // freed since the list was built
  // Drawn directly because the helper would rebuild the list and drop the freed record, and the
  // stale list is the case under test.
  DrawFighterEntryOn(*stage, *fight, 0, *canvas);
  EXPECT_TRUE(canvas->Take().empty());
  EXPECT_TRUE(TakeRawQueuedRequests().empty()) << "nor are the own timed effects checked";
}

TEST_F(FighterEntryTest, TheCountdownPictureStandsOverTheFighterBeforeItRises) {
  TempDir dir;
  // The picture is looked up under DataRoot, so the root points at the temporary folder only until
  // the image is made. It is restored before the ASSERT, which can leave the test early.
  const std::string savedRoot = std::exchange(DataRoot, dir.Path());
  constexpr int32_t kFrames = 13, kW = 150, kH = 149;
  dir.Write("pic/KongFu2.mrg",
            MrgWriter()
                .Add("014", EightBitEntry(kW, kH * kFrames, {0, 0xFFFF},
                                          std::vector<uint8_t>(size_t(kW * kH * kFrames), 1)))
                .Build());
  ShowState.Create();
  Human& p = Player(0, kOtherId);
  p.CountdownImage = std::make_shared<TKImage>("014");
  DataRoot = savedRoot;
  ASSERT_TRUE(p.CountdownImage->HasPicture());
  auto timer = std::make_shared<KTime>();
  timer->Running = 1;
  timer->RunStart = LocalTimeMs();
  timer->RunSeconds = 60;
  timer->Frame = 3;
  p.EffectObjectB = timer;
  p.JumpKind = 1;
  p.JumpHeight = 30;
  // The line carries the picture's address, so only this fighter's own image matches. The place is
  // (155, 80) although the jump height is 30: the countdown does not rise with the jump.
  const auto shown = [&](int32_t frame) {
    char line[96];
    std::snprintf(line, sizeof line, "add picture %p 0,%d..150,%d @%d,%d",
                  static_cast<const void*>(&p.CountdownImage->picture), frame * kH,
                  (frame + 1) * kH, kAx - 75, kAy - 120);
    return Lines{line};
  };
  EXPECT_EQ(Draw(0), shown(3));
  clock.Advance(60001);
  // The long wait makes a frame step due as well, so this draw moves from 3 to 4, shows it and
  // ends the countdown.
  EXPECT_EQ(Draw(0), shown(4)) << "the frame it ends in still shows it";
  EXPECT_EQ(timer->Running, 0);
  EXPECT_TRUE(Draw(0).empty()) << "an ended countdown shows nothing";
}

TEST_F(FighterEntryTest, APlayersSkillShowCodesAskForItsCaptions) {
  InstallBattleAnswers();  // the captions find their fighters through the battle's port
  ShowState.Create();
  CreateShowCaption();
  const auto captioned = [](int32_t id) {
    const auto& entries = ShowState->Captions;
    return std::any_of(entries.begin(), entries.end(),
                       [id](const CaptionProgress& e) { return e.fighterId == id; });
  };
  // Codes 17 and 73 bring a caption, one given through ShowKindA and the other through ShowKindB,
  // so both fields are read.
  Player(0, kOwnId).ShowKindA = 17;
  Player(1, kOtherId).ShowKindB = 73;
  Player(2, 10003).ShowKindA = 20;
  for (const int32_t slot : {0, 1, 2}) Draw(slot);
  EXPECT_TRUE(captioned(kOwnId));
  EXPECT_TRUE(captioned(kOtherId));
  EXPECT_FALSE(captioned(10003)) << "code 20 shows no caption";
  fight->Players[1].PosX = 2000;  // off the screen: not drawn, not asked for
  // Clears the captions of the first draws; otherwise the other player's old entry would still be
  // found.
  ShowState->Captions = {};
  Draw(1);
  EXPECT_FALSE(captioned(kOtherId));
}

}  // namespace fighter_draw_entry_test
