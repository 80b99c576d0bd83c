// The family frame and the families it carries: numbered notices and family 93, messages 133,
// 158, 199, the lotteries of 151, the merges of 173 and the qi of message 50.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/effect_table.h"
#include "base/errors.h"
#include "base/item_table.h"
#include "battle/battle_screen.h"
#include "handlers/family_frame.h"
#include "handlers/family_seams.h"
#include "handlers/family_state.h"
#include "handlers/lottery_seam.h"
#include "handlers/notice_texts.h"
#include "handlers/receive_dispatch.h"
#include "handlers/tests/handler_fixture.h"
#include "net/commute.h"
#include "net/game_link.h"
#include "platform/clock.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_clock.h"
#include "ui/kit_clock.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/man.h"
#include "world/man_manager.h"
#include "world/org_manager.h"
#include "world/own_role.h"
#include "world/player_manager.h"
#include "world/scene_ctrl.h"
#include "world/scene_link.h"

namespace {

// Both logs share one list as "text@channel", which keeps their common order; colours run parallel
// to notices, one for each.
class NoticeLink : public NetGameLink {
 public:
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    colours.push_back(colour);
  }
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    lines.push_back(text + "@" + std::to_string(channel));
  }
  void AddSecondLogLine(const std::string& text, uint8_t channel) override {
    lines.push_back(text + "@" + std::to_string(channel));
  }
  std::vector<std::string> notices, lines;
  std::vector<int32_t> colours;
};

class RecordingLottery : public LotterySeam {
 public:
  // The test sets the period that counts as current; drawn then tells whether a result was marked
  // for it.
  uint16_t CurrentPeriod() const override { return period; }
  void MarkDrawn(const LottoNumbers&, uint8_t) override { drawn = true; }
  uint16_t period = 0;
  bool drawn = false;
};

class RecordingPanel : public CommandPanelSeam {
 public:
  void SetSparState(uint8_t value) override { state = value; }
  // A delivered state is a byte and cannot be -1, so -1 means that no call came.
  int state = -1;
};

class RecordingDaily : public DailyLoginSeam {
 public:
  void ShowForm() override { ++shown; }
  int shown = 0;
};

class RecordingEffects : public TimedEffectSeam {
 public:
  void EndEffect(int32_t id) override { ended.push_back(id); }
  std::vector<int32_t> ended;
};

class RecordingRanks : public OrgMemberFormSeam {
 public:
  void ShowRankList(const std::vector<std::string>& shown) override { lines = shown; }
  std::vector<std::string> lines;
};

class MergeOption : public SceneGameLink {
 public:
  // Option 14 alone is switched on; the merge cases run with it.
  uint8_t RoleOption(int32_t n) const override { return n == 14 ? 1 : 0; }
};

constexpr int32_t kOwnId = 5000, kInviter = 321;
constexpr uint16_t kPill = 1234;
constexpr int32_t kKnownEffect = 77;

