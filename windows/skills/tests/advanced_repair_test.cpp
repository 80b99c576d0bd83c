// Advanced-equipment repair and restoration: the offer, the item cell's and the crystal grid's
// refusals, the crystal hint, the money entry, confirm and cancel, the server's grids, and the
// restoration list of a tool's grade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/compose_recipes.h"
#include "base/item_table.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/high_level_skill_answers.h"
#include "windows/skills/high_level_skill_state.h"
#include "windows/skills/repair_rules.h"
#include "windows/skills/repair_window.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/services/high_level_skill.h"

namespace repair_test {

using Strings = std::vector<std::string>;

// The own id goes to ManManager and the role alike, so an offer aimed at man 0 is an offer to
// oneself, while kOtherId makes a second man.
constexpr int32_t kOwnId = 7001, kOtherId = 7002;
// Items and the recipes they name: a sun-series sword of crystal level 3, an ice-series armour
// of the shared 34481 ranges, a recipe of code 209,999 and a plain item of another class.
constexpr uint16_t kSunSword = 34105, kIceArmour = 34483, kLowCode = 34106, kPlainItem = 20001;
// These are positions in the dat/cmpnent.dat that SetUp packs, counted from 1. Changing the order
// there changes them. Index 0 is left for an item without a recipe, as RepairRecipeOf(34489)
// shows.
constexpr uint16_t kSunSwordRecipe = 1, kIceArmourRecipe = 2, kLowCodeRecipe = 3;
// Every item that Define makes gets this as its max count, so PutItem with 100 means an undamaged
// piece and 50 a worn one.
constexpr uint8_t kFullDurability = 100;

// Fills only the first skill pair. Code and needed level decide whether the item counts as
// advanced and which level its craft repair asks for; the other fields keep their defaults.
ComposeRecipe RepairRecipeRecord(uint16_t product, uint8_t level, int32_t code, uint16_t needed) {
  ComposeRecipe r;
  r.productId = product;
  r.productLevel = level;
  r.skillIds[0] = code;
  r.skillLevels[0] = needed;
  return r;
}

// Gives each test a role, three pieces of item class 11, one plain item, a recipe file of its own
// and the own man. Tests then drive the window directly or through the skills port and read back
// what was sent and told.
class AdvancedRepairTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role_ = &wb_Role1.Create();
    role_->SetRoleId(kOwnId);
    // The money test leans on this amount: "999" is just affordable and "1000" is one too many.
    role_->money = 999;
    ItemTable.Create();
    for (uint16_t id : {kSunSword, kIceArmour, kLowCode}) Define(id, 11, 1);
    Define(kPlainItem, 3, 1);
    // The second recipe names 34481, not kIceArmour (34483) itself, so the armour finds it only
    // through the shared id range. The third code, 209999, lies just below the 210070 that is
    // accepted as advanced.
    dir_.Write("dat/cmpnent.dat",
               PackRecipe(RepairRecipeRecord(kSunSword, 3, 210070, 40)) +
                   PackRecipe(RepairRecipeRecord(kIceArmour - 2, 1, 250030, 10)) +
                   PackRecipe(RepairRecipeRecord(kLowCode, 1, 209999, 1)));
    RecipeTable.Create(dir_.Path());
    CommandForm.Create();
    // The own man is the first one added, which is why GetMan(0) finds him.
    ManManager.Create(kOwnId).AddOwnMan();
    // The flags live outside the fixture and would otherwise carry over from the test before.
    HighLevelSkillValues().repairFlags = {false, false};
  }

  // Takes the item class before the kind. All items share the name "gear", so a test that must
  // tell two of them apart has to look at the ids sent.
  void Define(uint16_t id, uint8_t itemClass, uint8_t kind) {
    ItemDef def;
    def.SetId(id)
        .SetKind(kind)
        .SetItemClass(itemClass)
        .SetMaxCount(kFullDurability)
        .SetName("gear");
    ItemTable->Add(def);
  }

  // Opens the window on each call, so set the repair flags before calling it and take a new
  // reference afterwards.
  Tmev_HighLevelSkillRepair& Window() {
    OpenRepairWindow();
    return *RepairWindow;
  }
  // Puts the sword, worn to 50, into the cell, and forgets what that sent and said.
  Tmev_HighLevelSkillRepair& WindowWithSword() {
    Tmev_HighLevelSkillRepair& window = Window();
    // PutItem only asks the server; ShowInGrid then plays the server's answer that really places
    // the sword. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(window.PutItem(kSunSword, 9, 50));
    window.ShowInGrid(Tmev_HighLevelSkillRepair::kItemCell, kSunSword, 9, 50);
    TakeSent();
    TakeNotices();
    return window;
  }

  Twb_Role* role_ = nullptr;
  TempDir dir_;
};

