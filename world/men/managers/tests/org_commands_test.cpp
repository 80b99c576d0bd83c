/*
 * Calls the organisation commands the way a dialog would, with a confirm flag and the typed text
 * or amount, and checks what they send and what they tell the player. Packets are read from the
 * normal queue of Commute, and refusals from a shell layer that records notices. The players and
 * members built in SetUp decide which check a name runs into. Sent and Told empty what they
 * return, so each look covers only what has happened since the last one.
 */
#include "world/men/managers/org_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

struct OrgNoticeLink final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Keeps the continuation instead of answering it, so the test can type into the window later.
struct RankWindow final : public SocietyPort {
  void AskNames(std::function<void(bool, const std::string&)> continuation) override {
    asked = std::move(continuation);
  }
  std::function<void(bool, const std::string&)> asked;
};

// The own player 1 "我" leads organisation 3, whose ranked members are 1 and 5 ("甲"); "乙" (6)
// is in no organisation, "丙" (7) in organisation 4, "丁" (8) in organisation 3 but unranked.
class OrgCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer owns the object; link_ only points at it so that Told can read the notices.
    link_ = &LayerAnswer<ShellPort>(std::make_unique<OrgNoticeLink>());
    RelayNotices(*link_);
    PlayerManager.Create();
    ManManager.Create(1).AddOwnMan();
    wb_Role1.Create();
    OrgManager.Create();
    Commute.Create();
    MsgSender.Create();
    const struct {
      int32_t id;
      const char* name;
      uint16_t org;
    } players[] = {{1, "我", 3}, {5, "甲", 3}, {6, "乙", 0}, {7, "丙", 4}, {8, "丁", 3}};
    for (const auto& p : players) {
      Twb_Player& player = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(p.id));
      player.name = p.name;
      player.orgId = p.org;
    }
    Twb_Organization& org = *OrgManager->GetOrganisation(OrgManager->AddOrganisation(3));
    org.members[0] = {1, 1};
    // Members are pairs of player id and rank. Entries 1 and 2 stay empty, so finding player 5
    // means looking past a gap.
    org.members[3] = {5, 3};
  }
  void TearDown() override { FreeAllGlobals(); }

  // What went out and what was told since the last look.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent(Commute->normalQueue.begin(), Commute->normalQueue.end());
    Commute->normalQueue.clear();
    return sent;
  }
  std::vector<std::string> Told() { return std::exchange(link_->notices, {}); }

  OrgNoticeLink* link_ = nullptr;
};

// Lowest byte first, good for ids below 256. The bytes are listed one by one because a literal's
// zeros would end the string early.
std::string Id(uint8_t id) {
  return std::string{char(id), 0, 0, 0};
}

TEST_F(OrgCommandsTest, NameCommandsSendForKnownPlayersAndTellTheirRefusals) {
  struct Case {
    std::function<void(bool, const std::string&)> command;
    const char* name;
    std::string sent;  // empty: nothing
    const char* told;  // nullptr: nothing
  };
  // Each packet is a command byte followed by the player's id. 戊 has no player record, so there is
  // no id to send and the command reports the player as not online. Recruiting both sends and
  // tells, and it refuses 丙, who already belongs to organisation 4.
  const Case cases[] = {
      {OrgNominate, "甲", "\x44" + Id(5), nullptr},
      {OrgNominate, "戊", "", "此人目前不在线上"},
      {OrgHandOver, "甲", "\x47" + Id(5), nullptr},
      {OrgHandOver, "我", "", "你已经是帮主了"},
      {OrgHandOver, "戊", "", "此人目前不在线上"},
      {OrgRecruit, "乙", "\x4E" + Id(6), "招收讯息已送出"},
      {OrgRecruit, "丙", "", "此人已被招收"},
      {OrgRecruit, "戊", "", "此人目前不在线上"},
  };
  for (const Case& c : cases) {
    c.command(true, c.name);
    const std::vector<std::string> none;
    EXPECT_EQ(Sent(), c.sent.empty() ? none : std::vector<std::string>{c.sent}) << c.name;
    EXPECT_EQ(Told(), c.told ? std::vector<std::string>{c.told} : none) << c.name;
    // The names that were refused above are silent here too, so cancelling ends the command before
    // any check.
    c.command(false, c.name);
    EXPECT_TRUE(Sent().empty()) << "cancel";
    EXPECT_TRUE(Told().empty());
  }
  // The join answer's flag is the answer; an asker without a record gets nothing.
  OrgAnswerJoin(true, "乙");
  OrgAnswerJoin(false, "乙");
  OrgAnswerJoin(true, "戊");
  // The packet is the command byte, the answer and the id. The length is given because the refusal
  // holds a zero byte.
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x4F\x01", 2) + Id(6),
                                              std::string("\x4F\x00", 2) + Id(6)}));
  EXPECT_TRUE(Told().empty());
}

TEST_F(OrgCommandsTest, AFoundedNameIsCheckedTrimmedAndSentAsTyped) {
  // Spaces are trimmed for the checks only; the packet keeps them as typed.
  OrgFound(true, " 青龙会 ");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x45 青龙会 "}));
  // The pair A1 A1 is the full-width space, which is trimmed like a plain one and leaves the name
  // blank.
  OrgFound(true, "\xA1\xA1 ");
  // Eight characters of two bytes and one letter make 17 bytes, one over the limit of 16.
  OrgFound(true, "一二三四五六七八x");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Told(), (std::vector<std::string>{"组织名字不能空白", "名字不能超过8个字"}));
  OrgFound(true, "一二三四五六七八");
  EXPECT_EQ(Sent().size(), 1u) << "16 bytes are accepted";
}

