// Composing: the compose button's checks and requests, the talisman question, the upgrade
// candidates, and automatic composing on the busy cursor's rhythm.
#include <gtest/gtest.h>

#include "base/now_time.h"
#include "tests/support/port_layers.h"
#include "ui/ports/items_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/item_info_form.h"
#include "windows/tests/compose_fixture.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

using Strings = std::vector<std::string>;

// The cursor has to exist before any test presses a button, because the tests read and set
// LastComposeTime, QuickSlot and Kind on it. Item 44157 is defined here since several recipes
// below take it as material.
class ComposeRequestTest : public ComposeTest {
 protected:
  void SetUp() override {
    ComposeTest::SetUp();
    Cursor.Create();
    Define(44157, 34);  // bag 4
  }
  void Answer(bool ok) {
    ASSERT_TRUE(OKCancelForm->Visible);
    ok ? OKCancelForm->Confirm() : OKCancelForm->Cancel();
  }
  // The codes and lengths of what was sent.
  Strings Heads() { return SentHeads(2); }
};

// Two pieces of 44157 are given and the recipe takes two, so the material check passes with
// nothing to spare. Once the request is out, both the chooser and the recipe table are gone, and
// the cursor keeps the time of sending.
TEST_F(ComposeRequestTest, PlainProductSendsTheRecordAndClosesTheChooser) {
  WriteRecipes(
      {Recipe(28001), Recipe(28002), Recipe(28003), Recipe(28004), Recipe(28063, {{44157, 2}})});
  Give(44157);
  Give(44157);
  role_->quickSlots[2].id = 1;
  Cursor->QuickSlot = 2;
  TRusk_ComChooseForm2& chooser = ChooserOn(45017, 28063);
  chooser.ComposeClicked();
  const Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 8), "1B 05 00");
  // Each byte is printed as two digits with a space between neighbours, so n bytes take 3n - 1
  // characters: 13 bytes give 38. In the same way the 14 characters compared next are the last
  // five bytes.
  EXPECT_EQ(sent[0].size(), 3u * 13 - 1);  // code, record, sequence, check, 5 zeros
  EXPECT_EQ(sent[0].substr(sent[0].size() - 14), "00 00 00 00 00");
  EXPECT_FALSE(ComposeChooser);
  EXPECT_FALSE(RecipeTable);
  EXPECT_EQ(Cursor->LastComposeTime, wb_NowTime);
}

