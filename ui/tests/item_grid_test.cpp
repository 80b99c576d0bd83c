#include "ui/item_grid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/item_table.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/kit_records.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/society_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_scroll.h"

namespace {

// The own role's bags and the item rules as the grids ask for them: an item's kind is its
// id / 1000, and kinds 1 to 4 go to bags 1 to 4.
class GridGame : public RolePort, public SocietyPort, public ItemsPort {
 public:
  std::vector<KitBagItem> RoleBag(int32_t bag) const override { return Find(roleBags, bag); }
  std::vector<KitBagItem> ChildBag(int32_t bag) const override { return Find(childBags, bag); }
  // Answering 0 means the kind has no bag, which the by-kind tests rely on with item 9001.
  int32_t BagOfItemKind(uint8_t kind) const override { return kind >= 1 && kind <= 4 ? kind : 0; }
  void ShowItemInfo(uint16_t item, uint16_t, int32_t, int32_t, int32_t, uint8_t) override {
    shown.push_back(item);
  }

  std::map<int32_t, std::vector<KitBagItem>> roleBags, childBags;
  std::vector<uint16_t> shown;

 private:
  // A bag that was never filled reads as empty, so a test sets up just the bags it cares about.
  static std::vector<KitBagItem> Find(const std::map<int32_t, std::vector<KitBagItem>>& bags,
                                      int32_t bag) {
    const auto found = bags.find(bag);
    return found == bags.end() ? std::vector<KitBagItem>() : found->second;
  }
};

class ItemGridTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    game_ = &LayerAnswer<RolePort, SocietyPort, ItemsPort>(std::make_unique<GridGame>());
    ItemTable.Create();
    for (uint16_t id : {1001, 1002, 1003, 2001, 3001, 4001, 9001, 37297, 37298}) AddItem(id);
    window_.SetBounds(100, 100, 500, 400);
  }
  // Fills in the two fields these tests need: the id as two little-endian bytes from 130, and the
  // kind in byte 133. Item 3001 is 0x0BB9, so it stores B9 0B and kind 3.
  static void AddItem(uint16_t id) {
    ItemDef def;
    StoreLe16(def.bytes + 130, id);
    def.bytes[133] = uint8_t(id / 1000 <= 255 ? id / 1000 : 0);
    ItemTable->Add(def);
  }
  // A one-section grid of a mode: rows by columns.
  TVorn_Grid& FreeGrid(uint8_t mode, uint8_t rows = 1, uint8_t columns = 3) {
    auto* grid = new TVorn_Grid(window_);
    grid->Setup(rows, columns, 0, mode);
    return *grid;
  }
  // Cells is indexed by column first and then by row, the reverse of the rows-then-columns order
  // that Setup takes.
  static TVorn_GridImage& Cell(TVorn_Grid& grid, int32_t column, int32_t row = 0) {
    return *grid.Cells[size_t(column)][size_t(row)];
  }
  // Every cell image updates its shown item, as a frame does.
  static void Show(TVorn_Grid& grid) {
    // Drop tests need this after filling the grids and before DropOnCell, so that the cells
    // already carry their items.
    for (auto& column : grid.Cells) {
      for (TVorn_GridImage* cell : column) cell->Paint();
    }
  }
  // Empty cells come out as 0, so an expected list checks positions as well as ids.
  static std::vector<uint16_t> Ids(const TVorn_Grid& grid, size_t section = 0) {
    std::vector<uint16_t> ids;
    for (const GridCell& c : grid.Sections[section]) ids.push_back(c.Id);
    return ids;
  }

  GridGame* game_ = nullptr;
  Twb_Form window_;
};

