// The pet bank, its amount input and the pet's life-skill errands.
#include <gtest/gtest.h>

#include "ui/wb_edit.h"
#include "windows/items/pets/pet_bank_form.h"
#include "windows/items/pets/friend_search_pop.h"
#include "windows/items/pets/pet_life_skill_form.h"
#include "windows/tests/pet_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/pet_load.h"

namespace {

// Checks how items and money move between the role and the pet, and how errands are prepared. The
// tests put data into the role, the pet and the stored lists, open a window, and drive it through
// its own methods or mouse presses. Outcomes are read from the notices shown, from the raw
// requests handed over by TakeRequests, and from the role and pet data that the windows share. The
// amount tests reuse the bank fixture, while the errand tests start from a stronger pet that
// carries money.
class PetBankTest : public PetWindowTest {
 protected:
  void SetUp() override {
    PetWindowTest::SetUp();
    pet().strength = 60;
    pet().stamina = 60;  // capacity 20
  }
  Ttal_PetBankForm& OpenBank() {
    OpenPetBankForm();
    PetBankForm->ChangeTab(3);
    return *PetBankForm;
  }
};

// The rows hold five entries and the last row may become the top one. So 21 stacks fill five rows
// and give 4, five entries give 0, and the sixth entry, added below, gives 1 once UpdateBagRanges
// has run.
TEST_F(PetBankTest, HighestTopRowsFollowTheBagLengths) {
  AddStacks(30001, 21);
  DefineItem(10001, 0, 0, 0, 1);
  for (int i = 0; i < 5; ++i) role().AddItem(10001, uint16_t(i), 0, 0);
  Ttal_PetBankForm& bank = OpenBank();
  EXPECT_EQ(bank.HighestTopRow[1], 0);
  EXPECT_EQ(bank.HighestTopRow[2], 0);
  EXPECT_EQ(bank.HighestTopRow[3], 4);
  role().AddItem(10001, 9, 0, 0);
  bank.UpdateBagRanges();
  EXPECT_EQ(bank.HighestTopRow[1], 1);
}

// Give moves the stack out at once, leaving an empty bag cell and an entry in Load. Taking it back
// cancels the pair, so Send finds nothing to report and merely closes the window.
TEST_F(PetBankTest, GivingAndTakingBackTheSameItemSendsNothing) {
  AddStacks(30001, 1);
  Ttal_PetBankForm& bank = OpenBank();
  bank.Give(0, 0);
  EXPECT_EQ(bank.PetItemCount, 1);
  EXPECT_EQ(role().bags[3][0].id, 0);
  EXPECT_EQ(bank.Load[0].item, 30001);
  bank.Take(0, 0);
  bank.Send();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(PetBankForm);
}

TEST_F(PetBankTest, OkSendsTakenThenGiven) {
  AddStacks(30001, 1);
  PetLoadStore->bank[25] = {30002, 4, 1, 0, {}, 0, 0};  // group 1, place 0
  DefineItem(30002);
  Ttal_PetBankForm& bank = OpenBank();
  // Entry 25 of the stored list appears as column 1 of row 0, since the arguments are column first
  // and row second.
  bank.Take(1, 0);
  bank.Give(0, 0);
  bank.Send();
  // Item ids travel low byte first: 30002 is 0x7532 and becomes 0x32, 0x75. The taken list (29)
  // must go out ahead of the given list (28), although each is a request of its own.
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Bytes({151, 29, 0x32, 0x75, 4, 0, 1}),
                                                      Bytes({151, 28, 0x31, 0x75, 1, 0, 1})}));
}

TEST_F(PetBankTest, TheHundredAndFirstItemIsRefusedSilently) {
  for (PetItemEntry& e : PetLoadStore->bank) e = {30002, 1, 1, 0, {}, 0, 0};
  DefineItem(30002);
  AddStacks(30001, 1);
  // The raised strength keeps the pet's load from being the cause of the refusal, so that the full
  // list alone is tested.
  pet().strength = 200;
  Ttal_PetBankForm& bank = OpenBank();
  bank.Give(0, 0);
  EXPECT_TRUE(kit->notices.empty());
  EXPECT_EQ(role().bags[3][0].id, 30001);
}

