// The part-making window: which parts it lists, its pages, hiring a worker near the dock for a
// wage, making a part oneself, and what closing gives back to the hold strip.
#include "features/sea/yard/do_ship_item.h"

#include <gtest/gtest.h>

#include "base/item_table.h"
#include "features/sea/ship_channel_controls.h"
#include "features/sea/tests/yard_strip_fixture.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"

namespace {

// Opens the window over the yard strip with a small part table. The window is a global that
// closing destroys, so a test must not call Window() again once the window has closed.
class DoShipItemTest : public YardStripTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the lines after it use the menu handler and the yard, and
    // this set-up creates neither.
    YardStripTest::SetUp();
    MenuHandler->AddForm(&TextInputForm.Create());
    ItemTable.Create();
    // Three of the five entries are there to be filtered out: id 66, a part with a durability of
    // 0, and id 0. Parts 11 and 23 remain, at list indices 0 and 1 but at table indices 0 and 4.
    Yard().partTable = {Part(11, "主桅"), Part(66, "不造"), Part(12, "副桅", 0), Part(0, "空"),
                        Part(23, "短炮")};
  }
  TVorn_DoShipItem& Window() { return *DoShipItem; }
  // Presses on a list row as the mouse would. Rows are 22 pixels high and start 80 below the
  // window's top, so index 1 is pressed at 80 + 22 + 4 = 106. The remainder by 13 gives the row
  // within a page, so the right page must already be showing.
  void Choose(int32_t index) {
    TVorn_DoShipItem& window = Window();
    window.MouseDown(0, window.Left + 55, window.Top + 80 + 22 * (index % 13) + 4);
  }
  // The worker picked from the list and the wage typed.
  void HireFor(const std::string& worker, int32_t wage) {
    // Somebody must be near the dock or Hire would stop with a notice. The answers of the two
    // dialogs are then given directly, in the order in which a player would give them.
    net->around = {7};
    Window().Hire();
    Window().OnWorkerPicked(true, worker);
    Window().OnWage(true, wage);
  }
};

TEST_F(DoShipItemTest, PartSixtySixAndWornOutPartsAreNotListed) {
  OpenDoShipItem();
  ASSERT_EQ(Window().Parts.size(), 2u);
  EXPECT_EQ(Window().Parts[0].id, 11);
  EXPECT_EQ(Window().Parts[1].id, 23);
  EXPECT_EQ(Window().LastIndex, 1);
  EXPECT_EQ(MenuHandler->Modal, DoShipItem.get());
}

TEST_F(DoShipItemTest, TwentySixPartsMakeTwoPagesOfThirteen) {
  // Indices run from 0 to 25, so the second page starts at 13 and a third would start at 26, past
  // the end. The second PageDown therefore changes nothing, like the PageUp on the first page.
  Yard().partTable.assign(26, Part(11, "主桅"));
  OpenDoShipItem();
  Window().PageUp();
  EXPECT_EQ(Window().FirstRow, 0);
  Window().PageDown();
  EXPECT_EQ(Window().FirstRow, 13);
  Window().PageDown();
  EXPECT_EQ(Window().FirstRow, 13);
  Window().PageUp();
  EXPECT_EQ(Window().FirstRow, 0);
}

TEST_F(DoShipItemTest, APressOnANameChoosesThePart) {
  OpenDoShipItem();
  Choose(1);
  EXPECT_EQ(Window().ChosenPart, 1);
  // This presses row 0, just past its name: four bytes of 8 pixels end 32 to the right of the
  // name's start. A hit would have changed the choice from 1 to 0.
  Window().MouseDown(0, Window().Left + 55 + 8 * 4, Window().Top + 80 + 4);
  EXPECT_EQ(Window().ChosenPart, 1) << "right of the four-byte name";
}

TEST_F(DoShipItemTest, TheDetailsListOnlyWhatThePartHas) {
  ItemTable->Add(ItemDef{}.SetId(44155).SetName("铁木"));
  ItemTable->Add(ItemDef{}.SetId(44019).SetName("麻布"));
  ShipItemRecord part = Part(31, "青铜炮", 80);
  // Materials and skills are set in places 0 and 2 with a gap at 1. The expected texts show that a
  // gap takes no line: the rows simply follow each other 20 pixels apart.
  part.materials[0] = {44155, 3};
  part.materials[2] = {44019, 12};
  part.skills[0] = {2, 4};
  part.skills[2] = {7, 1};
  // A negative power must still be listed, since it is a real effect of the part and only a part
  // without one leaves the line out.
  part.power = -2;
  part.capacity = 6;
  std::vector<std::string> texts;
  for (const PartDetailText& t : PartDetailTexts(part)) {
    texts.push_back(std::to_string(t.x) + "," + std::to_string(t.y) + (t.label ? " L " : " V ") +
                    t.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "160,208 L 耐久度：", "224,208 V 80", "160,228 L 需要材料：",
                       "240,228 V 铁木x3", "240,248 V 麻布x12", "160,268 L 需要技能：",
                       "240,268 V 工匠 4 级", "240,288 V 打铁 1 级", "160,308 L 影响动力：",
                       "240,308 V -2", "160,328 L 置入量：", "224,328 V 6"}));
  // A plain part gives the durability's label, its value and the materials' label. The other
  // labels appear only together with a value.
  EXPECT_EQ(PartDetailTexts(Part(11, "主桅")).size(), 3u) << "durability and the materials' label";
}

