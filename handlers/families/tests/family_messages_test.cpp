// The family frame and the families it carries: numbered notices and family 93, messages 133,
// 158, 199, the lotteries of 151, the merges of 173 and the qi of message 50.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/effect_table.h"
#include "base/errors.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "features/events/day_login.h"
#include "base/now_time.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/notice_texts.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/family_frame.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/handler_fixture.h"
#include "net/commute.h"
#include "platform/clock.h"
#include "tests/support/bytes.h"
#include "tests/support/fake_clock.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

class FamilyNoticeLink : public ChatPort {
 public:
  // Not an override of ChatPort: notices reach it through RelayNotices in SetUp. Without that call
  // the list would stay empty.
  void AddNotice(const std::string& text, int32_t colour) {
    notices.push_back(text);
    colours.push_back(colour);
  }
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    // Both log methods write into one list as "text@channel", so a test sees the order of lines
    // across the two logs as well.
    lines.push_back(text + "@" + std::to_string(channel));
  }
  void AddSecondLogLine(const std::string& text, uint8_t channel) override {
    lines.push_back(text + "@" + std::to_string(channel));
  }
  std::vector<std::string> notices, lines;
  std::vector<int32_t> colours;
};

std::string WordsText(const std::vector<LottoWord>& words) {
  std::string text;
  // Puts a space before each pair, so word 1 twice and word 18 once give " 1x2 18x1" and can
  // follow a call name directly.
  for (const LottoWord& w : words)
    text += " " + std::to_string(w.word) + "x" + std::to_string(w.count);
  return text;
}

// Records the lottery windows' calls as text in order. period and swapOpen are the other way
// round: tests set them, and the handlers read them to choose a branch.
class RecordingLottery : public TradePort {
 public:
  uint16_t CurrentPeriod() const override { return period; }
  void MarkDrawn(const LottoNumbers&, uint8_t) override { drawn = true; }
  void ShowGiftCounts(const std::vector<LottoWord>& w) override { Call("Gift" + WordsText(w)); }
  void ShowOwnSwapWords(const std::vector<LottoWord>& w) override { Call("Own" + WordsText(w)); }
  void OpenGiftWindow() override { Call("OpenGift"); }
  void AddGiftWord(uint8_t word) override { Call("AddGift " + std::to_string(word)); }
  void ShowWordChooser() override { Call("Chooser"); }
  void OpenSwapWindow(const std::string& name) override { Call("OpenSwap " + name); }
  bool SwapWindowOpen() const override { return swapOpen; }
  void MarkConfirmed(bool own) override { Call(own ? "Confirmed own" : "Confirmed partner"); }
  void CloseSwapWindow() override { Call("CloseSwap"); }
  void OpenNumberForm() override { Call("NumberForm"); }
  void SetDrawn(bool value) override { Call(value ? "Drawn" : "NotDrawn"); }
  void SetOwnPickGroups(uint16_t g) override { Call("OwnGroups " + std::to_string(g)); }
  void SetComputerPickGroups(uint16_t g) override { Call("PcGroups " + std::to_string(g)); }
  void AddBoughtGroup(const LottoNumbers& n) override {
    // The first and the sixth number are enough to show that a group was read from the right
    // offset and to its end.
    Call("Group " + std::to_string(n[0]) + "-" + std::to_string(n[5]));
  }
  void Call(const std::string& call) { calls.push_back(call); }
  uint16_t period = 0;
  bool drawn = false;
  bool swapOpen = false;
  std::vector<std::string> calls;
};

class RecordingBag : public TradePort {
 public:
  void ReadBagList(bool changed, const std::vector<BagEntry>& entries) override {
    std::string call = changed ? "changed" : "unchanged";
    for (const BagEntry& e : entries) {
      // The four numbers are key, second, item and count; a short entry shows as zeros, for
      // example 9/0/0/0.
      call += " " + std::to_string(e.key) + "/" + std::to_string(e.second) + "/" +
              std::to_string(e.item) + "/" + std::to_string(e.count);
    }
    calls.push_back(call);
  }
  void ReadBagTaken(int32_t key) override { calls.push_back("taken " + std::to_string(key)); }
  std::vector<std::string> calls;
};

class KnownArts : public SkillsPort {
 public:
  // Only art 7 has a name. The empty string for the rest is how a handler learns that an art is
  // unknown.
  std::string GetKFName(int32_t id) override { return id == 7 ? "Fist" : ""; }
};

class RecordingPanel : public ChatPort {
 public:
  void SetSparState(uint8_t value) override { state = value; }
  // Starts at -1, which no uint8_t can produce, so "never told" differs from a state of 0.
  int state = -1;
};

class RecordingEffects : public ScenePort {
 public:
  void AddEffect(int32_t id, int64_t remainingMs, int32_t, int32_t, int32_t) override {
    started.push_back(std::to_string(id) + ":" + std::to_string(remainingMs));
  }
  void EndEffect(int32_t id) override { ended.push_back(id); }
  std::vector<std::string> started;
  std::vector<int32_t> ended;
};

class RecordingRanks : public SocietyPort {
 public:
  // Replaces the list instead of adding to it, so a test sees just the last list shown.
  void ShowOrgMemberList(const std::vector<std::string>& shown) override { lines = shown; }
  std::vector<std::string> lines;
};

class MergeOption : public ShellPort {
 public:
  uint8_t RoleOption(int32_t n) const override { return n == 14 ? 1 : 0; }
};

constexpr int32_t kFamilyOwnId = 5000, kInviter = 321;
constexpr uint16_t kPill = 1234;
constexpr int32_t kKnownEffect = 77;

