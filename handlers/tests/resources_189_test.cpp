// Message 189: advanced skills, the servant's stove, repairs, the portable stalls and the single
// messages (verification code, confessions, strengthening, the bank lock).
#include "handlers/resources_189.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/verification_codes.h"
#include "handlers/receive_dispatch.h"
#include "handlers/resource_seams.h"
#include "handlers/resource_state.h"
#include "handlers/stage_hooks.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "windows/confession_tables.h"
#include "world/high_level_skill_state.h"
#include "world/man.h"
#include "world/own_role.h"
#include "world/stage_tables.h"

namespace {

// The link owns the recorder, while the calls go to a list in the fixture that tests can read and
// clear.
class ResourceRecorder : public ResourceWindowsSeam {
 public:
  explicit ResourceRecorder(Strings& calls) : calls_(calls) {}
  void StopStove() override { calls_.push_back("StopStove"); }
  void ComposeNext() override { calls_.push_back("ComposeNext"); }
  void CloseRepair() override { calls_.push_back("CloseRepair"); }

 private:
  Strings& calls_;
};

// The verification window as the shell opens it: the code and the judge are kept.
class CodeHooks : public StageHooks {
 public:
  // Nothing is shown and the judge is not called here. A test calls the stored judge itself with
  // the text a player would have typed.
  void AskCode(const std::string& prompt, const std::string& code, uint8_t attempts, uint8_t mode,
               CodeJudge judge) override {
    asked = prompt + " " + code + " " + std::to_string(attempts) + " " + std::to_string(mode);
    // The parameter hides the member of the same name, so this-> is needed to store it.
    this->judge = std::move(judge);
  }
  std::string asked;
  CodeJudge judge;
};

class Resources189Test : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    ResourceWindowsLink.Adopt(std::make_unique<ResourceRecorder>(calls));
  }
  void Send(uint8_t sub, const std::string& body = {}) {
    Dispatch(189, std::string(1, char(sub)) + body);
  }

  Strings calls;
};

TEST_F(Resources189Test, TrainingBelowFortyVigourStopsTheWork) {
  HighLevelSkillValues().workState = 1;
  // The last field is the vigour. At 40 the work goes on; at 39 it stops and the player is told,
  // so the limit itself is still enough.
  Send(8, Bytes().U8(1).U8(2).U8(3).I32(100).U16(40).str());
  EXPECT_EQ(HighLevelSkillValues().workState, 1);
  Send(8, Bytes().U8(1).U8(2).U8(3).I32(100).U16(39).str());
  EXPECT_EQ(HighLevelSkillValues().workState, 0);
  EXPECT_EQ(TakeNotices(), Strings{"精不足 无法修炼"});
}

TEST_F(Resources189Test, DeletingAnAdvancedSkillClosesTheRecordsUp) {
  // Three records with kinds 1, 2 and 3 are stored first. After the deletion the third one moves
  // up to index 1 and index 2 is cleared, so the list has no gap.
  Send(4, Bytes().U8(1).U8(1).U16(5).I32(0).U8(2).U8(1).U16(6).I32(0).U8(3).U8(1).U16(7).I32(0).str());
  Send(7, Bytes().U8(2).U8(1).str());
  EXPECT_EQ(TakeNotices(), Strings{"删除成功"});
  const auto& skills = wb_Role1->family.highSkills;
  EXPECT_EQ(skills[1].kind, 3);
  EXPECT_EQ(skills[2].kind, 0);
}

