// The labels and figures over the fighters, as the texts they put on the frame picture; and the
// once-only end notices of battle kind 28's buffs.
#include "battle/stage/fighter_labels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/tests/recording_canvas.h"
#include "battle/war/dota_tables.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr int32_t kOwnId = 10001;
// A fighter at field (100, 200) with the view origin 0: anchor column 230, label base 300.
constexpr int32_t kAx = 230, kLabelY = 300;

// The bars the pass asks for, as "maximum/style value @x,y".
std::vector<std::string> bars;
// DrawFighterLabels calls this with y before x, and the text puts x first again. It is a plain
// function, so its results go to the file-level list, which Draw() empties before a pass.
void RecordBar(int32_t maximum, int32_t style, int32_t y, int32_t x, int32_t value) {
  bars.push_back(std::to_string(maximum) + "/" + std::to_string(style) + " " +
                 std::to_string(value) + " @" + std::to_string(x) + "," + std::to_string(y));
}

struct BuffNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    lines.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> lines;
};

// Tests change the records in fight, the inputs in facts or the counters in stage, then call
// Draw() and compare the returned lines with ones built by At(). An anchor column is PosX + 130
// plus the view's x, so PosX 100 gives 230 and the own fighter's 600 gives 730.
class FighterLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (size_t i = 0; i < kFightPictureCount; ++i)
      stage.FightPictures[i] =
          std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
    fight = &BattleState.Create();
    fight->BattleKind = 1;
    facts.figures.show = true;
    notices = &LayerAnswer<ChatPort>(std::make_unique<BuffNotices>());
    Human& own = Player(0, kOwnId);
    own.PosX = 600;  // far from the fighters under test, its labels apart
  }
  void TearDown() override { FreeAllGlobals(); }

  // Fills a player slot with camp 1 and life 100 of 200. Unlike Npc() it leaves the record's other
  // fields as they were, and it only ever raises PlayerCount: slot 2 makes it 3, and a later call
  // for slot 1 keeps 3.
  Human& Player(size_t slot, int32_t id) {
    Human& h = fight->Players[slot];
    h.InUse = 1;
    h.ManId = id;
    h.Camp = 1;
    h.Life = 100;
    h.MaxLife = 200;
    h.PosX = 100;
    h.PosY = 200;
    fight->PlayerCount = uint8_t(std::max<size_t>(fight->PlayerCount, slot + 1));
    return h;
  }
  // An NPC of the kind in the first NPC slot, standing where the players under test stand.
  Human& Npc(int32_t kind) {
    Human& h = fight->Npcs[0];
    // A full reset, so a loop over kinds carries no link, name or banner from one case to the
    // next.
    h = Human{};
    h.InUse = 1;
    h.NpcKind = kind;
    h.ManId = 100000000 + kind;
    h.Camp = 1;
    h.Life = 5;
    h.PosX = 100;
    h.PosY = 200;
    fight->NpcCount = 1;
    return h;
  }
  // The rebuild comes first because the pass reads the merged list, while the tests edit Players
  // and Npcs. Take() hands over the lines since the last call, so two draws do not mix.
  Lines Draw() {
    fight->RebuildFighterList();
    bars.clear();
    DrawFighterLabels(stage, *fight, canvas, facts, RecordBar);
    return canvas.Take();
  }
  static std::string At(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
    // The buffer holds only the prefix, at most 36 characters with two full-width integers; the
    // text is appended outside it and may be of any length.
    char buf[48];
    std::snprintf(buf, sizeof buf, "text @%d,%d %04X: ", x, y, colour);
    return buf + text;
  }
  // Only the lines drawn at the fighter under test (the own fighter stands at column 730).
  static Lines Near(const Lines& lines) {
    Lines out;
    // The filter looks at the first digit of x alone, so it drops x 600 to 799, but 60 to 79 as
    // well. Tests park an owner at PosX 650, column 780, to get him out of the way, and must use
    // Draw() for lines expected in those columns.
    for (const std::string& l : lines)
      if (l.find("@7") == std::string::npos && l.find("@6") == std::string::npos) out.push_back(l);
    return out;
  }

  TLUMEK stage;
  TLUMEK_Fight* fight = nullptr;
  // Built from stage, so stage has to be declared above it: members are initialised in the order
  // of declaration.
  RecordingCanvas canvas{stage};
  LabelFacts facts;
  BuffNotices* notices = nullptr;
};

TEST(HitFigureTest, ModesPlaceSignDigitsAndMissTextInTheIndexColour) {
  struct Case {
    const char* what;
    int32_t mode;
    std::string text;
    int32_t colour;
    FigureOptions options;
    Lines drawn;
  };
  const FigureOptions on{true, false};
  // Digits stand 10 apart and shift 4 left per character: at x 100 one digit starts at 123, two
  // red ones at 119, two green ones at 123 again. Mode 0 drops the minus, mode 100 turns an at
  // sign into one, mode 1 draws a sign alone (minus for "-3", plus for an empty text) and mode 2
  // needs no text. Colour 15 comes out black.
  const Case cases[] = {
      // x + 17 - 4 x 2, 4 right for green; the minus is dropped after the shift.
      {"green number", 0, "-45", 3, on, {"text @123,50 07E0: 4", "text @133,50 07E0: 5"}},
      {"red, at sign", 100, "@7", 4, on, {"text @119,50 F800: -", "text @129,50 F800: 7"}},
      {"blue", 100, "8", 6, on, {"text @123,50 001F: 8"}},
      {"yellow", 100, "8", 5, on, {"text @123,50 FFE0: 8"}},
      {"white", 100, "8", 13, on, {"text @123,50 FFFF: 8"}},
      {"no colour", 100, "8", 15, on, {"text @123,50 0000: 8"}},
      {"plus sign", 1, "", 6, on, {"text @126,50 001F: +"}},
      {"minus sign", 1, "-3", 3, on, {"text @100,50 07E0: -"}},
      {"miss", 2, "", 13, on, {"text @96,50 FFFF: 未命中"}},
      {"switched off", 0, "12", 4, {false, false}, {}},
  };
  TLUMEK stage;
  RecordingCanvas canvas{stage};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawFigure(canvas, c.options, 100, 50, c.mode, c.text, c.colour);
    EXPECT_EQ(canvas.Take(), c.drawn);
  }
}