// Builds the own role, the managers, the dialogs, one item and one effect around real dispatch.
// The recording ports replace the windows, and each test sends messages with Run and reads what
// the ports, the managers or the send queue received.
class FamilyMessagesTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    // Ownership goes to the port layer and only a plain pointer is kept for reading the records.
    // Several fakes share a port type, such as the notice link and the panel, and each overrides
    // different methods.
    link = &LayerAnswer<ChatPort>(std::make_unique<FamilyNoticeLink>());
    RelayNotices(*link);
    lottery = &LayerAnswer<TradePort>(std::make_unique<RecordingLottery>());
    panel = &LayerAnswer<ChatPort>(std::make_unique<RecordingPanel>());
    effects = &LayerAnswer<ScenePort>(std::make_unique<RecordingEffects>());
    ranks = &LayerAnswer<SocietyPort>(std::make_unique<RecordingRanks>());
    bag = &LayerAnswer<TradePort>(std::make_unique<RecordingBag>());
    LayerAnswer<SkillsPort>(std::make_unique<KnownArts>());
    LayerAnswer<ShellPort>(std::make_unique<MergeOption>());
    PlayerManager.Create();
    OrgManager.Create();
    // The manager is created with the own id before the own man is added, and the role gets the
    // same id below; messages that name kFamilyOwnId therefore find both.
    ManManager.Create(kFamilyOwnId);
    ManManager->AddOwnMan();
    SceneCtrl.Create();
    wb_Role1.Create().SetRoleId(kFamilyOwnId);
    OKCancelForm.Create();
    TimedOKCancelForm.Create();
    TextInputForm.Create();
    for (Twb_Form* form : std::initializer_list<Twb_Form*>{
             OKCancelForm.get(), TimedOKCancelForm.get(), TextInputForm.get()}) {
      // Tests compare MenuHandler->Modal with these forms, so they are registered after being
      // created.
      MenuHandler->AddForm(form);
    }
    AddPlayer(kInviter, "Li");
    ItemTable.Create();
    ItemDef def;
    // An item definition keeps its id as a little-endian word at byte 130. Its name starts at byte
    // 0 with a length byte, here 4, followed by the letters.
    StoreLe16(def.bytes + 130, kPill);
    def.bytes[0] = 4;
    std::memcpy(def.bytes + 1, "Pill", 4);
    ItemTable->Add(def);
    LoadEffect(kKnownEffect, "Calm", "Calm down");
  }

  void AddPlayer(int32_t id, const std::string& name, uint16_t org = 0) {
    Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->AddPlayer(id));
    SetPlayerName(*player, name);
    player->orgId = org;
  }

  void LoadEffect(int32_t id, const std::string& title, const std::string& start) {
    Bytes b;
    b.I32(1).I32(id).I32(0).ShortText("n", 66).ShortText(title, 322).ShortText(start, 256);
    // Pads the record to sizeof(TEffectTB). The record so far is b.size() - 4 bytes, without the
    // leading count; the outer + 4 and - 4 cancel out. Changing a field above needs no change here
    // as long as the sum stays within the size.
    b.Zeros(4 + sizeof(TEffectTB) - (b.size() - 4) - 4);
    // Creates the table anew and loads it from a file in the test's data folder, so the effect
    // passes through the real loader.
    EffectTable.Create().Load(data.Write("dat/Effect.dat", b.str()));
  }

  void Run(uint8_t code, const std::string& payload) { Dispatch(code, payload); }

  FamilyNoticeLink* link = nullptr;
  RecordingLottery* lottery = nullptr;
  RecordingPanel* panel = nullptr;
  RecordingEffects* effects = nullptr;
  RecordingRanks* ranks = nullptr;
  RecordingBag* bag = nullptr;
};

using Strings = std::vector<std::string>;

// ---- The frame ----

// The table picks the row whose range holds the sub-code and hands it the body alone.
std::vector<std::string> frameCalls;
void RecordFrameCase(uint8_t sub, FamilyBody& body) {
  // Notes the sub-code and what is left of the body, which shows that the sub-code byte itself was
  // already taken off.
  frameCalls.push_back(std::to_string(sub) + ":" + std::string(body.Rest()));
}
// Both ends of a row's range belong to it, and 6 to 8 lie in the gap between the rows.
constexpr SubCodeRow kFrameRows[] = {{3, 5, RecordFrameCase}, {9, 9, RecordFrameCase}};

TEST(FamilyFrameTest, TheRowOfTheSubCodeGetsTheBody) {
  frameCalls.clear();
  // 3 and 5 are the ends of the first row and 9 is the whole second one. The empty payload, 2, 6
  // and 10 match nothing and must leave no call.
  for (const char* payload : {"\3ab", "\5", "\x09z", "", "\2x", "\6x", "\x0Ax"}) {
    RunFamily(payload, kFrameRows);
  }
  EXPECT_EQ(frameCalls, (std::vector<std::string>{"3:ab", "5:", "9:z"}));
}

// A family message of its code alone is skipped quietly: no failure, so no error-log line.
TEST_F(FamilyMessagesTest, EmptyPayloadsAndUnknownSubCodesChangeNothing) {
  for (uint8_t code : {50, 93, 151, 169, 172, 173, 175, 183, 184, 185, 187, 188, 189, 194}) {
    EXPECT_NO_THROW(Run(code, "")) << int(code);
  }
  Run(93, Bytes{0, 1}.str());
  Run(93, Bytes{3, 9, 1}.str());
  Run(173, Bytes{18, 0}.str());
  // Sub-codes without a handler are found out at lookup, before a body is read.
  for (uint8_t sub : {0, 51, 200}) EXPECT_EQ(HandlerFor(151, Bytes{sub, 1}.str()), nullptr);
  EXPECT_TRUE(link->notices.empty());
  EXPECT_TRUE(link->lines.empty());
}

