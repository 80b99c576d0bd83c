// Message 189: advanced skills, the servant's stove, repairs, the portable stalls and the single
// messages (verification code, confessions, strengthening, the bank lock).
#include "handlers/families/resources_189.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "base/verification_codes.h"
#include "features/housing/housing_answers.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/families/resource_state.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/item_links.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/mail/confession_tables.h"
#include "windows/chat/stall_timers.h"
#include "windows/skills/high_level_skill_state.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/inner_pill.h"
#include "world/role/own_role.h"
#include "world/role/role_answers.h"
#include "world/role/role_stall.h"
#include "world/scene/services/placed_objects.h"
#include "world/scene/stage_tables.h"

namespace {

// Answers the skills and housing ports by writing each call as one line of text: the name, then
// the arguments in decimal, parted by spaces. A test can then compare which calls were made, their
// order and their arguments in a single check.
class ResourceRecorder : public SkillsPort, public HousingPort {
 public:
  // The list belongs to the fixture; the recorder keeps only a reference, so a test that clears
  // the list also empties what the recorder appends to.
  explicit ResourceRecorder(Strings& calls) : calls_(calls) {}
  void StopStove() override { calls_.push_back("StopStove"); }
  void ComposeNext() override { calls_.push_back("ComposeNext"); }
  void CloseRepair() override { calls_.push_back("CloseRepair"); }
  void StartRadar(uint8_t state, uint16_t resource, uint8_t start) override {
    calls_.push_back("StartRadar " + N(state) + " " + N(resource) + " " + N(start));
  }
  // Names follow the zone in the order given. An empty list leaves just "PermitWorkers 300", which
  // is how a test sees that no listed worker was known by name.
  void ShowPermitWorkers(uint16_t zone, const std::vector<std::string>& names) override {
    std::string call = "PermitWorkers " + N(zone);
    for (const std::string& name : names) call += " " + name;
    calls_.push_back(call);
  }
  void OpenRepair() override { calls_.push_back("OpenRepair"); }
  void ShowInRepairGrid(uint8_t grid, uint16_t id, uint16_t value, uint8_t kind) override {
    calls_.push_back("ShowInGrid " + N(grid) + " " + N(id) + " " + N(value) + " " + N(kind));
  }
  void RemoveFromRepairGrid(uint8_t grid, uint16_t id, uint16_t value, uint8_t kind) override {
    calls_.push_back("RemoveFromGrid " + N(grid) + " " + N(id) + " " + N(value) + " " + N(kind));
  }
  void SetRepairPrice(int32_t price) override { calls_.push_back("RepairPrice " + N(price)); }
  void SetTraining(uint8_t kind, uint32_t timer) override {
    calls_.push_back("SetTraining " + N(kind) + " " + N(timer));
  }

 private:
  // The ports pass 8, 16 and 32-bit values, signed and unsigned; each fits in int64_t, so one
  // helper prints them all without changing a value.
  static std::string N(int64_t v) { return std::to_string(v); }
  Strings& calls_;
};

// The verification window as the shell opens it: the code and the judge are kept.
class CodeHooks : public ShellPort {
 public:
  void AskCode(const std::string& prompt, const std::string& code, uint8_t attempts, uint8_t mode,
               CodeJudge judge) override {
    // The numbers go through to_string because appending a uint8_t to a string would add a
    // character with that code instead of its digits.
    asked = prompt + " " + code + " " + std::to_string(attempts) + " " + std::to_string(mode);
    // The judge is kept so that a test can call it after the message has been handled, as the
    // window would once the player has typed.
    this->judge = std::move(judge);
  }
  std::string asked;
  CodeJudge judge;
};

// Base of the tests here: a test sends a message body through the dispatcher, then looks at the
// recorded port calls, the notices, the outgoing requests and the role's own state.
class Resources189Test : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // One recorder answers both ports, so skill and housing calls land in the same list in the
    // order they were made.
    LayerAnswer<SkillsPort, HousingPort>(std::make_unique<ResourceRecorder>(calls));
  }
  // The sub-code is the first byte of the message and the body follows it. With no body given the
  // message is that single byte, which sub-code 67 accepts.
  void Send(uint8_t sub, const std::string& body = {}) {
    Dispatch(189, std::string(1, char(sub)) + body);
  }

  // Grows until a test empties it. A test that sends several messages has to clear or exchange it
  // in between, or a later comparison also sees the earlier calls.
  Strings calls;
};

// The work-area list cut at every length, each time without a registry: nothing is read past
// the end and only whole records place an area.
TEST_F(Resources189Test, ACutWorkAreaListPlacesOnlyItsWholeRecords) {
  InstallHousingAnswers();
  DefineTestItem({.id = 59001, .kind = 20});
  // One record takes 2 + 4 + 2 + 2 + 2 + 1 = 13 bytes, so the two together take 26.
  const std::string record = Bytes().U16(59001).I32(5).U16(10).U16(400).U16(320).U8(1).str();
  const std::string body = record + record;
  for (size_t n = 0; n <= body.size(); ++n) {
    // Dropping the registry makes the next message create it again, and areas placed at an earlier
    // length can't add to the count.
    ItemNpcManager.Free();
    Send(2, body.substr(0, n));
    ASSERT_TRUE(ItemNpcManager) << n;
    // Integer division gives the whole records: 0 for lengths up to 12, 1 for 13 to 25 and 2 only
    // at the full 26.
    EXPECT_EQ(ItemNpcManager->TopCount(), int32_t(n / record.size())) << n;
  }
}

// The last two bytes of sub-code 8 are the vigour. 40 is still enough and leaves the practice
// alone; 39 resets it with kind 0 and timer 0 and tells the player why.
TEST_F(Resources189Test, TrainingBelowFortyVigourEndsThePractice) {
  Send(8, Bytes().U8(1).U8(2).U8(3).I32(100).U16(40).str());
  EXPECT_EQ(calls, Strings{});
  Send(8, Bytes().U8(1).U8(2).U8(3).I32(100).U16(39).str());
  EXPECT_EQ(calls, Strings{"SetTraining 0 0"});
  EXPECT_EQ(TakeNotices(), Strings{"精不足 无法修炼"});
}

