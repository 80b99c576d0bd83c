// Organisations (78 to 92) and the diplomacy, news and rank-list kinds of message 173.
#include "handlers/core/social/org_handlers.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "handlers/core/social/org_war.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Drives the organisation handlers with hand-built payloads and checks three things after them:
// the records they change, the notices they show and the window calls they make. The fixture gives
// the own role an organisation with two members, Ann leading in place 0 and Bo in place 1. A
// member place is a pair of player id and rank, and id 0 marks it free. TakeNotices and TakeCalls
// are compared with whole lists, so a message that must stay silent is proved by its absence from
// them.
constexpr uint16_t kOrg = 12, kOtherOrg = 13;
constexpr int32_t kOrgA = 601, kOrgB = 602, kOrgC = 603;

class OrgTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    Twb_Organization& org = *OrgManager->GetOrganisation(OrgManager->AddOrganisation(kOrg));
    org.name = "Tigers";
    org.members[0] = {kOrgA, 1};
    org.members[1] = {kOrgB, 2};
    AddPlayer(kOrgA, "Ann").orgId = kOrg;
    AddPlayer(kOrgB, "Bo").orgId = kOrg;
    // This sets the own role's organisation only. The own player's record has its own orgId, which
    // a test must set itself when the own player acts as a member.
    wb_Role1->SetOrgId(kOrg);
  }
  Twb_Organization& Org() const {
    // The organisation is looked up anew at each call and dereferenced unchecked, so it must still
    // exist.
    return *OrgManager->GetOrganisation(OrgManager->GetIndexById(kOrg));
  }
  // Builds a diplomacy message: the kind, then the head bytes, then the name up to the end.
  // Answers carry one head byte, 0 for refused and 1 for accepted; the other kinds used here pass
  // an empty head.
  void War(uint8_t kind, std::initializer_list<uint8_t> head, const std::string& name) {
    HandleOrgWar(Bytes{kind}.Raw(std::string(head.begin(), head.end())).Raw(name).str());
  }
};

TEST_F(OrgTest, ARecommendationCountsForTheRecommendedOrTellsTheRecommender) {
  wb_Role1->attr251 = 3;
  // The first id recommends the second. When the own role is the recommender, attr251 drops to 0
  // and the success notice appears, while the own count stays at 0 even though he named himself.
  HandleOrgRecommend(Bytes().I32(kOwnId).I32(kOwnId).str());
  EXPECT_EQ(wb_Role1->attr251, 0);
  EXPECT_EQ(wb_Role1->orgRecommendCount, 0);
  // From 254 the first recommendation reaches 255 and the second stays there instead of wrapping
  // to 0, so both notices say 255. The third names Bo and leaves the own count alone.
  wb_Role1->orgRecommendCount = 254;
  HandleOrgRecommend(Bytes().I32(kOrgA).I32(kOwnId).str());
  HandleOrgRecommend(Bytes().I32(kOrgA).I32(kOwnId).str());
  HandleOrgRecommend(Bytes().I32(kOrgA).I32(kOrgB).str());
  EXPECT_EQ(wb_Role1->orgRecommendCount, 255);
  EXPECT_EQ(TakeNotices(),
            (Strings{"推举成功", "有人推举你，目前举荐值是255", "有人推举你，目前举荐值是255"}));
}

TEST_F(OrgTest, AFoundedOrganisationHoldsItsLeaderAndItsName) {
  wb_Role1->orgRecommendCount = 4;
  HandleOrgFounded(Bytes().I32(kOwnId).U16(kOtherOrg).Raw("Dragons").str());
  const Twb_Organization* org = OrgManager->GetOrganisation(OrgManager->GetIndexById(kOtherOrg));
  ASSERT_NE(org, nullptr);
  EXPECT_EQ(org->name, "Dragons");
  // The founder takes place 0 with rank 1, and founding uses up the recommendations collected so
  // far.
  EXPECT_EQ(org->members[0], (std::pair<int32_t, int32_t>{kOwnId, 1}));
  EXPECT_EQ(wb_Role1->GetOrgId(), kOtherOrg);
  EXPECT_EQ(Player(kOwnId)->orgName, "Dragons");
  EXPECT_EQ(wb_Role1->orgRecommendCount, 0);
  wb_Role1->orgRecommendCount = 4;
  // Another player founding an organisation neither resets the own count nor shows a notice; this
  // founder is not even a held player.
  HandleOrgFounded(Bytes().I32(kOrgC).U16(14).Raw("Ghosts").str());
  EXPECT_EQ(wb_Role1->orgRecommendCount, 4);
  EXPECT_EQ(TakeNotices(), Strings{"Me创立Dragons组织"});
}

