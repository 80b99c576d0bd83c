// The own child's bags, equipment and medicines: the client's copy follows the server's item
// messages, and the medicines it hands its parent leave as requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/port.h"
#include "features/society/children/child_manager.h"
#include "features/society/society_answers.h"
#include "net/msg_fields.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/society_port.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kBagsOwnRole = 500;
// A child's id is its owner's role id plus a fixed offset. With the role id set in SetUp, this is
// the id by which the manager recognises the own child.
constexpr int32_t kBagsOwnChild = kBagsOwnRole + TVorn_ChildMan::kIdOffset;
constexpr int32_t kBagsOtherChild = 77 + TVorn_ChildMan::kIdOffset;
// Bag 1 (kind 2), bag 2 (kind 12), bag 3 (kind 20) and bag 4 (kind 34) items, a tool of bag 1.
constexpr uint16_t kCloth = 11001, kCoat = 11002, kOre = 22001, kPill = 33001, kPill2 = 33002,
                   kHerb = 33003, kBox = 44001, kHoe = 45014, kUnknown = 39999;
constexpr int32_t kInnerForce = 27;

// Builds one five-byte item record as the server's lists hold it: id and value as words, then the
// kind in one byte.
std::string BagPiece(uint16_t id, uint16_t value, uint8_t kind) {
  return MsgPackWord(id) + MsgPackWord(value) + char(kind);
}

// Runs the manager against a small item table made here. The kind given to Define decides the bag
// an item goes to, and its last number is the weight that TotalWeight adds up.
class ChildBagsTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    role_->roleId = kBagsOwnRole;
    Define(kCloth, "cloth", 2, 5);
    Define(kCoat, "coat", 2, 7);
    Define(kOre, "ore", 12, 20);
    Define(kBox, "box", 34, 1);
    Define(kHoe, "hoe", 3, 10);
    Medicine(kPill, kInnerForce, 100);
    Medicine(kPill2, kInnerForce, 300);
    Medicine(kHerb, 26, 50);
    // Its maximum count of 9 is the default kind that counted additions are expected to give it.
    ItemTable->Add(ItemDef{}.SetId(kOre + 1).SetName("stone").SetKind(12).SetMaxCount(9));
    manager_ = &ChildManager.Create();
    manager_->AddChild(kBagsOwnChild);
    manager_->AddChild(kBagsOtherChild);
  }
  void TearDown() override {
    // The manager goes before the base fixture takes down what the manager was set up on.
    ChildManager.Free();
    ChoiceTest::TearDown();
  }
  void Medicine(uint16_t id, int32_t code, int32_t amount) {
    // The effect searched second: the first pair holds another attribute.
    ItemTable->Add(
        ItemDef{}.SetId(id).SetName("pill").SetKind(20).SetAttribute(1, 5, 9).SetAttribute(2, code,
                                                                                            amount));
  }
  // Bags are numbered from 1, as in the tests' expectations, but entries from 0, hence the shift
  // on the bag alone.
  const ChildBagEntry& Entry(int32_t bag, int32_t index) const {
    return manager_->Bags[size_t(bag - 1)][size_t(index)];
  }
  // Writes entries as item/value/kind, with 0/0/0 for an empty one, so one comparison shows holes
  // and order as well as contents.
  std::string Ids(int32_t bag, int32_t count) const {
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
      const ChildBagEntry& e = Entry(bag, i);
      text += (i ? " " : "") + std::to_string(e.item) + "/" + std::to_string(e.value) + "/" +
              std::to_string(e.kind);
    }
    return text;
  }

  TVorn_ChildManager* manager_ = nullptr;
};

TEST_F(ChildBagsTest, EachItemGoesToTheBagOfItsKindAndAFullBagDropsIt) {
  manager_->AddItem(kCloth, 1, 3);
  manager_->AddItem(kOre, 2, 4);
  manager_->AddItem(kPill, 0, 0);
  manager_->AddItem(kBox, 0, 0);
  // This id has no entry in the item table, so no bag is found for it; the count of 4 below shows
  // that it was dropped.
  manager_->AddItem(kUnknown, 1, 1);
  EXPECT_EQ(Ids(1, 1), "11001/1/3");
  EXPECT_EQ(Ids(2, 1), "22001/2/4");
  EXPECT_EQ(Ids(3, 1), "33001/0/0");
  EXPECT_EQ(Ids(4, 1), "44001/0/0");
  EXPECT_EQ(manager_->ItemCount(), 4);
  // Starts at 1 because the cloth already holds one entry of bag 1, so the coats fill it exactly
  // and the next cloth finds no room.
  for (int32_t i = 1; i < TVorn_ChildManager::kBagEntries; ++i) manager_->AddItem(kCoat, 0, 0);
  manager_->AddItem(kCloth, 9, 9);
  EXPECT_EQ(manager_->CountItems(kCoat, 0), TVorn_ChildManager::kBagEntries - 1);
  EXPECT_EQ(manager_->CountItems(kCloth, 9), 0);
}