// Records 1, 2 and 3 are stored and the middle one is deleted. Record 3 moves from index 2 to
// index 1, and index 2 is left empty, so no gap remains between records.
TEST_F(Resources189Test, DeletingAnAdvancedSkillClosesTheRecordsUp) {
  Send(4,
       Bytes().U8(1).U8(1).U16(5).I32(0).U8(2).U8(1).U16(6).I32(0).U8(3).U8(1).U16(7).I32(0).str());
  Send(7, Bytes().U8(2).U8(1).str());
  EXPECT_EQ(TakeNotices(), Strings{"删除成功"});
  const auto& skills = wb_Role1->practiceRecords;
  EXPECT_EQ(skills[1].group, 3);
  EXPECT_EQ(skills[2].group, 0);
}

// A record is empty only when both its kind and sub-kind are 0; such a record is never found.
TEST_F(Resources189Test, SkillsWithASubKindOrKindOfZeroAreStillRecords) {
  // The three records are (1, 0), (2, 1) and (0, 3), with levels 5, 6 and 7. Two of them have one
  // zero in their key, which must not make them count as empty.
  Send(4,
       Bytes().U8(1).U8(0).U16(5).I32(0).U8(2).U8(1).U16(6).I32(0).U8(0).U8(3).U16(7).I32(0).str());
  // The key (0, 0) equals what an unused slot holds, so a plain search by key would match one and
  // report a deletion.
  Send(7, Bytes().U8(0).U8(0).str());
  EXPECT_TRUE(TakeNotices().empty()) << "an empty record is not a skill";
  // Removing (2, 1) has to carry (0, 3) down from index 2 to index 1; a move that stopped at a
  // kind of 0 would lose it.
  Send(7, Bytes().U8(2).U8(1).str());
  const auto& skills = wb_Role1->practiceRecords;
  EXPECT_EQ(skills[0].group, 1);
  EXPECT_EQ(skills[1].group, 0);
  EXPECT_EQ(skills[1].skill, 3);
  EXPECT_EQ(skills[1].word, 7);
  EXPECT_EQ(skills[2].word, 0);
  // Practice finds its record by both key bytes, so (1, 0) is updated to level 9. The vigour of 50
  // keeps the ending below forty out of the way.
  Send(8, Bytes().U8(1).U8(0).U8(9).I32(1).U16(50).str());
  EXPECT_EQ(skills[0].word, 9);
  // With (1, 0) gone, (0, 3) moves once more and becomes the first record.
  Send(7, Bytes().U8(1).U8(0).str());
  EXPECT_EQ(skills[0].skill, 3);
}

// The same message is sent with two cursor kinds. Vigour is exactly 40, so a notice can come only
// from the cursor: kind 0 gives none, kind 5 gives the one about training.
TEST_F(Resources189Test, TrainingWithACursorCommandSaysTheTrainingGoesOn) {
  Cursor.Create();
  for (const int32_t kind : {0, 5}) {
    Cursor->Kind = kind;
    Send(8, Bytes().U8(1).U8(2).U8(3).I32(100).U16(40).str());
    EXPECT_EQ(TakeNotices(), kind == 0 ? Strings{} : Strings{"进阶技能 修练中..."}) << kind;
  }
}

// With servant mode 2 and stove kind 2, 370 is the least money that keeps the stove going. One
// less stops it, and the player is told about the money instead of the failed result.
TEST_F(Resources189Test, TheServantsWageDecidesWhetherTheStoveGoesOn) {
  HighLevelSkillState& skill = HighLevelSkillValues();
  skill.servantFlag = true;
  skill.servantMode = 2;
  StoveCounts().stoveRemaining = 3;
  wb_Role1->alchemyKind = 2;
  wb_Role1->money = 369;
  Send(36, Bytes().U16(0).U16(0).U8(0).U8(0).str());
  EXPECT_EQ(calls, Strings{"StopStove"});
  EXPECT_EQ(TakeNotices(), Strings{"雇用仆人状态下 金钱不足"});
  calls.clear();
  // The same empty result is sent again with just enough money: it is now reported as a failed
  // synthesis, and the stove still goes on to the next one.
  wb_Role1->money = 370;
  Send(36, Bytes().U16(0).U16(0).U8(0).U8(0).str());
  EXPECT_EQ(calls, Strings{"ComposeNext"});
  EXPECT_EQ(TakeNotices(), Strings{"合成失败"});
}

// Result 3 of sub-code 17 is a lost connection. The id says whose: the player's own closes the
// window without a word, another's brings the notice.
TEST_F(Resources189Test, ADisconnectOfTheOwnIdClosesTheRepairSilently) {
  Send(17, Bytes().I32(kOwnId).U8(3).str());
  EXPECT_EQ(calls, Strings{"CloseRepair"});
  EXPECT_TRUE(TakeNotices().empty());
  Send(17, Bytes().I32(600).U8(3).str());
  EXPECT_EQ(TakeNotices(), Strings{"对方断线 停止修复"});
}

