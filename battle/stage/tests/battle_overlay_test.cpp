// The battle field's topmost layer: end screen, watch line, event countdown, sect arrays and the
// game master's counters, as the cells and texts it asks of the frame picture.
#include "battle/stage/battle_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/tests/recording_canvas.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/fake_clock.h"

namespace {

// Draws the overlay onto a recording canvas and compares the recorded lines, in drawing order,
// with the expected ones. A test sets fields of the battle state, the outside facts, the pointer
// or the "Chip2" frame, moves the fake clock, then calls Draw. The stage is a plain member while
// the battle state is the global one, recreated for each test. The pointer starts at 600,300, away
// from the strip at the top, so prompts come out in their unlit form unless a test moves it.
class BattleOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (size_t i = 0; i < kFightPictureCount; ++i)
      stage.FightPictures[i] = std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
    fight = &BattleState.Create();
    fight->BattleKind = 1;
    fight->MouseX = 600;
    fight->MouseY = 300;
  }
  void TearDown() override { BattleState.Free(); }

  // A result that appeared `ms` ago.
  void Result(uint16_t code, int64_t ms) {
    fight->SetResultCode(code);
    // The timer restarts at the current fake time and only then does the clock move, so the result
    // is exactly ms old when drawn.
    fight->ResultTimer.Reset();
    clock.Advance(ms);
  }
  Lines Draw() {
    DrawBattleOverlay(stage, *fight, chip2, canvas, facts);
    // Takes the lines of this draw alone, so a test can draw several times and compare each
    // picture in full.
    return canvas.Take();
  }
  static std::string Prompt(const char* text, uint16_t colour) {
    char buf[32];
    // The prefix is 18 characters and its terminator, which fits the 32 bytes; the text is
    // appended outside the buffer, so its length does not matter.
    std::snprintf(buf, sizeof buf, "text @300,5 %04X: ", colour);
    return buf + std::string(text);
  }

  FakeClock clock;
  TLUMEK stage;
  TLUMEK_Fight* fight = nullptr;
  TMyImage chip2{"Chip2", PictureSearch{}};
  RecordingCanvas canvas{stage};
  OverlayFacts facts;
};

TEST_F(BattleOverlayTest, EndScreenOfAWinShowsGainsAndTheLeavePromptWithItsCountdown) {
  fight->EntryStudyPoints = 120;
  fight->EntryCombatExp = 0x100000010LL;
  facts.studyPoints = 100;  // fell during the battle
  // The gain is the present value minus the one at entry, 100 - 120 = -20, and it is shown even
  // when negative. For the experience the difference is 0x100000030, of which the expected line
  // shows the low 32 bits: 0x30 = 48.
  facts.combatExp = 0x200000040LL;
  Result(22, 5000);
  const Lines boxAndGains = {
      "Table6a 0,0 0,0 188x74 @306,206",
      "Table6a 0,0 0,38 188x70 @306,280",
      "text @335,230 FFE0: 得到学点: -20",
      "text @335,250 FFE0: 累积学点: 100",
      "text @335,270 FFE0: 得到实战经验: 48",
  };
  Lines away = boxAndGains;
  away.push_back(Prompt("按键盘任何键离开战场 10 秒", 0xFFFF));
  EXPECT_EQ(Draw(), away);

  // On the strip the same countdown gets a box behind it, another colour and the mouse wording;
  // the gains stay as they were.
  fight->MouseX = 400;
  fight->MouseY = 10;
  Lines over = boxAndGains;
  over.push_back("Table5a 0,0 0,0 226x22 @290,1");
  over.push_back(Prompt("点选滑鼠左键离开战场 10 秒", 0x001F));
  EXPECT_EQ(Draw(), over);
}

TEST_F(BattleOverlayTest, ResultCountdownReachesZeroThenForcesTheResult) {
  struct Case {
    int64_t ms;
    const char* prompt;  // empty: nothing drawn
    bool reported;  // the countdown ran out: the result is evaluated and reported
  };
  // The expected seconds are 15 less the age rounded up to whole seconds, and not below 0: 1001 ms
  // gives 15 - 2 = 13, 14000 gives 1, 14001 gives 0. At exactly 1000 ms nothing shows yet. At
  // 16000 the result is reported, which adds 1000 to the code: 111 becomes 1111.
  const Case cases[] = {
      {1000, "", false},
      {1001, "按键盘任何键离开战场 13 秒", false},
      {14000, "按键盘任何键离开战场 1 秒", false},
      {14001, "按键盘任何键离开战场 0 秒", false},
      {15999, "按键盘任何键离开战场 0 秒", false},
      {16000, "按键盘任何键离开战场 0 秒", true},
  };
  for (const Case& c : cases) {
    Result(111, c.ms);  // ends in 11: countdown, no gains box
    const Lines want = *c.prompt ? Lines{Prompt(c.prompt, 0xFFFF)} : Lines{};
    EXPECT_EQ(Draw(), want) << c.ms;
    EXPECT_EQ(fight->ResultCode(), c.reported ? 1111 : 111) << c.ms;
  }
}

