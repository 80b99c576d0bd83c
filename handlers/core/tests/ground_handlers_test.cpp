// Ground items and bodies: the server's lists and changes, and the own drops and pick-ups they
// settle.
#include "handlers/core/ground_handlers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/managers/body_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kOwnId = 500;
constexpr uint16_t kPlainItem = 20006;

// Collects the notice texts in order and drops the second argument. Notices reach it through the
// relay that SetUp connects.
class GroundNotices : public ShellPort {
 public:
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Adds up the changes for each item. An empty map means that no bonus was touched at all, while
// reading a missing item through the brackets gives 0, the same as changes that cancel out.
class BonusCounters : public SkillsPort {
 public:
  void AddItemBonus(uint16_t itemId, int32_t delta) override { bonus[itemId] += delta; }
  std::map<uint16_t, int32_t> bonus;
};

// The nine bytes of a ground item: id, value, variant, then x before y. Nothing separates the
// records, so a list is simply one after another.
Bytes GroundRecord(uint16_t id, uint16_t value, uint8_t variant, uint16_t x, uint16_t y) {
  return Bytes().U16(id).U16(value).U8(variant).U16(x).U16(y);
}

// A drop is the dropper's id followed by the same nine bytes, thirteen in all.
Bytes DropRecord(int32_t owner, uint16_t id, uint16_t value, uint8_t variant, uint16_t x,
                 uint16_t y) {
  return Bytes().I32(owner).Raw(GroundRecord(id, value, variant, x, y));
}

// A body has no variant byte: twelve bytes with the owner's id in front.
Bytes BodyRecord(int32_t owner, uint16_t id, uint16_t value, uint16_t x, uint16_t y) {
  return Bytes().I32(owner).U16(id).U16(value).U16(x).U16(y);
}

class GroundHandlersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The role's id decides which drops count as the own ones; a record with any other owner is
    // someone else's.
    wb_Role1.Create().SetRoleId(kOwnId);
    GdItemManager.Create();
    BodyManager.Create();
    PlayerManager.Create();
    // The layer owns the recorder and the fixture keeps only a plain pointer to it, valid until
    // TearDown frees the globals.
    link = &LayerAnswer<ShellPort>(std::make_unique<GroundNotices>());
    RelayNotices(*link);
    counters = &LayerAnswer<SkillsPort>(std::make_unique<BonusCounters>());
    // The bag needs a definition for each item the tests put into it.
    for (uint16_t id : {kPlainItem, uint16_t(58396), uint16_t(37147)}) {
      DefineTestItem({.id = id, .kind = 1});
    }
  }
  void TearDown() override { FreeAllGlobals(); }

  // Counts filled slots, not Used: removing an item leaves an empty slot inside the used range, to
  // be taken again by a later item.
  int32_t GroundCount() const {
    int32_t n = 0;
    for (int32_t i = 0; i < GdItemManager->Used; ++i)
      n += GdItemManager->Items[size_t(i)] != nullptr;
    return n;
  }
  // Finds an item by x alone, so a test that uses it gives its items different x values; null when
  // nothing lies there.
  const Twb_GroundItem* GroundAt(uint16_t x) const {
    for (int32_t i = 0; i < GdItemManager->Used; ++i) {
      const Twb_GroundItem* item = GdItemManager->Items[size_t(i)].get();
      if (item && item->X == x) return item;
    }
    return nullptr;
  }
  // The state of the role's first piece of the item; -1 when it holds none.
  int32_t PieceState(uint16_t id) const {
    const auto& bag = wb_Role1->bags[1];
    for (int32_t i = 0; i < wb_Role1->bagLen[1]; ++i) {
      if (bag[size_t(i)].id == id) return bag[size_t(i)].state;
    }
    return -1;
  }
  // The own pick-up as the client makes it: the ground item waits, the piece is in the bag.
  void PickUp(uint16_t id, uint16_t x) {
    // AddItem takes y before x, the other way round from the records. Value 4, variant 3 and y 20
    // are fixed here, and a message must repeat them to meet this item.
    GdItemManager->AddItem(id, 4, 3, 20, x)->State = Twb_GroundItem::kPickUpAsked;
    wb_Role1->AddPickedUpItem(id, 4, 3);
  }
  // The own drop as the client makes it.
  void Drop(uint16_t id, uint16_t x) {
    GdItemManager->AddItem(id, 4, 3, 20, x)->State = Twb_GroundItem::kOwnDropWaiting;
    // The piece stays in the bag marked as pending until the server answers; the ground item and
    // the bag piece are the two halves of one drop.
    wb_Role1->AddItem(id, 4, 3, Twb_Role::kDropPending);
  }

  // Player 77, "张三", in the player list.
  static void ListPlayer77() {
    // The leading 4 is the length of the name in bytes, two for each character.
    std::string record = Bytes().U8(4).Raw("张三").U8(0).U8(1).U8(0).U16(0).U16(0).U16(0).str();
    PlayerManager->ReadPlayerRecord(PlayerManager->AddPlayer(77), record);
  }

  GroundNotices* link = nullptr;
  BonusCounters* counters = nullptr;
};

