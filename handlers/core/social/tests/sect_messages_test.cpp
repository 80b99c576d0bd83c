// The sect sub-codes of message 191 and the founding's name prompt and support answer.
#include "handlers/core/social/sect_messages.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/file_log.h"
#include "handlers/tests/social_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

// The faction made in SetUp has this id. Ids from 301 up are used by the tests for sects founded
// or added later.
constexpr uint16_t kSect = 300;
// Sent ids are little-endian: 601 is 0x0259 and shows up in requests as 59 02 00 00, 602 as 5A 02
// 00 00.
constexpr int32_t kSectA = 601, kSectB = 602;

// Starts each test with one sect, 300, headed by Ann, who is also its member, while Bo belongs to
// none. The own man joins no sect here, so tests that need him in one call SetSchool or send a
// joining message.
class SectTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    FactionManager->AddNamedFaction(kSectA, kSect, "青云门");
    AddPlayer(kSectA, "Ann").sectId = kSect;
    AddPlayer(kSectB, "Bo");
  }
  // Puts the sub-code in front of the fields, as the handler reads it from the first byte of the
  // payload.
  void Sect(uint8_t sub, const std::string& fields = {}) {
    HandleSectAndChildren(Bytes{sub}.Raw(fields).str());
  }
  // The 104-byte merge record with its members, approving votes and target.
  static std::string MergeRecord(uint16_t members, uint16_t votes, uint16_t target) {
    // Bytes that are not set stay zero. The three values are written low byte first, so 10 members
    // become 0A 00 at offsets 65 and 66.
    std::string record(104, '\0');
    const auto put = [&record](size_t at, uint16_t v) {
      record[at] = char(v & 0xFF);
      record[at + 1] = char(v >> 8);
    };
    put(65, members);
    put(96, votes);
    put(100, target);
    return record;
  }
};

TEST_F(SectTest, TheFounderPaysAndSeesTheSpecialityOthersAreCongratulated) {
  // Founding costs 5000000. With one less in hand the money stops at 0 instead of wrapping round
  // as an unsigned value, and the next founding leaves 6000000 - 5000000 = 1000000.
  wb_Role1->money = 4999999;
  Sect(1, Bytes().I32(kOwnId).U16(301).U8(3).Raw("自在门").str());
  EXPECT_EQ(wb_Role1->money, 0u);
  EXPECT_EQ(FactionManager->GetLeaderId(301), kOwnId);
  EXPECT_EQ(Player(kOwnId)->sectId, 301);
  EXPECT_EQ(Player(kOwnId)->title, "自在门");
  EXPECT_EQ(TakeCalls(), Strings{"FillMyFactionFeature 3 "});
  wb_Role1->money = 6000000;
  Sect(1, Bytes().I32(kOwnId).U16(302).U8(1).Raw("x").str());
  EXPECT_EQ(wb_Role1->money, 1000000u);
  Sect(1, Bytes().I32(kSectB).U16(303).U8(1).Raw("飞云派").str());
  // Kinds without a starting profile open no window.
  for (uint8_t kind : {0, 13}) Sect(1, Bytes().I32(kOwnId).U16(305).U8(kind).Raw("y").str());
  EXPECT_EQ(TakeCalls(), Strings{"FillMyFactionFeature 1 "});
  // Id 900 is no known player: the sect still gets its leader, but there is no name to
  // congratulate. The single notice below is Bo's, so the own foundings give none either.
  Sect(1, Bytes().I32(900).U16(304).U8(1).Raw("y").str());
  EXPECT_EQ(TakeNotices(), Strings{"恭贺Bo创立了「飞云派」门派"});
  EXPECT_EQ(FactionManager->GetLeaderId(304), 900);
}

