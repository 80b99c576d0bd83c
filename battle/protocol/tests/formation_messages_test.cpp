// Sect arrays (226), formations set by the server (236), the movement-lag question (237) and the
// formation member values (238).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/protocol/tests/message_fixture.h"

namespace formation_messages_test {

using message_fixture::kOwnId;
using Strings = std::vector<std::string>;

// Feeds messages 226, 236, 237 and 238 to the battle's message handler and checks the marks on the
// cells, the fighters' formation fields, the notices and the messages sent back. Arrays are
// counted per kind in each cell's SectMarks, while formations write a mark, camp, skill and need
// into it. Both are laid out from the leader's cell, so cell and facing must be set before the
// message. Reading the sent messages also empties them, and each later check relies on that.
class FormationMessagesTest : public message_fixture::MessageTest {
 protected:
  static Bytes Zone(int32_t id, uint8_t kind, uint8_t progress, uint8_t value = 0) {
    return Bytes().I32(id).U8(kind).U8(progress).U8(value);
  }
  int32_t Marks(int32_t row, int32_t column, int32_t k) const {
    return fight->CellRecordAt(row, column).SectMarks[size_t(k)];
  }
};

TEST_F(FormationMessagesTest, AnArrayIsLaidOnceAndKeptByLaterKinds) {
  Human& p = Player(1, 20002);
  p.Camp = 1;
  p.CellY = 10;
  p.CellX = 10;
  // The kind picks the skill in steps of 100: 1 gives 412701, 2 gives 412801 and 4 gives 413001.
  // Progress 3 is stored but does not make the array ready; progress 9 does.
  HandleBattleMessage(226, Zone(20002, 2, 3, 4));
  EXPECT_EQ(p.SectMarkSkill, 412801);
  EXPECT_EQ(p.SectMarkCount, 3);
  EXPECT_EQ(p.SectMarkValue, 4);
  EXPECT_EQ(p.SectMarkReady, 0);
  // Array 2's cells from (row 10, column 10): (0,0) (-2,0) (-1,-1) (1,-1) (2,0) as (column, row).
  for (auto [row, column] : {std::pair{10, 10}, {10, 8}, {9, 9}, {9, 11}, {10, 12}}) {
    EXPECT_EQ(Marks(row, column, 2), 1) << row << "," << column;
  }
  // Kind 3 comes with progress 9: the progress is taken, but the kind is not, so no cell gets a
  // mark of array 3.
  HandleBattleMessage(226, Zone(20002, 3, 9));
  EXPECT_EQ(p.SectMarkSkill, 412801) << "a laid array keeps its kind";
  EXPECT_EQ(Marks(9, 9, 3), 0);
  EXPECT_EQ(p.SectMarkReady, 1);
  EXPECT_TRUE(notices->lines.empty()) << "another player's array is not announced";
}

TEST_F(FormationMessagesTest, TheOwnCancelThenStandingIsAnnouncedInThatOrder) {
  Human& own = fight->Players[0];
  own.CellY = own.CellX = 5;
  HandleBattleMessage(226, Zone(kOwnId, 4, 1));
  ASSERT_EQ(own.SectMarkSkill, 413001);
  EXPECT_EQ(Marks(5, 5, 4), 1);
  // Kind 0 gives up the array and progress 9 completes it within one record, which is why two
  // notices follow. The marks of kind 4 have to be removed while that kind is still known.
  HandleBattleMessage(226, Zone(kOwnId, 0, 9));
  EXPECT_EQ(notices->lines, (Strings{"取消布阵", "阵型成立"}));
  EXPECT_EQ(own.SectMarkSkill, 0);
  EXPECT_EQ(own.SectMarkBanner, 4) << "the kind last given up";
  EXPECT_EQ(Marks(5, 5, 4), 0) << "its marks are taken away";
  EXPECT_EQ(own.SectMarkReady, 1);
  EXPECT_EQ(own.SectMarkCount, 9);
}

TEST_F(FormationMessagesTest, OnlyPlayersOfTheOwnCampCount) {
  Human& other = Player(1, 20002);
  other.Camp = 2;
  // Progress 9 would make an array ready at once, so both fields staying 0 shows the record was
  // passed over for the other camp.
  HandleBattleMessage(226, Zone(20002, 1, 9));
  HandleBattleMessage(226, Zone(NpcId(1, 40001), 1, 9));
  EXPECT_EQ(other.SectMarkSkill, 0);
  EXPECT_EQ(other.SectMarkReady, 0);
}

TEST_F(FormationMessagesTest, ACutLastRecordIsTriedAndFailsAtItsFirstMissingByte) {
  Human& own = fight->Players[0];
  // Three zero bytes are one short of an id. If the missing byte were read as zero, the id would
  // be 0 and match a free slot.
  HandleBattleMessage(226, Bytes(Zone(kOwnId, 1, 2)).U8(0).U8(0).U8(0));
  EXPECT_EQ(own.SectMarkSkill, 412701);
  EXPECT_EQ(own.SectMarkCount, 2);
  // A free slot with id 0 in the own camp is not touched by the cut record.
  EXPECT_EQ(fight->Players[5].SectMarkSkill, 0);
}

TEST_F(FormationMessagesTest, AFormationOfAnotherMarksItsCellsQuietly) {
  Human& p = Player(1, 20002);
  p.CellY = p.CellX = 6;
  // The leader has the open field around him, and since he is not the own fighter no notice is
  // given.
  HandleBattleMessage(236, Bytes().I32(20002).I32(101901));
  EXPECT_EQ(p.FormationSkill, 101901);
  EXPECT_TRUE(notices->lines.empty());
  EXPECT_EQ(fight->PlayersMoved, 1);
  EXPECT_EQ(fight->FloodCellAt(6, 6).FloodCost, 99) << "the room flooded from the leader";
}

// The formation's cells are its layout around the leader, turned to his facing: 101901 needs
// three, in front of him (facing 6) his cell and the two diagonal ones.
TEST_F(FormationMessagesTest, TheOwnFormationStandsOnlyWithRoomForItsMembers) {
  Human& own = fight->Players[0];
  // In the field's corner two of its cells lie off the field.
  HandleBattleMessage(236, Bytes().I32(kOwnId).I32(101901));
  EXPECT_EQ(notices->lines, Strings{"空间不足,布阵失败"});
  EXPECT_EQ(own.FormationSkill, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // EC is 236 in hexadecimal, and the four zero bytes behind it are the skill.
  EXPECT_EQ(Hex(sent[0].substr(0, 5)), "EC 00 00 00 00") << "236 with the skill dropped";

  struct Case {
    uint8_t row, column, direction;
    bool blocked;  // the first pattern cell is a wall
    std::vector<std::pair<int32_t, int32_t>> cells;
    const char* notice;
  };
  // Facing 6 puts the two outer cells one row up, (9, 9) and (9, 11) from (10, 10). Facing 0 puts
  // them one column to the left, (19, 9) and (21, 9) from (20, 10).
  const Case cases[] = {{10, 10, 6, false, {{9, 9}, {9, 11}, {10, 10}}, "布阵成功"},
                        {20, 10, 0, false, {{19, 9}, {20, 10}, {21, 9}}, "布阵成功"},
                        {20, 20, 6, true, {}, "空间不足,布阵失败"}};
  for (const Case& c : cases) {
    notices->lines.clear();
    own.CellY = c.row;
    own.CellX = c.column;
    own.Direction = c.direction;
    if (c.blocked) {
      // The wall goes on (19, 19), one of the pattern's outer cells, and must stand before the
      // message, since room is checked as it arrives.
      fight->CellFlagsAt(c.row - 1, c.column - 1).MoveCost = kUnreachable;
      fight->CellRecordAt(c.row - 1, c.column - 1).Terrain = 3;
    }
    HandleBattleMessage(236, Bytes().I32(kOwnId).I32(101901).U8(1));
    EXPECT_EQ(notices->lines, Strings{c.notice}) << int(c.row);
    EXPECT_EQ(own.FormationSkill, c.blocked ? 0 : 101901) << int(c.row);
    for (const auto& [row, column] : c.cells) {
      const CellRecord& cell = fight->CellRecordAt(row, column);
      EXPECT_EQ(cell.FormationMark, 1) << row << "," << column;
      EXPECT_EQ(cell.FormationCamp, own.Camp);
      EXPECT_EQ(cell.FormationSkill, 101901);
      EXPECT_EQ(cell.FormationNeed, 3);
    }
    // The cell down and right of the leader is outside the pattern for both facings, so a mark
    // there would mean a wrong turn of the layout.
    EXPECT_EQ(fight->CellRecordAt(c.row + 1, c.column + 1).FormationMark, 0) << int(c.row);
    if (c.blocked) {
      EXPECT_EQ(fight->CellRecordAt(c.row, c.column).FormationMark, 0)
          << "a formation without room leaves none of its cells marked";
    }
    // A refusal is reported to the server with one message, and a formation that stands sends
    // none.
    EXPECT_EQ(Sent().size(), c.blocked ? 1u : 0u) << int(c.row);
  }
}

// The server ends the own formation: its cells are cleared and the camp's members leave it.
TEST_F(FormationMessagesTest, AnEndedFormationLeavesNoCellMarked) {
  Human& own = fight->Players[0];
  own.CellY = own.CellX = 10;
  own.Direction = 6;
  Human& member = Player(1, 20002);
  member.Camp = own.Camp;
  // The member is tied to the formation by this id and by sharing the leader's camp; both are
  // needed for him to be released with it.
  member.FormationId = 101901;
  HandleBattleMessage(236, Bytes().I32(kOwnId).I32(101901));
  ASSERT_EQ(fight->CellRecordAt(9, 9).FormationMark, 1);
  // Empties the sent list, so that the check at the end sees only what the ending itself sends.
  SentCodes();
  HandleBattleMessage(236, Bytes().I32(kOwnId).I32(0));
  for (const auto& [row, column] : {std::pair{9, 9}, {9, 11}, {10, 10}}) {
    EXPECT_EQ(fight->CellRecordAt(row, column).FormationMark, 0) << row << "," << column;
  }
  EXPECT_EQ(own.FormationSkill, 0);
  EXPECT_EQ(member.FormationId, 0);
  EXPECT_EQ(SentCodes(), std::vector<int>{232}) << "the own fighter's camp reports the fall";
}

// The same formation laid again (here after the leader turned) takes its new cells: its old
// ones do not count as taken, and the old cells outside the new pattern go.
TEST_F(FormationMessagesTest, TheSameFormationLaidAgainTurnsWithTheLeader) {
  Human& own = fight->Players[0];
  own.CellY = own.CellX = 10;
  own.Direction = 6;
  HandleBattleMessage(236, Bytes().I32(kOwnId).I32(101901));
  own.Direction = 0;
  HandleBattleMessage(236, Bytes().I32(kOwnId).I32(101901));
  EXPECT_EQ(notices->lines, (Strings{"布阵成功", "布阵成功"}));
  EXPECT_EQ(own.FormationSkill, 101901);
  EXPECT_TRUE(Sent().empty()) << "nothing dropped";
  // Facing 6 held (10, 10), (9, 9) and (9, 11); facing 0 needs (10, 10), (9, 9) and (11, 9). The
  // two shared cells stay marked, (11, 9) is new and (9, 11) is released.
  for (const auto& [row, column, marked] :
       {std::tuple{10, 10, 1}, {9, 9, 1}, {11, 9, 1}, {9, 11, 0}}) {
    EXPECT_EQ(fight->CellRecordAt(row, column).FormationMark, marked) << row << "," << column;
  }
}

TEST_F(FormationMessagesTest, TheMovementLagQuestionIsAnsweredOnce) {
  HandleBattleMessage(237, "");
  // The body plays no part: three bytes get the same single answer as none, so two questions give
  // two codes.
  HandleBattleMessage(237, Bytes{1, 2, 3});
  EXPECT_EQ(SentCodes(), (std::vector<int>{237, 237}));
}

TEST_F(FormationMessagesTest, MemberValuesAndTheBareHand) {
  Human& p = Player(1, 20002);
  struct Case {
    uint16_t bare, stored;
  };
  // 3800 is the one value replaced, by 2307; its neighbour 3801 is stored as sent.
  for (const Case& c : {Case{3800, 2307}, Case{3801, 3801}}) {
    // After the id come the values for slots 2, 3, 4 and 11 and then the art, which is stored as
    // art x 100 + 1: 1019 becomes 101901.
    HandleBattleMessage(238, Bytes().I32(20002).U16(11).U16(12).U16(13).U16(c.bare).U16(1019));
    EXPECT_EQ(p.FormationSlotSkills[11], c.stored);
  }
  EXPECT_EQ(p.FormationSlotSkills[2], 11);
  EXPECT_EQ(p.FormationSlotSkills[3], 12);
  EXPECT_EQ(p.FormationSlotSkills[4], 13);
  EXPECT_EQ(p.FormationId, 101901);
  EXPECT_EQ(fight->PlayersMoved, 1);
}

TEST_F(FormationMessagesTest, AnotherArtEndsTheOwnFormation) {
  Human& own = fight->Players[0];
  own.FormationSkill = 101901;
  // Eight zero bytes fill the four slot values, leaving the art as the only thing that differs
  // between the two messages.
  HandleBattleMessage(238, Bytes().I32(kOwnId).Zeros(8).U16(1019));
  EXPECT_EQ(own.FormationSkill, 101901) << "the same art keeps it";
  EXPECT_TRUE(SentCodes().empty());
  // 1113 would be formation 111301, which is not the 101901 being led, so the own formation is
  // dropped and a 236 goes out.
  HandleBattleMessage(238, Bytes().I32(kOwnId).Zeros(8).U16(1113));
  EXPECT_EQ(own.FormationSkill, 0);
  EXPECT_EQ(SentCodes(), std::vector<int>{236});
}

}  // namespace formation_messages_test
