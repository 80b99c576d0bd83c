/*
 * Checks the wedding messages and the combine-partner messages by feeding payloads straight to
 * HandleWedding and HandleCombinePartner. The first fixture builds just a map, two named players
 * and a relay for notices, and the tests read the map's show fields directly. The later tests use
 * the social fixture, where notices, port calls and requests are recorded and taken out by the
 * Take helpers, so each check sees what came since the last one. Payloads begin with the sub-code
 * byte, followed by the fields in the order the handler reads them.
 */
#include "handlers/families/wedding_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/families/combine_partner.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/editions.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// Keeps the text of each notice in order and ignores the number that comes with it.
struct WeddingNotices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

class WeddingHandlerTest : public ::testing::Test {
 protected:
  // Players 11 and 12 are the only ones added here, so any other id, such as 99, stands for a
  // player the client does not hold.
  void SetUp() override {
    MapCtrl.Create();
    PlayerManager.Create();
    link = &LayerAnswer<ShellPort>(std::make_unique<WeddingNotices>());
    RelayNotices(*link);
    for (const auto& [id, name] : {std::pair{11, "张三"}, std::pair{12, "李四"}}) {
      SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(id)), name);
    }
  }
  // The map and the player list are globals, so they are freed here and the next test starts from
  // new ones.
  void TearDown() override { FreeAllGlobals(); }

  WeddingNotices* link = nullptr;
};

TEST_F(WeddingHandlerTest, TheServersShowStartsShortAndAWeddingPlaysItWhole) {
  HandleWedding(std::string(1, char(13)));
  EXPECT_EQ(MapCtrl->ShowStep, 65);
  EXPECT_EQ(MapCtrl->ShowOn, 1);
  EXPECT_EQ(MapCtrl->WeddingBurst, 0);
  // The short show has left the step at 65, so this also proves that a wedding restarts a show
  // that is already on.
  HandleWedding(Bytes{6}.U32(11).U32(12).str());
  EXPECT_EQ(MapCtrl->ShowStep, 0);
  EXPECT_EQ(MapCtrl->WeddingBurst, 1);
  EXPECT_EQ(link->notices, std::vector<std::string>{"恭喜张三与李四结婚"});
}

TEST_F(WeddingHandlerTest, AnUnknownCoupleOrAShortMessageChangesNothing) {
  // Id 11 is held but 99 is not, and one missing player is enough to stop the show and the notice.
  HandleWedding(Bytes{6}.U32(11).U32(99).str());
  EXPECT_EQ(MapCtrl->ShowOn, 0);
  // The second id is missing, so reading it throws before the map is touched.
  EXPECT_THROW(HandleWedding(Bytes{6}.U32(11).str()), RangeError);
  EXPECT_THROW(HandleWedding(""), RangeError);
  EXPECT_EQ(MapCtrl->ShowOn, 0);
  EXPECT_TRUE(link->notices.empty());
}

// The bride carries the right pet from the start, so the first two zeros show that her pet is not
// looked at while the groom's man is on the map. His pet of kind 52015, one off the right kind,
// does not count either.
TEST_F(WeddingHandlerTest, APartnerOnTheMapWithTheWeddingPetDecoratesTheWedding) {
  Twb_ManManager& men = ManManager.Create(1);
  Twb_Man& groom = *men.GetMan(men.AddMan(11));
  Twb_Man& bride = *men.GetMan(men.AddMan(12));
  bride.pet = std::make_unique<Tvwo_Pet>(bride);
  bride.pet->kind = 52016;
  const std::string wedding = Bytes{6}.U32(11).U32(12).str();
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 0) << "the first partner is here without the pet";
  groom.pet = std::make_unique<Tvwo_Pet>(groom);
  groom.pet->kind = 52015;
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 0);
  groom.pet->kind = 52016;
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 1);
  // The handler only ever sets this flag to 1, so the test clears it to see the next message set
  // it again.
  MapCtrl->WeddingOn = 0;
  men.RemoveMan(11);
  HandleWedding(wedding);
  EXPECT_EQ(MapCtrl->WeddingOn, 1) << "the second partner's pet when the first is away";
}

// ---- The whole message, with the social fixture ----

class WeddingTest : public SocialTest {
 protected:
  // Puts the sub-code in front of the fields and lets exceptions through, so tests can expect
  // RangeError.
  void Wed(uint8_t sub, const std::string& fields = {}) {
    HandleWedding(Bytes{sub}.Raw(fields).str());
  }
};