TEST_F(BattleOverlayTest, WhichResultsShowWhatByKind) {
  struct Case {
    uint8_t kind;
    uint16_t result;
    bool gains;
    const char* prompt;  // empty: no end screen
  };
  // At 5000 ms, codes 1, 3 and 101 give a prompt without seconds, while 22 and 222 count down. In
  // these rows the gains box comes only with kind 1. Kind 14 shows nothing even for 22, nor does
  // kind 1 for 6, 33 or the already reported 1022.
  const Case cases[] = {
      {1, 1, false, "   按键盘任何键离开战场 "},    {1, 3, false, "   按键盘任何键离开战场 "},
      {1, 101, false, "   按键盘任何键离开战场 "},  {1, 222, true, "按键盘任何键离开战场 10 秒"},
      {11, 22, false, "按键盘任何键离开战场 10 秒"}, {13, 22, false, "按键盘任何键离开战场 10 秒"},
      {15, 22, false, "按键盘任何键离开战场 10 秒"}, {17, 22, false, "按键盘任何键离开战场 10 秒"},
      {14, 22, false, ""},                           {1, 6, false, ""},
      {1, 33, false, ""},                            {1, 1022, false, ""},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    Result(c.result, 5000);
    const Lines drawn = Draw();
    // The box is drawn before the prompt, so the first line tells whether there are gains and the
    // last one is the prompt.
    const bool gains = !drawn.empty() && drawn[0].rfind("Table6a", 0) == 0;
    EXPECT_EQ(gains, c.gains) << int(c.kind) << " " << c.result;
    const std::string last = drawn.empty() ? "" : drawn.back();
    EXPECT_EQ(last, *c.prompt ? Prompt(c.prompt, 0xFFFF) : "") << int(c.kind) << " " << c.result;
  }
}

TEST_F(BattleOverlayTest, PromptsBlinkWithTheChipFrameAndTheStripLightsFromX301) {
  Result(1, 5000);
  chip2.Frame = 15;  // 15 mod 9 = 6: the prompt is off
  EXPECT_EQ(Draw(), Lines{});
  // 14 mod 9 = 5, the last frame before the prompt goes off at 6.
  chip2.Frame = 14;
  fight->MouseX = 300;
  fight->MouseY = 10;
  EXPECT_EQ(Draw(), Lines{Prompt("   按键盘任何键离开战场 ", 0xFFFF)});
  fight->MouseX = 301;
  EXPECT_EQ(Draw(), (Lines{"Table5a 0,0 0,0 226x22 @290,1",
                           Prompt("   点选滑鼠左键离开战场 ", 0x001F)}));
}

TEST_F(BattleOverlayTest, WatcherSeesTheCaptionOrTheLeavePrompts) {
  fight->JoinMode = 6;
  struct Case {
    int32_t x, y, scene;
    Lines want;
  };
  // For a watcher the strip lights from x 316, not from 301 as on the end screen. In scene 17050
  // only the caption appears, even with the pointer on the strip.
  const Case cases[] = {
      {316, 6, 100, {"Table5a 0,0 0,0 226x22 @290,1", Prompt(" 点选滑鼠左键离开战场", 0x001F)}},
      {315, 6, 100, {Prompt("  按<F11> 键结束观战 ", 0xFFFF)}},
      {316, 6, 17050, {Prompt("观战", 0xFFFF)}},
  };
  for (const Case& c : cases) {
    fight->MouseX = c.x;
    fight->MouseY = c.y;
    facts.ownScene = c.scene;
    EXPECT_EQ(Draw(), c.want) << c.x << " " << c.scene;
  }
}

TEST_F(BattleOverlayTest, EventCountdownByKindAndTheFallenBeast) {
  fight->EventEnding = 1;
  struct Case {
    uint8_t kind, eventKind, beast;
    int64_t ms;
    const char* text;  // empty: nothing
  };
  // Rounded up, 3500 ms counts as 4 seconds: the first row runs from 15 and leaves 11, the rows
  // showing 8 run from 12. After 20000 ms the count stays at 0. Event kind 6 has a line only once
  // the outcome is decided.
  const Case cases[] = {
      {13, 1, 0, 3500, "总坛攻防战再过 11 秒即将结束"},
      {1, 2, 0, 3500, "武林大会擂台战再过 8 秒即将结束"},
      {1, 0, 0, 20000, "光明顶总坛战再过 0 秒即将结束"},
      {1, 6, 0, 3500, ""},
      {1, 6, 1, 3500, "圣兽毁灭,总坛攻防战结束 8 秒"},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->EventKind = c.eventKind;
    fight->OutcomeDecided = c.beast;
    fight->ResultTimer.Reset();
    clock.Advance(c.ms);
    const Lines want = *c.text ? Lines{Prompt(c.text, 0xFFFF)} : Lines{};
    EXPECT_EQ(Draw(), want) << int(c.kind) << " " << int(c.eventKind);
  }
}