TEST_F(SectTest, TheFoundingVoteOpensTheNamePromptFromTenVotes) {
  // Nine votes are refused and ten accepted, which fixes the limit on both sides.
  Sect(39, Bytes().U16(9).str());
  EXPECT_EQ(TakeNotices(), Strings{"同意你的票数不足，无法创派"});
  Sect(39, Bytes().U16(10).str());
  EXPECT_EQ(TakeNotices(), Strings{"同意你的票数有10票，恭喜你可以创派了"});
  EXPECT_EQ(TextInputForm->Prompt, "请输入要创立门派的名字");
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 8);
  // Cancelling puts the editor's limit back from 8 to 16. The form is global, so a limit left at 8
  // would also shorten whatever is typed into it next.
  AskSectName(false, "");
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
}

TEST_F(SectTest, TheSectNameIsRefusedAskedAgainOrSentCutToFourCharacters) {
  // A null notice or sent means that none may appear. Outer blanks are trimmed before the name is
  // compared, so the padded name is refused like the bare one, while a blank inside a name is
  // refused by itself. The last name has 1 + 4 * 2 = 9 bytes and keeps four characters, 7 bytes,
  // so the cut counts characters and cannot split one.
  const struct {
    bool confirmed;
    const char* typed;
    const char* notice;
    bool askedAgain;
    const char* sent;
  } cases[] = {
      {false, "飞云", nullptr, false, nullptr},
      {true, "", "门派名称不能空白", true, nullptr},
      {true, "少林派", "请输入适用名称", false, nullptr},
      {true, " 少林派 ", "请输入适用名称", false, nullptr},
      {true, "系统", "请输入适用名称", false, nullptr},
      {true, "a b", "请输入适用名称", false, nullptr},
      {true, "飞云", nullptr, false, "A1 01 B7 C9 D4 C6"},
      {true, "a门派名称", nullptr, false, "A1 01 61 C3 C5 C5 C9 C3 FB"},
  };
  for (const auto& c : cases) {
    // The prompt outlives a case, so without clearing it an earlier question would pass for a new
    // one.
    TextInputForm->Prompt.clear();
    AskSectName(c.confirmed, c.typed);
    EXPECT_EQ(TakeNotices(), c.notice ? Strings{c.notice} : Strings{}) << c.typed;
    EXPECT_EQ(TextInputForm->Prompt == "请输入要创立门派的名字", c.askedAgain) << c.typed;
    EXPECT_EQ(TakeRequests(), c.sent ? Strings{c.sent} : Strings{}) << c.typed;
  }
}

TEST_F(SectTest, SupportIsAskedForSixtySecondsAndAnswered) {
  // An unknown founder opens no dialog, since the question needs his name.
  Sect(38, Bytes().I32(900).str());
  EXPECT_NE(MenuHandler->Modal, TimedOKCancelForm.get());
  Sect(38, Bytes().I32(kSectA).str());
  EXPECT_EQ(TimedOKCancelForm->Prompt, "Ann要求你要不要支持创派");
  EXPECT_EQ(TimedOKCancelForm->TotalSeconds, 60);
  EXPECT_TRUE(TimedOKCancelForm->ShowCountdown);
  // Confirming sends the asker's id with a final 1. The refusal is called directly with another
  // id, which shows that the final byte becomes 0.
  TimedOKCancelForm->Confirm();
  AnswerSectSupport(false, kSectB);
  EXPECT_EQ(TakeRequests(), (Strings{"A1 20 59 02 00 00 01", "A1 20 5A 02 00 00 00"}));
}