TEST_F(WeddingTest, ABookingTakesTheDepositAndOpensTheGiftChoiceOnce) {
  // 1500 is less than the deposit of 2000, so a successful booking must leave 0 and not wrap the
  // unsigned amount round.
  wb_Role1->money = 1500;
  Wed(2, Bytes().U16(0).str());
  EXPECT_EQ(wb_Role1->money, 1500u);
  EXPECT_EQ(TakeNotices(), Strings{"预约失败"});
  Wed(2, Bytes().U16(3).str());
  EXPECT_EQ(wb_Role1->money, 0u);
  EXPECT_EQ(TakeNotices(),
            (Strings{"预约成功", "请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"}));
  EXPECT_EQ(TakeCalls(), Strings{"OpenWedGift 1 "});
  wb_Role1->money = 5000;
  // A wedding already booked, or a gift window already open, each on its own stops the deposit and
  // the gift choice; only the success notice comes. With both off, 5000 becomes 3000.
  record.weddingBooked = true;
  Wed(2, Bytes().U16(1).str());
  record.weddingBooked = false;
  record.giftOpen = true;
  Wed(2, Bytes().U16(1).str());
  EXPECT_EQ(wb_Role1->money, 5000u);
  EXPECT_EQ(TakeNotices(), (Strings{"预约成功", "预约成功"}));
  EXPECT_TRUE(TakeCalls().empty());
  record.giftOpen = false;
  Wed(2, Bytes().U16(1).str());
  EXPECT_EQ(wb_Role1->money, 3000u) << "the deposit of 2000";
  EXPECT_EQ(TakeCalls(), Strings{"OpenWedGift 1 "});
}

TEST_F(WeddingTest, TheWeddingWindowsGetTheirLists) {
  Wed(1, "list");
  Wed(16, "list");
  Wed(9, "gifts");
  Wed(10, "card");
  Wed(4, Bytes{1}.Raw("names").str());
  // The first failure list arrives while invitationsOpen is unset and yields the failure notice
  // that heads the list below; the second arrives with it set and adds none.
  Wed(4, Bytes{2}.Raw("late").str());
  record.invitationsOpen = true;
  Wed(4, Bytes{2}.Raw("later").str());
  EXPECT_EQ(TakeCalls(), (Strings{"LoadBookings 1 list", "LoadBookings 2 list", "OpenWedGift 2 gifts",
                                  "LoadInvitationCard card", "LoadSuccesses names",
                                  "AddFailures late", "AddFailures later"}));
  // Results 1 to 4 have texts and 5 has none, so the five messages add four notices.
  for (uint8_t result : {1, 2, 3, 4, 5}) Wed(3, Bytes{result}.str());
  EXPECT_EQ(TakeNotices(), (Strings{"发送喜帖失败", "设定抽奖礼品成功", "设定抽奖礼品失败",
                                    "没预约", "婚礼已经结束"}));
}

// The invitation result and the card cut anywhere: without the status byte the result reads no
// further; otherwise the rest goes whole to the window, whose readers check it.
TEST_F(WeddingTest, InvitationResultsAndCardsCutAtEveryLength) {
  // Eight bytes: the kind 1, then each name after its length, 3 for Ann and 2 for Bo. The loop
  // also runs the full length.
  const std::string names = Bytes{1, 3}.Raw("Ann").U8(2).Raw("Bo").str();
  for (size_t length = 0; length <= names.size(); ++length) {
    const std::string cut = names.substr(0, length);
    if (length == 0) {
      EXPECT_THROW(Wed(4, cut), RangeError);
      EXPECT_TRUE(TakeCalls().empty());
    } else {
      Wed(4, cut);
      EXPECT_EQ(TakeCalls(), Strings{"LoadSuccesses " + cut.substr(1)}) << length;
    }
  }
  const std::string card = Bytes().U32(96).ShortText("Ann", 17).Zeros(15).str();
  // The card has no field the handler reads itself, so even length 0 reaches the window as an
  // empty text and nothing throws.
  for (size_t length = 0; length <= card.size(); ++length) {
    Wed(10, card.substr(0, length));
    EXPECT_EQ(TakeCalls(), Strings{"LoadInvitationCard " + card.substr(0, length)}) << length;
  }
}