TEST_F(PetBankTest, GiveRefusalsInOrder) {
  DefineItem(30003, 0, 0, 9);   // class 9 may not be stored
  DefineItem(30004, 0, 0, 10);  // class 10 may not be saved
  DefineItem(56001);            // a manual
  DefineItem(30005, 0, 25);     // heavier than the pet carries
  for (uint16_t id : {30003, 30004, 56001, 30005, 48013}) role().AddItem(id, 0, 0, 0);
  DefineItem(48013);
  role().AddItem(48013, 0, 0, 0);
  Ttal_PetBankForm& bank = OpenBank();
  // A refused item stays in its cell, so columns 0 to 4 still match the order of the five expected
  // notices. The fourth item weighs 25 against a capacity of 20.
  for (int c = 0; c < 5; ++c) bank.Give(c, 0);
  EXPECT_EQ(NoticeTexts(),
            (std::vector<std::string>{"此物品不可存放", "此物品不可储存", "秘笈手札只能存放于书柜",
                                      "宠物负重量不足", "此物品不可存放"}));
  // Column 0 still holds the class 9 item, yet the answer is now about sickness: the pet's
  // condition is checked before the item's class. The same holds for the low mood below.
  pet().sickness = 1;
  bank.Give(0, 0);
  EXPECT_EQ(NoticeTexts().back(), "宠物生病了无法帮你背负物品！");
  pet().sickness = 0;
  pet().mood = 4;
  bank.Give(0, 0);
  EXPECT_EQ(NoticeTexts().back(), "宠物难过中无法帮你背负物品！");
  EXPECT_EQ(bank.PetItemCount, 0);
}

TEST_F(PetBankTest, GivingAloneSendsTheGivenListAndMarksTheBackpack) {
  AddStacks(58205, 1);
  Ttal_PetBankForm& bank = OpenBank();
  bank.Give(0, 0);
  bank.Send();
  // 58205 is 0xE35D, hence the bytes 0x5D, 0xE3. Sending this item also sets extraBag on the pet
  // object, without waiting for a reply.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 28, 0x5D, 0xE3, 1, 0, 1})});
  EXPECT_EQ(petObject().extraBag, 1);
}

// A second stored item is enough to block the removal. The refusal does more than show a notice:
// it cancels the whole window.
TEST_F(PetBankTest, TheBackpackComesOffOnlyAlone) {
  PetLoadStore->bank[0] = {58205, 0, 1, 0, {}, 0, 0};
  PetLoadStore->bank[1] = {30002, 0, 1, 0, {}, 0, 0};
  DefineItem(58205);
  DefineItem(30002);
  Ttal_PetBankForm& bank = OpenBank();
  bank.Take(0, 0);
  EXPECT_EQ(NoticeTexts().back(), "取下宠物背包失败,请先清空宠物身上其他物品");
  EXPECT_FALSE(PetBankForm);  // cancelled
}

TEST_F(PetBankTest, TheMoneyIconOpensTheAmountInputAndItsDotsChooseTheMode) {
  Ttal_PetBankForm& bank = OpenBank();
  // A press at x 416 misses the icon and one at x 417 hits it.
  bank.MouseDown(0, 416, 80);
  EXPECT_FALSE(InputEditForm);
  bank.MouseDown(0, 417, 72);
  ASSERT_TRUE(InputEditForm);
  InputEditForm->MouseDown(0, 331, 291);
  EXPECT_EQ(bank.Withdraw, 1);
  // The two modes exclude each other, so choosing the deposit must clear the withdrawal. Both
  // flags live in the bank window, not in the input that sets them.
  InputEditForm->MouseDown(0, 432, 300);
  EXPECT_EQ(bank.Deposit, 1);
  EXPECT_EQ(bank.Withdraw, 0);
}

TEST_F(PetBankTest, ARoleOfThreeHundredItemsTakesNothing) {
  PetLoadStore->bank[0] = {30002, 1, 1, 0, {}, 0, 0};
  DefineItem(30002);
  AddStacks(30001, 300);
  Ttal_PetBankForm& bank = OpenBank();
  // With 300 stacks already held, Take has to refuse before it touches the list, which is why the
  // entry is still in Load afterwards.
  bank.Take(0, 0);
  EXPECT_EQ(NoticeTexts().back(), "空间不足");
  EXPECT_EQ(bank.Load[0].item, 30002);
}

