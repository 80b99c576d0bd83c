// The pet status window, its growth points, the skill windows, the shop and the boarded list.
#include <gtest/gtest.h>

#include "base/now_time.h"
#include "ui/wb_dialogs.h"
#include "windows/items/pets/pet_bank_form.h"
#include "windows/items/pets/pet_form.h"
#include "windows/items/pets/pet_life_skill_form.h"
#include "windows/items/pets/pet_list_form.h"
#include "windows/items/pets/pet_point_form.h"
#include "windows/items/pets/pet_skill_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/pets/pet_widgets.h"
#include "windows/tests/pet_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/pet_load.h"
#include "world/scene/scene_ctrl.h"

namespace {

using PetStatusTest = PetWindowTest;

// Covers the pet windows other than bank and errands: status, growth points, skill lists, shop and
// boarded pets, along with their date and fee helpers. The tests set values on the role's pet or
// on the pet object in the scene, open a window and act on it, then compare notices and raw
// request bytes. The status window works on its own copy of the pet, so a value changed after
// opening counts only once RefreshFromPet has run.
TEST_F(PetStatusTest, FiveFoodStacksMakeTwoRowsThatScrollUntilTheSecondIsTop) {
  AddStacks(54002, 5);
  AddStacks(30001, 1);  // not food
  OpenPetForm();
  Tvwo_PetForm& form = *PetForm;
  EXPECT_EQ(form.FoodList.size(), 5u);
  EXPECT_EQ(form.Food.count, 4);  // two rows and two more
  form.ScrollFoodDown();
  EXPECT_EQ(form.Food.top, 1);
  // The list stops here although count is 4, because the two extra rows never become the top one.
  form.ScrollFoodDown();
  EXPECT_EQ(form.Food.top, 1);
  // Rows hold four stacks, so the first cell of row 1 is the stack at index 4.
  EXPECT_EQ(form.PetEntryAt(kPetFoodMode, 0, 0).value, 5);  // row 1 is the fifth stack
  form.ScrollFoodUp();
  form.ScrollFoodUp();
  EXPECT_EQ(form.Food.top, 0);
}

TEST_F(PetStatusTest, NoFoodLeavesTheDownArrowIdleAndTheListStopsAt350) {
  OpenPetForm();
  PetForm->ScrollFoodDown();
  EXPECT_EQ(PetForm->Food.top, 0);
  // One stack more than the list accepts, to show that the rest is left out.
  AddStacks(54001, 351);
  PetForm->RefreshFoodList();
  EXPECT_EQ(PetForm->FoodList.size(), Tvwo_PetForm::kMaxFood);
}

TEST_F(PetStatusTest, StatusColoursAndMoodTexts) {
  // Fatigue is judged at half its stored value: 122 counts as 61 and turns yellow, 120 counts as
  // 60 and stays white, 182 counts as 91 and turns red. Satiety below is taken as it stands, so
  // 101 is already out of range.
  EXPECT_EQ(FatigueColour(122, 1), 0xFFE0);
  EXPECT_EQ(FatigueColour(120, 1), 0xFFFF);
  EXPECT_EQ(FatigueColour(182, 1), 0xF800);
  EXPECT_EQ(FatigueColour(250, 1), 1);  // above 100 keeps the previous row's colour
  EXPECT_STREQ(MoodText(1).text, "");
  EXPECT_STREQ(MoodText(3).text, "愤怒");
  EXPECT_EQ(TamingColour(40, 0), 0xF800);
  EXPECT_EQ(TamingColour(41, 0), 0xFFE0);
  EXPECT_EQ(SatietyColour(101, 7), 7);
}

TEST_F(PetStatusTest, RenameSendsTenBytesAndAsksAgainForEleven) {
  OpenPetForm();
  // The limit counts bytes, not characters, which is why the prompt speaks of five Chinese
  // characters or ten Latin ones.
  PetForm->NameEntered("0123456789");
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 8}) + "0123456789"});
  PetForm->NameEntered("01234567890");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_NE(TextInputForm->Prompt.find("名称最长五个中文字(十个英文字)!请输入新的名字"),
            std::string::npos);
  PetForm->NameEntered("");
  EXPECT_NE(TextInputForm->Prompt.find("名字不可为空白!请输入新的名字"), std::string::npos);
}

