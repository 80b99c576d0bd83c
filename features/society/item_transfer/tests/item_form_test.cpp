// The item transfer window of its four kinds, opened through the society answers as the
// handlers, the item use and the selection lists open it: the pages it lists, the pieces moved
// into the donation cells and back, the quantity prompts and the requests.
#include "features/society/item_transfer/item_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "features/society/society_answers.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using Amounts = std::vector<uint32_t>;

// As the weight table further down has it, wood counts 60 for stock 0, stone 60 for stock 1 and
// charcoal 300 for stock 3.
constexpr uint16_t kWood = 44151, kStone = 44001, kCharcoal = 44168;
constexpr uint16_t kHerb = 40805, kRoot = 44213;
constexpr uint16_t kWeapon = 11001, kPoison = 46001, kTarget = 31001, kPoisonMaterial = 43001;
constexpr uint16_t kUnstorable = 12002, kArmour = 12001;

// Refuses a single id, and only when asked with the 1 that AskCount passes, so a changed argument
// there would show up as a failing test.
class UnstorableShell final : public ShellPort {
 public:
  bool IsUnstorableItem(uint8_t checkKinds, uint16_t id) const override {
    return checkKinds == 1 && id == kUnstorable;
  }
};

class ItemTransferTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, since the answers and the role used below rest on
    // it.
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    LayerAnswer<ShellPort>(std::make_unique<UnstorableShell>());
    // This is the level the poison pages compare with: a poison of level 30 is listed and one of
    // 31 is not.
    role().basicSkills[8].level = 30;
  }

  static SocietyPort& Society() { return Reach<SocietyPort>(); }
  // Opens through the port, the way the rest of the program does. The opener ignores a call while
  // a window is open, so a test has to close the first window before it opens another. The
  // reference must not be used after Close.
  TVorn_ItemForm& Open(uint8_t kind, const Amounts& amounts = {}) {
    Society().OpenStockWindow(kind, amounts);
    EXPECT_TRUE(ItemTransferForm);
    return *ItemTransferForm;
  }
  // A record with the type byte, the grade and the level the window reads.
  static void Define(uint16_t id, uint8_t kind, uint8_t type = 0, uint8_t grade = 0,
                     uint16_t level = 0) {
    ItemDef record;
    record.SetName("item" + std::to_string(id)).SetId(id).SetKind(kind).SetItemClass(type);
    record.SetGrade(grade).SetNeed(0, level);
    ItemTable->Add(record);
  }
  // Pieces into the next slots of the bag.
  void Put(int32_t bag, uint16_t id, int32_t pieces = 1, uint8_t state = 0, uint16_t value = 0) {
    for (int32_t i = 0; i < pieces; ++i) {
      ItemSlot& slot = role().bags[size_t(bag)][size_t(role().bagLen[size_t(bag)]++)];
      slot.id = id;
      slot.value = value;
      // The window lists this as the entry's sub-byte, which is why the expected pieces default to
      // a sub-byte of 1.
      slot.variant = 1;
      slot.state = state;
    }
  }
  // A press and release on a cell with the widget under the mouse as the drop target.
  static void Release(Twb_Image& cell, Twb_GrBasic* target = nullptr) {
    cell.MouseDown(kLeftButton, 0, 0);
    if (target) MenuHandler->ClaimMouseOver(target);
    cell.MouseUp(kLeftButton, 0, 0);
    MenuHandler->ClearMouseOver();
  }
  static TVorn_ItemImage& Cell(int32_t index) { return *ItemTransferForm->Cells[size_t(index)]; }
  static TVorn_PutOnImage& Slot(int32_t index) {
    return *ItemTransferForm->DonationCells[size_t(index)];
  }
  static void ShowPage(int32_t page) {
    // Writes the page into the window's id as a pressed tab does, then runs the handler that reads
    // it.
    ItemTransferForm->Id = page;
    ItemTransferForm->TabClicked();
  }
  // [code][sub] + the bytes.
  static std::string Request(int code, int sub, const std::string& bytes = {}) {
    return Raw({code, sub}) + bytes;
  }
  static std::string Le16(uint16_t v) {
    std::string bytes;
    AppendLe16(bytes, v);
    return bytes;
  }
  // Builds the five bytes again from the expected layout, apart from the window's own helper, so a
  // change of order or width there is noticed.
  static std::string Piece(uint16_t id, uint16_t value = 0, uint8_t sub = 1) {
    return Le16(id) + Le16(value) + char(sub);
  }
};

