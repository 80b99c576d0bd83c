// Practice of the advanced and life skills: which record levels a skill book, a life-skill
// manual and a third-rank book fit and the request each starts, the refusals, the repeats of the
// tick at each book's interval (and the end of a practice whose repeat is refused), the server's
// practice result cut at every length, and the bag counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "tests/support/bytes.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

constexpr uint8_t kMining = 6, kSmithing = 7, kCooking = 11;
constexpr uint8_t kPracticeCursorShape = 88;

class AdvancedPracticeTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    wb_NowTime = 1000000;
    role = &wb_Role1.Create();
    role->jing = 100;
    Cursor.Create();
    ItemTable.Create();
    ItemDef def;
    def.SetId(60001).SetKind(20).SetName("矿石");
    ItemTable->Add(def);
    skill = &HighLevelSkillController.Create();
  }
  void TearDown() override {
    HighLevelSkillController.Free();
    ListProcedureTest::TearDown();
  }
  HighLevelSkillOps Ops() { return HighLevelSkillOps(*skill); }
  void Record(size_t slot, uint8_t grade, uint8_t lifeSkill, uint16_t level, int32_t proficiency = 0) {
    role->practiceRecords[slot] = {grade, lifeSkill, level, proficiency};
  }
  // Item use: the item in the command panel, the practice timer now, then the practice.
  void UseBook(uint16_t id) {
    Panel().lastItem = id;
    skill->resumable.trainingStart = wb_NowTime;
    Ops().PractiseWithBook(id);
  }
  void UseManual(uint16_t id) {
    Panel().lastItem = id;
    skill->resumable.trainingStart = wb_NowTime;
    Ops().PractiseLifeSkill(id);
  }
  Strings SentHex() {
    Strings hex;
    for (const std::string& s : TakeSent()) hex.push_back(Hex(s));
    return hex;
  }
  bool Running() const { return skill->resumable.trainingStart != 0; }

  Twb_Role* role = nullptr;
  Tmev_HighLevelSkill* skill = nullptr;
};

// Book 58811 is mining grade 1 of book level 1, 58820 its level 10; 58784 cooking of grade 0.
TEST_F(AdvancedPracticeTest, ASkillBookFitsTheTenLevelsOfItsBookLevel) {
  const struct {
    uint16_t book;
    uint8_t grade, lifeSkill;
    uint16_t level;
    bool fits;
  } cases[] = {{58811, 1, kMining, 1, true},   {58811, 1, kMining, 10, true},
               {58811, 1, kMining, 11, false}, {58811, 1, kMining, 0, false},
               {58820, 1, kMining, 91, true},  {58820, 1, kMining, 100, true},
               {58820, 1, kMining, 90, false}, {58784, 0, kCooking, 1, true},
               {58693, 3, kSmithing, 31, true}, {58693, 3, kSmithing, 30, false}};
  for (const auto& c : cases) {
    role->practiceRecords = {};
    Record(2, c.grade, c.lifeSkill, c.level);
    UseBook(c.book);
    if (c.fits) {
      EXPECT_EQ(SentHex(), Strings{"A0 06 " + Hex(std::string{char(c.grade), char(c.lifeSkill)})})
          << c.book << " at " << c.level;
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(role->trainMode, 2);
      EXPECT_EQ(Cursor->Kind, kPracticeCursorShape);
      EXPECT_EQ(skill->practisedRecord, 3);
    } else {
      EXPECT_TRUE(SentHex().empty()) << c.book << " at " << c.level;
      EXPECT_EQ(TakeNotices(), Strings{"修练书的等级不符"});
      EXPECT_FALSE(Running());
    }
  }
}

TEST_F(AdvancedPracticeTest, ABookRefusesWithoutItsRecordOrJing) {
  Record(0, 2, kMining, 5);  // grade 2, not the book's grade 1
  UseBook(58811);
  EXPECT_EQ(TakeNotices(), Strings{"你尚无此进阶技能"});
  Record(1, 0, kMining, 5);  // a cooking book needs grade 0 of cooking, not of mining
  UseBook(58784);
  EXPECT_EQ(TakeNotices(), Strings{"你尚无此进阶技能"});
  Record(2, 1, kMining, 5);
  role->jing = 39;
  UseBook(58811);
  EXPECT_EQ(TakeNotices(), Strings{"精不足 无法修炼"});
  EXPECT_FALSE(Running());
  EXPECT_TRUE(SentHex().empty());
}