// The answers of exploring (1) and of permitting a worker (3): the result byte picks the notice.
TEST_F(Resources189Test, ExploringAndPermittingAnswerByTheirResult) {
  // The man has to be known before the messages arrive, since the notices about another worker are
  // built with his name.
  AddPlayer(600, "Miner");
  // An exploring body holds state, start and resource in that order, while the port takes the
  // resource second: 4, 9, 300 becomes "StartRadar 4 300 9". Results beyond the known ones, 4 for
  // exploring and 5 for permitting, are passed over in silence.
  const struct {
    uint8_t sub;
    std::string body;
    Strings notices;
    Strings calls;
  } cases[] = {
      {1, Bytes().U8(1).U8(4).U8(9).U16(300).str(), {}, {"StartRadar 4 300 9"}},
      {1, Bytes().U8(2).str(), {"已经没有资源可探勘了"}, {}},
      {1, Bytes().U8(3).str(), {"你目前的资源区已经有3个了 不能在探勘了"}, {}},
      {1, Bytes().U8(4).str(), {}, {}},
      {3, Bytes().I32(kOwnId).U8(1).U16(77).str(), {"你已被授权在此资源区工作"}, {}},
      {3, Bytes().I32(600).U8(1).U16(78).str(), {"Miner已被授权使用此资源区"}, {}},
      {3, Bytes().I32(600).U8(2).U16(78).str(), {"人数已满 授权失败"}, {}},
      {3, Bytes().I32(600).U8(3).U16(78).str(), {"被授权人技能不足 授权失败"}, {}},
      {3,
       Bytes().I32(600).U8(4).U16(78).str(),
       {"对方在别的资源区已被授权 一个人只能被授权一个工作区"},
       {}},
      {3, Bytes().I32(kOwnId).U8(5).U16(79).str(), {}, {}},
  };
  for (const auto& c : cases) {
    Send(c.sub, c.body);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.sub) << " " << testing::PrintToString(c.body);
    // Taking the calls out with exchange leaves an empty list, so each case is compared with its
    // own calls only.
    EXPECT_EQ(std::exchange(calls, {}), c.calls) << int(c.sub);
  }
  // Zone 78 came with another worker's id and zone 79 with result 5, so neither may replace the 77
  // of the player's own successful permit.
  EXPECT_EQ(wb_Role1->family.permittedZone, 77) << "only the own permit keeps its zone";
}

// [zone:2][worker id:4]...: up to four workers enter the zone object; the held ones are named.
TEST_F(Resources189Test, APermitListFillsTheZonesWorkersAndNamesTheHeldOnes) {
  AddPlayer(600, "Miner");
  TVorn_ItemNpcManager& registry = EnsureItemNpcPictures(21);
  // Both objects lie on the same map and differ in their id. Only the one whose id equals the zone
  // in the message may take the workers.
  const int32_t zone = registry.AddItemNpc(300, 21, 0, 0, 0, 255);
  const int32_t other = registry.AddItemNpc(299, 21, 0, 0, 0, 255);
  // Worker 601 is not a man the client holds. His id still goes into the zone, in the order sent,
  // but the window gets no name for him.
  Send(9, Bytes().U16(300).I32(601).I32(600).str());
  EXPECT_EQ(registry.Slot(zone).permittedWorkers, (std::array<int32_t, 4>{601, 600, 0, 0}));
  EXPECT_EQ(registry.Slot(other).permittedWorkers[0], 0);
  EXPECT_EQ(calls, Strings{"PermitWorkers 300 Miner"});
  calls.clear();
  Send(9, Bytes().U16(301).I32(600).str());
  EXPECT_EQ(calls, Strings{"PermitWorkers 301 Miner"}) << "a zone not placed is still shown";
  calls.clear();
  // A new list replaces the former one from the first place on. None of the ids 1 to 5 belongs to
  // a known man, so the window is shown with no names.
  Send(9, Bytes().U16(300).I32(1).I32(2).I32(3).I32(4).I32(5).str());
  EXPECT_EQ(registry.Slot(zone).permittedWorkers, (std::array<int32_t, 4>{1, 2, 3, 4}))
      << "a fifth worker is left out";
  EXPECT_EQ(calls, Strings{"PermitWorkers 300"});
  calls.clear();
  EXPECT_THROW(Send(9, Bytes().U16(300).I32(7).U8(1).str()), std::exception)
      << "a cut id is not read past the end";
}

// [kind][sub-kind][level:2][experience:4] records fill the advanced skills in order; a
// seventeenth is malformed after the sixteen before it.
TEST_F(Resources189Test, AdvancedSkillsFillInOrderAndStopAtSixteen) {
  Bytes body;
  // Record k has level k * 10 and experience k * 100, so a stored slot shows which record filled
  // it: index 15 must hold 16, 160 and 1600.
  for (uint8_t k = 1; k <= 17; ++k) body.U8(k).U8(2).U16(uint16_t(k * 10)).I32(k * 100);
  // The exception comes at the seventeenth record, after the first sixteen have been stored; they
  // are not rolled back.
  EXPECT_THROW(Send(4, body.str()), std::exception);
  const auto& skills = wb_Role1->practiceRecords;
  EXPECT_EQ(skills[0].group, 1);
  EXPECT_EQ(skills[0].skill, 2);
  EXPECT_EQ(skills[0].word, 10);
  EXPECT_EQ(skills[0].number, 100);
  EXPECT_EQ(skills[15].group, 16);
  EXPECT_EQ(skills[15].number, 1600);

  // Practice overwrites level and experience of the record (16, 2) alone. Its neighbour at index
  // 14 keeps 15 * 10 = 150.
  Send(8, Bytes().U8(16).U8(2).U8(33).I32(4444).U16(50).str());
  EXPECT_EQ(skills[15].word, 33);
  EXPECT_EQ(skills[15].number, 4444);
  EXPECT_EQ(skills[14].word, 150);
  // Kind 9 is stored with sub-kind 2, so (9, 9) matches half a key, and half is not enough to
  // delete.
  Send(7, Bytes().U8(9).U8(9).str());
  EXPECT_TRUE(TakeNotices().empty()) << "an unknown skill deletes nothing";
  EXPECT_EQ(skills[15].group, 16);
}

// [1 ok][item:2][value:2][kind:1]...: the entry being restored leaves the bag either way and the
// listed items enter it.
TEST_F(Resources189Test, ARestoringTakesTheEntryAndGivesTheListedItems) {
  DefineTestItem({.id = 40001, .kind = 20});
  DefineTestItem({.id = 40002, .kind = 20});
  HighLevelSkillState& skill = HighLevelSkillValues();
  skill.restoreEntries = {{40001, 0, 1}, {40002, 0, 1}};
  for (const uint8_t ok : {1, 2}) {
    wb_Role1->AddItem(40001, 0, 1, 0);
    // An index into the entries above: 0 means that 40001 is the item being restored.
    skill.currentRestore = 0;
    // Both rounds list 40002 twice, so four pieces are in the bag at the end. Result 2 changes the
    // notice but not what is taken or given.
    Send(10, Bytes().U8(ok).U16(40002).U16(0).U8(1).U16(40002).U16(0).U8(1).str());
    EXPECT_EQ(TakeNotices(), Strings{ok == 1 ? "还原成功" : "还原失败"});
    EXPECT_EQ(wb_Role1->CountItemById(40001), 0) << int(ok);
  }
  EXPECT_EQ(wb_Role1->CountItemById(40002), 4);
  // The entries have indexes 0 and 1, so 2 lies one past the end and names none; the message must
  // then leave 40001 in the bag.
  skill.currentRestore = 2;
  wb_Role1->AddItem(40001, 0, 1, 0);
  Send(10, Bytes().U8(1).str());
  EXPECT_EQ(wb_Role1->CountItemById(40001), 1) << "no entry is being restored";
}