TEST_F(FighterLabelsTest, HitSlotsDrawPositivesRedNegativesAsSignAndDigitsAndSkipZeros) {
  Human& h = Player(1, 20002);
  // The step slides the sign: 30 + 4 x 3 = 42 left of the anchor. Slot 1 stays zero and leaves no
  // line, and slot 2 stands 6 above slot 0.
  h.DamageColumnStep = 3;
  h.DamageColumn[0] = -45;  // the sign 4 x 3 further left, then "45"
  h.DamageColumn[2] = 30;
  h.DamageColumn[29] = 77;  // kept, never drawn
  const Lines drawn = {
      At(kAx - 42, kLabelY - 65, 0x07E0, "-"), At(kAx - 7, kLabelY - 65, 0x07E0, "4"),
      At(kAx + 3, kLabelY - 65, 0x07E0, "5"),  At(kAx - 11, kLabelY - 71, 0xF800, "3"),
      At(kAx - 1, kLabelY - 71, 0xF800, "0"),
  };
  EXPECT_EQ(Near(Draw()), drawn);

  h.Dead = 1;  // the hits before the death stay
  EXPECT_EQ(Near(Draw()), drawn);
  h.Hidden = 1;  // absent: nothing
  EXPECT_EQ(Near(Draw()), Lines{});
  h.Hidden = 0;
  h.DamageColumnStep = 0;  // the column has ended: nothing
  EXPECT_EQ(Near(Draw()), Lines{});
}

TEST_F(FighterLabelsTest, EffectTwentySplitsAHitInTwoHalvesAndAMercenaryShowsItsOwnersSlots) {
  Human& h = Player(1, 20002);
  h.DamageColumnStep = 1;
  h.EffectKind = 20;
  // An odd hit loses nothing: 31 becomes 15 above and 16 below, 25 apart.
  h.DamageColumn[0] = 31;
  EXPECT_EQ(
      Near(Draw()),
      (Lines{At(kAx - 8, kLabelY - 65, 0xF800, "1"), At(kAx + 2, kLabelY - 65, 0xF800, "5"),
             At(kAx - 8, kLabelY - 40, 0xF800, "1"), At(kAx + 2, kLabelY - 40, 0xF800, "6")}));

  // A mercenary at (300, 200) shows its owner's slots, plainly (no halves), at its own anchor.
  h.PosX = 650;
  // The owner now stands at column 780, where Near() drops his lines; what remains is the
  // mercenary's at 300 + 130 = 430. LinkIndex is the owner's player slot and LinkId his id.
  Human& merc = fight->Npcs[0];
  merc.InUse = 1;
  merc.NpcKind = 38179;
  merc.LinkIndex = 1;
  merc.LinkId = 20002;
  merc.Life = 1;
  merc.PosX = 300;
  merc.PosY = 200;
  fight->NpcCount = 1;
  const Lines shown = Near(Draw());
  EXPECT_EQ(shown, (Lines{At(430 - 11, kLabelY - 65, 0xF800, "3"),
                          At(430 - 1, kLabelY - 65, 0xF800, "1")}));
}

TEST_F(FighterLabelsTest, CtrlShowsAtMostFiveStatusLinesThenTheLife) {
  Human& h = Player(1, 20002);
  for (size_t k = 1; k <= 6; ++k) h.Statuses[k] = 1;
  EXPECT_EQ(Near(Draw()), Lines{});  // Ctrl up: nothing

  facts.ctrlHeld = true;
  // Lines come in drawing order, the life last although it stands highest. Each text is centred by
  // 4 per byte, with two bytes to a Chinese character: "内伤" goes 16 left, "100/200" 28. The status
  // lines follow 17 apart.
  const Lines drawn = {
      At(kAx - 8, kLabelY - 38, 0x07E0, "醉"),    At(kAx - 16, kLabelY - 21, 0x07E0, "内伤"),
      At(kAx - 16, kLabelY - 4, 0x07E0, "麻痹"),  At(kAx - 32, kLabelY + 13, 0x07E0, "走火入魔"),
      At(kAx - 16, kLabelY + 30, 0x07E0, "中毒"), At(kAx - 28, kLabelY - 55, 0xF800, "100/200"),
  };
  EXPECT_EQ(Near(Draw()), drawn);
}

TEST_F(FighterLabelsTest, PoisonAndWoundStatusesShowTheirLevels) {
  Human& h = Player(1, 20002);
  // Statuses 13 and 14 only switch their lines on; the figures 3 and 7 come from facts. Status 23
  // carries its own level, and 151 falls in the band for 骨折.
  h.Statuses[13] = 1;
  h.Statuses[14] = 1;
  h.Statuses[23] = 151;
  facts.ctrlHeld = true;
  facts.itemPoisonLevel = 3;
  facts.poisonLevel = 7;
  fight->BattleKind = 5;  // a zone battle: the lines start 30 up; camp 1's life 10 lower
  const Lines drawn = {
      At(kAx - 40, kLabelY - 30, 0x07E0, "中物品毒3等"),
      At(kAx - 40, kLabelY - 13, 0x07E0, "中毒程度7"),
      At(kAx - 48, kLabelY + 4, 0x07E0, "重创「骨折」"),
      At(kAx - 28, kLabelY - 45, 0xF800, "100/200"),
      "add Beast1 0,0 36x36 @212,225",  // camp 1's objective icon
  };
  EXPECT_EQ(Near(Draw()), drawn);
}