// Manual 58905 is life skill index 4 for levels 30-70, 58916 the same skill for 71-100.
TEST_F(AdvancedPracticeTest, ALifeManualFitsItsLevelRangeAndTheSumOfLevels) {
  const struct {
    uint16_t manual;
    uint8_t level;
    const char* sent;
    const char* refusal;
  } cases[] = {{58905, 70, "9E 31 04 00", nullptr},
               {58905, 30, "9E 31 04 00", nullptr},
               {58905, 29, nullptr, "修练技能等级不符"},
               {58905, 71, nullptr, "修练技能等级不符"},
               {58916, 71, "9E 31 04 01", nullptr},
               {58916, 100, "9E 31 04 01", nullptr},
               {58916, 70, nullptr, "修练技能等级不符"}};
  for (const auto& c : cases) {
    role->lifeSkills = {};
    role->lifeSkills[4].level = c.level;
    UseManual(c.manual);
    if (c.sent) {
      EXPECT_EQ(SentHex(), Strings{c.sent}) << c.manual << " at " << int(c.level);
      EXPECT_EQ(skill->resumable.trainingMode, 2);
      EXPECT_EQ(skill->resumable.trainingLevel, c.manual >= 58912 ? 1 : 0);
    } else {
      EXPECT_TRUE(SentHex().empty()) << c.manual << " at " << int(c.level);
      EXPECT_EQ(TakeNotices(), Strings{c.refusal});
      EXPECT_FALSE(Running());
    }
  }
  // The eleven levels summing to 400 refuse every manual, even a fitting one.
  for (LifeSkill& life : role->lifeSkills) life.level = 34;
  role->lifeSkills[4].level = 60;
  ASSERT_EQ(role->GetLifeSkillTotal(), 400);
  UseManual(58905);
  EXPECT_EQ(TakeNotices(), Strings{"已超过技能修练等级"});
  EXPECT_TRUE(SentHex().empty());
  role->lifeSkills[10].level--;
  UseManual(58905);
  EXPECT_EQ(SentHex(), Strings{"9E 31 04 00"});
}

// 63182 is the first mining book of tier 1 (levels 0-9), 63191 its tenth (90-99).
TEST_F(AdvancedPracticeTest, AThirdRankBookFitsItsTenLevels) {
  const struct {
    uint16_t book;
    uint8_t level;
    bool fits;
  } cases[] = {{63182, 0, true},   {63182, 9, true},   {63182, 10, false}, {63191, 90, true},
               {63191, 99, true},  {63191, 89, false}, {63191, 100, false}, {63183, 10, true}};
  for (const auto& c : cases) {
    role->thirdRankSkills = {};
    role->thirdRankSkills[kMining - 1].level = c.level;
    UseManual(c.book);
    if (c.fits) {
      EXPECT_EQ(SentHex(), Strings{"9E 59 " + Hex(std::string{char(c.book & 0xFF), char(c.book >> 8)})})
          << c.book << " at " << int(c.level);
      EXPECT_EQ(skill->resumable.bookId, c.book);
    } else {
      EXPECT_TRUE(SentHex().empty()) << c.book << " at " << int(c.level);
      EXPECT_EQ(TakeNotices(), Strings{"修练书的等级不符"});
    }
  }
}

// The tick repeats a running practice at its interval: a tier-1 book every 20 s, a tier-3 book
// every 5 s, with the book id's low byte (63182 sends 206); a manual every 8 s with its index.
TEST_F(AdvancedPracticeTest, TheTickRepeatsEachPracticeAtItsInterval) {
  const struct {
    uint16_t item;
    uint32_t interval;
    const char* repeat;
  } cases[] = {{63182, 20000, "9E 58 CE"}, {63402, 5000, "9E 58 AA"},
               {63292, 15000, "9E 58 3C"}, {58905, 8000, "9E 30 04"}};
  for (const auto& c : cases) {
    role->thirdRankSkills = {};
    role->lifeSkills[4].level = 50;
    UseManual(c.item);
    ASSERT_EQ(SentHex().size(), 1u) << c.item;
    wb_NowTime += c.interval;
    Ops().Tick();
    EXPECT_TRUE(SentHex().empty()) << c.item << " repeats only after its interval";
    wb_NowTime += 1;
    Ops().Tick();
    EXPECT_EQ(SentHex(), Strings{c.repeat}) << c.item;
    EXPECT_EQ(skill->resumable.trainingStart, wb_NowTime);
  }
}

// A repeat that is refused (the record left the book's levels) tells it once and ends the
// practice; the next tick puts the cursor and the work state back.
TEST_F(AdvancedPracticeTest, ARefusedRepeatEndsThePracticeOnce) {
  Record(0, 1, kMining, 10);
  UseBook(58811);
  ASSERT_EQ(SentHex().size(), 1u);
  wb_NowTime += 8001;
  Ops().Tick();
  EXPECT_EQ(SentHex(), Strings{"A0 06 01 06"});
  role->practiceRecords[0].word = 11;
  wb_NowTime += 8001;
  Ops().Tick();
  EXPECT_EQ(TakeNotices(), Strings{"修练书的等级不符"});
  EXPECT_FALSE(Running());
  EXPECT_EQ(Cursor->Kind, kPracticeCursorShape);
  wb_NowTime += 8001;
  Ops().Tick();
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_EQ(role->trainMode, 0);
}