// The repair exchange: requests open the window, the grids take and lose items, a refusal or a
// cancel by either side closes it.
TEST_F(Resources189Test, RepairMessagesFillTheGridsAndEndOnACancel) {
  AddPlayer(600, "Smith");
  HighLevelSkillState& skill = HighLevelSkillValues();
  // The item as the repair messages carry it: id 40001, value 3, kind 2 and then a result byte.
  // Result 1 puts it in a grid; 0 in sub-code 13 and 2 in sub-code 15 end the exchange.
  const auto item = [](uint8_t ok) { return Bytes().U16(40001).U16(3).U8(2).U8(ok).str(); };
  // The sub-code chooses the grid: 12 fills the first, 13 fills and 14 empties the second, and 15
  // serves the third. Sub-code 15 has an action byte in front: 1 shows the item, 2 removes it and
  // 3 does nothing.
  const struct {
    uint8_t sub;
    std::string body;
    bool ownRepairs;  // repair flag 0: the own side does the repairing
    Strings notices;
    Strings calls;
  } cases[] = {
      {11, Bytes().I32(600).I32(0).str(), false, {"Smith要修复你的物品"}, {"OpenRepair"}},
      {11, Bytes().I32(kOwnId).I32(0).str(), false, {}, {"OpenRepair"}},
      {12, item(1), false, {}, {"ShowInGrid 1 40001 3 2"}},
      {13, item(1), false, {}, {"ShowInGrid 2 40001 3 2"}},
      {13, item(0), false, {"对方已取消要修复"}, {"CloseRepair"}},
      {14, Bytes().U16(40001).U16(3).U8(2).str(), false, {}, {"RemoveFromGrid 2 40001 3 2"}},
      {15, Bytes().U8(1).Raw(item(1)).str(), false, {}, {"ShowInGrid 3 40001 3 2"}},
      {15, Bytes().U8(2).Raw(item(1)).str(), false, {}, {"RemoveFromGrid 3 40001 3 2"}},
      {15, Bytes().U8(3).Raw(item(1)).str(), false, {}, {}},
      {15, Bytes().U8(1).Raw(item(2)).str(), false, {"对方已取消要修复"}, {"CloseRepair"}},
      {16, Bytes().I32(2500).str(), false, {}, {"RepairPrice 2500"}},
      {17, Bytes().I32(600).U8(1).str(), true, {"对方已同意要你修复"}, {}},
      {17, Bytes().I32(600).U8(1).str(), false, {"对方已同意要修复"}, {}},
      {17, Bytes().I32(600).U8(2).str(), true, {"对方已拒绝要你修复"}, {"CloseRepair"}},
      {17, Bytes().I32(kOwnId).U8(2).str(), true, {}, {"CloseRepair"}},
      {17, Bytes().I32(kOwnId).U8(2).str(), false, {"对方已取消要修复"}, {"CloseRepair"}},
      {17, Bytes().I32(600).U8(4).str(), true, {}, {}},
  };
  for (const auto& c : cases) {
    // Both flags are set anew for each case. The second starts as true so that the check below can
    // tell whether the message cleared it.
    skill.repairFlags = {c.ownRepairs, true};
    Send(c.sub, c.body);
    EXPECT_EQ(TakeNotices(), c.notices) << int(c.sub) << " " << testing::PrintToString(c.body);
    EXPECT_EQ(std::exchange(calls, {}), c.calls)
        << int(c.sub) << " " << testing::PrintToString(c.body);
    // The second flag falls whenever the window is closed, and also when the other side agrees
    // while the first flag is false. An agreement with the first flag true leaves it standing.
    const bool cleared = c.calls == Strings{"CloseRepair"} ||
                         (c.sub == 17 && c.notices == Strings{"对方已同意要修复"});
    EXPECT_EQ(skill.repairFlags[1], !cleared)
        << int(c.sub) << " " << testing::PrintToString(c.body);
  }
}

// [product:2][value:2][kind][count]: the pieces enter the bag; without a servant one repetition
// is used up, and the stove goes on while repetitions remain.
TEST_F(Resources189Test, AStoveResultGivesItsPiecesAndCountsTheRepetitions) {
  DefineTestItem({.id = 40002, .kind = 20});
  HighLevelSkillState& skill = HighLevelSkillValues();
  StoveCounts().stoveRemaining = 5;
  // Three pieces come from one repetition, so the bag gains 3 while the remaining count drops only
  // from 5 to 4.
  Send(36, Bytes().U16(40002).U16(0).U8(1).U8(3).str());
  EXPECT_EQ(wb_Role1->CountItemById(40002), 3);
  EXPECT_EQ(StoveCounts().stoveRemaining, 4);
  EXPECT_EQ(TakeNotices(), Strings{"得到i002"});
  EXPECT_EQ(std::exchange(calls, {}), Strings{"ComposeNext"}) << "pieces remain";
  // A failed result uses up a repetition too: 1 falls to 0, and the stove stops instead of
  // composing the next.
  StoveCounts().stoveRemaining = 1;
  Send(36, Bytes().U16(0).U16(0).U8(1).U8(0).str());
  EXPECT_EQ(TakeNotices(), Strings{"合成失败"});
  EXPECT_EQ(calls, Strings{"StopStove"}) << "the last piece";

  // One message fills two sets of fields: the servant's values keep the full 16-bit 513, while the
  // stove's level is narrower in range.
  Send(34, Bytes().U8(2).U16(513).I32(-7).str());
  EXPECT_EQ(wb_Role1->family.servantKind, 2);
  EXPECT_EQ(wb_Role1->family.servantByte, 513);
  EXPECT_EQ(wb_Role1->family.servantLong, -7);
  EXPECT_EQ(wb_Role1->alchemyKind, 2) << "the stove's kind, level and experience";
  // 513 is held at the upper limit of 255. Cutting it to its low byte would have given 1.
  EXPECT_EQ(wb_Role1->alchemyLevel, 255);
  EXPECT_EQ(wb_Role1->alchemyExp, -7);
}

