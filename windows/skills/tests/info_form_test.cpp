// The character sheet, pages 0 to 4: what each refresh writes from the role (the school's red
// values, the sect and organisation rows, the carried weight it keeps), the page arrows with
// their skipped pages, the texts and buttons the paint adds, the portrait and chart it picks and
// the close in a battle.
#include "windows/skills/info_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "gfx/wb_file.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/add_button.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/skills_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_label.h"
#include "windows/skills/sheet_chart.h"
#include "windows/skills/sheet_standing.h"
#include "windows/skills/skills_answers.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/npc_record.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/npc_table.h"
#include "world/scene/stage_tables.h"

namespace {

// The same id is given to the role, the own man, a sect seat and an organisation member, which is
// how the sheet finds the player's ranks.
constexpr int32_t kSheetOwnId = 4321;
// Colours are 16-bit values with five bits of red at the top, so 0xF800 is pure red.
constexpr uint16_t kSheetRed = 0xF800, kSheetWhite = 0xFFFF;
// Where the values stand: page 0's, page 1's 煞气 and page 2's rows.
constexpr Point kSex{257, 136}, kBirthday{365, 136}, kJing{247, 187}, kWeight{247, 323};
// The labels have no names to reach them by, so tests find them by their corner. Moving a label in
// the form means changing its point here.
constexpr Point kBaleful{267, 289};
constexpr Point kMaster{287, 153}, kSect{287, 170}, kSectRank{287, 187}, kSectSkill{289, 204};
constexpr Point kOrg{287, 238}, kOrgRank{287, 255}, kOrgTitle{287, 272}, kPk{287, 289};
constexpr Point kMorality{287, 323};

// Offers just the one question the relay asks of a battle, with a flag that a test can switch.
struct SheetBattle {
  bool BattleRunning() const { return running; }
  bool running = false;
};

class InfoFormTest : public KitTest {
 protected:
  // A refresh reads the role, the own man's player, the sects, the organisations and the stage
  // tables, so these are all created before the form is.
  void SetUp() override {
    KitTest::SetUp();
    RelayBattle(battle_);
    role_ = &wb_Role1.Create();
    role_->roleId = kSheetOwnId;
    PlayerManager.Create();
    ManManager.Create(kSheetOwnId).AddOwnMan();
    FactionManager.Create();
    OrgManager.Create();
    StageTables.Create();
    sheet_ = &InfoForm.Create();
    MenuHandler->AddForm(sheet_);
  }
  void TearDown() override {
    // The form is taken out of the handler before it is freed, so the handler keeps no pointer to
    // it. The check is needed because one test has already freed the form itself.
    if (InfoForm) MenuHandler->RemoveForm(InfoForm.get());
    InfoForm.Free();
    KitTest::TearDown();
  }
  // The sect, the organisation and the note belong to the man's player, while the master, the
  // vitals and the red values belong to the role. A test often has to set both.
  Twb_Player& Own() { return *GetOwnMan()->player; }
  // The sheet's one label at the place.
  Twb_FixedLabel& LabelAt(Point at) {
    // Runs through all children even after a match, so two labels at one place count as a failure.
    // If there is none, the name label is returned to keep the test from using a null pointer; the
    // failure is already recorded by then.
    Twb_FixedLabel* found = nullptr;
    for (int32_t i = 0; i < sheet_->Children.Count(); ++i) {
      auto* label = dynamic_cast<Twb_FixedLabel*>(sheet_->Children.Get(i));
      if (!label || label->Left != at.x || label->Top != at.y) continue;
      EXPECT_EQ(found, nullptr) << at.x << "," << at.y;
      found = label;
    }
    EXPECT_NE(found, nullptr) << at.x << "," << at.y;
    return found ? *found : *sheet_->NameLabel;
  }
  std::string Text(Point at) { return LabelAt(at).Caption; }
  uint16_t Colour(Point at) { return LabelAt(at).FontColor; }
  // The drawn texts without their places.
  static std::vector<std::string> Words(const std::vector<SheetText>& texts) {
    std::vector<std::string> words;
    for (const SheetText& t : texts) words.push_back(t.text);
    return words;
  }