TEST_F(ItemGridTest, DefaultLayoutCopiesTheRoleBags) {
  // Bag numbers start at 1 and section indexes at 0, so bag 1 is read back from section 0 and bag
  // 3 from section 2.
  game_->roleBags[1] = {{1001, 7, 2, 0}, {1002, 8, 0, 5}, {1003, 9, 0, 0x80}};
  game_->roleBags[3] = {{3001, 1, 0, 0}};
  TVorn_Grid grid(window_);
  grid.Setup(0, 0, 0, 0);
  EXPECT_EQ(grid.Mode, 1);
  EXPECT_TRUE(grid.BagMode);
  ASSERT_EQ(grid.Sections.size(), 4u);
  EXPECT_EQ(Ids(grid), (std::vector<uint16_t>{1001, 1002, 1003}));
  EXPECT_EQ(grid.Sections[0][1].Look, 3);  // a marked state is not drawn
  // State 0x80 still draws the item, while 5 above does not, so a test for nonzero would be wrong
  // here.
  EXPECT_EQ(grid.Sections[0][2].Look, 1);
  EXPECT_EQ(grid.Sections[0][0].OriginMode, 1);
  EXPECT_EQ(grid.Sections[2].size(), 1u);
  ASSERT_EQ(grid.Tabs.size(), 4u);
  EXPECT_EQ(grid.Tabs[0]->State, 1);
  EXPECT_EQ(grid.Tabs[1]->Left, grid.Left + 50);
  ASSERT_NE(grid.ScrollBar, nullptr);
  EXPECT_EQ(grid.ScrollBar->VisibleLines, 4);
  EXPECT_EQ(grid.ScrollBar->Thumb->MaxPos, grid.Top + 120);
  EXPECT_EQ(grid.ScrollBar->BarWidth, 26);
}

TEST_F(ItemGridTest, TwentyItemsCountEightLinesWithFourVisible) {
  TVorn_Grid grid(window_);
  grid.Setup(0, 0, 0, 0);
  // The running value makes the twenty items distinct, which lets the removal below pick out
  // exactly the cell at index 3.
  for (uint16_t i = 0; i < 20; ++i) grid.AddItem(1, 1001, i, 0, 1);
  EXPECT_EQ(grid.Sections[0].size(), 20u);
  // A row holds five cells, so 20 items fill 4 lines, and the bar counts the 4 visible lines on
  // top of them. The tab test agrees: 30 items give 6 + 4 = 10.
  EXPECT_EQ(grid.ScrollBar->Count, 8);
  EXPECT_EQ(grid.ScrollBar->VisibleLines, 4);
  // Sections never shrink; emptied cells are reused.
  grid.RemoveItem(1001, 3, 0, 1, -1);
  grid.AddItem(1, 1002, 0, 0, 1);
  EXPECT_EQ(grid.Sections[0].size(), 20u);
  EXPECT_EQ(grid.Sections[0][3].Id, 1002);
}

TEST_F(ItemGridTest, RemoveTakesTheFirstMatchOrThePosition) {
  TVorn_Grid& grid = FreeGrid(0);
  // Each put takes the next free cell, so three identical items fill the three-cell grid.
  for (int i = 0; i < 3; ++i) grid.PutItem(1, 1001, 5, 1, 0);
  grid.Sections[0][0].State = 9;
  grid.RemoveItem(1001, 5, 1, 1, -1);
  EXPECT_EQ(Ids(grid), (std::vector<uint16_t>{0, 1001, 1001}));
  EXPECT_EQ(grid.Sections[0][0].State, 9);  // the state stays
  // A last argument other than -1 is a zero-based position: index 2 is emptied although the equal
  // item at index 1 comes first.
  grid.RemoveItem(1001, 5, 1, 1, 2);
  EXPECT_EQ(Ids(grid), (std::vector<uint16_t>{0, 1001, 0}));
  // The id matches but the value 6 does not equal the stored 5, and a match needs both.
  grid.RemoveItem(1001, 6, 1, 1, -1);  // no match
  EXPECT_EQ(Ids(grid), (std::vector<uint16_t>{0, 1001, 0}));
}

TEST_F(ItemGridTest, RemoveCountByKindEmptiesAtLeastOne) {
  TVorn_Grid grid(window_);
  grid.Setup(0, 0, 0, 0);
  // The first argument is the section counted from 1, so these items land in Sections[1].
  for (int i = 0; i < 4; ++i) grid.AddItem(2, 2001, 1, 0, 1);
  // A count of 0 still empties one cell.
  grid.RemoveCountByKind(2001, 1, 0, 0);
  EXPECT_EQ(Ids(grid, 1), (std::vector<uint16_t>{0, 2001, 2001, 2001}));
  // The scan passes over the cell emptied before and takes the next two matches, at indexes 1 and
  // 2.
  grid.RemoveCountByKind(2001, 1, 0, 2);
  EXPECT_EQ(Ids(grid, 1), (std::vector<uint16_t>{0, 0, 0, 2001}));
}