// The item, value and byte last noted in the command panel travel in the offer behind the invited
// man's id.
TEST_F(AdvancedRepairTest, OfferingOneselfSetsBothFlagsAndInvitesTheOwnId) {
  Panel().lastItem = 45416;
  Panel().lastItemValue = 3;
  Panel().lastItemByte = 2;
  OfferRepair(ManManager->GetMan(0));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(HighLevelSkillValues().repairFlags, (std::array<bool, 2>{true, true}));
  EXPECT_EQ(TakeSent(), Strings{Bytes().U8(160).U8(11).I32(kOwnId).U16(45416).U16(3).U8(2).str()});
}

TEST_F(AdvancedRepairTest, AnotherManInAPartyIsNotOfferedAndAFreeOneSetsOnlyTheOfferFlag) {
  Twb_Man& other = *ManManager->GetMan(ManManager->AddMan(kOtherId));
  // A plain buffer whose address serves as a non-null group pointer; no group object is ever
  // built. It has to outlive the first OfferRepair call.
  std::array<char, 64> party{};
  other.group = reinterpret_cast<Twb_Group*>(party.data());
  OfferRepair(&other);
  EXPECT_EQ(TakeNotices(), Strings{"对方在组队状态下,无法邀请"});
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(HighLevelSkillValues().repairFlags, (std::array<bool, 2>{false, false}));
  other.group = nullptr;
  OfferRepair(&other);
  EXPECT_EQ(HighLevelSkillValues().repairFlags, (std::array<bool, 2>{true, false}));
  EXPECT_EQ(TakeSent().size(), 1u);
}

TEST_F(AdvancedRepairTest, TheItemCellRefusesWhatCannotBeRepairedAndSendsAWornAdvancedItem) {
  struct Case {
    uint16_t id;
    // Passed as PutItem's third argument, which is the durability, not the item kind given to
    // Define.
    uint8_t kind;
    const char* notice;  // nullptr: accepted
  };
  const Case cases[] = {
      {kPlainItem, 50, "此物品非进阶武器防具饰品工具 无法修复"},
      {kSunSword, kFullDurability, "此物品尚未损害 无法修复"},
      {kLowCode, 50, "此物品非进阶物品 无法修复"},
      {kSunSword, 50, nullptr},
  };
  Tmev_HighLevelSkillRepair& window = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(window.PutItem(c.id, 9, c.kind), c.notice == nullptr);
    EXPECT_EQ(TakeNotices(), c.notice ? Strings{c.notice} : Strings{});
  }
  // Checked once after the loop, so it also proves that the three refused items sent nothing. The
  // last number is the recipe index that PutItem looked up.
  EXPECT_EQ(
      TakeSent(),
      Strings{Bytes().U8(160).U8(12).U16(kSunSword).U16(9).U8(50).U16(kSunSwordRecipe).str()});
  // The undamaged one also forgot the recipe: no crystal fits until an item is in.
  window.PutItem(kSunSword, 9, kFullDurability);
  // Drops the notice about the undamaged sword, so that the next check sees only the crystal's
  // refusal.
  TakeNotices();
  EXPECT_FALSE(window.PutCrystal(61003, 0, 1));
  EXPECT_EQ(TakeNotices(), Strings{"尚未放入所要修的物品"});
}

