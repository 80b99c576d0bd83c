/*
 * Drives the item window the way a player does, through its tabs, cells, scroll bar and buttons,
 * and checks what it shows, sends and refuses. The window reads the pieces straight from the own
 * role's bags, so a test fills the role first and then lets the window refresh or reads a cell.
 * What leaves the window goes through ports, where two recording fakes keep the notices, packets,
 * drops, menus and chat text. A selected piece and its offered count stay in the form between the
 * steps, so pinning and menus depend on the selection made before them.
 */
#include "windows/items/item_form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/tests/item_side_fakes.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kSword = 11001;    // kind 1: bag 1
constexpr uint16_t kRemedy = 20001;   // kind 10: bag 2
constexpr uint16_t kSummons = 23045;  // kind 10: bag 2
constexpr uint16_t kPouch = Twb_ItemForm::kWaistPouch;

// Puts a shown item window over an own role with empty bags and two recording fakes. kit_ and
// side_ only borrow the fakes, which are handed over to the port layers; tests set their fields to
// steer the answers and read them to see what the window did.
class ItemFormTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // A time other than 0 to count from; the hover tests add to it.
    wb_NowTime = 5000;
    kit_ = &LayerAnswer<BattlePort, ChatPort, NetPort, ItemsPort, ShellPort>(
        std::make_unique<RecordingKitLink>());
    side_ = &LayerAnswer<RolePort, ShellPort, ChatPort, ItemsPort, ScenePort, MenPort>(
        std::make_unique<RecordingItemSide>());
    // The definitions come before the first AddItem, because a piece's kind decides which bag it
    // goes to.
    for (const uint16_t id : {kSword, uint16_t(30000)}) DefineTestItem({.id = id, .kind = 1});
    for (const uint16_t id : {kRemedy, kSummons, kPouch}) DefineTestItem({.id = id, .kind = 10});
    role_ = &wb_Role1.Create();
    form_ = &ItemForm.Create();
    Handler().AddForm(form_);
    Handler().ShowForm(form_, true);
  }
  void TearDown() override {
    // The clock is a global and would carry its value into the next test.
    wb_NowTime = 0;
    KitTest::TearDown();
  }
  // The values run from 0 to n - 1, so a test can tell by its value which of the equal swords a
  // cell or a slot shows.
  void AddSwords(int n) {
    for (int i = 0; i < n; ++i) role_->AddItem(kSword, uint16_t(i), 0, 0);
  }
  // Gives the texts without their colours, oldest first, so back() is the latest notice.
  std::vector<std::string> Notices() const {
    std::vector<std::string> texts;
    for (const auto& [text, colour] : kit_->notices) texts.push_back(text);
    return texts;
  }

  RecordingKitLink* kit_ = nullptr;
  RecordingItemSide* side_ = nullptr;
  Twb_Role* role_ = nullptr;
  Twb_ItemForm* form_ = nullptr;
};

TEST_F(ItemFormTest, SevenPiecesMakeTwoRowsAndTheSecondShowsTheLastTwo) {
  AddSwords(7);
  form_->UpdatePages();
  // Rows count from 0 and hold five cells. Seven swords fill row 0 and put two into row 1, so the
  // last row is 1; the empty page 2 has row 0 as its last.
  EXPECT_EQ(form_->LastRow[1], 1);
  EXPECT_EQ(form_->LastRow[2], 0);
  form_->ScrollBar->ScrollDown();
  form_->ScrollChanged();
  EXPECT_EQ(form_->FirstRow[1], 1);
  // With row 1 on top, cell 0 shows the piece at 1 * 5 + 0 = 5. Cell 2 would be piece 7, which
  // does not exist, and reads as id 0.
  EXPECT_EQ(form_->ReadCellItem(0).value, 5);
  EXPECT_EQ(form_->ReadCellItem(1).value, 6);
  EXPECT_EQ(form_->ReadCellItem(2).id, 0);
  form_->ScrollBar->ScrollDown();  // no third row
  form_->ScrollChanged();
  EXPECT_EQ(form_->FirstRow[1], 1);
  // Another page keeps its own row; a bag that shrinks lowers the row it showed.
  form_->SelectPage(2);
  EXPECT_EQ(form_->FirstRow[2], 0);
  role_->RemoveFreeItemAt(1, 5);
  role_->RemoveFreeItemAt(1, 6);
  // The length is lowered by hand after the two removals. Five pieces fill only row 0, so choosing
  // the page again must bring its remembered row 1 down to 0.
  role_->bagLen[1] = 5;
  form_->SelectPage(1);
  EXPECT_EQ(form_->FirstRow[1], 0);
}