// A new list ends whatever was still waiting: the picked-up piece has to leave the bag and the
// dropped one becomes usable again. Only then are the records read.
TEST_F(GroundHandlersTest, TheGroundListRefusesWhatWaitsAndIsBuiltAnew) {
  PickUp(kPlainItem, 10);
  Drop(58396, 11);
  HandleGroundItemList(Bytes()
                           .Raw(GroundRecord(kPlainItem, 4, 3, 40, 50))
                           .Raw(GroundRecord(0, 9, 9, 41, 50))  // no item: skipped
                           .Raw(GroundRecord(37147, 2, 0, 42, 50)));
  EXPECT_EQ(PieceState(kPlainItem), -1) << "the refused pick-up left the bag";
  EXPECT_EQ(PieceState(58396), 0) << "the refused drop stays, free again";
  // Two items also lay here before, so the count alone proves little; the new x values 40 and 42
  // show that the old ones were cleared.
  EXPECT_EQ(GroundCount(), 2);
  ASSERT_NE(GroundAt(40), nullptr);
  EXPECT_EQ(GroundAt(40)->State, Twb_GroundItem::kLying);
  EXPECT_EQ(GroundAt(42)->ItemId, 37147);
}

TEST_F(GroundHandlersTest, TheOwnDropConfirmedTakesThePieceAndTheLastOnesBonus) {
  struct Case {
    bool anotherPiece;
    int32_t bonus;
  };
  // The bonus goes only with the last piece. In the second case a free piece of the same item
  // stays in the bag, so the change must be 0.
  for (const Case& c : {Case{false, -100}, Case{true, 0}}) {
    SCOPED_TRACE(c.anotherPiece);
    // Starts each case from fresh managers, bag and counters. The fixture's pointers are set anew
    // by SetUp.
    TearDown();
    SetUp();
    Drop(58396, 30);
    if (c.anotherPiece) wb_Role1->AddItem(58396, 4, 3, 0);
    // Owner, id, value, variant and place all match the waiting drop, so the record settles it
    // instead of adding a second item.
    HandleGroundDrop(DropRecord(kOwnId, 58396, 4, 3, 30, 20));
    EXPECT_EQ(GroundCount(), 1) << "the waiting ground item became plain, none was added";
    EXPECT_EQ(GroundAt(30)->State, Twb_GroundItem::kLying);
    EXPECT_EQ(wb_Role1->HasItem(58396, 0, 1), c.anotherPiece);
    EXPECT_EQ(counters->bonus[58396], c.bonus);
  }
}

// The first record equals the own waiting drop in everything but the owner, so both items must lie
// there afterwards. The second has value 1 and becomes a body, which the ground count leaves out.
TEST_F(GroundHandlersTest, OthersDropsLieOnTheGroundAndValueOneIsABody) {
  Drop(kPlainItem, 30);
  HandleGroundDrop(Bytes()
                       .Raw(DropRecord(77, kPlainItem, 4, 3, 30, 20))  // not the own drop
                       .Raw(DropRecord(77, 37147, 1, 0, 60, 70)));
  EXPECT_EQ(GroundCount(), 2);
  EXPECT_EQ(PieceState(kPlainItem), Twb_Role::kDropPending) << "another's drop settles nothing";
  ASSERT_EQ(BodyManager->Count, 1);
  // 77 is not in the player list in this test, so the body gets the name for an unknown owner.
  EXPECT_EQ(BodyManager->Items[0]->Name, "某人的遗物");
  EXPECT_TRUE(counters->bonus.empty());
}

TEST_F(GroundHandlersTest, TheOwnPickUpConfirmedAddsTheFirstPiecesBonusOnly) {
  PickUp(37147, 10);
  // The confirmation takes the waiting item off the ground and frees the pending piece in the bag,
  // so state 0 means held for good.
  HandleGroundItemAdd(GroundRecord(37147, 4, 3, 10, 20));
  EXPECT_EQ(GroundCount(), 0);
  EXPECT_EQ(PieceState(37147), 0);
  EXPECT_EQ(counters->bonus[37147], 100);
  // By now a free piece is in the bag, so this confirmation finds the item already held and leaves
  // the bonus at 100.
  PickUp(37147, 11);
  HandleGroundItemAdd(GroundRecord(37147, 4, 3, 11, 20));
  EXPECT_EQ(counters->bonus[37147], 100) << "a second piece adds nothing";
}