// With recipe level 3 and code 210070 the one fitting crystal is 61003. The neighbour 61002, the
// ids 10 and 20 higher and the armour crystal 16307 all fail with the same notice.
TEST_F(AdvancedRepairTest, ASunRecipeOfLevelThreeTakesOnlyItsCrystalAndNamesItInTheHint) {
  Tmev_HighLevelSkillRepair& window = WindowWithSword();
  EXPECT_EQ(CrystalHint(window.Recipe),
            std::string("每一颗修复晶能修复1成") + " 修复此物品需日系" + "3" + "级修复晶");
  for (uint16_t wrong : {61002, 61013, 61023, 16307}) {
    EXPECT_FALSE(window.PutCrystal(wrong, 0, 1)) << wrong;
    EXPECT_EQ(TakeNotices(), Strings{"修复所需物品不符"});
  }
  EXPECT_TRUE(window.PutCrystal(61003, 0, 1));
  // WindowWithSword has emptied the sent list, so this single request also shows that the four
  // wrong crystals sent nothing.
  EXPECT_EQ(TakeSent(), Strings{Bytes().U8(160).U8(13).U16(61003).U16(0).U8(1).str()});
}

TEST_F(AdvancedRepairTest, TheSharedArmourRangesTakeTheirFirstRecipeAndTheirIceCrystal) {
  // 34483 has no recipe of its own. The lookup falls back to 34481, the first id of its range, and
  // so returns the second recipe in the file.
  const RepairRecipe recipe = RepairRecipeOf(kIceArmour);
  EXPECT_EQ(recipe.index, kIceArmourRecipe);
  // 34481 is of ice group 6: crystal 16313.
  EXPECT_TRUE(IsRightCrystal(recipe, 16313));
  EXPECT_FALSE(IsRightCrystal(recipe, 16307));
  // An armour crystal repairs 2%, where the hint for the sword speaks of a tenth per crystal.
  EXPECT_EQ(CrystalHint(recipe),
            std::string("每一颗修复晶能修复2%") + " 修复此物品需" + "日冰防具修复晶");
  EXPECT_EQ(RepairRecipeOf(34489).index, 0);  // past the 8-id range: its own (missing) recipe
  // 34888 is seven past 34881 and still belongs to its craft, while 34489, eight past 34481, has
  // left its range and yields 0.
  EXPECT_EQ(RepairCraftOf(34881 + 7), 4);
  EXPECT_EQ(RepairCraftOf(34705), 2);
  EXPECT_EQ(RepairCraftOf(34443), 8);
  EXPECT_EQ(RepairCraftOf(34489), 0);
}

TEST_F(AdvancedRepairTest, TheCrystalGridTakesThirteenAtMost) {
  Tmev_HighLevelSkillRepair& window = WindowWithSword();
  // The limit counts crystals already shown in the grid, so the test fills it the way the server
  // does instead of asking thirteen times.
  for (int k = 0; k < 13; ++k) window.ShowInGrid(Tmev_HighLevelSkillRepair::kCrystals, 61003, 0, 1);
  EXPECT_FALSE(window.PutCrystal(61003, 0, 1));
  EXPECT_EQ(TakeNotices(), Strings{"修复晶已经足够"});
  // All thirteen entries are identical, and a removal must take just one of them: 13 becomes 12,
  // which makes room for another request.
  window.RemoveFromGrid(Tmev_HighLevelSkillRepair::kCrystals, 61003, 0, 1);
  EXPECT_EQ(window.CrystalCount(), 12u);
  EXPECT_TRUE(window.PutCrystal(61003, 0, 1));
}