TEST_F(WeddingTest, TheProposalRefusalAndInvitationNameTheHeldPlayers) {
  AddPlayer(601, "Ann");
  AddPlayer(602, "Bo");
  Wed(5, Bytes().I32(601).str());
  // Player 900 is not held, yet the proposal still opens, with an empty question.
  Wed(5, Bytes().I32(900).str());
  EXPECT_EQ(TakeCalls(),
            (Strings{"OpenAskMarry 601 Me，你愿意和Ann白头偕老，不离不弃，携手共渡一辈子吗？",
                     "OpenAskMarry 900 "}));
  Wed(7, Bytes().I32(601).I32(602).Raw("too soon").str());
  Wed(7, Bytes().I32(601).I32(900).Raw("x").str());
  Wed(8, Bytes().I32(602).U16(1).U16(2).str());
  Wed(8, Bytes().I32(900).U16(1).U16(2).str());
  EXPECT_EQ(TakeNotices(), (Strings{"Ann与Bo拒绝结成连理，too soon", "Bo寄喜帖给你"}));
  // Two of the four bytes after the sender are missing. They are never used, but skipping them
  // still demands that they are there.
  EXPECT_THROW(Wed(8, Bytes().I32(602).U16(1).str()), RangeError);
}

TEST_F(WeddingTest, DivorceAsksClearsTheSpouseAndTellsTheCouple) {
  AddPlayer(601, "Ann");
  AddPlayer(602, "Bo");
  Wed(11, Bytes().I32(601).str());
  ASSERT_TRUE(BoxAsks("Ann提出离婚的要求，你答应吗？"));
  AnswerBox(true);
  EXPECT_EQ(TakeCalls(), Strings{"AnswerDivorceRequest 1 601"});
  wb_Role1->spouseName = "Ann";
  // Neither player is held, so no notice comes, but the agreement still clears the own spouse's
  // name.
  Wed(12, Bytes().I32(800).I32(900).U8(1).str());
  EXPECT_EQ(wb_Role1->spouseName, "");
  EXPECT_TRUE(TakeNotices().empty());
  wb_Role1->spouseName = "Ann";
  // The answer byte is missing and the read throws before the name is cleared.
  EXPECT_THROW(Wed(12, Bytes().I32(601).I32(602).str()), RangeError);
  EXPECT_EQ(wb_Role1->spouseName, "Ann");
  Wed(12, Bytes().I32(601).I32(602).U8(0).str());
  Wed(12, Bytes().I32(601).I32(602).U8(1).str());
  EXPECT_EQ(TakeNotices(), (Strings{"Ann与Bo不同意离婚", "Ann与Bo同意离婚"}));
}

