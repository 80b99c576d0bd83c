// Message 182, the self-created martial arts: the battle stage's values, the self-created art pages
// and the drill they restore, co-creation, the self-challenge, light effects, refusals, the
// creation sets and the sea switch.
#include "handlers/core/goods/wugon_creation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "handlers/core/pending_action.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/martial_fixture.h"
#include "tests/support/bytes.h"
#include "ui/wb_dialogs.h"
#include "world/role/rules/created_arts.h"
#include "world/scene/events/event_pack.h"
#include "world/skills/kf_manager.h"
#include "world/skills/show_state.h"

namespace {

using Calls = std::vector<std::string>;

// Built by count and character: the literal "\0" would convert to an empty string and lose the
// byte.
const std::string kZero(1, '\0');

// Puts the sub-code in front of the body, as the handler expects it. Without a body the message is
// the sub-code alone.
std::string Sub(uint8_t sub, const std::string& body = {}) {
  return std::string(1, char(sub)) + body;
}

// Only the nine leading bytes carry values; the rest is filled with zeros up to the wire size. The
// exact length matters, because pages are made by joining records and a short one would shift all
// that follow.
std::string ArtRecord(uint16_t art) {
  std::string record = Bytes().U16(art).U8(1).U8(2).U8(90).U8(90).U8(90).U8(90).U8(3).str();
  record.resize(SelfMadeArtRec::kWireSize, '\0');
  return record;
}

class WugonCreationTest : public MartialHandlerTest {
 protected:
  // The timed dialog is created and handed to the menu handler here, so an invitation can become
  // the modal form that the tests then look for.
  void SetUp() override {
    MartialHandlerTest::SetUp();
    MenuHandler->AddForm(&TimedOKCancelForm.Create());
  }
};

TEST_F(WugonCreationTest, TheBattleStageKeepsTheSubCodeTheValuesAndTheFlags) {
  // A value no message here sends, so cleared, written and untouched entries can be told apart.
  BattleScreen->CreationValues.fill(5);
  HandleWugonCreation(Sub(0, "\x09"));
  EXPECT_EQ(BattleScreen->CreationValues[0], 9);
  // 700 does not fit in one byte, which shows that sub-code 2 reads two.
  HandleWugonCreation(Sub(2, Bytes().U16(700).str()));
  EXPECT_EQ(BattleScreen->CreationValues[2], 700);
  BattleScreen->CreationFlags.fill(1);
  // The length is given because the body starts with a zero byte. It lists flag positions: 0 and 8
  // are set, the repeated 8 changes nothing, and the flags left at 1 beforehand are cleared.
  HandleWugonCreation(Sub(1, std::string("\x00\x08\x08", 3)));
  EXPECT_EQ(BattleScreen->CreationFlags, (std::array<uint8_t, 9>{1, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(BattleScreen->CreationValues[1], 0) << "sub-codes 0 to 2 clear their value";
  // Nine flags have positions 0 to 8, so 9 is out of range. Position 3 was already set by then.
  EXPECT_THROW(HandleWugonCreation(Sub(1, "\x03\x09")), RangeError);
  EXPECT_EQ(BattleScreen->CreationFlags[3], 1) << "the flags before the bad one stay";
  // A sub-code without a body is still recorded as the latest one, and value 3 keeps its 5.
  HandleWugonCreation(Sub(200));
  EXPECT_EQ(BattleScreen->CreationSub, 200);
  EXPECT_EQ(BattleScreen->CreationValues[3], 5);
  EXPECT_THROW(HandleWugonCreation(""), RangeError);
}

TEST_F(WugonCreationTest, PagesOfSelfCreatedArtsAndTheirEdits) {
  // The three bytes after the second record are too few for another one and are dropped without an
  // error, so the count is 2.
  HandleWugonCreation(Sub(3, ArtRecord(10001) + ArtRecord(10002) + "cut"));
  EXPECT_EQ(SkillData().SelfMadeCount, 2);
  // Sub-code 22 writes from index 5400 on. One record there makes the count 5401, although the
  // entries between the two pages were never filled.
  HandleWugonCreation(Sub(22, ArtRecord(10003)));
  EXPECT_EQ(SkillData().SelfMadeCount, 5401);
  EXPECT_EQ(SkillData().SelfMadeArts[5400].id, 10003);
  // Edits the record with the matching id in place; the text after the fixed fields becomes its
  // name, cut to fourteen characters.
  HandleWugonCreation(Sub(16, Bytes().U16(10001).U8(7).U8(8).U8(1).U8(2).U8(3).U8(4).U8(5).str() +
                                  "LongerThanFourteen"));
  EXPECT_EQ(SkillData().SelfMadeArts[0].category, 7);
  EXPECT_EQ(SkillData().SelfMadeArts[0].name, "LongerThanFour");
  std::string page;
  // One record more than 2700, which is half of the 5400 where sub-code 22 begins. The message is
  // refused, and the count stays at the end of the later page.
  for (int i = 0; i < 2701; ++i) page += ArtRecord(uint16_t(20000 + i));
  EXPECT_THROW(HandleWugonCreation(Sub(21, page)), RangeError);
  EXPECT_EQ(SkillData().SelfMadeCount, 5401) << "the records before stay";
}

TEST_F(WugonCreationTest, SpeedEntriesStopAtTheir255th) {
  std::string entries;
  // Ids run from 0 to 255, so the last entry kept has id 254 and the 256th causes the error.
  for (int i = 0; i < 256; ++i) entries += Bytes().I32(i).U16(1).U16(2).str();
  EXPECT_THROW(HandleWugonCreation(Sub(19, entries)), RangeError);
  EXPECT_EQ(SkillData().SpeedEntries.size(), 255u);
  EXPECT_EQ(SkillData().SpeedEntries[254].fighterId, 254);
}

TEST_F(WugonCreationTest, ADrillTheConnectionBrokeComesBackWithItsBookBoy) {
  // Stands for what was noted before the connection broke: a practice in mode 2 with art 1007 and
  // a hired book boy.
  Twb_PendingAction& pending = ResumeCaptureLink.Adopt(std::make_unique<Twb_PendingAction>());
  pending.pendingKind = Twb_PendingAction::kPractice;
  pending.pendingMode = 2;
  pending.pendingValue = 1007;
  pending.pendingFlags = Twb_PendingAction::kBookBoy;
  role->money = 1000;
  // An empty art page is enough to set off the restore. Money of exactly 1000 still pays for the
  // book boy.
  HandleWugonCreation(Sub(3));
  EXPECT_EQ(windows->calls, Calls{"RestoreDrill 2 1007"});
  EXPECT_EQ(role->trainMode, 1);
  EXPECT_EQ(role->bookBoyHired, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9E 37 01"}));
  // One below the amount that sufficed, so the hire fails with a notice. The pending action was
  // not used up by the first restore, which is why the same message tries again.
  role->money = 999;
  role->bookBoyHired = 0;
  HandleWugonCreation(Sub(3));
  EXPECT_EQ(net->notices, std::vector<std::string>{"金钱不足 无法雇用书僮"});
  EXPECT_EQ(role->bookBoyHired, 0);
  windows->calls.clear();
  windows->drillOpen = true;
  HandleWugonCreation(Sub(3));
  EXPECT_TRUE(windows->calls.empty()) << "an open window stays as it is";
}

TEST_F(WugonCreationTest, AnInvitationWhileCreatingIsRefusedAtOnce) {
  windows->creationOpen = true;
  HandleWugonCreation(Sub(5, Bytes().I32(5000).U8(3).str()));
  // The inviter's id 5000 is 0x1388, sent low byte first as 88 13 00 00. The closing 02 refuses;
  // an acceptance ends in 01.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"96 06 88 13 00 00 02"}));
  EXPECT_FALSE(TimedOKCancelForm->Visible);
}

TEST_F(WugonCreationTest, AnInvitationAskedAndAnswered) {
  Know(5000, "Li");
  HandleWugonCreation(Sub(5, Bytes().I32(5000).U8(3).str()));
  EXPECT_EQ(Creation().invitation, 3);
  ASSERT_EQ(MenuHandler->Modal, TimedOKCancelForm.get());
  EXPECT_EQ(TimedOKCancelForm->TotalSeconds, 30);
  // Cancelling the dialog sends the refusal, then the message that ends the creation, and clears
  // the stored invitation.
  TimedOKCancelForm->Cancel();
  const std::vector<std::string> refused = Sent();
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0], "96 06 88 13 00 00 02");
  EXPECT_EQ(refused[1], "96 0A");
  EXPECT_EQ(Creation().invitation, 0);
  // Calls the answer function directly, since the dialog is already closed by the cancel above.
  SendChoiceD(true, 5000);
  const std::vector<std::string> accepted = Sent();
  ASSERT_EQ(accepted.size(), 2u);
  // Eleven bytes as hex pairs with spaces take 3 * 11 - 1 = 32 characters; whatever follows them
  // is not compared.
  EXPECT_EQ(accepted[0].substr(0, 3 * 11 - 1), "30 00 00 00 00 01 01 00 09 01 03");
  EXPECT_EQ(accepted[1], "96 06 88 13 00 00 01");
  EXPECT_TRUE(scene->sceneChangePending);
}

TEST_F(WugonCreationTest, ThePartnersAnswer) {
  role->creationPending = 1;
  // The partner is unknown at this point. The pending request is cleared all the same, but no
  // message goes out and no partner is stored.
  HandleWugonCreation(Sub(6, Bytes().I32(5000).U8(1).str()));
  EXPECT_EQ(role->creationPending, 0);
  EXPECT_TRUE(Sent().empty()) << "a partner the client does not hold";
  Know(5000, "Li");
  HandleWugonCreation(Sub(6, Bytes().I32(5000).U8(1).str()));
  EXPECT_EQ(Creation().partnerId, 5000);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 3 * 11 - 1), "30 88 13 00 00 01 00 01 09 02 06");
  Creation().invitation = 4;
  // Answer 2 is a refusal: it drops the invitation and names the partner in the notice.
  HandleWugonCreation(Sub(6, Bytes().I32(5000).U8(2).str()));
  EXPECT_EQ(Creation().invitation, 0);
  EXPECT_EQ(net->notices, std::vector<std::string>{"Li不答应跟你共创合体技"});
}

TEST_F(WugonCreationTest, TheSelfChallenge) {
  HandleWugonCreation(Sub(7, "\x01\x01"));
  HandleWugonCreation(Sub(7, "\x01\x02"));
  // Sent hands out each message once, so the later checks see only what was sent after this line.
  EXPECT_EQ(Sent(), std::vector<std::string>{"96 0A"});
  // This message and the next carry the same two players in swapped order. The own id in first
  // place opens the window with 1, in second place with 2, and the partner ids are passed on as
  // they came.
  HandleWugonCreation(Sub(7, Bytes().U8(2).U8(1).I32(kOwnId).I32(5000).str()));
  HandleWugonCreation(Sub(7, Bytes().U8(2).U8(1).I32(5000).I32(kOwnId).str()));
  Creation().partnerId = 5000;
  // A failure that names the own id clears the partner and sends nothing. The same failure naming
  // 5000 sends the closing message.
  HandleWugonCreation(Sub(7, Bytes().U8(2).U8(2).I32(kOwnId).str()));
  EXPECT_EQ(Creation().partnerId, 0);
  EXPECT_TRUE(Sent().empty());
  HandleWugonCreation(Sub(7, Bytes().U8(2).U8(2).I32(5000).str()));
  EXPECT_EQ(Sent(), std::vector<std::string>{"96 0A"});
  HandleWugonCreation(Sub(7, "\x03\x01"));
  EXPECT_EQ(windows->calls,
            (Calls{"Continue", "CloseCreation", "OpenCreation 4 1", "Partners 4000 5000",
                   "OpenCreation 4 2", "Partners 5000 4000"}));
  EXPECT_EQ(net->notices,
            (std::vector<std::string>{"自我挑战失败", "对方自我挑战失败", "自我挑战失败"}));
}

TEST_F(WugonCreationTest, ResultsCloseTheCreationAndClearThePendingRequest) {
  const struct {
    std::string message;
    const char* notice;
  } cases[] = {
      {Sub(10, "\x01"), "自创合体技成功"},
      {Sub(10, kZero), "自创合体技失败"},
      {Sub(11, "\x01"), "自创者取消，自创武功失败"},
      {Sub(11, "\x02"), "对方离线，自创武功失败"},
      {Sub(11, "\x05"), nullptr},
  };
  for (const auto& c : cases) {
    // Set again for each case, because the case before has cleared it.
    role->creationPending = 1;
    net->notices.clear();
    windows->calls.clear();
    HandleWugonCreation(c.message);
    EXPECT_EQ(role->creationPending, 0);
    EXPECT_EQ(windows->calls, Calls{"CloseAll"});
    EXPECT_EQ(net->notices,
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
  }
  net->notices.clear();
  HandleWugonCreation(Sub(4, "\x01"));
  HandleWugonCreation(Sub(4, "\x02"));
  EXPECT_EQ(net->notices, (std::vector<std::string>{"自创一般武学成功", "自创一般武学失败"}));
}

TEST_F(WugonCreationTest, RefusalsAskForAPartnerOnce) {
  const std::pair<uint8_t, const char*> reasons[] = {{1, "被邀请人条件不符"},
                                                     {3, "实战经验不足"},
                                                     {8, "学习点数不足"},
                                                     {14, "基本武功不符或等级不足"},
                                                     {15, "线上同时创合体技人数过多"}};
  for (const auto& [reason, text] : reasons) {
    net->notices.clear();
    HandleWugonCreation(Sub(14, std::string(1, char(reason))));
    EXPECT_EQ(net->notices, std::vector<std::string>{text}) << int(reason);
  }
  // Codes without a text give no notice; 0 and 16 lie just outside the listed range of 1 to 15.
  for (const uint8_t silent : {0, 2, 16, 255}) {
    net->notices.clear();
    HandleWugonCreation(Sub(14, std::string(1, char(silent))));
    EXPECT_TRUE(net->notices.empty()) << int(silent);
  }
  windows->creationOpen = true;
  Creation().invitePartner = 1;
  // Reason 15 has a notice text, yet it leaves the wish for another partner in place.
  HandleWugonCreation(Sub(14, "\x0F"));
  EXPECT_EQ(Creation().invitePartner, 1) << "reason 15 asks nothing";
  HandleWugonCreation(Sub(14, "\x04"));
  // The first message used up invitePartner, so this repeat does not ask again and only one
  // AskInvite is recorded.
  HandleWugonCreation(Sub(14, "\x04"));
  EXPECT_EQ(windows->calls, Calls{"AskInvite"});
  EXPECT_EQ(Creation().invitePartner, 0);
}

TEST_F(WugonCreationTest, LightEditsAndNewArtsSpendStudyPoints) {
  // 9000 study points end at 0 and do not wrap around in the unsigned field.
  role->studyPoints = 9000;
  role->jing = role->shen = 50;
  role->innerForce = 50;
  HandleWugonCreation(Sub(13, "\x01"));
  EXPECT_EQ(role->studyPoints, 0);
  EXPECT_EQ(role->jing, 0);
  EXPECT_EQ(role->shen, 0);
  EXPECT_EQ(role->innerForce, 0);
  // The largest 16-bit value. The new art costs 65200 points, which leaves 65535 - 65200 = 335.
  role->studyPoints = 65535;
  HandleWugonCreation(Sub(15, Bytes().U16(10007).U16(1).str()));
  EXPECT_EQ(role->studyPoints, 335);
  // Jing and inner force were 0 after the light edit, so the new art sets them to 1 rather than
  // subtracting from them.
  EXPECT_EQ(role->jing, 1);
  EXPECT_EQ(role->innerForce, 1);
  EXPECT_EQ(role->skills[0].id, 10007);
  EXPECT_EQ(role->skills[0].level, 1);
  HandleWugonCreation(Sub(13, kZero));
  EXPECT_EQ(role->studyPoints, 335);
  EXPECT_EQ(net->notices, (std::vector<std::string>{"修改光影成功", "修改光影失败"}));
}

TEST_F(WugonCreationTest, LightChangesAndPreviews) {
  HandleWugonCreation(Sub(12, kZero));
  EXPECT_EQ(net->notices, std::vector<std::string>{"非创始者"});
  HandleWugonCreation(Sub(12, "\x01"));
  EXPECT_EQ(windows->calls, Calls{"LightChange"});
  windows->calls.clear();
  // The four single bytes 1, 2, 3 and 4 reach the window as their sum, the 10 in the expected
  // calls.
  const auto preview = [](int32_t creator, uint8_t sound) {
    return Sub(9, Bytes().I32(creator).I32(6000).U8(1).U8(2).U8(3).U8(4).U8(sound).str());
  };
  HandleWugonCreation(preview(kOwnId, 120));
  // With the editor open, the own preview is not played; only the one from player 5000 is.
  windows->editor = true;
  HandleWugonCreation(preview(kOwnId, 1));
  HandleWugonCreation(preview(5000, 1));
  const std::string last(SelfArtSoundNames[120]), first(SelfArtSoundNames[1]);
  EXPECT_EQ(windows->calls,
            (Calls{"HideChoice", "Preview 4000 6000 10 " + last + " 1", "HideChoice",
                   "HideCreation", "Preview 5000 6000 10 " + first + " 2"}));
  // Sounds are numbered 1 to 120. Both ends were accepted above, and the numbers next to them are
  // refused.
  EXPECT_THROW(HandleWugonCreation(preview(kOwnId, 0)), RangeError);
  EXPECT_THROW(HandleWugonCreation(preview(kOwnId, 121)), RangeError);
}

TEST_F(WugonCreationTest, TheCreationSetsDecideTheWindowOrTheFirstUnmetNeed) {
  // The byte is the number of sets the player already has, so 3 leaves no room for another.
  HandleWugonCreation(Sub(18, "\x03"));
  EXPECT_EQ(net->notices.back(), "自创武功套数已满，每个人最多3套");
  // Nothing has been earned yet, and of all unmet needs only the first is told. The set number
  // stays 0 because no window opens.
  HandleWugonCreation(Sub(18, kZero));
  EXPECT_EQ(net->notices.back(), "实战经验不足");
  EXPECT_EQ(Creation().setNumber, 0);
  role->combatExp = 5000000;
  role->basicSkills[5].level = 60;
  role->fame = role->worldExp = 2000;
  role->insight = 45;
  role->studyPoints = 65200;
  HandleWugonCreation(Sub(18, kZero));
  EXPECT_EQ(windows->calls, Calls{"OpenCreation 1 -1"});
  EXPECT_EQ(Creation().setNumber, 1);
  // With one set held, the needs of set 2 apply. The values that were enough for set 1 now fail,
  // and the set number remains 1.
  HandleWugonCreation(Sub(18, "\x01"));
  EXPECT_EQ(net->notices.back(), "实战经验不足") << "set 2's first unmet need";
  EXPECT_EQ(Creation().setNumber, 1);
  role->combatExp = 20000000;
  role->basicSkills[5].level = 100;
  role->fame = role->worldExp = 10000;
  role->insight = 55;
  windows->calls.clear();
  // Two sets held means set 3. The study points are still 65200, since only the other values had
  // to rise.
  HandleWugonCreation(Sub(18, "\x02"));
  EXPECT_EQ(windows->calls, Calls{"OpenCreation 1 -1"});
  EXPECT_EQ(Creation().setNumber, 3);
}

TEST_F(WugonCreationTest, TextsWaitsAndTheSeaSwitch) {
  // Without the creation window the text is dropped, so just one of the two identical messages
  // shows up in the calls.
  HandleWugonCreation(Sub(8, Bytes().U16(7).Raw("story").str()));
  windows->creationOpen = true;
  HandleWugonCreation(Sub(8, Bytes().U16(7).Raw("story").str()));
  EXPECT_EQ(windows->calls, Calls{"ArtText 7  story"});
  Rusk_Event.Create().WaitServer = true;
  HandleWugonCreation(Sub(17));
  EXPECT_FALSE(Rusk_Event->WaitServer);
  windows->calls.clear();
  // The switch is remembered even with the sea window closed, but the reply and the closing need
  // it open. Value 2 below resets the switch to 0.
  HandleWugonCreation(Sub(20, "\x01"));
  EXPECT_EQ(Creation().seaSwitch, 1);
  EXPECT_TRUE(Sent().empty());
  windows->seaOpen = true;
  HandleWugonCreation(Sub(20, "\x01"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"A6 03"});
  EXPECT_EQ(windows->calls, Calls{"CloseSea"});
  HandleWugonCreation(Sub(20, "\x02"));
  EXPECT_EQ(Creation().seaSwitch, 0);
}

// Each sub-code's fixed body cut at every length: a RangeError, never a read past the end.
TEST_F(WugonCreationTest, CutBodies) {
  // Each body is the shortest complete one for its sub-code. Sub-code 16 appears without a name,
  // which is optional, and sub-code 7 in its form with two ids.
  const std::string bodies[] = {
      Sub(0, "\x01"),
      Sub(2, "\x01\x02"),
      Sub(4, "\x01"),
      Sub(5, Bytes().I32(9).U8(1).str()),
      Sub(6, Bytes().I32(9).U8(1).str()),
      Sub(7, Bytes().U8(2).U8(1).I32(1).I32(2).str()),
      Sub(8, "\x01\x02"),
      Sub(9, Bytes().I32(1).I32(2).U8(1).U8(1).U8(1).U8(1).U8(1).str()),
      Sub(10, "\x01"),
      Sub(15, Bytes().U16(10007).U16(1).str()),
      Sub(16, Bytes().U16(1).U8(1).U8(1).U8(1).U8(1).U8(1).U8(1).U8(1).str()),
      Sub(18, kZero),
      Sub(20, "\x01"),
  };
  for (const std::string& body : bodies) {
    // Starts at 1 so that the sub-code itself is present and the cut falls inside its body.
    for (size_t cut = 1; cut < body.size(); ++cut) {
      EXPECT_THROW(HandleWugonCreation(body.substr(0, cut)), RangeError)
          << int(body[0]) << " cut at " << cut;
    }
  }
  // Full length, but a negative player id is refused too.
  EXPECT_THROW(HandleWugonCreation(Sub(5, Bytes().I32(-1).U8(1).str())), RangeError);
}

}  // namespace