TEST_F(BattleOverlayTest, FledOrSurrenderedResultsLeaveTheLineToTheEventCountdown) {
  fight->EventEnding = 1;
  fight->EventKind = 2;
  for (const uint16_t result : {6, 33, 1006}) {
    Result(result, 3500);
    EXPECT_EQ(Draw(), Lines{Prompt("武林大会擂台战再过 8 秒即将结束", 0xFFFF)}) << result;
  }
  // Both countdowns could show here; the result's 15 - 4 = 11 is drawn and the event's 8 is not.
  Result(11, 3500);
  EXPECT_EQ(Draw(), Lines{Prompt("按键盘任何键离开战场 11 秒", 0xFFFF)}) << "a shown result wins";
}

// The sparring countdown shows for a second after each start, blinking with the "Chip2" set,
// the strip's box under the pointer.
TEST_F(BattleOverlayTest, SparringCountdownShowsForASecondAfterEachStart) {
  fight->JumpTexts.Start(TJumpTimeText::kSparring, 30);
  const std::string text = fight->JumpTexts.Text();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(Draw(), Lines{Prompt(text.c_str(), 0xFFFF)});
  fight->MouseX = 301;
  fight->MouseY = 21;
  EXPECT_EQ(Draw(), (Lines{"Table5a 0,0 0,0 226x22 @290,1", Prompt(text.c_str(), 0xFFFF)}));
  chip2.Frame = 6;
  EXPECT_EQ(Draw(), Lines{"Table5a 0,0 0,0 226x22 @290,1"}) << "blinked off";
  // Frame 9 is 0 mod 9, so the text would be lit again and only the elapsed second can explain the
  // empty picture.
  chip2.Frame = 9;
  clock.Advance(1001);
  EXPECT_EQ(Draw(), Lines{}) << "a second on";
  fight->JumpTexts.Start(2, 30);
  EXPECT_EQ(Draw(), Lines{}) << "another kind of notice";
}

TEST_F(BattleOverlayTest, SectArrayPicturesFollowTheOwnArraysProgress) {
  Human& own = fight->Players[0];
  own.SectMarkSkill = 412801;
  own.SectMarkCount = 4;
  EXPECT_EQ(Draw(), (Lines{"Twelve12 0,0 0,0 96x30 @670,140", "Twelve21 0,0 0,0 20x30 @770,140"}));
  own.SectMarkCount = 16;  // beyond the table: only the frame
  EXPECT_EQ(Draw(), Lines{"Twelve12 0,0 0,0 96x30 @670,140"});
  // The ready picture replaces both progress pictures. The second number of its first pair is the
  // picture's current frame, here 2.
  own.SectMarkReady = 1;
  stage.Twelve(3)->Frame = 2;
  EXPECT_EQ(Draw(), Lines{"Twelve14 0,2 0,0 240x120 @560,100"});
  // With no skill set the ready flag, still 1, draws nothing, and the banner picture stands alone.
  own.SectMarkSkill = 0;
  own.SectMarkBanner = 1;
  stage.Twelve(4)->Frame = 5;
  EXPECT_EQ(Draw(), Lines{"Twelve17 0,5 0,0 240x120 @610,100"});
  own.SectMarkBanner = 11;
  EXPECT_EQ(Draw(), Lines{});
}

TEST_F(BattleOverlayTest, GameMasterCountersOnlyInKinds13To15WithTheSwitchForTheInspector) {
  fight->Players[0].ManId = kFieldInspectorManId;
  fight->SlotCount = 50;
  fight->NpcThinker = 1;
  fight->AimX = 7;
  fight->AimY = 9;
  struct Case {
    uint8_t kind;
    bool debug;
    int32_t man;
    size_t lines;
  };
  // Kinds 12 and 16 lie just outside the range; the last two rows each fail one other condition,
  // the switch or the man.
  const Case cases[] = {{14, true, kFieldInspectorManId, 8}, {12, true, kFieldInspectorManId, 0},
                        {16, true, kFieldInspectorManId, 0}, {13, false, kFieldInspectorManId, 0},
                        {15, true, 4000, 0}};
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->Players[0].ManId = c.man;
    facts.debugSwitch = c.debug;
    const Lines drawn = Draw();
    ASSERT_EQ(drawn.size(), c.lines) << int(c.kind);
    if (c.lines) {
      EXPECT_EQ(drawn[0], "text @20,30 FFFF: 总人数:50");
      // The label is (j,i), so AimY comes first and AimX second: 9,7.
      EXPECT_EQ(drawn[2], "text @20,70 FFE0: (j,i):9,7");
      EXPECT_EQ(drawn[3], "text @20,90 FFFF: 思考人:True");
    }
  }
}

}  // namespace