  SheetBattle battle_;
  Twb_Role* role_ = nullptr;
  Twb_InfoForm* sheet_ = nullptr;
};

// The limits differ by school, and so does whether the limit itself is red. 煞气 turns red at 2000
// for school 10 but only above 2000 for school 25; PK值 at 3 for school 10 but only above 10 for
// school 23. Morality works downwards: -100 is red for school 11, and anything below zero for
// school 19.
TEST(SheetStanding, TheSchoolsTaboosShowTheirValuesRed) {
  const struct {
    uint16_t school;
    TabooRow row;
    int64_t value;
    bool red;
  } cases[] = {
      {10, TabooRow::kBaleful, 2000, true},   {10, TabooRow::kBaleful, 1999, false},
      {25, TabooRow::kBaleful, 2000, false},  {25, TabooRow::kBaleful, 2001, true},
      {19, TabooRow::kBaleful, 3001, true},   {11, TabooRow::kBaleful, 99999, false},
      {10, TabooRow::kPk, 3, true},           {10, TabooRow::kPk, 2, false},
      {23, TabooRow::kPk, 10, false},         {23, TabooRow::kPk, 11, true},
      {11, TabooRow::kMorality, -100, true},  {11, TabooRow::kMorality, -99, false},
      {19, TabooRow::kMorality, -1, true},    {19, TabooRow::kMorality, 0, false},
      {12, TabooRow::kMorality, -300, true},  {0, TabooRow::kMorality, -2000, false},
      {10, TabooRow::kSpouse, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSectTaboo(c.school, c.row, c.value), c.red)
        << c.school << " " << int(c.row) << " " << c.value;
  }
  // Just above the -300 limit only schools 11 and 19, whose limits are nearer to zero, are red.
  for (uint16_t school : {0, 10, 11, 12, 15, 19, 23, 25, 26}) {
    EXPECT_EQ(IsSectTaboo(school, TabooRow::kMorality, -299), school == 11 || school == 19)
        << school;
  }
}

// Sex 1 takes set 0 and sex 2 set 1; another sex has no portrait. Kind 0 picks from group 1 by the
// figure, and figures such as 0, 17 and 200 draw nothing. The other kinds listed use group 4 and
// need no figure: kind 13 with figure 0 is number 11.
TEST(SheetChartChoice, PortraitsStayWithinThePresetTables) {
  const struct {
    uint8_t sex, manKind, figure;
    bool drawn;
    int set, group, number;
  } cases[] = {
      {1, 0, 5, true, 0, 1, 5},      {2, 0, 133, true, 1, 1, 6},   {1, 11, 5, true, 0, 4, 2},
      {2, 139, 5, true, 1, 4, 4},    {1, 13, 0, true, 0, 4, 11},   {1, 145, 0, true, 0, 4, 16},
      {1, 0, 0, false, 0, 0, 0},     {1, 0, 200, false, 0, 0, 0},  {3, 0, 5, false, 0, 0, 0},
      {0, 11, 5, false, 0, 0, 0},    {1, 0, 17, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const std::optional<PresetPortrait> p = SheetPortrait(c.sex, c.manKind, c.figure);
    ASSERT_EQ(p.has_value(), c.drawn) << int(c.sex) << " " << int(c.manKind) << " " << int(c.figure);
    // Where no portrait is due the optional is empty and must not be read.
    if (!p) continue;
    EXPECT_EQ(p->set, c.set);
    EXPECT_EQ(p->group, c.group);
    EXPECT_EQ(p->number, c.number) << int(c.manKind) << " " << int(c.figure);
  }
}

// The role stays castrated from here on, so every later chart also shows what outranks inf008:
// first condition 3 with inf002, then condition 5 with inf001 although condition 3 is still set.
TEST(SheetChartChoice, PoisonOutweighsInjuryAndCastrationComesAfterBoth) {
  Twb_Role role;
  EXPECT_STREQ(HealthChartOf(role).chart, "inf003");
  role.castrated = 1;
  EXPECT_STREQ(HealthChartOf(role).chart, "inf008");
  role.conditions[3] = 1;  // 麻痹
  EXPECT_STREQ(HealthChartOf(role).chart, "inf002");
  EXPECT_STREQ(HealthChartOf(role).marker, "inf005");
  role.conditions[5] = 2;  // 中毒
  EXPECT_STREQ(HealthChartOf(role).chart, "inf001");
  EXPECT_STREQ(HealthChartOf(role).marker, "inf004");
  role.conditions[3] = role.conditions[5] = 0;
  // Condition 27 alone picks the same chart as condition 5.
  role.conditions[27] = 1;
  EXPECT_STREQ(HealthChartOf(role).chart, "inf001");
}

TEST_F(InfoFormTest, WithoutASchoolTheSectRowsSayNoneAndTheMasterIsThePlayersOne) {
  Own().sectId = 0;
  role_->masterNameSet = 1;
  role_->masterName = "Teacher";
  role_->masterId = 77;
  sheet_->RefreshSheet();
  for (Point row : {kSect, kSectRank, kSectSkill}) EXPECT_EQ(Text(row), "无") << row.x << "," << row.y;
  EXPECT_EQ(Text(kMaster), "Teacher");
  // The flag decides, not the text: masterName still holds "Teacher" but is no longer shown.
  role_->masterNameSet = 0;
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kMaster), "无");
  Own().sectId = 12;
  role_->masterId = 0;  // an NPC school without a master
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kMaster), "无");
}