// ---- Opening and the stock ----

TEST_F(ItemTransferTest, TheStockTakesTheAmountsThatCameAndAnUpdateOnlyThose) {
  // Two of four amounts come, so the other two stay 0. The second is the largest 32-bit number and
  // must come through unchanged.
  Open(TVorn_ItemForm::kDonation, {100, 4294967295u});
  EXPECT_TRUE(Society().StockWindowOpen());
  EXPECT_EQ(ItemTransferForm->HqAmounts, (std::array<uint64_t, 4>{100, 4294967295u, 0, 0}));
  Society().UpdateStock({7, 8, 9, 10});
  // A single amount replaces the first entry only; 8, 9 and 10 remain from the update before.
  Society().UpdateStock({1});
  EXPECT_EQ(ItemTransferForm->HqAmounts, (std::array<uint64_t, 4>{1, 8, 9, 10}));
  // A second opener while one is open changes nothing.
  Society().OpenStockWindow(TVorn_ItemForm::kSchoolStore, {});
  EXPECT_EQ(ItemTransferForm->Kind, TVorn_ItemForm::kDonation);
  EXPECT_EQ(MenuHandler->Modal, nullptr) << "shown without modality";
  ItemTransferForm->Close();
  EXPECT_FALSE(Society().StockWindowOpen());
}

TEST_F(ItemTransferTest, AnUnknownKindOpensNothing) {
  // The two numbers next to the valid range 1-4.
  for (const uint8_t kind : {0, 5}) {
    Society().OpenStockWindow(kind, {});
    EXPECT_FALSE(ItemTransferForm) << int(kind);
  }
}

TEST_F(ItemTransferTest, EachKindHasItsLayoutTabsCellsAndFirstPage) {
  const struct {
    uint8_t kind;
    int32_t left, top, width, tabs, donationCells, page;
    bool buttons;
  } cases[] = {{1, 130, 40, 549, 1, 24, 4, true},
               {2, 230, 30, 362, 4, 2, 1, true},
               {3, 130, 40, 549, 1, 24, 4, true},
               {4, 256, 40, 373, 4, 0, 1, false}};
  for (const auto& c : cases) {
    TVorn_ItemForm& window = Open(c.kind);
    EXPECT_EQ(window.Left, c.left) << int(c.kind);
    EXPECT_EQ(window.Top, c.top) << int(c.kind);
    EXPECT_EQ(window.Width, c.width) << int(c.kind);
    // Tabs keeps a null pointer for each tab a kind does not have, so only the others are counted.
    EXPECT_EQ(int32_t(std::count_if(window.Tabs.begin(), window.Tabs.end(),
                                    [](auto* t) { return t != nullptr; })),
              c.tabs);
    EXPECT_EQ(int32_t(window.DonationCells.size()), c.donationCells) << int(c.kind);
    EXPECT_EQ(window.Page(), c.page) << int(c.kind);
    EXPECT_EQ(window.Tabs[size_t(c.page - 1)]->Down, 1) << int(c.kind);
    EXPECT_EQ(window.OkButton != nullptr, c.buttons) << int(c.kind);
    // Without this the next Open would be ignored and the loop would go on reading the first
    // kind's window.
    window.Close();
  }
}

// ---- Filling the pages ----