TEST_F(FighterLabelsTest, TheWatchedIdPicksWhoseLabelsShow) {
  facts.ctrlHeld = true;
  Player(1, 123);
  Human& other = Player(2, 456);
  other.PosX = 300;
  struct Case {
    int32_t watched;
    size_t labelled;
  };
  // Nobody has a name, so each labelled fighter gives one line, his life. The ids 0 and 1 watch
  // nobody in particular and label all three, the own one included; 999 matches no fighter and
  // labels none.
  for (const Case c : {Case{0, 3}, Case{1, 3}, Case{123, 1}, Case{999, 0}}) {
    SCOPED_TRACE(c.watched);
    fight->TypedTargetId = c.watched;
    const Lines drawn = Draw();
    EXPECT_EQ(drawn.size(), c.labelled);
    if (c.watched == 123) {
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0], At(kAx - 28, kLabelY - 55, 0xF800, "100/200"));
    }
  }
}

TEST_F(FighterLabelsTest, AHiddenEnemyKeepsItsLabelsUnlessTheViewerSeesHidden) {
  facts.ctrlHeld = true;
  Human& enemy = Player(1, 20002);
  enemy.Camp = 2;
  enemy.Cloak = 1;
  EXPECT_EQ(Near(Draw()), Lines{});
  fight->Players[0].SeesCloaked = 1;
  EXPECT_EQ(Near(Draw()), Lines{At(kAx - 28, kLabelY - 55, 0xF800, "100/200")});
}

TEST_F(FighterLabelsTest, ABuffOverThirtySecondsEndsOnceAndOnlyInKindTwentyEight) {
  facts.now = 100000;
  // The limit is strict: 30001 ms is over, 30000 is not.
  stage.EffectStarted[0] = 100000 - 30001;
  stage.EffectStarted[1] = 100000 - 30000;  // not yet over
  Draw();
  EXPECT_TRUE(notices->lines.empty());  // kind 1: no buff ends

  fight->BattleKind = 28;
  Draw();
  // The first draw clears the start time to 0, and 0 has to mean no running buff: read as a time
  // it would be 100000 ago, and the second draw would give the notice again.
  Draw();
  EXPECT_EQ(notices->lines, std::vector<std::string>{"无敌效果结束/0"});
  EXPECT_EQ(stage.EffectStarted[0], 0u);
  EXPECT_EQ(stage.EffectStarted[1], 100000u - 30000);
}

