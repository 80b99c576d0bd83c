// The treasure box, the inlay window, the gun loading window, the extra bag and the repair box.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/item_table.h"
#include "base/now_time.h"
#include "base/suit_stones.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "ui/item_grid.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/extra_bag.h"
#include "windows/items/gun_load.h"
#include "windows/items/inlay_form.h"
#include "windows/items/jewel_box.h"
#include "windows/items/repair_box.h"
#include "windows/tests/store_fixture.h"

namespace {

// Exercises five item windows and the greeting card through their handlers and compares requests
// and notices. The jewel box asks a number before it sends, the inlay window judges what a cell
// accepts and sends on Confirm, the gun window sends on a right click, the extra bag gathers an
// order for OK, and the repair box sends its ticked lines. Lists opened from bytes must consist of
// whole records, three bytes long for the jewel box and five for the extra bag. The attribute
// inlay and the repair box close on sending, so references to them end there.
constexpr uint16_t kTreasure = 59201;

// Builds three-byte records, a two-byte id and a count, with ids running up from firstId so that
// no kind repeats.
std::string JewelRecords(int n, uint16_t firstId = kTreasure, uint8_t count = 1) {
  ::Bytes bytes;
  for (int i = 0; i < n; ++i) bytes.U16(uint16_t(firstId + i)).U8(count);
  return bytes.str();
}

using JewelBoxTest = StoreWindowTest;

TEST_F(JewelBoxTest, ListReaderTakesWholeRecordsUpToThirty) {
  struct Case {
    std::string body;
    int32_t entries;
  };
  // Four bytes are one record and a rest, which gives -1, while an empty body is a valid list of
  // 0. The 31st record is dropped without spoiling the other thirty.
  const Case cases[] = {{"", 0}, {JewelRecords(7), 7}, {JewelRecords(31), 30}, {"\1\2\3\4", -1}};
  for (const Case& c : cases) {
    JewelBoxEntries entries{};
    EXPECT_EQ(ParseJewelBoxList(c.body, entries), c.entries) << c.body.size();
  }
  // The same broken list must keep the window from opening at all.
  OpenJewelBox("\1\2\3\4");
  EXPECT_FALSE(JewelBoxWindow);
}

TEST_F(JewelBoxTest, SevenEntriesShowSixLinesAndScrollByOne) {
  OpenJewelBox(JewelRecords(7));
  Tmev_JewelBox& box = *JewelBoxWindow;
  EXPECT_EQ(box.EntryCount, 7);
  EXPECT_EQ(box.LineCount, 6);
  // Seven entries less six lines leave one step, so the second call changes nothing.
  box.ScrollDown();
  box.ScrollDown();
  EXPECT_EQ(box.TopEntry, 1);
  OpenJewelBox(JewelRecords(2));  // ignored while open
  EXPECT_EQ(box.EntryCount, 7);
}

TEST_F(JewelBoxTest, DepositsKeepFivePiecesAKind) {
  DefineItem(kTreasure, 34);
  role().AddItem(kTreasure, 0, 1, 0);
  role().AddItem(kTreasure, 0, 1, 0);
  // One kind is full at 5; the other has 3 and so room for 2.
  OpenJewelBox(Bytes().U16(kTreasure + 1).U8(5).U16(kTreasure).U8(3).str());
  Tmev_JewelBox& box = *JewelBoxWindow;
  box.DepositClicked(kTreasure + 1);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"已超过存放上限"});
  box.DepositClicked(kTreasure);
  EXPECT_EQ(TextInputForm->Prompt, "您将存入item59201  请输入数量 1..2");
  // 3 exceeds the room of 2. The refusal ends the prompt, so the deposit has to be started again.
  AnswerNumber(3);
  EXPECT_EQ(NoticeTexts().back(), "输入数量不符");
  box.DepositClicked(kTreasure);
  AnswerNumber(2);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Bytes().U8(158).U8(65).U16(kTreasure).U8(2).str()});
}