TEST_F(ItemTransferTest, TheLargestTopRowFollowsThePagesCount) {
  Define(kWeapon, 2);
  const struct {
    int32_t pieces, count, largest;
  } cases[] = {{0, 0, 0}, {5, 5, 0}, {6, 6, 1}, {310, 310, 61}, {400, 310, 61}};
  for (const auto& c : cases) {
    // Put appends, so the bag is emptied before each case.
    role().bagLen[1] = 0;
    Put(1, kWeapon, c.pieces);
    TVorn_ItemForm& window = Open(TVorn_ItemForm::kSchoolStore);
    EXPECT_EQ(window.Counts[1], c.count) << c.pieces;
    EXPECT_EQ(window.LargestTopRow[1], c.largest) << c.pieces;
    EXPECT_EQ(window.ScrollBar->Max, c.largest) << c.pieces;
    window.Close();
  }
}

// Bag 1 is compacted first; the other bags keep their empty slots as blank entries.
TEST_F(ItemTransferTest, StoreMarkedSlotsAreListedFreeAndBusyOnesLocked) {
  Define(kArmour, 12);
  Put(1, 0);
  Put(1, kArmour);
  // State 128 is the store mark and lists the piece as free, while state 3 makes it locked.
  Put(2, kArmour, 1, 128);
  Put(2, kArmour, 1, 3);
  Put(2, 0);
  Put(2, kArmour, 1, 0);
  TVorn_ItemForm& window = Open(TVorn_ItemForm::kSchoolStore);
  EXPECT_EQ(window.Counts[1], 1);
  // The empty third slot is counted, which keeps the fourth piece at index 3.
  ASSERT_EQ(window.Counts[2], 4);
  EXPECT_EQ(window.Pages[2][0].state, kEntryFree);
  EXPECT_EQ(window.Pages[2][1].state, kEntryLocked);
  EXPECT_EQ(window.Pages[2][2].id, 0);
  EXPECT_EQ(window.Pages[2][3].state, kEntryFree);
  // Neither a locked entry nor a blank one is shown.
  const bool shown[] = {true, false, false, true};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(window.EntryVisible(2, i), shown[i]) << i;
}

// The school store's third page leaves out the ids 47037 to 47072.
TEST_F(ItemTransferTest, TheCellsFollowTheScrolledRowAndThePagesHiddenIds) {
  Define(kWeapon, 2);
  // Twelve pieces fill three rows, so the top row can go up to 2.
  Put(1, kWeapon, 12);
  // One piece is made different so that the press below proves which entry the cell stands for.
  role().bags[1][6].id = kArmour;
  Put(3, 47036);
  Put(3, 47037);
  Put(3, 47072);
  Put(3, 47073);
  TVorn_ItemForm& window = Open(TVorn_ItemForm::kSchoolStore);
  ShowPage(1);
  EXPECT_EQ(window.ScrollBar->Max, 2);
  window.ScrollBar->SetPosition(1);
  window.ScrollChanged();
  EXPECT_EQ(window.TopRow[1], 1);
  // With the top row at 1, the cell in column 1 of the first row shows entry 1 x 5 + 1 = 6.
  EXPECT_EQ(Cell(1).Index(), 6);
  Cell(1).RightMouseDown(kRightButton, 0, 0);
  EXPECT_EQ(window.CurrentId, kArmour);
  // Takes the prompt away again before the test goes on to another page.
  CancelNumber();
  ShowPage(3);
  EXPECT_EQ(Cell(1).Index(), 1) << "each page keeps its own row";
  // The first and last hidden ids and their outer neighbours. The hidden pieces still take up
  // their entries; they are just not visible.
  const bool shown[] = {true, false, false, true};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(window.EntryVisible(3, i), shown[i]) << i;
  // Outside the pages no entry is read.
  for (const auto& [page, index] : {std::pair{0, 0}, {5, 0}, {1, -1}, {1, 310}}) {
    EXPECT_EQ(window.EntryAt(page, index), nullptr) << page << " " << index;
    EXPECT_FALSE(window.EntryVisible(page, index)) << page << " " << index;
  }
  // The last entry of the last page can be read although nothing is in it.
  EXPECT_NE(window.EntryAt(4, 309), nullptr);
}