// Gives every case the recorders, an own role with his man, one other player, one item and one
// effect. The pointers at the end are borrowed: the links own the recorders, so a pointer is good
// only until its link is replaced or freed.
class FamilyMessagesTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    link = &GameLink.Adopt(std::make_unique<NoticeLink>());
    lottery = &LotteryLink.Adopt(std::make_unique<RecordingLottery>());
    panel = &CommandPanelLink.Adopt(std::make_unique<RecordingPanel>());
    daily = &DailyLoginLink.Adopt(std::make_unique<RecordingDaily>());
    effects = &TimedEffectLink.Adopt(std::make_unique<RecordingEffects>());
    ranks = &OrgMemberFormLink.Adopt(std::make_unique<RecordingRanks>());
    SceneLink.Adopt(std::make_unique<MergeOption>());
    PlayerManager.Create();
    OrgManager.Create();
    ManManager.Create(kOwnId);
    ManManager->AddOwnMan();
    SceneCtrl.Create();
    wb_Role1.Create().SetRoleId(kOwnId);
    OKCancelForm.Create();
    TimedOKCancelForm.Create();
    TextInputForm.Create();
    // The forms must exist before this loop, which hands their raw pointers to the menu handler.
    for (Twb_Form* form : std::initializer_list<Twb_Form*>{
             OKCancelForm.get(), TimedOKCancelForm.get(), TextInputForm.get()}) {
      MenuHandler->AddForm(form);
    }
    AddPlayer(kInviter, "Li");
    ItemTable.Create();
    ItemDef def;
    // Builds the one known item by hand: its id stands at byte 130 in little-endian order, the
    // name's length 4 in byte 0 and the name right after it.
    StoreLe16(def.bytes + 130, kPill);
    def.bytes[0] = 4;
    std::memcpy(def.bytes + 1, "Pill", 4);
    ItemTable->Add(def);
    LoadEffect(kKnownEffect, "Calm", "Calm down");
  }

  void AddPlayer(int32_t id, const std::string& name, uint16_t org = 0) {
    // AddPlayer of the manager returns an index, not the player, and GetPlayer takes that index.
    Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->AddPlayer(id));
    SetPlayerName(*player, name);
    player->orgId = org;
  }

  void LoadEffect(int32_t id, const std::string& title, const std::string& start) {
    Bytes b;
    b.I32(1).I32(id).I32(0).ShortText("n", 66).ShortText(title, 322).ShortText(start, 256);
    // Pads the one record to its full size. The two fours cancel out, which leaves
    // sizeof(TEffectTB) minus what follows the leading four bytes, so the file is 4 +
    // sizeof(TEffectTB) bytes long.
    b.Zeros(4 + sizeof(TEffectTB) - (b.size() - 4) - 4);
    EffectTable.Create().Load(data.Write("dat/Effect.dat", b.str()));
  }

  void Run(uint8_t code, const std::string& payload) { Dispatch(code, payload); }

  NoticeLink* link = nullptr;
  RecordingLottery* lottery = nullptr;
  RecordingPanel* panel = nullptr;
  RecordingDaily* daily = nullptr;
  RecordingEffects* effects = nullptr;
  RecordingRanks* ranks = nullptr;
};

using Strings = std::vector<std::string>;

// ---- The frame ----

// The table picks the row whose range holds the sub-code and hands it the body alone.
std::vector<std::string> frameCalls;
void RecordFrameCase(uint8_t sub, FamilyBody& body) {
  frameCalls.push_back(std::to_string(sub) + ":" + std::string(body.Rest()));
}
constexpr SubCodeRow kFrameRows[] = {{3, 5, RecordFrameCase}, {9, 9, RecordFrameCase}};

TEST(FamilyFrameTest, TheRowOfTheSubCodeGetsTheBody) {
  // The list is shared by the whole file, so it is emptied before use.
  frameCalls.clear();
  // Sub-codes 3 and 5 are the two ends of the first row and 9 is a row of one; the empty payload,
  // 2, 6 and 10 lie outside. The octal "\3ab" matters: written as "\x3ab" the escape would swallow
  // the letters too.
  for (const char* payload : {"\3ab", "\5", "\x09z", "", "\2x", "\6x", "\x0Ax"}) {
    RunFamily(payload, kFrameRows);
  }
  EXPECT_EQ(frameCalls, (std::vector<std::string>{"3:ab", "5:", "9:z"}));
}

TEST_F(FamilyMessagesTest, EmptyPayloadsAndUnknownSubCodesChangeNothing) {
  for (uint8_t code : {93, 151, 173}) EXPECT_NO_THROW(Run(code, "")) << int(code);
  Run(93, Bytes{0, 1}.str());
  Run(93, Bytes{3, 9, 1}.str());
  Run(173, Bytes{18}.str());
  // These sub-codes find no handler at all, so nothing is there to run.
  for (uint8_t sub : {0, 51, 200}) EXPECT_EQ(HandlerFor(151, Bytes{sub, 1}.str()), nullptr);
  EXPECT_TRUE(link->notices.empty());
  EXPECT_TRUE(link->lines.empty());
}

TEST_F(FamilyMessagesTest, AShortBodyIsDroppedAloneAndTheNextMessageApplies) {
  // After the first byte the message needs a four-byte number, and two bytes are left, so reading
  // it throws.
  EXPECT_THROW(Run(199, Bytes{0, 1, 0}.str()), RangeError);
  AddPlayer(9, "Wu", 3);
  OrgManager->AddOrg(3, "Sun");
  // The valid message after the failed one must take full effect: the notice appears, player 9
  // loses organisation 3 and the organisation is gone.
  Run(133, Bytes{}.I32(9).U16(3).Raw("Sun").str());
  EXPECT_EQ(link->notices, Strings{"Wu解散了Sun组织"});
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(9))->orgId, 0);
  EXPECT_EQ(OrgManager->GetIndexById(3), -1);
}

