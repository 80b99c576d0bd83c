// The master's teaching window: the first fill, the arts a click adds or refuses, the level
// prompt's limits with and without a school, and what confirm, cancel and close keep and send.
#include "windows/skills/teaching_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/vorn_memo.h"
#include "ui/vorn_scroll.h"
#include "windows/skills/teaching_rules.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

using namespace std::string_literals;

// The window's origin on screen, which the click helpers add to positions inside the window.
// kTeacherOwnId goes to both the role and the own man, so the two agree on who the teacher is.
constexpr int32_t kTeachLeft = 25, kTeachTop = 52, kTeacherOwnId = 7;
constexpr uint16_t kTaughtPalm = 1201, kTaughtStrongPalm = 1202, kTaughtOwnArt = 12345;

// The tests put the rules' inputs into shared state (the role's levels, the art tables,
// SkillData().Teaching) before Open, because opening the window may already fill or lower entries.
// They then act by clicks at screen positions or by direct calls. The role starts without a
// school, and a test that needs one calls SetSchool.
class TeachingFormTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    wb_Role1.Create().roleId = kTeacherOwnId;
    PlayerManager.Create();
    ManManager.Create(kTeacherOwnId).AddOwnMan();
    NQV_KFManager& skills = SkillData();
    skills.Names = {{kTaughtPalm, "Palm"}, {kTaughtStrongPalm, "Strong"}};
    KFAtrRec palm;
    palm.id = kTaughtPalm;
    palm.growthA = 0.5f;  // exactly 50 at level 100
    palm.growthB = 1;
    KFAtrRec strong = palm;
    strong.id = kTaughtStrongPalm;
    // The copy differs from palm in id and growthC. Palm stands at exactly 50 at level 100 and
    // this term lifts the copy above it, so the pair covers both sides of the strength limit.
    strong.growthC = 0.01f;
    KFAtr.Create(std::vector<KFAtrRec>{palm, strong});
    SelfMadeArtRec own;
    own.id = kTaughtOwnArt;
    own.name = "Own";
    skills.UpdateSelfMadeArt(own);
  }

  // Fills the role's slots from the front and sets the count to match; slots behind them keep what
  // they held. The second value is the level and the last the id, so {0, 100, 0, kTaughtPalm} is
  // the palm at level 100.
  void GiveArts(std::initializer_list<RoleSkill> skills) {
    size_t k = 0;
    for (const RoleSkill& s : skills) wb_Role1->skills[k++] = s;
    wb_Role1->skillCount = uint8_t(k);
  }
  // The reference holds while this window is open. CloseForm empties TeachingWindow, so after a
  // close or a second Open go through TeachingWindow again.
  Tmev_WuGonTrain& Open() {
    OpenTeachingWindow();
    return *TeachingWindow;
  }
  // Row r of the left list or of the teach list.
  void ClickLeft(int32_t r) {
    // Rows lie 21 pixels apart from y 201 in the window, and the 2 puts the click just inside the
    // row: row 5 gives 52 + 201 + 105 + 2 = 360. r counts visible rows, so the scroll position
    // adds to it.
    TeachingWindow->MouseDown({}, kTeachLeft + 70, kTeachTop + 201 + 21 * r + 2);
  }
  void ClickTeach(int32_t r) {
    TeachingWindow->MouseDown({}, kTeachLeft + 400, kTeachTop + 201 + 21 * r + 2);
  }
  void ShowArts() {
    TeachingWindow->Id = Tmev_WuGonTrain::kArtTab;
    TeachingWindow->TabClicked();
  }
  // The entries belong to SkillData and outlive the window, which lets a test read them after the
  // close.
  TeachEntry& Entry(size_t j) { return SkillData().Teaching.entries[j]; }
};