TEST_F(FamilyMessagesTest, AShortBodyIsDroppedAloneAndTheNextMessageApplies) {
  // After the first byte a four-byte number is due and only two bytes remain. The error must not
  // disturb the message sent next.
  EXPECT_THROW(Run(199, Bytes{0, 1, 0}.str()), RangeError);
  AddPlayer(9, "Wu", 3);
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(3))->name = "Sun";
  Run(133, Bytes{}.I32(9).U16(3).Raw("Sun").str());
  EXPECT_EQ(link->notices, Strings{"Wu解散了Sun组织"});
  // Dissolving an organisation also resets the members still pointing at it, here Wu, and then the
  // organisation's entry is gone.
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(9))->orgId, 0);
  EXPECT_EQ(OrgManager->GetIndexById(3), -1);
}

// ---- Notice texts ----

TEST(NoticeTextsTest, EmptyRowsOutOfRangeRepeatsAndClearedSlots) {
  // The list mixes empty rows with indexes past the end, up to the largest 16-bit value; both
  // kinds give an empty text instead of an error.
  for (uint16_t index : {0, 15, 101, 316, 317, 65535}) EXPECT_EQ(GetNoticeText(index), "") << index;
  EXPECT_EQ(GetNoticeText(20), GetNoticeText(21));
  EXPECT_EQ(GetNoticeText(20), GetNoticeText(132));
  EXPECT_EQ(GetNoticeText(27), "系统存档中....请稍待...");
  // Slot 2 is filled first, since clearing slots that are already empty would prove nothing.
  NoticeParams()[2] = {7, "x"};
  ClearNoticeParams();
  for (const TNetSimpleMessage& slot : NoticeParams()) {
    EXPECT_EQ(slot.number, 0);
    EXPECT_EQ(slot.text, "");
  }
  // This test has no fixture, so it releases the globals it touched itself.
  FreeAllGlobals();
}

// ---- Family 93 ----

std::string Params(std::vector<int32_t> numbers) {
  // Builds a notice's parameter list: a one-byte count, then for each number four bytes, a text
  // length of 1 and the letter t.
  Bytes b;
  b.U8(uint8_t(numbers.size()));
  for (int32_t n : numbers) b.I32(n).U16(1).Raw("t");
  return b.str();
}

TEST_F(FamilyMessagesTest, NoticesByIndex) {
  Run(93, Bytes{5}.U16(20).Raw(Params({kPill})).str());
  // No item 999 exists, so the notice cannot be filled and is not shown.
  Run(93, Bytes{5}.U16(20).Raw(Params({999})).str());
  // The low 16 bits of kPill + 65536 are again 1234. The number must be compared at full width, or
  // this would name the pill.
  Run(93, Bytes{5}.U16(20).Raw(Params({kPill + 65536})).str());
  // Row 21 has the same text as row 20 but does not take the pill, so one notice is expected from
  // four messages.
  Run(93, Bytes{5}.U16(21).Raw(Params({kPill})).str());
  EXPECT_EQ(link->notices, Strings{"Pill药效还在,效用持续中"});
  Run(93, Bytes{5}.U16(27).Raw(Params({1, 2, 3, 4, 5, 6, 7})).str());
  // The fifth of the seven numbers sits in slot 4, counted from 0.
  EXPECT_EQ(NoticeParams()[4].number, 5);
  EXPECT_EQ(link->notices.back(), "系统存档中....请稍待...");
  // A count the body cannot hold ends the list.
  Run(93, Bytes{5}.U16(28).U8(200).I32(9).U16(0).str());
  EXPECT_EQ(NoticeParams()[0].number, 9);
  // Slot 1 held 2 from the message before; reading 0 shows that the slots are cleared before a new
  // list is read.
  EXPECT_EQ(NoticeParams()[1].number, 0);

  link->lines.clear();
  Run(93, Bytes{7, 4}.U16(27).str());
  Run(93, Bytes{7, 3}.U16(22).Raw(Params({250})).str());
  Run(93, Bytes{7, 13}.U16(0).U8(0).str());
  // Three messages leave a single line, on channel 12; the brackets stay empty because no name is
  // found.
  EXPECT_EQ(link->lines, Strings{"系统讯息: <>取得门派生死场胜利@12"});
}

TEST_F(FamilyMessagesTest, TimedEffectsAndRefusedUses) {
  // The low byte of the first word, 0xFF, is the result, and the last number is the item named in
  // the notice.
  Run(93, Bytes{2, 3}.U16(0x01FF).I32(0).I32(kPill).str());
  // For a refusal over too little time online the last number is the hours required, here 3.
  Run(93, Bytes{2, 3}.U16(27).I32(0).I32(3).str());
  Run(93, Bytes{2, 3}.U16(28).I32(0).I32(0).str());
  // The effect id is one past the loaded one. A refusal of an effect without a name falls back on
  // the general text.
  Run(93, Bytes{2, 3}.U16(0xFE).I32(kKnownEffect + 1).I32(0).str());
  Run(93, Bytes{2, 3}.U16(0xF0).I32(kKnownEffect).I32(0).str());
  // Of the three ended effects id 0 is skipped. 77 is named and 9 is not, since only 77 is in the
  // table, but both are passed to the scene.
  Run(93, Bytes{2, 2, 3, 3}.I32(0).I32(kKnownEffect).I32(9).str());
  // Two records for the same effect, differing in the byte after the id and in the remaining time,
  // produce one notice between them.
  Run(93, Bytes{2, 2, 1, 2}
              .I32(kKnownEffect)
              .U8(2)
              .U64(5000)
              .I32(0)
              .I32(0)
              .I32(0)
              .I32(kKnownEffect)
              .U8(0)
              .U64(0)
              .I32(0)
              .I32(0)
              .I32(0)
              .str());
  Run(93, Bytes{2, 2, 1, 1}.I32(kKnownEffect + 1).U8(0).U64(61000).I32(0).I32(0).I32(0).str());
  // With the byte after the id set to 1 the remaining time is added: 61000 ms is 1 minute and 1
  // second.
  Run(93, Bytes{2, 2, 1, 1}.I32(kKnownEffect).U8(1).U64(61000).I32(0).I32(0).I32(0).str());
  // Only one of these two refusals has a text, so one notice follows.
  Run(93, Bytes{3, 2, 15}.str());
  Run(93, Bytes{3, 2, 7}.str());
  EXPECT_EQ(link->notices,
            (Strings{"[Pill]已使用", "上线时间不足，需要3小时", "上线时间过高", "无法使用",
                     "Calm效果添加失败", "Calm效果到达使用时间", "效果到达使用时间", "Calm down",
                     "效果添加成功", "Calm down,剩余时间为1分1秒", "监狱中，不能移动"}));
  // Failed and refused uses above must not end anything; just the two ids from the ending list
  // arrive.
  EXPECT_EQ(effects->ended, (std::vector<int32_t>{kKnownEffect, 9}));
}

