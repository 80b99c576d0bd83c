// Message 185 from sub-code 12 on: teaching, masters and apprentices, the strong box, remembered
// places and the men's states.
#include <gtest/gtest.h>

#include <string>

#include "handlers/master_state.h"
#include "handlers/receive_dispatch.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "ui/wb_dialogs.h"
#include "windows/vorn_form.h"
#include "world/faction_manager.h"
#include "world/man.h"
#include "world/own_role.h"
#include "world/store_states.h"

namespace {

class Master185Test : public SocialTest {
 protected:
  // The sub-code goes out as the first byte of the body, ahead of the fields a test builds, so
  // Send(34) dispatches a body of one byte.
  void Send(uint8_t sub, const std::string& body = {}) {
    Dispatch(185, std::string(1, char(sub)) + body);
  }
};

TEST_F(Master185Test, ExpulsionFromTheMasterScalesTheLevelsByFourFifths) {
  wb_Role1->masterId = 9;
  wb_Role1->masterName = "Old";
  wb_Role1->SetSchool(12);
  // Four fifths of 5, 25 and 3 are 4, 20 and 2.4. The last is expected as 2, so a fraction must
  // not be rounded up.
  wb_Role1->basicSkills[0].level = 5;
  wb_Role1->basicSkills[1].level = 25;
  wb_Role1->skills[0] = {0, 3, 0, 77};
  Send(19);
  EXPECT_EQ(TakeNotices(), Strings{"你的师父已经把你开除了"});
  EXPECT_EQ(wb_Role1->masterId, 0);
  EXPECT_TRUE(wb_Role1->masterName.empty());
  EXPECT_EQ(wb_Role1->basicSkills[0].level, 4);
  EXPECT_EQ(wb_Role1->basicSkills[1].level, 20);
  EXPECT_EQ(wb_Role1->skills[0].level, 2);
}

TEST_F(Master185Test, SchoolFeaturesAreOffsetByOneHundred) {
  // The byte on the wire has 100 as its zero point, which lets one unsigned byte carry negative
  // features: 100 - 100 = 0 and 90 - 100 = -10.
  Send(28, std::string{char(100), char(90)});
  EXPECT_EQ(MasterStates().schoolFeatures[0], 0);
  EXPECT_EQ(MasterStates().schoolFeatures[1], -10);
  EXPECT_TRUE(MasterStates().featuresReceived);
}

TEST_F(Master185Test, PracticeRecordsFillTheFirstFreeOneOrRecordZero) {
  auto& records = MasterStates().teaching.practice;
  // A record with art 0 counts as free. Giving each record an art from 100 up leaves none free, so
  // the next message has to fall back to record 0.
  for (size_t k = 0; k < records.size(); ++k) records[k].art = uint16_t(100 + k);
  // The body is [art:2][slot:1][value:4]. In the fallback only the value is stored: slot 3 of
  // record 0 becomes 42, while art 555 is not taken over.
  Send(24, Bytes().U16(555).U8(3).I32(42).str());
  EXPECT_EQ(records[0].art, 100) << "record 0 keeps its art";
  EXPECT_EQ(records[0].values[3], 42);
  // Freeing a record in the middle shows that the search goes by art 0 and not by position. Slot
  // 25 is also the last one a record holds.
  records[5].art = 0;
  Send(24, Bytes().U16(555).U8(25).I32(7).str());
  EXPECT_EQ(records[5].art, 555);
  EXPECT_EQ(records[5].values[25], 7);
  EXPECT_THROW(Send(24, Bytes().U16(556).U8(26).I32(7).str()), std::exception) << "slot 26 is beyond the record";
}

TEST_F(Master185Test, SchoolArtsStopAtTheSeventeenthRecord) {
  Bytes body;
  // Seventeen records of three bytes are one more than the sixteen that fit. Records are stored as
  // they are read, so the exception at the last one does not roll back those before it.
  for (uint16_t k = 1; k <= 17; ++k) body.U16(k).U8(uint8_t(k));
  EXPECT_THROW(Send(27, body.str()), std::exception);
  EXPECT_EQ(MasterStates().teaching.schoolArts[15].art, 16) << "the sixteen before it stay";
}

TEST_F(Master185Test, AnswersNoticeOnlyKnownValues) {
  // Value 6 has no text and adds no notice, so three messages give two notices. For sub-code 21
  // the value itself appears in the text as the number of warnings.
  Send(13, "\x06");
  Send(13, "\x02");
  Send(21, "\x02");
  EXPECT_EQ(TakeNotices(), (Strings{"对方不愿意收你为徒", "你的师父寄警告函给你  目前你已经收到2封警告函了"}));
}

TEST_F(Master185Test, AStrongBoxNeedsThreeMillion) {
  // One coin below the limit is refused and exactly 3000000 is enough, so the comparison includes
  // the limit.
  wb_Role1->money = 2999999;
  Send(34);
  EXPECT_EQ(TakeNotices(), Strings{"你的金钱不足 申请保险箱需要300万"});
  wb_Role1->money = 3000000;
  Send(34);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(Master185Test, TheWithdrawalListKeepsEmptyEntriesWithoutALine) {
  SelectionList.Create();
  MenuHandler->AddForm(SelectionList.get());
  // Each record is [item:2][value:2][state:1][count:2]. The first has count 0: it keeps its place
  // among the entries but gets no line, so line numbers and entry numbers can differ.
  Send(36, Bytes().U16(40001).U16(0).U8(1).U16(0).U16(40002).U16(0).U8(1).U16(3).str());
  ASSERT_EQ(StrongBoxValues().entries.size(), 2u);
  EXPECT_EQ(StrongBoxValues().entries[0].count, 0);
  ASSERT_EQ(SelectionList->Lines.size(), 1u);
  EXPECT_NE(SelectionList->Lines[0].find("x 3"), std::string::npos);
}

// A list that is not whole 7-byte records changes nothing; records past the 5000th are ignored.
TEST_F(Master185Test, TheWithdrawalListTakesWholeRecordsUpToItsRoom) {
  SelectionList.Create();
  MenuHandler->AddForm(SelectionList.get());
  const std::string record = Bytes().U16(40002).U16(0).U8(1).U16(3).str();
  // Eight bytes are not a multiple of seven, so the whole message is dropped before the good
  // record at its front is used, and the list stays hidden.
  Send(36, record + "x");
  EXPECT_TRUE(StrongBoxValues().entries.empty());
  EXPECT_FALSE(SelectionList->Shown);
  std::string records;
  for (int k = 0; k < 5001; ++k) records += record;
  Send(36, records);
  EXPECT_EQ(StrongBoxValues().entries.size(), 5000u);
  EXPECT_TRUE(SelectionList->Shown);
  DefineTestItem({.id = 40002, .kind = 20});
  wb_Role1->AddItem(40002, 0, 1, 0);
  // A deposit is [money:4] and then the same 7-byte records. Here only five bytes follow the
  // money, so the length has to be checked before the 77 is stored or the item leaves the bag.
  Send(35, Bytes().I32(77).str() + record.substr(0, 5));
  EXPECT_EQ(wb_Role1->money, 0u) << "a deposit that is not whole records changes nothing";
  EXPECT_EQ(wb_Role1->CountItemById(40002), 1);
}

TEST_F(Master185Test, NoRememberedPlaceAsksNothing) {
  // Three zero fields stand for no place. The player gets a notice and no question, since there is
  // nowhere to go.
  Send(32, Bytes().U16(0).U16(0).U16(0).str());
  EXPECT_EQ(TakeNotices(), Strings{"无记忆任何点"});
  EXPECT_FALSE(BoxAsks("确定要传送到上一个记忆点吗？"));
  Send(32, Bytes().U16(0).U16(0).str());
  EXPECT_TRUE(TakeNotices().empty()) << "a body under six bytes does nothing";
}

TEST_F(Master185Test, ManStatesReachTheMenOnTheMap) {
  Twb_Man& man = AddMan(600, "Other");
  // Records are [man:4][kind:1][value:1]. Kind 1 sets stateFlags[0] and kind 6 sets
  // numberedFlags[2] of the same man; man 601 is not on the map and his record is passed over.
  Send(29, Bytes().I32(600).U8(1).U8(1).I32(600).U8(6).U8(1).I32(601).U8(2).U8(1).str());
  EXPECT_EQ(man.stateFlags[0], 1);
  EXPECT_EQ(man.numberedFlags[2], 1);
}

TEST_F(Master185Test, PoisonResistanceIsToldOnceAndEnds) {
  // The length is given because the body begins with a zero byte, which would end a plain literal.
  // The second byte is 1 for a start and 2 for an end; repeating the start adds no second notice.
  Send(45, std::string("\x00\x01", 2));
  Send(45, std::string("\x00\x01", 2));
  // A first byte above zero selects the resistance to item poison, and the 3 appears as the grade
  // in its text.
  Send(45, std::string("\x03\x01", 2));
  EXPECT_EQ(TakeNotices(), (Strings{"抗一般毒药效状态", "抗物品毒药效状态"}));
  EXPECT_EQ(wb_Role1->family.antiItemPoisonText, "抗3等级物品毒");
  Send(45, std::string("\x00\x02", 2));
  EXPECT_EQ(TakeNotices(), Strings{"抗一般毒药效结束"});
  EXPECT_TRUE(wb_Role1->family.antiPoisonText.empty());
}

TEST_F(Master185Test, AWithdrawalBeyondTheChosenEntryIsMalformed) {
  SelectionList.Create();
  MenuHandler->AddForm(SelectionList.get());
  Send(36, Bytes().U16(40002).U16(0).U8(1).U16(3).str());
  // Choices count from one and entries from zero, so choice 1 selects entry 0. The withdrawals
  // below are charged to this entry: 3 - 2 leaves 1, and a further 2 is more than it holds.
  SelectionList->OnChoose(1);
  ASSERT_EQ(StrongBoxValues().chosenEntry, 0);
  Send(38, Bytes().U16(40002).U16(0).U8(1).U16(2).str());
  EXPECT_EQ(StrongBoxValues().entries[0].count, 1);
  EXPECT_THROW(Send(38, Bytes().U16(40002).U16(0).U8(1).U16(2).str()), std::exception);
}

TEST_F(Master185Test, AnApprenticeRequestIsAnsweredForTheRememberedPlayer) {
  AddPlayer(600, "Pupil");
  Send(16, Bytes().I32(600).str());
  EXPECT_TRUE(BoxAsks("Pupil要拜你为师"));
  AnswerBox(false);
  const Strings sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  // The player id 600 is 0x258, sent low byte first as 58 02 00 00, and the closing 02 is the
  // refusal. The test searches within the request, so its leading bytes are not fixed here.
  EXPECT_NE(sent[0].find("10 58 02 00 00 02"), std::string::npos);
  Send(16, Bytes().I32(601).str());
  EXPECT_FALSE(BoxAsks("要拜你为师")) << "an unknown player is not asked about";
}

}  // namespace