// Three blanks are stored as they came and still set the id to 0. Eighteen letters are cut to 16,
// and since that name is not blank the id 602 stays until an empty name arrives.
TEST_F(WeddingTest, BlankNamesEndTheBondsAndLongOnesAreCut) {
  wb_Role1->spouseId = 601;
  wb_Role1->partnerId = 602;
  Wed(14, "   ");
  EXPECT_EQ(wb_Role1->spouseName, "   ");
  EXPECT_EQ(wb_Role1->spouseId, 0);
  Wed(15, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(wb_Role1->partnerName, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(wb_Role1->partnerId, 602);
  Wed(15, "");
  EXPECT_EQ(wb_Role1->partnerId, 0);
}

TEST_F(WeddingTest, TheDieForLoveQuestionGoesToThePanel) {
  Wed(17, Bytes().I32(900).str());
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get());
  AddPlayer(601, "Ann");
  Wed(17, Bytes().I32(601).str());
  ASSERT_TRUE(BoxAsks("你是否肯为了爱你眼前的人而死？"));
  AnswerBox(true);
  EXPECT_EQ(TakeCalls(), Strings{"AnswerDieForLove 1"});
}

TEST_F(WeddingTest, ReferralsAndBonusPoints) {
  AddPlayer(601, "Ann");
  AddPlayer(602, "Bo");
  // The three cases are an unknown second player, both known, and an unknown first player. The
  // first gives the general text, and the last starts with Bo's name alone.
  Wed(18, Bytes{1}.I32(601).I32(900).str());
  Wed(18, Bytes{1}.I32(601).I32(602).str());
  Wed(18, Bytes{1}.I32(900).I32(602).str());
  EXPECT_EQ(record.lines,
            (Strings{"推荐介绍人成功，对方获得回馈红利 1 点@11",
                     "Ann推荐优质玩家Bo，获得回馈红利 1 点@11", "Bo，获得回馈红利 1 点@11"}));
  // A refusal is told only when the first id is the own role; the same message for 601 stays
  // silent.
  Wed(18, Bytes{0}.I32(kOwnId).I32(602).str());
  Wed(18, Bytes{0}.I32(601).I32(602).str());
  Wed(19, Bytes{1}.U16(12).str());
  Wed(19, Bytes{0}.U16(3).str());
  EXPECT_EQ(
      TakeNotices(),
      (Strings{"你不是新玩家或尚未储值或已推荐过", "兑换成功，剩余红利点数：12",
               "玩家可至灯笼中的装备，点选”其它”查看及核对物品", "红利点数不足，剩余红利点数：3"}));
}

TEST_F(WeddingTest, TheReferrerPromptHoldsTheRegionPrefixAndLeavesTheScreenFree) {
  // The edition flags are globals, so they are saved here and put back below for the tests that
  // follow.
  const uint8_t saved[] = {EditionTD, EditionJF, EditionSC, EditionHK};
  EditionTD = EditionJF = EditionSC = EditionHK = 0;
  Wed(20);
  EXPECT_EQ(TextInputForm->TextEditor->RawText, "GN");
  EXPECT_EQ(TextInputForm->Prompt, "请输入介绍人游戏帐号(※请填完整十码)");
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  // With both flags set the prefix is JF, because it is checked before HK.
  EditionJF = 1;
  EditionHK = 1;
  Wed(20);
  EXPECT_EQ(TextInputForm->TextEditor->RawText, "JF");
  TextInputForm->Confirm();
  EditionTD = saved[0], EditionJF = saved[1], EditionSC = saved[2], EditionHK = saved[3];
  Wed(21);
  EXPECT_EQ(TextInputForm->TextEditor->RawText, "");
  TextInputForm->Cancel();
  record.bonusOpen = true;
  Wed(21);
  EXPECT_EQ(TakeCalls(), (Strings{"OpenBonusForm 1", "OpenBonusForm 1", "EnterReferrerAccount 1 JF",
                                  "OpenBonusForm 1", "EnterReferrerName 0 ", "OpenBonusForm 1"}));
}

TEST_F(WeddingTest, ThePartnerIsInvitedOnlyWhileTheOptionIsOn) {
  AddMan(601, "Ann");
  // With the option off the invitation leaves no trace: no box opens and no inviter is kept.
  record.roleOption11 = 0;
  HandleCombinePartner(Bytes{1}.I32(601).str());
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get());
  EXPECT_EQ(FamilyStates().combineInviter, 0);
  record.roleOption11 = 1;
  HandleCombinePartner(Bytes{1}.I32(601).str());
  ASSERT_TRUE(BoxAsks("Ann想要邀你成为合体对象"));
  AnswerBox(false);
  // The four bytes 59 02 00 00 are Ann's id with the low byte first: 0x0259 is 601.
  EXPECT_EQ(TakeRequests(), Strings{"90 02 59 02 00 00 02"});
}

TEST_F(WeddingTest, PartnerResultsNameTheManOnTheMapAndKeepTheValues) {
  AddMan(601, "Ann");
  for (uint8_t sub : {2, 3, 8, 10}) HandleCombinePartner(Bytes{sub}.I32(601).str());
  for (uint8_t sub : {4, 5, 6, 7}) HandleCombinePartner(Bytes{sub}.str());
  // Nobody with id 900 is on the map, and this message gives no notice; only the partner id
  // changes.
  HandleCombinePartner(Bytes{9}.I32(900).str());
  EXPECT_EQ(wb_Role1->partnerId, 900);
  // 255 must come out as 255, which a signed byte would turn into -1. The next message carries
  // only the first value, so the cooperation becomes 7 and the rapport stays 0.
  HandleCombinePartner(Bytes{11}.I32(601).U8(255).U8(0).str());
  HandleCombinePartner(Bytes{12}.U8(7).str());
  EXPECT_EQ(
      TakeNotices(),
      (Strings{"Ann对你使用感情培养指令", "Ann与你取消合体关系", "Ann已有其他合体对象",
               "指定Ann成为合体对象失败", "使用感情培养指令成功", "合体对象不在线上", "配合度不足",
               "您没有合体对象", "目前的配合度:255 目前默契值:0", "目前的配合度:7"}));
  EXPECT_EQ(wb_Role1->partnerId, 601);
  EXPECT_EQ(wb_Role1->rapport, 0);
  EXPECT_EQ(wb_Role1->cooperation, 7);
  // Without the man on the map the partner is kept, and nothing more.
  HandleCombinePartner(Bytes{11}.I32(900).U8(9).U8(9).str());
  EXPECT_EQ(wb_Role1->partnerId, 900);
  EXPECT_EQ(wb_Role1->cooperation, 7);
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