TEST_F(Resources189Test, TheServantsWageDecidesWhetherTheStoveGoesOn) {
  HighLevelSkillState& skill = HighLevelSkillValues();
  skill.servantFlag = true;
  skill.servantMode = 2;
  skill.autoContinue = true;
  wb_Role1->family.servantKind = 2;
  // For this servant the wage is 370, so 369 is one short. The stove stops and the notice about
  // money takes the place of the one about the failed work.
  wb_Role1->money = 369;
  Send(36, Bytes().U16(0).U16(0).U8(0).U8(0).str());
  EXPECT_EQ(calls, Strings{"StopStove"});
  EXPECT_EQ(TakeNotices(), Strings{"雇用仆人状态下 金钱不足"});
  // The recorder only appends, so the list is cleared to let the next check see the second message
  // alone.
  calls.clear();
  wb_Role1->money = 370;
  Send(36, Bytes().U16(0).U16(0).U8(0).U8(0).str());
  EXPECT_EQ(calls, Strings{"ComposeNext"});
  EXPECT_EQ(TakeNotices(), Strings{"合成失败"});
}

TEST_F(Resources189Test, ADisconnectOfTheOwnIdClosesTheRepairSilently) {
  // Both messages differ only in the id. For the own id the repair is closed without a word; for
  // another player the notice names the disconnect.
  Send(17, Bytes().I32(kOwnId).U8(3).str());
  EXPECT_EQ(calls, Strings{"CloseRepair"});
  EXPECT_TRUE(TakeNotices().empty());
  Send(17, Bytes().I32(600).U8(3).str());
  EXPECT_EQ(TakeNotices(), Strings{"对方断线 停止修复"});
}

TEST_F(Resources189Test, LifeSkillsNeedAllElevenRecords) {
  // Eleven records of five bytes need 55 bytes, and 54 is one short. The full body then gives
  // record 10 the level 10 and the experience 10 * 10 = 100.
  EXPECT_THROW(Send(37, std::string(54, '\x01')), std::exception);
  Bytes body;
  for (int k = 0; k < 11; ++k) body.U8(uint8_t(k)).I32(k * 10);
  Send(37, body.str());
  EXPECT_EQ(wb_Role1->lifeSkills[10].level, 10);
  EXPECT_EQ(wb_Role1->lifeSkills[10].exp, 100);
}

class Stall189Test : public Resources189Test {
 protected:
  void SetUp() override {
    Resources189Test::SetUp();
    DefineTestItem({.id = 45000, .kind = 20});
    DefineTestItem({.id = 45001, .kind = 20});
  }
  // Looks only for entries whose value is 0 and returns null when there is none, so tests assert
  // the pointer before using it. It points into the role's own entries and is fetched again after
  // each message.
  const StallEntry* Entry(uint16_t id) const {
    const int32_t slot = wb_Role1->FindStallItemSlot(id, 0);
    return slot < 0 ? nullptr : &*wb_Role1->stallEntries[size_t(slot)];
  }
};

TEST_F(Stall189Test, AddingPastAThousandKeepsAThousand) {
  Send(21, Bytes().U16(45000).U16(0).U16(500).U8(0).str());
  // 500 + 600 would be 1100; the entry is filled to 1000, the other 100 are dropped and the player
  // is told.
  Send(41, Bytes().U16(45000).U16(0).U16(600).U8(0).str());
  ASSERT_TRUE(Entry(45000));
  EXPECT_EQ(Entry(45000)->count, 1000);
  EXPECT_EQ(TakeNotices(), Strings{"再也放不下这样物品"});
}

TEST_F(Stall189Test, AFiftyFirstKindIsRefused) {
  Bytes body;
  // The item id is the same in all 51 records and only the value differs, from 0 to 50. Id and
  // value together therefore make a kind, and the last pair finds no room.
  for (uint16_t k = 0; k < 51; ++k) body.U16(45000).U16(k).U16(1).U8(0);
  Send(21, body.str());
  EXPECT_EQ(TakeNotices(), Strings{"随身摊内的物品种类已达上限"});
  EXPECT_EQ(wb_Role1->FindStallItemSlot(45000, 50), -1);
}