// Each tab shows the bag its kinds go to: weapons (kinds 0-9), armour (10-17), the many kinds
// of the third bag and the materials (34, 45); kinds of the fifth bag or of none show nowhere.
// A cell reads its piece's own count byte.
TEST_F(ItemFormTest, EachTabShowsThePiecesOfItsKindsWithTheirCounts) {
  struct Case {
    uint8_t kind;
    int32_t tab;  // 0: under no tab
  };
  // The kinds sit on both sides of the borders between tabs, such as 9 and 10, 17 and 18, or 33,
  // 34 and 35.
  const Case cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {20, 3},
                        {33, 3}, {34, 4}, {35, 3}, {39, 3}, {40, 0}, {44, 3},
                        {45, 4}, {46, 3}, {47, 3}, {48, 0}, {50, 0}};
  std::array<std::vector<uint16_t>, Twb_ItemForm::kPages + 1> expected;
  for (const Case& c : cases) {
    // Id and count are both made from the kind, so a cell can be checked without a lookup: kind 34
    // becomes id 1034 with count 35, and 1034 - 1000 + 1 is 35 again.
    const uint16_t id = uint16_t(1000 + c.kind);
    DefineTestItem({.id = id, .kind = c.kind});
    role_->AddItem(id, 0, uint8_t(c.kind + 1), 0);
    expected[size_t(c.tab)].push_back(id);
  }
  // The list for tab 0 is not compared itself. A piece of kind 40, 48 or 50 that turned up under a
  // tab would make that tab's list differ.
  for (int32_t tab = 1; tab <= Twb_ItemForm::kPages; ++tab) {
    // Tabs are indexed from 0 while pages count from 1, and the click has to set the page itself.
    form_->Tabs[size_t(tab - 1)]->MouseDown(0, 0, 0);
    EXPECT_EQ(form_->Page, tab);
    std::vector<uint16_t> shown;
    for (int32_t cell = 0; cell < Twb_ItemForm::kCells; ++cell) {
      const ItemPiece piece = form_->ReadCellItem(cell);
      if (piece.id == 0) continue;
      shown.push_back(piece.id);
      EXPECT_EQ(piece.count, piece.id - 1000 + 1) << "the count of " << piece.id;
    }
    EXPECT_EQ(shown, expected[size_t(tab)]) << "tab " << tab;
  }
}

TEST_F(ItemFormTest, TheWaistPouchMovesTheContentUpAndShowsItsCells) {
  // ChooseLayout decides by the bags: without the waist pouch the window stays plain, and the same
  // call after the pouch was added switches it.
  form_->ChooseLayout();
  EXPECT_EQ(form_->Layout, Twb_ItemForm::kPlainLayout);
  EXPECT_EQ(form_->EquipCells[0]->Left, 322);
  EXPECT_EQ(form_->EquipCells[0]->Top, 129);
  EXPECT_EQ(form_->Cells[0]->Top, 163);
  EXPECT_FALSE(form_->PocketCells[0]->Visible);
  role_->AddItem(kPouch, 0, 0, 0);
  form_->ChooseLayout();
  EXPECT_EQ(form_->Layout, Twb_ItemForm::kPouchLayout);
  EXPECT_EQ(form_->EquipCells[0]->Left, 322);
  // The equipment cell rises by 35 pixels, from 129 to 94, and keeps its left edge at 322.
  EXPECT_EQ(form_->EquipCells[0]->Top, 94);
  EXPECT_EQ(form_->EquipCells[7]->Top, 265);
  EXPECT_EQ(form_->Cells[5]->Top, 190);
  EXPECT_EQ(form_->Tabs[3]->Top, 126);
  // Cell 6 is the last of the seven pocket cells; cell 0 was hidden in the plain layout.
  EXPECT_TRUE(form_->PocketCells[6]->Visible);
}