TEST_F(TeachingFormTest, TheFirstFillTakesBasicArtsAboveLevelTwoAtHalfAndSendsNothing) {
  // Level 2 is left out, 3 gives 3 / 2 = 1 and 40 gives 20. The filled halves match, so there is
  // no change to send.
  wb_Role1->basicSkills[1].level = 2;
  wb_Role1->basicSkills[2].level = 3;
  wb_Role1->basicSkills[13].level = 40;
  Open();
  const TeachingData& data = SkillData().Teaching;
  EXPECT_EQ(data.configured, 1);
  ASSERT_EQ(data.entryCount, 2);
  EXPECT_EQ(Entry(0).current.name, "基本剑法");
  EXPECT_EQ(Entry(0).current.level, 1);
  EXPECT_EQ(Entry(1).current.name, "拆招卸力");
  EXPECT_EQ(Entry(1).current.art, 8015);
  EXPECT_EQ(Entry(1).saved.level, 20);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(MenuHandler->Modal, TeachingWindow.get());
}

TEST_F(TeachingFormTest, BasicArtClicksAddByTheirTeachingIdsOnce) {
  wb_Role1->basicSkills[13].level = 1;
  wb_Role1->basicSkills[14].level = 1;
  SkillData().Teaching.configured = 1;
  Open();
  ClickLeft(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此基本武功0级 无法传授"});
  // With the bar at 8, visible rows 5 and 6 are basicSkills 13 and 14. Their ids are crossed:
  // index 13 is art 8015 and index 14 is art 8014. Level 1 halves to 0, which is still accepted
  // for an entry.
  TeachingWindow->LeftBar->Position = 8;
  ClickLeft(5);
  ClickLeft(6);
  ClickLeft(5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此武功已经列入传授栏"});
  EXPECT_EQ(Entry(0).current.art, 8015);
  EXPECT_EQ(Entry(0).current.level, 0);
  EXPECT_EQ(Entry(0).current.changed, 1);
  EXPECT_EQ(Entry(1).current.name, "基本暗器");
  EXPECT_EQ(Entry(1).current.art, 8014);
  EXPECT_EQ(SkillData().Teaching.entryCount, 2);
}

// Confirm sends the first 31 entries only: a click on a full first 31 adds nothing, whatever
// lies free behind them; the name check still sees an art listed there.
TEST_F(TeachingFormTest, AClickAddsNothingOnceTheSentEntriesAreUsed) {
  wb_Role1->basicSkills[0].level = 10;
  wb_Role1->basicSkills[1].level = 10;
  TeachingData& data = SkillData().Teaching;
  data.configured = 1;
  for (size_t j = 0; j < TeachingData::kSentEntries; ++j) {
    const TeachHalf half{uint16_t(20000 + j), 1, "Art" + std::to_string(j)};
    data.entries[j] = TeachEntry{half, half};
  }
  data.entryCount = uint8_t(TeachingData::kSentEntries);
  // This entry keeps art 20030 and takes just the name of a basic art, so the one notice expected
  // below must come from comparing names. The other click finds no room and says nothing.
  data.entries[30].current.name = "基本枪法";
  Open();
  ClickLeft(0);
  ClickLeft(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此武功已经列入传授栏"});
  EXPECT_FALSE(Entry(TeachingData::kSentEntries).Used());
  EXPECT_EQ(data.entryCount, TeachingData::kSentEntries);
}

// Basic art 2 at role level 100: with a school the level lies between half and the whole level;
// poison and medicine stop at 120 before any other check.
TEST_F(TeachingFormTest, WithASchoolABasicLevelLiesBetweenHalfAndTheRoleLevel) {
  wb_Role1->SetSchool(3);
  wb_Role1->basicSkills[2].level = 100;
  // Level 140 puts 121 within what the role knows, so the refusal below can come from the cap of
  // 120 alone.
  wb_Role1->basicSkills[8].level = 140;
  TeachEntry sword;
  sword.current = {8003, 50, "基本剑法"};
  TeachEntry poison;
  poison.current = {8009, 70, "基本毒术"};
  const struct {
    const TeachEntry& entry;
    int32_t value;
    std::string refusal;
  } cases[] = {
      {sword, 40,
       "设定此武功等级至少要超过50级  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入"},
      {sword, 50, ""},
      {sword, 100, ""},
      {sword, 101, "要传授的武功等级大于此武功的等级 请重新输入"},
      {poison, 121, "此基本武功传授不能超过120级"},
      {poison, 120, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LevelRefusal(c.entry, c.value), c.refusal) << c.value;
}

TEST_F(TeachingFormTest, WithoutASchoolTheLimitIsEightyFivePercentHalvesToEven) {
  // The limit is 85 in a hundred, with a half going to the even neighbour: 10 gives 8.5 and so 8,
  // 30 gives 25.5 and so 26, 50 gives 42.5 and so 42.
  for (const auto& [level, limit] : {std::pair{100, 85}, {10, 8}, {30, 26}, {50, 42}, {60, 51}}) {
    EXPECT_EQ(SchoolessLimit(uint16_t(level)), limit) << level;
  }
  GiveArts({{0, 100, 0, kTaughtPalm}});
  TeachEntry palm;
  palm.current = {kTaughtPalm, 0, "Palm"};
  EXPECT_EQ(LevelRefusal(palm, 85), "");
  EXPECT_EQ(LevelRefusal(palm, 86),
            "设定此武功等级不能超过85级  无门派只能要传授武功等级的80% 请重新输入");
  // Art 8014 reads its level from index 14. At level 60 both bounds hold without a school: at most
  // 51, at least 30.
  wb_Role1->basicSkills[14].level = 60;
  TeachEntry hidden;
  hidden.current = {8014, 30, "基本暗器"};
  EXPECT_EQ(LevelRefusal(hidden, 52),
            "设定此武功等级不能超过51级  无门派只能要传授武功等级的80% 请重新输入");
  EXPECT_EQ(
      LevelRefusal(hidden, 20),
      "设定此武功等级至少要超过30级  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入");
}

TEST_F(TeachingFormTest, ArtClicksRefuseStrongUntaughtAndSchoolessArts) {
  GiveArts({{0, 100, 0, kTaughtPalm}, {0, 100, 0, kTaughtStrongPalm}, {0, 50, 0, kTaughtOwnArt}});
  SkillData().Teaching.configured = 1;
  Open();
  ShowArts();
  // No school is set yet, and still the strong art in row 1 is refused for its strength, so that
  // check comes before the one for a school. The self-created art passes without a school, at 50 x
  // 0.85 = 42.5, rounded to 42.
  ClickLeft(0);
  ClickLeft(1);
  ClickLeft(2);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"你尚无门派 只能传授基本武功和自创武功",
                                                     "武功威力过大 无法传授"}));
  EXPECT_EQ(Entry(0).current.art, kTaughtOwnArt);
  EXPECT_EQ(Entry(0).current.level, 42) << "a self-created art comes at 85 in a hundred";
  wb_Role1->SetSchool(3);
  ClickLeft(0);
  EXPECT_EQ(Entry(1).current.art, kTaughtPalm) << "strength exactly 50 may be taught";
  EXPECT_EQ(Entry(1).current.level, 0);
}

TEST_F(TeachingFormTest, TheLevelPromptChangesTheMarkedEntryOnlyForAnAcceptedNumber) {
  wb_Role1->SetSchool(3);
  wb_Role1->basicSkills[2].level = 100;
  TeachingData& data = SkillData().Teaching;
  data.configured = 1;
  data.entries[0].current = data.entries[0].saved = {8003, 50, "基本剑法"};
  data.entryCount = 1;
  Open();
  ClickTeach(0);
  EXPECT_EQ(Prompt(), "输入欲传授等级");
  EXPECT_EQ(Entry(0).current.marked, 1);
  // -1 and 65536 lie outside a 16-bit level and are dropped without a word; 101 is over the role's
  // level and gives the one notice. The next call carries a valid 60 but counts as cancelled.
  for (const int32_t value : {-1, 65536, 101}) TeachingWindow->LevelEntered(true, value);
  TeachingWindow->LevelEntered(false, 60);
  EXPECT_EQ(Entry(0).current.level, 50);
  EXPECT_EQ(Entry(0).current.changed, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"要传授的武功等级大于此武功的等级 请重新输入"});
  TeachingWindow->LevelEntered(true, 70);
  EXPECT_EQ(Entry(0).current.level, 70);
  EXPECT_EQ(Entry(0).current.changed, 1);
}