TEST_F(Resources189Test, LifeSkillsNeedAllElevenRecords) {
  // Eleven records of 5 bytes, a level byte and a 32-bit experience, make 55. The body of 54 is
  // one byte short of the last record.
  EXPECT_THROW(Send(37, std::string(54, '\x01')), std::exception);
  Bytes body;
  for (int k = 0; k < 11; ++k) body.U8(uint8_t(k)).I32(k * 10);
  Send(37, body.str());
  EXPECT_EQ(wb_Role1->lifeSkills[10].level, 10);
  EXPECT_EQ(wb_Role1->lifeSkills[10].exp, 100);
}

// Adds two item kinds that the stall tests list, sell and barter with. Sub-codes from 21 and their
// partners 20 higher carry the same message shapes and reach the same stall entries.
class Stall189Test : public Resources189Test {
 protected:
  void SetUp() override {
    Resources189Test::SetUp();
    DefineTestItem({.id = 45000, .kind = 20});
    DefineTestItem({.id = 45001, .kind = 20});
  }
  // Finds only entries of value 0 and gives null when there is none. The pointer leads into the
  // role's own stall, so the tests ask for it again after each message instead of keeping it.
  const StallEntry* Entry(uint16_t id) const {
    const int32_t slot = wb_Role1->FindStallItemSlot(id, 0);
    return slot < 0 ? nullptr : &*wb_Role1->stallEntries[size_t(slot)];
  }
};

// 500 and then 600 more would make 1100. The entry is filled up to 1000 and the notice tells that
// the rest had no room; the second sub-code adds to the entry that the first one made.
TEST_F(Stall189Test, AddingPastAThousandKeepsAThousand) {
  Send(21, Bytes().U16(45000).U16(0).U16(500).U8(0).str());
  Send(41, Bytes().U16(45000).U16(0).U16(600).U8(0).str());
  ASSERT_TRUE(Entry(45000));
  EXPECT_EQ(Entry(45000)->count, 1000);
  EXPECT_EQ(TakeNotices(), Strings{"再也放不下这样物品"});
}

// The records share one id and differ in value, 0 to 50, which makes 51 kinds, since a kind is id
// and value together. The last, with value 50, finds no place.
TEST_F(Stall189Test, AFiftyFirstKindIsRefused) {
  Bytes body;
  for (uint16_t k = 0; k < 51; ++k) body.U16(45000).U16(k).U16(1).U8(0);
  Send(21, body.str());
  EXPECT_EQ(TakeNotices(), Strings{"随身摊内的物品种类已达上限"});
  EXPECT_EQ(wb_Role1->FindStallItemSlot(45000, 50), -1);
}

// The price is two pieces of 45001 for each one sold. Selling 3 of 10 leaves 7 and brings in 3 * 2
// = 6 barter pieces, which get an entry of their own in the stall.
TEST_F(Stall189Test, ASaleWithABarterPriceAddsTheBarterGoods) {
  Send(21, Bytes().U16(45000).U16(0).U16(10).U8(0).str());
  Send(32, Bytes().U16(45000).U16(0).U16(45001).U16(2).I32(0).str());
  Send(29, Bytes().U8(1).U16(45000).U16(0).U16(3).str());
  ASSERT_TRUE(Entry(45001));
  EXPECT_EQ(Entry(45001)->count, 6);
  EXPECT_EQ(Entry(45000)->count, 7);
}

// Listed goods and the barter goods of a sale are intact pieces: they carry the condition an
// intact piece has, which the goods window gives pieces back with.
TEST_F(Stall189Test, ListedAndBarterGoodsCarryTheirFullCondition) {
  DefineTestItem({.id = 45003, .kind = 20, .defaultVariant = 9});
  DefineTestItem({.id = 45004, .kind = 20, .defaultVariant = 4});
  // The listing carries no condition; the 9 expected below can come only from the item's
  // definition, and likewise the 4 of the barter goods.
  Send(41, Bytes().U16(45003).U16(0).U16(10).U8(0).str());
  Send(52, Bytes().U16(45003).U16(0).U16(45004).U16(2).I32(0).str());
  Send(49, Bytes().U8(1).U16(45003).U16(0).U16(1).str());
  ASSERT_TRUE(Entry(45003) && Entry(45004));
  EXPECT_EQ(Entry(45003)->variant, 9);
  EXPECT_EQ(Entry(45004)->variant, 4);
}

TEST_F(Stall189Test, AStallOutOfSightBeforeOneInSightRegistersTheSecond) {
  Twb_Man& seen = AddMan(600, "Seller");
  Bytes body;
  // No man with id 777 is present, but his record has parts of varying length and must still be
  // read to its end, because the next record begins right behind it.
  body.I32(777).U8(2).U8(0).U8(1).U8(0).U16(45000).U8(1).U8(2).Raw("hi");
  body.I32(600).U8(3).U8(0).U8(0).U8(1).U8(3).Raw("buy");
  Send(26, body.str());
  EXPECT_TRUE(seen.statusFlags & Twb_Man::kStallFlag);
  EXPECT_EQ(seen.stallAdvert.lineCount, 1);
  EXPECT_EQ(seen.stallAdvert.lines[0], "buy");
}