// The bag item's button opens the bag's store-or-take menu in the selection list.
TEST_F(ItemFormTest, TheBagButtonOpensTheBagsMenu) {
  DefineTestItem({.id = Twb_ItemForm::kPouchListItem, .kind = 10});
  // The list must exist before the click, since the button fills and shows it.
  Handler().AddForm(&SelectionList.Create());
  role_->AddItem(Twb_ItemForm::kPouchListItem, 0, 1, 0);
  form_->PouchButton->OnClick();
  ASSERT_TRUE(SelectionList->Shown);
  EXPECT_EQ(SelectionList->Title, "百纳袋");
  EXPECT_EQ(SelectionList->Lines, (std::vector<std::string>{"1.存放物品", "2.取出物品"}));
}

TEST_F(ItemFormTest, PagesThreeAndFourFallBackToOneInTheTwoPageScenes) {
  SceneCtrl.Create().mapNumber = 1750;
  form_->SelectPage(3);
  EXPECT_EQ(form_->Page, 1);
  // The tab pictures must follow the page really chosen: tab 1 is down, and the tab asked for is
  // not.
  EXPECT_EQ(form_->Tabs[0]->Down, 1);
  EXPECT_EQ(form_->Tabs[2]->Down, 0);
  // Map 1750 has two pages, but 1752 does not fall under the rule, so page 4 can be chosen there.
  SceneCtrl->mapNumber = 1752;
  form_->SelectPage(4);
  EXPECT_EQ(form_->Page, 4);
  // Page numbers outside 1 to 4 are ignored and do not fall back to page 1.
  for (const int32_t page : {0, 5}) {
    form_->SelectPage(page);
    EXPECT_EQ(form_->Page, 4) << page;
  }
  EXPECT_EQ(form_->CloseButton->Left, 432);
  EXPECT_EQ(form_->CloseButton->Top, 70);
}

TEST_F(ItemFormTest, PinningPutsTheSelectedPiecesOnTheQuickUseBar) {
  AddSwords(4);
  role_->bags[1][1].state = 3;  // locked: never pinned
  form_->SelectPiece({kSword, 2, 0, 0});
  // The offered count is the upper limit for the number entered later.
  form_->SelOffered = 2;
  // The first argument tells whether the entry was confirmed; an entry that was not pins nothing,
  // whatever its number.
  form_->PinSelectedCount(false, 5);
  EXPECT_EQ(role_->quickSlots[0].id, 0);
  // The 5 is cut to the 2 offered. The search starts at the front of the bag, not at the selected
  // piece: value 0 is taken, the locked 1 is passed over and 2 fills the second slot.
  form_->PinSelectedCount(true, 5);
  EXPECT_EQ(role_->quickSlots[0].value, 0);
  EXPECT_EQ(role_->quickSlots[1].value, 2);
  EXPECT_EQ(role_->quickSlots[2].id, 0);
  // Special gear of kind 1 pins only pieces of the selected value and count byte.
  role_->quickSlots = {};
  // From here the sword counts as special gear. Four are offered and four asked for, but only the
  // piece with value 3 matches, so one slot is filled.
  kit_->gearKind1Id = kSword;
  form_->SelectPiece({kSword, 3, 0, 0});
  form_->SelOffered = 4;
  form_->PinSelectedCount(true, 4);
  EXPECT_EQ(role_->quickSlots[0].value, 3);
  EXPECT_EQ(role_->quickSlots[1].id, 0);
}