// The ground is searched first and the bag touched only afterwards. The bag holds a pending piece
// here, so the wrong order would free it and count its bonus before failing.
TEST_F(GroundHandlersTest, AConfirmationWithoutAWaitingPickUpFailsBeforeTheBag) {
  GdItemManager->AddItem(37147, 4, 3, 20, 10);  // plain: not the own pick-up
  wb_Role1->AddPickedUpItem(37147, 4, 3);
  EXPECT_THROW(HandleGroundItemAdd(GroundRecord(37147, 4, 3, 10, 20)), RangeError);
  EXPECT_EQ(PieceState(37147), Twb_Role::kPickUpPending);
  EXPECT_EQ(GroundCount(), 1);
  EXPECT_TRUE(counters->bonus.empty());
}

TEST_F(GroundHandlersTest, ARefusedPickUpLeavesTheItemPlainAndTheBagWithout) {
  PickUp(kPlainItem, 10);
  // The refusal undoes both halves: the item lies on the ground as before and the pending piece is
  // taken back.
  HandleGroundItemChange(GroundRecord(kPlainItem, 4, 3, 10, 20));
  EXPECT_EQ(GroundAt(10)->State, Twb_GroundItem::kLying);
  EXPECT_EQ(PieceState(kPlainItem), -1);
}

// Two equal items lie at one place, the waiting one in the first slot. The message cannot tell
// them apart, so the handler must prefer the plain one even though it comes later in the slots.
TEST_F(GroundHandlersTest, TakenByOthersThePlainItemGoesFirstThenTheOwnPickUp) {
  GdItemManager->AddItem(kPlainItem, 4, 3, 20, 10)->State = Twb_GroundItem::kPickUpAsked;
  wb_Role1->AddPickedUpItem(kPlainItem, 4, 3);
  GdItemManager->AddItem(kPlainItem, 4, 3, 20, 10);
  const Bytes taken = GroundRecord(kPlainItem, 4, 3, 10, 20);
  HandleGroundItemUpdate(taken);
  EXPECT_EQ(GroundCount(), 1);
  EXPECT_EQ(PieceState(kPlainItem), Twb_Role::kPickUpPending) << "the plain one went";
  // Only the waiting item is left, so this time the own pick-up has lost and its pending piece
  // goes too.
  HandleGroundItemUpdate(taken);
  EXPECT_EQ(GroundCount(), 0);
  EXPECT_EQ(PieceState(kPlainItem), -1) << "the own pick-up lost";
  HandleGroundItemUpdate(taken);  // nothing lies there any more
  HandleGroundItemRemove(DropRecord(9, kPlainItem, 4, 3, 10, 20));
  EXPECT_EQ(GroundCount(), 0);
  HandleGroundDrop(DropRecord(9, kPlainItem, 4, 3, 70, 20));
  ASSERT_NE(GdItemManager->Items[0], nullptr) << "the first emptied slot is taken again";
  EXPECT_EQ(GdItemManager->Items[0]->X, 70);
}

TEST_F(GroundHandlersTest, BodiesAreListedTakenAndRefused) {
  ListPlayer77();
  // The three owners cover the ways a body gets its name: 77 is listed and named, the own id is
  // passed over here, and owner 0 gives a body without a name.
  HandleBodyList(Bytes()
                     .Raw(BodyRecord(77, 5001, 3, 10, 20))
                     .Raw(BodyRecord(kOwnId, 5002, 5, 11, 20))
                     .Raw(BodyRecord(0, 5003, 7, 12, 20)));
  ASSERT_EQ(BodyManager->Count, 3);
  EXPECT_EQ(BodyManager->Items[0]->Name, "张三的遗物");
  EXPECT_EQ(BodyManager->Items[2]->Name, "无名遗物");

  // The same refusal has two texts. The body being waited for is too heavy and becomes free again;
  // for one nobody asked for, the player is told he has no right to it.
  BodyManager->Items[1]->State = Twb_Body::kPickUpAsked;
  HandleBodyPickUpRefused(Bytes().U16(5002).U16(5));
  HandleBodyPickUpRefused(Bytes().U16(5001).U16(3));
  EXPECT_EQ(BodyManager->Items[1]->State, Twb_Body::kLying);
  EXPECT_EQ(link->notices, (std::vector<std::string>{"负重不足无法捡取", "你无权捡取此遗物"}));

  HandleBodyAdd(BodyRecord(9, 5001, 3, 10, 20));  // a second body at the same place, waiting
  BodyManager->Items[3]->State = Twb_Body::kPickUpAsked;
  // An item message can also mean a body: id 5001 with value 3 matches two bodies at this place.
  // As with items, the one not being picked up is removed first.
  HandleGroundItemUpdate(GroundRecord(5001, 3, 0, 10, 20));
  EXPECT_EQ(BodyManager->Items[0], nullptr) << "the one not waiting goes first";
  // The value has to match as well as the id and the place; with 1 instead of 3 both counts stay
  // as they are.
  HandleGroundItemRemove(DropRecord(0, 5001, 1, 0, 10, 20));  // value 1 at no body: nothing
  HandleGroundItemUpdate(GroundRecord(5001, 3, 0, 10, 20));
  // Count holds the bodies still there, not the slots: four were added and two are gone, though
  // the first slot is merely empty.
  EXPECT_EQ(BodyManager->Count, 2);

  HandleBodyList({});
  EXPECT_EQ(BodyManager->Count, 0);
}

