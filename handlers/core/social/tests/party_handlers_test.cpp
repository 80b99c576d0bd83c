// Parties and their teams on the map (42 to 47), the champion marks of 47, duels (50) and the
// size-up answer (117).
#include "handlers/core/social/party_handlers.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "handlers/core/social/duel_handlers.h"
#include "handlers/tests/social_fixture.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_dialogs.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Plays party, duel and size-up messages against real managers and checks that their records
// agree. A party is found by its id and a map team by its leader's id, while players and men point
// back to them, so joining, leaving and disbanding have to change several places together. Message
// 47 also carries champion lists and switches behind other sub-codes, and message 50 hands some
// codes to other features. Order matters within a test, since later steps build on the parties,
// lists and looks that earlier ones left behind.
constexpr int32_t kLeader = 601, kMember = 602, kThird = 603;
constexpr uint16_t kParty = 7;

class PartyTest : public SocialTest {
 protected:
  void Form(int32_t leader, uint16_t party, const std::string& name) {
    // The name runs to the end of the payload, without a length in front.
    HandlePartyUpdate(Bytes().I32(leader).U16(party).Raw(name).str());
  }
  void Join(int32_t member, int32_t leader) {
    // Sub-code 1 is a member who accepted: first his id, then the leader's.
    HandlePartyJoinAnswer(Bytes{1}.I32(member).I32(leader).str());
  }
  Twb_Party* Party(uint16_t id) const {
    // Gives null for an id that no party has, which the tests use to prove that a party has ended.
    return PartyManager->GetParty(PartyManager->GetIndexById(id));
  }
  Twb_Group* Team(int32_t leader) const { return GroupManager->FindGroup(leader); }
};