TEST_F(ItemFormTest, TheGroundTakesItemsUpToItsCapacity) {
  struct Case {
    uint8_t mode;
    uint16_t scene;
    int32_t lying;
    bool takes;
  };
  // Each limit is tried at its edge. In mode 0 a ground with 698 items takes one more and one with
  // 699 does not; in mode 1 the edge depends on the scene, 78 for 1234 and 358 for 1200. In mode 2
  // even 5000 items leave room.
  const Case cases[] = {
      {0, 1, 698, true},    {0, 1, 699, false},    {1, 1234, 78, true}, {1, 1234, 79, false},
      {1, 1200, 358, true}, {1, 1200, 359, false}, {2, 1, 5000, true},
  };
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  for (const Case& c : cases) {
    scene.sceneMode = c.mode;
    scene.mapNumber = c.scene;
    side_->groundItems = c.lying;
    EXPECT_EQ(form_->CanDropHere(1), c.takes) << int(c.mode) << " " << c.scene << " " << c.lying;
  }
}

TEST_F(ItemFormTest, DroppingToTheGroundChecksInOrderAndSendsOnlyWhenAllowed) {
  AddSwords(1);
  role_->AddItem(kSummons, 0, 200, 0);
  SceneCtrl.Create().mapNumber = 77;
  side_->jailMap = 77;
  // The second argument is the window under the pointer; null means that the piece was let go over
  // the ground.
  form_->CellDropped(form_->Cells[0], nullptr);
  EXPECT_EQ(Notices(),
            std::vector<std::string>{"被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作"});
  // Each hindrance is lifted before the next is set, so every refusal has a single cause.
  side_->jailMap = 0;
  side_->states.onShip = true;
  form_->CellDropped(form_->Cells[0], nullptr);
  EXPECT_EQ(Notices().back(), "为维护公共卫生，请勿在船上乱丢东西");
  side_->states.onShip = false;
  side_->groundItems = 699;
  form_->CellDropped(form_->Cells[0], nullptr);
  EXPECT_EQ(Notices().back(), "地上物太多，暂时无法丢弃");
  EXPECT_TRUE(side_->drops.empty());
  side_->groundItems = 0;
  kit_->battle = true;
  form_->CellDropped(form_->Cells[0], nullptr);
  kit_->battle = false;
  EXPECT_TRUE(side_->drops.empty());
  form_->CellDropped(form_->Cells[0], nullptr);
  // A drop is recorded as bag and slot: bag 1, slot 0.
  EXPECT_EQ(side_->drops, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
  // Summons on page 2 never reach the ground.
  form_->SelectPage(2);
  form_->CellDropped(form_->Cells[0], nullptr);
  EXPECT_EQ(side_->drops.size(), 1u);
  // A window under the pointer takes nothing.
  form_->SelectPage(1);
  form_->CellDropped(form_->Cells[0], form_);
  EXPECT_EQ(side_->drops.size(), 1u);
}

TEST_F(ItemFormTest, TrainingChecksItsGradesNeedsInOrder) {
  struct Case {
    uint16_t points, jing, shen, literacy;
    uint32_t experience;
    const char* refusal;
  };
  // Each row misses one need by 1 and meets the others, so the notice must name just that need.
  const Case cases[] = {
      {1999, 500, 500, 40, 5000000, "学习点数不足"},
      {2000, 399, 500, 40, 5000000, "「精」必须400以上"},
      {2000, 400, 399, 40, 5000000, "「神」必须400以上"},
      {2000, 400, 400, 39, 5000000, "读书识字必须40级以上"},
      {2000, 400, 400, 40, 4999999, "实战经验必须500万以上"},
  };
  role_->jingMax = role_->shenMax = 500;
  for (const Case& c : cases) {
    kit_->notices.clear();
    role_->studyPoints = c.points;
    role_->jing = c.jing;
    role_->shen = c.shen;
    role_->literacy = c.literacy;
    role_->combatExp = c.experience;
    EXPECT_FALSE(form_->CheckTraining(1));
    EXPECT_EQ(Notices(), std::vector<std::string>{c.refusal});
  }
  // The role keeps the last row's values, which met all but the experience. With that raised to
  // 5000000 the needs are met exactly, and the refusals that follow come from the training block
  // and the state.
  role_->combatExp = 5000000;
  side_->trainingBlock = "骑马";
  kit_->notices.clear();
  EXPECT_FALSE(form_->CheckTraining(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"骑马不能修练"});
  side_->trainingBlock.clear();
  side_->states.lowStates = 4;
  kit_->notices.clear();
  EXPECT_FALSE(form_->CheckTraining(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"目前状态无法修练"});
  side_->states.lowStates = 0;
  role_->jing = 450;
  EXPECT_TRUE(form_->CheckTraining(1));
  // The training takes 400 from both values once it is allowed: 450 - 400 leaves 50, and 400 - 400
  // leaves 0.
  EXPECT_EQ(role_->jing, 50);
  EXPECT_EQ(role_->shen, 0);
  EXPECT_FALSE(form_->CheckTraining(3));
}

TEST_F(ItemFormTest, TheActionBlocksByKind) {
  side_->states.inCarriage = true;
  EXPECT_EQ(form_->GetActionBlock(1), 2);
  side_->states.onHorse = true;
  // The carriage is still set here, so the horse's answer 1 goes before the carriage's 2.
  EXPECT_EQ(form_->GetActionBlock(1), 1);
  side_->states = {};
  SceneCtrl.Create().sceneMode = 3;
  EXPECT_EQ(form_->GetActionBlock(1), 4);
  // The same scene mode that blocks action 1 lets action 2 through.
  EXPECT_EQ(form_->GetActionBlock(2), 0);
}

// ---- The item pictures ----

TEST_F(ItemFormTest, ACellOpensThePopUpOnlyAfterMoreThan400Ms) {
  role_->AddItem(kSword, 9, 33, 0);
  Twb_ItemImage& cell = *form_->Cells[0];
  // Entering the cell starts the rest time, and Paint checks it; no pop-up comes without a Paint
  // after the limit.
  cell.MouseEnter();
  wb_NowTime += 400;
  cell.Paint();
  EXPECT_TRUE(kit_->shown.empty());
  // Leaving and entering again starts the time anew. Without this the next 401 ms would be added
  // to the 400 already passed and prove nothing about the limit.
  cell.MouseLeave();
  cell.MouseEnter();
  wb_NowTime += 401;
  cell.Paint();
  ASSERT_EQ(kit_->shown.size(), 1u);
  const FakeItemInfo& info = kit_->shown[0];
  EXPECT_EQ(info.id, kSword);
  EXPECT_EQ(info.value, 9);
  // A bag piece has no shop price, which the pop-up is told with -1.
  EXPECT_EQ(info.price, -1);
  EXPECT_EQ(info.x, form_->Left + 81);
  EXPECT_EQ(info.y, form_->Top + 163);
  EXPECT_EQ(info.count, 33);
  cell.Paint();  // once per rest
  EXPECT_EQ(kit_->shown.size(), 1u);
  // An empty cell opens nothing.
  form_->Cells[1]->MouseEnter();
  wb_NowTime += 1000;
  form_->Cells[1]->Paint();
  EXPECT_EQ(kit_->shown.size(), 1u);
}

TEST_F(ItemFormTest, CtrlClickPutsALinkIntoTheChatLine) {
  role_->AddItem(30000, 2, 200, 0);
  Twb_ItemImage& cell = *form_->Cells[0];
  cell.MouseDown(kCtrlKey, 0, 0);
  cell.MouseUp(0, 0, 0);
  // The link is a zero byte, the id 30000 = 0x7530 low byte first, the value 2 in two bytes and
  // the count 200 = 0xC8. The length 6 is given because the text starts with a zero byte and would
  // otherwise end there.
  EXPECT_EQ(side_->chat, std::string("\x00\x30\x75\x02\x00\xC8", 6));
  // Without Ctrl, or with five links held, nothing goes in.
  cell.MouseDown(0, 0, 0);
  cell.MouseUp(0, 0, 0);
  side_->chatLinks = 5;
  cell.MouseDown(kCtrlKey, 0, 0);
  cell.MouseUp(0, 0, 0);
  EXPECT_EQ(side_->chat.size(), 6u);
  side_->chatLinks = 0;
  // The same piece now counts as special gear, which cannot be linked: the line keeps its six
  // bytes and a notice appears.
  kit_->gearKind3Id = 30000;
  cell.MouseDown(kCtrlKey, 0, 0);
  cell.MouseUp(0, 0, 0);
  EXPECT_EQ(side_->chat.size(), 6u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此类物品无法使用此功能"});
}

TEST_F(ItemFormTest, SummonsSendTheirRequestWhenATargetIsStored) {
  role_->AddItem(kSummons, 7, 200, 0);
  form_->SelectPage(2);
  form_->Cells[0]->MouseDown(0, 0, 0);
  // After two leading bytes come the id 23045 = 0x5A05 as 05 5A, the value 7 as 07 00 and the
  // count 200 as C8. The length is given because of the zero byte inside.
  EXPECT_EQ(kit_->sent, std::vector<std::string>{std::string("\x9B\x35\x05\x5A\x07\x00\xC8", 7)});
  EXPECT_EQ(kit_->notices.back(), std::make_pair(std::string("要求召唤询问讯息已送出"), 2));
  form_->Cells[0]->MouseUp(0, 0, 0);
  // Value 0 and count 200: no target yet, the pick starts.
  role_->bags[2][0].value = 0;
  form_->Cells[0]->MouseDown(0, 0, 0);
  EXPECT_EQ(kit_->sent.size(), 1u);
  EXPECT_EQ(side_->picks, std::vector<uint16_t>{kSummons});
  EXPECT_EQ(kit_->notices.back(), std::make_pair(std::string("请选择要赠与的对象"), 2));
  // Ctrl-click links the summons instead.
  form_->Cells[0]->MouseUp(0, 0, 0);
  side_->picks.clear();
  form_->Cells[0]->MouseDown(kCtrlKey, 0, 0);
  EXPECT_EQ(side_->chat.size(), 6u);
  EXPECT_TRUE(side_->picks.empty());
}

TEST_F(ItemFormTest, WornSummonsNeedAStoredTarget) {
  struct Case {
    uint16_t value;
    uint8_t count;
    bool sent;
  };
  // For a worn piece a value or a count other than 0 is enough to name a target; only with both at
  // 0 does it count as not set.
  for (const Case c : {Case{0, 1, true}, Case{4, 0, true}, Case{0, 0, false}}) {
    kit_->sent.clear();
    kit_->notices.clear();
    role_->equip[7] = {kSummons, c.value, c.count, 0};
    // Cell 5 shows equipment slot 7: the order of the cells is not that of the role's slots.
    form_->EquipCells[5]->MouseDown(0, 0, 0);
    form_->EquipCells[5]->MouseUp(0, 0, 0);
    EXPECT_EQ(kit_->sent.size(), c.sent ? 1u : 0u) << c.value << " " << int(c.count);
    EXPECT_EQ(Notices().back(), c.sent ? "要求召唤询问讯息已送出" : "尚未指定召唤对象");
  }
}

TEST_F(ItemFormTest, PicturesReadOnlyTheirOwnSlots) {
  role_->pocket[6] = {kSword, 1, 2, 0, 1};
  EXPECT_EQ(form_->PocketCells[6]->ReadPiece().id, kSword);
  // Slots end at 6 in the pocket and at 7 on the quick-use bar. A picture with a number outside
  // reads an empty piece and must not touch the role's arrays.
  EXPECT_EQ(TVorn_PocketImage(nullptr, 7).ReadPiece(), ItemPiece{});
  role_->quickSlots[7] = {.id = kSword};
  EXPECT_EQ(Twb_ShortCutImage(nullptr, 7).ReadPiece().id, kSword);
  EXPECT_EQ(Twb_ShortCutImage(nullptr, 8).ReadPiece(), ItemPiece{});
  EXPECT_EQ(Twb_ShortCutImage(nullptr, -1).ReadPiece(), ItemPiece{});
  // The right click passes the slot number on even though slot 3 holds nothing here.
  Twb_ShortCutImage(nullptr, 3).RightMouseDown(0, 0, 0);
  EXPECT_EQ(side_->quickUses, std::vector<int32_t>{3});
}

TEST_F(ItemFormTest, ADoubleClickOffersTheFreePiecesToTheActionMenu) {
  AddSwords(3);
  form_->Cells[1]->DblClick();
  // The menu text carries the piece's name and the range to choose from; 3 is the number of free
  // swords, not a count of the clicked piece.
  EXPECT_EQ(side_->menus, std::vector<std::string>{"i001#@#(1..3)"});
  EXPECT_EQ(form_->SelId, kSword);
  EXPECT_EQ(form_->SelValue, 1);
  EXPECT_EQ(form_->SelOffered, 3);
  // The block that GetActionBlock reports for the carriage keeps the menu shut, so the list stays
  // at one entry.
  side_->states.inCarriage = true;
  form_->Cells[1]->DblClick();
  EXPECT_EQ(side_->menus.size(), 1u);
}

// The pin line of the action menu asks about the piece the double click read.
TEST_F(ItemFormTest, ADoubleClickNotesThePieceThePinRuleAsksAbout) {
  AddSwords(2);
  form_->Cells[0]->DblClick();
  EXPECT_EQ(form_->LastReadId, kSword);
}

TEST_F(ItemFormTest, EquipmentSlotsAreNamedAndShowWornPieces) {
  // The names go by the role's equipment slot, and a number without a name gives an empty text,
  // not null.
  EXPECT_STREQ(EquipSlotName(6), "右手");
  EXPECT_STREQ(EquipSlotName(1), "头盔");
  EXPECT_STREQ(EquipSlotName(5), "左手");
  EXPECT_STREQ(EquipSlotName(10), "");
  role_->equip[6] = {kSword, 3, 1, 0};
  EXPECT_EQ(form_->EquipCells[4]->Id, 6);
  EXPECT_EQ(form_->EquipCells[4]->ReadPiece(), (ItemPiece{kSword, 3, 1, 0}));
}

TEST_F(ItemFormTest, AQuickUseSlotAsksForItsCountUpToThePiecesHeld) {
  // Created before the double click, because the slot puts its prompt and its answer function into
  // this form.
  TextInputForm.Create();
  AddSwords(3);
  // In a quick-use slot the variant holds the number to place, and ReadPiece hands it out as the
  // count.
  role_->quickSlots[2] = {.id = kSword, .value = 0, .variant = 1};
  Twb_ShortCutImage slot(nullptr, 2);
  EXPECT_EQ(slot.ReadPiece(), (ItemPiece{kSword, 0, 1, 0}));
  slot.DblClick();
  EXPECT_EQ(TextInputForm->Prompt, "请输入要放置「i001」的物品到装备栏的数量(1..3)");
  EXPECT_EQ(form_->SelId, kSword);
  // A confirmed 9 is cut to the three swords held. A confirmed 0 and an entry not confirmed both
  // leave the 3 as it was.
  TextInputForm->OnNumber(true, 9);
  EXPECT_EQ(role_->quickSlots[2].variant, 3);
  TextInputForm->OnNumber(true, 0);
  EXPECT_EQ(role_->quickSlots[2].variant, 3);
  TextInputForm->OnNumber(false, 2);
  EXPECT_EQ(role_->quickSlots[2].variant, 3);
  // Not asked in the special scenes.
  TextInputForm->OnNumber = nullptr;
  SceneCtrl.Create().mapNumber = 1750;
  slot.DblClick();
  EXPECT_FALSE(TextInputForm->OnNumber);
}

}  // namespace