// The grid offers the treasures of bag 4 and nothing else of it.
TEST_F(JewelBoxTest, TheGridOffersOnlyTheTreasures) {
  // The four items are defined alike with 34, so the grid has to tell them apart by id.
  for (const uint16_t id : {kTreasure, uint16_t(61810), uint16_t(61811), uint16_t(59301)}) {
    DefineItem(id, 34);
    role().AddItem(id, 0, 1, 0);
  }
  OpenJewelBox("");
  std::vector<uint16_t> offered;
  for (const auto& section : JewelBoxWindow->Grid->Sections) {
    for (const GridCell& cell : section) {
      if (cell.Id != 0) offered.push_back(cell.Id);
    }
  }
  EXPECT_EQ(offered, (std::vector<uint16_t>{kTreasure, 61810}));
}

// A kind the box does not hold takes the first free entry and up to five pieces.
TEST_F(JewelBoxTest, ANewKindTakesTheFirstFreeEntry) {
  DefineItem(kTreasure + 1, 34);
  role().AddItem(kTreasure + 1, 0, 1, 0);
  OpenJewelBox(JewelRecords(1));
  JewelBoxWindow->DepositClicked(kTreasure + 1);
  // Entry 0 is taken, so entry 1 receives the id at the click, before a number is typed.
  EXPECT_EQ(JewelBoxWindow->EntryIndex, 1);
  EXPECT_EQ(JewelBoxWindow->Entries[1].id, kTreasure + 1);
  // The range comes from the room in the box, five pieces, although the bag holds just one.
  EXPECT_EQ(TextInputForm->Prompt, "您将存入item59202  请输入数量 1..5");
  AnswerNumber(1);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Bytes().U8(158).U8(65).U16(kTreasure + 1).U8(1).str()});
}

// A press inside a line's box withdraws from that line's entry; one beside the lines does nothing.
TEST_F(JewelBoxTest, PressesOnTheListPickTheirLine) {
  DefineItem(kTreasure + 1, 34);
  OpenJewelBox(JewelRecords(3));
  Tmev_JewelBox& box = *JewelBoxWindow;
  box.MouseDown(0, box.Left + 100, box.Top + 313);  // left of the lines
  box.MouseDown(0, box.Left + 200, box.Top + 309);  // between lines 0 and 1
  EXPECT_EQ(box.ChosenEntry, -1);
  box.MouseDown(0, box.Left + 110, box.Top + 313);  // line 1's first row
  EXPECT_EQ(box.ChosenEntry, 1);
  // Entry 1 holds a single piece, hence the range 1..1.
  EXPECT_EQ(TextInputForm->Prompt, "您将存入item59202  请输入数量 1..1");
}

// Six entries fill the list: the thumb stays at its top.
TEST_F(JewelBoxTest, AFullPageKeepsTheThumbAtTheTop) {
  // Six entries on six lines leave nothing to scroll, so a thumb position taken as a share of the
  // scroll range would have a range of 0 to divide by.
  OpenJewelBox(JewelRecords(6));
  JewelBoxWindow->PlaceThumb();
  EXPECT_EQ(JewelBoxWindow->Thumb->Top, 280);
}

TEST_F(JewelBoxTest, AFullBoxRefusesANewKind) {
  // Ids 61766 to 61795 fill the thirty entries and kTreasure is not among them, so there is
  // neither an entry to add to nor a free one.
  OpenJewelBox(JewelRecords(30, 61766));
  JewelBoxWindow->DepositClicked(kTreasure);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"聚宝盒空间已满"});
}

// The weight test weighs every piece of the entry, whatever is typed.
TEST_F(JewelBoxTest, WithdrawalsWeighTheWholeEntry) {
  DefineItem(kTreasure, 34, 0, 10);
  DefineItem(30001, 20, 0, 5);
  role().strength = 9;
  role().constitution = 3;         // capacity 54
  role().AddItem(30001, 0, 1, 0);  // load 5
  OpenJewelBox(Bytes().U16(kTreasure).U8(5).str());
  Tmev_JewelBox& box = *JewelBoxWindow;
  // Five pieces of weight 10 on top of the load of 5 make 55 against a capacity of 54; the typed
  // single piece alone would have fitted.
  box.WithdrawLine(0);
  AnswerNumber(1);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"负重不足"});
  // One more point of strength lifts the capacity far enough, so the next refusal comes from the
  // number: 6 of 5 pieces.
  role().strength = 10;
  box.WithdrawLine(0);
  AnswerNumber(6);
  EXPECT_EQ(NoticeTexts().back(), "输入数量不符");
  box.WithdrawLine(0);
  AnswerNumber(1);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Bytes().U8(158).U8(66).U16(kTreasure).U8(1).str()});
}