TEST_F(PetBankTest, CancelUndoesGivenTakenAndBoth) {
  AddStacks(30001, 2);
  {
    Ttal_PetBankForm& bank = OpenBank();
    bank.Give(0, 0);
    bank.Give(1, 0);
    EXPECT_EQ(role().CountAllItems(), 0);
    bank.Cancel();
    EXPECT_EQ(role().CountAllItems(), 2);
  }
  PetLoadStore->bank[0] = {30002, 1, 1, 0, {}, 0, 0};
  DefineItem(30002);
  {
    // The old window is freed so that the next one loads its list from the changed store.
    PetBankForm.Free();
    Ttal_PetBankForm& bank = OpenBank();
    bank.Take(0, 0);
    EXPECT_EQ(role().CountAllItems(), 3);
    bank.Cancel();
    EXPECT_EQ(role().CountAllItems(), 2);
  }
  {
    PetBankForm.Free();
    Ttal_PetBankForm& bank = OpenBank();
    bank.Take(0, 0);
    bank.Give(0, 0);
    bank.Cancel();  // both lists hold items: both are undone
    // The total is 2 even before the undo, as one item came in and one went out. Only the counts
    // by id below show that the right items went back.
    EXPECT_EQ(role().CountAllItems(), 2);
    EXPECT_EQ(role().CountItemById(30002), 0);
    EXPECT_EQ(role().CountItemById(30001), 2);
  }
  EXPECT_TRUE(TakeRequests().empty());
}

// The stored backpack adds 20 to a capacity of 10, but just between opening and closing the bank.
// Code that reads the capacity at another moment gets the plain 10.
TEST_F(PetBankTest, TheBackpackCountsForTheCapacityWhileTheBankIsOpen) {
  pet().strength = 40;
  pet().stamina = 20;
  EXPECT_EQ(role().GetPetCarryCapacity(), 10);
  PetLoadStore->bank[3] = {58205, 0, 1, 0, {}, 0, 0};
  EXPECT_EQ(role().GetPetCarryCapacity(), 10);
  OpenPetBankForm();
  EXPECT_EQ(role().GetPetCarryCapacity(), 30);
  PetBankForm->Close();
  EXPECT_EQ(role().GetPetCarryCapacity(), 10);
}

class PetAmountTest : public PetBankTest {
 protected:
  // Opens whichever window is absent, so it can be called again after an accepted amount has
  // closed the input. After a refusal the input is still open and is used again.
  void Type(const std::string& amount, bool withdraw) {
    if (!PetBankForm) OpenPetBankForm();
    if (!InputEditForm) InputEditForm.Create();
    InputEditForm->ChooseWithdraw(withdraw);
    InputEditForm->Editor->SetText(amount);
    InputEditForm->OK();
  }
};

TEST_F(PetAmountTest, DepositUpToTheLimit) {
  role().money = 5000000;
  pet().money = 999000;
  // 999000 + 1001 is 1000001, one above the limit. The refusal empties the editor but leaves the
  // input open. The 1000 typed next lands exactly on 1000000 and is accepted.
  Type("1001", false);
  EXPECT_EQ(NoticeTexts().back(), "宠物金额上限已满");
  EXPECT_TRUE(InputEditForm);
  EXPECT_TRUE(InputEditForm->Editor->RawText.empty());
  Type("1000", false);
  // The amount is sent as four bytes, lowest first: 1000 is 0x03E8.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 31, 0xE8, 0x03, 0, 0})});
  EXPECT_FALSE(InputEditForm);
}

TEST_F(PetAmountTest, TheRolesWholeMoneyMayBeDeposited) {
  role().money = 500;
  pet().money = 0;
  // One more than the role owns is refused, while the exact sum of 500 passes, so the comparison
  // must not exclude equality.
  Type("501", false);
  EXPECT_EQ(NoticeTexts().back(), "玩家身上无足够金额！");
  EXPECT_TRUE(TakeRequests().empty());
  Type("500", false);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 31, 0xF4, 0x01, 0, 0})});
  EXPECT_FALSE(InputEditForm);
}