TEST_F(OrgTest, RankChangesFillTheLowestFreePlaceAndRankFiveFreesIt) {
  AddPlayer(kOrgC, "Cy");
  HandleOrgRankChange(Bytes().I32(kOrgC).U8(3).U16(kOrg).str());
  // Ann and Bo hold places 0 and 1, so Cy gets place 2.
  EXPECT_EQ(Org().members[2], (std::pair<int32_t, int32_t>{kOrgC, 3}));
  EXPECT_EQ(Player(kOrgC)->orgId, kOrg);
  HandleOrgRankChange(Bytes().I32(kOrgC).U8(4).U16(kOrg).str());
  // A member already listed keeps his place and only his rank is rewritten; a second entry in
  // place 3 would be a duplicate.
  EXPECT_EQ(Org().members[2], (std::pair<int32_t, int32_t>{kOrgC, 4}));
  EXPECT_EQ(Org().members[3].first, 0);
  HandleOrgRankChange(Bytes().I32(kOrgC).U8(5).U16(kOrg).str());
  // Rank 5 clears the id but leaves the old rank 4 behind, so a free place must be recognised by
  // its id and not by its rank.
  EXPECT_EQ(Org().members[2], (std::pair<int32_t, int32_t>{0, 4}));
  // An absent member is told by the name the expel window kept.
  SceneCtrl->pendingMemberName = "Ghost";
  HandleOrgRankChange(Bytes().I32(700).U8(2).U16(kOrg).str());
  EXPECT_EQ(TakeNotices(), (Strings{"Cy在帮里的位阶改变", "Cy在帮里的位阶改变",
                                    "Cy在帮里的位阶改变", "Ghost在帮里的位阶改变"}));
  // Without the organisation's record the member's organisation is set before the drop.
  EXPECT_THROW(HandleOrgRankChange(Bytes().I32(kOrgC).U8(2).U16(99).str()), RangeError);
  EXPECT_EQ(Player(kOrgC)->orgId, 99);
}

TEST_F(OrgTest, TheLeaderHandsOverOrIsRecalled) {
  HandleOrgLeaderHandover(Bytes().I32(kOrgA).I32(kOrgB).U16(kOrg).str());
  EXPECT_EQ(Org().members[0], (std::pair<int32_t, int32_t>{kOrgB, 1}));
  // Bo moves up to place 0 and his old place loses its id but keeps rank 2. A recall, further
  // down, clears both numbers.
  EXPECT_EQ(Org().members[1], (std::pair<int32_t, int32_t>{0, 2}));
  // Player 800 is not held: the handover is still told, with nothing where the new leader's name
  // belongs.
  HandleOrgLeaderHandover(Bytes().I32(kOrgA).I32(800).U16(kOrg).str());
  EXPECT_EQ(TakeNotices(),
            (Strings{"「Tigers」的Ann将帮主的位置让给Bo", "「Tigers」的Ann将帮主的位置让给"}));
  // Puts the two members back, since the handovers have changed the places the recall starts from.
  Org().members[0] = {kOrgA, 1};
  Org().members[1] = {kOrgB, 2};
  HandleOrgLeaderRecalled(Bytes().I32(kOrgA).I32(kOrgB).U16(kOrg).str());
  EXPECT_EQ(Org().members[0], (std::pair<int32_t, int32_t>{kOrgB, 1}));
  EXPECT_EQ(Org().members[1], (std::pair<int32_t, int32_t>{0, 0}));
  EXPECT_EQ(TakeNotices(), Strings{"Ann的帮主位置被罢免，由Bo来继任"});
  // Unlike the handover, a recall in which either player is absent shows nothing.
  HandleOrgLeaderRecalled(Bytes().I32(kOrgA).I32(800).U16(kOrg).str());
  HandleOrgLeaderRecalled(Bytes().I32(800).I32(kOrgB).U16(kOrg).str());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_THROW(HandleOrgLeaderRecalled(Bytes().I32(kOrgA).I32(kOrgB).U16(99).str()), RangeError);
  EXPECT_THROW(HandleOrgLeaderHandover(Bytes().I32(kOrgA).I32(kOrgB).U16(99).str()), RangeError);
}

