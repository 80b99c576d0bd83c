// Effects and labels on fighters, the joint-attack show, refused uses and the flight's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/protocol/tests/message_fixture.h"
#include "world/skills/cooperate_light.h"
#include "world/skills/tests/skill_data_fixture.h"
#include "world/tests/map_fixture.h"

namespace effect_messages_test {

using message_fixture::kOwnId;

// Feeds messages 239, 229, 246 and 249 to the battle's message handler and checks the fighters'
// effect fields, the notices and the codes sent back. Most cases are tables of rows run against
// the same few fighters, so the fields and lists a row checks are reset before its message goes
// out. The own fighter is player 0, another player stands in slot 1 and an NPC in slot 2. The
// joint-attack case also needs art tables on disk, written before they are loaded.
constexpr int32_t kOther = 20002, kNpcKind = 3001;

// The art tables the joint-attack names come from.
struct ArtFiles : SkillDataTest {
  // Deriving from SkillDataTest gives access to its file builders; the function is static, so no
  // fixture object is needed. The three files must be in place before LoadTables() runs.
  static void Write(const TempDir& dir, const std::vector<TableArt>& arts) {
    dir.Write("dat/KFName.dat", NameFile(arts));
    dir.Write("dat/KFLearn.dat", LearnFile(arts));
    dir.Write("dat/KFAtr.dat", AttributeFile(arts));
  }
};

class EffectMessagesTest : public message_fixture::MessageTest {
 protected:
  void SetUp() override {
    MessageTest::SetUp();
    // Labels are placed relative to the fighter, so the two stand at different points, (300, 200)
    // and (500, 100), and a label put over the wrong one would show.
    Player(1, kOther).PosX = 300;
    fight->Players[1].PosY = 200;
    Npc(2, kNpcKind).PosX = 500;
    fight->Npcs[2].PosY = 100;
  }
  // Must name the same slots as IdOf() below, since one picks the fighter checked and the other
  // the id sent.
  Human& Fighter(bool npc) { return npc ? fight->Npcs[2] : fight->Players[1]; }
  int32_t IdOf(bool npc) const { return npc ? NpcId(2, kNpcKind) : kOther; }
};

TEST_F(EffectMessagesTest, EffectKindsSetTheirLabelsAndBytes) {
  struct Case {
    bool npc;
    uint8_t kind;
    bool shout;
    uint8_t showA, second, third, showB, effect;
    size_t text;  // floating text 1..4, 0 none
    const char* label;
    int32_t dx, dy;
  };
  // The same kind can land in different fields: 19 goes to ShowKindA on a player but to
  // EffectThird on an NPC. Kinds 25 and 48 change none of the checked fields on an NPC. The named
  // arts use one of four floating texts, each with its own offset: kind 47 fills text 2 at (300 +
  // 100, 200 + 30) = (400, 230).
  const Case cases[] = {
      {true, 17, true, 17, 0, 0, 0, 0, 0, "", 0, 0},
      {false, 17, true, 17, 0, 0, 0, 0, 0, "", 0, 0},
      {false, 19, true, 19, 0, 0, 0, 0, 0, "", 0, 0},
      {true, 19, true, 0, 0, 19, 0, 0, 0, "", 0, 0},
      {true, 18, true, 0, 18, 0, 0, 0, 0, "", 0, 0},
      {false, 20, false, 0, 0, 0, 0, 20, 0, "", 0, 0},
      {true, 20, false, 0, 0, 0, 0, 20, 0, "", 0, 0},
      {false, 73, false, 0, 0, 0, 73, 0, 0, "", 0, 0},
      {false, 25, false, 25, 0, 0, 0, 0, 0, "", 0, 0},
      {false, 60, false, 60, 0, 0, 0, 0, 0, "", 0, 0},
      {true, 25, false, 0, 0, 0, 0, 0, 0, "", 0, 0},
      {false, 47, false, 0, 0, 0, 0, 0, 2, "双手互搏", 100, 30},
      {false, 48, false, 0, 0, 0, 0, 0, 3, "降龙十八掌", 120, 30},
      {false, 58, false, 0, 0, 0, 0, 0, 3, "金刚伏魔鞭法", 120, 30},
      {false, 70, false, 0, 0, 0, 0, 0, 1, "九阳真气[回复]", 110, -12},
      {false, 74, false, 0, 0, 0, 0, 0, 1, "太玄经[倍伤]", 110, -12},
      {false, 84, false, 0, 0, 0, 0, 0, 1, "蛤蟆功[奋力一击]", 110, -12},
      {false, 71, false, 0, 0, 0, 0, 0, 4, "真.九阴真经[命中]", 120, 0},
      {false, 72, false, 0, 0, 0, 0, 0, 4, "小无相功[命中]", 120, 0},
      {true, 48, false, 0, 0, 0, 0, 0, 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    Human& f = Fighter(c.npc);
    f.JumpTextStep = f.ShowKindA = f.EffectSecond = f.EffectThird = f.ShowKindB = f.EffectKind = 0;
    // Starts at 1 so that a kind which sets EffectKind, such as 20, can be seen turning it back to
    // 0.
    f.EffectToggle = 1;
    for (auto& t : f.NoteTexts) t = {};
    HandleBattleMessage(239, Bytes().I32(IdOf(c.npc)).U8(c.kind));
    const std::string at =
        std::string(c.npc ? "npc" : "player") + " kind " + std::to_string(c.kind);
    // The row's flag is compared with the step itself, so a shout must set it to exactly 1 and
    // other kinds must leave it 0.
    EXPECT_EQ(f.JumpTextStep, c.shout) << at;
    if (c.shout) {
      EXPECT_EQ(f.JumpText, "未命中") << at;
      EXPECT_EQ(f.JumpTextX, f.PosX + 110) << at;
      EXPECT_EQ(f.JumpTextY, f.PosY - 12) << at;
    }
    EXPECT_EQ(f.ShowKindA, c.showA) << at;
    EXPECT_EQ(f.EffectSecond, c.second) << at;
    EXPECT_EQ(f.EffectThird, c.third) << at;
    EXPECT_EQ(f.ShowKindB, c.showB) << at;
    EXPECT_EQ(f.EffectKind, c.effect) << at;
    if (c.effect) {
      EXPECT_EQ(f.EffectToggle, 0) << at;
    }
    // Goes through the four texts rather than just the expected one, so a label that also lands in
    // a second text fails.
    for (size_t n = 1; n <= 4; ++n) {
      const Human::NoteText& t = f.NoteTexts[n - 1];
      EXPECT_EQ(t.Step, n == c.text ? 1 : 0) << at << " text " << n;
      if (n != c.text) continue;
      EXPECT_EQ(t.Text, c.label) << at;
      EXPECT_EQ(t.X, f.PosX + c.dx) << at;
      EXPECT_EQ(t.Y, f.PosY + c.dy) << at;
    }
  }
  EXPECT_TRUE(notices->lines.empty());
}

TEST_F(EffectMessagesTest, InnerPowerNoticesShowForAnyPlayer) {
  // Three records in one message, with the notices expected in the same order. Player 1 gets 45
  // and then 46, so his ShowKindB ends as 46.
  HandleBattleMessage(239, Bytes().I32(kOther).U8(45).I32(kOwnId).U8(44).I32(kOther).U8(46));
  EXPECT_EQ(notices->lines, (std::vector<std::string>{"先天功.强化防御效果", "小无相功.回补精气神",
                                                      "龙象般若功.强化攻击力"}));
  EXPECT_EQ(notices->colours, (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(fight->Players[1].ShowKindB, 46);
  EXPECT_EQ(fight->Players[0].ShowKindB, 44);
}

TEST_F(EffectMessagesTest, KindElevenTurnsTowardTheSecondIdAndReportsTheOwnTurn) {
  Human& own = fight->Players[0];
  // Both stand at height 200, so only left or right can decide the facing. Direction 9 is a marker
  // that the turn has to replace.
  own.PosX = 0;
  own.PosY = 200;
  own.Direction = 9;
  // Kind 11 is longer than the other kinds: a second id, the fighter to face, follows the kind
  // byte.
  HandleBattleMessage(239, Bytes().I32(kOwnId).U8(11).I32(kOther));
  const uint8_t towardRight = own.Direction;
  EXPECT_NE(towardRight, 9) << "turned";
  // Reading the sent codes also empties them, so the later checks see just what was sent since.
  EXPECT_EQ(SentCodes(), std::vector<int>{231});
  // From x = 0 to x = 600 the own fighter passes the other at 300, so the same message must now
  // give another facing.
  own.PosX = 600;
  HandleBattleMessage(239, Bytes().I32(kOwnId).U8(11).I32(kOther));
  EXPECT_NE(own.Direction, towardRight) << "the other now stands on the left";
  EXPECT_EQ(SentCodes(), std::vector<int>{231});

  HandleBattleMessage(239, Bytes().I32(kOther).U8(11).I32(kOwnId));
  EXPECT_TRUE(SentCodes().empty()) << "another player's turn is not reported";
  // The NPC is told to face itself, as only the report matters here. It is sent when NpcThinker is
  // 1 and held back when it is 0.
  fight->NpcThinker = 0;
  HandleBattleMessage(239, Bytes().I32(NpcId(2, kNpcKind)).U8(11).I32(NpcId(2, kNpcKind)));
  EXPECT_TRUE(SentCodes().empty());
  fight->NpcThinker = 1;
  HandleBattleMessage(239, Bytes().I32(NpcId(2, kNpcKind)).U8(11).I32(NpcId(2, kNpcKind)));
  EXPECT_EQ(SentCodes(), std::vector<int>{231}) << "the thinking client reports the NPC's turn";
}

TEST_F(EffectMessagesTest, RecordsOfUnknownFightersAreSkippedAndABadSlotEndsTheMessage) {
  // An unknown player's record and a kind 0 are each stepped over at their full length, so the
  // third record is still read from its first byte.
  HandleBattleMessage(239, Bytes().I32(55555).U8(17).I32(kOther).U8(0).I32(kOther).U8(17));
  EXPECT_EQ(fight->Players[1].ShowKindA, 17) << "after an unknown player and a kind 0";
  // The middle id, 125000001, names NPC slot 250. Unlike an unknown player it stops the reading,
  // so the own fighter's valid record after it has no effect.
  HandleBattleMessage(
      239, Bytes().I32(kOther).U8(73).I32(100000000 + 250 * 100000 + 1).U8(17).I32(kOwnId).U8(73));
  EXPECT_EQ(fight->Players[1].ShowKindB, 73) << "the record before the bad slot kept";
  EXPECT_EQ(fight->Players[0].ShowKindB, 0) << "the message ended at the bad slot";
}

TEST_F(EffectMessagesTest, JointAttackNamesTheArtOverAListedPlayer) {
  map_fixtures::MapDataRoot data;
  // The tables have to be on disk before LoadTables(), because the name shown is put together from
  // what it reads.
  ArtFiles::Write(data.Dir(), {{.id = 5500, .name = "降龙十八掌"}});
  SkillData().LoadTables();

  // This comes before the valid message, since the light stays once made and its absence could no
  // longer be checked.
  HandleBattleMessage(229, Bytes().I32(55555).U16(5500).U8(3).U8(4));
  EXPECT_FALSE(CooperateLight) << "no player of that id: no light";
  // The last byte is left out, and the fighter must not be half changed by the bytes that did
  // arrive.
  HandleBattleMessage(229, Bytes().I32(kOther).U16(5500).U8(3));
  EXPECT_EQ(fight->Players[1].EffectShowId, 0) << "a cut message changes nothing";
  HandleBattleMessage(229, Bytes().I32(kOther).U16(5500).U8(3).U8(4));
  const Human& p = fight->Players[1];
  // The shown id is the art times 100 plus level 1: 5500 x 100 + 1 = 550001.
  EXPECT_EQ(p.EffectShowId, 550001);
  EXPECT_EQ(p.EffectShowName, "降龙十八掌之亢龙有悔") << "the art with its move of level 1";
  EXPECT_EQ(p.JointArgA, 3);
  EXPECT_EQ(p.JointArgB, 4);
  EXPECT_TRUE(CooperateLight) << "the light is made on first use";
}

TEST_F(EffectMessagesTest, RefusalsNameWhatWasMissing) {
  // Reasons 1 to 5 have a text. The values just outside, 0 and 6, and the largest byte, 255, must
  // pass in silence.
  const std::pair<uint8_t, const char*> cases[] = {{0, nullptr},
                                                   {1, "精不足,无法使用"},
                                                   {2, "气不足,无法使用"},
                                                   {3, "神不足,无法使用"},
                                                   {4, "内力不足,无法使用"},
                                                   {5, "使用药品失败"},
                                                   {6, nullptr},
                                                   {255, nullptr}};
  for (const auto& [reason, text] : cases) {
    notices->lines.clear();
    notices->colours.clear();
    HandleBattleMessage(246, Bytes().U8(reason));
    if (!text) {
      EXPECT_TRUE(notices->lines.empty()) << int(reason);
      continue;
    }
    EXPECT_EQ(notices->lines, std::vector<std::string>{text}) << int(reason);
    EXPECT_EQ(notices->colours, std::vector<int32_t>{0});
  }
  // A message without its reason byte must not be taken for one of the reasons.
  HandleBattleMessage(246, Bytes());
  EXPECT_TRUE(notices->lines.empty());
}

TEST_F(EffectMessagesTest, AGrantedFlightEndsTheBattleFled) {
  fight->RebuildFighterList();  // the own fighter stands: the fled result is the one reported
  HandleBattleMessage(249, Bytes().U8(1));
  EXPECT_EQ(fight->FleePending, 1);
  EXPECT_EQ(fight->ResultCode(), 1006) << "reported at once";
  EXPECT_EQ(fight->ResultProof(), fight->ProofFor(1006));
  EXPECT_EQ(SentCodes(), std::vector<int>{230});
  EXPECT_TRUE(notices->lines.empty());

  // With the code back at 0, the 1006 seen next can only come from a new report. FleePending is
  // still 1 from the first message, and that is what the value 2 leaves in force.
  fight->SetResultCode(0);
  HandleBattleMessage(249, Bytes().U8(2));
  EXPECT_EQ(fight->ResultCode(), 1006) << "another value keeps the earlier grant";
  EXPECT_EQ(SentCodes(), std::vector<int>{230});
}

TEST_F(EffectMessagesTest, ARefusedFlightSaysWhyFromTheOwnCell) {
  // Map 1739000 lists (15, 19) among its escape cells and not (15, 20).
  struct Case {
    bool fleeCell;
    int32_t map, column;
    int16_t lightBody;
    uint8_t actionCode;
    const char* notice;
    bool reportsAction;
  };
  // The rows follow the order of the reasons. An exit cell or a listed escape cell gives "逃离失败"
  // even with 30 in lightBody; after that, 20 or more gives the 轻功 text and 19 does not. Otherwise
  // the cell is no escape point. Among those last rows, action codes 7 and 8 send a 222 and code 6
  // sends nothing.
  const Case cases[] = {
      {true, 0, 19, 30, 0, "逃离失败", false},
      {false, 1739000, 19, 30, 0, "逃离失败", false},
      {false, 1739000, 20, 0, 0, "此处非逃离点", false},
      {false, 0, 19, 20, 0, "使用轻功逃离失败", false},
      {false, 0, 19, 19, 7, "此处非逃离点", true},
      {false, 0, 19, 0, 8, "此处非逃离点", true},
      {false, 0, 19, 0, 6, "此处非逃离点", false},
  };
  Human& own = fight->Players[0];
  own.CellY = 15;
  // Set once ahead of the loop, so the first refusal is the one that shows a pending flight being
  // taken back.
  fight->FleePending = 1;
  for (const Case& c : cases) {
    notices->lines.clear();
    fight->MapId = c.map;
    own.CellX = c.column;
    // Written for every row because rows share cell (15, 19), and the first one would otherwise
    // leave it an exit for the rest.
    fight->CellFlagsAt(15, c.column).ExitCell = c.fleeCell;
    // The value comes from the own role's status 38, not from the fighter's Statuses.
    wb_Role1->battleStatuses[38] = c.lightBody;
    own.ActionCode = c.actionCode;
    HandleBattleMessage(249, Bytes().U8(0));
    EXPECT_EQ(fight->FleePending, 0);
    EXPECT_EQ(fight->ResultCode(), 0);
    EXPECT_EQ(notices->lines, std::vector<std::string>{c.notice}) << c.notice;
    EXPECT_EQ(SentCodes(), c.reportsAction ? std::vector<int>{222} : std::vector<int>{})
        << int(c.actionCode);
  }
}

}  // namespace effect_messages_test