TEST_F(Stall189Test, ASaleWithABarterPriceAddsTheBarterGoods) {
  Send(21, Bytes().U16(45000).U16(0).U16(10).U8(0).str());
  // The price is two pieces of 45001 for each piece sold. Selling 3 of the 10 brings in 3 * 2 = 6
  // and leaves 7.
  Send(32, Bytes().U16(45000).U16(0).U16(45001).U16(2).I32(0).str());
  Send(29, Bytes().U8(1).U16(45000).U16(0).U16(3).str());
  ASSERT_TRUE(Entry(45001));
  EXPECT_EQ(Entry(45001)->count, 6);
  EXPECT_EQ(Entry(45000)->count, 7);
}

TEST_F(Stall189Test, AStallOutOfSightBeforeOneInSightRegistersTheSecond) {
  Twb_Man& seen = AddMan(600, "Seller");
  Bytes body;
  // Man 777 is not on the map, but his record must still be read to its end. The records vary in
  // length, so skipping it wrongly would make the reader look for id 600 in the wrong place.
  body.I32(777).U8(2).U8(0).U8(1).U8(0).U16(45000).U8(1).U8(2).Raw("hi");
  body.I32(600).U8(3).U8(0).U8(0).U8(1).U8(3).Raw("buy");
  Send(26, body.str());
  EXPECT_TRUE(seen.statusFlags & Twb_Man::kStallFlag);
  EXPECT_EQ(seen.stallAdvert.lineCount, 1);
  EXPECT_EQ(seen.stallAdvert.lines[0], "buy");
}

TEST_F(Stall189Test, AnOfferUnderFourteenBytesDoesNothing) {
  // Thirteen bytes are one short of an offer. This handler returns quietly, unlike the list
  // messages that throw on a short body.
  EXPECT_NO_THROW(Send(28, std::string(13, '\x01')));
}

// The two bytes are separate indexes that count from one: 0x01 is the first and 0x64, or 100, is
// still valid. A zero in the high byte names no code, even with a valid low byte.
TEST(VerificationCodes, NumbersNameGroupAndEntry) {
  EXPECT_TRUE(VerificationCode(0x0101));
  EXPECT_TRUE(VerificationCode(0x6464));
  EXPECT_FALSE(VerificationCode(0x0065));
  EXPECT_FALSE(VerificationCode(0x0001));
  EXPECT_NE(VerificationCode(0x0101), VerificationCode(0x0102));
  EXPECT_EQ(VerificationCode(0x0101)->size(), 4u);
}

TEST_F(Resources189Test, TheVerificationCodeMatchesOnlyWithItsCase) {
  auto hooks = std::make_unique<CodeHooks>();
  // The reference is taken before the move because the link owns the hooks afterwards and the
  // local pointer is empty.
  CodeHooks& codeHooks = *hooks;
  StageHooksLink.Adopt(std::move(hooks));
  // A number that names no code is treated as malformed, and no window is opened for it.
  EXPECT_THROW(Send(64, Bytes().U8(1).U16(0x0065).str()), std::exception);
  Send(64, Bytes().U8(1).U16(0x0203).str());
  const std::string code = *VerificationCode(0x0203);
  EXPECT_EQ(codeHooks.asked, "请输入通关密码 " + code + " 3 1");
  ASSERT_TRUE(codeHooks.judge);
  std::string swapped = code;
  for (char& c : swapped) {
    // Upper and lower case letters lie 32 apart in ASCII. Digits stay as they are, so a code
    // without letters comes out unchanged and the check for a wrong case below is left out.
    if (c >= 'a' && c <= 'z') c = char(c - 32);
    else if (c >= 'A' && c <= 'Z') c = char(c + 32);
  }
  if (swapped != code) {
    EXPECT_FALSE(codeHooks.judge(true, false, swapped));
    EXPECT_EQ(TakeNotices(), Strings{"密码输入错误,请注意大小写..."});
  }
  // The wrong entry must not have sent anything; only the accepted one sends a request.
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(codeHooks.judge(true, false, code));
  char hex[16];
  std::string expected = "31 AB 02";
  for (const char c : code) {
    // The cast keeps a byte above 7F from being widened as a negative number, which would print
    // more than two hex digits.
    std::snprintf(hex, sizeof hex, " %02X", unsigned(uint8_t(c)));
    expected += hex;
  }
  EXPECT_EQ(TakeRequests(), Strings{expected});
  // With the byte 3 the handler answers 01 at once, with no code attached.
  Send(64, "\x03");
  EXPECT_EQ(TakeRequests(), Strings{"31 AB 01"});
}