TEST_F(PetStatusTest, FeedingFollowsTheDietTable) {
  AddStacks(54002, 1);
  OpenPetForm();
  // Drops whatever opening the window may have sent, so that the next comparison sees the feeding
  // alone.
  TakeRequests();
  PetForm->FeedAt(0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 13, 0xF2, 0xD2})});
  // The same food is now refused, as the diet depends on the pet's item id.
  pet().itemId = 52003;
  PetForm->FeedAt(0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(NoticeTexts().back(), "你喂错饲料啦....");
  PetForm->FeedAt(9);  // an empty entry
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetStatusTest, ServiceFoodsGoToAnyPetAndAFoodIndexAbove255FeedsNothing) {
  AddStacks(54010, 1);
  AddStacks(54009, 1);
  OpenPetForm();
  PetForm->FeedAt(0);
  PetForm->FeedAt(1);
  // The first food has a request without an item id, while the second sends its id, 54009 or
  // 0xD2F9, low byte first.
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Bytes({151, 14}), Bytes({151, 15, 0xF9, 0xD2})}));
  // Cut to one byte, 256 would become 0 and feed the first stack instead.
  PetForm->Food.top = 64;  // row 64 column 0 is entry 256
  PetForm->PetPictureRightClicked(kPetFoodMode, 0, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetStatusTest, SickPetsIgnoreScoldingAndLowMoodIsToldOnOpening) {
  pet().moodValue = 49;
  pet().sickness = 1;
  OpenPetForm();
  EXPECT_EQ(NoticeTexts().front(), "Q宝心情不好，无法用心帮你做事");
  PetForm->Scold();
  PetForm->Punish();
  EXPECT_TRUE(TakeRequests().empty());
  pet().sickness = 0;
  // Without this the window would go on using its copy, in which the pet is still sick.
  PetForm->RefreshFromPet();
  PetForm->Scold();
  PetForm->Punish();
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({151, 17}), Bytes({151, 16})}));
}

TEST_F(PetStatusTest, AbandoningAPetWithMoneyIsRefusedElseAsked) {
  pet().money = 5;
  OpenPetForm();
  PetForm->Abandon();
  EXPECT_EQ(NoticeTexts().back(), "目前Q宝还有金钱或物品,无法抛弃");
  pet().money = 0;
  PetForm->RefreshFromPet();
  // With the money gone Abandon only asks, and the request leaves when the dialog is confirmed.
  PetForm->Abandon();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 12, 1})});
}

TEST_F(PetStatusTest, TheErrandStartsTheClockAndDropsTheWindow) {
  // A fixed time set beforehand makes the recorded start of the errand predictable.
  wb_NowTime = 123456;
  OpenPetForm();
  PetForm->SendOnErrand();
  EXPECT_EQ(PetLoadStore->errandStart, 123456u);
  EXPECT_EQ(petObject().onErrand, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 35})});
  EXPECT_FALSE(PetForm);
}

TEST_F(PetStatusTest, WithoutAPetObjectTheCopyIsNotRefreshed) {
  GetOwnMan()->pet.reset();
  pet().sickness = 1;
  OpenPetForm();
  // The role's pet is sick, but the copy keeps its 0 because the refresh needs the pet object in
  // the scene.
  EXPECT_EQ(PetForm->Pet.sickness, 0);
  PetForm->ShowBank();
  EXPECT_FALSE(PetBankForm);
}

// ---- Growth points ----

TEST_F(PetStatusTest, GrowthPointsAreSpentWithinThePoints) {
  pet().growthPoints = 3;
  pet().learning = 10;
  pet().speed = 20;
  Tvwo_PetPointForm form;
  // Three points allow three raises, from 10 to 13, and the fourth has no effect.
  for (int i = 0; i < 4; ++i) form.Raise(0);
  EXPECT_EQ(form.Set[0], 13);
  EXPECT_EQ(form.PointsLeft, 0);
  form.Lower(0);
  EXPECT_EQ(form.PointsLeft, 1);
  // Lowering gives back only what was raised in this window; otherwise points could be gained from
  // old attributes.
  form.Lower(1);  // never raised: stays
  EXPECT_EQ(form.Set[1], 0);
  EXPECT_EQ(form.PointsLeft, 1);
}

TEST_F(PetStatusTest, GrowthPointsConfirmSendsTheChangedPairs) {
  pet().growthPoints = 5;
  Tvwo_PetPointForm form;
  // Nothing has been raised yet, so confirming sends no request.
  form.Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  form.Refresh();
  form.Raise(0);
  form.Raise(0);
  form.Raise(3);
  form.Confirm();
  // After the two command bytes come pairs of attribute number, counted from 1, and points added:
  // 1 got 2 and 4 got 1. The pet's own points drop from 5 to 2 right away.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 18, 1, 2, 4, 1})});
  EXPECT_EQ(pet().growthPoints, 2);
}

