// Message 188's logistics centre, life skills and markers, pills, sect merge, lanterns and
// treasure box, the sea zone's facilities, and message 194; cut and fuzzed bodies of the family.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "features/events/npc_talk.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/estate/logistics_messages.h"
#include "handlers/families/estate/sea_headquarters.h"
#include "handlers/families/estate/sea_zone_messages.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/martial_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// Keeps only the latest list and the latest rewritten line, each call overwriting the one before,
// so a test that looks for a silent handler must clear the field first.
class RecordingLists : public ChatPort {
 public:
  void ShowList(LogisticsList list, const std::vector<LogisticsLine>& shown) override {
    kind = int(list);
    lines.clear();
    for (const LogisticsLine& line : shown) lines.push_back(line.text);
  }
  void ReplaceLine(int32_t line, const std::string& text) override {
    // Line number and text are joined as "line:text", so an empty string means that no line was
    // rewritten since the last clear.
    replaced = std::to_string(line) + ":" + text;
  }
  int32_t ChosenLine() const override { return chosen; }
  int kind = -1;
  Strings lines;
  std::string replaced;
  int32_t chosen = 1;
};

// Flattens each call to one string with its arguments, so a single vector comparison checks calls,
// values and order together.
class RecordingMarkers : public MenPort {
 public:
  void SetOwlMark(int32_t id, bool on) override {
    Call("Owl " + std::to_string(id) + (on ? "+" : "-"));
  }
  void AttachFollower(int32_t id, int32_t companion, bool second) override {
    // The last figure is the follower's place: "2" when the handler asked for the second one, "1"
    // otherwise.
    Call("Follow " + std::to_string(id) + " " + std::to_string(companion) + (second ? " 2" : " 1"));
  }
  void DetachFollowers(int32_t id) override { Call("Detach " + std::to_string(id)); }
  void SetMeridianMark(int32_t id) override { Call("Meridian " + std::to_string(id)); }
  void Call(const std::string& call) { calls.push_back(call); }
  Strings calls;
};

// Laid over RecordingSkill by the one test that needs the stove call. That test reads this
// object's list and not the fixture's.
class RecordingSkillWindows : public SkillsPort {
 public:
  void ClearGoldStoveState() override { calls.push_back("Stove"); }
  Strings calls;
};

// The NPC talk window, kept with the skill windows' calls.
class RecordingSkill : public SkillsPort {
 public:
  // Only the latest value for each pill index survives, so a pill set running and then stopped
  // reads as 0.
  void SetPillRunning(int32_t n, uint32_t value) override { running[n] = value; }
  void StorePill(int32_t n, uint16_t, uint16_t, uint8_t) override { stored.push_back(n); }
  // State and value are added into one number, so entries cannot be told apart by part. The
  // practice test relies on the number of entries alone.
  void SetTraining(uint8_t state, uint32_t value) override { training.push_back(state + value); }
  std::map<int32_t, uint32_t> running;
  std::vector<int32_t> stored;
  std::vector<uint32_t> training;
};

// Answers three ports with one object, so lantern and box calls land in a single ordered list. The
// three flags start false, which keeps merge invitations, lanterns and the box off until a test
// turns them on.
class RecordingWorld : public ShellPort, public SocietyPort, public ItemsPort {
 public:
  bool SectMergeInvitesOn() const override { return invites; }
  bool WishLanternsExist() const override { return lanterns; }
  void CreateWishLanterns() override { Call("CreateWish"); }
  void FreeWishLanterns() override { Call("FreeWish"); }
  void LightLantern(uint8_t n, const std::string& wisher, const std::string& wish) override {
    Call("Light " + std::to_string(n) + " " + wisher + " " + wish);
  }
  void SetOwnWish() override { Call("OwnWish"); }
  bool JewelBoxExists() const override { return box; }
  void OpenJewelBox(const std::string& list) override {
    Call("OpenBox " + std::to_string(list.size()));
  }
  void FreeJewelBox() override { Call("FreeBox"); }
  void Call(const std::string& call) { calls.push_back(call); }
  Strings calls;
  bool invites = false, lanterns = false, box = false;
};