TEST_F(ItemTransferTest, ThePoisonPagesTakeWhatTheirTestsAllow) {
  Define(kWeapon, 2, 0, 1);
  Define(11002, 2, 0, 0);         // not of grade 1
  Define(kPoison, 20, 0, 0, 30);  // level 30: the role's level
  Define(46002, 20, 0, 0, 31);    // above it
  Define(kTarget, 20, 0, 2);
  Define(kPoisonMaterial, 20, 0, 0, 10);
  Put(1, kWeapon);
  Put(1, 11002);
  Put(2, kWeapon);
  // The bag starts with an empty slot, yet the pages filled from it begin with a piece at entry 0.
  Put(3, 0);
  for (uint16_t id : {kPoison, uint16_t(46002), kTarget, kPoisonMaterial}) Put(3, id);
  TVorn_ItemForm& window = Open(TVorn_ItemForm::kPoisons);
  // Element 0 is unused, as pages count from 1. Three weapons were put in and two are listed; of
  // the four pieces in bag 3 the one above the role's level is on no page.
  EXPECT_EQ(window.Counts, (std::array<int32_t, 5>{0, 2, 1, 1, 1}));
  EXPECT_EQ(window.Pages[2][0].id, kPoison);
  EXPECT_EQ(window.Pages[3][0].id, kTarget);
  EXPECT_EQ(window.Pages[4][0].id, kPoisonMaterial);
}

TEST_F(ItemTransferTest, TheChestListsMedicinesOfBagsThreeAndFourClosingUpGaps) {
  Define(kHerb, 20);
  Define(kRoot, 34);
  // The same kind as the herb but another id, and it is left out, so the kind alone does not
  // decide.
  Define(28001, 20);
  Put(3, kHerb);
  Put(3, 0);
  Put(3, 28001);
  Put(4, kRoot);
  TVorn_ItemForm& window = Open(TVorn_ItemForm::kMedicineChest);
  // Two of three pieces are listed, bag 3 before bag 4, with no blank entry for the gap between
  // them.
  ASSERT_EQ(window.Counts[4], 2);
  EXPECT_EQ(window.Pages[4][0].id, kHerb);
  EXPECT_EQ(window.Pages[4][1].id, kRoot);
}

// ---- Headquarters donation ----

TEST_F(ItemTransferTest, PlacedWoodShowsItsWeightAndAnEmptiedCellTakesItOff) {
  Define(kWood, 34);
  Put(4, kWood, 2);
  Open(TVorn_ItemForm::kDonation);
  Release(Cell(0));
  Release(Cell(1));
  EXPECT_TRUE(Slot(0).Holds());
  EXPECT_TRUE(Slot(1).Holds());
  // Two pieces of 60 each.
  EXPECT_EQ(ItemTransferForm->Donated[0], 120);
  EXPECT_FALSE(ItemTransferForm->EntryVisible(4, 0)) << "a placed piece leaves the list";
  // A press on a filled donation cell gives its piece back, which frees the entry and takes 60 off
  // again.
  Release(Slot(0));
  EXPECT_FALSE(Slot(0).Holds());
  EXPECT_EQ(ItemTransferForm->Donated[0], 60);
  EXPECT_TRUE(ItemTransferForm->EntryVisible(4, 0));
}