TEST_F(SectTest, TheMergeStateSendsTheReviewFromHalfTheMembers) {
  record.waitingForMerge = true;
  // Five votes of ten are enough and four are not. With no members 0 of 0 would count as half, yet
  // it must fail. A target of 0 is tested before the votes: even ten of ten then send no review
  // and leave the window open.
  const struct {
    uint16_t members, votes, target;
    const char* notice;
    bool review, closes;
  } cases[] = {
      {10, 5, 3, "并派审核中...", true, true},
      {10, 4, 3, "同意票未达半数 无法并派", false, true},
      {0, 0, 3, "同意票未达半数 无法并派", false, true},
      {10, 10, 0, "无并派状态", false, false},
  };
  for (const auto& c : cases) {
    // The four extra bytes must not reach the kept record, which stays at 104.
    Sect(7, MergeRecord(c.members, c.votes, c.target) + "tail");
    EXPECT_EQ(TakeNotices(), Strings{c.notice});
    EXPECT_EQ(TakeRequests(), c.review ? Strings{"9E 3D"} : Strings{});
    Strings calls{"KeepMergeRecord 104"};
    if (c.closes) calls.push_back("CloseWindow");
    EXPECT_EQ(TakeCalls(), calls);
  }
  // One byte short of a record is an error, whereas an empty payload is accepted and does nothing.
  EXPECT_THROW(Sect(7, std::string(103, '\1')), RangeError);
  Sect(7);
  EXPECT_TRUE(TakeCalls().empty());
  // Not waiting: the member list, for managing when the own man leads and the panel says so.
  record.waitingForMerge = false;
  // The same message fills the list in mode 2 here. It turns to mode 1 once the own man heads his
  // sect and sectManage is set.
  Sect(7, "members");
  FactionManager->AddNamedFaction(kOwnId, 305, "own");
  wb_Role1->SetSchool(305);
  record.sectManage = 1;
  Sect(7, "members");
  EXPECT_EQ(TakeCalls(),
            (Strings{"FillMyFactionMember 2 members", "FillMyFactionMember 1 members"}));
}