// ---- Notice texts ----

TEST(NoticeTextsTest, EmptyRowsOutOfRangeRepeatsAndClearedSlots) {
  for (uint16_t index : {0, 15, 101, 316, 317, 65535}) EXPECT_EQ(GetNoticeText(index), "") << index;
  EXPECT_EQ(GetNoticeText(20), GetNoticeText(21));
  EXPECT_EQ(GetNoticeText(20), GetNoticeText(132));
  EXPECT_EQ(GetNoticeText(27), "系统存档中....请稍待...");
  // A slot is filled first, so that the loop shows the clearing and not merely a fresh start.
  NoticeParams()[2] = {7, "x"};
  ClearNoticeParams();
  for (const TNetSimpleMessage& slot : NoticeParams()) {
    EXPECT_EQ(slot.number, 0);
    EXPECT_EQ(slot.text, "");
  }
  // A plain TEST has no fixture behind it, so it frees the globals itself.
  FreeAllGlobals();
}

// ---- Family 93 ----

std::string Params(std::vector<int32_t> numbers) {
  Bytes b;
  b.U8(uint8_t(numbers.size()));
  for (int32_t n : numbers) b.I32(n).U16(1).Raw("t");
  return b.str();
}

TEST_F(FamilyMessagesTest, NoticesByIndex) {
  // Four messages, one notice. 999 is not a known item; 1234 + 65536 would turn into the pill if
  // it were cut to 16 bits; and index 21 stays silent here although its text equals that of index
  // 20.
  Run(93, Bytes{5}.U16(20).Raw(Params({kPill})).str());
  Run(93, Bytes{5}.U16(20).Raw(Params({999})).str());
  Run(93, Bytes{5}.U16(20).Raw(Params({kPill + 65536})).str());
  Run(93, Bytes{5}.U16(21).Raw(Params({kPill})).str());
  EXPECT_EQ(link->notices, Strings{"Pill药效还在,效用持续中"});
  Run(93, Bytes{5}.U16(27).Raw(Params({1, 2, 3, 4, 5, 6, 7})).str());
  // Slots count from 0, so the fifth parameter is in slot 4.
  EXPECT_EQ(NoticeParams()[4].number, 5);
  EXPECT_EQ(link->notices.back(), "系统存档中....请稍待...");
  // A count the body cannot hold ends the list.
  Run(93, Bytes{5}.U16(28).U8(200).I32(9).U16(0).str());
  EXPECT_EQ(NoticeParams()[0].number, 9);
  EXPECT_EQ(NoticeParams()[1].number, 0);

  link->lines.clear();
  // Of these three only the second writes a line: kind 4 stays silent, and kind 13 with index 0
  // has no text. The empty brackets show that 250 led to no name.
  Run(93, Bytes{7, 4}.U16(27).str());
  Run(93, Bytes{7, 3}.U16(22).Raw(Params({250})).str());
  Run(93, Bytes{7, 13}.U16(0).U8(0).str());
  EXPECT_EQ(link->lines, Strings{"系统讯息: <>取得门派生死场胜利@12"});
}