TEST_F(ItemTransferTest, ADropOnADonationCellPicksItAndANonDonatablePieceEmptiesIt) {
  Define(kWood, 34);
  Define(45000, 34);
  Put(4, kWood);
  Put(4, 45000);
  Open(TVorn_ItemForm::kDonation);
  // The drop names cell 5, so the wood goes there although cell 0 is empty.
  Release(Cell(0), &Slot(5));
  EXPECT_TRUE(Slot(5).Holds());
  EXPECT_FALSE(Slot(0).Holds());
  // The drop frees the cell before the new piece is tested; the test then fails, so the wood is
  // back in the list and the cell stays empty.
  Release(Cell(1), &Slot(5));
  EXPECT_FALSE(Slot(5).Holds()) << "its wood went back";
  EXPECT_TRUE(ItemTransferForm->EntryVisible(4, 0));
  EXPECT_EQ(ItemTransferForm->Donated[0], 0);
  EXPECT_EQ(NoticeTexts(), Strings{"此物品不能捐"});
}

// Types 4, 5, 8 and 12 are never given; 9 only by count.
TEST_F(ItemTransferTest, TypeNineGoesByCountOnly) {
  const struct {
    uint8_t type;
    bool placed, counted;
  } cases[] = {{0, true, true},   {4, false, false}, {5, false, false},
               {8, false, false}, {9, false, true},  {12, false, false}};
  for (const auto& c : cases) {
    // The same id gets another type in each round, so the records start from an empty table.
    ItemTable.Create();
    Define(kWood, 34, c.type);
    role().bagLen[4] = 0;
    Put(4, kWood);
    Open(TVorn_ItemForm::kDonation);
    Release(Cell(0));
    EXPECT_EQ(Slot(0).Holds(), c.placed) << int(c.type);
    // The piece has to be back in the list, or the right press below would meet a cell that shows
    // nothing.
    if (Slot(0).Holds()) Release(Slot(0));
    Cell(0).RightMouseDown(kRightButton, 0, 0);
    EXPECT_EQ(MenuHandler->Modal == TextInputForm.get(), c.counted) << int(c.type);
    if (c.counted) CancelNumber();
    // Each refused way adds one notice: none for type 0, one for type 9, whose placing fails, and
    // two for type 4.
    EXPECT_EQ(NoticeTexts().size(), size_t(!c.placed) + size_t(!c.counted)) << int(c.type);
    kit->notices.clear();
    ItemTransferForm->Close();
  }
}

TEST_F(ItemTransferTest, ACountAboveTheFreePiecesSendsThoseThereAre) {
  Define(kWood, 34);
  Put(4, kWood, 2, 0, 9);
  Open(TVorn_ItemForm::kDonation);
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要捐「item44151」的数量");
  // Three are asked and two are there, so the request carries 2 and the weight rises by 2 x 60.
  AnswerNumber(3);
  EXPECT_EQ(TakeRequests(), Strings{Request(147, 14, Piece(kWood, 9) + char(2))});
  EXPECT_EQ(ItemTransferForm->Donated[0], 120);
  EXPECT_FALSE(ItemTransferForm->EntryVisible(4, 1));
}

// The pop-up opens once the mouse has rested more than 400 ms, on a page cell and on a donation
// cell alike, with the piece's value and sub-byte, the own price rules and the cell's place.
TEST_F(ItemTransferTest, ARestingMouseOpensThePiecesInformationAfter400Ms) {
  Define(kWood, 34);
  Put(4, kWood, 2, 0, 9);
  Open(TVorn_ItemForm::kDonation);
  // Puts the second piece into the first donation cell while the first stays listed, so both sorts
  // of cell have something to show.
  Release(Cell(1));
  for (Twb_ItemTipCell* cell : {static_cast<Twb_ItemTipCell*>(&Cell(0)),
                                static_cast<Twb_ItemTipCell*>(&Slot(0))}) {
    kit->shown.clear();
    cell->MouseEnter();
    // Exactly 400 ms is not yet enough; the millisecond added below is what opens the pop-up.
    wb_NowTime += 400;
    cell->Paint();
    EXPECT_TRUE(kit->shown.empty()) << "not before the delay";
    wb_NowTime += 1;
    cell->Paint();
    ASSERT_EQ(kit->shown.size(), 1u);
    const FakeItemInfo& info = kit->shown[0];
    EXPECT_EQ(info.id, kWood);
    EXPECT_EQ(info.value, 9);
    EXPECT_EQ(info.price, -1);
    EXPECT_EQ(info.count, 1) << "the sub-byte";
    EXPECT_EQ(info.x, cell->ScreenPos().x);
    EXPECT_EQ(info.y, cell->ScreenPos().y);
    // Painting again during the same rest must not open it a second time.
    cell->Paint();
    EXPECT_EQ(kit->shown.size(), 1u) << "once a rest";
    cell->MouseLeave();
  }
}