// A barter count past the stall's 16-bit count drops its message whole: the count is multiplied
// by the barter price.
TEST_F(Stall189Test, ABarterCountPastTheStallsCountStoresNothing) {
  Send(21, Bytes().U16(45000).U16(0).U16(10).U8(0).str());
  Send(32, Bytes().U16(45000).U16(0).U16(45001).U16(0xFFFF).I32(0).str());
  // 0xFFFF * 0xFFFF is 4294836225, beyond a signed 32-bit number as well, and 2 * 0xFFFF is
  // 131070, just past 16 bits. Both must fail before the sold goods are reduced or the barter
  // entry is made.
  for (const uint16_t sold : {uint16_t(0xFFFF), uint16_t(2)}) {
    EXPECT_THROW(Send(29, Bytes().U8(1).U16(45000).U16(0).U16(sold).str()), RangeError) << sold;
    ASSERT_TRUE(Entry(45000));
    EXPECT_EQ(Entry(45000)->count, 10) << sold;
    EXPECT_FALSE(Entry(45001)) << sold;
  }
  // One piece sold brings exactly 65535, the most a 16-bit count holds. The limit of a thousand
  // from the listing messages does not apply to barter goods.
  Send(29, Bytes().U8(1).U16(45000).U16(0).U16(1).str());
  ASSERT_TRUE(Entry(45001));
  EXPECT_EQ(Entry(45001)->count, 0xFFFF);
}

// An offer under 14 bytes fails its message, which the stage's guard logs and drops.
TEST_F(Stall189Test, AnOfferUnderFourteenBytesIsMalformed) {
  // An offer has five 16-bit fields and a 32-bit price: 10 + 4 = 14 bytes.
  EXPECT_THROW(Send(28, std::string(13, '\x01')), RangeError);
}

// A purchase puts intact pieces into the bags, for either stall; a count of 0 is a failure.
TEST_F(Stall189Test, BoughtPiecesAreIntact) {
  DefineTestItem({.id = 45003, .kind = 20, .defaultVariant = 9});
  // A leading 2 means that the player bought, so the pieces go to the bags; a leading 1 is a sale
  // from the own stall. Two pieces here and one below make the three counted with value 4 and
  // condition 9.
  Send(29, Bytes().U8(2).U16(45003).U16(4).U16(2).str());
  Send(49, Bytes().U8(2).U16(45003).U16(4).U16(1).str());
  EXPECT_EQ(wb_Role1->CountFreeItemByIdValue(45003, 4, 9), 3);
  Send(29, Bytes().U8(2).U16(45003).U16(4).U16(0).str());
  EXPECT_EQ(TakeNotices(), (Strings{"购买2个i003成功", "购买1个i003成功", "购买失败"}));
}

// Keeps a copy of each offer with the flag telling the two stalls apart, so the fields can be read
// after the message is done.
class StallOfferRecorder : public TradePort {
 public:
  void ShowStallOffer(bool variantK, const StallEntry& e) override {
    offers.push_back({variantK, e});
  }
  std::vector<std::pair<bool, StallEntry>> offers;
};

// The offer carries the goods' price and the condition an intact piece has, for either stall.
TEST_F(Stall189Test, AnOfferShowsTheGoodsWithTheirFullCondition) {
  DefineTestItem({.id = 45002, .kind = 20, .defaultVariant = 9});
  auto& trade = LayerAnswer<TradePort>(std::make_unique<StallOfferRecorder>());
  // Sub-code 28 reports its offer with the flag false and 48 with true.
  for (const uint8_t sub : {28, 48}) {
    Send(sub, Bytes().U16(45002).U16(3).U16(5).U16(45001).U16(2).I32(100).str());
  }
  ASSERT_EQ(trade.offers.size(), 2u);
  EXPECT_FALSE(trade.offers[0].first);
  EXPECT_TRUE(trade.offers[1].first);
  const StallEntry& e = trade.offers[1].second;
  // Widening the fields to one type lets a single comparison show them all when it fails. The six
  // numbers stand in the order of the message; the 9 is added from the item's definition.
  EXPECT_EQ(
      std::vector<uint32_t>({e.id, e.value, e.count, e.price1, e.price2, e.price3, e.variant}),
      std::vector<uint32_t>({45002, 3, 5, 45001, 2, 100, 9}));
}

// The buyer's and the seller's answers cut at every length: the message fails before it logs,
// opens or adds anything; whole, each does its work.
TEST_F(Stall189Test, SaleAnswersCutAtEveryLengthChangeNothing) {
  auto& trade = LayerAnswer<TradePort>(std::make_unique<StallOfferRecorder>());
  const std::pair<uint8_t, std::string> cases[] = {
      {24, Bytes().U16(45000).U16(0).U8(1).str()},
      {45, Bytes().U8(2).U8(1).str()},
      {28, Bytes().U16(45000).U16(3).U16(5).U16(45001).U16(2).I32(100).str()},
      {48, Bytes().U16(45000).U16(3).U16(5).U16(0).U16(0).I32(7).str()},
      {29, Bytes().U8(2).U16(45000).U16(0).U16(2).str()},
      {49, Bytes().U8(2).U16(45000).U16(0).U16(2).str()},
  };
  for (const auto& [sub, body] : cases) {
    // Stops one byte short of the whole body, so each of these messages must fail.
    for (size_t length = 0; length < body.size(); ++length) {
      EXPECT_THROW(Send(sub, body.substr(0, length)), RangeError) << int(sub) << " " << length;
      EXPECT_TRUE(TakeNotices().empty()) << int(sub) << " " << length;
      EXPECT_TRUE(trade.offers.empty()) << int(sub) << " " << length;
      EXPECT_EQ(wb_Role1->CountItemById(45000), 0) << int(sub) << " " << length;
    }
    Send(sub, body);
    // A whole message gives either one notice or one offer, never both, so the two counts add up
    // to 1 for each case.
    EXPECT_EQ(TakeNotices().size() + trade.offers.size(), 1u) << int(sub) << " whole";
    trade.offers.clear();
    // The whole purchase of sub-code 29 puts pieces of 45000 into the bag. Left there, they would
    // break the zero count that the cut messages of the next case expect.
    wb_Role1->ClearItems();
  }
}