TEST_F(TeachingFormTest, ConfirmSendsTheChangedEntriesAndTheMemoOnce) {
  wb_Role1->SetSchool(3);
  wb_Role1->basicSkills[0].level = 10;
  wb_Role1->basicSkills[2].level = 100;
  TeachingData& data = SkillData().Teaching;
  data.configured = 1;
  data.entries[0].current = data.entries[0].saved = {8003, 50, "基本剑法"};
  data.entryCount = 1;
  Tmev_WuGonTrain& window = Open();
  ClickTeach(0);
  window.LevelEntered(true, 60);
  ClickLeft(0);
  window.Memo->Lines = {"Hello"};
  window.ConfirmChanges();
  // After the two leading bytes come pairs of art and level, low byte first: 43 1F is 8003, 3C 00
  // is 60, 41 1F is 8001 at level 0. The s suffix keeps the zero bytes, which would otherwise end
  // the string. A memo text starting with a hex digit would run into the \x0D escape.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"\x99\x0C\x43\x1F\x3C\x00\x41\x1F\x00\x00"s,
                                                  "\x99\x0DHello"s}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"你要传授的武功等级已经设定成功"});
  EXPECT_EQ(data.introduction, "Hello\r\n");
  // Confirming copies the added entry into its saved half, so the second confirm finds no
  // difference and sends nothing.
  EXPECT_EQ(Entry(1).saved.art, 8001);
  window.ConfirmChanges();
  EXPECT_TRUE(Sent().empty()) << "nothing changed since";
}