TEST_F(PetStatusTest, GrowthPointsCancelKeepsThePetsPoints) {
  pet().growthPoints = 3;
  pet().strength = 200;
  Tvwo_PetPointForm form;
  form.Raise(1);  // at the limit
  EXPECT_EQ(form.Set[1], 200);
  form.Raise(0);
  form.Raise(2);
  // Two points were spent in the window, but without Confirm the pet keeps all 3.
  form.Close();
  EXPECT_EQ(pet().growthPoints, 3);
}

// ---- Skills ----

TEST_F(PetStatusTest, SkillListClicksGapsUnlearntAndLearntSkills) {
  pet().lifeSkills[5] = 0;
  petObject().lifeSkills[2] = 4;
  OpenPetSkillForm();
  Tmev_PetSkillForm& form = *PetSkillForm;
  const int32_t left = form.Left, top = form.Top;
  // Rows are 21 pixels apart, and an offset of 18 into a row already falls into the gap, so the
  // press selects nothing.
  form.MouseDown(0, left + 20, top + 120 + 21 * 2 + 18);  // the gap under row 2
  EXPECT_TRUE(kit->notices.empty());
  EXPECT_EQ(form.Selected, -1);
  form.MouseDown(0, left + 20, top + 120 + 21 * 5 + 2);
  EXPECT_EQ(NoticeTexts().back(), "Pet没有寻人的生活技能");
  EXPECT_EQ(form.Selected, -1);
  // A learnt skill closes this list and opens the errand window on its tab. The friend button is
  // hidden there, as a deposit needs no recipient.
  form.MouseDown(0, left + 20, top + 120 + 21 * 2 + 2);  // 寄放物品
  EXPECT_FALSE(PetSkillForm);
  ASSERT_TRUE(PetLifeSkillForm);
  EXPECT_FALSE(PetLifeSkillForm->FriendButton->Visible);
  EXPECT_EQ(PetLifeSkillForm->Tab, kDepositTab);
}

TEST_F(PetStatusTest, FindingAFriendKeepsTheFriendButton) {
  petObject().lifeSkills[5] = 4;
  OpenPetSkillForm();
  PetSkillForm->MouseDown(0, PetSkillForm->Left + 20, PetSkillForm->Top + 120 + 21 * 5 + 2);
  ASSERT_TRUE(PetLifeSkillForm);
  EXPECT_TRUE(PetLifeSkillForm->FriendButton->Visible);
  EXPECT_EQ(PetLifeSkillForm->Tab, kFindTab);
}

TEST_F(PetStatusTest, SkillListWithoutAPetObjectDoesNothing) {
  GetOwnMan()->pet.reset();
  OpenPetSkillForm();
  PetSkillForm->MouseDown(0, PetSkillForm->Left + 20, PetSkillForm->Top + 122);
  EXPECT_TRUE(PetSkillForm);
  EXPECT_TRUE(kit->notices.empty());
}

TEST_F(PetStatusTest, SkillChoiceRefusesDevelopedSkillsAndSendsOthers) {
  pet().lifeSkills[1] = 3;
  OpenSelSkillForm();
  Tmev_SelSkillForm& form = *SelSkillForm;
  form.MouseDown(0, form.Left + 30, form.Top + 45 + 23 * 1 + 2);
  // A developed skill is refused and the window stays open for another choice.
  EXPECT_EQ(NoticeTexts().back(), "你的Q宝已开发过此生活技能");
  EXPECT_TRUE(SelSkillForm);
  form.MouseDown(0, form.Left + 5, form.Top + 47);  // left of the rows
  EXPECT_TRUE(TakeRequests().empty());
  form.MouseDown(0, form.Left + 30, form.Top + 45 + 23 * 4 + 2);
  // Rows count from 0 but the request counts from 1, so row 4 is sent as 5.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 27, 5})});
  EXPECT_FALSE(SelSkillForm);
}

// ---- Shop ----

TEST_F(PetStatusTest, ShopBuysByThePetsNumber) {
  OpenPetStoreForm();
  Tvwo_PetStoreForm& form = *PetStoreForm;
  form.Buy();
  EXPECT_TRUE(TakeRequests().empty());
  form.Open();
  form.PetPictureClicked(kPetShopMode, 4, 0);  // the fifth
  form.Buy();
  form.Open();
  form.Choose(11);  // the twelfth
  form.Buy();
  // The last byte is the pet's own number, not its place in the shop: the fifth entry sends 6 and
  // the twelfth 17.
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Bytes({151, 7, 1, 6}), Bytes({151, 7, 1, 17})}));
}