TEST_F(ComposeRequestTest, AClosingRequestKeepsTheButtonQuietFor1500Ms) {
  WriteRecipes({Recipe(28063)});
  ChooserOn(45017, 28063).ComposeClicked();
  ASSERT_EQ(Sent().size(), 1u);
  // 1499 ms after the first request the press is swallowed without a request or a notice; one
  // millisecond later it passes, so the wait ends at exactly 1500.
  wb_NowTime += 1499;
  ChooserOn(45017, 28063).ComposeClicked();
  // Finding nothing here relies on Sent() handing over what was recorded since its last call;
  // otherwise the first request would still be listed.
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
  wb_NowTime += 1;
  ChooserOn(45017, 28063).ComposeClicked();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ComposeRequestTest, RefusalsLeaveTheChooserOpen) {
  // The role of this test passes a required rank of 5 and is refused at 4, so the smaller number
  // is the stricter demand.
  ComposeRecipe ranked = Recipe(28064);
  ranked.orgRank = 5;
  ComposeRecipe ranked4 = Recipe(28065);
  ranked4.orgRank = 4;
  const std::vector<ComposeRecipe> recipes = {Recipe(49058),
                                              Recipe(49063),
                                              ranked,
                                              ranked4,
                                              Recipe(28066, {{44157, 3}}),
                                              Recipe(28067, {}, 100081, 5),
                                              Recipe(28068, {}, 190050, 5)};
  WriteRecipes(recipes);
  struct Case {
    uint16_t product;
    std::function<void()> arrange;
    const char* notice;  // nullptr: it passes (and sends)
  };
  // Limits are tried on both sides where the pass matters: dragon level 4 and 5, skill level 4 and
  // 5. The others show one refused state each, such as two pieces of material where three are
  // needed.
  const Case cases[] = {
      {49058,
       [&] {
         for (int e = 1; e <= 4; ++e) compose_->beastTable[size_t(e)] = 1;
         compose_->dragonLevel = 9;
       },
       "「超过数量上限」"},
      {49063, [&] { compose_->dragonLevel = 4; }, "蛟龙圣兽等级不足"},
      {49063, [&] { compose_->dragonLevel = 5; }, nullptr},
      {28064, [] {}, nullptr},
      {28065, [] {}, "组织位阶不够"},
      {28066,
       [&] {
         Give(44157);
         Give(44157);
       },
       "原料不够"},
      {28064, [&] { role_->shen = 29; }, "(神不足)脑中一片混乱..."},
      // 100081 is the basic poison art (basic skill 8); 190050 the mining level (code 200).
      {28067, [&] { role_->basicSkills[8].level = 4; }, "技能不足"},
      {28067, [&] { role_->basicSkills[8].level = 5; }, nullptr},
      {28068, [&] { role_->lifeSkills[5].level = 4; }, "技能不足"},
      {28068, [&] { role_->lifeSkills[5].level = 5; }, nullptr},
      {28064,
       [&] {
         // All twenty entries, 1 to 20, are filled, so no place is left for another upgradable
         // weapon and even 28064, which passed above, is refused.
         for (size_t n = 1; n <= 20; ++n) StageTables->upgradableWeapons[n].itemId = 11001;
       },
       "「超过数量上限」"},
  };
  // Items, shen, the weapon table and the beast table start afresh for each case. The dragon level
  // and the skill levels carry over, so a new case that depends on them must set them itself.
  for (const Case& c : cases) {
    role_->ClearItems();
    role_->shen = 100;
    StageTables->upgradableWeapons = {};
    compose_->beastTable = {};
    c.arrange();
    // Clears the stamp left by a case that passed. Without this the next press could fall into the
    // 1500 ms wait and give neither a notice nor a request.
    Cursor->LastComposeTime = 0;
    // A request that was sent also drops the recipe table, so it is written again after each
    // passing case; refused cases leave it in place.
    if (!RecipeTable) WriteRecipes(recipes);
    ClearRecords();
    TRusk_ComChooseForm2& chooser = ChooserOn(45017, c.product);
    chooser.ComposeClicked();
    if (c.notice) {
      EXPECT_EQ(Notices(), Strings{c.notice}) << c.product;
      EXPECT_TRUE(Sent().empty()) << c.product;
      EXPECT_TRUE(ComposeChooser) << c.product;
    } else {
      EXPECT_TRUE(Notices().empty()) << c.product;
      EXPECT_EQ(Sent().size(), 1u) << c.product;
    }
  }
}

TEST_F(ComposeRequestTest, ResourceProductsAndTheTalismanQuestion) {
  ComposeRecipe advanced = Recipe(31001, {}, 210050, 0);
  WriteRecipes({Recipe(49001), advanced});
  ChooserOn(41037, 49001).ComposeClicked();
  Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 11), "93 03 01 00");
  EXPECT_EQ(sent[0].size(), 3u * 9 - 1);
  EXPECT_FALSE(ComposeChooser);

  WriteRecipes({Recipe(49001), advanced});
  // Steps over the wait started by the first request; otherwise the second press would be ignored
  // and the question would not come up.
  wb_NowTime += 1500;
  Give(58419);
  ChooserOn(41010, 31001).ComposeClicked();
  // With 58419 in the bag the press sends nothing yet: the request is held back until the question
  // is answered.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(OKCancelForm->Prompt, "你身上有鬼首明符要使用它吗?");
  Answer(true);
  sent = Sent();
  // Agreeing sends two requests, and their order counts: first the one for the talisman, then the
  // composing itself.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "9E 39");
  EXPECT_EQ(sent[1].substr(0, 8), "1B 02 00");
  EXPECT_FALSE(ComposeChooser);
}

