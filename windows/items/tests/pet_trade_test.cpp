// The pet trade, the item selection of its partner and the pet windows' item picture.
#include <gtest/gtest.h>

#include "base/now_time.h"
#include "windows/items/item_rules.h"
#include "windows/items/item_select_form.h"
#include "windows/items/pets/pet_form.h"
#include "windows/items/pets/pet_trade_form.h"
#include "windows/tests/pet_fixture.h"

namespace {

// Most tests open a trade through Begin, drive the form as clicks or server messages would, then
// compare its fields, the role's bags and money, and the request bytes. TakeRequests also empties
// what it returns, so each later check sees just the requests sent since the last call.
class PetTradeTest : public PetWindowTest {
 protected:
  // The owner's id decides which side this client plays: 7 makes it the owner, 99 the partner. The
  // pet is item 52009 on both sides.
  void Begin(int32_t ownerId) {
    DefineItem(52009, 0, 0, 0, 40);
    PetTradeStatus status;
    status.kind = 52009;
    status.moodValue = 30;
    BeginPetTrade(ownerId, status, "Owner", "Partner");
  }
};

TEST_F(PetTradeTest, OnlyTheOwnersClientOffersThePet) {
  Begin(99);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(PetTradeForm->Side, Tvwo_PetTradeForm::kPartnerSide);
  Begin(7);
  // After the three leading bytes comes one six-byte record: the id low byte first (0x29, 0xCB is
  // 52009), two bytes of value, the count and a closing 1.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 23, 1, 0x29, 0xCB, 0, 0, 0, 1})});
  EXPECT_EQ(PetTradeForm->Side, Tvwo_PetTradeForm::kOwnerSide);
  EXPECT_EQ(PetTradeForm->Mood, 4);
  EXPECT_EQ(PetTradeForm->Figure.sprite, 20507);
}

TEST_F(PetTradeTest, ThePartnersConfirmationLocksTheOwnerAndItsWithdrawalUnlocks) {
  Begin(7);
  Tvwo_PetTradeForm& form = *PetTradeForm;
  form.PlayerConfirmed(true);
  EXPECT_EQ(form.Editable, 1);
  // The flag matters: true left the form editable, while false counts as the partner's
  // confirmation and locks it.
  form.PlayerConfirmed(false);
  EXPECT_EQ(form.Editable, 0);
  EXPECT_EQ(form.PartnerConfirmed, 1);
  form.PlayerWithdrew();
  EXPECT_EQ(form.Editable, 1);
  form.AskMoney();
  form.AddItems();
  // Both buttons are refused on the owner's side, hence the same notice twice.
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>(2, "拥有Q宝的交易方,无法使用此按钮!"));
}

TEST_F(PetTradeTest, OfferedItemsLeaveThePartnersBagAndCancelReturnsThem) {
  AddStacks(30001, 3);
  Begin(99);
  Tvwo_PetTradeForm& form = *PetTradeForm;
  // The values 1 to 3 tell the stacks apart, so each entry takes its own stack out of the bag.
  for (uint16_t v = 1; v <= 3; ++v) form.AddEntry(Tvwo_PetTradeForm::kPartnerSide, 30001, v, 1);
  EXPECT_EQ(role().CountItemById(30001), 0);
  EXPECT_EQ(form.Items.count, 7);  // two rows and five more
  form.ScrollDown();
  form.ScrollDown();
  // The second step changes nothing: with seven rows, the top row stops at 1.
  EXPECT_EQ(form.Items.top, 1);
  form.AddEntry(Tvwo_PetTradeForm::kOwnerSide, 52009, 0, 0);  // the owner's offer: no bag of ours
  EXPECT_EQ(form.PetCount, 1);
  // The pet is counted in PetCount alone, so the three offered stacks remain the whole ItemList.
  EXPECT_EQ(form.ItemList.size(), 3u);
  form.Cancel();
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(role().CountItemById(30001), 3);
  EXPECT_EQ(form.TradeReport, 0);
}

TEST_F(PetTradeTest, CompletingPaysTheOwnerAndGivesThePartnerThePet) {
  DefineItem(30001);
  Begin(7);
  role().money = 100;
  PetTradeForm->AddEntry(Tvwo_PetTradeForm::kPartnerSide, 30001, 1, 1);
  PetTradeForm->AddEntry(Tvwo_PetTradeForm::kOwnerSide, 52009, 0, 0);
  PetTradeForm->SetMoney(50);
  PetTradeForm->Complete();
  EXPECT_EQ(role().money, 150u);
  EXPECT_EQ(role().CountItemById(30001), 1);
  EXPECT_EQ(role().CountItemById(52009), 0);
  // The second trade starts from the 150 left by the first, so paying 50 as the partner brings the
  // role back to 100.
  Begin(99);
  PetTradeForm->AddEntry(Tvwo_PetTradeForm::kOwnerSide, 52009, 0, 0);
  PetTradeForm->SetMoney(50);
  PetTradeForm->Complete();
  EXPECT_EQ(role().money, 100u);
  EXPECT_EQ(role().CountItemById(52009), 1);
}