TEST_F(Resources189Test, AConfessionBelowTheTimeIsRefusedAtOnce) {
  AddMan(600, "Suitor");
  // One below the required 1200, so the refusal is sent before any question is shown. In the
  // request 02 refuses and 01 accepts, followed by the id 600 as 58 02 00 00.
  StageTables.Create().onlineTime = 1199;
  Send(73, Bytes().I32(600).str());
  EXPECT_EQ(TakeRequests(), Strings{"31 B3 02 02 58 02 00 00"});
  EXPECT_EQ(TakeNotices(), Strings{"上线时数不足"});
  StageTables->onlineTime = 1200;
  Send(73, Bytes().I32(600).str());
  EXPECT_TRUE(BoxAsks("是否接受Suitor告白"));
  AnswerBox(true);
  EXPECT_EQ(TakeRequests(), Strings{"31 B3 02 01 58 02 00 00"});
}

TEST_F(Resources189Test, StrengtheningLevelsAboveTheLastAreZeroAndRankingsComeLastFirst) {
  // The last level is 242. A higher one is stored as 0 and not lowered to 242, which the second
  // message shows by being kept.
  Send(69, Bytes().U8(8).U8(1).U8(243).str());
  EXPECT_EQ(ResourceStates().strengthLevel, 0);
  Send(69, Bytes().U8(8).U8(1).U8(242).str());
  EXPECT_EQ(ResourceStates().strengthLevel, 242);
  // After one leading byte come records of 28 bytes. They are stored in reverse order, so the last
  // one sent, the c's, is first.
  Send(63, Bytes().U8(2).Raw(std::string(28, 'a')).Raw(std::string(28, 'b')).Raw(std::string(28, 'c')).str());
  ASSERT_TRUE(Confessions);
  ASSERT_EQ(Confessions->received.size(), 3u);
  EXPECT_EQ(Confessions->received[0][0], 'c');
  EXPECT_EQ(Confessions->received[2][0], 'a');
}

TEST_F(Resources189Test, TitleHoldersNeedAllThreeRecords) {
  EXPECT_NO_THROW(Send(67));
  // Three records of 45 bytes make 135, so 134 is malformed, while an empty body is accepted. A
  // record of zeros has no holder, and its line carries the text for a vacancy from byte 30 on.
  EXPECT_THROW(Send(67, std::string(134, '\x01')), std::exception);
  Send(67, std::string(135, '\0'));
  EXPECT_EQ(ResourceStates().titleHolders[0].substr(30, 4), "从缺");
}

TEST_F(Stall189Test, OwnPhrasesTakeTheirSlotsAndASlotBeyondFiveIsMalformed) {
  // Each phrase is [slot:1][length:1][text], and slots count from one, so slot 2 goes to index 1
  // although it comes first. Slot 6 in the last message lies past the final slot, 5.
  Send(31, Bytes().U8(2).U8(3).Raw("abc").U8(1).U8(2).Raw("xy").str());
  EXPECT_EQ(wb_Role1->family.stallPhrases[1], "abc");
  EXPECT_EQ(wb_Role1->family.stallPhrases[0], "xy");
  EXPECT_EQ(wb_Role1->family.stallPhraseCount, 2);
  EXPECT_THROW(Send(51, Bytes().U8(6).U8(3).Raw("abc").str()), std::exception);
}

}  // namespace