TEST_F(OrgTest, JoiningLeavingAndExpulsionSetTheOrganisationOfPresentPlayers) {
  AddPlayer(kOrgC, "Cy");
  // The answer byte is 0 for refused and 1 for joined. The 2 that follows changes and tells
  // nothing, so Cy stays with the Tigers and does not move to organisation 13.
  HandleOrgJoinAnswer(Bytes().I32(kOrgC).U8(0).U16(kOrg).str());
  HandleOrgJoinAnswer(Bytes().I32(kOrgC).U8(1).U16(kOrg).str());
  HandleOrgJoinAnswer(Bytes().I32(kOrgC).U8(2).U16(kOtherOrg).str());
  EXPECT_EQ(Player(kOrgC)->orgId, kOrg);
  EXPECT_EQ(Player(kOrgC)->orgName, "Tigers");
  HandleOrgExpelled(Bytes().I32(kOrgA).I32(kOrgC).str());
  EXPECT_EQ(Player(kOrgC)->orgId, 0);
  // An absent actor, or one of another organisation, is not told about.
  Player(kOrgC)->orgId = kOrg;
  // The expulsion itself still takes effect without a known actor: Cy's organisation is reset
  // before each of these calls and is 0 again at the end.
  HandleOrgExpelled(Bytes().I32(900).I32(kOrgC).str());
  Player(kOrgC)->orgId = kOrg;
  Player(kOrgB)->orgId = kOtherOrg;
  HandleOrgExpelled(Bytes().I32(kOrgB).I32(kOrgC).str());
  Player(kOrgB)->orgId = kOrg;
  EXPECT_EQ(Player(kOrgC)->orgId, 0);
  SceneCtrl->pendingMemberName = "Far";
  // The notice needs an actor whose player record belongs to the own organisation, and SetUp did
  // not fill this one in. Player 900 is absent, so his name comes from pendingMemberName.
  Player(kOwnId)->orgId = kOrg;
  HandleOrgExpelled(Bytes().I32(kOwnId).I32(900).str());
  HandleOrgLeft(Bytes().I32(kOrgB).str());
  // Leaving clears id and rank together, unlike rank 5 in a rank change.
  EXPECT_EQ(Org().members[1], (std::pair<int32_t, int32_t>{0, 0}));
  EXPECT_EQ(Player(kOrgB)->orgId, 0);
  // An absent member leaves every record as it is, even the own role's.
  PlayerManager->RemovePlayer(kOwnId);
  HandleOrgLeft(Bytes().I32(kOwnId).str());
  EXPECT_EQ(TakeNotices(), (Strings{"Cy拒绝加入组织", "Cy同意加入组织", "Ann将Cy逐出组织",
                                    "Me将Far逐出组织", "Bo已经脱离组织"}));
}