// A started effect with a remaining time below zero is malformed: the manager would count it
// down past the lowest time. The records before it in the list stay started.
TEST_F(FamilyMessagesTest, AnEffectWithANegativeRemainingTimeIsDropped) {
  const auto record = [](int32_t id, int64_t remainingMs) {
    // The cast to unsigned keeps the bits, so a negative time travels in the same eight bytes.
    return Bytes().I32(id).U8(2).U64(uint64_t(remainingMs)).I32(0).I32(0).I32(0).str();
  };
  // The lowest value, one close to it and -1 cover both ends of the negative range.
  for (const int64_t remainingMs : {INT64_MIN, INT64_MIN + 999, int64_t(-1)}) {
    effects->started.clear();
    // The valid record for effect 5 comes first and stays started; the throw comes at effect 6.
    EXPECT_THROW(Run(93, Bytes{2, 2, 1, 2}.str() + record(5, 1000) + record(6, remainingMs)),
                 RangeError)
        << remainingMs;
    EXPECT_EQ(effects->started, Strings{"5:1000"}) << remainingMs;
  }
  effects->started.clear();
  // The largest positive time is accepted unchanged, so only the sign decides.
  Run(93, Bytes{2, 2, 4, 1}.str() + record(7, INT64_MAX));
  EXPECT_EQ(effects->started, Strings{"7:" + std::to_string(INT64_MAX)});
}

TEST_F(FamilyMessagesTest, TheFreePkBoxShowsOncePerRunAndTheDailyWindowOncePerRole) {
  const std::string login = Bytes{4, 1}.U16(0x0100).U16(0).str();
  Run(93, login);
  ASSERT_TRUE(BigOKCancelForm);
  EXPECT_EQ(MenuHandler->Modal, BigOKCancelForm.get());
  // The login carries two boxes at most. Here the day window stays away, so the free-fight warning
  // alone is modal.
  EXPECT_FALSE(DayLogin) << "today's gift was claimed";
  // The mark is set even when the window did not open, so a later login of this role will not open
  // it either.
  EXPECT_TRUE(wb_Role1->dailyLoginShown);
  BigOKCancelForm->Confirm();
  EXPECT_TRUE(hooks->calls.empty());
  // A new login: a new role, the warning stays shown for the run.
  wb_Role1.Create().SetRoleId(kFamilyOwnId);
  Run(93, Bytes{4, 1}.U16(3).U16(9).str());
  ASSERT_TRUE(DayLogin);
  EXPECT_EQ(MenuHandler->Modal, DayLogin.get());
  DayLogin->CloseWindow();
  // The same login for the same role shows neither box: both have had their turn.
  Run(93, Bytes{4, 1}.U16(3).U16(9).str());
  EXPECT_FALSE(DayLogin);
  EXPECT_NE(MenuHandler->Modal, BigOKCancelForm.get());
  AnswerFreePkNotice(false);
  EXPECT_EQ(hooks->calls, Strings{});  // the recording hooks have no EndByPlayer: nothing else
}

TEST_F(FamilyMessagesTest, ASparInvitationAsksSixtySecondsAndRefusesOnMapsWithoutSparring) {
  Run(93, Bytes{10, 1}.I32(999).U8(0).str());
  EXPECT_EQ(panel->state, -1) << "an unknown inviter";
  Run(93, Bytes{10, 1}.I32(kInviter).U8(0).str());
  EXPECT_EQ(panel->state, 0);
  // The wait is noted as soon as the question is asked, before the player answers.
  EXPECT_TRUE(FamilyStates().sparWait);
  EXPECT_EQ(TimedOKCancelForm->Prompt, "Li邀请你单人切磋，需扣除一张比武帖");
  // The map is checked when the answer is given: a yes on map 4385 goes out as the same refusal as
  // a no.
  SceneCtrl->mapNumber = 4385;
  TimedOKCancelForm->Confirm();
  const std::string refusal = (Bytes{193, 7, 2}.I32(kInviter).U8(2).str());
  ASSERT_FALSE(Queued().empty());
  EXPECT_EQ(Queued().back(), refusal);
  // Unanswered for 60 seconds, on a map with sparring: refused as well.
  SceneCtrl->mapNumber = 1;
  // Both queues are emptied, or the refusal already sent would satisfy the check after the
  // timeout.
  Commute->normalQueue.clear();
  Commute->priorityQueue.clear();
  MainLoopClock = 1000;
  Run(93, Bytes{10, 1}.I32(kInviter).U8(0).str());
  TimedOKCancelForm->Paint();
  // The first Paint saw 1000 and this one sees 62000: 61 seconds have passed, more than the 60
  // allowed.
  MainLoopClock = 62000;
  TimedOKCancelForm->Paint();
  // The clock is a global that outlives the test, so it is put back.
  MainLoopClock = 0;
  EXPECT_EQ(Queued(), Strings{refusal});
}

