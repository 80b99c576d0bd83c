// The martial-art and training messages: slots (110), study (104), inner force (111), drill
// steps (112), forgetting (122), healing (143), mentors (145), letters (119) and schools (124).
#include "handlers/core/goods/training_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "handlers/core/receive_dispatch.h"
#include "handlers/tests/martial_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/cursor_writer.h"
#include "tests/support/item_defs.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "windows/skills/skills_answers.h"
#include "world/men/managers/faction_manager.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/battle_running.h"
#include "world/skills/kf_manager.h"

namespace {

using Calls = std::vector<std::string>;
using Notices = std::vector<std::string>;

// Does no battle work and only counts requests to rebuild the command skills, so a test can tell
// how many messages reached the battle layer.
class CountingBattle final : public BattleStagePort {
 public:
  bool BattleRunning() const { return true; }
  void BuildCommandSkills() override { ++rebuilds; }
  int rebuilds = 0;
};

// Shortcut pages with three jing pills, each filling all but a little of the gauge, so that
// every refill takes one of them.
class JingPillPages final : public ShellPort {
 public:
  // Must differ from 0, because Refills reads an id of 0 as an emptied slot.
  static constexpr uint16_t kPill = 28101;
  // The item table is created only when none exists yet, so definitions added earlier stay. The
  // pill has to be defined before a refill can look up what it restores.
  JingPillPages() {
    if (!ItemTable) ItemTable.Create();
    ItemDef def;
    def.SetId(kPill).SetName("pill").SetKind(20).SetAttribute(1, 22, 400);
    ItemTable->Add(def);
    store.CurrentRow = kShortcutPageCount;
    for (size_t slot = 0; slot < 3; ++slot) {
      // Each slot holds a single pill, so using it empties the slot. Three separate slots
      // therefore allow three refills to be told apart.
      store.ExtendedRows[0][slot] = {.id = kPill, .value = 1, .filled = 1, .page = 1};
    }
  }
  ShortcutStore* Shortcuts() override { return &store; }
  // Needs no counter in the handler: the constructor filled the three slots, so each id that is
  // now 0 stands for one pill taken. The answer lies between 0 and 3.
  int Refills() const {
    int taken = 0;
    for (size_t slot = 0; slot < 3; ++slot) taken += store.ExtendedRows[0][slot].id == 0;
    return taken;
  }
  ShortcutStore store;
};

class TrainingTest : public MartialHandlerTest {
 protected:
  // The clock is set to a fixed 4321 after the base fixture is ready, so a timer started by a
  // handler has a start value the tests can compare exactly.
  void SetUp() override {
    MartialHandlerTest::SetUp();
    wb_NowTime = 4321;
  }
  // The clock is a global, so it goes back to 0 here; otherwise the value would carry over into
  // tests of other fixtures.
  void TearDown() override {
    wb_NowTime = 0;
    MartialHandlerTest::TearDown();
  }
  // Writes the entry directly, without going through a message. The count only grows, to entry +
  // 1: after Learn(1, ...) a Learn(0, ...) leaves it at 2. Fill entries from 0 upwards without
  // gaps, or the count covers an entry that was never set.
  void Learn(size_t entry, uint16_t art, uint16_t level) {
    role->skills[entry] = {1, level, 10, art};
    role->skillCount = uint8_t(std::max<size_t>(role->skillCount, entry + 1));
  }
  // The 4321 is the clock value from SetUp, so a match proves that the handler restarted the
  // action. A test that moves wb_NowTime has to check actionStart itself.
  void ExpectStudyCursor(int32_t slot) {
    EXPECT_EQ(Cursor->Kind, slot);
    EXPECT_TRUE(Cursor->CommandMode);
    EXPECT_EQ(scene->actionStart, 4321u);
    EXPECT_TRUE(scene->actionRunning);
  }
};

TEST_F(TrainingTest, ASlotTakesItsArtAndTellsARepeatedSwitch) {
  CountingBattle& battle = LayerAnswer<BattleStagePort>(std::make_unique<CountingBattle>());
  RelayBattle(battle);
  // Slot 14 already holds 1234, so a message naming the same art is told as a failed switch. The
  // next message names 99, which differs, and is stored without a notice.
  role->martialSlots[14] = 1234;
  HandleWugonSwitchFailed(Bytes().U8(14).U16(1234).str());
  EXPECT_EQ(net->notices, Notices{"武功切换失败, 请稍候再试"});
  HandleWugonSwitchFailed(Bytes().U8(14).U16(99).str());
  EXPECT_EQ(role->martialSlots[14], 99);
  EXPECT_EQ(net->notices.size(), 1u);
  // Both messages refresh the window and rebuild the battle skills, the repeated switch as well as
  // the real one.
  EXPECT_EQ(windows->calls, (Calls{"Refresh", "Refresh"}));
  EXPECT_EQ(battle.rebuilds, 2);
  // Slot 14 was accepted above, so 15 is the first number past the end of the slots.
  EXPECT_THROW(HandleWugonSwitchFailed(Bytes().U8(15).U16(99).str()), RangeError);
}

TEST_F(TrainingTest, AStudyResultOrATeachingList) {
  // 3000000000 is above 2147483647, the largest signed 32-bit number. The same digits in the
  // window call below show that the field is read as unsigned.
  const std::string message = Bytes().U16(1007).U16(12).U32(3000000000u).U16(500).U16(60).str();
  net->studyOpen = true;
  HandleStudyWugon(message);
  EXPECT_EQ(windows->calls, Calls{"Teach 1007@12@3000000000@500@60@"});
  // The payload layout stays the same twelve bytes; the open study window alone decides its
  // meaning. With the window closed the fields go to the role: level 12, study points 500, jing
  // 60.
  net->studyOpen = false;
  Learn(0, 1007, 1);
  HandleStudyWugon(Bytes().U16(1007).U16(12).U32(300).U16(500).U16(60).str());
  EXPECT_EQ(role->skills[0].level, 12);
  EXPECT_EQ(role->studyPoints, 500);
  EXPECT_EQ(role->jing, 60);
  ExpectStudyCursor(15);
}

TEST_F(TrainingTest, TheStudyCursorFileFollowsTheSkill) {
  TempDir program;
  // Cursor files are looked up below the program path, so pointing it at the temporary directory
  // makes the handler load the files written here.
  platform::SetProgramPathOverride(program.Path() + "client");
  // Each file's cursor has its number as the hot spot's column.
  for (const int32_t number : {36, 29}) {
    program.Write("cursor/cur" + std::to_string(number) + "_02.ani",
                  AniFile({.frames = {CurFile(40, 4, number, 0, 0xFF00FF00)}}));
  }
  // Both arts select cursor slot 15, so the slot number cannot tell them apart. The hot spot can:
  // art 1007 has to show file 36 and art 1008 file 29.
  for (const auto& [skill, hotX] : {std::pair{1007, 36}, {1008, 29}}) {
    HandleStudyWugon(Bytes().U16(uint16_t(skill)).U16(1).U32(1).U16(1).U16(1).str());
    ASSERT_EQ(Cursor->Screen().Selected(), 15);
    // Stops the test on a cursor that failed to load, since the next line reads through the
    // pointer.
    ASSERT_NE(Cursor->Screen().Shown(), nullptr) << skill;
    EXPECT_EQ(Cursor->Screen().Shown()->hotX, hotX) << skill;
  }
  // The override outlives the test unless it is cleared, and would then point later tests at a
  // directory that is gone.
  platform::SetProgramPathOverride("");
}

TEST_F(TrainingTest, InnerForceAndTheOptionalCondition) {
  // A marker value: it must survive the message without the optional two bytes and change with
  // those that carry them.
  role->conditions[4] = 7;
  HandleInnerForce(Bytes().I32(10).I32(20).I32(30).str());
  EXPECT_EQ(role->qi, 10);
  EXPECT_EQ(role->innerForce, 20);
  EXPECT_EQ(role->innerForceMax, 30);
  EXPECT_EQ(role->conditions[4], 7) << "twelve bytes leave it";
  EXPECT_EQ(net->notices, Notices{"内力:20"});
  ExpectStudyCursor(15);
  // 40000 does not fit a signed 16-bit value, so it is held at 32767 instead of wrapping to a
  // negative number. The 5 in the next message is stored unchanged.
  HandleInnerForce(Bytes().I32(10).I32(20).I32(30).U16(40000).str());
  EXPECT_EQ(role->conditions[4], 32767);
  HandleInnerForce(Bytes().I32(10).I32(20).I32(30).U16(5).str());
  EXPECT_EQ(role->conditions[4], 5);
  // A negative inner force is refused even though the message has its full length.
  EXPECT_THROW(HandleInnerForce(Bytes().I32(10).I32(-20).I32(30).str()), RangeError);
}

TEST_F(TrainingTest, ADrillStepUpdatesTheArtTheWindowAndTheCursor) {
  JingPillPages& pills = LayerAnswer<ShellPort>(std::make_unique<JingPillPages>());
  Learn(0, 1200, 1);
  // Art 1300 is entered twice on purpose, to show that the search stops at the first match.
  Learn(1, 1300, 1);
  Learn(2, 1300, 1);
  role->jingMax = 500;
  role->trainMode = 1;
  // Twelve bytes in wire order: study points 900, the jing, the art, its level 44 and its
  // experience 5555. Only the art and the jing vary between the steps.
  const auto step = [](uint16_t skill, uint16_t jing) {
    return Bytes().U16(900).U16(jing).U16(skill).U16(44).I32(5555).str();
  };
  // The drill window is still closed, so the step is stored in the role but causes no window call,
  // no pill and no cursor change.
  HandleTrainingLevel(step(1300, 10));
  EXPECT_EQ(role->studyPoints, 900);
  EXPECT_EQ(role->jing, 10);
  EXPECT_EQ(role->skills[1].level, 44);
  EXPECT_EQ(role->skills[2].level, 1) << "the first entry only";
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_EQ(pills.Refills(), 0) << "no drill window";
  EXPECT_EQ(Cursor->Kind, 0);
  windows->drillOpen = true;
  // Id 8003 belongs to the basic skills, which are kept apart from the learned arts; it lands in
  // basicSkills[2]. With the window open, jing 10 of 500 is low enough to take a pill.
  HandleTrainingLevel(step(8003, 10));
  EXPECT_EQ(role->basicSkills[2].level, 44);
  EXPECT_EQ(role->basicSkills[2].exp, 5555);
  EXPECT_EQ(windows->calls, Calls{"Drill 8003 44 5555"});
  EXPECT_EQ(pills.Refills(), 1);
  ExpectStudyCursor(45);
  HandleTrainingLevel(step(1200, 400));
  EXPECT_EQ(pills.Refills(), 1) << "jing not low";
  // The cursor is cleared, the action stopped and the clock moved, so the checks below can
  // separate the timer restart from the cursor change while the drill is held.
  Cursor->SetCursorKind(0);
  windows->drillHeld = true;
  scene->actionRunning = false;
  wb_NowTime = 9000;
  HandleTrainingLevel(step(1200, 400));
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(scene->actionStart, 9000u) << "the work timer restarts without the cursor";
  EXPECT_TRUE(scene->actionRunning);
  scene->actionRunning = false;
  // Art 2501 takes a path of its own: its progress is told as a notice and the stopped action
  // stays stopped.
  HandleTrainingLevel(step(2501, 400));
  EXPECT_FALSE(scene->actionRunning) << "the joint art starts no cycle";
  EXPECT_EQ(net->notices, Notices{"修练玉女心经等级：44，熟练度：5555"});
  HandleTrainingLevel(step(4444, 400));  // an art not held changes no entry
  EXPECT_THROW(HandleTrainingLevel(Bytes().U16(1).U16(1).U16(1).U16(1).I32(-1).str()), RangeError);
}

TEST_F(TrainingTest, ForgottenArtsAndLifeSkills) {
  Learn(0, 1100, 5);
  Learn(1, 1200, 6);
  Learn(2, 1300, 7);
  role->martialSlots = {};
  // The same art sits in two slots, so the test sees whether forgetting it clears every slot that
  // holds it.
  role->martialSlots[0] = role->martialSlots[3] = 1200;
  // Kind 2 lists arts to forget. Removing 1200 from entry 1 moves 1300 down from entry 2 and
  // clears the last entry, so the count goes from 3 to 2.
  HandleSkillDeleted(Bytes().U8(2).U16(1200).U16(4444).str());
  EXPECT_EQ(role->skillCount, 2) << "an art not held leaves the count";
  EXPECT_EQ(role->skills[0].id, 1100);
  EXPECT_EQ(role->skills[1].id, 1300);
  EXPECT_EQ(role->skills[2].id, 0);
  EXPECT_EQ(role->martialSlots[0], 0);
  EXPECT_EQ(role->martialSlots[3], 0);
  EXPECT_EQ(windows->calls, Calls{"Deleted"});
  EXPECT_EQ(net->notices, Notices{"删除成功"});
  role->lifeSkills[10] = {9, 99};
  // Kind 3 carries records of three bytes, a life skill's index and its new level. The experience
  // of that skill starts again at 0.
  HandleSkillDeleted(Bytes().U8(3).U16(10).U8(4).str());
  EXPECT_EQ(role->lifeSkills[10].level, 4);
  EXPECT_EQ(role->lifeSkills[10].exp, 0);
  // Index 10 was valid above and 11 is not. Records are applied one after another, so skill 1
  // already has level 8 when the second record throws.
  EXPECT_THROW(HandleSkillDeleted(Bytes().U8(3).U16(1).U8(8).U16(11).U8(1).str()), RangeError);
  EXPECT_EQ(role->lifeSkills[1].level, 8) << "the records before stay";
  HandleSkillDeleted(Bytes().U8(9).U16(1100).U16(1300).str());
  EXPECT_EQ(role->skills[0].id, 1100) << "other kinds skip their records";
  // A kind without any effect still has its records read, so half a record is an error here too.
  EXPECT_THROW(HandleSkillDeleted(Bytes().U8(9).U8(1).str()), RangeError);
}

// A deletion result cut inside a record fails that message only (the dispatcher logs and drops
// it); the records before the cut stay applied. Life skills leave the arts and their slots.
TEST_F(TrainingTest, DeletionResultsCutAtEveryLengthAndLifeSkillsLeaveTheArts) {
  // Seven bytes: the kind, then two records of three bytes. A cut falls between records only at
  // lengths 1, 4 and 7.
  const std::string lifeSkills = Bytes().U8(3).U16(0).U8(20).U16(5).U8(30);
  for (size_t cut = 1; cut <= lifeSkills.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    // The role is rebuilt for each cut, because the levels applied in one round would hide a
    // missing change in the next.
    Learn(0, 1100, 5);
    role->skillCount = 1;
    role->martialSlots = {};
    role->martialSlots[2] = 1100;
    role->lifeSkills = {};
    const bool whole = cut == 1 || cut == 4 || cut == 7;
    if (whole) {
      HandleSkillDeleted(lifeSkills.substr(0, cut));
    } else {
      EXPECT_THROW(HandleSkillDeleted(lifeSkills.substr(0, cut)), RangeError);
    }
    // At cut 5, for example, the first record is complete and sets level 20, while the second
    // lacks two bytes and leaves skill 5 at 0.
    EXPECT_EQ(role->lifeSkills[0].level, cut >= 4 ? 20 : 0);
    EXPECT_EQ(role->lifeSkills[5].level, cut >= 7 ? 30 : 0);
    EXPECT_EQ(role->skills[0].id, 1100);
    EXPECT_EQ(role->skillCount, 1);
    EXPECT_EQ(role->martialSlots[2], 1100);
  }
  const std::string arts = Bytes().U8(2).U16(1100).U16(1200);
  for (size_t cut = 1; cut < arts.size(); ++cut) {
    SCOPED_TRACE("arts cut at " + std::to_string(cut));
    // Both arts are learned again each round, since a cut of 3 or more forgets the first one.
    Learn(0, 1100, 5);
    Learn(1, 1200, 5);
    if (cut == 1 || cut == 3) {
      HandleSkillDeleted(arts.substr(0, cut));
    } else {
      EXPECT_THROW(HandleSkillDeleted(arts.substr(0, cut)), RangeError);
    }
  }
}

TEST_F(TrainingTest, AHealingResultTellsWhatChangedAndTheArtsProgress) {
  // The message does not name an art; its level and experience go to the art in martial slot 5,
  // provided the role has learned it.
  role->martialSlots[5] = 1906;
  Learn(0, 1906, 3);
  role->jing = 10;
  role->qi = 20;
  role->shen = 30;
  // Eighteen bytes: jing, qi and shen, then inner force 77, experience 888 and level 9. The cut
  // loop below relies on that length.
  const auto result = [](uint16_t jing, int32_t qi, uint16_t shen) {
    return Bytes().U16(jing).I32(qi).U16(shen).I32(77).I32(888).U16(9).str();
  };
  // The three gauges equal the role's values, so none of them is reported as restored.
  HandleSkillUseResult(result(10, 20, 30));
  EXPECT_EQ(net->notices, Notices{"等级9熟练度888"}) << "the art line only";
  EXPECT_EQ(role->innerForce, 77);
  EXPECT_EQ(role->skills[0].level, 9);
  EXPECT_EQ(role->skills[0].exp, 888);
  net->notices.clear();
  HandleSkillUseResult(result(11, 21, 31));
  EXPECT_EQ(net->notices, (Notices{"施展结果  精回复到11", "施展结果  气回复到21",
                                   "施展结果  神回复到31", "等级9熟练度888"}));
  EXPECT_EQ(role->shen, 31);
  net->notices.clear();
  // The role has not learned 1907, so there is no entry to update and the art's line is left out.
  // Only jing differs from before, 12 against 11.
  role->martialSlots[5] = 1907;
  HandleSkillUseResult(result(12, 21, 31));
  EXPECT_EQ(net->notices, Notices{"施展结果  精回复到12"});
  for (size_t cut = 0; cut < 18; ++cut) {
    EXPECT_THROW(HandleSkillUseResult(result(1, 1, 1).substr(0, cut)), RangeError) << cut;
  }
  EXPECT_EQ(role->jing, 12) << "a cut message changes nothing";
}

TEST_F(TrainingTest, AHealingResultNamesTheArtFromTheSkillData) {
  InstallSkillsAnswers();
  SkillData().Names = {{1322, "逍遥仙鹤术"}, {1906, "恒山慈悲疗法"}};
  role->martialSlots[5] = 1906;
  Learn(0, 1906, 3);
  // The role's own gauges are sent back, which keeps the notices down to the one line that carries
  // the name.
  HandleSkillUseResult(Bytes().U16(role->jing).I32(role->qi).U16(role->shen).I32(0).I32(5).U16(4));
  EXPECT_EQ(net->notices, Notices{"恒山慈悲疗法等级4熟练度5"});
}

TEST_F(TrainingTest, MentorsCountApprenticesAndNameBothPlayers) {
  Know(5000, "Li");
  role->apprenticeCount = 3;
  HandleMentorNotice(Bytes().I32(6000).I32(5000).str());
  EXPECT_EQ(role->apprenticeCount, 3);
  EXPECT_EQ(net->notices, Notices{std::string("\xB1\xC0\xC2\xCB") + "Li为优良导师"})
      << "a player the client does not hold has an empty name";
  // The position of the own id decides the direction: in first place it takes one apprentice away,
  // 3 to 2, and in second place it adds one, 2 to 3. A message about two other players leaves the
  // count alone.
  HandleMentorNotice(Bytes().I32(kOwnId).I32(5000).str());
  EXPECT_EQ(role->apprenticeCount, 2);
  HandleMentorNotice(Bytes().I32(6000).I32(kOwnId).str());
  EXPECT_EQ(role->apprenticeCount, 3);
}

TEST_F(TrainingTest, LettersAndGrantedItems) {
  DefineTestItem({.id = 58119, .kind = 20});
  DefineTestItem({.id = 1001, .kind = 1});
  // Two records of six bytes, each ending in the amount: two of item 1001 and one of item 58119.
  // Together they give a single notice.
  HandleMasterWarning(Bytes().U16(1001).U16(2).U8(3).U8(2).U16(58119).U16(0).U8(0).U8(1).str());
  EXPECT_TRUE(role->HasItem(1001, 2, 2));
  EXPECT_TRUE(role->HasItem(58119, 2, 1));
  EXPECT_EQ(net->notices, Notices{"你的师父寄警告函给你  "});
  // Five bytes, one short of a record.
  EXPECT_THROW(HandleMasterWarning(Bytes().U16(1001).U16(2).U8(3).str()), RangeError);
}

TEST_F(TrainingTest, LeavingASchool) {
  FactionManager.Create();
  DefineTestItem({.id = 58137, .kind = 20});
  DefineTestItem({.id = 53818, .kind = 20});
  DefineTestItem({.id = 53842, .kind = 20});
  // Every code starts from this same state, since most of them change levels, items or membership.
  // ClearItems comes first so that the item counts below are exact.
  const auto prepare = [this] {
    role->ClearItems();
    for (int i = 0; i < 5; ++i) role->AddItem(58137, 0, 0, 0);
    role->AddItem(53818, 0, 0, 0);
    role->AddItem(53818, 0, 0, 0);
    role->AddItem(53842, 0, 0, 0);
    role->skills = {};
    role->skillCount = 0;
    Learn(0, 1100, 100);
    role->SetSchool(11);
    role->masterId = 77;
    role->schoolSkill = 50;
    role->level = 9;
    FactionManager->apprenticeFlag = 1;
    net->notices.clear();
  };
  prepare();
  // Code 4 halves the art, 100 to 50, and takes one of the two 53818 and the only 53842, but
  // membership, master and level stay.
  HandleLeaveSchool("\x04");
  EXPECT_EQ(role->skills[0].level, 50);
  EXPECT_TRUE(role->HasItem(53818, 2, 1));
  EXPECT_TRUE(role->HasItem(53842, 2, 0));
  EXPECT_EQ(role->GetSchool(), 11);
  EXPECT_EQ(role->masterId, 77);
  EXPECT_EQ(role->level, 9);
  EXPECT_EQ(FactionManager->apprenticeFlag, 0);
  EXPECT_EQ(net->notices, Notices{"你已经脱离门派"});
  prepare();
  // Code 1 halves the art as well and also ends the membership, with master, school skill and
  // level back to 0.
  HandleLeaveSchool("\x01");
  EXPECT_EQ(role->skills[0].level, 50);
  EXPECT_TRUE(role->HasItem(58137, 2, 1)) << "four of five school tokens go";
  EXPECT_EQ(role->GetSchool(), 0);
  EXPECT_EQ(role->masterId, 0);
  EXPECT_EQ(role->schoolSkill, 0);
  EXPECT_EQ(role->level, 0);
  prepare();
  // Code 5 ends the membership without any loss of art level.
  HandleLeaveSchool("\x05");
  EXPECT_EQ(role->skills[0].level, 100);
  EXPECT_EQ(role->GetSchool(), 0);
  prepare();
  // Code 3 keeps the school and lowers the art by a fifth, from 100 to 80.
  HandleLeaveSchool("\x03");
  EXPECT_EQ(role->skills[0].level, 80);
  EXPECT_EQ(FactionManager->apprenticeFlag, 0);
  EXPECT_EQ(role->GetSchool(), 11);
  prepare();
  HandleLeaveSchool("\x02");
  // Built by count, because the literal "\0" would convert to an empty string, and an empty
  // payload throws instead of meaning code 0.
  HandleLeaveSchool(std::string(1, '\0'));
  HandleLeaveSchool("\x06");
  EXPECT_EQ(net->notices, Notices{"无法背叛门派"});
  EXPECT_EQ(role->skills[0].level, 100);
  EXPECT_THROW(HandleLeaveSchool(""), RangeError);
}

// The fixed fields of each message cut at every length: a RangeError, never a read past the end.
TEST_F(TrainingTest, CutPayloads) {
  // The payloads hold only what a handler requires. Inner force is listed with its twelve fixed
  // bytes, because with the optional condition a cut at twelve would be a valid message and would
  // not throw.
  const std::pair<MessageHandler, std::string> full[] = {
      {HandleWugonSwitchFailed, Bytes().U8(1).U16(2).str()},
      {HandleStudyWugon, Bytes().U16(1).U16(2).U32(3).U16(4).U16(5).str()},
      {HandleInnerForce, Bytes().I32(1).I32(2).I32(3).str()},
      {HandleTrainingLevel, Bytes().U16(1).U16(2).U16(3).U16(4).I32(5).str()},
      {HandleMentorNotice, Bytes().I32(1).I32(2).str()},
      {HandleLeaveSchool, "\x02"},
  };
  for (const auto& [handler, payload] : full) {
    for (size_t cut = 0; cut < payload.size(); ++cut) {
      EXPECT_THROW(handler(payload.substr(0, cut)), RangeError) << payload.size() << " " << cut;
    }
  }
}

// A study result cut at every length, with the study window open or not: the tick's guard drops
// each with one error-log line, and neither the window nor the role nor the cursor is touched.
TEST_F(TrainingTest, ACutStudyResultIsDroppedWithOneLogLineAndTouchesNothing) {
  const std::string whole = Bytes().U16(1007).U16(12).U32(300).U16(500).U16(60).str();
  // Marker values that differ from the 500 and 60 in the message, so even a partly applied result
  // would show.
  role->studyPoints = 9, role->jing = 8;
  const int32_t cursorKind = Cursor->Kind;
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  for (const bool open : {true, false}) {
    net->studyOpen = open;
    // Goes through the dispatcher rather than the handler, since the catching and logging happen
    // there; a direct call would throw into the test.
    for (size_t cut = 0; cut < whole.size(); ++cut) DispatchLogged(104, whole.substr(0, cut));
  }
  // The name is fetched while the log is still open; the content is read after closing.
  const std::string logFile = ErrorLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  size_t lines = 0;
  for (size_t at = log.find("message 104"); at != std::string::npos;
       at = log.find("message 104", at + 1))
    ++lines;
  // Twelve cuts in two window states make 24 messages. The newline count below has to match as
  // well, which rules out extra lines that do not name the message.
  EXPECT_EQ(lines, 2 * whole.size()) << log;
  EXPECT_EQ(size_t(std::count(log.begin(), log.end(), '\n')), 2 * whole.size()) << log;
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_EQ(std::pair(role->studyPoints, role->jing), std::pair(uint16_t(9), uint16_t(8)));
  EXPECT_EQ(Cursor->Kind, cursorKind);
}

}  // namespace