TEST_F(PetAmountTest, WithdrawRefusalsAndZero) {
  pet().money = 10;
  Type("11", true);
  EXPECT_EQ(NoticeTexts().back(), "宠物身上无那么多金额！");
  Type("", true);
  EXPECT_EQ(NoticeTexts().back(), "请输入正确数字");
  // A text with a letter in it leaves the editor empty.
  Type("1a", true);
  EXPECT_TRUE(InputEditForm->Editor->RawText.empty());
  role().money = 5999995;
  // The role would end up with 6000001, which is over its own limit, although the pet has the 6 to
  // give.
  Type("6", true);
  EXPECT_EQ(NoticeTexts().back(), "玩家金额上限已满");
  // Zero is neither an error nor a request: the input simply closes.
  Type("0", true);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(InputEditForm);
}

// ---- Errands ----

class PetErrandTest : public PetWindowTest {
 protected:
  void SetUp() override {
    PetWindowTest::SetUp();
    // High strength and stamina keep the load limit out of the way of the errand checks.
    pet().strength = 200;
    pet().stamina = 200;
    pet().money = 100;
  }
  // Marks a single skill as learnt and ready before opening, because the window picks its first
  // tab from these arrays.
  Ttal_PetLifeSkillForm& OpenErrands(int32_t skill) {
    petObject().lifeSkills[size_t(skill)] = 5;
    petObject().skillJobs[size_t(skill)] = 1;
    OpenPetLifeSkillForm(true);
    return *PetLifeSkillForm;
  }
};

TEST_F(PetErrandTest, PricesRoundHalvesToEven) {
  EXPECT_EQ(PetBuyPrice(10), 11u);
  // Selling yields seven tenths of the price: 10.5 becomes 10 and 17.5 becomes 18, each going to
  // the even neighbour. Buying costs a tenth more, so 10 becomes 11.
  EXPECT_EQ(PetSalePrice(15), 10u);
  EXPECT_EQ(PetSalePrice(25), 18u);
}

TEST_F(PetErrandTest, APetThatOnlyBuysOpensOnTheShopGoods) {
  DefineItem(11001, 10, 1, 1);
  DefineItem(11002, 10, 1, 3);  // not sellable: not in the goods
  Ttal_PetLifeSkillForm& form = OpenErrands(1);
  EXPECT_EQ(form.Tab, kBuyTab);
  EXPECT_EQ(form.PetEntryAt(kPetErrandSourceMode, 0, 0).item, 11001);
  EXPECT_EQ(form.PetEntryAt(kPetErrandSourceMode, 1, 0).item, 0);
  // Here ChangeTab takes a step, not a tab number as in the bank window. The next tab belongs to a
  // skill that is not learnt, so its source list is empty.
  form.ChangeTab(1);
  EXPECT_EQ(form.Learnt[size_t(form.Tab)], 0);
  EXPECT_EQ(form.PetEntryAt(kPetErrandSourceMode, 0, 0).item, 0);
  form.ChangeTab(-1);  // back to buying: the goods are loaded again
  EXPECT_EQ(form.PetEntryAt(kPetErrandSourceMode, 0, 0).item, 11001);
}

TEST_F(PetErrandTest, BuyingSpendsAndDraggingBackRefunds) {
  DefineItem(11001, 10, 1, 1);
  Ttal_PetLifeSkillForm& form = OpenErrands(1);
  // The price of 11 leaves the pet's 100 at once, giving 89, and PutBack returns it in full. A
  // second PutBack on the emptied cell does nothing and says nothing.
  form.ChooseFrom(0, 0);
  EXPECT_EQ(form.PetMoney, 89u);
  EXPECT_EQ(form.Total, 11u);
  EXPECT_EQ(form.PetEntryAt(kPetErrandChosenMode, 0, 0).item, 11001);
  form.PutBack(0, 0);
  EXPECT_EQ(form.PetMoney, 100u);
  EXPECT_EQ(form.Total, 0u);
  EXPECT_EQ(form.PetEntryAt(kPetErrandSourceMode, 0, 0).item, 11001);
  form.PutBack(0, 0);
  EXPECT_TRUE(kit->notices.empty());
}