// In an NPC school the master is the NPC of attribute 66, named from the NPC table.
TEST_F(InfoFormTest, AnNpcSchoolsMasterIsNamedFromTheNpcTable) {
  NpcRecord master;
  // A record starts with its id, low byte first. The name is stored as a length byte at kNameAt
  // followed by its characters, here 6 and "Master".
  StoreLe16(master.bytes.data(), 34567);
  master.bytes[NpcRecord::kNameAt] = 6;
  std::string("Master").copy(reinterpret_cast<char*>(master.bytes.data()) + NpcRecord::kNameAt + 1,
                             6);
  // The table file holds its records scrambled, so this one is scrambled before it is written; the
  // loader turns it back.
  ScrambleNpcRecord(master);
  TempDir dir;
  // A blank record comes first, so the master is the second record of the file.
  std::string file(NpcRecord::kSize, '\0');
  file.append(reinterpret_cast<const char*>(master.bytes.data()), NpcRecord::kSize);
  dir.Write("dat/Npc3.Dat", file);
  const std::string savedRoot = DataRoot;
  // DataRoot is global. It points to the temporary folder only while the table loads and is put
  // back at once, so later tests do not look there.
  DataRoot = dir.Path();
  NpcTable.Create().LoadNpcTable(1);
  DataRoot = savedRoot;
  Own().sectId = 12;
  role_->masterId = 34567;
  // The player master is set as well, so the text shows which source was used: the NPC table for
  // school 12, the role's own name for school 120.
  role_->masterNameSet = 1;
  role_->masterName = "Player";
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kMaster), "Master");
  Own().sectId = 120;  // a player's school: the player master
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kMaster), "Player");
}

TEST_F(InfoFormTest, TheSectRowsNameTheSectItsRankAndItsSkill) {
  Own().sectId = 12;
  Own().note = "Founder";
  Twb_Faction& sect = *FactionManager->GetFaction(FactionManager->GetIndexById(12));
  // Seat 3 gives the second rank, "二阶". The note is filled too but does not show in an NPC school.
  sect.seats[3] = kSheetOwnId;  // office 2
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kSect), sect.name);
  EXPECT_EQ(Text(kSectRank), "二阶");
  EXPECT_EQ(Text(kSectSkill), "断恶");
  // A lifelong disciple gets a second line under the sect's name, in the same label.
  role_->lifelongNpcSchool = 1;
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kSect), sect.name + "\n(终身弟子)");

  // A player's school shows the note as its rank; an unknown school leaves the rows.
  FactionManager->AddNamedFaction(kSheetOwnId, 150, "Own");
  Own().sectId = 150;
  role_->lifelongNpcSchool = 0;
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kSect), "Own");
  EXPECT_EQ(Text(kSectRank), "Founder");
  EXPECT_EQ(Text(kSectSkill), "");
  // No sect has the id 600. The refresh then writes nothing into these rows, so the name from the
  // refresh before is still there.
  Own().sectId = 600;
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kSect), "Own");
}