TEST_F(ChildBagsTest, RemovalsMatchByModeAndToolsLeaveBySmallestKind) {
  // The entries 0 to 3 hold kinds 7, 3, 5 and 3. Removal goes by smallest kind, and by position
  // where kinds are equal, so the entries leave as 1, 3, 2, 0, and the mode, value and kind asked
  // for make no difference to the hoe.
  for (uint8_t kind : {7, 3, 5, 3}) manager_->AddItem(kHoe, 1, kind);
  EXPECT_EQ(manager_->FindChildItem(1, kHoe, 99, 99), 1);
  EXPECT_EQ(manager_->FindChildItem(1, kHoe, 1, 7), 3);
  EXPECT_EQ(manager_->FindChildItem(3, kHoe, 0, 0), 2);
  EXPECT_EQ(manager_->FindChildItem(1, kHoe, 1, 7), 0);
  EXPECT_EQ(manager_->FindChildItem(1, kHoe, 1, 7), -1);

  // One cloth of value 4 and kind 2 is put in each given state and then looked for. Mode 1
  // compares value and kind and ignores the state; mode 2 wants state 16 and takes any value and
  // kind; mode 3 wants state 18 and a matching value.
  struct Case {
    uint8_t mode, state;
    uint16_t value;
    uint8_t kind;
    int32_t found;
  };
  const Case cases[] = {
      {1, 0, 4, 2, 0},   {1, 0, 4, 3, -1},  {1, 16, 4, 2, 0}, {2, 16, 9, 9, 0},
      {2, 18, 4, 2, -1}, {3, 18, 4, 2, 0},  {3, 0, 4, 2, -1}, {3, 18, 5, 2, -1},
  };
  for (const Case& c : cases) {
    manager_->ClearBags();
    manager_->AddItem(kCloth, 4, 2);
    manager_->SetItemState(kCloth, 4, c.state, 2);
    EXPECT_EQ(manager_->FindChildItem(c.mode, kCloth, c.value, c.kind), c.found)
        << "mode " << int(c.mode) << " state " << int(c.state);
    // Finding an entry also removes it, so a hit must leave the entry empty and a miss must leave
    // the cloth in place.
    EXPECT_EQ(Entry(1, 0).item, c.found < 0 ? kCloth : 0);
  }
}

TEST_F(ChildBagsTest, StatesAndKindsChangeTheFirstMatchingEntry) {
  manager_->AddItem(kCloth, 1, 2);
  manager_->AddItem(kCloth, 1, 2);
  // The entries are identical, so the first call marks entry 0. The next one passes over it, as it
  // already has a state, and marks entry 1, and the third finds no unmarked entry and changes
  // nothing.
  manager_->SetItemState(kCloth, 1, 16, 2);
  manager_->SetItemState(kCloth, 1, 18, 2);
  manager_->SetItemState(kCloth, 1, 20, 2);
  EXPECT_EQ(Entry(1, 0).state, 16);
  EXPECT_EQ(Entry(1, 1).state, 18);
  // The new kind comes before the old one: this turns kind 2 into 6 in the first match only, and
  // the next line changes nothing because no entry has kind 5.
  manager_->SetItemKind(kCloth, 1, 6, 2);
  manager_->SetItemKind(kCloth, 1, 8, 5);
  EXPECT_EQ(Ids(1, 2), "11001/1/6 11001/1/2");
  // The sold goods leave whatever their value; a cut record is left.
  manager_->RemoveSoldList(BagPiece(kCloth, 9, 9) + BagPiece(kCloth, 9, 9).substr(0, 3));
  EXPECT_EQ(Entry(1, 0).item, 0);
  EXPECT_EQ(Entry(1, 1).item, kCloth);
}