TEST_F(OrgTest, FundsTitlesRecallVotesAndTheWindows) {
  // 3000000000 does not fit a signed 32-bit number, so the own money must be read unsigned. The
  // organisation's fund is signed 64-bit and is shown as -5.
  HandleOrgFunds(Bytes().U32(3000000000u).U64(uint64_t(-5)).str());
  EXPECT_EQ(wb_Role1->money, 3000000000u);
  // The receiver 900 is not held, which does not matter because the notice names only the giver
  // and the title.
  HandleOrgTitle(Bytes().I32(kOrgA).I32(900).Raw("Hero").str());
  // Vote code 1 casts the recall vote and 2 withdraws it; 4 shows nothing.
  HandleOrgRecallVote(Bytes{1}.str());
  HandleOrgRecallVote(Bytes{2}.str());
  HandleOrgRecallVote(Bytes{4}.str());
  EXPECT_EQ(TakeNotices(), (Strings{"目前尚余：3000000000 组织尚余：-5", "Ann赠与'Hero'封号",
                                    "Me投下罢免票", "Me撤销罢免"}));
  // The invitation window gets the name and the data joined by "@#@". The second request comes
  // from a player who is not held, so no window opens for it.
  HandleOrgJoinRequest(Bytes().I32(kOrgA).Raw("data").str());
  HandleOrgJoinRequest(Bytes().I32(900).Raw("data").str());
  HandleOrgRankView(Bytes().U16(3).U64(40).U16(5).Raw("ranks").str());
  HandleOrgRules(Bytes{1, 2}.Raw("ok").str());
  HandleOrgMembersOnline("members");
  EXPECT_EQ(TakeCalls(), (Strings{"ShowOrgInvitation Ann@#@data", "ShowRanks 3 40 5 ranks",
                                  std::string("ShowRules \1\2ok"), "ShowMembers members"}));
  // The second 16-bit number is missing after the 64-bit one, and the message is refused.
  EXPECT_THROW(HandleOrgRankView(Bytes().U16(3).U64(40).str()), RangeError);
}

TEST_F(OrgTest, WarHelpPeaceAndAllianceAreAskedAndAnswered) {
  // The partner's name is stored before the box is answered. The answer then carries yes or no
  // first and the matter second: 1 for war, 4 for an alliance.
  War(1, {}, "Wolves");
  ASSERT_TRUE(BoxAsks("Wolves向我方宣战，是否接受？"));
  AnswerBox(true);
  War(8, {}, "Bears");
  ASSERT_TRUE(BoxAsks("Bears向我方要求结盟，是否接受？"));
  AnswerBox(false);
  EXPECT_EQ(TakeCalls(), (Strings{"SetDiplomacyPartner Wolves", "AnswerOrgDiplomacy 1 1",
                                  "SetDiplomacyPartner Bears", "AnswerOrgDiplomacy 0 4"}));
  // Answers: to the own request while one was sent, else as the own organisation's answer.
  War(4, {0}, "Wolves");
  EXPECT_EQ(record.orgWarRequest, 0);
  // With a request outstanding the same sort of answer is read as the other side's, so the notice
  // starts with Wolves, and the request moves on to 2. The answer of kind 7 that follows finds 2
  // and is again told as the own side's.
  record.orgWarRequest = 1;
  War(5, {1}, "Wolves");
  EXPECT_EQ(record.orgWarRequest, 2);
  War(7, {1}, "Bears");
  War(9, {}, "Bears");
  // Kinds 0 and 18 are passed over without a notice, even when a head byte and a name follow.
  War(0, {}, "None");
  War(18, {1}, "None");
  EXPECT_EQ(TakeNotices(), (Strings{"我方不接受Wolves宣战", "Wolves接受我方求援",
                                    "我方接受Bears挡幅", "Bears与Tigers解除同盟"}));
  // Nothing follows the kind, so the answer byte cannot be read.
  EXPECT_THROW(War(6, {}, ""), RangeError);
}

TEST_F(OrgTest, NewsAndTheRankListGoToTheirWindows) {
  War(10, {}, "news");
  War(10, {}, "more");
  SceneCtrl->choiceListRequest = 1;
  // The list's bytes reach the window unchanged, control bytes included, and the pending request
  // is cleared.
  War(16, {}, "\2\1a");
  EXPECT_EQ(SceneCtrl->choiceListRequest, 0);
  EXPECT_EQ(TakeCalls(), (Strings{"ShowNews news", "ShowNews more", "ShowChoiceList 14 \2\1a"}));
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