TEST_F(FamilyMessagesTest, TimedEffectsAndRefusedUses) {
  Run(93, Bytes{2, 3}.U16(0x01FF).I32(0).I32(kPill).str());
  Run(93, Bytes{2, 3}.U16(27).I32(0).I32(3).str());
  Run(93, Bytes{2, 3}.U16(28).I32(0).I32(0).str());
  Run(93, Bytes{2, 3}.U16(0xFE).I32(kKnownEffect + 1).I32(0).str());
  Run(93, Bytes{2, 3}.U16(0xF0).I32(kKnownEffect).I32(0).str());
  // Three effects end in this message. Id 0 is passed over, the known one is named, and 9, which
  // has no table row, gets the notice without a title; both are still reported to the effect link.
  Run(93, Bytes{2, 2, 3, 3}.I32(0).I32(kKnownEffect).I32(9).str());
  // Two records for the same effect, yet the expected list has just one "Calm down" for them.
  Run(93, Bytes{2, 2, 1, 2}.I32(kKnownEffect).U8(2).U64(5000).I32(0).I32(0).I32(0)
              .I32(kKnownEffect).U8(0).U64(0).I32(0).I32(0).I32(0).str());
  Run(93, Bytes{2, 2, 1, 1}.I32(kKnownEffect + 1).U8(0).U64(61000).I32(0).I32(0).I32(0).str());
  // The remaining 61000 milliseconds are shown as 1 minute and 1 second.
  Run(93, Bytes{2, 2, 1, 1}.I32(kKnownEffect).U8(1).U64(61000).I32(0).I32(0).I32(0).str());
  Run(93, Bytes{3, 2, 15}.str());
  // Code 7 leaves no notice; the prison text, the last one expected, belongs to code 15 before it.
  Run(93, Bytes{3, 2, 7}.str());
  EXPECT_EQ(link->notices,
            (Strings{"[Pill]已使用", "上线时间不足，需要3小时", "上线时间过高", "无法使用",
                     "Calm效果添加失败", "Calm效果到达使用时间", "效果到达使用时间", "Calm down", "效果添加成功",
                     "Calm down,剩余时间为1分1秒", "监狱中，不能移动"}));
  EXPECT_EQ(effects->ended, (std::vector<int32_t>{kKnownEffect, 9}));
}

TEST_F(FamilyMessagesTest, TheFreePkBoxShowsOncePerRunAndTheDailyWindowOncePerRole) {
  // The set flag word stands for a claimed gift, so the daily window stays away, yet the role is
  // still marked as having been through it.
  const std::string login = Bytes{4, 1}.U16(0x0100).U16(0).str();
  Run(93, login);
  ASSERT_TRUE(BigOKCancelForm);
  EXPECT_EQ(MenuHandler->Modal, BigOKCancelForm.get());
  EXPECT_EQ(daily->shown, 0) << "today's gift was claimed";
  EXPECT_TRUE(wb_Role1->dailyLoginShown);
  BigOKCancelForm->Confirm();
  EXPECT_TRUE(hooks->calls.empty());
  // A new login: a new role, the warning stays shown for the run.
  wb_Role1.Create().SetRoleId(kOwnId);
  // The same message twice: the new role gets the daily window from the first and nothing from the
  // second.
  Run(93, Bytes{4, 1}.U16(3).U16(9).str());
  Run(93, Bytes{4, 1}.U16(3).U16(9).str());
  EXPECT_EQ(daily->shown, 1);
  EXPECT_NE(MenuHandler->Modal, BigOKCancelForm.get());
  AnswerFreePkNotice(false);
  EXPECT_EQ(hooks->calls, Strings{});  // the recording hooks have no EndByPlayer: nothing else
}

TEST_F(FamilyMessagesTest, ASparInvitationAsksSixtySecondsAndRefusesOnMapsWithoutSparring) {
  // Player 999 was never added, so the invitation ends before it reaches the panel.
  Run(93, Bytes{10, 1}.I32(999).U8(0).str());
  EXPECT_EQ(panel->state, -1) << "an unknown inviter";
  Run(93, Bytes{10, 1}.I32(kInviter).U8(0).str());
  EXPECT_EQ(panel->state, 0);
  EXPECT_TRUE(FamilyStates().sparWait);
  EXPECT_EQ(TimedOKCancelForm->Prompt, "Li邀请你单人切磋，需扣除一张比武帖");
  // The map is changed after the question appears and before the answer, so even a confirmation is
  // sent as a refusal.
  SceneCtrl->mapNumber = 4385;
  TimedOKCancelForm->Confirm();
  const std::string refusal = (Bytes{193, 7, 2}.I32(kInviter).U8(2).str());
  ASSERT_FALSE(Queued().empty());
  EXPECT_EQ(Queued().back(), refusal);
  // Unanswered for 60 seconds, on a map with sparring: refused as well.
  SceneCtrl->mapNumber = 1;
  // The queues are emptied, or the refusal from the first half would satisfy the last check.
  Commute->normalQueue.clear();
  Commute->priorityQueue.clear();
  // The two paints are 61 seconds apart, from 1000 to 62000, just past the sixty the question
  // waits.
  MainLoopClock = 1000;
  Run(93, Bytes{10, 1}.I32(kInviter).U8(0).str());
  TimedOKCancelForm->Paint();
  MainLoopClock = 62000;
  TimedOKCancelForm->Paint();
  // The clock is a global and is set back, so later cases do not start at 62000.
  MainLoopClock = 0;
  EXPECT_EQ(Queued(), Strings{refusal});
}