// Sub-code 33 carries the trade level, which the stall item and the priced kinds go by; the
// 32-bit value after it changes nothing.
TEST_F(Stall189Test, TheTradeLevelComesWithSubCode33) {
  // The value -1 behind the level is read for its length only; the level of 15 is stored as it
  // came.
  Send(33, Bytes().U16(15).I32(-1).str());
  EXPECT_EQ(wb_Role1->trading, 15);
  InstallRoleAnswers();  // what the stall item's use and the price window ask
  EXPECT_EQ(Reach<RolePort>().TradingLevel(), 15);
  Send(33, Bytes().U16(0).I32(7).str());
  EXPECT_EQ(Reach<RolePort>().TradingLevel(), 0);
  // Five bytes, one short of the six needed. The level 9 is complete in them, yet it must not be
  // stored, so the whole message has to be read before the role is changed.
  EXPECT_THROW(Send(33, Bytes().U16(9).U16(0).U8(0).str()), std::exception);
  EXPECT_EQ(wb_Role1->trading, 0) << "a cut value drops the level with it";
}

// Every stall message the windows read, cut short at each length: the message is dropped as
// malformed or read as the records it holds whole, and a single-record message changes nothing.
TEST_F(Stall189Test, CutStallMessagesChangeNothing) {
  const struct {
    uint8_t sub;
    std::string body;
  } cases[] = {
      {21, Bytes().U16(45000).U16(0).U16(5).U8(0).str()},
      {41, Bytes().U16(45000).U16(0).U16(5).U8(0).str()},
      {22, Bytes().U16(45000).U16(0).U8(0).U16(5).str()},
      {42, Bytes().U16(45000).U16(0).U8(0).U16(5).str()},
      {23, Bytes().U16(45000).U16(0).U8(0).U16(5).str()},
      {24, Bytes().U16(45000).U16(0).U8(1).str()},
      {44, Bytes().U16(45000).U16(0).U8(2).str()},
      {25, Bytes().U8(2).U8(1).str()},
      {45, Bytes().U8(2).U8(2).str()},
      {29, Bytes().U8(2).U16(45000).U16(0).U16(5).str()},
      {49, Bytes().U8(1).U16(45000).U16(0).U16(5).str()},
      {31, Bytes().U8(1).U8(3).Raw("abc").str()},
      {51, Bytes().U8(2).U8(2).Raw("xy").str()},
      {32, Bytes().U16(45000).U16(0).U16(45001).U16(2).I32(9).str()},
      {52, Bytes().U16(45000).U16(0).U16(45001).U16(2).I32(9).str()},
      {33, Bytes().U16(15).I32(3).str()},
      {53, Bytes().I32(1234).str()},
      {54, Bytes().I32(3600).str()},
      {55, Bytes().I32(3600).str()},
      {57, Bytes().U8(2).str()},
  };
  for (const auto& c : cases) {
    for (size_t length = 0; length < c.body.size(); ++length) {
      // A cut message may throw, or, where it is a list, pass as one with fewer records. Both are
      // accepted, so the outcome is judged by the state below and not by the exception.
      try {
        Send(c.sub, c.body.substr(0, length));
      } catch (const std::exception&) {
      }
      // The whole bodies are never sent and nothing is reset between rounds, so the stall, bag,
      // level, phrases and timers must stay as they began through all the cases.
      EXPECT_EQ(wb_Role1->CountStallEntries(), 0) << int(c.sub) << " cut at " << length;
      EXPECT_EQ(wb_Role1->CountItemById(45000), 0) << int(c.sub) << " cut at " << length;
      EXPECT_EQ(wb_Role1->trading, 0) << int(c.sub) << " cut at " << length;
      EXPECT_EQ(wb_Role1->family.stallPhraseCount, 0) << int(c.sub) << " cut at " << length;
      EXPECT_EQ(wb_Role1->family.stallPhrases[0], "") << int(c.sub) << " cut at " << length;
      EXPECT_EQ(BarStall().stallValue, 0) << int(c.sub) << " cut at " << length;
      for (const StallTimer& timer : BarStall().timers) {
        EXPECT_EQ(timer.duration, 0) << int(c.sub) << " cut at " << length;
        EXPECT_EQ(timer.state, 0) << int(c.sub) << " cut at " << length;
      }
      EXPECT_EQ(TakeNotices(), Strings{}) << int(c.sub) << " cut at " << length;
    }
  }
}

// The number is split into two bytes. 0x6464 has 100 in both and still names a code, while 0x0065
// and 0x0001, with a high byte of 0, name none.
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
  // Taken before the pointer is moved away. Moving the unique_ptr does not move the object, so the
  // reference stays good while the layer holds it.
  CodeHooks& codeHooks = *hooks;
  LayerAnswer<ShellPort>(std::move(hooks));
  // This number names no code, so the message fails instead of asking the player for something
  // that can't be typed.
  EXPECT_THROW(Send(64, Bytes().U8(1).U16(0x0065).str()), std::exception);
  Send(64, Bytes().U8(1).U16(0x0203).str());
  const std::string code = *VerificationCode(0x0203);
  EXPECT_EQ(codeHooks.asked, "请输入通关密码 " + code + " 3 1");
  ASSERT_TRUE(codeHooks.judge);
  // Swaps the case of each ASCII letter, which lies 32 apart, 'a' being 97 and 'A' 65. The text
  // then differs from the code by nothing but its case.
  std::string swapped = code;
  for (char& c : swapped) {
    if (c >= 'a' && c <= 'z')
      c = char(c - 32);
    else if (c >= 'A' && c <= 'Z')
      c = char(c + 32);
  }
  // A code without letters comes out of the swap unchanged and would be judged correct, so the
  // refusal is checked only when something changed.
  if (swapped != code) {
    EXPECT_FALSE(codeHooks.judge(true, false, swapped));
    EXPECT_EQ(TakeNotices(), Strings{"密码输入错误,请注意大小写..."});
  }
  // A wrong entry brings a notice but sends nothing; only the correct code below produces a
  // request.
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(codeHooks.judge(true, false, code));
  char hex[16];
  std::string expected = "31 AB 02";
  for (const char c : code) {
    // The cast to uint8_t keeps a byte above 0x7F from being sign-extended where char is signed,
    // which would print eight digits instead of two.
    std::snprintf(hex, sizeof hex, " %02X", unsigned(uint8_t(c)));
    expected += hex;
  }
  EXPECT_EQ(TakeRequests(), Strings{expected});
  // Kind 3 opens no exchange with the player here: it is answered at once with a request ending in
  // 01 that carries no code.
  Send(64, "\x03");
  EXPECT_EQ(TakeRequests(), Strings{"31 AB 01"});
}