// The role's whole money may be offered. Too large a sum is told and set back to "0"; text that is
// no number, or empty, is set back without a word.
TEST_F(AdvancedRepairTest, TheMoneyEntrySendsWhatTheRoleHoldsAndResetsOtherwise) {
  struct Case {
    const char* typed;
    const char* notice;  // nullptr: none
    bool sent;
  };
  const Case cases[] = {{"1000", "你身上钱不够", false},
                        {"999", nullptr, true},
                        {"1a", nullptr, false},
                        {"", nullptr, false}};
  Tmev_HighLevelSkillRepair& window = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    window.MoneyEntry->SetText(c.typed);
    window.SetMoney();
    EXPECT_EQ(TakeNotices(), c.notice ? Strings{c.notice} : Strings{});
    if (c.sent) {
      EXPECT_EQ(TakeSent(), Strings{Bytes().U8(160).U8(16).I32(999).str()});
      EXPECT_EQ(window.MoneyEntry->RawText, c.typed);
    } else {
      EXPECT_TRUE(TakeSent().empty());
      EXPECT_EQ(window.MoneyEntry->RawText, "0");
    }
  }
  // SetPrice shows a sum without comparing it with the role's money: 1234 stands although the role
  // holds only 999.
  window.SetPrice(1234);
  EXPECT_EQ(window.MoneyEntry->RawText, "1234");
}

TEST_F(AdvancedRepairTest, ConfirmNeedsTheItemAndACraftRepairOfOnesOwnItemTheCraftLevel) {
  Tmev_HighLevelSkillRepair& empty = Window();
  empty.Confirm();
  EXPECT_EQ(TakeNotices(), Strings{"你尚未放入要修复的物品"});
  EXPECT_TRUE(TakeSent().empty());
  // Confirming an empty cell must leave the window open, so the item can still be put in.
  ASSERT_TRUE(RepairWindow);

  // Both flags mean that offerer and owner are the same role. Together with InviteFlag this brings
  // in the craft level check.
  HighLevelSkillValues().repairFlags = {true, true};
  CommandForm->InviteFlag = true;
  role_->thirdRankSkills[7].level = 39;  // sword casting, one short of the recipe's 40
  Tmev_HighLevelSkillRepair& window = WindowWithSword();
  window.Confirm();
  EXPECT_EQ(TakeNotices(), Strings{"技能等级不足.."});
  EXPECT_TRUE(RepairWindow);
  // Reaching the needed level is enough: 39 is refused with the window kept open, 40 goes through.
  role_->thirdRankSkills[7].level = 40;
  window.Confirm();
  // The closing byte is 1 for a confirmed repair; cancelling sends the same request with 2.
  EXPECT_EQ(TakeSent(), Strings{Bytes().U8(160).U8(17).U8(1).str()});
  EXPECT_FALSE(RepairWindow);
  // The flags wait for the server's answer; the craft repair ends with the window.
  EXPECT_EQ(HighLevelSkillValues().repairFlags, (std::array<bool, 2>{true, true}));
  EXPECT_FALSE(CommandForm->InviteFlag);
}

TEST_F(AdvancedRepairTest, CancelClosesTellsTheServerAndClearsTheFlags) {
  // Only the offer flag is set, so the role is here the repairer of someone else's item.
  HighLevelSkillValues().repairFlags = {true, false};
  CommandForm->InviteFlag = true;
  Tmev_HighLevelSkillRepair& window = Window();
  // The repairer may neither fill the cell nor give items nor set the money.
  EXPECT_FALSE(window.ItemCell->OnDropIn(kSunSword, 9, 50, 0, 0, ""));
  EXPECT_FALSE(window.GivenGrid->OnDropIn(kSunSword, 9, 50, 0, 0, ""));
  EXPECT_FALSE(window.MoneyEntry->Editable);
  EXPECT_FALSE(window.MoneyButton->Enabled);
  EXPECT_EQ(MenuHandler->Modal, &window);
  window.CloseForm();
  EXPECT_FALSE(RepairWindow);
  EXPECT_EQ(TakeSent(), Strings{Bytes().U8(160).U8(17).U8(2).str()});
  // Cancelling clears the flags at once, whereas a confirmed repair leaves them standing.
  EXPECT_EQ(HighLevelSkillValues().repairFlags, (std::array<bool, 2>{false, false}));
  EXPECT_FALSE(CommandForm->InviteFlag);
}