TEST_F(FighterLabelsTest, NamesInCampColourWithOwnersOverPetsAndMercenariesAndIdsForGameMasters) {
  Human& owner = Player(1, 20002);
  owner.Name = "阿飞";
  owner.Camp = 2;
  owner.PosX = 650;
  struct Case {
    const char* what;
    int32_t kind;
    bool linked;
    std::string name;
    Lines drawn;
  };
  // A pet's text is the owner's name, 的, then its own; the devil pet's gains a 小. The mercenary
  // shows the owner's name alone, in camp 2's FC00 although its own camp is 1. Centring uses the
  // whole text: "阿飞的木人" is 10 bytes, so 40 left.
  const Case cases[] = {
      {"plain NPC", 30010, false, "山贼", {At(kAx - 16, kLabelY - 131, 0xFFE0, "山贼")}},
      {"pet", 44001, true, "木人", {At(kAx - 40, kLabelY - 131, 0xFFE0, "阿飞的木人")}},
      {"devil pet", 45030, true, "鬼", {At(kAx - 40, kLabelY - 131, 0xFFE0, "阿飞的小鬼")}},
      {"mercenary in the owner's colour",
       38179,
       true,
       "佣兵",
       {At(kAx - 16, kLabelY - 131, 0xFC00, "阿飞")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Human& npc = Npc(c.kind);
    npc.Name = c.name;
    npc.LinkId = c.linked ? 20002 : 0;
    npc.LinkIndex = c.linked ? 1 : -1;
    EXPECT_EQ(Near(Draw()), c.drawn);
  }

  // A game master (own id 90..400) sees the id of players and of a mercenary's owner.
  fight->Players[0].ManId = 200;
  // The mercenary of the last case is still in place, and the id is its owner's 20002, not its own
  // 100038179.
  EXPECT_EQ(Near(Draw()), (Lines{At(kAx - 32, kLabelY - 73, 0x07E0, "ID:20002"),
                                 At(kAx - 16, kLabelY - 131, 0xFC00, "阿飞")}));
}

TEST_F(FighterLabelsTest, TheOwnHiddenManIsMarkedAndAMissShoutIsTheMissFigure) {
  Human& own = fight->Players[0];
  own.PosX = 100;
  own.Cloak = 1;
  // This very text is drawn as a miss figure: white, 4 left, like the miss row of the figure
  // table. The view is added first, so x is 50 + 10 - 4 = 56, and y goes from 80 to 60.
  own.JumpText = "未命中";
  own.JumpTextStep = 3;
  own.JumpTextX = 50;
  own.JumpTextY = 80;
  fight->ViewX = 10;
  EXPECT_EQ(Draw(), (Lines{At(kAx + 10 - 20, kLabelY - 35, 0x001F, "隐身中"),
                           At(60 - 4, 60, 0xFFFF, "未命中")}));
}

TEST_F(FighterLabelsTest, NoteTextsTakeTheirColourGroup) {
  Human& h = Player(1, 20002);
  struct Case {
    uint8_t code;
    uint16_t colour;
  };
  for (const Case c : {Case{1, 0xF800}, Case{14, 0xF800}, Case{4, 0x0000}, Case{7, 0xFFFF},
                       Case{35, 0xFFE0}, Case{36, 0xFFFF}}) {
    SCOPED_TRACE(int(c.code));
    h.NoteTexts[1] = {"好", 40, 50, c.code};
    EXPECT_EQ(Near(Draw()), Lines{At(40, 50, c.colour, "好")});
  }
}

TEST_F(FighterLabelsTest, WinAndLoseMarksFollowTheResultAndTheCamp) {
  fight->CampRules[0].RuleMode = 1;
  Human& ally = Player(1, 20002);  // camp 1, the own camp
  Human& enemy = Player(2, 30003);
  enemy.Camp = 2;
  enemy.PosX = 300;
  struct Case {
    uint16_t code;
    int32_t frame;
    Lines drawn;
  };
  const std::string ownLost = At(kAx - 8, kLabelY - 115, 0xFFFF, "负");
  // Code 11 marks camp 1 as the loser and camp 2 as the winner, 22 the reverse. Frame 0 is a lit
  // one of the blink and 5 a dark one. The lives of 100 keep the first row empty.
  const Case cases[] = {
      {0, 0, {}},  // no result: only fighters at 1 life or less
      {11, 0, {ownLost, At(430 - 8, kLabelY - 115, 0xFFFF, "胜")}},
      {22, 0, {At(kAx - 8, kLabelY - 115, 0xFFFF, "胜"), At(430 - 8, kLabelY - 115, 0xFFFF, "负")}},
      {11, 5, {}},  // the blink's dark frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    fight->SetResultCode(c.code);
    fight->AnimFrameCount = c.frame;
    EXPECT_EQ(Near(Draw()), c.drawn);
  }
  fight->SetResultCode(0);
  fight->AnimFrameCount = 0;
  ally.Life = 1;
  EXPECT_EQ(Near(Draw()), Lines{ownLost});
}

TEST_F(FighterLabelsTest, TallyHoldersShowTheTallyAndMarkedFightersTheirArrow) {
  Human& h = Player(1, 20002);
  h.HoldsTally = 1;
  fight->AnimFrameCount = 4;  // tally column 1, arrow column 4
  struct Case {
    uint8_t kind;
    uint8_t dead;
    Lines drawn;
  };
  const std::string icon = "Tiger 0,1 0,0 29x33 @214,134";
  // Kind 5 adds the two characters beside the tally, and the last line there is camp 1's objective
  // icon, not part of the tally. Kind 7 shows the tally alone; a dead holder in kind 5 and a
  // living one in kind 1 show nothing.
  const Case cases[] = {
      {5,
       0,
       {At(kAx - 35, kLabelY - 147, 0x001F, "虎"), At(kAx + 17, kLabelY - 147, 0x001F, "符"), icon,
        "add Beast1 0,0 36x36 @212,225"}},
      {7, 0, {icon}},
      {5, 1, {}},
      {1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    fight->BattleKind = c.kind;
    h.Dead = c.dead;
    EXPECT_EQ(Near(Draw()), c.drawn);
  }

  // An escorted NPC at its last life point shows the faint mark, by the set's own counter.
  Human& escort = fight->Npcs[0];
  escort.InUse = 1;
  escort.NpcKind = 60236;
  escort.Life = 1;
  escort.PosX = 300;
  escort.PosY = 200;
  fight->NpcCount = 1;
  // The mark takes its column from this picture's own counter, 5 giving column 2, so the test sets
  // it here and not in AnimFrameCount.
  stage.FightPicture("Status9")->Frame = 5;
  EXPECT_EQ(Near(Draw()), Lines{"Status9 0,2 0,0 80x60 @398,180"});
  escort.Life = 2;
  EXPECT_EQ(Near(Draw()), Lines{});
  escort.InUse = 0;

  fight->BattleKind = 1;
  h.Dead = 0;
  h.MarkA = 1;
  EXPECT_EQ(Near(Draw()), Lines{"arrow1 0,4 0,0 28x27 @215,188"});
  h.Camp = 2;
  EXPECT_EQ(Near(Draw()), Lines{"arrow1 1,4 0,0 28x27 @215,188"});
  h.Cloak = 1;  // a hidden enemy gets no arrow
  EXPECT_EQ(Near(Draw()), Lines{});
}

TEST_F(FighterLabelsTest, BarsShowTheGaugeAndLifeOfWatchedFightersAndAMercenaryWearsItsOwnersLife) {
  Human& owner = Player(1, 20002);
  owner.Gauge = 20;
  owner.PosX = 650;
  Human& merc = fight->Npcs[0];
  merc.InUse = 1;
  merc.NpcKind = 38179;
  merc.ManId = 100038179;
  merc.LinkId = 20002;
  merc.LinkIndex = 1;
  merc.Life = 7;
  merc.MaxLife = 9;
  merc.Gauge = 30;
  merc.PosX = 100;
  merc.PosY = 200;
  fight->NpcCount = 1;
  // The watched id is matched against ManId, so the owner gets no bars; his 100 of 200 still
  // appears as the mercenary's life bar, while the gauge stays its own.
  fight->TypedTargetId = 100038179;  // only the mercenary is watched
  Draw();
  EXPECT_EQ(bars, (std::vector<std::string>{"43/0 30 @230,300", "200/1 100 @230,300"}));

  merc.NpcKind = 38520;  // its own life over the owner's maximum
  Draw();
  EXPECT_EQ(bars, (std::vector<std::string>{"43/0 30 @230,300", "200/1 7 @230,300"}));

  merc.Hidden = 1;  // absent: no gauge, and the life bar of an ordinary NPC
  Draw();
  EXPECT_EQ(bars, std::vector<std::string>{"9/1 7 @230,300"});
}

TEST_F(FighterLabelsTest, AGoalCellOnScreenHoldingAnItemShowsTheTally) {
  fight->BattleKind = 5;
  fight->GoalCellY = 20;
  fight->GoalCellX = 10;
  // Cells are addressed row first: (20, 10) is GoalCellY 20, GoalCellX 10. With the view at -100
  // the tally lands at 300 - 100 + 33 = 233 and 250 - 50 = 200.
  fight->CellFlagsAt(20, 10).Exists = 1;
  CellRecord& cell = fight->CellRecordAt(20, 10);
  cell.BaseX = 300;
  cell.BaseY = 250;
  fight->ViewX = -100;
  EXPECT_TRUE(Near(Draw()).empty());  // no item on it
  cell.ItemId = 40421;
  EXPECT_EQ(Near(Draw()), Lines{"Tiger 0,0 0,0 29x33 @233,200"});
  cell.BaseX = 1100;  // off the screen
  EXPECT_TRUE(Near(Draw()).empty());
}

TEST_F(FighterLabelsTest, ACounterAttackShowsItsWordOrItsDamageInTheLargeFont) {
  Human& h = Player(1, 20002);
  // A running step with CounterValue 0 draws the word in white; a value replaces it with a minus
  // and the number in green, at the same place.
  h.CounterStep = 5;
  EXPECT_EQ(Near(Draw()), Lines{"large5 @220,255 FFFF: 反击"});
  h.CounterValue = 12;
  EXPECT_EQ(Near(Draw()), Lines{"large5 @220,255 07E0: -12"});
}

}  // namespace

// The unnamed namespace is closed above, but its names stay visible to the end of the file, so the
// tests below use the same fixture. SetUp() creates no managers, so a test that needs men, players
// or organisations creates them itself.
TEST_F(FighterLabelsTest, SectAndOrganisationLabelsFollowCtrlTheBattleKindAndTheMark) {
  PlayerManager.Create();
  OrgManager.Create();
  ManManager.Create(kOwnId);
  Twb_Man* man = ManManager->GetMan(ManManager->AddMan(20002));
  ASSERT_TRUE(man && man->player);
  man->player->sectId = 11;
  man->player->orgId = 7;
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(7))->name = "青龙会";
  Human& h = Player(1, 20002);
  const std::string sect = At(kAx - 24, kLabelY - 147, 0x07E0, "武当派");
  const std::string org = At(kAx - 24, kLabelY - 108, 0xF81F, "青龙会");
  struct Case {
    const char* what;
    uint8_t kind;
    bool ctrl, marked;
    Lines drawn;
  };
  // Without Ctrl, kinds 1 and 6 give the sect and kind 15 the organisation. In kind 15 the pointer
  // adds a second, identical line, since the battle kind and the mark each draw one. The life
  // moves from 55 to 45 above the base in kind 13, as in kind 5.
  const Case cases[] = {
      {"Ctrl: both, then the life",
       1,
       true,
       false,
       {sect, org, At(kAx - 28, kLabelY - 55, 0xF800, "100/200")}},
      {"Ctrl in kind 13: no sect",
       13,
       true,
       false,
       {org, At(kAx - 28, kLabelY - 45, 0xF800, "100/200")}},
      {"no Ctrl, a duel: the sect", 6, false, false, {sect}},
      {"no Ctrl, a zone battle: the organisation", 15, false, false, {org}},
      {"no Ctrl, a plain battle: nothing", 1, false, false, {}},
      {"no Ctrl, under the pointer: the sect",
       1,
       false,
       true,
       {sect, "arrow1 0,0 0,0 28x27 @215,188"}},
      // The zone battle's own organisation label, then the mark's.
      {"no Ctrl, under the pointer in a zone battle: the organisation",
       15,
       false,
       true,
       {org, org, "arrow1 0,0 0,0 28x27 @215,188"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight->BattleKind = c.kind;
    facts.ctrlHeld = c.ctrl;
    h.MarkA = c.marked;
    EXPECT_EQ(Near(Draw()), c.drawn);
  }

  // A player without a sect name shows his title; an enemy hidden from the viewer shows none.
  man->player->sectId = 38;
  man->player->title = "游侠";
  fight->BattleKind = 6;
  facts.ctrlHeld = false;
  h.MarkA = 0;
  // Kind 6 also prints points in a corner; camp 1's stand at column 650, which Near() drops. Camp
  // 2's at column 30 could pass, hence camp 3 below.
  EXPECT_EQ(Near(Draw()), Lines{At(kAx - 16, kLabelY - 147, 0x07E0, "游侠")});
  h.Camp = 3;  // an enemy outside the score corners
  h.Cloak = 1;
  EXPECT_EQ(Near(Draw()), Lines{});
}

TEST_F(FighterLabelsTest, NamesShowInEveryKindButForOtherHeroesAndMaskedPlayers) {
  PlayerManager.Create();
  PlayerManager->GetPlayer(PlayerManager->AddPlayer(20002))->name = "阿飞";
  Human& h = Player(1, 20002);
  h.Name = "甲";
  struct Case {
    uint8_t kind;
    Lines drawn;
  };
  // Kind 26 hides the fighter's own name 甲: the upper line is the name from the player list in
  // brackets, the lower a fixed 蒙面人.
  const Case cases[] = {
      {11, {At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},
      {13, {At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},
      {19, {At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},  // a hero without invisibility
      {26,
       {At(kAx - 24, kLabelY - 151, 0xFFE0, "[阿飞]"),
        At(kAx - 24, kLabelY - 131, 0xFFE0, "蒙面人")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    fight->BattleKind = c.kind;
    EXPECT_EQ(Near(Draw()), c.drawn);
  }
  // A hero holding an invisibility skill is named to himself alone.
  fight->BattleKind = 19;
  h.HeroSlot = 2;
  // A used icon (1) with skill 4222 counts as invisibility and takes the name off for the viewer.
  DotaHeroAt(2).EffectIcons[4] = {1, 4222, 0};
  EXPECT_EQ(Near(Draw()), Lines{});
  Human& own = fight->Players[0];
  own.HeroSlot = 2;
  own.PosX = 100;
  own.Name = "乙";
  h.PosX = 600;
  EXPECT_EQ(Near(Draw()), Lines{At(kAx - 8, kLabelY - 131, 0xFFE0, "乙")});
}

TEST_F(FighterLabelsTest, ACarriedItemShowsItsNameOverTheName) {
  ItemTable.Create();
  ItemDef def;
  def.SetId(40421).SetName("令旗");
  ASSERT_TRUE(ItemTable->Add(def));
  Human& h = Player(1, 20002);
  h.ActivityMark = 40421;
  h.ActivityAmount = 3;
  EXPECT_EQ(Near(Draw()), Lines{At(kAx - 6, kLabelY - 41, 0xFFE0, "令旗")});
  h.ActivityAmount = 0;
  EXPECT_EQ(Near(Draw()), Lines{});
}

TEST_F(FighterLabelsTest, BeastIconsMarkCampsOnTheDepotMapsAndKindFiveObjectives) {
  Human& h = Player(1, 20002);
  facts.sceneMap = 1750;
  for (uint8_t camp : {1, 2, 3}) {
    SCOPED_TRACE(int(camp));
    h.Camp = camp;
    const std::string icon = "add Beast1 0," + std::to_string(camp - 1) + " 36x36 @" +
                             std::to_string(kAx - 18) + "," + std::to_string(kLabelY - 75);
    EXPECT_EQ(Near(Draw()), Lines{icon});
  }
  facts.sceneMap = 0;
  fight->BattleKind = 5;
  struct Case {
    int32_t objective;
    uint8_t camp;
    int32_t column;  // -1: no icon
  };
  // Objective kinds without a column of their own, such as 40000, fall back to column 0. Camp 2
  // gets no icon for the very objective that gives camp 1 column 3.
  const Case cases[] = {{44003, 1, 3}, {44004, 1, 2}, {44005, 1, 1}, {44007, 1, 4}, {44006, 1, 0},
                        {41391, 1, 5}, {41392, 1, 7}, {41393, 1, 6}, {40000, 1, 0}, {44003, 2, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.objective);
    fight->LinkedNpcKind = c.objective;
    h.Camp = c.camp;
    Lines drawn;
    for (const std::string& l : Near(Draw()))
      if (l.rfind("add Beast1", 0) == 0) drawn.push_back(l);
    const Lines expected =
        c.column < 0 ? Lines{}
                     : Lines{"add Beast1 0," + std::to_string(c.column) + " 36x36 @212,225"};
    EXPECT_EQ(drawn, expected);
  }
  // The objective NPCs themselves carry none.
  h.InUse = 0;
  Npc(44005);
  for (const std::string& l : Near(Draw())) EXPECT_NE(l.rfind("add Beast1", 0), 0u) << l;
}

TEST_F(FighterLabelsTest, BannersBlinkAndTheDepotNpcsNameTheirFamousArt) {
  Human& npc = Npc(30010);
  npc.SkillLabelStep = 2;
  npc.SkillLabel = "绝招";
  npc.SkillLabelX = 120;
  npc.SkillLabelY = 90;
  fight->AnimFrameCount = 2;  // the blinking colour's yellow
  struct Case {
    const char* what;
    int32_t sceneMap, npcKind, code;
    Lines drawn;
  };
  // On a depot map 260612 replaces the text with the art's name, while a code without one keeps
  // it. Both ends of 800,000 to 900,000 belong to the silent range; 999999 lies above it and
  // shows.
  const Case cases[] = {
      {"its own text", 0, 30010, 260612, {"text @120,90 FFE0: 绝招"}},
      {"the famous art on a depot map", 1751, 30010, 260612, {"text @120,90 FFE0: 降龙十八掌"}},
      {"no famous art: the text stays", 1750, 30010, 999999, {"text @120,90 FFE0: 绝招"}},
      {"the siege cart shows none", 0, 44008, 1, {}},
      {"codes 800,000 to 900,000 show none", 0, 30010, 800000, {}},
      {"nor 900,000", 0, 30010, 900000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    facts.sceneMap = c.sceneMap;
    npc.NpcKind = c.npcKind;
    npc.SkillLabelId = c.code;
    Lines drawn;
    for (const std::string& l : Near(Draw()))
      if (l.rfind("text @120,90", 0) == 0) drawn.push_back(l);
    EXPECT_EQ(drawn, c.drawn);
  }
}

// The role's options 29 ("损血显示") and 31 ("损益效果 图") switch the figures and their digits.
TEST(FigureOptionsTest, TheRoleOptionsSwitchFiguresAndDigitPictures) {
  struct Options final : ShellPort {
    uint8_t RoleOption(int32_t n) const override {
      // Other option numbers answer 0, so asking for the wrong one fails the cases with a 1.
      return n == 29 ? shown : n == 31 ? pictures : 0;
    }
    uint8_t shown = 0, pictures = 0;
  };
  auto& options = LayerAnswer<ShellPort>(std::make_unique<Options>());
  for (uint8_t shown : {0, 1})
    for (uint8_t pictures : {0, 1}) {
      options.shown = shown;
      options.pictures = pictures;
      const FigureOptions got = CurrentFigureOptions();
      EXPECT_EQ(got.show, shown != 0);
      EXPECT_EQ(got.pictureDigits, pictures != 0);
    }
  FreeAllGlobals();
}

TEST_F(FighterLabelsTest, TeamTitlesHangOverTheNamesAndTheRunnersLow) {
  Human& h = Player(1, 20002);
  h.ClassId = 2;
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t runner;
    Lines drawn;
  };
  // The runner's title hangs at 71 above the base in place of 146, so 75 lower. The kind picks the
  // name for the same ClassId: 11 gives 天罡星, 13 gives 地煞星.
  const Case cases[] = {
      {"kind 11", 11, 0, {At(kAx - 24, kLabelY - 146, 0xFFE0, "天罡星")}},
      {"kind 11's runner", 11, 20002, {At(kAx - 24, kLabelY - 71, 0xFFE0, "天罡星")}},
      {"kind 13", 13, 0, {At(kAx - 24, kLabelY - 146, 0xFFE0, "地煞星")}},
      {"other kinds", 12, 0, {}},
  };
  h.NpcKind = 20002;  // a player's kind is his id
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight->BattleKind = c.kind;
    fight->RaceRunnerId = c.runner;
    Lines titles;
    for (const std::string& l : Near(Draw()))
      if (l.find("星") != std::string::npos) titles.push_back(l);
    EXPECT_EQ(titles, c.drawn);
  }
  h.ClassId = 37;  // beyond the table: no title
  fight->BattleKind = 11;
  for (const std::string& l : Near(Draw())) EXPECT_EQ(l.find("星"), std::string::npos) << l;
}

TEST_F(FighterLabelsTest, ScoreBattlesShowEachFightersPointsInItsCampsCorner) {
  fight->Players[0].Camp = 3;  // the own fighter keeps out of the corners
  Human& h = Player(1, 20002);
  h.Name = "甲";
  h.Score = 12;
  struct Case {
    uint8_t kind, camp;
    Lines drawn;
  };
  // Kinds 6, 10 and 32 print the points; camp 1's stand at column 650, camp 2's at 30, each with
  // the name at row 10 in the camp's colour and the score 12 below.
  const Case cases[] = {
      {6, 1, {"text @650,10 FFE0: 甲", "text @650,22 FFFF: 12 分"}},
      {32, 2, {"text @30,10 FC00: 甲", "text @30,22 FFFF: 12 分"}},
      {10, 1, {"text @650,10 FFE0: 甲", "text @650,22 FFFF: 12 分"}},
      {18, 3, {}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    fight->BattleKind = c.kind;
    h.Camp = c.camp;
    Lines corners;
    // Draw() and not Near(), which would drop column 650. Rows 10 and 22 pick the corner lines out
    // of the rest.
    for (const std::string& l : Draw())
      if (l.find(",10 ") != std::string::npos || l.find(",22 ") != std::string::npos)
        corners.push_back(l);
    EXPECT_EQ(corners, c.drawn);
  }
}

TEST_F(FighterLabelsTest, WoundLevelsFollowTheValueBands) {
  Human& h = Player(1, 20002);
  facts.ctrlHeld = true;
  // Each band is tested at both ends: 1 to 50, 51 to 150 and 151 to 250. At 0 and at 251 the line
  // vanishes, though a status of 251 is set.
  const std::pair<int32_t, const char*> cases[] = {{1, "重创「轻伤」"},
                                                   {50, "重创「轻伤」"},
                                                   {51, "重创「重伤」"},
                                                   {150, "重创「重伤」"},
                                                   {151, "重创「骨折」"},
                                                   {250, "重创「骨折」"},
                                                   {251, ""},
                                                   {0, ""}};
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(value);
    h.Statuses[23] = value;
    Lines wounds;
    for (const std::string& l : Near(Draw()))
      if (l.find("重创") != std::string::npos) wounds.push_back(l);
    EXPECT_EQ(wounds, *text ? Lines{At(kAx - 48, kLabelY - 38, 0x07E0, text)} : Lines{});
  }
}

TEST_F(FighterLabelsTest, TheFortyThousandNpcsHangTheirLabelsLowerButFortyTwentyTwo) {
  // The lowered range is 40000 to 40999 with 40022 taken out. A name in it stands at 300 + 50 -
  // 131 = 219, any other tested here at 169.
  const std::pair<int32_t, int32_t> cases[] = {{39999, kLabelY},
                                               {40000, kLabelY + 50},
                                               {40022, kLabelY},
                                               {40999, kLabelY + 50},
                                               {41000, kLabelY}};
  for (const auto& [kind, labelY] : cases) {
    SCOPED_TRACE(kind);
    Npc(kind).Name = "甲";
    EXPECT_EQ(Near(Draw()), Lines{At(kAx - 8, labelY - 131, 0xFFE0, "甲")});
  }
}

TEST_F(FighterLabelsTest, HiddenFightersHaveNoLabels) {
  Player(1, 20002).Name = "甲";
  fight->HideFighters = 1;
  EXPECT_EQ(Draw(), Lines{});
}

TEST_F(FighterLabelsTest, TheBoundMercenaryShowsItsOwnLifeOverItsOwnersMaximumWithCtrl) {
  Human& owner = Player(1, 20002);
  owner.PosX = 650;
  owner.Name = "阿飞";
  // Npc() sets no MaxLife, so the 200 can only be the owner's, while the 30 is the mercenary's.
  Human& merc = Npc(38520);
  merc.Life = 30;
  merc.LinkId = 20002;
  merc.LinkIndex = 1;
  facts.ctrlHeld = true;
  EXPECT_EQ(Near(Draw()), (Lines{At(kAx - 16, kLabelY - 131, 0xFFE0, "阿飞"),
                                 At(kAx - 24, kLabelY - 55, 0xF800, "30/200")}));
}

TEST_F(FighterLabelsTest, WithCtrlACarriedValueShowsUnderTheLife) {
  Human& h = Player(1, 20002);
  h.ActivityMark = 40421;
  h.ActivityAmount = 3;
  facts.ctrlHeld = true;
  Lines carried;
  for (const std::string& l : Near(Draw()))
    if (l.find("Life:") != std::string::npos) carried.push_back(l);
  EXPECT_EQ(carried, Lines{At(kAx - 24 + 10, kLabelY - 20, 0xFFE0, "Life:3")});
}

TEST_F(FighterLabelsTest, WarNpcsAndEscortOwnersPlaceTheirNamesApart) {
  Human& owner = Player(1, 20002);
  owner.Name = "阿飞";
  owner.PosX = 650;
  struct Case {
    const char* what;
    uint8_t battleKind;
    int32_t kind;
    bool linked;
    Lines drawn;
  };
  // In kind 19 the name of 60330 goes 48 left and 20 up, from 169 to 149; in kind 20 the same NPC
  // is placed as usual. The escort lists its owner, 17 above its own name, only when linked: the
  // link alone (30010) or the kind alone is not enough.
  const Case cases[] = {
      {"a tracked war NPC", 19, 60330, false, {At(kAx - 8 - 48, kLabelY - 151, 0xFFE0, "甲")}},
      {"another war NPC", 19, 30010, false, {At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},
      {"a tracked NPC outside the war",
       20,
       60330,
       false,
       {At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},
      {"an escort with its owner",
       1,
       60236,
       true,
       {At(kAx - 16, kLabelY - 148, 0xFFE0, "阿飞"), At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},
      {"an escort alone", 1, 60236, false, {At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},
      {"a linked NPC of another kind", 1, 30010, true, {At(kAx - 8, kLabelY - 131, 0xFFE0, "甲")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight->BattleKind = c.battleKind;
    Human& npc = Npc(c.kind);
    npc.Name = "甲";
    npc.LinkId = c.linked ? 20002 : 0;
    npc.LinkIndex = c.linked ? 1 : -1;
    Lines names;
    for (const std::string& l : Near(Draw()))
      if (l.find("甲") != std::string::npos || l.find("阿飞") != std::string::npos)
        names.push_back(l);
    EXPECT_EQ(names, c.drawn);
  }
}

// Battle kind 19: a hero holding an invisibility skill (in a used effect slot of his hero)
// hides his life label and gauge from the others; his own show.
TEST_F(FighterLabelsTest, InTheWarModeAnInvisibleHerosLifeShowsOnlyToHimself) {
  fight->BattleKind = 19;
  facts.ctrlHeld = true;
  Human& h = Player(1, 20002);
  h.HeroSlot = 3;
  const Lines life{At(kAx - 28, kLabelY - 55, 0xF800, "100/200")};
  // For each fighter a gauge, then a life bar, the own fighter at column 730 first; the erase
  // below relies on this order.
  const std::vector<std::string> shown{"43/0 0 @730,300", "200/1 100 @730,300", "43/0 0 @230,300",
                                       "200/1 100 @230,300"};
  struct Case {
    const char* name;
    DotaEffectIcon slot;
    uint8_t heroSlot;
    bool hidden;
  };
  // A skill counts in a used icon, kind 1 or 2, of the hero the fighter plays. The last two rows
  // leave the skill with hero 3 and change only HeroSlot: 0 and 15 name no hero, so the life
  // shows.
  const Case cases[] = {
      {"no skill", {}, 3, false},
      {"skill 4167", {1, 4167, 0}, 3, true},
      {"skill 4222 in an item slot's kind", {2, 4222, 0}, 3, true},
      {"an unused slot", {0, 4167, 0}, 3, false},
      {"another skill", {1, 4168, 0}, 3, false},
      {"no hero", {1, 4167, 0}, 0, false},
      {"a place outside the table", {1, 4167, 0}, 15, false},
  };
  for (const Case& c : cases) {
    Dota().DotaHeroes = {};
    DotaHeroAt(3).EffectIcons[11] = c.slot;
    h.HeroSlot = c.heroSlot;
    EXPECT_EQ(Near(Draw()), c.hidden ? Lines{} : life) << c.name;
    std::vector<std::string> expected = shown;
    // Index 2 is the other fighter's gauge. His life bar stays, although the life text is gone.
    if (c.hidden) expected.erase(expected.begin() + 2);
    EXPECT_EQ(bars, expected) << c.name;
  }
  h.HeroSlot = 3;
  DotaHeroAt(3).EffectIcons[0] = {1, 4167, 0};
  Human& own = fight->Players[0];
  own.HeroSlot = 3;
  own.PosX = 100;
  fight->Players[1].PosX = 650;
  EXPECT_EQ(Near(Draw()), life) << "the own hero sees himself";
}

// With Ctrl held a seen hero names his effect flags 7, 8, 12, 15, 16, 35, 36, 37 and 47 in that
// order, a line each, over his life.
TEST_F(FighterLabelsTest, WithCtrlAHeroNamesHisShownEffectFlags) {
  fight->BattleKind = 19;
  facts.ctrlHeld = true;
  Human& h = Player(1, 20002);
  const Lines life{At(kAx - 28, kLabelY - 55, 0xF800, "100/200")};
  // Filling the flags sets 36 as well, which would hide the effects from this viewer, so he needs
  // flag 35. Nine lines then come, 17 apart: the limit of five on statuses does not apply.
  h.EffectFlags.fill(1);
  Human& viewer = fight->Players[0];
  viewer.EffectFlags[35] = 1;  // sees war-hidden fighters: flag 36 hides him from others
  Lines all;
  int32_t line = 0;
  for (const char* name : {"无敌", "中毒", "内力盾", "封穴", "爆击", "看隐形", "本身隐形", "抗魔法",
                           "中毒后持续扣内力"}) {
    const std::string text = name;
    all.push_back(At(kAx - 4 * int32_t(text.size()), kLabelY - 38 + 17 * line++, 0x07E0, text));
  }
  all.insert(all.end(), life.begin(), life.end());
  EXPECT_EQ(Near(Draw()), all);
  viewer.EffectFlags = {};
  h.EffectFlags = {};
  // Flags 1, 9 and 74 have no name and leave no gap: flag 37 takes the first line, 38 above the
  // base.
  h.EffectFlags[1] = h.EffectFlags[9] = h.EffectFlags[74] = 1;
  h.EffectFlags[37] = 1;
  EXPECT_EQ(Near(Draw()), (Lines{At(kAx - 24, kLabelY - 38, 0x07E0, "抗魔法"), life[0]}))
      << "only the named flags show, from the first line";
  h.EffectFlags[36] = 1;
  EXPECT_EQ(Near(Draw()), life) << "war-hidden: unseen effects";
  viewer.EffectFlags[35] = 1;
  EXPECT_EQ(Near(Draw()).size(), 3u) << "a viewer who sees the war-hidden";
  // Cleared so that the kind alone explains the missing flag 37 below.
  h.EffectFlags[36] = 0;
  fight->BattleKind = 1;
  EXPECT_EQ(Near(Draw()), life) << "other kinds show statuses, not effects";
}