TEST_F(DoShipItemTest, NobodyNearTheDockCanBeHired) {
  OpenDoShipItem();
  Choose(0);
  Window().Hire();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"码头附近无人可邀请"});
  // The third number is compared with itself, so the test fixes only the 500, the 400 and that
  // three numbers were asked for.
  EXPECT_EQ(net->aroundAsked, (std::vector<int32_t>{500, 400, int32_t(net->aroundAsked[2])}));
  EXPECT_FALSE(ListTextInputForm);
}

TEST_F(DoShipItemTest, AHiredWorkerGetsTheOfferWithHisWage) {
  kit->players = {{0x01020304, "Wu", ""}};
  OpenDoShipItem();
  Choose(1);
  // Busy is set by hand so that the check at the end shows the closing window clearing it.
  Yard().busy = true;
  net->around = {7};
  Window().Hire();
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_FALSE(ListTextInputForm->Editor->Editable) << "the worker is picked from the list";
  Window().OnWorkerPicked(true, "Wu");
  Window().OnWage(true, 300);
  // The numbers are little-endian. The worker's id 0x01020304 goes out as 04 03 02 01, 17 is part
  // 23 in hexadecimal, and the wage 300 is 0x12C, sent as 2C 01 00 00.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9C 02 04 03 02 01 03 17 2C 01 00 00"});
  EXPECT_FALSE(DoShipItem);
  EXPECT_FALSE(Yard().busy);
}

TEST_F(DoShipItemTest, AWorkerWhoLeftGetsNothingAndANegativeWageCloses) {
  OpenDoShipItem();
  Choose(0);
  // No player named Gone is in the game at this point, so the id lookup fails. The window stays
  // open for another try.
  HireFor("Gone", 300);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_TRUE(DoShipItem);
  // The worker can now be found, so it is the missing confirmation alone that holds back the
  // request. The window outlives that answer and closes only on the wage of -1.
  kit->players = {{9, "Gone", ""}};
  Window().OnWage(false, 300);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "not confirmed";
  Window().OnWage(false, -1);
  EXPECT_FALSE(DoShipItem);
}

TEST_F(DoShipItemTest, MakingItOneselfSendsTheOwnIdAndNoWage) {
  OpenDoShipItem();
  Window().MakeSelf();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "no part chosen";
  Choose(0);
  Yard().captainSlot = 2;
  Window().MakeSelf();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "the captain already works";
  Yard().captainSlot = 0;
  Window().MakeSelf();
  // F5 01 00 00 is the own id, 501, in little-endian order, 0B is part 11, and the four zero bytes
  // at the end are the wage.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9C 02 F5 01 00 00 03 0B 00 00 00 00"});
  EXPECT_FALSE(DoShipItem);
}

TEST_F(DoShipItemTest, MissingMaterialsOrSkillsAreToldAndNothingIsSent) {
  ItemTable->Add(ItemDef{}.SetId(44155).SetName("铁木"));
  Yard().partTable[0].materials[1] = {44155, 2};
  // Table index 4 is part 23, which is row 1 in the window because the entries between are not
  // listed. Each listed part thus lacks one different thing.
  Yard().partTable[4].skills[0] = {10, 5};
  OpenDoShipItem();
  Choose(0);
  Window().MakeSelf();
  Choose(1);
  Window().MakeSelf();
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"铁木原料不够", "捕鱼技能不足"}));
  EXPECT_TRUE(TakeQueuedRequests().empty());
  // Skill ids count from 1 and the role's skills from 0, so skill 10 is lifeSkills[9]. Level 5 is
  // exactly what the part asks for, and that is enough.
  wb_Role1->lifeSkills[9].level = 5;
  Window().MakeSelf();
  EXPECT_EQ(TakeQueuedRequests().size(), 1u);
}

TEST_F(DoShipItemTest, ClosingShowsTheStripsControlsButATypeOneShipsLowerArrows) {
  MarkShip(1);
  Strip().SetVisible(true);
  // The test hides the lower arrows itself, as they should be on a type-1 ship. If closing simply
  // showed every control again, the last two checks would fail.
  Strip().LowerLeft->SetVisible(false);
  Strip().LowerRight->SetVisible(false);
  OpenDoShipItem();
  EXPECT_FALSE(Strip().ChatLine->Visible);
  EXPECT_FALSE(Strip().UpperRight->Visible);
  Yard().busy = true;
  Choose(0);
  // Choosing a part gives the yard a large picture, so the null pointer after closing shows a real
  // release and not a picture that never existed.
  EXPECT_NE(Yard().largePart, nullptr);
  Window().Close();
  EXPECT_FALSE(Yard().busy);
  EXPECT_EQ(Yard().largePart, nullptr) << "the chosen part's large picture is freed";
  EXPECT_TRUE(Strip().ChatLine->Visible);
  EXPECT_TRUE(Strip().ChannelDropDown->Visible);
  EXPECT_TRUE(Strip().UpperRight->Visible);
  EXPECT_FALSE(Strip().LowerRight->Visible);
  EXPECT_FALSE(Strip().LowerLeft->Visible);
}

}  // namespace