TEST_F(AdvancedRepairTest, ItemsLeavingTheExchangeGridsForTheBagAreTakenBack) {
  Tmev_HighLevelSkillRepair& window = Window();
  // The last argument names the grid the item comes from and picks the request: a crystal is taken
  // back with 14, a given item with 15 and 2. A drop into the given grid sends 15 and 1.
  window.BagGrid->OnDropIn(61003, 0, 1, 0, 0, "RepairNeedItems");
  window.BagGrid->OnDropIn(44001, 5, 2, 0, 0, "GivenItems");
  window.GivenGrid->OnDropIn(44002, 6, 3, 0, 0, "");
  EXPECT_EQ(TakeSent(), (Strings{Bytes().U8(160).U8(14).U16(61003).U16(0).U8(1).str(),
                                 Bytes().U8(160).U8(15).U8(2).U16(44001).U16(5).U8(2).str(),
                                 Bytes().U8(160).U8(15).U8(1).U16(44002).U16(6).U8(3).str()}));
}

TEST_F(AdvancedRepairTest, TheServerOpensFillsAndClosesTheWindowThroughThePort) {
  HighLevelSkillController.Create();
  LayerAnswer<SkillsPort>(std::make_unique<HighLevelSkillAnswers>());
  Reach<SkillsPort>().OpenRepair();
  ASSERT_TRUE(RepairWindow);
  // Grid 1 is the item cell and 3 the given items. Showing an item in the cell also looks up its
  // recipe, so no PutItem has to come first.
  Reach<SkillsPort>().ShowInRepairGrid(1, kSunSword, 9, 50);
  EXPECT_EQ(RepairWindow->CellItem().Id, kSunSword);
  EXPECT_EQ(RepairWindow->Recipe.index, kSunSwordRecipe);
  Reach<SkillsPort>().ShowInRepairGrid(3, 44001, 1, 1);
  EXPECT_EQ(RepairWindow->GivenGrid->Sections[0][0].Id, 44001);
  Reach<SkillsPort>().RemoveFromRepairGrid(3, 44001, 1, 1);
  EXPECT_EQ(RepairWindow->GivenGrid->Sections[0][0].Id, 0);
  Reach<SkillsPort>().SetRepairPrice(88);
  EXPECT_EQ(RepairWindow->MoneyEntry->RawText, "88");
  CommandForm->InviteFlag = true;
  Reach<SkillsPort>().CloseRepair();
  EXPECT_FALSE(RepairWindow);
  EXPECT_FALSE(CommandForm->InviteFlag);
  // A close ordered by the server sends nothing back, unlike CloseForm, which reports the cancel.
  EXPECT_TRUE(TakeSent().empty());
}

// ---- Restoration ----

class RestoreListTest : public AdvancedRepairTest {
 protected:
  // The base must run first, since it creates the role, the item table and the windows' other
  // state. The port is layered last so that ShowRestoreList reaches the real answers.
  void SetUp() override {
    AdvancedRepairTest::SetUp();
    HighLevelSkillController.Create();
    LayerAnswer<SkillsPort>(std::make_unique<HighLevelSkillAnswers>());
  }
};