TEST_F(InfoFormTest, TheOrganisationRowsAndTheRedValuesFollowTheRole) {
  Own().orgId = 0;
  sheet_->RefreshSheet();
  for (Point row : {kOrg, kOrgRank, kOrgTitle}) EXPECT_EQ(Text(row), "无") << row.x << "," << row.y;
  Twb_Organization& org = *OrgManager->GetOrganisation(OrgManager->AddOrganisation(30));
  org.name = "Guild";
  // A member entry is the player's id and the rank; rank 3 shows as "三阶". The place in the list,
  // 4, does not matter for the rank.
  org.members[4] = {kSheetOwnId, 3};
  Own().orgId = 30;
  // School 10 makes the colours differ: 2000 is its limit for 煞气 and turns red, a PK值 of 2 is one
  // short of 3 and stays white, and a morality of -300 is red.
  Own().sectId = 10;
  role_->baleful = 2000;
  role_->pkValue = 2;
  role_->morality = -300;
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kOrg), "Guild");
  EXPECT_EQ(Text(kOrgRank), "三阶");
  EXPECT_EQ(Text(kOrgTitle), "无");
  EXPECT_EQ(Colour(kBaleful), kSheetRed) << "煞气";
  EXPECT_EQ(Text(kBaleful), "2000");
  EXPECT_EQ(Colour(kPk), kSheetWhite) << "PK值";
  EXPECT_EQ(Colour(kMorality), kSheetRed) << "善恶度";
  EXPECT_EQ(Text(kMorality), "-300");
}

TEST_F(InfoFormTest, EachRefreshKeepsTheCarriedWeightAndShowsTheVitals) {
  role_->sex = 2;
  // The month is byte 4 and the day byte 5. They are shown as stored, without a range check, hence
  // month 200.
  role_->birthday = {0, 0, 0, 0, 200, 31, 0, 0};
  role_->jing = 40, role_->jingMax = 90;
  role_->strength = 10;
  // A refresh adds up the weight anew and stores it in the role, so this old value must give way
  // to 0.
  role_->load = 999;
  sheet_->RefreshSheet();
  EXPECT_EQ(role_->load, 0) << "nothing carried";
  EXPECT_EQ(Text(kSex), "女");
  EXPECT_EQ(Text(kBirthday), "200月31日");
  EXPECT_EQ(Text(kJing), "40/90");
  EXPECT_EQ(Text(kWeight), "0/" + std::to_string(role_->GetCarryWeight()));
  role_->sex = 3;
  sheet_->RefreshSheet();
  EXPECT_EQ(Text(kSex), "女") << "another sex leaves the label";
}

// Mode 0 has neither page 6 nor page 7, mode 1 has page 6 only, and mode 2 has both. So Next from
// page 5 leads to 8, 6 or 6, and Prev from page 8 back to 5, 6 or 7. Page 9 is the last one here,
// and Next leaves it as it is.
TEST_F(InfoFormTest, TheArrowsSkipTheAdvancedPagesTheRoleLacksAndStopAtTheEnds) {
  sheet_->RefreshSheet();
  EXPECT_FALSE(sheet_->PrevArrow->Visible) << "page 0";
  const struct {
    uint8_t mode;
    int32_t from;
    bool next;
    int32_t to;
  } cases[] = {{0, 5, true, 8},  {0, 8, false, 5}, {1, 5, true, 6},  {1, 6, true, 8},
               {1, 8, false, 6}, {2, 6, true, 7},  {2, 8, false, 7}, {0, 1, false, 0},
               {0, 9, true, 9}};
  for (const auto& c : cases) {
    sheet_->AdvancedMode = c.mode;
    sheet_->Page = c.from;
    c.next ? sheet_->NextPage() : sheet_->PrevPage();
    EXPECT_EQ(sheet_->Page, c.to) << int(c.mode) << " " << c.from << " " << c.next;
  }
  // The last case ended on page 9, so the arrows show the state at that end.
  EXPECT_FALSE(sheet_->NextArrow->Visible) << "at the limit";
  EXPECT_TRUE(sheet_->PrevArrow->Visible);
}