TEST_F(ItemTransferTest, CountsOutsideOneTo255SendNothing) {
  Define(kWood, 34);
  Put(4, kWood);
  Open(TVorn_ItemForm::kDonation);
  // 0 and -1 are dropped without a word and 256 is refused with the notice, which is why one
  // notice is expected for the three.
  for (const int32_t count : {0, -1, 256}) {
    Cell(0).RightMouseDown(kRightButton, 0, 0);
    AnswerNumber(count);
  }
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  CancelNumber();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(NoticeTexts(), Strings{"数量过多"});
}

TEST_F(ItemTransferTest, OkSendsThePlacedPiecesOnceASecondHasPassed) {
  Define(kWood, 34);
  Define(kCharcoal, 34);
  Put(4, kWood);
  Put(4, kCharcoal);
  Open(TVorn_ItemForm::kDonation);
  Release(Cell(0));
  // The opening counts as the last request, so OK at 999 ms does nothing and the wood stays in its
  // cell.
  wb_NowTime += 999;
  ItemTransferForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty()) << "too soon after opening";
  Release(Cell(1));
  // Now exactly 1000 ms have passed, which is enough, and both pieces go out in one request in the
  // order of their cells.
  wb_NowTime += 1;
  ItemTransferForm->Confirm();
  EXPECT_EQ(TakeRequests(), Strings{Request(147, 2, Piece(kWood) + Piece(kCharcoal))});
  EXPECT_FALSE(Slot(0).Holds());
  // Emptying the cells after sending does not take the weights off: 60 for the wood in stock 0 and
  // 300 for the charcoal in stock 3.
  EXPECT_EQ(ItemTransferForm->Donated, (std::array<int64_t, 4>{60, 0, 0, 300}))
      << "sent stays counted";
  EXPECT_EQ(ItemTransferForm->Pages[4][0].state, kEntrySent);
  // Nothing placed: nothing sent and the time kept.
  wb_NowTime += 5000;
  ItemTransferForm->Confirm();
  EXPECT_TRUE(TakeRequests().empty());
  // Still the time of the request that was sent, 1000 ms after the opening; the empty press 5000
  // ms later did not move it.
  EXPECT_EQ(ItemTransferForm->LastRequest, 101000u);
}

TEST_F(ItemTransferTest, CancelGivesEveryPlacedPieceBack) {
  Define(kStone, 34);
  Put(4, kStone, 3);
  Open(TVorn_ItemForm::kDonation);
  for (int32_t i = 0; i < 3; ++i) Release(Cell(i));
  // Three stones of 60 each, which Cancel has to take off again in full.
  EXPECT_EQ(ItemTransferForm->Donated[1], 180);
  ItemTransferForm->Cancel();
  EXPECT_EQ(ItemTransferForm->Donated[1], 0);
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(ItemTransferForm->EntryVisible(4, i));
  ItemTransferForm->Close();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ItemTransferTest, EveryMaterialAddsItsWeightToItsStock) {
  // The last two rows are ids that add no weight, so their stock stays at 0.
  const struct {
    uint16_t id;
    size_t stock;
    int64_t weight;
  } cases[] = {{44151, 0, 60},  {44156, 0, 1},   {44001, 1, 60}, {44007, 1, 1},
               {44008, 2, 60},  {44015, 2, 200}, {44021, 2, 4},  {44157, 3, 10},
               {44161, 3, 300}, {44168, 3, 300}, {44162, 0, 0},  {44022, 0, 0}};
  TVorn_ItemForm& window = Open(TVorn_ItemForm::kDonation);
  for (const auto& c : cases) {
    // Cleared for each row, because AddMaterial adds to what is already there.
    window.Donated = {};
    window.AddMaterial(c.id, 2);
    EXPECT_EQ(window.Donated[c.stock], 2 * c.weight) << c.id;
  }
  EXPECT_TRUE(IsDonatable(44160));
  EXPECT_FALSE(IsDonatable(44162));
  EXPECT_TRUE(IsDonatable(44168));
}