// The lists arrive into the own role's record of what this stay in the game has received; with
// no own role they are not read.
TEST_F(FamilyMessagesTest, TheServerListsArriveIntoTheOwnRole) {
  // A count of 1, then one pair: item 501 and 30. The second message carries an empty catalogue,
  // which still counts as received.
  Run(93, Bytes{9, 1}.U16(1).U16(501).U16(30).str());
  Run(93, Bytes{9, 2}.U8(0).str());
  EXPECT_TRUE(wb_Role1->syncInfo.exchangeListReceived);
  EXPECT_TRUE(wb_Role1->syncInfo.catalogueReceived);
  ASSERT_EQ(ExchangeList.size(), 1u);
  EXPECT_EQ(ExchangeList[0].item, 501);

  wb_Role1.Free();
  // Two valid entries are sent without an own role. The size stays 1, so the old entry was neither
  // replaced nor added to.
  Run(93, Bytes{9, 1}.U16(2).U16(7).U16(8).U16(9).U16(10).str());
  EXPECT_EQ(ExchangeList.size(), 1u);
  EXPECT_NO_THROW(Run(93, Bytes{9, 2}.U8(0).str()));
  // The exchange list is a global and would carry its entry into later tests.
  ExchangeList.clear();
}

TEST_F(FamilyMessagesTest, ACardTopUpResultShowsItsBox) {
  Run(93, Bytes{12, 0}.I32(100).U16(4).Raw("1234").str());
  // The text is stored behind a 16-bit length and goes between the brackets; the number before it
  // is the points.
  EXPECT_EQ(CloseBox(), "卡片<1234>充值完成！共充值了100点");
}

// ---- 158, 199, 151 ----

TEST_F(FamilyMessagesTest, ItemEffectsServiceLinesAndLotteryNews) {
  // The show starts at the frame's clock, which the man's drawing measures it against, and
  // replaces a skill show of another kind.
  GetOwnMan()->skillShow.kind = 3;
  wb_NowTime = 7'654'321;
  // Item 40305 starts show 900004 for 45 seconds on the man whose id ends the message. The kind
  // set to 3 above must fall back to 0.
  Run(158, Bytes{}.U16(40305).Zeros(3).I32(kFamilyOwnId).str());
  const ManSkillShow& show = GetOwnMan()->skillShow;
  EXPECT_EQ(show.active, 1);
  EXPECT_EQ(show.showId, 900004);
  EXPECT_EQ(show.dx, -1);
  EXPECT_EQ(show.dy, -35);
  EXPECT_EQ(show.duration, 45000u);
  EXPECT_EQ(show.startTime, 7'654'321u);
  EXPECT_EQ(show.kind, 0);
  // An item without a show leaves the running one alone.
  Run(158, Bytes{}.U16(40307).Zeros(3).I32(kFamilyOwnId).str());
  EXPECT_EQ(show.showId, 900004);
  // The frame clock is reset because later tests in this process share it.
  wb_NowTime = 0;

  Run(199, Bytes{0}.I32(12).Raw("hi").str());
  // Id 0 stands for the system, so its name replaces the number in the line.
  Run(199, Bytes{0}.I32(0).Raw("hi").str());
  Run(151, Bytes{37, 2}.U16(15).str());
  EXPECT_EQ(link->lines,
            (Strings{"<客>12: hi@7", "<客>系统: hi@7", "乐透讯息:第15期乐透彩即将开奖@12"}));

  lottery->period = 3;
  // Draw 4 is written to the log but not marked in the window, because the window shows period 3.
  // The same numbers for period 3 are marked.
  Run(151, Bytes{37, 4}.U16(4).Raw("\1\2\3\4\5\6").U8(7).str());
  EXPECT_FALSE(lottery->drawn);
  EXPECT_EQ(link->lines.back(), "1,2,3,4,5,6,特别号:7@12");
  Run(151, Bytes{37, 4}.U16(3).Raw("\1\2\3\4\5\6").U8(7).str());
  EXPECT_TRUE(lottery->drawn);

  // A prize record is a kind byte plus 32 bytes. With 32 bytes there is no whole record, so no
  // notice.
  Run(151, Bytes{39}.U16(1).I32(0).Zeros(32).str());
  EXPECT_TRUE(link->notices.empty());
  // Kind 9 is unknown and repeats the text of the record before it, which is why the kind 2 notice
  // appears twice.
  Run(151, Bytes{39}.U16(1).I32(0).U8(2).Zeros(32).U8(9).Zeros(32).str());
  Run(151, Bytes{40}.U16(7).str());
  // A first record of an unknown kind has no notice to repeat: an empty line.
  Run(151, Bytes{39}.U16(1).I32(0).U8(0).Zeros(32).U8(1).Zeros(32).str());
  EXPECT_EQ(link->notices, (Strings{"电脑号码兑奖成功", "电脑号码兑奖成功", "第7期的奖已经兑过了",
                                    "", "自选号码兑奖成功"}));
}

// ---- 173 ----

// Cut anywhere, the member list shows the whole records before the cut, ordered by rank.
TEST_F(FamilyMessagesTest, ACutRankListKeepsTheWholeMembers) {
  // Three members of three bytes each: rank, name length 1, letter. They are sent in the order 3,
  // 1, 2 to show the sorting.
  const std::string body = Bytes{3, 1}.Raw("c").U8(1).U8(1).Raw("a").U8(2).U8(1).Raw("b").str();
  const Strings shown[] = {{}, {"第3位阶  c"}, {"第1位阶  a", "第3位阶  c"},
                           {"第1位阶  a", "第2位阶  b", "第3位阶  c"}};
  for (size_t length = 0; length <= body.size(); ++length) {
    // A leftover entry makes an empty list visible: even a body without a whole member must
    // replace it.
    ranks->lines = {"untouched"};
    Run(173, "\x10" + body.substr(0, length));
    // length / 3 is the number of whole members: lengths 3 to 5 show one, 9 shows all three.
    EXPECT_EQ(ranks->lines, shown[length / 3]) << length;
  }
}