TEST_F(ItemGridTest, SortPutsIdsAscendingAndEmptiesLast) {
  TVorn_Grid& grid = FreeGrid(0);
  // 65535 is the highest 16-bit id and must still come before the empties, so an empty cell cannot
  // be ordered simply by treating its 0 as a very large id.
  grid.Sections[0] = {{0}, {3001}, {1002}, {0}, {65535}, {2001}};
  grid.SortItems();
  EXPECT_EQ(Ids(grid), (std::vector<uint16_t>{1002, 2001, 3001, 65535, 0, 0}));
}

TEST_F(ItemGridTest, AddByKindIgnoresItemsOfNoBag) {
  TVorn_Grid grid(window_);
  grid.Setup(0, 0, 0, 0);
  grid.AddItemByKind(9001, 1, 0, 0, 1);  // kind 9: no bag
  grid.AddItemByKind(7, 1, 0, 0, 1);     // unknown to the item table
  grid.AddItemByKind(4001, 1, 0, 0, 1);
  // Bag sections start without cells and grow as items come in, unlike a free grid, which has its
  // empty cells from the start.
  for (size_t s = 0; s < 3; ++s) EXPECT_TRUE(grid.Sections[s].empty()) << s;
  EXPECT_EQ(Ids(grid, 3), std::vector<uint16_t>{4001});
}

TEST_F(ItemGridTest, SameModeDropIsRefusedBeforeAnyEvent) {
  TVorn_Grid& source = FreeGrid(2);
  TVorn_Grid& target = FreeGrid(2);
  source.PutItem(1, 1001, 5, 1, 0);  // its origin is mode 2
  Show(source);
  Show(target);
  // One counter serves both events: 0 proves that neither ran, and 2 that the allowed drop asked
  // each of them.
  int asked = 0;
  target.OnCanDrop = [&](uint16_t, int32_t) { return ++asked, true; };
  target.OnDropIn = [&](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string&) {
    return ++asked, true;
  };
  source.DropOnCell(Cell(source, 0), &Cell(target, 1));
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(Ids(source)[0], 1001);

  // Changing the target's mode alone is enough to allow the drop, because the item's origin mode 2
  // is what gets compared with it. No repaint is needed, as the refused drop moved nothing.
  target.Mode = 3;
  source.DropOnCell(Cell(source, 0), &Cell(target, 1));
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(Ids(source)[0], 0);
  EXPECT_EQ(source.Sections[0][0].Look, 3);
  // The target's first free cell takes it; its origin mode stays the cell's own.
  EXPECT_EQ(Ids(target)[0], 1001);
  EXPECT_EQ(target.Sections[0][0].Look, 1);
}

TEST_F(ItemGridTest, RefusedEventsMoveNothing) {
  TVorn_Grid& source = FreeGrid(1);
  TVorn_Grid& target = FreeGrid(2);
  source.PutItem(1, 1001, 5, 1, 0);
  Show(source);
  Show(target);
  std::string caption;
  // OnCanDrop stays unset and does not block the drop, so it gets as far as this event, whose
  // false must stop it before either grid changes.
  target.OnDropIn = [&](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t, const std::string& c) {
    caption = c;
    return false;
  };
  // The event receives the source grid's caption, which tells the receiver where the item comes
  // from.
  source.Caption = "bag";
  source.DropOnCell(Cell(source, 0), &Cell(target, 0));
  EXPECT_EQ(caption, "bag");
  EXPECT_EQ(Ids(source)[0], 1001);
  EXPECT_EQ(Ids(target)[0], 0);
}

TEST_F(ItemGridTest, DropOnItsOwnGridOrAnUnmovableItemDoesNothing) {
  TVorn_Grid& grid = FreeGrid(1);
  grid.PutItem(1, 1001, 5, 1, 0);
  Show(grid);
  grid.DropOnCell(Cell(grid, 0), &Cell(grid, 2));
  EXPECT_EQ(Ids(grid), (std::vector<uint16_t>{1001, 0, 0}));
  TVorn_Grid& other = FreeGrid(2);
  Show(other);
  // The flag changes without a repaint, and the drop must honour it all the same.
  grid.Sections[0][0].Movable = 0;
  grid.DropOnCell(Cell(grid, 0), &Cell(other, 0));
  EXPECT_EQ(Ids(other)[0], 0);
  // Movable is restored first, so that the lock is the one thing left to refuse the next drop.
  grid.Sections[0][0].Movable = 1;
  grid.Locked = true;
  grid.DropOnCell(Cell(grid, 0), &Cell(other, 0));
  EXPECT_EQ(Ids(other)[0], 0);
}

