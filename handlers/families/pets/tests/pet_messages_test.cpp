// Message 183: mercenaries, Q-pet records and reactions, the pet trade, carried items, errands,
// outings, the little ghost and the poison mines.
#include "handlers/families/pets/pet_messages.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/now_time.h"
#include "battle/stage/battle_screen.h"
#include "handlers/tests/pet_fixture.h"
#include "tests/support/item_defs.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_label.h"
#include "windows/items/pets/pet_list_form.h"
#include "windows/items/pets/pet_trade_form.h"
#include "windows/items/use/ghost_form.h"
#include "world/men/followers/pet.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/scene/scene_ctrl.h"

namespace {

// A mercenary list entry: [kind number][name length][name][kind][values 1..3][action mode].
std::string MercenaryEntryBytes(uint8_t kindNumber, const std::string& name, uint8_t kind = 3) {
  // An entry is 16 bytes plus the name. The kind number is added to 43000 to give the record id,
  // so 1 is read back as 43001 and 10 as 43010.
  return Bytes{kindNumber}
      .U8(uint8_t(name.size()))
      .Raw(name)
      .U8(kind)
      .I32(10)
      .I32(20)
      .I32(30)
      .U8(1)
      .str();
}

// A pet list record of 50 + n bytes.
std::string PetListRecord(uint16_t id, const std::string& name, uint8_t moodValue,
                          uint8_t sickness) {
  // The fixed values are told apart on reading back: 500 is checked as growth, 777 as
  // boardedSince, and the last six numbers as lifeSkills in order.
  return Bytes{0}
      .U16(id)
      .U8(uint8_t(name.size()))
      .Raw(name)
      .U8(7)
      .I32(500)
      .U8(60)
      .U8(5)
      .U8(11)
      .U8(12)
      .U8(13)
      .U8(14)
      .U8(moodValue)
      .U8(sickness)
      .U8(3)
      .U32(777)
      .I32(40)
      .I32(1)
      .I32(2)
      .I32(3)
      .I32(4)
      .I32(5)
      .I32(6)
      .str();
}

class MercenaryTest : public PetFamilyTest {
 protected:
  // Records are used from index 1, as selectedMercenary 0 means none is chosen. The numbered names
  // let a test see which record moved where.
  void UseAllRecords() {
    for (int32_t n = 1; n <= 4; ++n) {
      wb_Role1->mercenaries[size_t(n)].inUse = 1;
      wb_Role1->mercenaries[size_t(n)].name = "M" + std::to_string(n);
    }
  }
};

// The second byte is the result, 1 for success and 2 for failure. The number after it is the new
// total of money, not a change, and it is stored even when no record is free.
TEST_F(MercenaryTest, HiringWithAllRecordsInUseChangesOnlyTheMoney) {
  UseAllRecords();
  const auto before = wb_Role1->mercenaries;
  Pet(1, Bytes{0, 1}.I32(4321).Raw("刀客").str());
  EXPECT_EQ(wb_Role1->money, 4321u);
  for (int32_t n = 1; n <= 4; ++n) EXPECT_EQ(wb_Role1->mercenaries[size_t(n)].inUse, 1);
  EXPECT_EQ(CloseBox(), "雇用佣兵刀客成功,欲使用佣兵请至佣兵商人处领取");
  // With a free record the first free one is marked; a failure sets the money only.
  wb_Role1->mercenaries[3].inUse = 0;
  // Two records are freed so that the choice shows: record 3 must be taken and record 4 left free.
  wb_Role1->mercenaries[4].inUse = 0;
  Pet(1, Bytes{0, 1}.I32(100).Raw("x").str());
  EXPECT_EQ(wb_Role1->mercenaries[3].inUse, 1);
  EXPECT_EQ(wb_Role1->mercenaries[4].inUse, 0);
  CloseBox();
  Pet(1, Bytes{0, 2}.I32(90).Raw("x").str());
  EXPECT_EQ(wb_Role1->money, 90u);
  EXPECT_EQ(CloseBox(), "雇用佣兵x失败!");
}

// Dismissing record 2 closes the gap by moving M3 and M4 down one place. The selection is a record
// number, so it must drop from 3 to 2 to stay on M3.
TEST_F(MercenaryTest, DismissingKeepsTheSelectedMercenarySelected) {
  UseAllRecords();
  wb_Role1->selectedMercenary = 3;
  Pet(5, Bytes{2, 1});
  EXPECT_EQ(wb_Role1->selectedMercenary, 2);
  EXPECT_EQ(wb_Role1->mercenaries[2].name, "M3");
  EXPECT_EQ(wb_Role1->mercenaries[3].name, "M4");
  EXPECT_EQ(wb_Role1->mercenaries[4].inUse, 0);
  EXPECT_EQ(CloseBox(), "解雇佣兵成功");
  // Record 2 is now the selected one itself, so its dismissal leaves nothing selected instead of
  // passing the selection to the record that moves in.
  Pet(5, Bytes{2, 1});
  EXPECT_EQ(wb_Role1->selectedMercenary, 0);
  CloseBox();
  // A failure and a smaller number change nothing of the selection.
  wb_Role1->selectedMercenary = 1;
  Pet(5, Bytes{2, 2});
  EXPECT_EQ(CloseBox(), "解雇佣兵失败");
  // The dismissed record 2 lies behind the selected record 1, so no shift reaches the selection.
  Pet(5, Bytes{2, 1});
  EXPECT_EQ(wb_Role1->selectedMercenary, 1);
}

// An empty list still has to end the waiting effect, whatever the mode. Modes 2 and 3 each have
// their own notice, while mode 1 clears effectBusy silently.
TEST_F(MercenaryTest, AnEmptyListTellsByTheWindowModeAndEndsTheEffect) {
  struct Case {
    uint8_t mode;
    Strings notices;
  } cases[] = {{2, {"目前无多余佣兵可供领取...@0"}}, {3, {"目前无佣兵可解雇@0"}}, {1, {}}};
  for (const Case& c : cases) {
    mercenaryMode = c.mode;
    // Set again on each pass because the message of the pass before has cleared it.
    SceneCtrl->effectBusy = true;
    Pet(3, Bytes{0});
    // The mode is a uint8_t, which a stream would print as a character, hence the cast.
    EXPECT_EQ(TakeColouredNotices(), c.notices) << int(c.mode);
    EXPECT_FALSE(SceneCtrl->effectBusy);
  }
  // The refreshing list of count 0 says nothing.
  mercenaryMode = 2;
  SceneCtrl->effectBusy = true;
  Pet(7, Bytes{0});
  EXPECT_TRUE(TakeColouredNotices().empty());
  EXPECT_TRUE(SceneCtrl->effectBusy);
}

// Messages 3 and 7 carry the same list and fill the same records. They differ in what follows: 3
// shows the window and 7 hides it later. The entries reach the window before either step.
TEST_F(MercenaryTest, ListsFillTheRecordsAndTheWindow) {
  Pet(3, Bytes{2}.Raw(MercenaryEntryBytes(1, "甲")).Raw(MercenaryEntryBytes(10, "乙")).str());
  EXPECT_EQ(TakeCalls(), (Strings{"SetEntries 43001:甲 43010:乙", "ShowMode"}));
  const RoleMercenary& second = wb_Role1->mercenaries[2];
  EXPECT_EQ(second.id, 43010);
  EXPECT_EQ(second.name, "乙");
  EXPECT_EQ(second.values, (std::array<int32_t, 3>{10, 20, 30}));
  EXPECT_EQ(second.inUse, 1);
  Pet(7, Bytes{1}.Raw(MercenaryEntryBytes(2, "丙")).str());
  EXPECT_EQ(TakeCalls(), (Strings{"SetEntries 43002:丙", "HideLater"}));
  // A fifth entry: four stored, the window neither shown nor hidden.
  std::string five;
  for (uint8_t k = 1; k <= 5; ++k) five += MercenaryEntryBytes(k, "N" + std::to_string(k));
  // The range error comes only at the fifth entry, after four are stored. The window still
  // receives those four, but the error keeps ShowMode from being reached.
  EXPECT_THROW(Pet(3, Bytes{5}.Raw(five).str()), RangeError);
  EXPECT_EQ(TakeCalls(), (Strings{"SetEntries 43001:N1 43002:N2 43003:N3 43004:N4"}));
  EXPECT_EQ(wb_Role1->mercenaries[4].name, "N4");
  // Kind number 11 is not a hireable kind.
  EXPECT_THROW(Pet(3, Bytes{1}.Raw(MercenaryEntryBytes(11, "x")).str()), RangeError);
  // The rejected entry was the first, so the window is handed an empty list, and again it is not
  // shown.
  EXPECT_EQ(TakeCalls(), Strings{"SetEntries"});
}

// With nothing selected the received 9, 1, 2, 3 are not passed on and the window's line gets
// zeros. Once record 2 is selected, the record, the own man's player and the window all take them.
TEST_F(MercenaryTest, ValuesGoToTheSelectedRecordAndTheWindowsFirstLine) {
  UseAllRecords();
  mercenaryFormExists = true;
  Pet(8, Bytes{9}.I32(1).I32(2).I32(3).str());
  EXPECT_EQ(TakeCalls(), Strings{"SetFirstEntryValues 0 0 0 0"});
  wb_Role1->selectedMercenary = 2;
  Pet(8, Bytes{9}.I32(1).I32(2).I32(3).str());
  EXPECT_EQ(wb_Role1->mercenaries[2].kind, 9);
  EXPECT_EQ(ManManager->ownMan->player->mercenaryValues, (std::array<int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(TakeCalls(), Strings{"SetFirstEntryValues 9 1 2 3"});
}

TEST_F(MercenaryTest, CompanionsOfMenOnTheMap) {
  Twb_Man& other = AddMan(kOtherId, "Him");
  const std::string name = Bytes().Raw("保镖").Zeros(6).str();
  // Two entries of 16 bytes each: man id, companion id and a ten-byte name padded with zeros. No
  // man 999 was added to the map, so the second entry has nobody to apply to and must do no harm.
  Pet(9, Bytes().I32(kOtherId).U16(43002).Raw(name).I32(999).U16(43003).Raw(name).str());
  ASSERT_NE(other.Carriage(Twb_Man::kNamedCarriage), nullptr);
  Pet(9, Bytes().I32(kOtherId).U16(0).Zeros(10).str());
  EXPECT_EQ(other.Carriage(Twb_Man::kNamedCarriage), nullptr);
  // Companion id 0 removes the companion. Sending it again checks that removal from a man who has
  // none is accepted.
  Pet(9, Bytes().I32(kOtherId).U16(0).Zeros(10).str());
  EXPECT_EQ(other.Carriage(Twb_Man::kNamedCarriage), nullptr);
}

class PetRecordTest : public PetFamilyTest {};

// The cases sit on the edges of the mood ranges: 24 gives 3, 75 gives 0 and 76 gives 2. For 25 and
// 101 the record ends with the 4 it was given beforehand.
TEST_F(PetRecordTest, MoodAndSicknessFollowTheReceivedValues) {
  struct Case {
    uint8_t moodValue;
    uint8_t mood;
  } cases[] = {{24, 3}, {25, 4}, {75, 0}, {76, 2}, {101, 4}};
  for (const Case& c : cases) {
    wb_Role1->pets[1].mood = 4;
    wb_Role1->pets[1].sickness = 1;
    Pet(22, Bytes{1}.Raw(PetListRecord(52003, "咪咪", c.moodValue, 2)).str());
    EXPECT_EQ(wb_Role1->pets[1].mood, c.mood) << int(c.moodValue);
    // The message carries sickness 2, yet the 1 set beforehand stays.
    EXPECT_EQ(wb_Role1->pets[1].sickness, 1);
  }
  const RolePet& pet = wb_Role1->pets[1];
  EXPECT_EQ(pet.itemId, 52003);
  EXPECT_EQ(pet.name, "咪咪");
  EXPECT_EQ(pet.growth, 500);
  EXPECT_EQ(pet.boardedSince, 777u);
  EXPECT_EQ(pet.lifeSkills, (std::array<int32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(pet.inUse, 1);
}

// Messages 12 and 22 both store pet records from index 1 on. Records that are absent altogether
// are tolerated, while one that breaks off in the middle raises a range error.
TEST_F(PetRecordTest, ListsStoreWhatArrivesAndOnlyTheShownOneOpensTheWindow) {
  Pet(12, Bytes{0});
  EXPECT_EQ(wb_Role1->pets[1].inUse, 0);
  EXPECT_FALSE(PetListForm);
  // A count larger than the records sent stores those that came.
  Pet(12,
      Bytes{3}.Raw(PetListRecord(52001, "a", 50, 0)).Raw(PetListRecord(52002, "b", 50, 0)).str());
  EXPECT_EQ(wb_Role1->pets[2].itemId, 52002);
  EXPECT_EQ(wb_Role1->pets[3].inUse, 0);
  EXPECT_TRUE(PetListForm);
  // A record cut short drops the rest of the message and leaves that record as it was.
  const std::string cut = PetListRecord(52009, "c", 50, 0).substr(0, 30);
  // The full record has 51 bytes and is cut to 30. The first record, 52005, is already stored when
  // the error comes, and record 2 keeps 52002 because a partial record is not written.
  EXPECT_THROW(Pet(22, Bytes{2}.Raw(PetListRecord(52005, "d", 50, 0)).Raw(cut).str()), RangeError);
  EXPECT_EQ(wb_Role1->pets[1].itemId, 52005);
  EXPECT_EQ(wb_Role1->pets[2].itemId, 52002);
  // A sixth record is malformed.
  std::string six;
  for (int i = 0; i < 6; ++i) six += PetListRecord(52001, "e", 50, 0);
  EXPECT_THROW(Pet(22, Bytes{6}.Raw(six).str()), RangeError);
}

// Messages 11, 16 and 24 do not name a record but work on selectedPet, so while it is 0 the pet
// must keep its name, learning and item id.
TEST_F(PetRecordTest, SettersAimedAtTheChosenPetWaitForOne) {
  GivePet(1, "Old", false);
  Pet(11, Bytes{1}.Raw("NewName").Zeros(3).str());
  Pet(16, Bytes{1, 1, 30}.str());
  Pet(24, Bytes{1}.I32(2).Zeros(9).U16(52009).Zeros(28).Raw("X").str());
  EXPECT_EQ(wb_Role1->pets[1].name, "Old");
  EXPECT_EQ(wb_Role1->pets[1].learning, 0);
  EXPECT_EQ(wb_Role1->pets[1].itemId, 52001);
  wb_Role1->selectedPet = 1;
  // After the result byte come pairs of attribute number and value: here attribute 1, learning,
  // takes 30, and a second pair follows.
  Pet(16, Bytes{1, 1, 30, 5, 10}.str());
  EXPECT_EQ(wb_Role1->pets[1].learning, 30);
  Pet(11, Bytes{1}.Raw("NewName").Zeros(3).str());
  EXPECT_EQ(wb_Role1->pets[1].name, "NewName");
  // The result is told either way.
  EXPECT_EQ(TakeColouredNotices(), (Strings{"更改Q宝名称成功!@0", "更改Q宝名称成功!@0"}));
  // Result 2 means failure, but the pair after it is still applied: attribute 4, speed, becomes 9
  // although the box reports that growth failed.
  Pet(16, Bytes{2, 4, 9}.str());
  EXPECT_EQ(wb_Role1->pets[1].speed, 9);
  EXPECT_EQ(CloseBox(), "Q宝成长失败!");
}

TEST_F(PetRecordTest, BuyingAndAbandoningSpeakOfTheTradeWhileOneRuns) {
  GivePet(1, "A", false);
  Pet(10, Bytes{0, 1}.I32(800).str());
  // Record 1 is taken, so the bought pet goes to record 2 and becomes the selected one.
  EXPECT_EQ(wb_Role1->pets[2].inUse, 1);
  EXPECT_EQ(wb_Role1->selectedPet, 2);
  EXPECT_EQ(wb_Role1->money, 800u);
  PetTradeForm.Create();
  // This flag changes the wording of the next success from a purchase to a completed trade. The
  // message resets it, so the failure sent afterwards is worded as a plain purchase again.
  PetTradeForm->TradeReport = 1;
  Pet(10, Bytes{0, 1}.I32(700).str());
  EXPECT_EQ(PetTradeForm->TradeReport, 0);
  Pet(10, Bytes{0, 2}.I32(650).str());
  EXPECT_EQ(TakeColouredNotices(), (Strings{"购买Q宝成功!@2", "完成Q宝交易!@2", "购买Q宝失败!@1"}));
  PetTradeForm.Free();
}

// The byte 1 in message 15 is the result, not a record number. The pet that goes is the selected
// one, B in record 2, so C moves down from record 3 and the selection is cleared.
TEST_F(PetRecordTest, AbandoningEmptiesTheRecordAndTheCarriedItems) {
  GivePet(1, "A", false);
  GivePet(2, "B", true);
  GivePet(3, "C", false);
  // Carried items are held in two tables and a pending list, and they go with the pet. All of them
  // are filled here, and the weight set to 5, so that anything left behind shows.
  PetLoadStore->bank[0] = {30001, 1, 1, 0, {}, 0, 0};
  PetLoadStore->errand[0] = {30001, 1, 1, 0, {}, 0, 0};
  PetLoadStore->bankWeight = 5;
  PetLoadStore->pendingGiven.push_back({30002, 1, 1, 0, {}, 0, 0});
  Pet(15, Bytes{1});
  EXPECT_EQ(wb_Role1->pets[2].name, "C");
  EXPECT_EQ(wb_Role1->pets[3].inUse, 0);
  EXPECT_EQ(wb_Role1->selectedPet, 0);
  EXPECT_EQ(PetLoadStore->bank[0].item, 0);
  EXPECT_EQ(PetLoadStore->errand[0].item, 0);
  EXPECT_EQ(PetLoadStore->bankWeight, 0);
  EXPECT_TRUE(PetLoadStore->pendingGiven.empty());
  EXPECT_EQ(CloseBox(), "抛弃Q宝成功!");
}

TEST_F(PetRecordTest, ChoosingGivesTheOwnManThePet) {
  GivePet(2, "Bao", false);
  wb_Role1->pets[2].learning = 44;
  Pet(14, Bytes{2});
  ASSERT_NE(ManManager->ownMan->pet, nullptr);
  EXPECT_EQ(ManManager->ownMan->pet->name, "Bao");
  EXPECT_EQ(ManManager->ownMan->pet->learning, 44);
  // There are five pet records, so number 6 is out of range.
  EXPECT_THROW(Pet(14, Bytes{6}), RangeError);
}

// Seven messages yield five notices, so some of them are silent. The expected list holds only
// those that speak, in the order of sending.
TEST_F(PetRecordTest, ReactionsWorkLinesAndPetsOfMen) {
  GivePet(1, "Bao", true);
  Pet(17, Bytes{1});
  Pet(26, Bytes{1});
  Pet(18, Bytes{2});
  Pet(32, Bytes{2, 7});
  Pet(32, Bytes{3, 2});
  Pet(32, Bytes{10, 0});
  Pet(32, Bytes{0, 11});
  EXPECT_EQ(TakeColouredNotices(),
            (Strings{"Bao吃完食物后,一脸满足的样子@2", "Bao经过一夜的休息,精神饱满,活泼乱跳的@2",
                     "@0", "Bao@0", "Bao在矿区上面跳来跳去，岩石好像产生了些裂痕@0"}));
  Twb_Man& other = AddMan(kOtherId, "Him");
  Pet(23, Bytes().I32(kOtherId).U16(52004).Raw("Wang").str());
  ASSERT_NE(other.pet, nullptr);
  EXPECT_EQ(other.pet->name, "Wang");
  // For message 23 pet id 0 takes the man's pet away. The name has no length byte and runs to the
  // end of the body.
  Pet(23, Bytes().I32(kOtherId).U16(0).str());
  EXPECT_EQ(other.pet, nullptr);
  EXPECT_THROW(Pet(23, Bytes().I32(-5).U16(1).str()), RangeError);
}

class PetItemTest : public PetFamilyTest {
 protected:
  void SetUp() override {
    PetFamilyTest::SetUp();
    // The weights are needed because bankWeight is summed from the item definitions: one 30001
    // adds 2.
    DefineTestItem({.id = 30001, .kind = 20, .weight = 2});
    DefineTestItem({.id = 30002, .kind = 20, .weight = 3});
  }
};

// Both tables are filled row by row but stored column by column. A bank column has 25 cells, so
// the second entry lands at index 25. An errand column has 34, so it lands at 34.
TEST_F(PetItemTest, CarriedItemsFillBothTables) {
  std::string list;
  for (int i = 0; i < 101; ++i) list += PetItem(30001, uint16_t(i + 1), 1);
  Pet(35, list);
  const PetLoad& load = *PetLoadStore;
  // Row by row: the second entry is in the second column of the first row.
  EXPECT_EQ(load.bank[25].value, 2);
  EXPECT_EQ(load.errand[34].value, 2);
  EXPECT_TRUE(std::all_of(load.bank.begin(), load.bank.end(),
                          [](const PetItemEntry& e) { return e.item != 0; }));
  // 101 entries of weight 2 make 202. With columns of 25 and no empty cell left, the bank cannot
  // have a cell for every entry, yet the weight counts them all.
  EXPECT_EQ(load.bankWeight, 202);
  EXPECT_EQ(std::count_if(load.errand.begin(), load.errand.end(),
                          [](const PetItemEntry& e) { return e.item != 0; }),
            101);
  // The last row of table B: entries 100 and 101, its third cell free.
  EXPECT_EQ(load.errand[33].value, 100);
  // Entry 101 has row 33 and column 1, counted from 0, so its index is 34 + 33 = 67. The free
  // third cell is 68 + 33 = 101.
  EXPECT_EQ(load.errand[67].value, 101);
  EXPECT_EQ(load.errand[101].item, 0);
}

TEST_F(PetItemTest, PutAndTakeSettleThePendingLists) {
  PetLoadStore->pendingGiven.push_back({30002, 1, 1, 0, {}, 0, 0});
  // An empty body is the refusal. The pending entry stays in its list and only the failure is
  // told.
  Pet(36);
  EXPECT_EQ(PetLoadStore->pendingGiven.size(), 1u);
  EXPECT_EQ(TakeColouredNotices(), Strings{"将物品放于宠物身上失败@2"});
  KeepPendingPetItems(28, PetItem(30002, 1, 1) + PetItem(30001, 4, 1) + "x");
  // Two entries, not three: the new request does not add to the old one, and the stray "x" is too
  // short to form a record.
  EXPECT_EQ(PetLoadStore->pendingGiven.size(), 2u);
  wb_Role1->AddItem(30001, 4, 1, 0);
  Pet(36, PetItem(30001, 4, 1));
  // The answer names only 30001, but the whole pending list is dropped, including 30002, which was
  // not confirmed and enters neither table.
  EXPECT_TRUE(PetLoadStore->pendingGiven.empty());
  EXPECT_EQ(PetLoadStore->bank[0].item, 30001);
  EXPECT_EQ(PetLoadStore->errand[0].item, 30001);
  EXPECT_EQ(PetLoadStore->bankWeight, 2);
  EXPECT_EQ(TakeColouredNotices(), Strings{"已成功将物品放于宠物身上@2"});
  Pet(37, PetItem(30001, 4, 1));
  EXPECT_EQ(PetLoadStore->bank[0].item, 0);
  EXPECT_EQ(PetLoadStore->errand[0].item, 0);
  EXPECT_EQ(PetLoadStore->bankWeight, 0);
  EXPECT_EQ(TakeColouredNotices(), Strings{"已成功从宠物身上取回物品@2"});
}

// In message 38 the first byte is the errand, 1 selling, 2 buying and 6 searching for a person,
// and the second is its result.
TEST_F(PetItemTest, ErrandResults) {
  GivePet(1, "Bao", true);
  wb_Role1->pets[1].money = 500;
  wb_Role1->GivePetToOwnMan(52001);
  Tvwo_Pet& pet = *ManManager->ownMan->pet;
  // The same item sits at index 1 in one table and index 0 in the other, so it has to be found by
  // its contents in each.
  PetLoadStore->bank[1] = {30001, 1, 1, 0, {}, 0, 0};
  PetLoadStore->errand[0] = {30001, 1, 1, 0, {}, 0, 0};
  pet.skillJobs[0] = 1;
  pet.outWandering = 1;
  // A sale that brings less than the pet had prints a negative gain.
  Pet(38, Bytes{1, 1}.I32(450).Raw(PetItem(30001, 1, 1)).str());
  // The message gives the pet's new total, and the notice tells the difference: 450 - 500 = -50.
  EXPECT_EQ(wb_Role1->pets[1].money, 450);
  EXPECT_EQ(PetLoadStore->bank[1].item, 0);
  EXPECT_EQ(PetLoadStore->errand[0].item, 0);
  EXPECT_EQ(pet.goodSpirits, 1);
  EXPECT_EQ(pet.skillJobs[0], 0);
  EXPECT_EQ(pet.outWandering, 0);
  Pet(38, Bytes{2, 2});
  EXPECT_EQ(pet.goodSpirits, 0);
  Pet(38, Bytes{6, 3});
  EXPECT_EQ(pet.goodSpirits, 1);
  EXPECT_EQ(TakeColouredNotices(), (Strings{"Q宝卖掉物品带回来-50元。@2", "Q宝没买到你要的物品！@2",
                                            "你要找的人跟你同场景@2"}));
}

TEST_F(PetItemTest, SearchResultsRecordWhereThePersonIs) {
  AddPlayer(kOtherId, "Far");
  wb_NowTime = 4242;
  Pet(38, Bytes{6, 1}.I32(kOtherId).U16(9820).I32(300).I32(400).str());
  // For a map overseas the received 300 and 400 are replaced by -2000, so that no point is shown
  // on the map. The time of the find is recorded all the same.
  EXPECT_EQ(SceneCtrl->foundPerson.x, -2000);
  EXPECT_EQ(SceneCtrl->foundPerson.y, -2000);
  EXPECT_EQ(SceneCtrl->foundPerson.time, 4242u);
  Pet(38, Bytes{6, 1}.I32(kOtherId).U16(1001).I32(300).I32(400).str());
  EXPECT_EQ(SceneCtrl->foundPerson.map, 1001);
  EXPECT_EQ(SceneCtrl->foundPerson.x, 300);
  EXPECT_EQ(TakeColouredNotices(),
            (Strings{"你的宠物已成功找到Far行踪  但此人正在海外 位置将不会显示于地图@2",
                     "你的宠物已成功找到Far行踪  位置将显示于地图(用绿点表示)@2"}));
}

// Map 9825 still counts as overseas and 9826 no longer does. The farm maps keep their coordinates
// but name the area instead, and for 9521 that name is blank. No player is added here, so the
// notices lack the person's name too.
TEST_F(PetItemTest, TheSearchsEndingFollowsTheMap) {
  struct Case {
    uint16_t map;
    int32_t x;
    std::string ending;
  } cases[] = {
      {9801, -2000, "但此人正在海外 位置将不会显示于地图"},
      {9825, -2000, "但此人正在海外 位置将不会显示于地图"},
      {10404, -2000, "但此人正在海外 位置将不会显示于地图"},
      {9826, 300, "位置将显示于地图(用绿点表示)"},
      {9501, 300, "此人正在张家小屋的耕种区"},
      {9521, 300, "此人正在的耕种区"},
  };
  for (const Case& c : cases) {
    Pet(38, Bytes{6, 1}.I32(kOtherId).U16(c.map).I32(300).I32(400).str());
    EXPECT_EQ(SceneCtrl->foundPerson.x, c.x) << c.map;
    EXPECT_EQ(TakeColouredNotices(), Strings{"你的宠物已成功找到行踪  " + c.ending + "@2"})
        << c.map;
  }
}

TEST_F(PetItemTest, TradeStates) {
  // Sent before the trade window exists, so the handler must cope with its absence.
  Pet(31, Bytes{1}.I32(kOwnId).str());
  PetTradeForm.Create();
  AddPlayer(kOtherId, "Him");
  // The own id must not count as the partner's confirmation, and it prints nothing: the notices
  // below begin with Him.
  Pet(31, Bytes{1}.I32(kOwnId).str());
  EXPECT_EQ(PetTradeForm->PartnerConfirmed, 0);
  Pet(31, Bytes{1}.I32(kOtherId).str());
  EXPECT_EQ(PetTradeForm->PartnerConfirmed, 1);
  Pet(31, Bytes{3}.I32(kOtherId).str());
  EXPECT_EQ(PetTradeForm->PartnerConfirmed, 0);
  Pet(31, Bytes{4});
  EXPECT_EQ(TakeColouredNotices(), (Strings{"Him已经确认交易@0", "Him已经取消交易@0",
                                            "对方可拥有的Q宝数量已满,无法进行Q宝交易@0"}));
  PetTradeForm.Free();
}

// A trade offer's records carry a trailing byte; the list byte picks the offer they join (1 the
// first player's, 2 the second's, others none); on the partner's side its own items leave the bag.
TEST_F(PetItemTest, TradeOffersJoinTheListTheyName) {
  wb_Role1->AddItem(30001, 4, 1, 0);
  PetTradeForm.Create();
  PetTradeForm->Open(Tvwo_PetTradeForm::kPartnerSide);
  const std::string record = Bytes().U16(30001).U16(4).U8(1).U8(1).str();
  const std::string pet = Bytes().U16(52009).U16(0).U8(0).U8(1).str();
  // The item id decides the kind of entry: 52009 is counted as a pet, whereas 30001 in the next
  // message is counted as an item.
  Pet(28, Bytes().I32(kOtherId).U8(1).Raw(pet).str());
  EXPECT_EQ(PetTradeForm->PetCount, 1);
  EXPECT_EQ(PetTradeForm->ItemCount, 0);
  Pet(28, Bytes().I32(kOwnId).U8(2).Raw(record).Raw(record).str());
  EXPECT_EQ(PetTradeForm->ItemCount, 2) << "a second list byte of 2 adds, it takes nothing back";
  EXPECT_EQ(PetTradeForm->PetEntryAt(kPetTradeMode, 1, 0).item, 30001);
  EXPECT_EQ(wb_Role1->bags[3][0].id, 0);
  Pet(28, Bytes().I32(kOwnId).U8(3).Raw(record).str());
  EXPECT_EQ(PetTradeForm->ItemCount, 2);
  EXPECT_EQ(PetTradeForm->PetCount, 1);
  PetTradeForm.Free();
}

TEST_F(PetItemTest, MoneyGoesToTheRoleAndThePet) {
  GivePet(1, "Bao", true);
  Pet(39, Bytes().I32(1000).I32(250).str());
  EXPECT_EQ(wb_Role1->money, 1000u);
  EXPECT_EQ(wb_Role1->pets[1].money, 250);
  EXPECT_TRUE(TakeColouredNotices().empty());
  // The pet's money is signed and may not be negative, so -1 is refused as out of range.
  EXPECT_THROW(Pet(39, Bytes().I32(1000).I32(-1).str()), RangeError);
}

class PetOutingTest : public PetFamilyTest {
 protected:
  void SetUp() override {
    PetFamilyTest::SetUp();
    GivePet(1, "Bao", true);
    // OwnPet dereferences the own man's pet without a check, so the pet must be put on the man
    // before a test uses it.
    wb_Role1->GivePetToOwnMan(52001);
  }
  Tvwo_Pet& OwnPet() { return *ManManager->ownMan->pet; }
};

TEST_F(PetOutingTest, ErrandStartsSetTheirFlagsAndSaySo) {
  wb_NowTime = 777;
  Pet(33, Bytes().I32(1500).U8(99).str());
  EXPECT_EQ(OwnPet().fixedJob, 1);
  EXPECT_EQ(OwnPet().outWandering, 1);
  EXPECT_EQ(OwnPet().jobTimeDone, 1500u);
  EXPECT_EQ(PetLoadStore->errandStart, 777u);
  Pet(33, Bytes().I32(0).U8(120).str());
  EXPECT_EQ(OwnPet().training, 1);
  // Job number 7 only updates the time done. It sets no flag checked here and prints nothing,
  // which is why four messages give three notices.
  Pet(33, Bytes().I32(5).U8(7).str());
  EXPECT_EQ(OwnPet().jobTimeDone, 5u);
  Pet(33, Bytes().I32(0).U8(2).str());
  // Skill jobs are numbered from 1 in the message and from 0 in the array, so job 2 sets index 1.
  EXPECT_EQ(OwnPet().skillJobs[1], 1);
  EXPECT_EQ(TakeColouredNotices(),
            (Strings{"你的宠物正在游玩@0", "你的宠物正在修行@0", "你的宠物正在购买物品@0"}));
}

TEST_F(PetOutingTest, OutingsOfOwnAndOtherPets) {
  OwnPet().fixedJob = 1;
  OwnPet().skillJobs[0] = 1;
  Pet(40, Bytes().I32(kOtherId).U16(1).str());
  EXPECT_TRUE(TakeColouredNotices().empty());
  // The remaining skill job is cleared first, so that only fixedJob is set when the pet leaves and
  // the notice speaks of an outing to play.
  OwnPet().skillJobs[0] = 0;
  Pet(40, Bytes().I32(kOwnId).U16(1).str());
  EXPECT_EQ(TakeColouredNotices(), Strings{"Q宝出去游玩了.......@0"});
  EXPECT_EQ(OwnPet().workingAway, 1);
  Pet(41, Bytes().I32(kOwnId).U16(1).str());
  EXPECT_EQ(OwnPet().workingAway, 0);
  EXPECT_EQ(OwnPet().returning, 1);
  Pet(42, Bytes().I32(kOwnId).U8(1).U8(3).str());
  EXPECT_EQ(OwnPet().fixedJobReady, 1);
  EXPECT_EQ(OwnPet().skillJobs[2], 1);
  // Message 41 with 0 takes the pet from the man, whereas 1 above marked it as returning. OwnPet
  // must not be called after this.
  Pet(41, Bytes().I32(kOwnId).U16(0).str());
  EXPECT_EQ(ManManager->ownMan->pet, nullptr);
}

TEST_F(PetOutingTest, TrainingResultsAndVisits) {
  OwnPet().training = 1;
  OwnPet().workingAway = 1;
  Pet(34, Bytes{1, 2});
  EXPECT_EQ(OwnPet().training, 0);
  EXPECT_EQ(OwnPet().workingAway, 0);
  Pet(34, Bytes{1, 9});
  Pet(34, Bytes{2});
  AddPlayer(kOtherId, "Him");
  Pet(44, Bytes().I32(kOtherId).U8(3).str());
  Pet(44, Bytes().I32(kOtherId).U8(1).str());
  // Five messages give seven notices, so one message can print more than one. Skill number 9 has
  // no text of its own and is accepted without an error.
  EXPECT_EQ(TakeColouredNotices(),
            (Strings{"Bao已成功修练到购买物品技能@0", "@0", "Q宝修行失败@0", "Him@0", "Him@0",
                     "Him的Q宝托送东西给你@0", "Him的Q宝托送东西给你@0"}));
}

TEST_F(PetOutingTest, TheLittleGhostsWindow) {
  Pet(50, Bytes{9}.str());
  EXPECT_FALSE(GhostForm) << "an unknown kind opens no window";
  Pet(50, Bytes{1}.U16(144).str());
  ASSERT_TRUE(GhostForm);
  EXPECT_EQ(GhostForm->StageLabel->Caption, "成长期");
  EXPECT_EQ(GhostForm->AttackLabel->Caption, "特殊攻击:小鬼噬人");
  Pet(51, "鬼鬼鬼鬼鬼鬼");
  // The stored name is cut to five characters, while the label shows all six.
  EXPECT_EQ(GhostForm->Ghost.GhostName, "鬼鬼鬼鬼鬼");
  EXPECT_EQ(GhostForm->NameLabel->Caption, "鬼鬼鬼鬼鬼鬼");
  // The name is centred in 80 pixels from 350, at 8 pixels for each of its 12 half-width places.
  // 96 is wider than 80, so the offset is -8 and the label starts at 342.
  EXPECT_EQ(GhostForm->NameLabel->Left, 350 + ((80 - 8 * 12) >> 1));
  // With the window already open the unknown kind must pass without an error, unlike the known
  // kind 2 below, whose value 3 is out of range.
  Pet(50, Bytes{9}.str());
  EXPECT_THROW(Pet(50, Bytes{2}.U16(3).str()), RangeError);
}

class PoisonMineTest : public PetFamilyTest {
 protected:
  void SetUp() override {
    PetFamilyTest::SetUp();
    BattleState.Create();
    BattleState->Players[0].Camp = 2;
    BattleState->Players[0].ManId = kOwnId;
    BattleState->Players[1].ManId = kOtherId;
    // Players[1] is filled in but lies beyond the count of 1, which lets a test tell a counted
    // fighter from a leftover entry.
    BattleState->PlayerCount = 1;
  }
  void TearDown() override {
    // One test frees the battle state in its own body, so this call may find it already gone.
    BattleState.Free();
    PetFamilyTest::TearDown();
  }
  static std::string Mine(uint16_t value, uint8_t row, uint8_t column) {
    return Bytes().U16(value).U8(row).U8(column).str();
  }
};

TEST_F(PoisonMineTest, MinesAreLaidAndRemovedInTheGrid) {
  BattleMines& mines = BattleState->Mines;
  Pet(52, Mine(7, 3, 4) + Mine(8, 250, 0));
  EXPECT_EQ(mines.Cell(3, 4).value, 7);
  // The message names no owner: the mine takes the camp of the own fighter, set to 2 in SetUp.
  EXPECT_EQ(mines.Cell(3, 4).owner, 2);
  ASSERT_EQ(mines.marked.size(), 2u);
  EXPECT_EQ(mines.marked[0].column, 4);
  EXPECT_EQ(mines.marked[0].row, 3);
  EXPECT_EQ(mines.refresh, 1);
  // No mine lies at 9, 9, so that entry changes nothing. The one at 3, 4 has its mark zeroed in
  // place rather than erased, so the list keeps two entries and the second stays where it was.
  Pet(54, Mine(0, 9, 9) + Mine(0, 3, 4));
  EXPECT_EQ(mines.Cell(3, 4).value, 0);
  ASSERT_EQ(mines.marked.size(), 2u);
  EXPECT_EQ(mines.marked[0].row, 0);
  EXPECT_EQ(mines.marked[1].row, 250);
  // Row 250 was accepted above, so 251 is the first row out of range. The refused mine leaves no
  // mark behind.
  EXPECT_THROW(Pet(53, Mine(1, 251, 0)), RangeError);
  EXPECT_EQ(mines.marked.size(), 2u);
}

TEST_F(PoisonMineTest, SteppingOnAMineMarksOnlyACountedFighter) {
  AddPlayer(kOtherId, "Him");
  Pet(55, Bytes().I32(kOtherId).str());
  EXPECT_EQ(BattleState->Players[1].MineFlag, 0);
  Pet(55, Bytes().I32(kOwnId).str());
  EXPECT_EQ(BattleState->Players[0].MineFlag, 1);
  Pet(55, Bytes().I32(777).str());
  // The notice depends on the man being known, not on his being a counted fighter: Him is named
  // although his flag stays 0, and the unknown 777 gives no notice.
  EXPECT_EQ(TakeColouredNotices(), (Strings{"Him踩到蛊毒地雷@2", "Me踩到蛊毒地雷@2"}));
  // Outside a battle only the notice.
  BattleState.Free();
  Pet(52, Mine(7, 3, 4));
  Pet(55, Bytes().I32(kOtherId).str());
  EXPECT_EQ(TakeColouredNotices(), Strings{"Him踩到蛊毒地雷@2"});
}

TEST_F(PetOutingTest, CutAndFuzzedBodiesAreDroppedSafely) {
  // The trade window and the battle are created first so that handlers which do nothing without
  // them also get to read the damaged bodies. The fixture already supplies an own pet.
  PetTradeForm.Create();
  BattleState.Create();
  SendCutAndFuzzed(&PetFamilyTest::Pet, 60);
  BattleState.Free();
  PetTradeForm.Free();
}

}  // namespace