// ---- Poisons ----

TEST_F(ItemTransferTest, APoisonPairSendsBothPiecesAndCloses) {
  Define(kWeapon, 2, 0, 1);
  Define(kPoison, 20, 0, 0, 10);
  Define(kPoisonMaterial, 20, 0, 0, 10);
  // Value 5 tells the weapon apart in the request and shows that the value goes along with the id.
  Put(1, kWeapon, 1, 0, 5);
  Put(3, kPoison);
  Put(3, kPoisonMaterial);
  Open(TVorn_ItemForm::kPoisons);
  Release(Cell(0));
  EXPECT_EQ(Slot(0).ItemId, kWeapon);
  ShowPage(4);
  Release(Cell(0));
  // The left cell holds a page-1 piece and page 4 wants an empty or a page-3 one there, so the
  // press changes nothing and the right cell is free for page 2.
  EXPECT_FALSE(Slot(1).Holds()) << "a page-4 piece does not pair with a page-1 one";
  ShowPage(2);
  Release(Cell(0));
  EXPECT_EQ(Slot(1).ItemId, kPoison);
  wb_NowTime += 1000;
  ItemTransferForm->Confirm();
  EXPECT_EQ(TakeRequests(), Strings{Request(152, 2, Piece(kWeapon, 5) + Piece(kPoison))});
  // Sending a pair closes the window by itself, unlike the other kinds, which stay open after a
  // request.
  EXPECT_FALSE(ItemTransferForm);
}

TEST_F(ItemTransferTest, PoisonPagesPairOneToTwoAndThreeToFour) {
  const struct {
    // Each row gives the pages the two cells' pieces came from and then whether pages 1 to 4 may
    // be used. With page 1 on the left only page 4 drops out; page 3 still passes, since it looks
    // at the right cell alone.
    uint8_t left, right;
    bool pages[4];
  } cases[] = {{0, 0, {true, true, true, true}},
               {1, 0, {true, true, true, false}},
               {3, 0, {true, false, true, true}},
               {0, 2, {true, true, false, true}},
               {0, 4, {false, true, true, true}}};
  TVorn_ItemForm& window = Open(TVorn_ItemForm::kPoisons);
  for (const auto& c : cases) {
    // Only the page numbers are set, without any pieces, as the rule reads nothing else.
    Slot(0).SourcePage = c.left;
    Slot(1).SourcePage = c.right;
    for (int32_t page = 1; page <= 4; ++page)
      EXPECT_EQ(window.PoisonPageAllowed(page), c.pages[page - 1])
          << int(c.left) << " " << int(c.right) << " page " << page;
  }
}

// ---- Medicine chest ----

TEST_F(ItemTransferTest, TheChestCountsPiecesPerIdAndAsksItOpenFirst) {
  Define(kHerb, 20);
  Define(kRoot, 34);
  Put(3, kHerb, 3);
  Put(4, kRoot);
  Open(TVorn_ItemForm::kMedicineChest);
  for (int32_t i = 0; i < 4; ++i) Release(Cell(i));
  wb_NowTime += 1000;
  ItemTransferForm->Confirm();
  // The three herbs become one record with the count 3, ahead of the root because they were placed
  // first.
  const std::string counts = Le16(kHerb) + Le16(3) + Le16(kRoot) + Le16(1);
  // The chest has not been listed yet, so the opening request comes before the store request.
  EXPECT_EQ(TakeRequests(), (Strings{Request(152, 151), Request(152, 152, counts)}));
  EXPECT_FALSE(Slot(0).Holds());
}