TEST_F(PartyTest, AFormedPartyHoldsItsLeaderAndTheTeamWalksOnTheMap) {
  AddMan(kLeader, "Lead");
  AddMan(kMember, "Mem");
  Form(kLeader, kParty, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  ASSERT_NE(Party(kParty), nullptr);
  // The name sent has 26 letters and only the first 20 are kept.
  EXPECT_EQ(Party(kParty)->name, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(Party(kParty)->leader, Player(kLeader));
  EXPECT_EQ(Player(kLeader)->partyId, kParty);
  ASSERT_NE(Team(kLeader), nullptr);
  Join(kMember, kLeader);
  EXPECT_EQ(Player(kMember)->partyId, kParty);
  // The leader is not counted, so one joined member gives 1, both in the party and in the map
  // team.
  EXPECT_EQ(Party(kParty)->memberCount, 1);
  EXPECT_EQ(Team(kLeader)->count, 1);
  // The own man is not in this team yet, so another's joining is not his concern.
  EXPECT_TRUE(TakeNotices().empty());
  // The own man joining is told; another joining the own team is told by name.
  Join(kOwnId, kLeader);
  // Player 603 does not exist at this point and the message shows nothing. Once he has been added,
  // the same message is told by name.
  Join(kThird, kLeader);
  AddMan(kThird, "Third");
  Join(kThird, kLeader);
  EXPECT_EQ(TakeNotices(), (Strings{"你已经加入队伍", "Third 加入你方队伍"}));
  // A new name reaches the team the leader leads already.
  Form(kLeader, kParty, "Renamed");
  EXPECT_EQ(Team(kLeader)->name, "Renamed");
}

TEST_F(PartyTest, AnExistingPartyIdStartsAfreshAndItsOldMembersLoseIt) {
  AddPlayer(kLeader, "Lead");
  AddPlayer(kMember, "Mem");
  AddPlayer(kThird, "New");
  Form(kLeader, kParty, "Old");
  Join(kMember, kLeader);
  // Party 7 passes to a new leader. The former leader and member must lose the id, or they would
  // seem to belong to the new party.
  Form(kThird, kParty, "Fresh");
  EXPECT_EQ(Player(kLeader)->partyId, 0);
  EXPECT_EQ(Player(kMember)->partyId, 0);
  EXPECT_EQ(Player(kThird)->partyId, kParty);
  EXPECT_EQ(Party(kParty)->memberCount, 0);
  EXPECT_EQ(Party(kParty)->name, "Fresh");
}

TEST_F(PartyTest, KickedLeftAndDisbandedMembersLoseTheirPartyAndTeam) {
  AddMan(kLeader, "Lead");
  AddMan(kMember, "Mem");
  Form(kLeader, kParty, "P");
  Join(kMember, kLeader);
  Join(kOwnId, kLeader);
  TakeNotices();
  HandlePartyKicked(Bytes().I32(kMember).str());
  EXPECT_EQ(Player(kMember)->partyId, 0);
  EXPECT_EQ(Player(kLeader)->partyId, kParty);
  // Two had joined and one was kicked, so the own man is the one left. Another member's removal
  // shows no notice.
  EXPECT_EQ(Party(kParty)->memberCount, 1);
  EXPECT_EQ(Team(kLeader)->count, 1);
  EXPECT_TRUE(TakeNotices().empty());
  HandlePartyKicked(Bytes().I32(kOwnId).str());
  // The own team pointer must be cleared together with the membership, or the own man would still
  // appear to be in the team.
  EXPECT_EQ(GroupManager->ownGroup, nullptr);
  EXPECT_EQ(TakeNotices(), Strings{"你已被踢出队伍"});
  // The leader leaving ends the party, and on the map his team.
  Join(kMember, kLeader);
  HandlePartyLeft(Bytes().I32(kLeader).str());
  EXPECT_EQ(Party(kParty), nullptr);
  EXPECT_EQ(Player(kMember)->partyId, 0);
  EXPECT_EQ(Team(kLeader), nullptr);
  // The member's man has to let go of the team as well, because his pointer would otherwise lead
  // to a team that has ended.
  EXPECT_EQ(ManManager->GetManById(kMember)->group, nullptr);
  Form(kLeader, kParty, "Again");
  HandlePartyDisbanded(Bytes().I32(kLeader).str());
  EXPECT_EQ(Party(kParty), nullptr);
  EXPECT_EQ(Team(kLeader), nullptr);
  // The own man was kicked earlier and has not joined again, yet his leaving is still told. It is
  // the single notice here: the leader's leaving and the disbanding before it showed none.
  HandlePartyLeft(Bytes().I32(kOwnId).str());
  EXPECT_EQ(TakeNotices(), Strings{"你已经离开队伍"});
}

TEST_F(PartyTest, AnInvitationIsRefusedAtOnceOrAskedOrToldFailedByTheOwnState) {
  // No man of the inviter on the own map: refused at once.
  AddMan(5001, "Far", 2);
  HandlePartyInvitation(Bytes().I32(5001).str());
  // The refusal begins with 2D, which is 45, and a zero, followed by the inviter 5001 = 0x1389 as
  // four bytes, lowest first: 89 13 00 00.
  EXPECT_EQ(TakeRequests(), Strings{"2D 00 89 13 00 00"});
  // Reachable, but a store window is open: told, nothing sent.
  AddMan(kLeader, "Lead");
  Form(kLeader, kParty, "Tigers");
  // Each hindrance is set alone and removed before the next, so each failure notice has exactly
  // one cause.
  record.storeOpen = true;
  HandlePartyInvitation(Bytes().I32(kLeader).str());
  EXPECT_EQ(TakeNotices(), Strings{"Lead邀你加入队伍失败"});
  record.storeOpen = false;
  ComposeChooser.Create();  // so is the composition chooser
  HandlePartyInvitation(Bytes().I32(kLeader).str());
  EXPECT_EQ(TakeNotices(), Strings{"Lead邀你加入队伍失败"});
  ComposeChooser.Free();
  SceneCtrl->effectBusy = true;
  HandlePartyInvitation(Bytes().I32(kLeader).str());
  EXPECT_EQ(TakeNotices(), Strings{"Lead邀你加入队伍失败"});
  SceneCtrl->effectBusy = false;
  // Disguised as an event figure: no answer at all.
  for (const auto& [look, disguised] : {std::pair{10, false},
                                        {11, true},
                                        {18, true},
                                        {19, false},
                                        {137, false},
                                        {138, true},
                                        {145, true},
                                        {146, false}}) {
    // Looks 11 to 18 and 138 to 145 count as disguised. The table tries both ends of each range
    // and the neighbours just outside: 10, 19, 137 and 146.
    Player(kOwnId)->look = uint8_t(look);
    HandlePartyInvitation(Bytes().I32(kLeader).str());
    EXPECT_EQ(BoxAsks("Tigers小队队长Lead 想邀你加入队伍，接受吗？"), !disguised) << look;
    // The box has to be closed before the next look, or a disguised case would find the one left
    // open.
    if (!disguised) AnswerBox(false);
  }
  Player(kOwnId)->look = 0;
  EXPECT_TRUE(TakeRequests().empty());
  // Throws away the refusals just given, so that the later check sees the acceptance alone.
  TakeCalls();
  // The box stands somewhere in (150..499, 100..299).
  OKCancelForm->SetLeft(0);
  // Zero lies outside both ranges, so the values checked below prove that the invitation itself
  // moved the box.
  OKCancelForm->SetTop(0);
  HandlePartyInvitation(Bytes().I32(kLeader).str());
  ASSERT_TRUE(BoxAsks("Tigers小队队长Lead 想邀你加入队伍，接受吗？"));
  EXPECT_GE(OKCancelForm->Left, 150);
  EXPECT_LT(OKCancelForm->Left, 500);
  EXPECT_GE(OKCancelForm->Top, 100);
  EXPECT_LT(OKCancelForm->Top, 300);
  AnswerBox(true);
  EXPECT_EQ(TakeCalls(), Strings{"AnswerPartyInvitation 1 601"});
  // One who leads no team asks nothing.
  AddMan(kMember, "Lone");
  HandlePartyInvitation(Bytes().I32(kMember).str());
  // The inviter has no party whose name could be shown, so neither a box nor a notice nor a
  // request follows.
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PartyTest, ARefusalIsToldToTheLeaderOnly) {
  AddPlayer(kMember, "Mem");
  // Of the three refusals, the first is addressed to another leader and the last comes from a
  // player who is not held. Only the middle one can be told.
  HandlePartyJoinAnswer(Bytes{2}.I32(kMember).I32(kLeader).str());
  HandlePartyJoinAnswer(Bytes{2}.I32(kMember).I32(kOwnId).str());
  HandlePartyJoinAnswer(Bytes{2}.I32(kThird).I32(kOwnId).str());
  EXPECT_EQ(TakeNotices(), Strings{"Mem 拒绝加入你的队伍"});
}

TEST_F(PartyTest, ChampionMarksFillTheirListsAndAFirstZeroIsKeptAsOne) {
  HandlePartyJoinAnswer(Bytes{3}.U16(44).str());
  EXPECT_EQ(OrgManager->firstOrgId, 44);
  // A lone 0 becomes {1, 0, 0}: just the first place is changed to 1, and places that were not
  // sent stay 0.
  HandlePartyJoinAnswer(Bytes{4}.I32(0).str());
  EXPECT_EQ(PlayerManager->topIds, (std::array<int32_t, 3>{1, 0, 0}));
  // This list has three places, so the fourth id, 14, is ignored. The list of sub-code 10 has
  // four.
  HandlePartyJoinAnswer(Bytes{4}.I32(11).I32(12).I32(13).I32(14).str());
  EXPECT_EQ(PlayerManager->topIds, (std::array<int32_t, 3>{11, 12, 13}));
  HandlePartyJoinAnswer(Bytes{9}.I32(21).I32(22).str());
  EXPECT_EQ(PlayerManager->specialIds, (std::array<int32_t, 3>{21, 22, 0}));
  HandlePartyJoinAnswer(Bytes{10}.I32(0).I32(32).I32(33).I32(34).str());
  EXPECT_EQ(PlayerManager->rankedIds, (std::array<int32_t, 4>{1, 32, 33, 34}));
  // A negative id drops the list whole.
  EXPECT_THROW(HandlePartyJoinAnswer(Bytes{9}.I32(5).I32(-5).str()), RangeError);
  // The 5 ahead of the negative id is not stored either; the old list stays complete.
  EXPECT_EQ(PlayerManager->specialIds, (std::array<int32_t, 3>{21, 22, 0}));
}

// Sub-code 5: the school lists; a body cut short still fills the school's list, with zeros.
TEST_F(PartyTest, SchoolChampionListsReadACutBodyAsZerosAndRefuseNegativeIds) {
  const size_t row25 = 0;  // sect 25 has the first row
  // Three ids follow the four head bytes. After them and two more bytes comes 77, which ends up as
  // the founder.
  HandlePartyJoinAnswer(Bytes{5, 2, 25, 3}.I32(41).I32(42).I32(43).U8(150).U8(1).I32(77).str());
  EXPECT_EQ(FactionManager->titleHolders[row25][2], 43);
  EXPECT_EQ(FactionManager->founderId, 77);
  // One id arrives where the head leaves room for three. The missing ones are read as 0 and
  // replace what the row held, such as the 43 from before.
  HandlePartyJoinAnswer(Bytes{5, 1, 25, 3}.I32(51).str());
  EXPECT_EQ(FactionManager->titleHolders[row25][0], 51);
  EXPECT_EQ(FactionManager->titleHolders[row25][1], 0);
  EXPECT_EQ(FactionManager->titleHolders[row25][2], 0);
  EXPECT_THROW(HandlePartyJoinAnswer(Bytes{5, 1, 25, 1}.I32(-51).str()), RangeError);
  // The negative id is refused before the row is touched, so 51 is still there.
  EXPECT_EQ(FactionManager->titleHolders[row25][0], 51);
}

TEST_F(PartyTest, TheSwitchesAndTheFigureOfTheFirstTitleHolder) {
  const auto run = [](std::initializer_list<uint8_t> bytes) {
    HandlePartyJoinAnswer(Bytes(bytes).str());
  };
  // Value 1 turns the switch on and 2 turns it off; 3 leaves it as it was.
  run({6, 1});
  EXPECT_EQ(FactionManager->featureSwitch, 1);
  run({6, 3});
  EXPECT_EQ(FactionManager->featureSwitch, 1);
  run({6, 2});
  EXPECT_EQ(FactionManager->featureSwitch, 0);
  // A leading 1 sets a sect's flag and a 2 clears it. Three numbers are sent but two flags come
  // out: 101 belongs to index 11, and 33 and 34 together set no more than index 9.
  run({7, 1, 101, 0});
  run({7, 1, 33, 0});
  run({7, 1, 34, 0});
  EXPECT_EQ(FactionManager->sectFlags,
            (std::array<uint8_t, 12>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}));
  run({7, 2, 101, 0});
  EXPECT_EQ(FactionManager->sectFlags[11], 0);
  AddPlayer(kLeader, "Top").look = 9;
  // The figure is taken from the first id of this list, so the list must arrive before sub-code 8.
  HandlePartyJoinAnswer(Bytes{4}.I32(kLeader).str());
  run({8, 1});
  EXPECT_EQ(PlayerManager->figureSlot, kLeader);
  EXPECT_EQ(PlayerManager->savedLook, 9);
  // The look is already saved when the second "on" arrives. Saving again would store 77, and the
  // original 9 could not be given back at the end.
  Player(kLeader)->look = 77;
  run({8, 1});
  EXPECT_EQ(PlayerManager->savedLook, 9);
  // Switching off restores the saved look and empties both fields, which leaves the next "on" free
  // to save again.
  run({8, 0});
  EXPECT_EQ(Player(kLeader)->look, 9);
  EXPECT_EQ(PlayerManager->figureSlot, 0);
  EXPECT_EQ(PlayerManager->savedLook, 0);
}

TEST_F(PartyTest, TheSecondListKeepsTheOpenIdsItAlsoHoldsInTheOpenOrder) {
  const auto ids = [](uint8_t sub, std::initializer_list<int32_t> list) {
    Bytes b{sub};
    for (int32_t id : list) b.I32(id);
    return b.str();
  };
  // Sub-code 12 is compared with the list of sub-code 11 and is refused as long as that one is
  // empty.
  EXPECT_THROW(HandlePartyJoinAnswer(ids(12, {9, 5})), RangeError);  // no open list yet
  // Two stray bytes behind the three ids are too few for another id and are ignored.
  HandlePartyJoinAnswer(ids(11, {5, 7, 9}) + "\1\2");
  EXPECT_EQ(PlayerManager->openIds, (std::vector<int32_t>{5, 7, 9}));
  HandlePartyJoinAnswer(ids(12, {9, 5}));
  // 9 and 5 come back in the open list's order. The result is as long as the open list, so the
  // place left over by the missing 7 is a 0 at the end.
  EXPECT_EQ(PlayerManager->sharedIds, (std::vector<int32_t>{5, 9, 0}));
  // An empty list or more than 256 ids is dropped before anything changes.
  EXPECT_THROW(HandlePartyJoinAnswer(ids(11, {})), RangeError);
  Bytes many{11};
  // Starts at 1 and runs to 257, one id over the limit; the loop further down stops at exactly
  // 256.
  for (int32_t i = 1; i <= 257; ++i) many.I32(i);
  EXPECT_THROW(HandlePartyJoinAnswer(many.str()), RangeError);
  EXPECT_EQ(PlayerManager->openIds, (std::vector<int32_t>{5, 7, 9}));
  many = Bytes{11};
  for (int32_t i = 1; i <= 256; ++i) many.I32(i);
  HandlePartyJoinAnswer(many.str());
  EXPECT_EQ(PlayerManager->openIds.size(), 256u);
  // A shorter list replaces the long one entirely and leaves no old ids behind.
  HandlePartyJoinAnswer(ids(11, {4}));
  EXPECT_EQ(PlayerManager->openIds, (std::vector<int32_t>{4}));
}

TEST_F(PartyTest, AChallengeAsksOnlyForSubCodesZeroAndTwoFromAHeldPlayer) {
  AddPlayer(kLeader, "Duelist");
  // Even a held player is not asked about under sub-code 1.
  HandleDuelChallenge(Bytes{1}.I32(kLeader).str());
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get());
  HandleDuelChallenge(Bytes{0}.I32(kThird).str());
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get());
  HandleDuelChallenge(Bytes{0}.str());  // no id: nobody challenges
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get());
  // A member of a team he does not lead cannot be challenged.
  AddMan(kMember, "Lead");
  Form(kMember, kParty, "T");
  // The own man is now a plain member of another's team, which blocks the challenge. After he
  // leaves, the same challenger gets his box.
  Join(kOwnId, kMember);
  HandleDuelChallenge(Bytes{0}.I32(kLeader).str());
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get());
  HandlePartyLeft(Bytes().I32(kOwnId).str());
  HandleDuelChallenge(Bytes{2}.I32(kLeader).str());
  ASSERT_TRUE(BoxAsks("Duelist想向你挑战，接战否？"));
  AnswerBox(false);
  // The answer carries 0 for refused and the challenger's id.
  EXPECT_EQ(TakeCalls(), Strings{"AnswerDuelChallenge 0 601"});
  EXPECT_THROW(HandleDuelChallenge(Bytes{0}.I32(-1).str()), RangeError);
}