class InlayTest : public StoreWindowTest {
 protected:
  static constexpr uint16_t kStone = 61811;
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kStone, 34);
    SuitStones.Create();
    std::string stone = Bytes().U16(kStone).U8(1).U8(1).U8(3).str();
    // Fifteen effects follow the header, one for each level. They equal their level except at
    // level 3, where the 12 shows whether a text was built from the effect or from the level.
    for (int n = 1; n <= 15; ++n) stone += Bytes().I32(n == 3 ? 12 : n).str();
    SuitStones->Load(dir_.Write("stones", stone));
  }
  TWex_Inlay& Open(uint8_t mode) {
    OpenInlayWindow(mode);
    return *InlayWindow;
  }
  // The stone put into the gear cell, at a level.
  TWex_Inlay& StoneAt(uint8_t level) {
    TWex_Inlay& window = Open(TWex_Inlay::kStoneStrength);
    // The accept call is what tells the window the level for its texts; the assignment after it
    // fills the cell that Confirm and the material check read.
    EXPECT_TRUE(window.GearCellAccepts(kStone, level));
    TWex_Inlay::CellOf(*window.GearCell) = {kStone, level, 0, 0, 1, 1, 2};
    return window;
  }
  TempDir dir_;
};

TEST_F(InlayTest, StrengthStonesByLevel) {
  struct Case {
    uint8_t level;
    uint16_t material;
    bool accepted;
  };
  // The needed stone changes with the level: 44119 serves at 2 and is replaced by 44120 at 3, and
  // 44121 serves at 7. At 11 even the plain item 30001 passes. The two refused cases account for
  // the two notices.
  const Case cases[] = {{2, 44119, true}, {2, 44120, false}, {3, 44120, true},
                        {7, 44121, true}, {7, 44119, false}, {11, 30001, true}};
  for (const Case& c : cases) {
    TWex_Inlay& window = StoneAt(c.level);
    EXPECT_EQ(window.MaterialCellAccepts(c.material, 0), c.accepted)
        << int(c.level) << " " << c.material;
  }
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"请放入强化石", "请放入强化石"}));
}

TEST_F(InlayTest, AStoneAtItsTopLevelIsNotSent) {
  // This stone tops at level 3 although its record carries fifteen effects, so the next level
  // reads as the limit and Confirm sends nothing.
  TWex_Inlay& window = StoneAt(3);
  EXPECT_EQ(window.CurrentText, "3级:攻加12");
  EXPECT_EQ(window.NextText, "已达上限");
  window.Confirm();
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"已达强化上限"});
  EXPECT_TRUE(TakeRequests().empty());
  // Confirm goes out with an empty material cell: the level 1 travels as the value, and the
  // material's fields are zeros.
  StoneAt(1).Confirm();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{
                Bytes().U8(159).U8('8').U16(kStone).U16(1).U8(0).U16(0).U16(0).U8(0).str()});
  EXPECT_TRUE(InlayWindow);  // strengthening stays open
}

TEST_F(InlayTest, LevelsPastTheTableShowNoEffect) {
  TWex_Inlay& window = StoneAt(0);
  EXPECT_EQ(window.CurrentText, "0级:效果无");
  EXPECT_EQ(window.NextText, "1级:攻加1");
  // Raised above the fifteen levels of the table, so that level 16 is stopped by the end of the
  // table and not by the stone's top.
  window.TopLevel = 20;
  window.BuildLevelTexts(16);
  EXPECT_EQ(window.CurrentText, "16级:效果无");
  window.BuildLevelTexts(15);  // the table's last level
  EXPECT_EQ(window.CurrentText, "15级:攻加15");
}