TEST_F(ItemGridTest, OccupiedCellsSwap) {
  TVorn_Grid& source = FreeGrid(1);
  TVorn_Grid& target = FreeGrid(2);
  source.PutItem(1, 1001, 5, 1, 0);
  target.PutItem(1, 2001, 6, 2, 0);
  Show(source);
  Show(target);
  std::vector<uint8_t> flags;
  target.OnSwapOut = [&](uint16_t id, uint16_t, uint8_t, uint8_t flag, uint16_t, auto&) {
    flags.push_back(flag);
    // Accepting just 2001 proves that the event is asked about the item leaving the target. Were
    // it given the arriving 1001, the swap would be refused.
    return id == 2001;
  };
  source.DropOnCell(Cell(source, 0), &Cell(target, 0));
  EXPECT_EQ(flags, std::vector<uint8_t>{1});
  EXPECT_EQ(Ids(target)[0], 1001);
  EXPECT_EQ(Ids(source)[0], 2001);
  EXPECT_EQ(source.Sections[0][0].Value, 6);
  EXPECT_EQ(source.Sections[0][0].Look, 1);
  // A grid that allows no swap refuses.
  Show(source);
  Show(target);
  target.NoSwap = true;
  source.DropOnCell(Cell(source, 0), &Cell(target, 0));
  EXPECT_EQ(Ids(target)[0], 1001);
}

// From the bags onto an occupied cell: the item it held goes back into the bags by its kind.
TEST_F(ItemGridTest, AnItemSwappedOutIntoTheBagsGoesToTheBagOfItsKind) {
  TVorn_Grid bags(window_);
  bags.Setup(0, 0, 0, 0);
  bags.AddItem(1, 1001, 5, 0, 1);
  TVorn_Grid& target = FreeGrid(2);
  target.PutItem(1, 2001, 6, 0, 0);
  Show(bags);
  Show(target);
  bags.DropOnCell(Cell(bags, 0), &Cell(target, 0));
  EXPECT_EQ(Ids(target)[0], 1001);
  // The vacated cell stays empty: 2001 is of kind 2, so it goes to section index 1, which grows
  // from no cells to one.
  EXPECT_EQ(Ids(bags, 0)[0], 0);
  EXPECT_EQ(Ids(bags, 1), std::vector<uint16_t>{2001});
  EXPECT_EQ(bags.Sections[1][0].Value, 6);
}

TEST_F(ItemGridTest, BagGridTakesTheItemByKindAndAnItemOfNoBagIsLost) {
  TVorn_Grid& source = FreeGrid(2);
  TVorn_Grid bags(window_);
  bags.Setup(0, 0, 0, 0);
  source.PutItem(1, 9001, 1, 0, 0);
  source.PutItem(1, 1003, 1, 0, 0);
  Show(source);
  Show(bags);
  // The cell dropped on does not choose the section. Item 1003 goes to the first one because its
  // kind is 1.
  source.DropOnCell(Cell(source, 1), &Cell(bags, 0));
  EXPECT_EQ(Ids(bags), std::vector<uint16_t>{1003});
  // The source cell is cleared even though the add by kind finds no bag for 9001, so the item ends
  // up in neither grid.
  source.DropOnCell(Cell(source, 0), &Cell(bags, 1));
  EXPECT_EQ(Ids(source), (std::vector<uint16_t>{0, 0, 0}));
  EXPECT_EQ(Ids(bags), std::vector<uint16_t>{1003});
}

TEST_F(ItemGridTest, ReleaseReportsTheCellAsTheDropLeftIt) {
  TVorn_Grid& source = FreeGrid(1);
  TVorn_Grid& target = FreeGrid(2);
  source.PutItem(1, 1001, 5, 1, 0);
  Show(source);
  Show(target);
  std::vector<uint16_t> clicked;
  source.OnCellClick = [&](uint16_t id, uint16_t, uint8_t, uint8_t, uint16_t cell, auto&) {
    clicked.push_back(id);
    clicked.push_back(cell);
  };
  Cell(source, 0).MouseDown(0, 0, 0);
  // The release finds its drop target through the handler's mouse-over widget, so this claim has
  // to come between the press and the release.
  Handler().ClaimMouseOver(&Cell(target, 0));
  Cell(source, 0).MouseUp(0, 0, 0);
  EXPECT_EQ(Ids(target)[0], 1001);
  // The first 0 is the id and the second the cell index. The drop runs before the click is
  // reported, otherwise the id would still be 1001.
  EXPECT_EQ(clicked, (std::vector<uint16_t>{0, 0}));
}