TEST_F(FamilyMessagesTest, RankListsAndMerges) {
  Run(173, Bytes{16, 3, 1}.Raw("c").U8(1).U8(1).Raw("a").U8(2).U8(1).Raw("b").str());
  EXPECT_EQ(ranks->lines, (Strings{"第1位阶  a", "第2位阶  b", "第3位阶  c"}));

  // Only organisation 1 is created. Xu's record already names 2, so a merge that moved members
  // before checking both organisations would change him.
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(1))->name = "East";
  AddPlayer(8, "Xu", 2);
  // A merge naming an organisation not known is malformed: refused, nothing changes.
  EXPECT_THROW(Run(173, Bytes{17}.U16(1).U16(2).str()), RangeError);
  EXPECT_TRUE(link->notices.empty()) << "an unknown organisation";
  EXPECT_NE(OrgManager->GetIndexById(1), -1);
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(8))->orgId, 2);

  Run(173, Bytes{11}.U16(30).I32(kInviter).Raw("West").str());
  EXPECT_EQ(OKCancelForm->Prompt.substr(0, 4), "West");
  OKCancelForm->Confirm();
  // Confirming the question opens the text form. Cancelling there still answers the inviter, with
  // code 6 in place of the 5 sent along with a text.
  TextInputForm->Cancel();
  ASSERT_FALSE(Queued().empty());
  EXPECT_EQ(Queued().back(), (Bytes{79, 6}.I32(kInviter).str()));
}

// ---- 50 ----

TEST_F(FamilyMessagesTest, SchoolSkillQiInBattle) {
  FakeClock clock;
  // Fighters are counted from 1, so the first sits in Players[1] with a count of 1.
  BattleState.Create();
  Human& fighter = BattleState->Players[1];
  fighter.InUse = 1;
  fighter.ManId = 42;
  fighter.Name = "Ma";
  BattleState->PlayerCount = 1;
  // Starts stopped and with a duration other than the one sent, so the checks below cannot pass on
  // leftover values.
  fighter.SchoolSkillTimer = {0, 9, false};
  // The timer starts at the frame's clock, not at the wall clock's reading.
  wb_NowTime = 61'000;
  // 42 is the fighter's ManId, not his index; both bytes after it are 0, so the timer runs with
  // duration 0.
  Run(50, Bytes{4}.I32(42).U8(0).U8(0).str());
  EXPECT_TRUE(fighter.SchoolSkillTimer.Running);
  EXPECT_EQ(fighter.SchoolSkillTimer.Duration, 0);
  EXPECT_EQ(fighter.SchoolSkillTimer.StartTime, 61'000u);
  wb_NowTime = 0;
  Run(50, Bytes{5}.I32(42).str());
  EXPECT_FALSE(fighter.SchoolSkillTimer.Running);
  // The notice comes from the end message alone and takes the fighter's name.
  EXPECT_EQ(link->notices, Strings{"Ma门派技能结束"});
  EXPECT_EQ(link->colours, (std::vector<int32_t>{2}));
  Run(50, Bytes{10}.str());
  EXPECT_EQ(wb_Role1->matchBattleFlag, 1);
  EXPECT_EQ(wb_Role1->matchBattleLock, 1);
}

}  // namespace

namespace {

// Every message cut at every length, and family-93 bodies of random bytes: each is handled or
// dropped with a RangeError alone, and none reads out of bounds or hangs.
TEST_F(FamilyMessagesTest, CutAndRandomBodiesAreDroppedAlone) {
  // The battle state has to exist because message 50 is among those cut below.
  BattleState.Create();
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {93, Bytes{5}.U16(27).Raw(Params({1, 2})).str()},
      {93, Bytes{2, 2, 1, 1}.I32(kKnownEffect).U8(0).U64(5).I32(0).I32(0).I32(0).str()},
      {93, Bytes{8, 2, 1, 1}.I32(5).U16(2).Raw("Li").str()},
      {93, Bytes{1, 1, 1}.U16(1).U16(16).Zeros(16).str()},
      {93, Bytes{1, 3}.I32(6).U8(0).str()},
      {133, Bytes{}.I32(9).U16(3).Raw("Sun").str()},
      {158, Bytes{}.U16(40305).Zeros(3).I32(kFamilyOwnId).str()},
      {151, Bytes{32}.U16(1).I32(5).U16(0).Raw("\1\2\3\4\5\6").str()},
      {151, Bytes{37, 4}.U16(4).Raw("\1\2\3\4\5\6").U8(7).str()},
      {173, Bytes{16, 2, 1}.Raw("b").str()},
      {173, Bytes{11}.U16(30).I32(kInviter).Raw("West").str()},
      {50, Bytes{4}.I32(42).U8(0).U8(3).str()},
  };
  for (const auto& [code, payload] : messages) {
    // Runs from the bare code to the whole payload, so every field boundary and each point inside
    // a field is tried.
    for (size_t length = 0; length <= payload.size(); ++length) {
      try {
        Run(code, payload.substr(0, length));
      } catch (const RangeError&) {
      }
    }
  }
  // A fixed seed gives the same bodies on each run, so a failure can be repeated.
  uint32_t seed = 12345;
  for (int n = 0; n < 2000; ++n) {
    // Lengths go from 1 to 40 and around again; the body is never empty, which the write to
    // body[0] needs.
    std::string body(1 + n % 40, '\0');
    for (char& c : body) {
      seed = seed * 1103515245u + 12345u;
      // The byte is taken from bit 16 upward, as the low bits of such a generator repeat after few
      // steps.
      c = char(seed >> 16);
    }
    // The first byte is forced into 1 to 12; a random one would mostly name no category and be
    // dropped at once.
    body[0] = char(1 + n % 12);
    try {
      Run(93, body);
    } catch (const RangeError&) {
    }
  }
  SUCCEED();
}

}  // namespace

