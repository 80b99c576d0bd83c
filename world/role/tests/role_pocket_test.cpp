// The portable bag's moves with their refusals, the medicine chest and the practice records.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/role_fixture.h"

namespace {

// Keeps the notice texts in order and drops the second argument. The store of activated gear is
// checked against this list and not against net->notices.
struct KitNotices final : KitRelay {
  void AddNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Starts each test on a map where taking out is allowed and with strength enough to carry, so that
// a refusal comes from what the test itself changes.
class PocketTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    SceneCtrl.Create().mapNumber = 1800;
    role->strength = 100;  // room to carry
  }
  // The request of a pocket move: [152][sub][id:2][value:2][variant:1].
  static std::string Move(uint8_t sub, uint16_t id, uint16_t value, uint8_t variant) {
    // Sub 14 stores a piece in the pocket and sub 15 takes one out. The bytes are turned to hex to
    // compare with what Sent() returns.
    return Hex(Bytes{152, sub}.U16(id).U16(value).U8(variant).str());
  }
  // Steps the clock past the 500 ms during which a further store is ignored.
  void Later() { wb_NowTime += 600; }
};

// Give takes id, bag, state, value and variant. The value 7 and variant 2 must come back in the
// request, and the place waits in state 22 until a confirmation matches id, value and variant
// together.
TEST_F(PocketTest, StoringIntoAnEmptyPlaceTakesThePieceOutOfItsBag) {
  Give(40001, 3, 0, 7, 2);
  const int32_t total = role->itemTotal;
  role->PutInPocket(2, 3, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Move(14, 40001, 7, 2)});
  EXPECT_EQ(role->itemTotal, total - 1);
  EXPECT_EQ(role->bagCount[3], 0);
  EXPECT_EQ(role->bags[3][0].id, 0);
  EXPECT_EQ(role->bags[3][0].slotFlag, 1);
  const PocketEntry& place = role->pocket[2];
  EXPECT_EQ(place.id, 40001);
  EXPECT_EQ(place.state, 22);
  EXPECT_EQ(place.sourceBag, 3);
  EXPECT_TRUE(role->HasPocketItems());

  role->ConfirmPocketEntry(40001, 7, 1);  // another variant: not this piece
  EXPECT_EQ(place.state, 22);
  role->ConfirmPocketEntry(40001, 7, 2);
  EXPECT_EQ(place.state, 0);
}

// A swap sends two requests, first the take-out (15) of the old piece, then the store (14) of the
// new one. One piece leaves the bags and one returns, so itemTotal stays the same. The old piece
// goes back to bag 3, where it came from, though the new one came out of bag 4.
TEST_F(PocketTest, StoringIntoAHeldPlaceSwapsTheOldPieceBackInState5) {
  Give(40001, 3);
  Give(40002, 4, 0, 1, 1);
  role->PutInPocket(0, 3, 0);
  // Reading the requests also empties the list, so this drops the first store and the checks below
  // see only later ones.
  Sent();
  role->ConfirmPocketEntry(40001, 0, 0);
  const int32_t total = role->itemTotal;
  role->PutInPocket(0, 4, 0);  // within 500 ms of the store: ignored
  EXPECT_TRUE(Sent().empty());
  Later();
  role->PutInPocket(0, 4, 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Move(15, 40001, 0, 0), Move(14, 40002, 1, 1)}));
  EXPECT_EQ(role->itemTotal, total);
  EXPECT_EQ(role->pocket[0].id, 40002);
  EXPECT_EQ(role->bags[3][0].id, 40001);
  EXPECT_EQ(role->bags[3][0].state, 5);

  Later();
  role->PutInPocket(0, 3, 0);  // the place's piece is not confirmed yet; state 5 is not free
  role->bags[3][0].state = 0;
  role->PutInPocket(0, 3, 0);
  EXPECT_TRUE(Sent().empty());
}