TEST_F(SectTest, JoiningAdmissionAndLeavingSetTheOwnSectAndProbation) {
  // Joining puts the own man on probation, status 1, and message 35 ends it with status 0. Each of
  // the two steps gives its own notice.
  Sect(10, Bytes().I32(kOwnId).U16(kSect).str());
  EXPECT_EQ(wb_Role1->GetSchool(), kSect);
  EXPECT_EQ(Player(kOwnId)->title, "青云门");
  EXPECT_EQ(FactionManager->sectStatus[0], 1);
  Sect(35, Bytes().I32(kOwnId).U16(kSect).str());
  EXPECT_EQ(FactionManager->sectStatus[0], 0);
  // A sect that the manager does not know still sets the member's id, but his title stays empty.
  Sect(10, Bytes().I32(kSectB).U16(999).str());
  EXPECT_EQ(Player(kSectB)->sectId, 999);
  EXPECT_EQ(Player(kSectB)->title, "");
  // Sect 0 in a joining message means leaving, and it happens without a notice.
  Sect(10, Bytes().I32(kOwnId).U16(0).str());
  EXPECT_EQ(wb_Role1->GetSchool(), 0);
  EXPECT_EQ(TakeNotices(), (Strings{"Me已经成为青云门门派", "Me正式加入青云门门派"}));
  Sect(36, Bytes{1, 2, 3, 150}.str());
  EXPECT_EQ(FactionManager->sectStatus, (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(wb_Role1->apprenticeSupport, 150);
  // The bytes are stored as they are read: 4 and 5 replace the first two states before the error,
  // and the 3 of the previous message stays.
  EXPECT_THROW(Sect(36, Bytes{4, 5}.str()), RangeError);
  EXPECT_EQ(FactionManager->sectStatus, (std::array<uint8_t, 3>{4, 5, 3}));
}

TEST_F(SectTest, DismissalKeepsTheSectAndDissolutionTakesIt) {
  wb_Role1->SetSchool(kSect);
  Sect(21, Bytes().U16(kSect).U8(1).str());
  EXPECT_EQ(wb_Role1->GetSchool(), kSect);
  EXPECT_EQ(FactionManager->GetLeaderId(kSect), 0);
  // The dismissal above cleared the head, so it is put back to give the next kind a leader to
  // remove.
  FactionManager->GetFaction(FactionManager->GetIndexById(kSect))->head = kSectA;
  Player(kSectA)->note = "Elder";
  // Kind 6 also takes the leader's own membership and note, but the sect and the own man's place
  // in it remain. Kind 3 below removes both.
  Sect(21, Bytes().U16(kSect).U8(6).str());
  EXPECT_EQ(Player(kSectA)->sectId, 0);
  EXPECT_EQ(Player(kSectA)->note, "");
  EXPECT_EQ(wb_Role1->GetSchool(), kSect);
  Sect(21, Bytes().U16(kSect).U8(3).str());
  EXPECT_EQ(wb_Role1->GetSchool(), 0);
  EXPECT_EQ(FactionManager->GetIndexById(kSect), -1);
  EXPECT_EQ(TakeNotices(), (Strings{"掌门人被罢免成功", "门派被解散，因为门下无弟子"}));
}

TEST_F(SectTest, LeadersTitlesOfficersAndExpulsions) {
  wb_Role1->SetSchool(kSect);
  Sect(4, Bytes().I32(kSectA).I32(kSectB).U16(kSect).str());
  EXPECT_EQ(FactionManager->GetLeaderId(kSect), kSectB);
  Sect(34, Bytes().I32(900).U16(kSect).str());
  Sect(34, Bytes().I32(kSectA).U16(kSect).str());
  Sect(11, Bytes().I32(kSectB).Raw("Ace").str());
  EXPECT_EQ(Player(kSectB)->note, "Ace");
  // Titles are cut to 8 bytes, so the last letter of the nine is lost.
  Sect(42, Bytes().I32(kSectA).Raw("LongTitle").str());
  EXPECT_EQ(Player(kSectA)->note, "LongTitl");
  // A cut last record is dropped after the whole ones before it.
  EXPECT_THROW(Sect(45, Bytes().I32(kSectA).U8(3).Raw("Ann").I32(kSectB).U8(9).Raw("Bo").str()),
               RangeError);
  EXPECT_EQ(Player(kSectA)->sectId, 0);
  // Message 46 carries two ids and no sect, so the member's sect has to be in place before it
  // arrives.
  Player(kSectB)->sectId = kSect;
  Sect(46, Bytes().I32(kSectB).I32(kSectB).str());
  EXPECT_TRUE(FactionManager->IsOfficer(kSect, kSectB, 1));
  EXPECT_EQ(TakeNotices(), (Strings{"Ann将掌门位置让给Bo", "青云门", "恭贺Ann接掌青云门门派",
                                    "Ann已经被门派开除"}));
}

TEST_F(SectTest, NoticesOfVotesPenaltiesMoneyAndLetters) {
  // Each row must give exactly one notice. A player who is not known, such as 900 for sub-code 5,
  // leaves the name empty but does not suppress the text.
  const struct {
    uint8_t sub;
    std::string fields;
    const char* notice;
  } cases[] = {
      {2, Bytes().U16(12).str(), "系统已经处罚12人"},
      {5, Bytes().I32(kSectA).U8(3).U8(1).str(), "Ann被授权使用指令「门派特赦_"},
      {5, Bytes().I32(900).U8(1).U8(0).str(), "被取消使用指令「位阶封号_"},
      {13, Bytes().I32(kSectA).str(), "Ann特赦你的门派处罚"},
      {14, Bytes().I32(500).U16(3).str(), "门派尚余金钱：500，成功寄发3封"},
      {18, Bytes{2}.str(), "设定门派特色值失败"},
      {19, Bytes().U16(4).U8(1).str(), "投票成功，目前掌门的罢免票数：4"},
      {23, Bytes{2, 30}.str(), "你被门派以违反规定处罚同门相残，尚余30分钟"},
      {26, Bytes{2}.I32(900).str(), "目前门派经费不足扣缴，请尽快汇款900钱补足"},
      {28, Bytes{2}.Raw("Bo").str(), "Bo已经收到2封警告函"},
      {30, "Bo", "刚刚警告Bo失败，因为一天内不能同时发二封警告函给同一人"},
      {31, Bytes().I32(kSectA).U8(6).U8(2).str(), "推举失败"},
      {31, Bytes().I32(kSectA).U8(6).U8(1).str(), "推举Ann当掌门，其得票数：6"},
      {40, Bytes().I32(kSectA).U16(7).str(), "Ann目前累积票数：7"},
      {41, Bytes().I32(kSectA).U8(0).U16(8).str(), "Ann同意你创派，目前累积票数：8"},
      {47, Bytes().I32(kSectA).I32(90).str(), "Ann捐给门派90钱两"},
  };
  for (const auto& c : cases) {
    Sect(c.sub, c.fields);
    EXPECT_EQ(TakeNotices(), Strings{c.notice}) << int(c.sub);
  }
  // These announcements go to the log and not to the notices. Kind 1 has a text that takes the 15,
  // and kind 4 has none, so its line is just the heading.
  for (uint8_t kind : {1, 4}) Sect(3, Bytes{kind, 15}.str());
  EXPECT_EQ(record.lines,
            (Strings{"门派公告: 掌门人处罚你「關監獄」，处罚15分@11", "门派公告: @11"}));
  // A kind beyond the known texts raises the error before any notice is shown.
  EXPECT_THROW(Sect(5, Bytes().I32(kSectA).U8(5).U8(1).str()), RangeError);
  EXPECT_THROW(Sect(23, Bytes{6, 1}.str()), RangeError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(SectTest, GoodsGoToTheSectAndComeBack) {
  DefineTestItem({.id = 40600, .kind = 20});
  // Three pieces come back from the sect, and the next message stores two of them, leaving one.
  // Its last field, 77, is the sect's remaining money in the log line.
  Sect(16, Bytes().U16(40600).U16(0).U8(5).U16(3).str());
  EXPECT_EQ(wb_Role1->CountFreeItemById(40600), 3);
  Sect(15, Bytes().U16(40600).U16(0).U8(5).U16(2).I32(77).str());
  EXPECT_EQ(wb_Role1->CountFreeItemById(40600), 1);
  EXPECT_EQ(record.lines, Strings{"你的i600成功存入_门派尚余金钱：77@10"});
  // Item 40601 has no definition here, so the message fails although its length is right.
  EXPECT_THROW(Sect(15, Bytes().U16(40601).U16(0).U8(5).U16(1).I32(77).str()), RangeError);
  DefineTestItem({.id = 58137, .kind = 20});
  for (int i = 0; i < 3; ++i) wb_Role1->AddItem(58137, 0, 0, 0);
  // The byte is the number of pieces to take: 3 - 2 leaves 1.
  Sect(37, Bytes{2}.str());
  EXPECT_EQ(wb_Role1->CountFreeItemById(58137), 1);
}

TEST_F(SectTest, TheSectWindowsAndListsGetTheirData) {
  // These sub-codes pass their data on unchanged under their own number. Sub-code 48 is the
  // exception and goes out as 255 107.
  for (uint8_t sub : {8, 17, 24, 43, 49}) Sect(sub, "d");
  Sect(48, "e");
  Sect(20, "f");
  Sect(27, "r");
  Sect(6, "rules");
  EXPECT_EQ(
      TakeCalls(),
      (Strings{"ShowServerList 191 8 d", "ShowServerList 191 17 d", "ShowServerList 191 24 d",
               "ShowServerList 191 43 d", "ShowServerList 191 49 d", "ShowServerList 255 107 e",
               "FillMyFactionFeature 0 f", "FillFactionRecord r", "FillFactionRule 2 rules"}));
  // Unknown sub-codes are ignored silently, but a payload without even a sub-code is an error.
  for (uint8_t sub : {0, 9, 52, 60, 88, 89, 104, 255}) Sect(sub, "x");
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_THROW(HandleSectAndChildren(""), RangeError);
}

TEST_F(SectTest, RankTitlesLeaveAShortLastRecordWithALogLine) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // The last record is an id and three letters, 4 + 3 = 7 bytes. It is skipped with a log line
  // instead of an error, unlike the cut record of message 45, and Ann's title before it stays.
  Sect(50, Bytes().U16(0).I32(kSectA).ShortText("Sage", 9).I32(kSectB).Raw("abc").str());
  // The name is taken while the log is still open, and the file is read after closing, when its
  // lines have been written out.
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(Player(kSectA)->note, "Sage");
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_NE(log.find("a short last record of 7 bytes"), std::string::npos) << log;
}

}  // namespace