TEST_F(FamilyMessagesTest, ACardTopUpResultShowsItsBox) {
  // The card number is text with its length before it, while the 100 points are a four-byte
  // number.
  Run(93, Bytes{12, 0}.I32(100).U16(4).Raw("1234").str());
  EXPECT_EQ(CloseBox(), "卡片<1234>充值完成！共充值了100点");
}

// ---- 158, 199, 151 ----

TEST_F(FamilyMessagesTest, ItemEffectsServiceLinesAndLotteryNews) {
  // The message names the own man at its end, so the show is looked for on him; item 40305 must
  // select this picture, offset and duration of 45 seconds.
  Run(158, Bytes{}.U16(40305).Zeros(3).I32(kOwnId).str());
  const ManSkillShow& show = GetOwnMan()->skillShow;
  EXPECT_EQ(show.active, 1);
  EXPECT_EQ(show.showId, 900004);
  EXPECT_EQ(show.dx, -1);
  EXPECT_EQ(show.dy, -35);
  EXPECT_EQ(show.duration, 45000u);

  // Sender 12 is written as his number, and sender 0 as the system.
  Run(199, Bytes{0}.I32(12).Raw("hi").str());
  Run(199, Bytes{0}.I32(0).Raw("hi").str());
  Run(151, Bytes{37, 2}.U16(15).str());
  EXPECT_EQ(link->lines, (Strings{"<客>12: hi@7", "<客>系统: hi@7", "乐透讯息:第15期乐透彩即将开奖@12"}));

  lottery->period = 3;
  // The result belongs to period 4 while 3 is current: the numbers are shown but not marked. The
  // same numbers for period 3 are marked.
  Run(151, Bytes{37, 4}.U16(4).Raw("\1\2\3\4\5\6").U8(7).str());
  EXPECT_FALSE(lottery->drawn);
  EXPECT_EQ(link->lines.back(), "1,2,3,4,5,6,特别号:7@12");
  Run(151, Bytes{37, 4}.U16(3).Raw("\1\2\3\4\5\6").U8(7).str());
  EXPECT_TRUE(lottery->drawn);

  // The 32 bytes after the leading fields are one short of a 33-byte entry and give no notice; the
  // next message carries two whole entries and gives two.
  Run(151, Bytes{39}.U16(1).I32(0).Zeros(32).str());
  EXPECT_TRUE(link->notices.empty());
  Run(151, Bytes{39}.U16(1).I32(0).U8(2).Zeros(32).U8(9).Zeros(32).str());
  Run(151, Bytes{40}.U16(7).str());
  EXPECT_EQ(link->notices, (Strings{"电脑号码兑奖成功", "电脑号码兑奖成功", "第7期的奖已经兑过了"}));
}

// ---- 173 ----

TEST_F(FamilyMessagesTest, RankListsAndMerges) {
  // The entries arrive as ranks 2, 1 and 3 and must come out sorted.
  Run(173, Bytes{16, 2, 1}.Raw("b").U8(1).U8(1).Raw("a").U8(3).U8(1).Raw("c").str());
  EXPECT_EQ(ranks->lines, (Strings{"第1位阶  a", "第2位阶  b", "第3位阶  c"}));

  OrgManager->AddOrg(1, "East");
  AddPlayer(8, "Xu", 2);
  // Organisation 1 exists but 2 does not, so nothing merges and player 8 keeps his organisation,
  // although its number is in the message.
  Run(173, Bytes{17}.U16(1).U16(2).str());
  EXPECT_TRUE(link->notices.empty()) << "an unknown organisation";
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(8))->orgId, 2);

  Run(173, Bytes{11}.U16(30).I32(kInviter).Raw("West").str());
  EXPECT_EQ(OKCancelForm->Prompt.substr(0, 4), "West");
  // Confirming the question is not yet the answer: the text input is cancelled after it, and the
  // last queued message is then expected to be the reply to the inviter.
  OKCancelForm->Confirm();
  TextInputForm->Cancel();
  ASSERT_FALSE(Queued().empty());
  EXPECT_EQ(Queued().back(), (Bytes{79, 6}.I32(kInviter).str()));
}