// Works as a small store as well as a log: AddFacility saves the record and Facility hands it
// back, so handlers for shots, hits and strength can look up what an earlier list message placed.
// Clearing `calls` leaves the stored facilities in place, which lets a test check one message at a
// time against the same sea.
class RecordingSea : public SeaPort {
 public:
  void ClearFacilities() override {
    // The records go along with the call, so a rebuilt list that is shorter than the last one
    // leaves no old slots behind.
    facilities.clear();
    Call("Clear");
  }
  void AddFacility(uint16_t slot, uint16_t number, const SeaFacility& f) override {
    facilities[slot] = f;
    Call("Add " + std::to_string(slot) + "#" + std::to_string(number));
  }
  std::optional<SeaFacility> Facility(uint16_t slot) const override {
    const auto found = facilities.find(slot);
    // A slot without a record answers nullopt, which is how the tests reach the handlers' path for
    // an empty slot, such as number 9 in a list of three.
    if (found == facilities.end()) return std::nullopt;
    return found->second;
  }
  void MakeGateRegion(uint16_t slot, uint8_t gate) override {
    Call("Gate " + std::to_string(slot) + ">" + std::to_string(gate));
  }
  void SetStrength(uint16_t slot, int32_t s) override {
    Call("Strength " + std::to_string(slot) + "=" + std::to_string(s));
  }
  void SetGatePassability(uint8_t state, int32_t x, int32_t y) override {
    Call("Pass " + std::to_string(state) + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  void UpdateLook(uint16_t slot, int32_t s) override {
    Call("Look " + std::to_string(slot) + "=" + std::to_string(s));
  }
  void ShowFacilityNumber(uint16_t slot, int32_t v) override {
    Call("Number " + std::to_string(slot) + "=" + std::to_string(v));
  }
  void NewSeaZoneMarker() override { Call("Marker"); }
  void ShowMarkNumber(int32_t v, int32_t x, int32_t y) override {
    Call("MarkerJump " + std::to_string(v) + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  // As the facility does: the cannon notes its target.
  void FireFacilityCannon(uint16_t slot, int32_t x, int32_t y) override {
    // The impact message is placed from this stored target, so without these two writes the
    // effects after a shot at 50,60 would be computed from the target the record held before. The
    // coordinates are narrowed to 16 bits, the width of the record's fields.
    facilities[slot].targetX = uint16_t(x);
    facilities[slot].targetY = uint16_t(y);
    Call("Fire " + std::to_string(slot) + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  void AddFacilityEffect(uint16_t slot, uint8_t kind, uint8_t effectSlot, int32_t x,
                         int32_t y) override {
    Call("Effect " + std::to_string(slot) + ":" + std::to_string(kind) + "/" +
         std::to_string(effectSlot) + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  // With side 2 the gates of a fresh list are passed as state 1 in place of 2.
  uint8_t OwnZoneSide() const override { return side; }
  bool AmmuExists() const override { return ammu; }
  void CreateAmmu() override {
    // Turning the flag on makes creation happen once: the next message finds the manager and must
    // not log a second CreateAmmu.
    ammu = true;
    Call("CreateAmmu");
  }
  void FireAmmu(uint8_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override {
    Call("Shot " + std::to_string(kind) + "@" + std::to_string(fromX) + "," +
         std::to_string(fromY) + ">" + std::to_string(toX) + "," + std::to_string(toY));
  }
  void AddAmmuEffect(uint8_t kind, int32_t x, int32_t y) override {
    Call("Effect " + std::to_string(kind) + "@" + std::to_string(x) + "," + std::to_string(y));
  }
  void Call(const std::string& call) { calls.push_back(call); }
  std::map<uint16_t, SeaFacility> facilities;
  Strings calls;
  bool ammu = false;
  uint8_t side = 0;
};

// Answers only that the ship manager exists. Laid over RecordingSea, it leaves the other sea calls
// to that layer, which is why tests still read them from `sea->calls` after Sail().
class SailingBoats : public SeaPort {
 public:
  bool BoatManagerExists() const override { return true; }
};

// Builds the facility list as the messages carry it: a 16-bit count, then 9 bytes for each record
// (kind 1, x 2, y 2, strength 4). One facility therefore takes 11 bytes.
std::string Facilities(std::initializer_list<SeaFacility> records) {
  Bytes b;
  b.U16(uint16_t(records.size()));
  for (const SeaFacility& f : records) b.U8(f.kind).U16(f.x).U16(f.y).I32(f.strength);
  return b.str();
}

// Puts a recording layer over each port the handlers speak to, sends raw message bodies through
// the normal dispatch, and lets tests compare the recorded calls, the notices and the stored
// state.
class EstateMessagesTest : public MartialHandlerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the layers and controllers below are added on top of
    // what it prepares.
    MartialHandlerTest::SetUp();
    lists = &LayerAnswer<ChatPort>(std::make_unique<RecordingLists>());
    markers = &LayerAnswer<MenPort>(std::make_unique<RecordingMarkers>());
    skillLink = &LayerAnswer<SkillsPort>(std::make_unique<RecordingSkill>());
    world = &LayerAnswer<ShellPort, SocietyPort, ItemsPort>(std::make_unique<RecordingWorld>());
    sea = &LayerAnswer<SeaPort>(std::make_unique<RecordingSea>());
    skill = &HighLevelSkillController.Create();
    OKCancelForm.Create();
    DefineTestItem({.id = 28007});
  }
  void TearDown() override {
    // The family state and the name form are global and would carry a facility list, a beast's
    // feed or an open form into the next test. They go before the base takes down its own part.
    FamilyStateHolder.Free();
    ListTextInputForm.Free();
    MartialHandlerTest::TearDown();
  }
  // The sub-code is the first byte of the payload, so `body` must start with the field after it.
  void Send(uint8_t sub, const std::string& body) {
    Dispatch(188, std::string(1, char(sub)) + body);
  }
  void Sail() { LayerAnswer<SeaPort>(std::make_unique<SailingBoats>()); }

  // The port layers own these objects, since SetUp moves them in. The pointers only observe and
  // must not be deleted or used after the layers are gone.
  RecordingLists* lists = nullptr;
  RecordingMarkers* markers = nullptr;
  RecordingSkill* skillLink = nullptr;
  RecordingWorld* world = nullptr;
  RecordingSea* sea = nullptr;
  Tmev_HighLevelSkill* skill = nullptr;
};

// ---- The logistics centre ----

TEST_F(EstateMessagesTest, StoringFromTheBankRewritesTheChosenLine) {
  const std::string name = ItemName(28007);
  // One record follows the count: item, value word and amount 10. The amount is what the later
  // result reduces.
  Send(48, Bytes().U16(1).U16(28007).U16(0x0506).U16(10).str());
  ASSERT_EQ(lists->lines.size(), 1u);
  EXPECT_EQ(lists->kind, int(LogisticsList::kBankToStore));
  // The item and value words are the reference the storage request sends back.
  EXPECT_EQ(skill->bankList[0].value, 0x0506);
  EXPECT_EQ(skill->shownStorage, Tmev_HighLevelSkill::kBankStorage);
  // The result message carries no amount, so the handler takes the one entered here: 10 - 3 leaves
  // 7 in the record and in the rewritten line.
  skill->enteredAmount = 3;
  Send(47, Bytes().U8(1).str());
  EXPECT_EQ(OneNotice(), "已成功把指定的物品放入物流中心");
  EXPECT_EQ(skill->bankList[0].count, 7);
  const std::string line = lists->replaced;
  // Only the tail is compared, which leaves the rest of the line's wording free to change.
  EXPECT_EQ(line.substr(line.size() - 3), "x 7");

  // An empty bank list is emptied before its notice: a later result finds no record.
  lists->replaced.clear();
  Send(48, Bytes().U16(0).str());
  EXPECT_EQ(OneNotice(), "钱庄没有任何物品");
  EXPECT_TRUE(skill->bankList.empty());
  Send(47, Bytes().U8(1).str());
  EXPECT_EQ(OneNotice(), "已成功把指定的物品放入物流中心");
  EXPECT_TRUE(lists->replaced.empty());
  Send(52, Bytes().U8(2).str());
  EXPECT_EQ(OneNotice(), "把指定的物品放入钱庄失败");
}

TEST_F(EstateMessagesTest, PermitNamesLimitTheGrantAndAskOnce) {
  // The same message 53 serves two uses, chosen by this mode: 1 leads to the name prompt or the
  // limit notice, 0 at the end of the test shows the authorised list.
  skill->permitMode = 1;
  std::string five;
  // Each name is a length byte and its characters, here 1 and one letter. Five names reach the
  // limit, so no form may open.
  for (const char* name : {"a", "b", "c", "d", "e"}) five += Bytes().U8(1).Raw(name).str();
  Send(53, five);
  EXPECT_EQ(OneNotice(), "授权人数已达上限");
  EXPECT_FALSE(ListTextInputForm);

  Send(53, Bytes().U8(1).Raw("a").str());
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->Prompt, "请输入对方姓名(授权)");
  // One's own name is refused before anything is sent, hence the check that nothing went out.
  AnswerLogisticsPermitName(true, wb_Role1->GetName(), 1);
  EXPECT_EQ(OneNotice(), "不能授权给自己");
  EXPECT_TRUE(Sent().empty());
  AnswerLogisticsPermitName(true, "Zed", 1);
  // The request is 158 (9E), 43 (2B), the byte 1 and then "Zed" in plain characters, running to
  // the end without a length byte.
  EXPECT_EQ(Sent(), (Strings{"9E 2B 01 5A 65 64"}));
  Send(49, Bytes().U8(1).str());
  EXPECT_EQ(OneNotice(), "已成功授权物流中心使用人员");

  skill->permitMode = 0;
  Send(53, Bytes().U8(1).Raw("q").str());
  EXPECT_EQ(lists->kind, int(LogisticsList::kAuthorised));
  // The authorised list keeps five lines whatever the count, so one name is followed by four blank
  // lines.
  EXPECT_EQ(lists->lines, (Strings{"q", "", "", "", ""}));
}

TEST_F(EstateMessagesTest, PermittersShowUpToTheFirstEmptyName) {
  Bytes body;
  body.U16(3);
  // Names here sit in fixed-width records behind a 16-bit count, unlike the length-prefixed names
  // of message 53.
  for (const char* name : {"ann", "bo", "cy"}) body.ShortText(name, 17);
  Send(50, body.str());
  EXPECT_EQ(lists->lines, (Strings{"ann", "bo", "cy"}));
  Send(50, Bytes().U16(0).str());
  EXPECT_EQ(OneNotice(), "没有任何人授权给你");
}

// ---- Life skills and markers ----

TEST_F(EstateMessagesTest, PracticeStopsAtTheLimits) {
  role->jing = 100;
  struct Case {
    uint8_t level;
    uint8_t others;
    bool advanced;
    uint16_t jing;
    Strings notices;
  };
  // Without the advanced limit 70 passes and 71 is refused; with it 99 passes and 100 is refused.
  // Ten other skills at 36 make 360, and 40 more gives 400, a total that is refused. A jing of 39
  // is too little, while 100 is enough. The sixth row breaks two rules and gets both notices, so
  // one refusal must not end the checks.
  const Case cases[] = {
      {70, 0, false, 100, {}},
      {71, 0, false, 100, {"修练技能等级不符"}},
      {99, 0, true, 100, {}},
      {100, 0, true, 100, {"修练技能等级不符"}},
      {40, 36, false, 100, {"已超过技能修练等级"}},
      {40, 36, false, 39, {"已超过技能修练等级", "精不足 无法修炼"}},
      {10, 0, false, 39, {"精不足 无法修炼"}},
  };
  for (const Case& c : cases) {
    // Covers skills 1 to 10 and leaves out skill 0, whose level comes from the message itself.
    for (int s = 1; s < 11; ++s) role->lifeSkills[size_t(s)].level = c.others;
    skill->advancedLimit = c.advanced;
    role->jing = c.jing;
    skillLink->training.clear();
    Send(54, Bytes().U8(0).U8(c.level).I32(500).U16(c.jing).str());
    EXPECT_EQ(net->notices, c.notices) << int(c.level);
    // Each refusal makes one call that changes the training state, so a passing row makes none.
    EXPECT_EQ(skillLink->training.size(), c.notices.size());
    // The experience is stored even when practice is refused, because the checks come after the
    // skill's own update or leave it alone.
    EXPECT_EQ(role->lifeSkills[0].exp, 500);
    // Notices pile up across rows, so without this the next row would also see the earlier ones.
    net->notices.clear();
  }
}

TEST_F(EstateMessagesTest, FollowersMarksAndOwls) {
  // Records are pairs of man and companion. Companion 59000 attaches as the second follower and
  // 58999 as the first, 0 detaches, and the pair for 999 leaves no call while the records after it
  // are still handled.
  Send(62, Bytes()
               .I32(kOwnId)
               .I32(59000)
               .I32(kOwnId)
               .I32(58999)
               .I32(999)
               .I32(5)
               .I32(kOwnId)
               .I32(0)
               .str());
  EXPECT_EQ(markers->calls, (Strings{"Follow 4000 59000 2", "Follow 4000 58999 1", "Detach 4000"}));
  EXPECT_EQ(OneNotice(), "高手已离开, 从此要自食其力练功了");
  markers->calls.clear();
  Send(59, Bytes().I32(kOwnId).U16(1).str());
  EXPECT_EQ(markers->calls, (Strings{"Owl 4000+"}));
  // The mark goes to the man on the map, and because the id is the own one the role's own flag is
  // set too.
  EXPECT_EQ(role->owlOut, 1);
  Know(kOwnId, "me");
  Send(63, Bytes().I32(kOwnId).I32(31).str());
  EXPECT_EQ(role->meridiansFreed, 1);
  EXPECT_EQ(markers->calls.back(), "Meridian 4000");
  Send(92, Bytes().U16(321).str());
  EXPECT_EQ(role->pointBalance, 321);
}

TEST_F(EstateMessagesTest, TheMartialArtShowStartsOnAManOnTheMap) {
  Twb_Man& own = *ManManager->ownMan;
  // An id that is not on the map must start nothing, not even on the own man.
  Send(65, Bytes().I32(999).str());
  EXPECT_EQ(own.kongFuShow.active, 0);
  Send(65, Bytes().I32(kOwnId).str());
  EXPECT_EQ(own.kongFuShow.active, 1);
  EXPECT_TRUE(own.kongFuShow.pictures[0]);
}

TEST_F(EstateMessagesTest, TheTalkWindowWaitsForThePracticeWindowAndTheServantLeaves) {
  auto* skillWindows = &LayerAnswer<SkillsPort>(std::make_unique<RecordingSkillWindows>());
  // While the practice window is open the encounter is dropped, not held back: the same message
  // has to be sent again after it closes.
  windows->drillOpen = true;
  Send(61, Bytes().U8(3).U8(2).str());
  EXPECT_FALSE(NpcTalkWindow);
  windows->drillOpen = false;
  Send(61, Bytes().U8(3).U8(2).str());
  // The window's kind is the first byte plus 5, as 3 gives 8 below. 251 would give 256, which no
  // longer fits a byte, so the message throws and the window opened just before keeps its values.
  EXPECT_THROW(Send(61, Bytes().U8(251).U8(2).str()), RangeError);
  ASSERT_TRUE(NpcTalkWindow);
  EXPECT_EQ(NpcTalkWindow->TalkKind, 8);
  EXPECT_EQ(NpcTalkWindow->Value, 2);
  // A second encounter refills the open window, whose kind stays.
  Send(61, Bytes().U8(5).U8(4).str());
  EXPECT_EQ(NpcTalkWindow->TalkKind, 8);
  EXPECT_EQ(NpcTalkWindow->Value, 4);
  NpcTalkWindow->CloseForm();
  // Command mode is switched on beforehand so that the check for false below proves the handler
  // ended it.
  Cursor->SetCommandMode(true);
  Send(57, "");
  EXPECT_EQ(OneNotice(), "钱不够 仆人已解雇, 需重设炼炉状态");
  EXPECT_EQ(skillWindows->calls.back(), "Stove");
  EXPECT_FALSE(Cursor->CommandMode);
  EXPECT_EQ(Cursor->Kind, 0);
}

// ---- Pills ----

TEST_F(EstateMessagesTest, DefencePillsCountTheirBonusesAndTimedPillsExcludeEachOther) {
  // A fixed clock lets the start times be compared exactly.
  wb_NowTime = 1000;
  Send(91, Bytes().U8(1).U8(1).str());
  // Starting the same pill twice adds its 200 twice, giving 400. Each start needs its own end
  // message to bring the sum back.
  Send(91, Bytes().U8(1).U8(1).str());
  EXPECT_EQ(skill->gearSums[1], 400);
  Send(91, Bytes().U8(1).U8(0).str());
  EXPECT_EQ(skill->gearSums[1], 200);
  // Ending the pill clears its start time at once, even though 200 of the doubled bonus is still
  // counted.
  EXPECT_EQ(skill->buffStart[0], 0u);
  Send(91, Bytes().U8(4).U8(1).str());
  EXPECT_EQ(net->notices.back(), "寒冰丹药效开始 冰防加200");
  // Pill numbers start at 1 and the slots at 0, so pill 4 is kept in slot 3.
  EXPECT_EQ(skill->buffStart[3], 1000u);
  EXPECT_EQ(skill->gearSums, (std::array<int32_t, 8>{0, 200, 0, 0, 0, 0, 0, 0}));
  net->notices.clear();
  // Pill 5 is out of range for this message and must throw before a notice is shown.
  EXPECT_THROW(Send(91, Bytes().U8(5).U8(1).str()), RangeError);
  EXPECT_TRUE(net->notices.empty());

  Send(95, Bytes().U8(2).U8(1).str());
  Send(95, Bytes().U8(3).U8(1).str());
  EXPECT_EQ(net->notices, (Strings{"海洋之心药效开始", "圣洁之心药效开始"}));
  // Starting pill 3 stopped pill 2, so slot 1 reads 0 and only slot 2 holds the clock.
  EXPECT_EQ(skillLink->running[1], 0u);
  EXPECT_EQ(skillLink->running[2], 1000u);
  net->notices.clear();
  Send(95, Bytes().U8(16).U8(0).str());
  EXPECT_EQ(OneNotice(), "");
  // Pill 16 is stored under index 15, one less than its number.
  EXPECT_EQ(skillLink->stored, (std::vector<int32_t>{15}));
}

TEST_F(EstateMessagesTest, TokenTimeAndTheSelfTrainingDeadline) {
  // The word is in minutes: 125 is 2 hours of 60 and 5 left over.
  Send(99, Bytes().U8(2).U16(125).str());
  EXPECT_EQ(OneNotice(), "胆识令牌效果剩余约2小时5分");
  Send(99, Bytes().U8(3).U16(125).str());
  // An empty body is ignored without a throw, and so is the token kind 3 above it.
  Send(99, "");
  EXPECT_TRUE(net->notices.empty());

  // Turns a day count into the 8 raw bytes of a double in this machine's byte order, as message 98
  // carries it.
  auto days = [](double d) {
    std::string bytes(8, '\0');
    std::memcpy(bytes.data(), &d, 8);
    return bytes;
  };
  Send(98, days(-1));
  Send(98, days(36501));
  // NaN makes every ordered comparison false, so a range check written only as "too small or too
  // large" would let it through. It must be refused like -1 and 36501.
  Send(98, days(std::nan("")));
  EXPECT_TRUE(net->notices.empty());
  EXPECT_EQ(skill->selfTrainDeadline, 0);
  wb_NowTime = 4321;
  Send(98, days(3));
  // Only the start is compared, since the date that follows depends on the day the test runs.
  EXPECT_EQ(OneNotice().rfind("自修加倍丹(大)期限至", 0), 0u);
  // The deadline is a date counted from now, not the 3 days themselves, so it must be larger than
  // 3.
  EXPECT_GT(skill->selfTrainDeadline, 3);
  EXPECT_EQ(skill->timedSlots[12].start, 4321u);  // timed slot 12 runs to the deadline
  wb_NowTime = 0;
}

// ---- Sect merge, lanterns, treasure box ----

TEST_F(EstateMessagesTest, MergeInvitationsFollowTheSetting) {
  Know(77, "Mei");
  Send(67, Bytes().I32(77).str());
  // With the setting off the invitation is dropped without a word: no prompt opens and no refusal
  // goes back to the inviter.
  EXPECT_EQ(OKCancelForm->Prompt, "");
  EXPECT_TRUE(Sent().empty());
  world->invites = true;
  Send(67, Bytes().I32(77).str());
  EXPECT_EQ(OKCancelForm->Prompt, "Mei邀你合并门派");
  OKCancelForm->Cancel();
  // Cancelling still answers: 158 (9E), 59 (3B) and 2 for a refusal.
  EXPECT_EQ(Sent(), (Strings{"9E 3B 02"}));
}

TEST_F(EstateMessagesTest, AMergedSectTakesTheOwnManAlong) {
  FactionManager.Create();
  FactionManager->AddNamedFaction(1, 150, "OldSect");
  FactionManager->AddNamedFaction(2, 160, "NewSect");
  Know(kOwnId, "me");
  Twb_Player& own = *PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOwnId));
  // The vote message names only the sect that stays, so the name of the one that ends comes from
  // the own man's sect and has to be set first.
  own.sectId = 150;
  Send(72, Bytes().U16(160).str());
  EXPECT_EQ(role->mergeVoteOpen, 1);
  EXPECT_EQ(CloseBox(), "OldSect将并入NewSect 请去投票吧");
  Send(73, Bytes().U16(999).str());
  // Sect 999 is not known, so its name is left blank and the notice still appears.
  EXPECT_EQ(OneNotice(), "门主同意将并入");
  // The sect that stays comes first and the one that ends second. Swapping them would move the own
  // man the wrong way.
  Send(70, Bytes().U16(160).U16(150).str());
  EXPECT_EQ(role->mergeVoteOpen, 0);
  EXPECT_EQ(own.sectId, 160);
  EXPECT_EQ(own.title, "NewSect");
  // The merged sect is removed from the list, so a lookup by its number finds nothing.
  EXPECT_EQ(FactionManager->GetIndexById(150), -1);
}

TEST_F(EstateMessagesTest, LanternsAndTheTreasureBox) {
  Know(77, "Mei");
  Send(74, Bytes().I32(77).U8(3).Raw("wish").str());
  // Without lanterns on the scene a wish is dropped, and nothing is created for it.
  EXPECT_TRUE(world->calls.empty());
  world->lanterns = true;
  // Each record is wisher, lantern, length and text. Lantern 40 is passed over but its text is
  // still skipped, so the next record is read from the right place. Lantern 36 is lit with the
  // offline wording because nobody with id 9 is known, and the single byte at the end is too short
  // for a record and ends the list.
  Send(75, Bytes()
               .I32(77)
               .U8(3)
               .U8(2)
               .Raw("hi")
               .I32(kOwnId)
               .U8(40)
               .U8(1)
               .Raw("x")
               .I32(9)
               .U8(36)
               .U8(2)
               .Raw("yo")
               .U8(1)
               .str());
  EXPECT_EQ(world->calls, (Strings{"Light 3 Mei hi", "Light 36 不在线上 yo"}));
  world->calls.clear();
  Send(77, Bytes().U8(3).str());
  // The old lanterns are freed before new ones are made, and the order matters for this
  // comparison.
  EXPECT_EQ(world->calls, (Strings{"FreeWish", "CreateWish"}));

  world->calls.clear();
  Send(80, Bytes().U16(28007).U8(2).str());
  EXPECT_EQ(OneNotice(), "已成功放置2颗" + ItemName(28007));
  // With the box closed the result only gives its notice. Once the box is open, the next result
  // also closes it.
  EXPECT_TRUE(world->calls.empty());
  world->box = true;
  Send(81, Bytes().U16(28007).U8(1).str());
  EXPECT_EQ(OneNotice(), "已成功提领1颗" + ItemName(28007));
  EXPECT_EQ(world->calls, (Strings{"FreeBox"}));
  // The box's contents go to the window, which ignores them while it is open.
  world->calls.clear();
  Send(79, Bytes().U16(28007).U8(2).U16(28008).U8(1).str());
  // Two records of 3 bytes each, an item word and a count byte, reach the window unparsed.
  EXPECT_EQ(world->calls, (Strings{"OpenBox 6"}));
}

// ---- The sea zone ----

TEST_F(EstateMessagesTest, AFacilityNumberOutsideTheListEndsTheMessage) {
  Sail();
  // One facility of kind 40, which brings no gate, makes 1 the only valid number, so 0 and 1001
  // lie just outside and far outside the list.
  ShowSeaZoneEquipment(Facilities({{40, 1, 1, 5}}));
  for (uint16_t number : {uint16_t(0), uint16_t(1001)}) {
    // The bad number first, then a record of facility 1 that must not be reached.
    const Strings messages = {Bytes{82}.U16(number).U16(1).U16(1).U16(1).U16(1).U16(1).str(),
                              Bytes{83}.U16(number).U16(1).U16(1).U8(1).U16(1).U16(1).U16(1).U8(1).str(),
                              Bytes{84}.U16(number).I32(5).U16(1).I32(5).str(),
                              Bytes{85}.U16(number).str()};
    for (const std::string& message : messages) {
      // Placing the list has already logged calls, and these must not be mistaken for an effect of
      // the message.
      sea->calls.clear();
      Dispatch(188, message);
      EXPECT_TRUE(sea->calls.empty()) << "sub " << int(uint8_t(message[0])) << ", number " << number;
    }
  }
}

TEST_F(EstateMessagesTest, FacilitiesAreNumberedAndReplaceTheEarlier) {
  const std::string list =
      Facilities({{20, 5344, 100, 10000}, {30, 10, 20, 5000}, {20, 4816, 9, 10000}});
  ShowSeaZoneEquipment(list);
  EXPECT_TRUE(sea->calls.empty());  // no ship manager
  Sail();
  ShowSeaZoneEquipment(list);
  // Slots count from 0 and facility numbers from 1. Kind 20 also gets a gate region and a
  // passability, the facility at x 5344 gate 1 and the one at x 4816 gate 2, while kind 30 gets
  // neither. The marker comes last, after the whole list.
  EXPECT_EQ(sea->calls, (Strings{"Clear", "Add 0#1", "Gate 0>1", "Pass 2@5344,100", "Add 1#2",
                                 "Add 2#3", "Gate 2>2", "Pass 2@4816,9", "Marker"}));
  EXPECT_TRUE(FamilyStates().seaZone);
  // An attacking own ship finds the gates closed.
  sea->side = 2;
  sea->calls.clear();
  ShowSeaZoneEquipment(list);
  // Index 3 is the first gate's passability, after Clear, Add and Gate.
  EXPECT_EQ(sea->calls[3], "Pass 1@5344,100");

  // Slot 9 holds nothing and is skipped; number 0 ends the message.
  sea->calls.clear();
  Send(84, Bytes().U16(1).I32(0).U16(9).I32(5).U16(0).I32(5).U16(1).I32(7).str());
  // Strength 0 puts the gate into passability 0 and updates number and look. The last record would
  // set 7, but the number 0 before it stops the reading.
  EXPECT_EQ(sea->calls, (Strings{"Strength 0=0", "Pass 0@5344,100", "Number 0=0", "Look 0=0"}));

  sea->calls.clear();
  Send(82, Bytes().U16(2).U16(50).U16(60).U16(0).U16(1).U16(1).str());
  // Number 2 is slot 1. The second record starts with 0, so it is not fired.
  EXPECT_EQ(sea->calls, (Strings{"Fire 1@50,60"}));
  // The impacts show at the cannon's last target, the destruction at the facility.
  sea->calls.clear();
  Send(83, Bytes().U16(2).U16(1).U16(1).U8(1).U16(2).U16(1).U16(1).U8(3).str());
  // Destructions repeat to the end; an empty slot is passed over.
  Send(85, Bytes().U16(2).U16(9).U16(1).str());
  // Slot 1 stands at 10,20 and last fired at 50,60. Its impacts are offset from the target:
  // 50-130, 60-155 for effect 2 and 50-30, 60-65 for effect 15. State 3 also destroys it, with the
  // look set to 0 and effect 16 offset from the facility: 10-66, 20-130. Slot 0 at 5344,100 gives
  // 5278,-30 in the same way.
  EXPECT_EQ(sea->calls, (Strings{"Effect 1:2/1@-80,-95", "Effect 1:15/1@20,-5", "Look 1=0",
                                 "Effect 1:16/1@-56,-110", "Look 0=0",
                                 "Effect 0:16/1@5278,-30"}));
  sea->calls.clear();
  Send(90, Bytes().I32(44).str());
  // The message carries only the number. The place is fixed in the handler.
  EXPECT_EQ(sea->calls, (Strings{"MarkerJump 44@7312,3814"}));
  Send(87, Bytes().U8(1).str());
  EXPECT_TRUE(net->notices.empty());
  Send(87, Bytes().U8(2).str());
  EXPECT_EQ(OneNotice(), "距离太远或碉堡空间已满无法进入");
}

// The headquarters' shots and hits use the global projectile manager, made first when missing.
TEST_F(EstateMessagesTest, HeadquartersShotsAndHitsCreateTheProjectileManager) {
  // Number 10000 in messages 82 and 83 means the headquarters and not an entry of the list. Sail()
  // is not called, so these paths must work without a ship manager. Shots leave from 7368,3912
  // towards the target, and hit effects are offset from it: 7000-110, 4000-160 for state 2 and
  // 7000-55, 4000-80 for state 3.
  struct Case {
    uint8_t sub;
    std::string body;
    Strings calls;
  } cases[] = {
      {82, Bytes().U16(10000).U16(7000).U16(4000).str(),
       {"CreateAmmu", "Shot 13@7368,3912>7000,4000", "Effect 1@7368,3912"}},
      {83, Bytes().U16(10000).U16(7000).U16(4000).U8(2).str(),
       {"CreateAmmu", "Effect 2@6890,3840"}},
      {83, Bytes().U16(10000).U16(7000).U16(4000).U8(3).str(),
       {"CreateAmmu", "Effect 15@6945,3920"}},
      {89, Bytes().U16(7000).U16(4000).str(),
       {"CreateAmmu", "Effect 2@6900,3840", "Effect 16@6940,3880"}},
  };
  for (const Case& c : cases) {
    // Each row starts without a manager, as the row before has created one.
    sea->ammu = false;
    sea->calls.clear();
    Send(c.sub, c.body);
    EXPECT_EQ(sea->calls, c.calls) << int(c.sub);
    // With the manager there, the same message only adds to it.
    sea->calls.clear();
    Send(c.sub, c.body);
    // The expected calls are the same without the first, CreateAmmu.
    EXPECT_EQ(sea->calls, Strings(c.calls.begin() + 1, c.calls.end())) << int(c.sub);
  }
}

TEST_F(EstateMessagesTest, TheOwnShipInAFortRebuildsTheFacilities) {
  class OwnShip : public SeaPort {
   public:
    bool BoatManagerExists() const override { return true; }
    // Ships 70 and 71 are both known but only 71 is the own one, which separates "known" from
    // "own" in the checks below.
    bool KnowsShip(int32_t ship) const override { return ship == 70 || ship == 71; }
    int32_t OwnShipId() const override { return 71; }
  };
  LayerAnswer<SeaPort>(std::make_unique<OwnShip>());
  // Kind 1 keeps the list in the family state. Message 86 carries no facilities, so the rebuild
  // has to draw on this stored copy.
  HandleSeaHeadquarters(Bytes().U8(1).Raw(Facilities({{40, 1, 2, 3}})).str());
  sea->calls.clear();
  // Neither another known ship nor an unknown one may trigger a rebuild.
  Send(86, Bytes().I32(70).U8(1).I32(99).U8(1).str());
  EXPECT_TRUE(sea->calls.empty());
  Send(86, Bytes().I32(71).U8(1).str());
  EXPECT_EQ(sea->calls, (Strings{"Clear", "Add 0#1", "Marker"}));
}

TEST_F(EstateMessagesTest, HeadquartersListLayoutBeastAndLevels) {
  Sail();
  HandleSeaHeadquarters(Bytes().U8(1).U16(0).str());
  // The list is stored without its kind byte, even when it is empty, while an empty list draws
  // nothing.
  EXPECT_EQ(FamilyStates().seaFacilityList, Bytes().U16(0).str());
  EXPECT_TRUE(sea->calls.empty());
  HandleSeaHeadquarters(Bytes().U8(1).Raw(Facilities({{10, 1, 2, 3}})).str());
  EXPECT_EQ(sea->calls.size(), 3u);

  HandleSeaHeadquarters(Bytes().U8(3).U8(2).I32(70000).str());
  // Only the low 16 bits of the number are shown: 70000 - 65536 = 4464.
  EXPECT_EQ(CloseBox(), "4464正在布置中!");
  scene->mapNumber = 9857;
  HandleSeaHeadquarters(Bytes().U8(3).U8(1).str());
  EXPECT_EQ(scene->sceneMode, 12);

  NpcRules.Create();
  HandleSeaHeadquarters(Bytes().U8(4).U8(3).I32(0).I32(900).str());
  EXPECT_EQ(NpcRules->beastLevel, 3);
  EXPECT_EQ(FamilyStates().beastFeed, 900);
  // Two ways to be refused: level 6 is above the highest level 5, and the next state has only 2 of
  // the 4 bytes of its last field.
  HandleSeaHeadquarters(Bytes().U8(4).U8(6).I32(0).I32(5).str());
  HandleSeaHeadquarters(Bytes().U8(4).U8(2).I32(0).U16(7).str());
  EXPECT_EQ(NpcRules->beastLevel, 3) << "a level above 5 and a cut state are dropped whole";
  EXPECT_EQ(FamilyStates().beastFeed, 900);
  // Pairs of index and level. Index 9 has no place in the table and is skipped, while the pair
  // after it is still stored.
  HandleSeaHeadquarters(Bytes().U8(6).U8(1).U8(3).U8(9).U8(9).U8(4).U8(2).str());
  EXPECT_EQ(skill->headquartersLevels[1], 3);
  EXPECT_EQ(skill->headquartersLevels[4], 2);
  // An unknown kind and an empty payload are both ignored without a throw.
  HandleSeaHeadquarters(Bytes().U8(9).str());
  HandleSeaHeadquarters("");
}

// ---- Bad input ----

// The beast's state (194.4) and the feeding notice (194.5) cut at every length: the state is
// dropped without a throw and stores nothing, the notice ends its message.
TEST_F(EstateMessagesTest, CutBeastStatesAndFeedingNoticesStoreAndShowNothing) {
  NpcRules.Create();
  // Values that differ from both the defaults and the message make a partial store visible: a
  // level of 3 or a feed of 900 would show.
  NpcRules->beastLevel = 2;
  FamilyStates().beastFeed = 40;
  const std::string state = Bytes().U8(4).U8(3).I32(10).I32(900).str();
  const std::string notice = Bytes().U8(5).I32(77).str();
  // Starts at 1 so that the kind byte is there, and stops one byte short of the whole message,
  // which would be valid.
  for (size_t length = 1; length < state.size(); ++length) {
    EXPECT_NO_THROW(HandleSeaHeadquarters(state.substr(0, length))) << length;
  }
  for (size_t length = 1; length < notice.size(); ++length) {
    EXPECT_THROW(HandleSeaHeadquarters(notice.substr(0, length)), RangeError) << length;
  }
  EXPECT_EQ(NpcRules->beastLevel, 2);
  EXPECT_EQ(FamilyStates().beastFeed, 40);
  EXPECT_TRUE(net->notices.empty());
}

TEST_F(EstateMessagesTest, CutAndFuzzedBodiesDropOnlyTheirMessage) {
  // The ship manager, the lanterns, the home and a known player are set up so that handlers go on
  // to read their bodies instead of leaving early.
  Sail();
  world->lanterns = true;
  HomeHandle.Create();
  Know(77, "Mei");
  // One complete message for each sub-code tried, the sub-code being the first byte. A new handler
  // needs an entry here to have its cuts tested.
  const Strings whole = {
      Bytes{10}.U16(0).U8(1).str(),
      Bytes{16}.U16(21006).Raw(std::string(30, '\1')).str(),
      Bytes{17}.U8(1).U16(28007).U16(1).I32(5).str(),
      Bytes{18}.U8(1).U8(1).U16(28007).U16(1).I32(5).str(),
      Bytes{19}.U8(1).I32(5).str(),
      Bytes{20}.I32(77).str(),
      Bytes{23}.I32(77).U16(28007).U16(1).I32(5).str(),
      Bytes{26}.U8(1).U8(1).U16(28007).U16(1).U8(0).I32(5).str(),
      Bytes{27}.U8(1).U16(1).U16(1).U8(0).str(),
      Bytes{34}.U16(21006).Raw(std::string(30, '\1')).str(),
      Bytes{36}.I32(77).I32(1).U8(1).str(),
      Bytes{42}.U8(1).I32(5).str(),
      Bytes{45}.U16(28007).str(),
      Bytes{46}.U16(1).U16(28007).U16(0).U16(1).str(),
      Bytes{51}.I32(5).U8(1).Raw("a").U16(1).U16(28007).U16(0).U16(1).str(),
      Bytes{50}.U16(1).Raw(std::string(17, '\0')).str(),
      Bytes{54}.U8(1).U8(1).I32(1).U16(1).str(),
      Bytes{56}.U16(28007).U16(0).U8(0).U8(2).U8(0).str(),
      Bytes{61}.U8(1).U8(1).str(),
      Bytes{70}.U16(1).U16(2).str(),
      Bytes{74}.I32(77).U8(1).str(),
      Bytes{80}.U16(28007).U8(1).str(),
      Bytes{82}.U16(1).U16(1).U16(1).str(),
      Bytes{83}.U16(1).U16(1).U16(1).U8(1).str(),
      Bytes{84}.U16(1).I32(5).str(),
      Bytes{85}.U16(1).str(),
      Bytes{86}.I32(77).U8(1).str(),
      Bytes{88}.I32(77).U8(1).str(),
      Bytes{89}.U16(1).U16(1).str(),
      Bytes{91}.U8(1).U8(1).str(),
      Bytes{93}.I32(1).U16(1).str(),
      Bytes{98}.Raw(std::string(8, '\0')).str(),
      Bytes{21}.I32(5).str(),
      Bytes{22}.U8(1).str(),
      Bytes{38}.I32(5).str(),
      Bytes{40}.I32(5).U8(1).str(),
      Bytes{43}.U8(1).I32(5).str(),
      Bytes{55}.U16(28007).str(),
      Bytes{65}.I32(77).str(),
      Bytes{67}.I32(77).str(),
      Bytes{68}.U16(1).str(),
      Bytes{72}.U16(1).str(),
      Bytes{73}.U16(1).str(),
      Bytes{76}.U8(1).str(),
      Bytes{77}.U8(1).str(),
      Bytes{78}.U16(1).str(),
      Bytes{81}.U16(28007).U8(1).str(),
      Bytes{87}.U8(2).str(),
      Bytes{90}.I32(5).str(),
      Bytes{92}.U16(5).str(),
      Bytes{95}.U8(1).U8(1).str(),
      Bytes{99}.U8(1).U16(5).str(),
  };
  // Gives facility number 1 a record, so messages 82 to 85 find a slot to work on.
  ShowSeaZoneEquipment(Facilities({{40, 1, 1, 5}}));
  for (const std::string& message : whole) {
    // Runs from the empty payload up to and including the whole message.
    for (size_t length = 0; length <= message.size(); ++length) {
      try {
        Dispatch(188, message.substr(0, length));
      } catch (const RangeError&) {
        // A cut body may throw RangeError, but the whole one may not. An exception of another type
        // is not caught and fails the test.
        EXPECT_LT(length, message.size())
            << "whole sub-code " << int(uint8_t(message[0])) << " dropped";
      }
    }
  }
  // The same cuts for the headquarters message, whose first byte is the kind. The facility here
  // has kind 20, so the gate path is covered too.
  const Strings headquarters = {Bytes{3, 2}.I32(5).str(), Bytes{4, 1}.I32(0).I32(5).str(),
                                Bytes{1}.Raw(Facilities({{20, 5344, 1, 5}})).str()};
  for (const std::string& message : headquarters) {
    for (size_t length = 0; length <= message.size(); ++length) {
      try {
        HandleSeaHeadquarters(message.substr(0, length));
      } catch (const RangeError&) {
        EXPECT_LT(length, message.size())
            << "whole kind " << int(uint8_t(message[0])) << " dropped";
      }
    }
  }
  // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
  std::mt19937 random(52);
  for (int round = 0; round < 2000; ++round) {
    // Sub-codes run from 0 to 99 and bodies from 0 to 63 random bytes.
    std::string payload(1, char(random() % 100));
    const size_t length = random() % 64;
    for (size_t i = 0; i < length; ++i) payload += char(random());
    try {
      Dispatch(188, payload);
      // Reached only when Dispatch returned without a throw. The same bytes are then read as a
      // headquarters message, with the first byte as its kind and kind 5 left out.
      if (payload[0] != 5) HandleSeaHeadquarters(payload);
    } catch (const RangeError&) {
    }
  }
}

}  // namespace