TEST_F(PetStatusTest, ShopStockScrollsUntilTheThirdRowIsTop) {
  OpenPetStoreForm();
  Tvwo_PetStoreForm& form = *PetStoreForm;
  EXPECT_EQ(PetStore->Stock.size(), 14u);
  for (int i = 0; i < 5; ++i) form.Rows.Down();
  EXPECT_EQ(form.Rows.top, 2);
  // With five pets a row, row 2 starts at index 10, so column 3 shows the last of the 14.
  EXPECT_EQ(form.PetEntryAt(kPetShopMode, 3, 0).item, 52019);
  form.Choose(2);
  EXPECT_EQ(form.Figure.sprite, 20500);
  form.ClearChoice();
  EXPECT_EQ(form.Selection, 0);
}

// ---- Boarded pets and the game date ----

uint32_t Date(uint32_t year, uint32_t month, uint32_t day) {
  return year * 34560 + (month - 1) * 2880 + (day - 1) * 96;
}

TEST_F(PetStatusTest, GameDateTexts) {
  EXPECT_EQ(FormatGameDate(0, 1), " 1月 1日");
  EXPECT_EQ(FormatGameDate(0, 0), " 1月 1日子时0刻");
  // The 95 units are eleven double hours and seven quarters, the last moment of the day. Mode 9
  // gives the same full text as mode 0.
  EXPECT_EQ(FormatGameDate(Date(3, 12, 30) + 95, 9), "12月30日亥时7刻");
  EXPECT_EQ(FormatGameDate(Date(3, 12, 30), 2), "3");
  EXPECT_EQ(PadNumber(10), "10");
}

TEST_F(PetStatusTest, BoardingDaysAndFees) {
  SceneCtrl.Create();
  SceneCtrl->clockValue = Date(1, 4, 2);
  Tvwo_PetListForm form;
  // From day 28 to day 2 of the next month is 4 days in months of 30, and at 10 a day the fee is
  // 40. A boarding date after the clock gives -1.
  EXPECT_EQ(BoardingDays(Date(1, 3, 28), Date(1, 4, 2)), 4);
  EXPECT_EQ(form.Fee(Date(1, 3, 28)), 40);
  EXPECT_EQ(form.Fee(Date(1, 5, 1)), -1);
  EXPECT_EQ(BoardingDays(Date(0, 12, 30), Date(1, 1, 1)), 1);
  SceneCtrl->clockValue = Date(1, 4, 11);
  // Ten days have passed. Taming rises no further than 50, and a pet already at 60 is left as it
  // is.
  EXPECT_EQ(form.ShownTaming(45, Date(1, 4, 1)), 50);
  EXPECT_EQ(form.ShownTaming(60, Date(1, 4, 1)), 60);
  EXPECT_EQ(form.ShownTaming(20, Date(2, 4, 1)), 20);  // a later boarding counts 0 days
  EXPECT_EQ(form.ShownMood(10, Date(1, 4, 1)), 20);
}

TEST_F(PetStatusTest, TakingBackPaysTheFeeOrIsRefused) {
  SceneCtrl.Create();
  SceneCtrl->clockValue = Date(1, 4, 2);
  pet().boardedSince = Date(1, 3, 28);
  role().pets[2].inUse = 1;
  role().pets[2].itemId = 52001;
  role().pets[2].boardedSince = Date(1, 4, 2);  // boarded today: no fee
  // One short of the 40 owed for the first pet.
  role().money = 39;
  OpenPetListForm();
  EXPECT_EQ(PetListForm->Boarded, 2);
  PetListForm->TakeBack();
  EXPECT_EQ(NoticeTexts().back(), "银两不足,无法领取Q宝");
  EXPECT_TRUE(TakeRequests().empty());
  role().money = 40;
  PetListForm->Open();
  // The selection stops at both ends: going back from the first pet stays at 1, and the second
  // Next stays at 2.
  PetListForm->Previous();
  EXPECT_EQ(PetListForm->Selected, 1);
  PetListForm->Next();
  PetListForm->Next();
  EXPECT_EQ(PetListForm->Selected, 2);
  EXPECT_EQ(PetListForm->Figure.sprite, 20504);
  PetListForm->TakeBack();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 11, 2})});
}

}  // namespace