TEST_F(ComposeRequestTest, UpgradeRecipesOfferThePiecesTheyTake) {
  for (uint16_t id : {11205, 11215, 20534, 11551}) Define(id, 1);
  Define(11525, 1).SetName("旧刀");
  ComposeRecipe advancedUpgrade = Recipe(11551, {}, 220000, 0);
  WriteRecipes({Recipe(11205), Recipe(11215), Recipe(20534), advancedUpgrade});
  // Each record is an item id, its value and a count byte. The values differ, so the lists below
  // can tell the two pieces of 11525 apart.
  compose_->weaponRecords = {{11525, 7, 1}, {11205, 8, 2}, {11525, 9, 3}, {11291, 10, 4}};
  compose_->armourRecords = {{20533, 0x0102, 5}};
  // Presses compose for the product and returns the values of the pieces offered. An upgrade press
  // fills Candidates and opens the list but sends nothing, which the single request after OnChoose
  // confirms.
  const auto candidatesOf = [&](uint16_t product) {
    ChooserOn(45017, product).ComposeClicked();
    std::vector<uint16_t> values;
    for (const SpecialArmorType& c : ComposeChooser->Candidates) values.push_back(c.itemValue);
    return values;
  };
  // Only records of the piece the product is made from count: 11205 takes 11525, so 7 and 9 are
  // offered while 8 and 10 are left out.
  EXPECT_EQ(candidatesOf(11205), (std::vector<uint16_t>{7, 9}));
  EXPECT_EQ(SelectionList->Lines, (Strings{"旧刀", "旧刀"}));
  EXPECT_EQ(SelectionList->Title, "选择装备");
  // Lines are counted from 1 here, so 2 picks the second candidate, value 9.
  SelectionList->OnChoose(2);
  Strings sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The request ends in the chosen record, low byte first: 11525 is 0x2D05 and gives 05 2D, value
  // 9 gives 09 00, and the count byte is 3.
  EXPECT_EQ(sent[0].substr(sent[0].size() - 14), "05 2D 09 00 03");
  EXPECT_EQ(candidatesOf(11215), (std::vector<uint16_t>{8}));
  EXPECT_EQ(candidatesOf(20534), (std::vector<uint16_t>{0x0102}));
  EXPECT_EQ(candidatesOf(11551), (std::vector<uint16_t>{10}));
  SelectionList->CloseList();
  ComposeChooser->CandidateChosen(1);
  // The advanced upgrade has its own code, 96 C9, followed by the same five bytes: 11291 is 0x2C1B
  // and gives 1B 2C, then value 10 and count byte 4.
  EXPECT_EQ(Sent(), Strings{"96 C9 1B 2C 0A 00 04"});
}