// Slots follow the order of the Give calls: 0 is refused for its class, 1 for its id, and 2 is
// stored although it shares kind and class with slot 0. Slot 3 is in state 17 and is refused
// without a notice, which the empty string stands for.
TEST_F(PocketTest, StoringRefusesClassesActivatedGearAndBusyPieces) {
  DefineTestItem({.id = 40010, .kind = 20, .itemClass = 4});
  DefineTestItem({.id = 58406, .kind = 20, .itemClass = 4});
  DefineTestItem({.id = 40943, .kind = 20});
  Give(40010, 3);
  Give(40943, 3);
  Give(58406, 3);
  Give(40011, 3, 17);
  struct Case {
    int32_t slot;
    const char* notice;  // nullptr: stored
  };
  const Case cases[] = {{0, "此物品不可存放"}, {1, "此物品不可存放"}, {3, ""}, {2, nullptr}};
  for (const Case& c : cases) {
    // Without this step a refusal could come from the time limit instead of the piece. Each case
    // also uses a place of its own, numbered like the slot.
    Later();
    net->notices.clear();
    role->PutInPocket(c.slot, 3, c.slot);
    if (c.notice) {
      EXPECT_EQ(net->notices,
                *c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
      EXPECT_TRUE(Sent().empty()) << c.slot;
    } else {
      EXPECT_EQ(Sent().size(), 1u);
    }
  }
  Later();
  // Layered only now: the loop above reads its notices from net, the check below from this object.
  const KitNotices& kit = LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort>(
      std::make_unique<KitNotices>());
  RelayNotices(*net);
  RelayBattle(*battle);
  DefineTestItem({.id = 11178, .kind = 1});
  Give(11178, 1, 0, 3, 231);  // switched-on special gear
  role->PutInPocket(4, 1, 0);
  EXPECT_EQ(kit.notices, std::vector<std::string>{"该物品已启用，无法执行此动作"});
  Give(40050, 2);
  Give(40060, 5);
  // Place, bag or slot is wrong in each row. The store after the loop uses the same piece with
  // valid numbers and succeeds, so the numbers alone caused the refusals.
  for (const auto& [place, bag, slot] :
       {std::array{7, 2, 0}, {-1, 2, 0}, {0, 5, 0}, {0, 2, -1}, {0, 2, 1}, {0, 0, 0}}) {
    Later();
    role->PutInPocket(place, bag, slot);
  }
  EXPECT_TRUE(Sent().empty());
  Later();
  role->PutInPocket(0, 2, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PocketTest, TakingOutFollowsTheScenesTheWeightAndTheRoom) {
  EXPECT_FALSE(role->HasPocketItems());
  role->TakeFromPocket(0);  // an empty place: nothing
  EXPECT_TRUE(Sent().empty());
  DefineTestItem({.id = 58405, .kind = 1});
  // After the id come value, place and state. State 0 makes the entry ready to be taken out.
  role->SetPocketEntry(58405, 1, 3, 0, 0);
  struct Case {
    uint16_t map;
    const char* notice;
  };
  // A refused take leaves the piece in its place, so the same entry serves all rows; the allowed
  // map must come last because it empties the place.
  const Case cases[] = {{1706, "特殊场景,不能取出此物品"},
                        {1721, "特殊场景,不能取出此物品"},
                        {1744, "特殊场景,请装备统一装备"},
                        {1800, nullptr}};
  for (const Case& c : cases) {
    SceneCtrl->mapNumber = c.map;
    net->notices.clear();
    role->TakeFromPocket(3);
    if (c.notice) {
      EXPECT_EQ(net->notices, std::vector<std::string>{c.notice}) << c.map;
      EXPECT_TRUE(Sent().empty());
    }
  }
  EXPECT_EQ(Sent(), std::vector<std::string>{Move(15, 58405, 1, 0)});
  EXPECT_EQ(role->pocket[3].id, 0);
  EXPECT_EQ(role->bags[1][0].id, 58405);
  EXPECT_EQ(role->bags[1][0].state, 5);

  DefineTestItem({.id = 28055, .kind = 20});
  role->SetPocketEntry(28055, 0, 1, 0, 0);
  SceneCtrl->mapNumber = 1751;
  role->TakeFromPocket(1);
  EXPECT_EQ(net->notices.back(), "特殊场景不能使用此物品");
  SceneCtrl->mapNumber = 1800;

  DefineTestItem({.id = 40020, .kind = 20, .weight = 200});
  role->SetPocketEntry(40020, 0, 4, 0, 0);
  role->strength = 0;
  role->TakeFromPocket(4);
  EXPECT_EQ(net->notices.back(), "负重超载，无法拿霹雳腰包上的东西");
  role->strength = 100;
  // Empties the bags but not the pocket; the piece in place 4 is still there for the takes below.
  role->ClearItems();
  for (int i = 0; i < 299; ++i) Give(40030, 3);
  Give(40040, 5);           // bag 5 counts too: 300 pieces
  role->TakeFromPocket(4);  // the weight fits, the room does not
  EXPECT_EQ(net->notices.back(), "空间不足，无法拿霹雳腰包上的东西");
  EXPECT_TRUE(Sent().empty());
  role->RemoveItem(40040, 0, 0, 0);
  role->TakeFromPocket(4);  // 299 pieces: room for one more
  EXPECT_EQ(Sent(), std::vector<std::string>{Move(15, 40020, 0, 0)});
  role->SetPocketEntry(40020, 0, 5, 22, 0);  // waiting for the server: nothing
  role->TakeFromPocket(5);
  role->TakeFromPocket(6);
  role->TakeFromPocket(-1);
  EXPECT_TRUE(Sent().empty());
  // The number past the end must be ignored. Place 5 still holding 40020 also shows that the
  // refused take above left it alone.
  role->SetPocketEntry(1, 1, 7, 0, 0);  // no place 7
  EXPECT_EQ(role->pocket[5].id, 40020);
}

// A count of 0 means an entry that holds nothing, while -1 means there is no entry.
TEST_F(RoleTest, MedicineChestCountsAddsAndTakes) {
  EXPECT_TRUE(role->MedicineChestEmpty());
  role->AddMedicine(28001, 5);
  role->AddMedicine(28002, 0);
  EXPECT_EQ(role->GetMedicineCount(28001), 5);
  EXPECT_EQ(role->GetMedicineCount(28002), 0);
  EXPECT_EQ(role->GetMedicineCount(28003), -1);
  EXPECT_EQ(role->FindMedicineEntry(28002), 1);
  struct Case {
    int32_t take;
    int32_t left;
  };
  // Taking all 5, or more than there are, removes the entry; taking 2 of 5 leaves 3.
  for (const Case& c : {Case{5, -1}, Case{6, -1}, Case{2, 3}}) {
    // Brings the count back to 5 each round. A removed entry reads -1, which max turns into 0, so
    // 5 are added.
    role->AddMedicine(28001, 5 - std::max(role->GetMedicineCount(28001), 0));
    role->TakeMedicine(28001, c.take);
    EXPECT_EQ(role->GetMedicineCount(28001), c.left) << c.take;
  }
  role->TakeMedicine(28009, 1);  // absent: nothing
  role->AddMedicine(28004, 65000);
  // 65000 + 1000 would be 66000; the count stops at 65535 instead of wrapping round to 464.
  role->AddMedicine(28004, 1000);
  EXPECT_EQ(role->GetMedicineCount(28004), 65535);
  // Three entries are there already, so id 65 would be the 68th; it finds no room and is dropped.
  for (uint16_t id = 1; id <= 65; ++id) role->AddMedicine(id, 1);  // the chest fills up
  EXPECT_EQ(role->FindMedicineEntry(65), -1);
  EXPECT_FALSE(role->MedicineChestEmpty());
  role->ClearMedicineChest();
  EXPECT_TRUE(role->MedicineChestEmpty());
}

// A record is found by its first two fields, here 2 and 7. The deletion packs all that remain to
// the front: the record at 5 moves to 1 with its number, and its old place is cleared.
TEST_F(RoleTest, DeletingAPracticeRecordClosesTheGap) {
  role->practiceRecords[0] = {1, 4, 10, 100};
  role->practiceRecords[3] = {2, 7, 20, 200};
  role->practiceRecords[5] = {3, 9, 30, 300};
  role->DeletePracticeRecord(2, 7);
  EXPECT_EQ(net->notices, std::vector<std::string>{"删除成功"});
  EXPECT_EQ(role->CountPracticeRecords(), 2);
  EXPECT_EQ(role->practiceRecords[0].skill, 4);
  EXPECT_EQ(role->practiceRecords[1].skill, 9);
  EXPECT_EQ(role->practiceRecords[1].number, 300);
  EXPECT_EQ(role->practiceRecords[5].skill, 0);
  // The record is gone, so nothing is deleted and no second notice appears.
  role->DeletePracticeRecord(2, 7);
  EXPECT_EQ(net->notices.size(), 1u);
}

}  // namespace