TEST_F(GroundHandlersTest, LootPermissionNamesAListedPlayer) {
  ListPlayer77();
  // Kind 1 grants and kind 2 withdraws the permission. Kind 3 and the unlisted player 78 give no
  // notice, so two texts are all that may appear.
  for (uint8_t kind : {1, 2, 3}) HandleLootPermission(Bytes().I32(77).U8(kind));
  HandleLootPermission(Bytes().I32(78).U8(1));
  EXPECT_EQ(link->notices, (std::vector<std::string>{"张三授权你捡取他遗物上的物品",
                                                     "张三取消授权你捡取他遗物上的物品"}));
}

TEST_F(GroundHandlersTest, AFullGroundTakesNoMoreDrops) {
  // Fills every slot with items at x 0, so that GroundAt(30) can only find the new drop.
  for (int32_t i = 0; i < Twb_GdItemManager::kSlots; ++i) GdItemManager->AddItem(1, 2, 0, 0, 0);
  HandleGroundDrop(DropRecord(77, kPlainItem, 4, 3, 30, 20));
  EXPECT_EQ(GroundAt(30), nullptr);
  EXPECT_NO_THROW(HandleGroundItemList(GroundRecord(kPlainItem, 4, 3, 30, 20)));
  EXPECT_EQ(GroundCount(), 1) << "the list starts from an empty ground";
  // A list longer than the slots fills them and fails at the first item without one.
  std::string list;
  // One record more than there are slots. The remainder keeps x between 0 and 799.
  for (int32_t i = 0; i <= Twb_GdItemManager::kSlots; ++i)
    list += GroundRecord(kPlainItem, 4, 3, uint16_t(i % 800), 20).str();
  EXPECT_THROW(HandleGroundItemList(list), RangeError);
  // The items read before the failure stay: the list is applied record by record and not taken
  // back.
  EXPECT_EQ(GroundCount(), Twb_GdItemManager::kSlots);
}

// Each handler, fed a payload cut at every length, fails that message only: whole records
// before the cut stay applied, nothing is read past the end.
TEST_F(GroundHandlersTest, PayloadsCutAtEveryLengthFailCleanly) {
  const std::string ground = Bytes()
                                 .Raw(GroundRecord(kPlainItem, 4, 3, 10, 20))
                                 .Raw(GroundRecord(kPlainItem, 6, 3, 11, 20));
  const std::string drops =
      Bytes().Raw(DropRecord(77, kPlainItem, 4, 3, 10, 20)).Raw(DropRecord(77, 5001, 1, 0, 1, 2));
  const std::string bodies =
      Bytes().Raw(BodyRecord(77, 5001, 3, 10, 20)).Raw(BodyRecord(78, 5002, 3, 10, 20));
  // Each handler is paired with a payload it accepts, two records where it takes a list, so that
  // cuts fall both inside the first record and after a whole one.
  const std::vector<std::pair<std::function<void(const std::string&)>, std::string>> cases = {
      {HandleGroundItemList, ground},
      {HandleBodyList, bodies},
      {HandleBodyAdd, bodies},
      {HandleGroundDrop, drops},
      {HandleGroundItemUpdate, ground},
      {HandleGroundItemAdd, ground},
      {HandleGroundItemChange, ground},
      {HandleGroundItemRemove, drops},
      {HandleBodyPickUpRefused, Bytes().U16(5001).U16(3)},
      {HandleLootPermission, Bytes().I32(77).U8(1)},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [handler, payload] = cases[i];
    // Stops short of the full length, so only cut payloads are tried. The ground and the bodies
    // are not reset in between, and what one cut leaves behind is there for the next.
    for (size_t cut = 0; cut < payload.size(); ++cut) {
      SCOPED_TRACE(std::to_string(i) + " cut at " + std::to_string(cut));
      try {
        // A cut between two records may well succeed, so no throw is demanded. Any exception other
        // than RangeError leaves the test and fails it.
        handler(payload.substr(0, cut));
      } catch (const RangeError&) {
      }
    }
  }
  SUCCEED();
}

}  // namespace