TEST_F(ItemGridTest, HoveringShowsTheItemAfterItsDelay) {
  TVorn_Grid& grid = FreeGrid(1);
  grid.PutItem(1, 1001, 5, 1, 0);
  Cell(grid, 0).MouseEnter();
  Cell(grid, 0).Paint();
  MainLoopClock += 401;
  Cell(grid, 0).Paint();
  // A further paint after the delay must not open the information again, so the list holds 1001
  // once.
  Cell(grid, 0).Paint();
  EXPECT_EQ(game_->shown, std::vector<uint16_t>{1001});
  // The third section hides one range of ids.
  TVorn_Grid bags(window_);
  bags.Setup(0, 0, 0, 0);
  bags.Id = 2;
  bags.Sections[2] = {{47040, 1, 0, 0, 1, 1, 1}};
  Show(bags);
  EXPECT_TRUE(Cell(bags, 0).Locked);
}

TEST_F(ItemGridTest, FilteredLayoutKeepsMatchingItemsPacked) {
  // 11186 is gear with a condition, 11178 attribute gear.
  game_->roleBags[1] = {{1001}, {11186}, {11178}};
  game_->roleBags[3] = {{3001}, {37297}, {37298}};
  TVorn_Grid grid(window_);
  grid.SetupFiltered(2);
  // The section keeps one cell for each of the three bag records: the single match moves from
  // index 1 to 0 and two empties follow.
  EXPECT_EQ(Ids(grid, 0), (std::vector<uint16_t>{11186, 0, 0}));
  EXPECT_EQ(Ids(grid, 2), (std::vector<uint16_t>{37297, 37298, 0}));
}

TEST_F(ItemGridTest, ChildLayoutPacksTheShownRecords) {
  std::vector<KitBagItem> bag(310);
  bag[0] = {1001, 1, 0, 0};
  bag[1] = {1002, 1, 0, 7};  // not shown
  bag[2] = {1003, 1, 0, 0x80};
  game_->childBags[1] = bag;
  TVorn_Grid grid(window_);
  grid.SetupForChild();
  // Three of the 310 records were given an id, and the section ends with three cells: the two
  // shown items moved up, then an empty one. The 307 untouched records add no cells.
  EXPECT_EQ(Ids(grid, 0), (std::vector<uint16_t>{1001, 1003, 0}));
}

TEST_F(ItemGridTest, TabsSwitchSectionsAndRestoreTheirRow) {
  TVorn_Grid grid(window_);
  grid.Setup(0, 0, 0, 0);
  for (int i = 0; i < 30; ++i) grid.AddItem(2, 2001, 1, 0, 1);
  // TabClicked takes the number of the clicked tab from the window's Id, so each switch below sets
  // it first.
  window_.Id = 1;
  grid.TabClicked();
  EXPECT_EQ(grid.CurrentSection(), 1);
  EXPECT_EQ(grid.Tabs[0]->State, 0);
  EXPECT_EQ(grid.Tabs[1]->State, 1);
  EXPECT_EQ(grid.ScrollBar->Count, 10);
  grid.ScrollDownBy(3);
  grid.Paint();  // remembers the row
  window_.Id = 0;
  grid.TabClicked();
  EXPECT_EQ(grid.ScrollBar->Position, 0);
  window_.Id = 1;
  grid.TabClicked();
  EXPECT_EQ(grid.ScrollBar->Position, 3);
  // Row 3 of the section times five cells a row makes the top left cell show index 15.
  EXPECT_EQ(Cell(grid, 0).CellIndex(), 15);
  // The first section keeps its row too.
  for (int i = 0; i < 30; ++i) grid.AddItem(1, 1001, 1, 0, 1);
  window_.Id = 0;
  grid.TabClicked();
  grid.ScrollDownBy(2);
  grid.Paint();
  window_.Id = 1;
  grid.TabClicked();
  window_.Id = 0;
  grid.TabClicked();
  EXPECT_EQ(grid.ScrollBar->Position, 2);
  // Moving to section 1 first makes the check after the unknown tab meaningful, since a fall back
  // to section 0 would show.
  window_.Id = 1;
  grid.TabClicked();
  window_.Id = 9;  // no such tab
  grid.TabClicked();
  EXPECT_EQ(grid.CurrentSection(), 1);
}

}  // namespace