TEST_F(ItemTransferTest, TheChestStoresByCountAndTakesTheWindowModal) {
  Define(kHerb, 20);
  Put(3, kHerb, 3);
  // With the listing already there, no opening request is expected before the stores.
  role().family.medicineChestListed = true;
  Open(TVorn_ItemForm::kMedicineChest);
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要存放「item40805」的数量(1..3)");
  AnswerNumber(1);
  Cell(1).RightMouseDown(kRightButton, 0, 0);
  // One of the three herbs is gone by now, so five asked sends the two that are left.
  AnswerNumber(5);
  EXPECT_EQ(TakeRequests(), (Strings{Request(152, 152, Le16(kHerb) + char(1)),
                                     Request(152, 152, Le16(kHerb) + char(2))}));
  EXPECT_EQ(MenuHandler->Modal, ItemTransferForm.get());
  EXPECT_EQ(ItemTransferForm->Pages[4][2].state, kEntrySent);
}

// Too many: refused, nothing marked, and the window is not taken modal again.
TEST_F(ItemTransferTest, TheChestRefusesMoreThan255) {
  Define(kHerb, 20);
  Put(3, kHerb);
  Open(TVorn_ItemForm::kMedicineChest);
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  // 256 is the first count that does not fit the request's single count byte.
  AnswerNumber(256);
  EXPECT_EQ(NoticeTexts(), Strings{"数量过多"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_NE(MenuHandler->Modal, ItemTransferForm.get());
  EXPECT_TRUE(ItemTransferForm->EntryVisible(4, 0));
  // A type never given away has no prompt.
  ItemTable.Create();
  Define(kHerb, 20, 8);
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  EXPECT_EQ(NoticeTexts(), (Strings{"数量过多", "此物品不能捐"}));
  EXPECT_NE(MenuHandler->Modal, TextInputForm.get());
}

// ---- School store ----

TEST_F(ItemTransferTest, TheSchoolStoreSendsACountOfAtMostTheFreePieces) {
  Define(kWeapon, 2);
  Put(1, kWeapon, 2, 0, 4);
  Put(1, kWeapon, 1, 0, 5);  // another value: another piece
  Open(TVorn_ItemForm::kSchoolStore);
  Release(Cell(0));
  EXPECT_EQ(NoticeTexts(), Strings{"按右键可输入数量"});
  // The pressed piece has value 4, and the prompt offers 2, as the third weapon with value 5 is
  // not counted.
  Cell(1).RightMouseDown(kRightButton, 0, 0);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要存放「item11001」的数量(1..2)");
  // Five is cut down to the two offered, and the request carries that 2 as two bytes.
  AnswerNumber(5);
  EXPECT_EQ(TakeRequests(), Strings{Request(161, 17, Piece(kWeapon, 4) + Le16(2))});
  EXPECT_FALSE(ItemTransferForm->EntryVisible(1, 0));
  // After the prompt the window itself becomes modal, though it was opened without that.
  EXPECT_EQ(MenuHandler->Modal, ItemTransferForm.get());
}

TEST_F(ItemTransferTest, AnUnstorablePieceIsRefused) {
  Define(kUnstorable, 12);
  Put(2, kUnstorable);
  Open(TVorn_ItemForm::kSchoolStore);
  ShowPage(2);
  // The refusal comes before the prompt is made, so there is a notice and no number to answer.
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  EXPECT_EQ(NoticeTexts(), Strings{"此物品不可储存"});
  EXPECT_NE(MenuHandler->Modal, TextInputForm.get());
}

}  // namespace