TEST_F(AdvancedPracticeTest, SkillTrainingNeedsJingAndRepeatsWithoutARequest) {
  role->jing = 39;
  skill->resumable.trainingStart = wb_NowTime;
  Ops().PractiseSkill();
  EXPECT_EQ(TakeNotices(), Strings{"精不足 无法修炼"});
  EXPECT_FALSE(Running());
  role->jing = 40;
  skill->resumable.trainingStart = wb_NowTime;
  Ops().PractiseSkill();
  EXPECT_EQ(skill->resumable.trainingMode, 1);
  EXPECT_EQ(Cursor->Kind, kPracticeCursorShape);
  EXPECT_TRUE(SentHex().empty());
}

std::string Result(uint16_t item, uint8_t count, uint8_t grade, uint8_t lifeSkill, uint8_t level,
                   int32_t proficiency) {
  return Bytes().U16(item).U16(3).U8(count).U8(grade).U8(lifeSkill).U8(level).I32(proficiency).str();
}

TEST_F(AdvancedPracticeTest, AResultWithPiecesAddsThemAndStoresTheRecord) {
  Record(4, 1, kMining, 20, 500);
  Ops().ApplyPracticeResult(Result(60001, 2, 1, kMining, 21, 900));
  EXPECT_EQ(TakeNotices(), Strings{"得到 矿石"});
  EXPECT_TRUE(role->HasItem(60001, 2, 2));
  EXPECT_EQ(role->practiceRecords[4].word, 21);
  EXPECT_EQ(role->practiceRecords[4].number, 900);
  EXPECT_EQ(skill->lastChanged, 5);
  EXPECT_EQ(skill->changeTime, wb_NowTime);
}

TEST_F(AdvancedPracticeTest, AResultWithoutPiecesTellsWhatThePracticeDid) {
  const struct {
    bool practising;
    uint8_t level;
    int32_t proficiency;
    Strings told;
  } cases[] = {{false, 20, 900, {"合成失败"}},
               {true, 100, 900, {"技能等级已是最高级，无需再练习"}},
               {true, 22, 900, {"等级上升2", "经验值上升400"}},
               {true, 20, 700, {"经验值上升200"}},
               {true, 20, 400, {"练习技能"}}};
  for (const auto& c : cases) {
    Record(0, 2, kSmithing, 20, 500);
    Practising = c.practising;
    Ops().ApplyPracticeResult(Result(0, 0, 2, kSmithing, c.level, c.proficiency));
    EXPECT_EQ(TakeNotices(), c.told) << int(c.level) << " " << c.proficiency;
    EXPECT_FALSE(Practising);
    if (c.practising && c.level < 100) EXPECT_EQ(role->practiceRecords[0].word, c.level);
  }
}

// Every cut of the result reads nothing past its end: five bytes or fewer act on the pieces
// alone, a cut record part is skipped.
TEST_F(AdvancedPracticeTest, ACutResultReadsNothingPastItsEnd) {
  Record(0, 1, kMining, 20, 500);
  const std::string whole = Result(60001, 1, 1, kMining, 30, 999);
  for (size_t n = 0; n < whole.size(); ++n) {
    Ops().ApplyPracticeResult(whole.substr(0, n));
    EXPECT_EQ(TakeNotices(), n >= 5 ? Strings{"得到 矿石"} : Strings{}) << n << " bytes";
    EXPECT_EQ(role->practiceRecords[0].word, 20) << n << " bytes";
  }
}

TEST_F(AdvancedPracticeTest, TheBagCountersCountBagThreeOnly) {
  const auto fill = [&](uint16_t first, int32_t n) {
    for (int32_t i = 0; i < n; ++i) role->bags[3][size_t(role->bagLen[3]++)].id = uint16_t(first + i);
  };
  fill(56001, 15);
  role->bags[1][0].id = 56100;
  role->bagLen[1] = 1;
  EXPECT_TRUE(Ops().CountPageFragments(1));
  EXPECT_FALSE(Ops().CountPageFragments(2));
  fill(56100, 5);
  EXPECT_TRUE(Ops().CountPageFragments(2));
  EXPECT_EQ(Ops().PageFragments(), 20);
  fill(57001, 19);
  EXPECT_FALSE(Ops().HasTwentyPages());
  fill(57499, 1);
  EXPECT_TRUE(Ops().HasTwentyPages());
  fill(57499, 1);
  fill(57499, 1);
  EXPECT_EQ(Ops().CountItem(57499), 3);
}

}  // namespace