// ---- 50 ----

TEST_F(FamilyMessagesTest, SchoolSkillQiInBattle) {
  FakeClock clock;
  BattleState.Create();
  // The message finds the fighter by man id 42. He stands in slot 1 with a player count of 1, so
  // the search has to include the slot equal to the count.
  Human& fighter = BattleState->Players[1];
  fighter.InUse = 1;
  fighter.ManId = 42;
  fighter.Name = "Ma";
  BattleState->PlayerCount = 1;
  fighter.SchoolSkillTimer = {0, 9, false};
  // The last byte is the duration expected below; 0 still starts the timer.
  Run(50, Bytes{4}.I32(42).U8(0).U8(0).str());
  EXPECT_TRUE(fighter.SchoolSkillTimer.Running);
  EXPECT_EQ(fighter.SchoolSkillTimer.Duration, 0);
  Run(50, Bytes{5}.I32(42).str());
  EXPECT_FALSE(fighter.SchoolSkillTimer.Running);
  EXPECT_EQ(link->notices, Strings{"Ma门派技能结束"});
  EXPECT_EQ(link->colours, (std::vector<int32_t>{2}));
  // Sub-code 10 has no body and sets both flags of the role.
  Run(50, Bytes{10}.str());
  EXPECT_EQ(wb_Role1->matchBattleFlag, 1);
  EXPECT_EQ(wb_Role1->matchBattleLock, 1);
}

}  // namespace

namespace {

// Every message cut at every length, and family-93 bodies of random bytes: each is handled or
// dropped with a RangeError alone, and none reads out of bounds or hangs.
TEST_F(FamilyMessagesTest, CutAndRandomBodiesAreDroppedAlone) {
  // The battle must exist, so that the cut forms of message 50 have a state to work on.
  BattleState.Create();
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {93, Bytes{5}.U16(27).Raw(Params({1, 2})).str()},
      {93, Bytes{2, 2, 1, 1}.I32(kKnownEffect).U8(0).U64(5).I32(0).I32(0).I32(0).str()},
      {93, Bytes{8, 2, 1, 1}.I32(5).U16(2).Raw("Li").str()},
      {93, Bytes{1, 1, 1}.U16(1).U16(16).Zeros(16).str()},
      {133, Bytes{}.I32(9).U16(3).Raw("Sun").str()},
      {158, Bytes{}.U16(40305).Zeros(3).I32(kOwnId).str()},
      {151, Bytes{32}.U16(1).I32(5).U16(0).Raw("\1\2\3\4\5\6").str()},
      {151, Bytes{37, 4}.U16(4).Raw("\1\2\3\4\5\6").U8(7).str()},
      {173, Bytes{16, 2, 1}.Raw("b").str()},
      {173, Bytes{11}.U16(30).I32(kInviter).Raw("West").str()},
      {50, Bytes{4}.I32(42).U8(0).U8(3).str()},
  };
  for (const auto& [code, payload] : messages) {
    // The bound is inclusive: length 0 tries the empty payload and the last round the whole one,
    // so a payload of 10 bytes runs 11 times.
    for (size_t length = 0; length <= payload.size(); ++length) {
      try {
        // Only RangeError is caught; any other exception fails the case.
        Run(code, payload.substr(0, length));
      } catch (const RangeError&) {
      }
    }
  }
  // The fixed seed makes each run send the same bytes, so a failure can be repeated.
  uint32_t seed = 12345;
  for (int n = 0; n < 2000; ++n) {
    // Lengths go round from 1 to 40, so there is always a first byte to overwrite with the
    // sub-code below.
    std::string body(1 + n % 40, '\0');
    for (char& c : body) {
      // The unsigned product wraps around by rule. The byte is taken from bit 16 upwards, because
      // the lowest bits of such a generator repeat after a few steps.
      seed = seed * 1103515245u + 12345u;
      c = char(seed >> 16);
    }
    // The first byte goes round from 1 to 12, since random sub-codes would mostly miss the
    // family's small numbers and be ignored.
    body[0] = char(1 + n % 12);
    try {
      Run(93, body);
    } catch (const RangeError&) {
    }
  }
  SUCCEED();
}

}  // namespace