// Each mode's bag grid shows only the pieces it works on.
TEST_F(InlayTest, EachModeShowsItsOwnPieces) {
  DefineItem(11178, 1);  // attribute gear
  DefineItem(11186, 1);  // hammer gear
  DefineItem(37297);     // a hammer
  DefineItem(30001);
  DefineItem(44119, 34);  // a strengthening stone
  DefineItem(61901, 34);  // an attribute jewel
  // The cast gives the braced list a single element type; a uint16_t among the ints would not
  // compile.
  for (const uint16_t id : {11178, 11186, 37297, 30001, int(kStone), 44119, 61901}) {
    role().AddItem(id, 0, 1, 0);
  }
  struct Case {
    uint8_t mode;
    std::vector<uint16_t> shown;
  };
  // 30001 belongs to none of these modes. The ids stand in ascending order to match the sort
  // below.
  const Case cases[] = {{TWex_Inlay::kAttributeInlay, {11178, 61901}},
                        {TWex_Inlay::kHammer, {11186, 37297}},
                        {TWex_Inlay::kStoneStrength, {44119, kStone}}};
  for (const Case& c : cases) {
    TWex_Inlay& window = Open(c.mode);
    EXPECT_EQ(MenuHandler->Modal, &window);
    std::vector<uint16_t> shown;
    for (const auto& section : window.BagGrid->Sections) {
      for (const GridCell& cell : section) {
        if (cell.Id != 0) shown.push_back(cell.Id);
      }
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, c.shown) << int(c.mode);
  }
}

TEST_F(InlayTest, AStoneNeedsGearInItsCellAndOtherModesSendAndClose) {
  TWex_Inlay& strength = Open(TWex_Inlay::kStoneStrength);
  // A stone that fits low levels is still refused while the gear cell is empty.
  EXPECT_FALSE(strength.MaterialCellAccepts(44119, 0));
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"未放入武器防具,或武器防具不符"});
  TWex_Inlay& inlay = Open(TWex_Inlay::kAttributeInlay);
  // The gear's value 0x1000 and its third field, 3, follow its id in the request; of the jewel,
  // the id alone is sent.
  TWex_Inlay::CellOf(*inlay.GearCell) = {11178, 0x1000, 3, 0, 1, 1, 2};
  TWex_Inlay::CellOf(*inlay.MaterialCell) = {61901, 0, 1, 0, 1, 1, 2};
  inlay.Confirm();
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{
                Bytes().U8(159).U8('4').U16(11178).U16(0x1000).U8(3).U16(61901).str()});
  EXPECT_FALSE(InlayWindow);
}

TEST_F(InlayTest, AFailedStrengtheningThatBreaksEmptiesBothCells) {
  TWex_Inlay& window = StoneAt(2);
  TWex_Inlay::CellOf(*window.MaterialCell) = {44119, 0, 1, 0, 1, 1, 2};
  // The two zeros mean a failed try that also costs the piece, so both cells are emptied.
  window.ShowResult(0, 0);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"强化失败", "物品损毁"}));
  EXPECT_EQ(TWex_Inlay::CellOf(*window.GearCell).Id, 0);
  EXPECT_EQ(TWex_Inlay::CellOf(*window.MaterialCell).Id, 0);
  // On success the second argument is the new level: the cell's value goes from 1 to 2 and both
  // texts are built again.
  StoneAt(1).ShowResult(1, 2);
  EXPECT_EQ(NoticeTexts().back(), "物品升级");
  EXPECT_EQ(TWex_Inlay::CellOf(*InlayWindow->GearCell).Value, 2);
  EXPECT_EQ(InlayWindow->CurrentText, "2级:攻加2");
  EXPECT_EQ(InlayWindow->NextText, "3级:攻加12");
}

// A piece taken back to the bag grid lands on an empty cell of the shown tab (or past its
// cells), never on another piece.
TEST_F(InlayTest, TheBagGridTakesPiecesBackOnlyOnEmptyCells) {
  TWex_Inlay& window = Open(TWex_Inlay::kAttributeInlay);
  // Cell 0 is occupied and cell 1 empty; cell 7 lies past the two cells, where a piece may land
  // too.
  window.BagGrid->Sections[size_t(window.BagGrid->CurrentSection())] = {
      GridCell{kStone, 1, 0, 0, 1, 1, 1}, GridCell{}};
  const struct {
    uint16_t cell;
    bool accepted;
  } cases[] = {{0, false}, {1, true}, {7, true}};
  for (const auto& c : cases) EXPECT_EQ(window.BagGridAccepts(c.cell), c.accepted) << c.cell;
}