// The sheet keeps its page, but a refresh after the role lost its third-rank skills or advanced
// records leaves no page the arrows cannot reach: it falls back to the nearest page before.
TEST_F(InfoFormTest, ARefreshMovesOffAPageTheRoleNoLongerHas) {
  // A third-rank level opens page 10. No record allows neither page 6 nor 7, one record allows
  // page 6, and twelve allow both. Page 7 without records therefore falls back past 6 to 5, while
  // page 8 is never affected.
  const struct {
    bool thirdRank;
    size_t advancedRecords;
    int32_t page, shown;
  } cases[] = {{true, 12, 10, 10}, {false, 12, 10, 9}, {false, 0, 7, 5}, {false, 0, 6, 5},
               {false, 1, 7, 6},   {false, 12, 7, 7},  {false, 0, 8, 8}, {false, 1, 6, 6}};
  for (const auto& c : cases) {
    // Skills and records are emptied for every case, so nothing carries over. Each record gets its
    // own life skill number, r + 1.
    role_->thirdRankSkills = {};
    role_->thirdRankSkills[0].level = c.thirdRank ? 3 : 0;
    role_->practiceRecords = {};
    for (size_t r = 0; r < c.advancedRecords; ++r) {
      role_->practiceRecords[r] = {1, uint8_t(r + 1), 1, 0};
    }
    sheet_->Page = c.page;
    MenuHandler->ShowForm(sheet_, false);  // closed, then opened by the character button
    MenuHandler->SetFocus(sheet_);
    sheet_->RefreshSheet();
    EXPECT_EQ(sheet_->Page, c.shown) << c.thirdRank << " " << c.advancedRecords << " " << c.page;
    // The next arrow is hidden only on the last page, and that depends on the role: after losing
    // the third rank, page 9 is the last.
    EXPECT_EQ(sheet_->NextArrow->Visible, c.shown != sheet_->PageLimit) << c.page;
    EXPECT_TRUE(sheet_->PrevArrow->Visible) << c.page;
  }
}

TEST_F(InfoFormTest, EachPageShowsOnlyItsOwnGroup) {
  sheet_->Page = 4;
  MenuHandler->SetFocus(sheet_);  // as the character button gives it
  sheet_->RefreshSheet();
  // The plus buttons are used from index 1 to 5, one for each attribute row.
  for (int32_t i = 1; i <= 5; ++i) EXPECT_TRUE(sheet_->PointPlus[size_t(i)]->Visible) << i;
  EXPECT_TRUE(sheet_->ScrollBar->Visible);
  EXPECT_FALSE(LabelAt(kSex).Visible);
  // The name label belongs to no single page and stays visible on all that are tried here.
  EXPECT_TRUE(sheet_->NameLabel->Visible);
  sheet_->PrevPage();
  EXPECT_EQ(sheet_->Page, 3);
  EXPECT_TRUE(LabelAt({309, 136}).Visible);
  // Turning back shows the group of page 3 only, not the one of page 2, so pages do not add up.
  EXPECT_FALSE(LabelAt(kMaster).Visible);
  EXPECT_FALSE(sheet_->PointPlus[1]->Visible);
  EXPECT_FALSE(sheet_->ScrollBar->Visible);
}

TEST_F(InfoFormTest, TheSpecialSkillPageCountsToTheCapOfTheRolesRebirth) {
  // Index 0 is not shown; the five resistances are at 1 to 5. Their sum of 88 and the 122 points
  // left make up the cap of 210, which the third rebirth raises to 250.
  role_->uniquePoints = {0, 5, 0, 80, 2, 1};
  role_->uniquePointsLeft = 122;
  const std::vector<std::string> before = Words(Twb_InfoForm::SpecialSkillTexts(*role_));
  EXPECT_EQ(before, (std::vector<std::string>{"绝技", "抗流血", "5", "抗混乱", "0", "抗麻痹", "80",
                                              "抗内伤", "2", "抗一般毒", "1",
                                              "-------------------", "剩余点数", "122", "/210"}));
  role_->thirdRebirthDone = 1;
  EXPECT_EQ(Words(Twb_InfoForm::SpecialSkillTexts(*role_)).back(), "/250");
}

TEST_F(InfoFormTest, TheTitleLinesShowAKnownOfficialRankAndTheKnowledgePoints) {
  role_->knowledgePoints = 35;
  EXPECT_EQ(Words(Twb_InfoForm::TitleTexts(*role_)), std::vector<std::string>{"学识点数:35"});
  role_->officialRank = 3;
  EXPECT_EQ(Words(Twb_InfoForm::TitleTexts(*role_)),
            (std::vector<std::string>{"官衔:统军", "学识点数:35"}));
  // Rank 11 has no title, so its line is left out and only the knowledge points remain, just as
  // with no rank.
  role_->officialRank = 11;
  EXPECT_EQ(Twb_InfoForm::TitleTexts(*role_).size(), 1u);
}