TEST_F(TeachingFormTest, CancelAndAnUnconfirmedCloseDropTheAddedEntries) {
  wb_Role1->basicSkills[0].level = 10;
  wb_Role1->basicSkills[1].level = 10;
  // With configured set, the first fill is skipped; otherwise both arts, at level 10, would be
  // listed before any click.
  SkillData().Teaching.configured = 1;
  Tmev_WuGonTrain& window = Open();
  ClickLeft(0);
  window.CancelChanges();
  EXPECT_EQ(Entry(0).current.art, 0);
  EXPECT_EQ(SkillData().Teaching.entryCount, 0);
  Open();
  ClickLeft(1);
  TeachingWindow->CloseForm();
  EXPECT_FALSE(TeachingWindow);
  EXPECT_EQ(Entry(0).current.art, 0);
  EXPECT_TRUE(Sent().empty());
}

// The role lost its school: the entry above what it may teach now is lowered and sent alone.
TEST_F(TeachingFormTest, OpeningLowersAnEntryTheRoleMayNoLongerTeach) {
  GiveArts({{0, 100, 0, kTaughtPalm}});
  TeachingData& data = SkillData().Teaching;
  data.configured = 1;
  data.entries[0].current = data.entries[0].saved = {kTaughtPalm, 100, "Palm"};
  data.entries[1].current = data.entries[1].saved = {kTaughtOwnArt, 10, "Own"};
  Open();
  // Opening lowers the current half to 85 and leaves the saved one at 100. The request holds B1
  // 04, which is 1201, and 55 00, which is 85; the self-created art at 10 is untouched and not
  // sent.
  EXPECT_EQ(Entry(0).current.level, 85);
  EXPECT_EQ(Entry(0).saved.level, 100);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x99\x0C\xB1\x04\x55\x00"s});
}

}  // namespace