namespace {

// Entries are 16 bytes of a text each, zero-filled when shorter; a count the body cannot hold
// ends the list; a taken key must be above 0.
TEST_F(FamilyMessagesTest, TheRewardBagGetsWhatCategoryOneRead) {
  Run(93, Bytes{1, 1, 0}.str());
  // Two entries. The first has 16 bytes and fills all four numbers; the second has 8, so item and
  // count read as 0.
  Run(93, Bytes{1, 1, 1}.U16(2).U16(16).I32(1).I32(2).I32(kPill).I32(3).U16(8).I32(4).I32(5).str());
  // 200 entries are announced and one of four bytes follows: the list ends there and that entry is
  // kept.
  Run(93, Bytes{1, 1, 1}.U16(200).U16(4).I32(9).str());
  Run(93, Bytes{1, 3}.I32(0).U8(0).str());
  Run(93, Bytes{1, 3}.I32(6).U8(0).str());
  Run(93, Bytes{1, 2}.str());
  EXPECT_EQ(bag->calls,
            (Strings{"unchanged", "changed 1/2/1234/3 4/5/0/0", "changed 9/0/0/0", "taken 6"}));
  EXPECT_EQ(link->notices, Strings{"还未到刷新时间"});
}

TEST_F(FamilyMessagesTest, ProficiencyNeedsAKnownArtAndPositiveValues) {
  // The first three pairs fail one condition each: a value of 0, art 0, and art 8 without a name.
  // Only the last passes.
  for (const auto& [art, value] :
       std::vector<std::pair<int32_t, int32_t>>{{7, 0}, {0, 5}, {8, 5}, {7, 12}}) {
    Run(93, Bytes{6}.I32(art).I32(value).str());
  }
  EXPECT_EQ(link->notices, Strings{"武功<Fist>获得熟练度12"});
}

// Ranks 1..5 and values up to 65535 are kept; others are dropped record by record; the count
// ends the list even when more records follow.
TEST_F(FamilyMessagesTest, RankingsKeepRanksOneToFiveAndSixteenBitValues) {
  // This one value has no rank and is stored in place 0, which the ranked list below never uses.
  Run(93, Bytes{8, 1}.U16(42).str());
  // Four records are announced and five follow. Rank 5 with 65535 is kept; rank 0, the value 65536
  // and rank 6 are dropped but still use up the count. Rank 2 comes fifth and is not read.
  Run(93, Bytes{8, 2, 4}
              .U8(5)
              .I32(65535)
              .U16(1)
              .Raw("a")
              .U8(0)
              .I32(1)
              .U16(1)
              .Raw("b")
              .U8(1)
              .I32(65536)
              .U16(1)
              .Raw("c")
              .U8(6)
              .I32(2)
              .U16(1)
              .Raw("d")
              .U8(2)
              .I32(3)
              .U16(1)
              .Raw("e")
              .str());
  Run(93, Bytes{8, 2, 1}.U8(4).I32(9).U16(0).str());  // the smallest record, at the very end
  // The same rule in the school list: rank 6 is dropped yet counted as the second record, so rank
  // 3 is not reached.
  Run(93, Bytes{8, 3, 2}.U8(1).I32(10).U8(25).U8(6).I32(10).U8(26).U8(3).I32(9).U8(27).str());
  const auto& kills = wb_Role1->killRanking;
  EXPECT_EQ(kills[0].value, 42);
  EXPECT_EQ(kills[5].name, "a");
  EXPECT_EQ(kills[5].value, 65535);
  EXPECT_EQ(kills[1].name, "");
  EXPECT_EQ(kills[2].name, "") << "past the count";
  EXPECT_EQ(kills[4].value, 9);
  EXPECT_EQ(wb_Role1->schoolRanking[1].school, 25);
  EXPECT_EQ(wb_Role1->schoolRanking[3].school, 0) << "past the count";
}

TEST_F(FamilyMessagesTest, ColouredBallCardsFollowTheExchangeMode) {
  // The inviter gets a man on the map; messages about 999, who has none, leave no trace.
  ManManager->AddMan(kInviter);
  // An entry is a word byte and a 16-bit count: word 1 twice, word 18 once, then a single byte
  // that makes no entry.
  Run(151, Bytes{11, 1}.U16(2).U8(18).U16(1).U8(9).str());  // the last entry is cut: dropped
  Run(151, Bytes{12, 1, 17}.str());
  Run(151, Bytes{12, 1, 18}.str());
  Run(151, Bytes{12, 1, 19}.str());
  Run(151, Bytes{12, 2}.str());
  Run(151, Bytes{14, 2}.str());
  Run(151, Bytes{16}.I32(kInviter).U8(2).str());
  Run(151, Bytes{16}.I32(999).U8(1).str());
  Run(151, Bytes{20}.I32(kInviter).str());  // no swap window: nothing
  // An accepted swap turns the exchange mode on, and this decides where the next word list goes:
  // to the own swap words, not to the gift window.
  Run(151, Bytes{16}.I32(kInviter).U8(1).str());
  Run(151, Bytes{11, 3}.U16(4).str());
  // The same message from the inviter was ignored above while no swap window was open.
  lottery->swapOpen = true;
  Run(151, Bytes{20}.I32(kInviter).str());
  Run(151, Bytes{20}.I32(kFamilyOwnId).str());
  Run(151, Bytes{19, 3}.str());
  EXPECT_EQ(lottery->calls,
            (Strings{"Gift 1x2 18x1", "OpenGift", "AddGift 17", "OpenGift", "Chooser", "OpenGift",
                     "OpenSwap Li", "Own 3x4", "Confirmed partner", "Confirmed own", "CloseSwap"}));
  EXPECT_EQ(link->notices, (Strings{"彩球卡储值失败", "兑奖失败", "拒绝与你换彩球卡",
                                    "对方已经确认了", "对方已经确认了"}));
  // One request in total, from the accepted swap.
  EXPECT_EQ(Queued(), (Strings{Bytes{162, 1}.str()}));
}

TEST_F(FamilyMessagesTest, ASwapQuestionAsksOnlyForAManPresent) {
  // Li is known as a player but has no man on the map yet, so the question is not asked.
  Run(151, Bytes{15}.I32(kInviter).str());
  EXPECT_NE(MenuHandler->Modal, OKCancelForm.get()) << "not on the map";
  ManManager->AddMan(kInviter);
  Run(151, Bytes{15}.I32(kInviter).str());
  EXPECT_EQ(OKCancelForm->Prompt, "Li想与你换彩球卡，是否同意？");
  OKCancelForm->Confirm();
  EXPECT_EQ(FamilyStates().lotteryExchangeMode, 1);
  // Saying yes sends two requests in this order: the answer with 1, then the request for the
  // words. Saying no below sends the answer with 2 and nothing more.
  EXPECT_EQ(Queued(), (Strings{Bytes{162, 5}.I32(kInviter).U8(1).str(), Bytes{162, 1}.str()}));
  // Queue and mode are reset, or the second half would read the results of the yes.
  Commute->normalQueue.clear();
  FamilyStates().lotteryExchangeMode = 0;
  Run(151, Bytes{15}.I32(kInviter).str());
  OKCancelForm->Cancel();
  EXPECT_EQ(FamilyStates().lotteryExchangeMode, 0);
  EXPECT_EQ(Queued(), (Strings{Bytes{162, 5}.I32(kInviter).U8(2).str()}));
}

TEST_F(FamilyMessagesTest, LottoPurchasesSetTheMoneyAndListTheGroups) {
  Run(151, Bytes{31}.U16(3).I32(500).Raw("\1\2\3\4\5\6").str());
  // Two groups of six numbers and one stray byte. The groups show as 7-8 and 9-10, their first and
  // last numbers, and the stray byte is ignored.
  Run(151,
      Bytes{32}.U16(2).I32(400).U16(0).Raw("\7\2\3\4\5\x08").Raw("\x09\1\1\1\1\x0A").U8(1).str());
  // A failed purchase still carries an amount of money, and it is taken over: the 300 checked
  // below.
  Run(151, Bytes{34, 2}.I32(300).str());
  // 1 and 0 set the drawn state either way; 2 leaves it alone. The number form is opened for all
  // three.
  for (uint8_t drawn : {1, 0, 2}) Run(151, Bytes{37, 5, drawn}.str());
  EXPECT_EQ(lottery->calls,
            (Strings{"NumberForm", "OwnGroups 3", "Group 1-6", "NumberForm", "PcGroups 2",
                     "Group 7-8", "Group 9-10", "NumberForm", "NumberForm", "Drawn", "NumberForm",
                     "NotDrawn", "NumberForm"}));
  EXPECT_EQ(wb_Role1->money, 300);
  EXPECT_EQ(link->notices, (Strings{"购买玩家选号成功", "您的玩家选号已有3组", "购买电脑选号成功",
                                    "您的电脑选号已有2组", "购买聪明包牌失败"}));
  Run(151, Bytes{39}.U16(1).I32(0).U8(5).Zeros(32).U8(6).Zeros(32).str());
  EXPECT_EQ(link->notices.back(), "组合包牌兑奖成功");
  // The five notices above plus one for each of the two prize records.
  EXPECT_EQ(link->notices.size(), 7u);
}

TEST_F(FamilyMessagesTest, MergeAnswersAndNotices) {
  Run(173, Bytes{11}.U16(30).I32(kInviter).Raw("West").str());
  // The answer to the invitation is not sent here. It waits for the text, which is typed into
  // whichever of the two editors is visible.
  OKCancelForm->Confirm();
  (TextInputForm->TextEditor->Visible ? TextInputForm->TextEditor
                                      : static_cast<Twb_Editor*>(TextInputForm->PasswordEditor))
      ->RawText = "pw";
  TextInputForm->Confirm();
  Run(173, Bytes{15}.Raw("West").str());
  Run(173, Bytes{12}.U16(30).Raw("West").str());
  Run(173, Bytes{13}.str());
  Run(173, Bytes{14}.str());
  // This news text adds no notice; the five expected below come from the other messages.
  Run(173, Bytes{10}.Raw("news").str());
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(1))->name = "East";
  OrgManager->GetOrganisation(OrgManager->AddOrganisation(2))->name = "West";
  AddPlayer(8, "Xu", 2);
  Run(173, Bytes{17}.U16(1).U16(2).str());
  // Xu moves from organisation 2 to 1 before the entry of 2 disappears, and the notice still names
  // both.
  EXPECT_EQ(PlayerManager->GetPlayer(PlayerManager->GetIndexById(8))->orgId, 1);
  EXPECT_EQ(OrgManager->GetIndexById(2), -1);
  EXPECT_EQ(Queued(), (Strings{Bytes{79, 5}.I32(kInviter).Raw("pw").str()}));
  EXPECT_EQ(link->notices, (Strings{"West组织拒绝与你们合并", "你的组织与West(人数:30人)组织合并",
                                    "双方组织合并后的人数超过最大上限,合并失败!",
                                    "对方帮主不在线上,无法合并组织", "East组织合并了West组织"}));
}

}  // namespace