TEST_F(PartyTest, MessageFiftyHandsTheActivityFamilyOn) {
  HandleDuelChallenge(Bytes{66}.str());
  // Code 66 opens no box and only switches Commute to its secondary side.
  EXPECT_TRUE(Commute->useSecondary);
  HandleDuelChallenge(Bytes{13, 1}.str());  // a quiz result, past the duel's sub-codes
  EXPECT_EQ(TakeNotices(), Strings{"答对了"});
  EXPECT_TRUE(TakeCalls().empty());
}

// The point-spending window's cap table: whole 8-byte records to the end, at most 50; a record
// cut short at any length drops the message.
TEST_F(PartyTest, MessageFiftyTwentyThreeFillsTheCapTable) {
  // Stands in for the skills window and keeps each table it is given, so that the number of
  // deliveries can be checked too.
  struct CapLink : SkillsPort {
    void StoreDrillCaps(const std::vector<DrillCap>& given) override { caps.push_back(given); }
    std::vector<std::vector<DrillCap>> caps;
  };
  CapLink& link = LayerAnswer<SkillsPort>(std::make_unique<CapLink>());
  // A record is art and level with two bytes each and points with four. The points are read
  // unsigned, so -1 arrives as 0xFFFFFFFF.
  const Bytes two = Bytes{23}.U16(1334).U16(200).I32(500000).U16(2501).U16(100).I32(-1);
  HandleDuelChallenge(two.str());
  ASSERT_EQ(link.caps.size(), 1u);
  ASSERT_EQ(link.caps[0].size(), 2u);
  EXPECT_EQ(link.caps[0][0].art, 1334);
  EXPECT_EQ(link.caps[0][0].level, 200);
  EXPECT_EQ(link.caps[0][0].points, 500000u);
  EXPECT_EQ(link.caps[0][1].points, 0xFFFFFFFFu);
  // The message is 17 bytes long: the code and two records. The loop keeps the code plus 1 to 15
  // body bytes and skips 8, which is one whole record and therefore valid.
  for (size_t cut = 1; cut < two.str().size() - 1; ++cut) {
    if (cut % 8 == 0) continue;
    EXPECT_THROW(HandleDuelChallenge(two.str().substr(0, cut + 1)), RangeError) << cut;
  }
  EXPECT_EQ(link.caps.size(), 1u) << "nothing of a cut message is stored";
  Bytes many{23};
  // 51 records are sent with arts 1000 to 1050. The last one is dropped without an error, so the
  // table ends with 1049.
  for (uint16_t k = 0; k < 51; ++k) many.U16(1000 + k).U16(1).I32(k);
  HandleDuelChallenge(many.str());
  ASSERT_EQ(link.caps.back().size(), kDrillCaps);
  EXPECT_EQ(link.caps.back().back().art, 1049);
  // The code alone is a valid message and hands over an empty table.
  HandleDuelChallenge(Bytes{23}.str());
  EXPECT_TRUE(link.caps.back().empty());
}

TEST_F(PartyTest, TheSizeUpAnswerNamesTheTargetThePanelKept) {
  // The message carries just the kind; the name has to be remembered from the time the player
  // asked. The text for kind 7 does not use it.
  record.evaluatedName = "Wolf";
  for (uint8_t kind : {1, 2, 3, 7}) HandleFightTaunt(Bytes{kind}.str());
  EXPECT_EQ(TakeNotices(),
            (Strings{"Wolf 简直就是不堪一击!", "你赤手空拳就可以打败 Wolf 这种对手",
                     "嘿嘿! 这下看 Wolf 要往哪里跑?", "你需要些运气才能打败这样的敌人..."}));
  // A kind without a text is refused, and so is an empty payload, before any notice is shown.
  for (uint8_t kind : {0, 10, 255})
    EXPECT_THROW(HandleFightTaunt(Bytes{kind}.str()), RangeError) << int(kind);
  EXPECT_THROW(HandleFightTaunt(""), RangeError);
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