TEST_F(InlayTest, AttributeInlayRefusesFullGear) {
  DefineItem(11178, 1);
  TWex_Inlay& window = Open(TWex_Inlay::kAttributeInlay);
  // The same gear is refused with 0x1020 and accepted with 0x1000, so its value decides and not
  // its id.
  EXPECT_FALSE(window.GearCellAccepts(11178, 0x1020));
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"镶嵌格数已满"});
  EXPECT_TRUE(window.GearCellAccepts(11178, 0x1000));
  EXPECT_FALSE(window.GearCellAccepts(kStone, 0));  // a bag-4 item
}

class GunTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kBulletItem);
    // Two loaded bullets and one free place make up the window's three cells.
    GunList.Create().guns = {{"gun", "5", 11000, 0x0400, 3, 2, 1}};
  }
};

TEST_F(GunTest, CellFramesByCells) {
  EXPECT_EQ(GunCellFrames(3), (std::vector<int32_t>{200, 241, 283}));
  // Five cells give four frames, as many as there are rows to show.
  EXPECT_EQ(GunCellFrames(5), (std::vector<int32_t>{200, 242, 283, 325}));
  EXPECT_TRUE(GunCellFrames(0).empty());
}

TEST_F(GunTest, RightClicksCloseTogetherMoveOneBullet) {
  role().AddItem(kBulletItem, 0, 1, 0);
  role().AddItem(kBulletItem, 0, 1, 0);
  ChooseGunToLoad(1);
  Tmev_GunBulletLoaded& window = *GunLoadWindow;
  EXPECT_EQ(window.GunCells, 3);
  EXPECT_EQ(window.BagBullets, 2);
  // The first click comes 600 ms after opening and counts; the second follows 300 ms later, which
  // is too close, and neither sends nor moves a bullet.
  wb_NowTime += 600;
  window.BagRightClick(0, 1);
  wb_NowTime += 300;
  window.BagRightClick(0, 1);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Bytes().U8(163).U8(7).U16(11000).U16(0x0400).U8(3).str()});
  EXPECT_EQ(window.BagBullets, 1);
  // Changed after the window was opened: the check has to go by the gun's present free space.
  GunList->guns[0].freeSpace = 0;
  EXPECT_FALSE(window.GunGridAccepts());
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"你的枪枝已无法再装填子弹了"});
}

// A gun of six loaded cells shows four rows; its column scrolls to the sixth bullet. A gun of
// three cells shows them all and has no bar.
TEST_F(GunTest, AGunOfMoreThanFourCellsScrollsToItsLastBullet) {
  // Six cells on four rows: scrolled down by 2, row 3 shows index 5, the last bullet.
  GunList->guns[0].loaded = 6;
  GunList->guns[0].freeSpace = 0;
  ChooseGunToLoad(1);
  TVorn_Grid& gun = *GunLoadWindow->GunGrid;
  ASSERT_NE(gun.ScrollBar, nullptr);
  gun.ScrollDownBy(2);
  gun.Paint();
  EXPECT_EQ(gun.Cells[0][3]->CellIndex(), 5);
  GunLoadWindow->CloseForm();
  GunList->guns[0].loaded = 2;
  GunList->guns[0].freeSpace = 1;
  ChooseGunToLoad(1);
  EXPECT_EQ(GunLoadWindow->GunGrid->ScrollBar, nullptr);
}

TEST_F(GunTest, AnEmptyBagAndGunOpenNothing) {
  // The bag has no bullets either, so there is nothing to move in either direction.
  GunList->guns[0].loaded = 0;
  ChooseGunToLoad(1);
  EXPECT_EQ(NoticeTexts(),
            std::vector<std::string>{"你身上没有子弹可装填, 这把枪也没有子弹可取出"});
  EXPECT_FALSE(GunLoadWindow);
  GunList->guns[0].loaded = 1;  // bullets to take out
  ChooseGunToLoad(1);
  EXPECT_TRUE(GunLoadWindow);
}

class ExtraBagTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kExtraBagItem);
    role().AddItem(kExtraBagItem, 0, 1, 0);
  }
  static std::string Records(int n, uint16_t id = 30001) {
    ::Bytes bytes;
    // The running number goes in as the value, so that one piece can be told from the next.
    for (int i = 0; i < n; ++i) bytes.U16(id).U16(uint16_t(i)).U8(1);
    return bytes.str();
  }
};