TEST_F(PetTradeTest, TakingBackAsksTheServerOnlyWhileEditable) {
  AddStacks(30001, 1);
  Begin(99);
  TakeRequests();
  PetTradeForm->AddEntry(Tvwo_PetTradeForm::kPartnerSide, 30001, 1, 1);
  PetTradeForm->PetPictureRightClicked(kPetTradeMode, 0, 0);
  // The third byte is 2 here, where an offer sends 1; the record names stack 30001 (0x31, 0x75)
  // with value 1 and count 1.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 23, 2, 0x31, 0x75, 1, 0, 1, 1})});
  PetTradeForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 22, 1})});
  // Confirm has ended editing, so the same click no longer sends anything.
  PetTradeForm->PetPictureRightClicked(kPetTradeMode, 0, 0);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetTradeTest, ListsStopAt350Entries) {
  Begin(7);
  for (int32_t i = 0; i < 351; ++i)
    PetTradeForm->AddEntry(Tvwo_PetTradeForm::kPartnerSide, 30001, uint16_t(i), 1);
  // The 351st entry must be refused by both the list and its counter, which have to stay in step.
  EXPECT_EQ(PetTradeForm->ItemList.size(), Tvwo_PetTradeForm::kMaxEntries);
  EXPECT_EQ(PetTradeForm->ItemCount, 350);
}

// ---- Item selection ----

TEST_F(PetTradeTest, SelectionRefusesUnstorableItemsAndHoldsOfferedSlots) {
  DefineItem(30003, 0, 0, 9);
  // The refused item takes slot 0, which puts the stack that may be offered in slot 1.
  role().AddItem(30003, 0, 0, 0);
  AddStacks(30001, 1);
  Tvwo_ItemSelectForm form;
  form.SelectTab(3);
  form.Offer(3, 0);
  EXPECT_EQ(NoticeTexts().back(), "此物品不可拍卖");
  EXPECT_EQ(form.OfferCount, 0);
  form.Offer(3, 1);
  // State 21 marks a bag slot as held by an offer; the item stays in the bag until the offer is
  // withdrawn or sent.
  EXPECT_EQ(role().bags[3][1].state, 21);
  EXPECT_EQ(form.PetEntryAt(kPetBagMode, 1, 0).state, 21);
  form.Withdraw(0, 0);
  EXPECT_EQ(role().bags[3][1].state, 0);
}

TEST_F(PetTradeTest, ATwentyFifthItemStaysInTheBag) {
  AddStacks(30001, 25);
  Tvwo_ItemSelectForm form;
  for (int32_t slot = 0; slot < 25; ++slot) form.Offer(3, slot);
  EXPECT_EQ(form.OfferCount, 24);
  // Slot 24 holds the twenty-fifth stack; its refused offer must not leave it marked as held.
  EXPECT_EQ(role().bags[3][24].state, 0);
  form.ReleaseAll();
  EXPECT_EQ(role().bags[3][0].state, 0);
}

TEST_F(PetTradeTest, OkSendsAllTwentyFourRecords) {
  AddStacks(30001, 2);
  Begin(99);
  TakeRequests();
  Tvwo_ItemSelectForm form;
  form.Offer(3, 0);
  form.Offer(3, 1);
  form.Confirm();
  std::string expected = Bytes({151, 23, 1, 0x31, 0x75, 1, 0, 1, 1, 0x31, 0x75, 2, 0, 1, 1});
  // The request has a fixed length: 3 leading bytes and 24 records of 6, 147 in all. The 22 unused
  // records are zero except for their closing 1.
  for (int i = 0; i < 22; ++i) expected += Bytes({0, 0, 0, 0, 0, 1});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{expected});
  // Sending also releases the held slots.
  EXPECT_EQ(role().bags[3][0].state, 0);
}

// ---- The item picture ----

TEST_F(PetTradeTest, ThePictureShowsTheItemAfterMoreThan400Ms) {
  AddStacks(54002, 1);
  OpenPetForm();
  Tvwo_PetItemImage* picture = nullptr;
  for (int32_t i = 0; i < PetForm->Children.Count(); ++i) {
    picture = dynamic_cast<Tvwo_PetItemImage*>(PetForm->Children.Get(i));
    if (picture && picture->Column == 0 && picture->Row == 0) break;
  }
  ASSERT_NE(picture, nullptr);
  picture->MouseEnter();
  // The wait must be exceeded: at exactly 400 nothing shows, at 401 the item does, and a further
  // Paint does not show it again.
  wb_NowTime += 400;
  picture->Paint();
  EXPECT_TRUE(kit->shown.empty());
  wb_NowTime += 1;
  picture->Paint();
  picture->Paint();
  ASSERT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(kit->shown[0].id, 54002);
}

TEST_F(PetTradeTest, AHeldBagSlotIsNotDrawnForSelection) {
  AddStacks(30001, 1);
  role().bags[3][0].state = 21;
  Tvwo_ItemSelectForm form;
  form.SelectTab(3);
  Tvwo_PetItemImage picture(nullptr, form, kPetBagMode, 0, 0, 0);
  EXPECT_EQ(picture.ShownEntry().item, 0);
  // Paint takes Locked and DragItem from the slot's current state, so the picture must be painted
  // again after the slot is released.
  picture.Paint();
  EXPECT_TRUE(picture.Locked);
  role().bags[3][0].state = 0;
  picture.Paint();
  EXPECT_FALSE(picture.Locked);
  EXPECT_EQ(picture.DragItem, 30001);
}

}  // namespace