// The gun rows sit 17 pixels lower without a school, with the plus button; the button shows
// only while the gun has points to spend and carries the gun's number.
TEST_F(InfoFormTest, TheAttributeGunRowsFollowTheWornGunsRecord) {
  // The second value of the equipped item, 77, is the gun's number. The record is found by that
  // number, not by its place, which is why it is put at index 2. Its other fields are 4 unspent
  // points and 350 proficiency.
  role_->equip[Twb_Role::kWeaponSlot] = {15903, 77, 0, 0};
  StageTables->gunPoints[2] = {77, 4, 350};
  Own().sectId = 12;
  std::vector<SheetText> texts = sheet_->GunRowTexts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].y, 272);
  // Both captions come before both values, so 350 belongs to 熟练值 and 4 to 属性点.
  EXPECT_EQ(Words(texts), (std::vector<std::string>{"熟练值", "属性点", "350", "4"}));
  EXPECT_TRUE(sheet_->GunPlus->Visible);
  EXPECT_EQ(sheet_->GunPlus->Tag, 77u);
  EXPECT_EQ(sheet_->GunPlus->Top, 290);
  // Without a school both parts move down by 17: the rows from 272 to 289 and the button from 290
  // to 307.
  Own().sectId = 0;
  StageTables->gunPoints[2].unspentPoints = 0;
  // The call before made the button visible. It is hidden by hand here so that the check can tell
  // whether the next call, with no points left, shows it again.
  sheet_->GunPlus->SetVisible(false);
  texts = sheet_->GunRowTexts();
  EXPECT_EQ(texts[0].y, 289);
  EXPECT_FALSE(sheet_->GunPlus->Visible);
  EXPECT_EQ(sheet_->GunPlus->Top, 307);
  role_->equip[Twb_Role::kWeaponSlot].id = 15907;
  EXPECT_TRUE(sheet_->GunRowTexts().empty()) << "not an attribute gun";
}

// The game stage makes the sheet hidden; the character button's answer shows it filled on its
// page; the besieged-city maps hide it; leaving the stage frees it.
TEST_F(InfoFormTest, TheSkillsAnswersMakeShowHideAndFreeTheSheet) {
  // The fixture's own sheet is removed and freed first, so that the one tested is the one the
  // skills answer creates.
  MenuHandler->RemoveForm(sheet_);
  InfoForm.Free();
  InstallSkillsAnswers();
  SkillsPort& skills = Reach<SkillsPort>();
  skills.CreateSheetWindows();
  ASSERT_TRUE(InfoForm);
  // LabelAt() searches through sheet_, so it must follow to the new form; the old pointer is dead.
  sheet_ = InfoForm.get();
  EXPECT_FALSE(sheet_->Visible);
  role_->sex = 1;
  sheet_->Page = 2;
  skills.OpenSkillsWindow(SysWindow::kSheet);
  EXPECT_TRUE(sheet_->Visible);
  EXPECT_EQ(Text(kSex), "男");
  EXPECT_TRUE(LabelAt(kMaster).Visible) << "the page it was on";
  EXPECT_FALSE(LabelAt(kSex).Visible);
  skills.HideSheetWindows();
  EXPECT_FALSE(sheet_->Visible);
  // Hiding keeps the form and its page, so the next opening returns to the same page. Only
  // FreeSheetWindows() destroys it.
  EXPECT_EQ(sheet_->Page, 2);
  skills.FreeSheetWindows();
  EXPECT_FALSE(InfoForm);
}

TEST_F(InfoFormTest, TheCloseDropsTheBattlesPendingCommandOnlyInABattle) {
  struct CancellingStage final : BattleStagePort {
    void CancelCommand() override { ++cancels; }
    int32_t cancels = 0;
  };
  CancellingStage& stage = LayerAnswer<BattleStagePort>(std::make_unique<CancellingStage>());
  RelayBattle(battle_);
  Twb_CloseButton* close = nullptr;
  // The form gives no name to its close button, so it is found by its type among the children.
  for (int32_t i = 0; i < sheet_->Children.Count(); ++i) {
    if (auto* button = dynamic_cast<Twb_CloseButton*>(sheet_->Children.Get(i))) close = button;
  }
  ASSERT_NE(close, nullptr);
  for (bool running : {false, true}) {
    battle_.running = running;
    // The button is set back to its resting state, so that the second press starts like the first
    // one.
    close->State = 0;
    close->MouseDown(0, 0, 0);
  }
  // Two presses were made, one without a battle and one during it, and only the second may reach
  // the stage.
  EXPECT_EQ(stage.cancels, 1);
}

}  // namespace