TEST_F(ExtraBagTest, NinetyEightStoredLeaveRoomForTwo) {
  DefineItem(30001);
  OpenExtraBag(1, Records(98));
  TVorn_SuperPiLi& bag = *ExtraBagWindow;
  // 98 stored and two ordered pieces reach 100, so the third piece is refused.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(bag.OrderAccepts(30001, 0, 1));
    bag.OrderGrid->AddItem(1, 30001, uint16_t(i), 1, 1);
  }
  EXPECT_FALSE(bag.OrderAccepts(30001, 0, 1));
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"数量过多"});
  EXPECT_EQ(bag.FreePlaces, 0);
  bag.OkClicked();
  // Records(2) is ten bytes long, and its values 0 and 1 match those given to the order grid.
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Bytes().U8(152).U8(173).str() + Records(2).substr(0, 10)});
}

// Thirty stored pieces fill more than the four rows shown: scrolled down two rows, the last
// cell of the last row shows the thirtieth.
TEST_F(ExtraBagTest, TheTakeListScrollsToItsLastPieces) {
  DefineItem(30001);
  OpenExtraBag(2, Records(30));
  TVorn_Grid& source = *ExtraBagWindow->SourceGrid;
  source.ScrollDownBy(2);
  source.Paint();
  const TVorn_GridImage& lastShown = *source.Cells[4][3];
  // Column 4 of row 3, scrolled by two rows: (2 + 3) * 5 + 4 = 29.
  ASSERT_EQ(lastShown.CellIndex(), 29);
  EXPECT_EQ(source.Sections[0][29].Value, 29);
}

TEST_F(ExtraBagTest, StorableItemsByClass) {
  // Defined in the same way as the storable 30001, so 40943 is refused for its id; the other two
  // differ in the third argument, 4 being accepted and 8 refused.
  DefineItem(40943);
  DefineItem(58404, 20, 4);
  DefineItem(30002, 20, 8);
  OpenExtraBag(1, "");
  TVorn_SuperPiLi& bag = *ExtraBagWindow;
  EXPECT_FALSE(bag.CanStore(40943));
  EXPECT_TRUE(bag.CanStore(58404));
  EXPECT_FALSE(bag.CanStore(30002));
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"此物品不可存放", "此物品不可存放"}));
}

TEST_F(ExtraBagTest, ARefusedTakeKeepsTheTakeWeight) {
  DefineItem(30001, 20, 0, 30);
  DefineItem(30002, 20, 0, 5);
  role().strength = 4;  // capacity 20, carrying 0
  OpenExtraBag(2, Records(1, 30001) + Records(1, 30002));
  TVorn_SuperPiLi& bag = *ExtraBagWindow;
  bag.TakeClicked(30001, 0, 1);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"身上负重已满"});
  // If the refused 30 stayed counted, the next piece of 5 would be turned away as well, although
  // it fits the capacity of 20.
  EXPECT_EQ(bag.TakeWeight, 0);
  bag.TakeClicked(30002, 0, 1);
  EXPECT_EQ(bag.TakeWeight, 5);
  EXPECT_EQ(bag.ItemsInOrder(), 1);
}

TEST_F(ExtraBagTest, EmptyingTheBagClearsItsFlagAtOnce) {
  DefineItem(30001);
  role().strength = 50;
  role().family.extraBagFlag = true;
  OpenExtraBag(2, Records(1));
  // Taking the one stored piece leaves nothing behind, so OK clears the flag without waiting for
  // an answer.
  ExtraBagWindow->TakeClicked(30001, 0, 1);
  ExtraBagWindow->OkClicked();
  EXPECT_FALSE(role().family.extraBagFlag);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Bytes().U8(152).U8(174).str() + Records(1)});
}

TEST_F(ExtraBagTest, OpeningNeedsWholeRecordsAndModeZeroSendsNothing) {
  // Three bytes are less than one five-byte record, so no window opens.
  OpenExtraBag(1, "\1\2\3");
  EXPECT_FALSE(ExtraBagWindow);
  OpenExtraBag(0, Records(1));
  ASSERT_TRUE(ExtraBagWindow);
  EXPECT_EQ(ExtraBagWindow->Mode, 0);
  // An order is in place, so it is the mode that keeps OK from sending.
  ExtraBagWindow->OrderGrid->AddItem(1, 30001, 0, 1, 1);
  ExtraBagWindow->OkClicked();  // mode 0 sends nothing
  EXPECT_TRUE(TakeRequests().empty());
}