TEST_F(Resources189Test, AConfessionBelowTheTimeIsRefusedAtOnce) {
  AddMan(600, "Suitor");
  StageTables.Create().onlineTime = 1199;
  Send(73, Bytes().I32(600).str());
  // The byte before the id is the answer, 2 for refusing and 1 for accepting. The id 600 is 0x258
  // and goes out low byte first as 58 02 00 00.
  EXPECT_EQ(TakeRequests(), Strings{"31 B3 02 02 58 02 00 00"});
  EXPECT_EQ(TakeNotices(), Strings{"上线时数不足"});
  // 1200 is the first time that suffices: now the player is asked, and the request waits for the
  // answer in the box.
  StageTables->onlineTime = 1200;
  Send(73, Bytes().I32(600).str());
  EXPECT_TRUE(BoxAsks("是否接受Suitor告白"));
  AnswerBox(true);
  EXPECT_EQ(TakeRequests(), Strings{"31 B3 02 01 58 02 00 00"});
  // The id -1 names nobody: neither the refusal nor the box's answer goes out for it.
  AddMan(-1, "Nobody");
  // 1199 takes the way of the immediate refusal and 1200 that of the box. Since a man with id -1
  // was added, the silence comes from the id itself and not from a failed search.
  for (const int32_t time : {1199, 1200}) {
    StageTables->onlineTime = time;
    Send(73, Bytes().I32(-1).str());
    if (time == 1200) AnswerBox(false);
    EXPECT_TRUE(TakeRequests().empty()) << time;
  }
}

TEST_F(Resources189Test, StrengtheningLevelsAboveTheLastAreZeroAndRankingsComeLastFirst) {
  // 243 lies one above the highest level and becomes 0 rather than being held at the limit; 242 is
  // kept as it is.
  Send(69, Bytes().U8(8).U8(1).U8(243).str());
  EXPECT_EQ(InnerPill().strengthLevel, 0);
  Send(69, Bytes().U8(8).U8(1).U8(242).str());
  EXPECT_EQ(InnerPill().strengthLevel, 242);
  // Three records of 28 bytes are sent as a, b, c and stored the other way round, so the last one
  // received stands first.
  Send(63, Bytes()
               .U8(2)
               .Raw(std::string(28, 'a'))
               .Raw(std::string(28, 'b'))
               .Raw(std::string(28, 'c'))
               .str());
  ASSERT_TRUE(Confessions);
  ASSERT_EQ(Confessions->received.size(), 3u);
  EXPECT_EQ(Confessions->received[0][0], 'c');
  EXPECT_EQ(Confessions->received[2][0], 'a');
}

TEST_F(Resources189Test, TitleHoldersNeedAllThreeRecords) {
  EXPECT_NO_THROW(Send(67));
  // Three records of 45 bytes make 135, and one byte less fails. A message with no body at all is
  // accepted.
  EXPECT_THROW(Send(67, std::string(134, '\x01')), std::exception);
  Send(67, std::string(135, '\0'));
  // An all-zero record stands for a title nobody holds, and the text for a vacant title is put in
  // its place. Its two characters take two bytes each, hence the length of 4.
  EXPECT_EQ(ResourceStates().titleHolders[0].substr(30, 4), "从缺");
}

// On the statue map the champion statues (objects 38, 39, 36 of NPC 41288) take the holders'
// looks; other statues stay.
TEST_F(Resources189Test, TitleHoldersDressTheStatuesOnTheirMap) {
  NpcManager.Create();
  Twb_NPC* statues[4];
  const uint16_t objects[4] = {38, 39, 36, 13};
  for (size_t i = 0; i < 4; ++i) {
    statues[i] =
        NpcManager->Items[size_t(NpcManager->AddNpc(objects[i], Twb_NPC::kStatueNpc))].get();
    // A picture that none of the holders' looks uses, so a statue still at 5 has not been dressed.
    statues[i]->Picture = 5;
  }
  // Byte 28 of a 45-byte record differs between the holders: 1 for the first, 2 for the second and
  // 0 for the third.
  std::string records(135, '\0');
  records[28] = 1;
  records[45 + 28] = 2;
  Send(67, records);
  EXPECT_EQ(statues[0]->Picture, 5) << "the own man is elsewhere";
  // The statues are dressed only while the own man stands on map 2800, so the same message has to
  // be sent again after he gets there.
  ManManager->ownMan->SetMap(2800);
  Send(67, records);
  EXPECT_EQ(statues[0]->Picture, 41385);
  EXPECT_EQ(statues[1]->Picture, 41389);
  // The third record is all zero and still changes its statue, so an empty record does not mean
  // that the statue is skipped.
  EXPECT_EQ(statues[2]->Picture, 41378);
  EXPECT_EQ(statues[3]->Picture, 5);
}

TEST_F(Stall189Test, OwnPhrasesTakeTheirSlotsAndASlotBeyondFiveIsMalformed) {
  // Each record is slot, length and text, and the slots may come in any order. The message counts
  // them from 1 and the role from 0, so slot 2 fills stallPhrases[1].
  Send(31, Bytes().U8(2).U8(3).Raw("abc").U8(1).U8(2).Raw("xy").str());
  EXPECT_EQ(wb_Role1->family.stallPhrases[1], "abc");
  EXPECT_EQ(wb_Role1->family.stallPhrases[0], "xy");
  EXPECT_EQ(wb_Role1->family.stallPhraseCount, 2);
  EXPECT_THROW(Send(51, Bytes().U8(6).U8(3).Raw("abc").str()), std::exception);
}

}  // namespace