TEST_F(ChildBagsTest, CountsWeightAndCompaction) {
  manager_->AddItem(kCloth, 1, 2);
  manager_->AddItem(kCoat, 1, 2);
  manager_->AddItem(kCloth, 1, 3);
  manager_->AddItem(kOre, 0, 0);
  // Used here for its side effect: it takes the first cloth out and leaves a hole at entry 0 for
  // the weight, the count and the compaction to deal with.
  manager_->FindChildItem(1, kCloth, 1, 2);
  // What is left is the coat at 7, the cloth of kind 3 at 5 and the ore at 20, so 32.
  EXPECT_EQ(manager_->TotalWeight(), 7 + 5 + 20);
  EXPECT_EQ(manager_->CountItems(kCloth, 3), 1);
  EXPECT_EQ(manager_->HasItem(1, kCloth, 0, 0), 1);
  // In mode 2 the kind comes before the value in the arguments. The cloth of kind 3 is still
  // there, while the one of kind 2 asked for next has just been removed.
  EXPECT_EQ(manager_->HasItem(2, kCloth, 3, 1), 1);
  EXPECT_EQ(manager_->HasItem(2, kCloth, 2, 1), 0);
  for (size_t slot = 1; slot <= 9; ++slot) manager_->Equipment[slot] = {kCoat, 0, 0};
  // The three bag items count in full, while the nine filled slots add eight.
  EXPECT_EQ(manager_->ItemCount(), 3 + 8);
  manager_->CompactBags();
  // Compaction closes the hole and keeps the order of the remaining items.
  EXPECT_EQ(Ids(1, 3), "11002/1/2 11001/1/3 0/0/0");
}

TEST_F(ChildBagsTest, FillingFromTheDetailRecordAndCountedAdditions) {
  // Put in beforehand to show that FillBags replaces the contents of the bags rather than adding
  // to them.
  manager_->AddItem(kOre, 0, 0);
  manager_->FillBags(BagPiece(kCloth, 3, 4) + BagPiece(0, 5, 5) + BagPiece(kUnknown, 1, 1) +
                     BagPiece(kCoat, 6, 7) + std::string(3, '\x11'));
  // The empty id and the unknown item take no entry, so the coat follows the cloth directly, and
  // the three bytes left at the end are too short for a record.
  EXPECT_EQ(Ids(1, 3), "11001/3/4 11002/6/7 0/0/0");
  EXPECT_EQ(Entry(2, 0).item, 0);
  // Each counted item comes with the table's default kind; a cut record is left.
  manager_->AddItemCounts(MsgPackWord(kOre + 1) + MsgPackWord(2) + MsgPackWord(kUnknown) +
                          MsgPackWord(3) + MsgPackWord(kOre));
  EXPECT_EQ(Ids(2, 3), "22002/0/9 22002/0/9 0/0/0");
}

TEST_F(ChildBagsTest, EquippingSwapsThroughTheBagsAndShowsOnTheBody) {
  manager_->Equipment[3] = {kCoat, 2, 1};
  manager_->AddItem(kCloth, 4, 5);
  // State 18 is the one that a removal in mode 3 asks for, as the cases of the removal test show;
  // the cloth gets it before each Equip.
  manager_->SetItemState(kCloth, 4, 18, 5);
  manager_->Equip(kBagsOwnChild, kCloth, 3, 5, 4);
  // The old piece comes back before the new one leaves, so it takes the next free entry.
  EXPECT_EQ(Ids(1, 2), "0/0/0 11002/2/1");
  EXPECT_EQ(manager_->Equipment[3].item, kCloth);
  EXPECT_EQ(manager_->OwnChild->Wear[1].item, kCloth);
  manager_->Unequip(kBagsOwnChild, kCloth, 3, 5, 4);
  // The cloth returns to the first free entry, 0, with the value and kind passed to Unequip.
  EXPECT_EQ(Ids(1, 2), "11001/4/5 11002/2/1");
  EXPECT_EQ(manager_->Equipment[3].item, 0);
  EXPECT_EQ(manager_->OwnChild->Wear[1].item, 0);

  TVorn_ChildMan* other = manager_->GetChild(manager_->IndexOfChild(kBagsOtherChild));
  // The value equals the slot, so each Wear entry tells which call wrote it: slot 1 shows in
  // Wear[0] and slot 6 in Wear[2]. Slot 2 must not overwrite the first, and Wear[1], which slot 3
  // uses, stays empty.
  for (uint8_t slot : {1, 2, 6, 10}) manager_->SetWear(kBagsOtherChild, kCoat, slot, 8, slot);
  EXPECT_EQ(other->Wear[0].value, 1);
  EXPECT_EQ(other->Wear[1].item, 0);
  EXPECT_EQ(other->Wear[2].value, 6);
  // Slot 1 is the first equipment slot; outside 1 to 9 no equipment changes.
  manager_->SetItemState(kCloth, 4, 18, 5);
  manager_->Equip(kBagsOwnChild, kCloth, 1, 5, 4);
  EXPECT_EQ(manager_->Equipment[1].item, kCloth);
  EXPECT_EQ(manager_->OwnChild->Wear[0].item, kCloth);
  manager_->AddItem(kCoat, 7, 7);
  manager_->SetItemState(kCoat, 7, 18, 7);
  for (uint8_t slot : {0, 10}) manager_->Equip(kBagsOwnChild, kCoat, slot, 7, 7);
  EXPECT_EQ(manager_->Equipment[0].item, 0);
  EXPECT_EQ(manager_->CountItems(kCoat, 7), 1) << "the piece stays in the bags";
  manager_->Unequip(kBagsOwnChild, kCoat, 10, 0, 0);
  // Two coats in the bag, the cloth in slot 1, and the coat that Unequip puts into the bags even
  // though slot 10 holds no equipment.
  EXPECT_EQ(manager_->ItemCount(), 4);
}