class RepairBoxTest : public StoreWindowTest {
 protected:
  // A bag-1 item mended by the sun box (code 2101) at a quality of 100.
  void AddGear(uint16_t id, uint8_t quality, uint8_t maxCount = 100) {
    ItemDef record;
    record.SetName("gear").SetId(id).SetKind(1).SetMaxCount(maxCount).SetAttribute(3, 2101, 0);
    // An index of 0 is taken as an unknown id, so adding another piece of the same id does not
    // define the item twice.
    if (ItemTable->IndexOf(id) == 0) ItemTable->Add(record);
    role().AddItem(id, 0, quality, 0);
  }
};

TEST_F(RepairBoxTest, QualityWordsByShare) {
  struct Case {
    int32_t q;
    const char* text;
    const char* word;
  };
  // The lower bound belongs to the better word: 20 still reads 不佳, while 19 falls to 快坏了.
  const Case cases[] = {{100, "100％", "极佳"}, {80, "80％", "佳"},     {60, "60％", "良好"},
                        {40, "40％", "普通"},   {19, "19％", "快坏了"}, {20, "20％", "不佳"}};
  for (const Case& c : cases) {
    const RepairQuality quality = QualityOf(c.q, 100);
    EXPECT_EQ(quality.text, c.text);
    EXPECT_STREQ(quality.word, c.word);
  }
}

TEST_F(RepairBoxTest, TicksUpToTheUsesLeft) {
  for (uint16_t i = 0; i < 11; ++i) AddGear(uint16_t(10001 + i), 50);
  AddGear(10020, 100);
  AddGear(10021, 10, 0);  // no full quality: left out
  // Eleven worn pieces and one whole piece make twelve entries, which at ten to a page need two
  // pages.
  OpenRepairBox(48030, 2);
  Ttal_RepairBox& box = *RepairBoxWindow;
  EXPECT_EQ(box.Entries.size(), 12u);
  EXPECT_EQ(box.PageCount, 2);
  box.ToggleLine(1);
  box.ToggleLine(2);
  // Lines count from 1. The box has two uses left and two lines are ticked, so the third is
  // refused.
  box.ToggleLine(3);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"修复数量已达上限"});
  // A second toggle takes the tick off again and frees its use.
  box.ToggleLine(2);
  box.PageDown();
  box.ToggleLine(2);
  EXPECT_EQ(NoticeTexts().back(), "此物品良率完整,无须修复");
  // PageLines counts from 0 and the second page has two entries, so its third place is blank.
  EXPECT_EQ(box.PageLines[2].id, 0);
  box.RepairClicked();
  // The tick set on the first page survives the page change: 10001 goes with its quality of 50,
  // the one piece still ticked.
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{
                Bytes().U8(0x9B).U8(0x1D).U16(48030).U16(0).U8(2).U16(10001).U16(0).U8(50).str()});
  EXPECT_FALSE(RepairBoxWindow);
}

TEST_F(RepairBoxTest, TenEntriesMakeOnePage) {
  // Exactly ten entries must not bring an empty second page.
  for (uint16_t i = 0; i < 10; ++i) AddGear(uint16_t(10001 + i), 50);
  OpenRepairBox(58536, 1);
  EXPECT_EQ(RepairBoxWindow->PageCount, 1);
  EXPECT_EQ(RepairBoxWindow->UsesLeft, 1);
}

TEST_F(RepairBoxTest, TheGreetingCardKeepsItsCard) {
  OpenGreetingCard();
  ASSERT_TRUE(GreetingCardWindow);
  // The test relies on no particular card: it checks the range 1 to 6, then that opening again
  // leaves the number as it was.
  const int32_t card = GreetingCardWindow->Card;
  EXPECT_GE(card, 1);
  EXPECT_LE(card, 6);
  OpenGreetingCard();
  EXPECT_EQ(GreetingCardWindow->Card, card);
  EXPECT_STREQ(GreetingLines(6)[4], "新年行大运 发大财");
}

}  // namespace