// Hovering a candidate shows its tip, unless the tip of that very line is already up.
TEST_F(ComposeRequestTest, ACandidatesTipIsNotShownAgainWhileItIsUp) {
  // Stands in for the items port and notes the value of each tip asked for, so the test can count
  // them.
  struct Tips : ItemsPort {
    void ShowItemInfo(uint16_t, uint16_t value, int32_t, int32_t, int32_t, uint8_t) override {
      shown.push_back(value);
    }
    std::vector<uint16_t> shown;
  };
  Tips& tips = LayerAnswer<ItemsPort>(std::make_unique<Tips>());
  Define(11205, 1);
  Define(11525, 1);
  WriteRecipes({Recipe(11205)});
  compose_->weaponRecords = {{11525, 7, 1}, {11525, 9, 3}};
  ChooserOn(45017, 11205).ComposeClicked();
  ASSERT_EQ(ComposeChooser->Candidates.size(), 2u);
  Twb_ItemInfoForm& popup = ItemInfoForm.Create();
  struct Case {
    bool popupShown;
    int16_t hoverLine;
    int32_t hovered;
    bool showsTip;
  };
  // A tip is left alone when the popup is up and HoverLine is the hovered line. Another line, or a
  // hidden popup with the same line, asks for a tip.
  for (const Case& c : {Case{true, 0, 0, false}, Case{true, 0, 1, true}, Case{false, 0, 0, true}}) {
    tips.shown.clear();
    popup.Visible = c.popupShown;
    SelectionList->HoverLine = c.hoverLine;
    SelectionList->OnHover(c.hovered);
    EXPECT_EQ(tips.shown.size(), c.showsTip ? 1u : 0u) << c.popupShown << c.hovered;
  }
  // The record is cleared for each case, so this is the last one's tip. Hover indices start at 0:
  // index 0 is the first candidate, value 7, whereas OnChoose counts from 1.
  EXPECT_EQ(tips.shown, std::vector<uint16_t>{7});
  ItemInfoForm.Free();
}

TEST_F(ComposeRequestTest, AutoComposingAsksThenStepsOnTheBusyRhythm) {
  Define(44158, 34);
  Define(28063, 18);
  WriteRecipes({Recipe(28063, {{44157, 10}, {44158, 20}})});
  // 25 pieces at 10 each allow two rounds and 130 at 20 each allow six; the scarcer material
  // decides, hence the 2 in the question. The pieces carry different values, so the count must go
  // by id.
  for (int i = 0; i < 25; ++i) Give(44157, uint16_t(i));
  for (int i = 0; i < 130; ++i) Give(44158, uint16_t(i));
  TRusk_ComChooseForm2& chooser = ChooserOn(45017, 28063);
  chooser.AutoClicked();
  EXPECT_EQ(OKCancelForm->Prompt,
            "目前身上有2份原料可以合成「u28063」，你是否要系统自动帮你逐一合成？");
  Answer(true);
  // Agreeing sends the first request at once; the following ones go out with NextComposeStep.
  // Nothing takes materials away in this test until it does so itself.
  EXPECT_EQ(Heads(), Strings{"1B 01"});
  EXPECT_TRUE(chooser.AutoCompose);
  EXPECT_EQ(Cursor->Kind, 48);
  EXPECT_TRUE(ComposeBusy());
  NextComposeStep();
  EXPECT_EQ(Heads(), Strings{"1B 01"});
  // The server takes the materials: too few now.
  role_->RemoveItemsById(44157, 0, 20);
  NextComposeStep();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), Strings{"原料不够"});
  EXPECT_FALSE(ComposeBusy());
}

TEST_F(ComposeRequestTest, AutoRefusesUpgradesAndStopsWhenCancelled) {
  WriteRecipes({Recipe(11250), Recipe(28063)});
  // An upgrade needs a piece picked by hand, so the refusal comes before the question is even
  // shown.
  ChooserOn(45017, 11250).AutoClicked();
  EXPECT_EQ(Notices(), Strings{"此装备无法自动合成"});
  EXPECT_FALSE(OKCancelForm->Visible);
  ClearRecords();
  TRusk_ComChooseForm2& chooser = ChooserOn(45017, 28063);
  // With the material check off there is no number of rounds to report, and the question leaves it
  // out. The run then starts although the bag holds no materials.
  chooser.NoMaterialCheck = true;
  chooser.AutoClicked();
  EXPECT_EQ(OKCancelForm->Prompt, "你是否要系统自动帮你逐一合成？");
  Answer(true);
  EXPECT_EQ(Sent().size(), 1u);
  chooser.CancelClicked();
  EXPECT_FALSE(ComposeChooser);
  EXPECT_FALSE(ComposeBusy());
  // A step that still arrives after cancelling must do nothing, since the chooser that drove the
  // run is gone.
  NextComposeStep();
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