TEST_F(PetErrandTest, ASaleReachingTheMoneyLimitIsRefused) {
  DefineItem(30001, 10, 1, 1);
  // The first sale brings 7 and reaches exactly 1000000, which is still allowed. The second would
  // make 1000007 and is refused, so the request lists a single item.
  pet().money = 1000000 - 7;
  PetLoadStore->errand[0] = {30001, 1, 1, 0, {}, 0, 0};
  PetLoadStore->errand[34] = {30001, 2, 1, 0, {}, 0, 0};
  petObject().jobTimeDone = 5000;
  Ttal_PetLifeSkillForm& form = OpenErrands(0);
  EXPECT_EQ(form.Tab, kSellTab);
  EXPECT_FALSE(form.NameEditor->Visible);
  form.ChooseFrom(0, 0);
  EXPECT_EQ(form.Total, 7u);  // exactly 1000000
  form.ChooseFrom(1, 0);
  EXPECT_EQ(NoticeTexts().back(), "宠物金额上限已满,请先提领出宠物身上金额");
  form.Send();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes({151, 30, 1, 0x31, 0x75, 1, 0, 1})});
  EXPECT_EQ(petObject().skillJobs[0], 1);
  EXPECT_EQ(petObject().jobTimeDone, 0u);
  EXPECT_EQ(NoticeTexts().back(), "Q宝帮忙贩卖物品中....");
}

TEST_F(PetErrandTest, DeliveringNeedsAKnownNameAndChosenItems) {
  PlayerManager.Create();
  const int32_t index = PlayerManager->AddPlayer(555);
  PlayerManager->GetPlayer(index)->name = "Friend";
  Ttal_PetLifeSkillForm& form = OpenErrands(4);
  EXPECT_EQ(form.Tab, kDeliverTab);
  EXPECT_TRUE(form.NameEditor->Visible);
  form.Send();
  EXPECT_EQ(NoticeTexts().back(), "名称输入错误，或此人不在线上，请重新输入！");
  EXPECT_TRUE(PetLifeSkillForm);
  // The name is matched without regard to case, as the player is called "Friend". It is checked
  // before the items, so the missing choice is reported only now.
  form.NameEditor->SetText("friend");
  form.Send();
  EXPECT_EQ(NoticeTexts().back(), "你没点选物品");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PetErrandTest, AnEmptyDepositClosesWithoutARequest) {
  Ttal_PetLifeSkillForm& form = OpenErrands(2);
  // Cleared after opening, so that the last check can show that an empty Send does not start the
  // job.
  petObject().skillJobs[2] = 0;
  form.Send();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(PetLifeSkillForm);
  EXPECT_EQ(petObject().skillJobs[2], 0);
}

TEST_F(PetErrandTest, ANewFriendPopUpReplacesTheLastAndLongNamesStayBounded) {
  kit->friendNames = {std::string(200, 'a'), "b"};
  Ttal_PetLifeSkillForm& form = OpenErrands(5);
  form.OpenFriendList();
  form.OpenFriendList();
  ASSERT_NE(form.FriendPop, nullptr);
  form.SelectFriend(0);
  // The friend's 200 letters must be cut to what the name field holds.
  EXPECT_LE(form.NameEditor->RawText.size(), 16u);
  form.SelectFriend(2);  // past the list
  EXPECT_EQ(form.FriendPop->RowAt(4, 22), 0);
  // Rows repeat every 20 pixels and row 0 covers y 22 to 38, so y 178 is the last line of row 7.
  // Just below a row, as at y 39, lies a gap that selects nothing.
  EXPECT_EQ(form.FriendPop->RowAt(132, 38 + 20 * 7), 7);
  EXPECT_EQ(form.FriendPop->RowAt(133, 22), -1);
  EXPECT_EQ(form.FriendPop->RowAt(10, 39), -1);
  form.Close();
  EXPECT_FALSE(PetLifeSkillForm);
}

}  // namespace