TEST_F(RestoreListTest, AMoonToolListsABlacksmithingPieceOnlyForAMoonRecordOfTheLevel) {
  // 12605: a sword (bag 1) of item number 605, which the grade-2 tools restore; 12505 is of
  // grade 1 and 20605 needs weaving.
  constexpr uint16_t kMoonSword = 12605, kSunSword2 = 12505, kMoonRobe = 20605;
  Define(kMoonSword, 0, 2);
  Define(kSunSword2, 0, 2);
  Define(kMoonRobe, 0, 12);
  dir_.Write("dat/cmpnent.dat", PackRecipe(RepairRecipeRecord(kMoonSword, 1, 220070, 30)) +
                                    PackRecipe(RepairRecipeRecord(kSunSword2, 1, 210070, 1)) +
                                    PackRecipe(RepairRecipeRecord(kMoonRobe, 1, 220030, 1)));
  // Rewriting the file is not enough; the table has to be created again before the new recipes
  // count.
  RecipeTable.Create(dir_.Path());
  for (uint16_t id : {kSunSword2, kMoonSword, kMoonRobe}) role_->AddItem(id, 4, 9, 0);
  auto& records = role_->practiceRecords;
  // The fields are grade, life skill, level and proficiency. Level 29 misses the sword's needed 30
  // by one, so the list stays empty.
  records[0] = {2, 7, 29, 0};  // moon blacksmithing, one level short
  Reach<SkillsPort>().ShowRestoreList(45283, 1, 2);
  EXPECT_EQ(TakeNotices(), Strings{"根据你的等级目前无适合物品可还原"});
  // The tool is noted in the panel even when there is nothing to restore.
  EXPECT_EQ(Panel().lastItem, 45283);

  records[0].word = 30;
  records[1] = {1, 7, 100, 0};  // a sun record does not restore grade 2
  Reach<SkillsPort>().ShowRestoreList(45283, 1, 2);
  EXPECT_TRUE(TakeNotices().empty());
  ASSERT_TRUE(list_->Shown);
  EXPECT_EQ(list_->Title, "请选择要还原的物品");
  // One line only: the sun sword is of another grade and the robe has no weaving record. As every
  // item is called "gear", the id in the request below proves which one was listed.
  EXPECT_EQ(list_->Lines, Strings{"gear"});
  // The list counts its lines from 1, the stored choice counts from 0.
  list_->OnChoose(1);
  EXPECT_EQ(HighLevelSkillValues().currentRestore, 0);
  EXPECT_EQ(TakeSent(), Strings{Bytes().U8(160).U8(8).U16(kMoonSword).U16(4).U8(9).U16(1).str()});
}

TEST_F(RestoreListTest, TheListKeepsAtMost501Entries) {
  constexpr uint16_t kRobe = 20512;  // weaving, grade 1
  Define(kRobe, 0, 12);
  dir_.Write("dat/cmpnent.dat", PackRecipe(RepairRecipeRecord(kRobe, 1, 210030, 1)));
  RecipeTable.Create(dir_.Path());
  // The running number k is stored with each robe, so the request can show which entry was chosen.
  for (int k = 0; k < 503; ++k) role_->AddItem(kRobe, uint16_t(k), 1, 0);
  role_->practiceRecords[0] = {1, 3, 50, 0};
  Reach<SkillsPort>().ShowRestoreList(45227, 0, 0);
  EXPECT_EQ(HighLevelSkillValues().restoreEntries.size(), 501u);
  EXPECT_EQ(list_->Lines.size(), 501u);
  list_->OnChoose(501);
  EXPECT_EQ(TakeSent(), Strings{Bytes().U8(160).U8(8).U16(kRobe).U16(500).U8(1).U16(1).str()});
}

TEST_F(RestoreListTest, AToolOfNoGradeListsNothing) {
  Reach<SkillsPort>().ShowRestoreList(45230, 0, 0);
  EXPECT_EQ(TakeNotices(), Strings{"根据你的等级目前无适合物品可还原"});
  EXPECT_TRUE(HighLevelSkillValues().restoreEntries.empty());
}

}  // namespace repair_test