TEST_F(OrgCommandsTest, RanksAndTitlesReadTheirTwoFieldInputAndCheckTheMember) {
  struct Case {
    std::function<void(bool, const std::string&)> command;
    const char* input;
    std::string sent;
    const char* told;
  };
  // A name without a player record is sent on in place of an id: four zero bytes, then the rank,
  // then the name.
  const std::string unknownRank = std::string("\x48\x00\x00\x00\x00\x04", 6) + "戊";
  // The number before the mark is the byte length of the first field, and the second field follows
  // after one space. In "2@#@甲 3" two bytes give 甲 and the rest gives 3, while a length of 0 or a
  // missing mark leaves the name empty. 丁 fails for a title because he belongs to the organisation
  // but has no entry among its members.
  const Case cases[] = {
      {OrgSetRank, "2@#@甲 3", "\x48" + Id(5) + "\x03", nullptr},
      {OrgSetRank, "0@#@ 3", "", "姓名不能空白"},
      {OrgSetRank, "2@#@甲  ", "", "位阶不能空白"},
      {OrgSetRank, "2@#@甲 6", "", "请输入2~5数字"},
      {OrgSetRank, "2@#@甲 1", "", "请输入2~5数字"},
      {OrgSetRank, "2@#@戊 4", unknownRank, nullptr},
      {OrgSetRank, "2@#@我 2", "", "帮主可以让位，位阶不能改变"},
      {OrgSetRank, "2@#@丙 2", "", "此人不是帮内人"},
      {OrgSetRank, "9@#@甲", "", "位阶不能空白"},  // a length past the text takes the text
      {OrgSetRank, "甲 3", "", "姓名不能空白"},
      {OrgGiveTitle, "2@#@甲 护法", "\x4D" + Id(5) + "护法", nullptr},
      {OrgGiveTitle, "0@#@ 护法", "", "姓名不能空白"},
      {OrgGiveTitle, "18@#@一二三四五六七八九 护法", "", "不可超过八个字"},
      {OrgGiveTitle, "2@#@甲 ", "", "封号不能空白"},
      {OrgGiveTitle, "2@#@戊 护法", "", "此人目前不在线上"},
      {OrgGiveTitle, "2@#@丙 护法", "", "此人不是帮内人"},
      {OrgGiveTitle, "2@#@丁 护法", "", "此人位阶太低，不足封号"},
  };
  for (const Case& c : cases) {
    c.command(true, c.input);
    const std::vector<std::string> none;
    EXPECT_EQ(Sent(), c.sent.empty() ? none : std::vector<std::string>{c.sent}) << c.input;
    EXPECT_EQ(Told(), c.told ? std::vector<std::string>{c.told} : none) << c.input;
    c.command(false, c.input);
    EXPECT_TRUE(Sent().empty());
  }
  // Only the request for the unknown 戊 stored a name, and the cases after it left it alone.
  EXPECT_EQ(OrgManager->rankRequestName, "戊");
}

TEST_F(OrgCommandsTest, MenusTreasuryAndTheTerritoryBid) {
  OrgRankMenu("EditRule");
  EXPECT_TRUE(Sent().empty());
  OrgRankMenu("ViewRank");
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x51\x02", 2)}));
  OrgRuleMenu("ViewRule");
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x51\x03", 2)}));
  // The ViewRule above already used one of the five, so four of these go out and the last is
  // dropped.
  for (int i = 0; i < 5; ++i) OrgRuleMenu("ViewRule");
  EXPECT_EQ(Sent().size(), 4u) << "five requests a second";

  RankWindow& window = LayerAnswer<SocietyPort>(std::make_unique<RankWindow>());
  OrgRuleMenu("ChangeRank");
  ASSERT_TRUE(window.asked);
  // The kept continuation takes the same two-field input as OrgSetRank and refuses 丙 for the same
  // reason.
  window.asked(true, "2@#@丙 2");
  EXPECT_EQ(Told(), (std::vector<std::string>{"此人不是帮内人"})) << "the set-rank checks";

  OrgDrawTreasury(true, 1000);
  OrgDonateTreasury(true, 0x01020304);
  OrgDrawTreasury(false, 5);
  // Byte 1 draws and byte 2 donates, followed by the amount in four bytes, lowest first: 1000 is
  // 0x3E8 and goes out as E8 03 00 00.
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\x49\x01\xE8\x03\x00\x00", 6),
                                              std::string("\x49\x02\x04\x03\x02\x01", 6)}));
  // The bid carries the low byte, 7. With the value 10 further down the high byte is zero and no
  // bid goes out.
  OrgManager->territories[0] = 0x0307;  // territory 7
  OrgBidTerritory(true, 500);
  OrgBidTerritory(true, 0);
  OrgBidTerritory(false, 500);
  OrgBidTerritory(true, 1);
  OrgManager->territories[0] = 10;
  OrgBidTerritory(true, 500);
  // The amount takes eight bytes, lowest first, so 500 is F4 01 and six zeros. A bid of 0 is not
  // sent; 1 is.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        std::string("\x92\x02\x07\xF4\x01\x00\x00\x00\x00\x00\x00", 11),
                        std::string("\x92\x02\x07\x01\x00\x00\x00\x00\x00\x00\x00", 11)}));
}

}  // namespace