// With no free entry the coat cannot go back before the cloth leaves, as it does in the test
// above. It must not be lost, and ends up in entry 0, which the marked cloth gave up.
TEST_F(ChildBagsTest, AFullBagKeepsTheOldPieceInTheEntryTheNewOneLeft) {
  for (int32_t i = 0; i < TVorn_ChildManager::kBagEntries; ++i) manager_->AddItem(kCloth, 4, 5);
  manager_->SetItemState(kCloth, 4, 18, 5);
  manager_->Equipment[6] = {kCoat, 2, 1};
  manager_->Equip(kBagsOwnChild, kCloth, 6, 5, 4);
  EXPECT_EQ(Ids(1, 1), "11002/2/1");
}

TEST_F(ChildBagsTest, MedicinesFeedTheOwnerUpToTheLimit) {
  // Current and limit are the owner's values before feeding; each medicine sent adds its amount to
  // the running total. The left field counts the items still in the bags afterwards.
  struct Case {
    const char* name;
    std::vector<uint16_t> bag;
    int32_t current, limit;
    Strings sent;
    size_t left;
  };
  // In the first row 100 + 300 passes 200, yet the first match is sent regardless. In the second,
  // 100 + 100 is 200 and the next 300 would pass the limit, so feeding stops there, even though
  // the last pill would fit. In the last row 0 + 100 + 100 reaches 200 exactly and both go.
  const Case cases[] = {
      {"the first alone passes the limit", {kPill2, kPill}, 100, 200, {"A4 1B EA 80 00 00 00"}, 1},
      {"a later one would pass it", {kPill, kPill2, kPill}, 100, 300, {"A4 1B E9 80 00 00 00"}, 2},
      {"other attributes are passed over", {kHerb, kPill}, 0, 1000, {"A4 1B E9 80 00 00 00"}, 1},
      {"nothing matches", {kHerb}, 0, 1000, {}, 1},
      {"reaching the limit exactly", {kPill, kPill}, 0, 200,
       {"A4 1B E9 80 00 00 00", "A4 1B E9 80 00 00 00"}, 0},
  };
  for (const Case& c : cases) {
    manager_->ClearBags();
    for (uint16_t id : c.bag) manager_->AddItem(id, 0, 0);
    EXPECT_EQ(manager_->FeedOwner(kInnerForce, c.current, c.limit), !c.sent.empty()) << c.name;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.name;
    manager_->CompactBags();
    EXPECT_EQ(size_t(manager_->ItemCount()), c.left) << c.name;
  }
}

// Medicines are grouped by id and kind. The pills of values 5 and 6 share kind 1 and both leave
// with value 5, while the one of kind 2 forms its own group with value 7.
TEST_F(ChildBagsTest, SameMedicinesOfOtherValuesGoAsOneGroupWithTheFirstValue) {
  manager_->AddItem(kPill, 5, 1);
  manager_->AddItem(kPill, 6, 1);
  manager_->AddItem(kPill, 7, 2);
  EXPECT_TRUE(manager_->FeedOwner(kInnerForce, 0, 1000));
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"A4 1B E9 80 05 00 01", "A4 1B E9 80 05 00 01",
                             "A4 1B E9 80 07 00 02"}));
}

// The role's inner-force watch reaches the child through the society answers; the medicines
// leave through the connection's request queue.
TEST_F(ChildBagsTest, TheRolesWatchFeedsThroughTheAnswersAndTheConnection) {
  InstallSocietyAnswers();
  SocietyPort& port = Reach<SocietyPort>();
  // Setting a limit is enough to switch the refill on; the port then reports both back together.
  port.KeepPowerRefill(250);
  const ChildItemUse use = port.ChildItems();
  EXPECT_TRUE(use.on);
  EXPECT_EQ(use.innerForceLimit, 250);
  manager_->AddItem(kPill, 3, 1);
  // The pill brings 100 to 200, below the limit of 250, so it is sent and leaves the bag.
  port.FeedOwner(kInnerForce, 100, use.innerForceLimit);
  EXPECT_EQ(TakeQueuedRequests(), Strings{"A4 1B E9 80 03 00 01"});
  EXPECT_EQ(manager_->ItemCount(), 0);
  manager_->RemoveChild(kBagsOwnChild);
  EXPECT_FALSE(port.ChildItems().on) << "the own child has gone";
}

}  // namespace
