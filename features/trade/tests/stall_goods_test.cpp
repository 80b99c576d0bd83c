// The portable stall's goods window in both variants: its lines, what a click on a carried
// piece or a goods line asks of the server and what refuses it, setting up where there is room
// and packing up, the rented stall's term, money box and pack-up-only state, and the trade
// answers that reach the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/trade/b_list_box.h"
#include "features/trade/stall_goods_form.h"
#include "features/trade/stall_pending_prices.h"
#include "features/trade/stall_price_forms.h"
#include "features/trade/trade_answers.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/item_grid.h"
#include "ui/ports/role_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/stall_timers.h"
#include "windows/items/face_off_forms.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

using Requests = std::vector<std::string>;
using Texts = std::vector<std::string>;

constexpr uint8_t kStallGoodsKind = 20;  // bag 3
constexpr uint8_t kStallableClass = 1, kUnstallableClass = 3;
// A piece is intact when its condition equals the item's maximum, which is why Item() passes this
// same 5 to SetMaxCount; 2 is just a lower condition.
constexpr uint8_t kIntactPiece = 5, kUsedPiece = 2;
constexpr int32_t kStallOwnX = 300, kStallOwnY = 400;

// The role's bags as the carried-items grid copies them.
struct StallCarriedBags final : RolePort {
  // Copies each slot up to the bag's length by value, so the grid can take pieces off its copy
  // while the role's own bag stays as it was.
  std::vector<KitBagItem> RoleBag(int32_t bag) const override {
    std::vector<KitBagItem> items;
    for (int32_t k = 0; k < wb_Role1->bagLen[size_t(bag)]; ++k) {
      const ItemSlot& s = wb_Role1->bags[size_t(bag)][size_t(k)];
      items.push_back({s.id, s.value, s.variant, s.state});
    }
    return items;
  }
  int32_t BagOfItemKind(uint8_t kind) const override { return BagOfKind(kind); }
};

// Laid over the real trade answers, it counts requests for the money window instead of opening
// one, so the rented stall's tests can tell whether that text answered.
struct StallMoneyHook final : TradePort {
  void OpenStallMoneyWindow() override { ++opened; }
  int32_t opened = 0;
};

class StallGoodsTest : public StoreWindowTest {
 protected:
  // The counting layer goes in after the real trade answers, so that it is the one asked for the
  // money window. The own man has to be added before Own() can place him.
  void SetUp() override {
    StoreWindowTest::SetUp();
    savedDataRoot = DataRoot;
    DataRoot = data.Path();
    data.MakeDir("pic");  // the ground drawer opens its archives here
    data.MakeDir("dat");
    LayerAnswer<TradePort>(MakeTradeAnswers());
    money = &LayerAnswer<TradePort>(std::make_unique<StallMoneyHook>());
    LayerAnswer<RolePort>(std::make_unique<StallCarriedBags>());
    SceneCtrl.Create();
    ManManager.Create(7).AddOwnMan();
    Own().PlaceAt(kStallOwnX, kStallOwnY, 4);
    TRusk_Draw& ground = GroundDrawer.Create();
    ground.map.width = ground.map.height = 30;
    // A term that has not run out keeps the rented stall open to changes; at 0 its window refuses
    // them.
    BarStall().timers[0].duration = 3600;
  }
  // The base class clears up while DataRoot still names the temporary directory; the saved root
  // comes back afterwards.
  void TearDown() override {
    StoreWindowTest::TearDown();
    DataRoot = savedDataRoot;
  }

  static Twb_Man& Own() { return *ManManager->ownMan; }
  // Opening again reads the role's goods afresh, so tests call this after changing them. The
  // window has to exist afterwards, since its pointer is dereferenced at once.
  static StallInOutItemForm& Open(bool rented) {
    OpenStallGoodsWindow(rented);
    return *StallGoodsWindow(rented);
  }
  // A stallable item of bag 3 whose intact pieces have condition 5.
  static void Item(uint16_t id, const std::string& name = {}, uint8_t itemClass = kStallableClass) {
    ItemDef record;
    record.SetName(name.empty() ? "item" + std::to_string(id) : name)
        .SetId(id)
        .SetKind(kStallGoodsKind)
        .SetItemClass(itemClass)
        .SetMaxCount(kIntactPiece);
    ItemTable->Add(record);
  }
  void Carry(uint16_t id, int32_t pieces, uint8_t condition = kIntactPiece, uint16_t value = 0) {
    for (int32_t k = 0; k < pieces; ++k) role().AddItem(id, value, condition, 0);
  }
  // Adds to goods already held: 3 pieces and then 4 give one line of 7. A rented window that is
  // open shows the change at once.
  void Stock(uint16_t id, uint16_t count, uint32_t money = 0, uint16_t value = 0) {
    StallEntry entry;
    entry.id = id;
    entry.value = value;
    entry.variant = kIntactPiece;
    entry.count = count;
    role().PutInStall(entry);
    if (money != 0)
      role().stallEntries[size_t(role().FindStallItemSlot(id, value))]->price3 = money;
  }
  static void SetUpStall(bool up) {
    if (up) {
      Own().statusFlags |= Twb_Man::kStallFlag;
    } else {
      Own().statusFlags &= uint8_t(~Twb_Man::kStallFlag);
    }
  }
  // The requests of family 160 queued since the last call.
  Requests StallRequests() {
    // Taking the requests empties the queue, so those of other families are dropped as well and a
    // second call sees just what came after the first.
    Requests stall;
    // The first byte is the family; it is cast because 160 turns negative where char is signed.
    for (const std::string& r : TakeRequests())
      if (!r.empty() && uint8_t(r[0]) == 160) stall.push_back(r);
    return stall;
  }
  // The last notice, or "" when none was logged since the last call.
  std::string LastNotice() {
    // The list of notices keeps growing, so the count seen last time tells a repeated text from an
    // old one. If two notices come between calls, just the later one is returned.
    const Texts texts = NoticeTexts();
    const std::string last = texts.size() > seenNotices ? texts.back() : std::string();
    seenNotices = texts.size();
    return last;
  }
  static std::vector<std::string> LineTexts(const StallInOutItemForm& window) {
    std::vector<std::string> texts;
    for (int64_t i = 0; i < window.Goods->Count; ++i)
      texts.push_back(window.Goods->GetItem(i).Text);
    return texts;
  }
  // The pieces of the item the carried-items grid shows in bag 3.
  static int32_t GridPieces(const StallInOutItemForm& window, uint16_t id) {
    // Each matching cell adds one, since a carried piece fills a cell of its own. Section 2 is bag
    // 3, counted from 0.
    int32_t n = 0;
    for (const GridCell& c : window.Grid->Sections[2]) n += c.Id == id;
    return n;
  }
  // A press on the window's text at (x, y) of the window.
  static void Press(StallInOutItemForm& window, int32_t x, int32_t y) {
    window.MouseDown(kLeftButton, window.Left + x + 2, window.Top + y + 2);
  }

  // Belongs to the port layer made in SetUp; the tests just read its counter through this pointer.
  StallMoneyHook* money = nullptr;
  size_t seenNotices = 0;
  TempDir data;
  std::string savedDataRoot;
};

// Names of ten characters stay whole in both variants. Past ten the trade-skill stall keeps ten
// and adds dots. The rented one keeps up to twenty, adds dots and writes a small x, so eleven
// characters show in full with dots after them and twenty-five are cut to twenty.
TEST_F(StallGoodsTest, LongNamesAreCutByVariant) {
  Item(40001, "0123456789");
  Item(40002, "0123456789A");
  Item(40003, "0123456789abcdefghijKLMNO");
  const struct {
    uint16_t id;
    bool rented;
    const char* line;
  } cases[] = {
      {40001, false, "0123456789 X 7"},
      {40001, true, "0123456789 X 7"},
      {40002, false, "0123456789.. X 7"},
      {40002, true, "0123456789A.. x 7"},
      {40003, true, "0123456789abcdefghij.. x 7"},
  };
  for (const auto& c : cases) {
    StallEntry entry;
    entry.id = c.id;
    entry.count = 7;
    EXPECT_EQ(StallGoodsLine(entry, c.rented), c.line) << c.id << " " << c.rented;
  }
}

TEST_F(StallGoodsTest, OpeningShowsTheRoleGoodsPricedOnesInRed) {
  Item(40001);
  Item(40002);
  Stock(40001, 3);
  Stock(40002, 2, 10);
  StallInOutItemForm& window = Open(false);
  EXPECT_EQ(LineTexts(window), (Texts{"item40001 X 3", "item40002 X 2"}));
  EXPECT_EQ(window.Goods->GetItem(0).Color, 0);
  EXPECT_EQ(window.Goods->GetItem(1).Color, 0xF800);
  EXPECT_EQ(MenuHandler->Modal, &window);
  EXPECT_TRUE(window.Visible);
  // The trade-skill stall's window shows later changes at its next opening only.
  Stock(40001, 4);
  EXPECT_EQ(LineTexts(window)[0], "item40001 X 3");
  // Opening a window that is already open copies the goods again: 3 and 4 make 7.
  Open(false);
  EXPECT_EQ(LineTexts(window)[0], "item40001 X 7");
}

TEST_F(StallGoodsTest, TheRentedWindowFollowsTheRoleGoodsLineByLine) {
  Item(40001);
  Item(40002);
  Carry(40001, 1);
  StallInOutItemForm& window = Open(true);
  const int32_t carried = GridPieces(window, 40001);
  Stock(40001, 5);
  Stock(40002, 1);
  EXPECT_EQ(LineTexts(window), (Texts{"item40001 X 5", "item40002 X 1"}));
  // Taken back: the pieces return to the carried items; sold: they do not.
  role().TakeFromStall(40001, 0, 1, 2);
  EXPECT_EQ(LineTexts(window)[0], "item40001 X 3");
  EXPECT_EQ(GridPieces(window, 40001), carried + 2);
  // The third argument tells the two cases apart: 1 gave the pieces back above, 0 here means sold.
  // Three less one leaves 2, and the grid stays as it was.
  role().TakeFromStall(40001, 0, 0, 1);
  EXPECT_EQ(LineTexts(window)[0], "item40001 X 2");
  EXPECT_EQ(GridPieces(window, 40001), carried + 2);
  // When the last piece goes the line goes with it, and Lines has to lose its entry too, so that
  // both keep the same indexes.
  role().TakeFromStall(40002, 0, 0, 1);
  EXPECT_EQ(LineTexts(window), (Texts{"item40001 X 2"}));
  EXPECT_EQ(window.Lines.size(), 1u);
}

TEST_F(StallGoodsTest, APieceReleasedOnACarriedCellGoesInOneAtATime) {
  Item(40001);
  // The two bytes of 0x0102 differ, so the request below shows their order: low byte first, 2 and
  // then 1. The id 40001 is 0x9C41 and travels as 0x41, 0x9C.
  Carry(40001, 2, kIntactPiece, 0x0102);
  StallInOutItemForm& window = Open(false);
  window.Grid->Id = 2;  // the goods' tab
  TVorn_GridImage& cell = *window.Grid->Cells[0][0];
  cell.Paint();
  cell.MouseUp(kLeftButton, 0, 0);
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 20, 0x41, 0x9C, 2, 1, kIntactPiece, 1, 0})});
  // The window takes the piece off its own copy of the bag at once, while the role still holds
  // both until the server answers.
  EXPECT_EQ(GridPieces(window, 40001), 1);
  EXPECT_EQ(LineTexts(window), Texts{});  // until the server confirms
  EXPECT_EQ(role().CountItemById(40001), 2);
}

TEST_F(StallGoodsTest, PutInRefusals) {
  Item(40001);
  Item(40002, "", kUnstallableClass);
  Item(40943);
  Item(58257);
  Item(58276, "", kUnstallableClass);
  DefineItem(11178, 2, kStallableClass, 0, kIntactPiece);  // special gear of kind 1
  StallInOutItemForm& window = Open(false);
  // The reasons are separate: 40002 fails by its class, 58257 and 11178 although theirs is
  // stallable, and 40001 by its condition alone, since the same goods go in intact.
  const struct {
    uint16_t id;
    uint8_t condition;
    const char* refusal;
  } cases[] = {
      {40002, kIntactPiece, "随身摊不能摆这种东西"},
      {58257, kIntactPiece, "随身摊不能摆这种东西"},
      {11178, kIntactPiece, "随身摊不能摆这种东西"},
      {58276, kIntactPiece, ""},  // the patch bag goes whatever its class
      {40001, kUsedPiece, "已使用过或已受损的物品不能放入随身摊"},
      {40001, kIntactPiece, ""},
  };
  for (const auto& c : cases) {
    window.PutOnePiece(c.id, 0, 0, c.condition);
    EXPECT_EQ(LastNotice(), c.refusal) << c.id;
    EXPECT_EQ(StallRequests().size(), *c.refusal ? 0u : 1u) << c.id;
  }
  role().pocket[0].id = 40001;
  window.PutOnePiece(40943, 0, 0, kIntactPiece);
  EXPECT_EQ(LastNotice(), "请先卸下霹雳腰包上的东西");
  SetUpStall(true);
  window.PutOnePiece(40001, 0, 0, kIntactPiece);
  window.AskPutCount(40001, 0, kIntactPiece);
  EXPECT_EQ(LastNotice(), "摆摊时不能做这件事");
  // Four refusals from the table, one for the pocket and two from the calls just above.
  // LastNotice() returns the last of those two, so the total is what proves both were refused.
  EXPECT_EQ(NoticeTexts().size(), 7u);
  EXPECT_TRUE(StallRequests().empty());
}

TEST_F(StallGoodsTest, FiftyKindsTakeNoNewKindButMoreOfAHeldOne) {
  for (uint16_t id = 40001; id <= 40051; ++id) Item(id);
  for (uint16_t id = 40001; id <= 40050; ++id) Stock(id, 1);
  StallInOutItemForm& window = Open(false);
  window.PutOnePiece(40051, 0, 0, kIntactPiece);
  EXPECT_EQ(LastNotice(), "随身摊内的物品种类已达上限");
  EXPECT_TRUE(StallRequests().empty());
  // These two are the last and the first line; a search that missed either end would take held
  // goods for a new kind.
  window.PutOnePiece(40050, 0, 0, kIntactPiece);
  window.PutOnePiece(40001, 0, 0, kIntactPiece);  // the first line's goods
  EXPECT_EQ(LastNotice(), "");
  EXPECT_EQ(StallRequests().size(), 2u);
}

TEST_F(StallGoodsTest, AThousandPiecesIsTheLimit) {
  Item(40001);
  Item(40002);
  Carry(40001, 12);
  Carry(40002, 3);
  Stock(40001, 999);
  Stock(40002, 1000);
  StallInOutItemForm& window = Open(false);
  // 999 and one more make 1000, which is still allowed; goods already at 1000 are refused both by
  // piece and by count.
  window.PutOnePiece(40001, 0, 0, kIntactPiece);
  EXPECT_EQ(StallRequests().size(), 1u);
  window.PutOnePiece(40002, 0, 0, kIntactPiece);
  EXPECT_EQ(LastNotice(), "再也放不下这样物品");
  window.AskPutCount(40002, 0, kIntactPiece);
  EXPECT_EQ(LastNotice(), "再也放不下这样物品");
  EXPECT_TRUE(StallRequests().empty());

  role().TakeFromStall(40001, 0, 0, 9);  // 990 left
  Open(false);
  // The upper bound is the smaller of what is carried and what still fits: 12 carried, 1000 - 990
  // = 10 free, so 10.
  window.AskPutCount(40001, 0, kIntactPiece);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要放入「item40001」的数量(1..10)");
  AnswerNumber(11);
  EXPECT_TRUE(StallRequests().empty());
  window.AskPutCount(40001, 0, kIntactPiece);
  // Clearing modality here gives the last check of this test its meaning: the window has to take
  // it back itself after the answer.
  MenuHandler->SetModal(0, nullptr);
  AnswerNumber(10);
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 20, 0x41, 0x9C, 0, 0, kIntactPiece, 10, 0})});
  EXPECT_EQ(GridPieces(window, 40001), 2);
  EXPECT_EQ(MenuHandler->Modal, &window);
}

TEST_F(StallGoodsTest, TheCountQuestionCountsIntactPiecesOnly) {
  Item(40001);
  Item(40002);
  // Two intact and three used pieces share an id; the question has to count the two, whatever
  // condition is passed to it.
  Carry(40001, 2);
  Carry(40001, 3, kUsedPiece);
  Carry(40002, 1, kUsedPiece);
  StallInOutItemForm& window = Open(false);
  window.AskPutCount(40001, 0, kUsedPiece);  // asked from a used piece's cell
  EXPECT_EQ(TextInputForm->Prompt, "请输入要放入「item40001」的数量(1..2)");
  CancelNumber();
  window.AskPutCount(40002, 0, kUsedPiece);
  EXPECT_EQ(LastNotice(), "无完整的物品可放入随身摊");
  EXPECT_TRUE(StallRequests().empty());
}

TEST_F(StallGoodsTest, GoodsLinesTakePiecesBack) {
  Item(40001);
  Stock(40001, 6, 0, 3);
  StallInOutItemForm& window = Open(false);
  window.TakeOnePiece(0);
  // Sub 21 carries the id, the value 3 and the count 1, low bytes first. Unlike the put-in request
  // it has no condition byte.
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 21, 0x41, 0x9C, 3, 0, 1, 0})});
  window.AskTakeCount(0);
  EXPECT_EQ(TextInputForm->Prompt, "请输入要从随身摊收回「item40001」的数量(1..6)");
  AnswerNumber(7);
  window.AskTakeCount(0);
  AnswerNumber(0);
  EXPECT_TRUE(StallRequests().empty());
  window.AskTakeCount(0);
  AnswerNumber(6);
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 21, 0x41, 0x9C, 3, 0, 6, 0})});
  SetUpStall(true);
  window.TakeOnePiece(0);
  window.AskTakeCount(0);
  EXPECT_EQ(NoticeTexts(), (Texts{"摆摊时不能做这件事", "摆摊时不能做这件事"}));
  EXPECT_TRUE(StallRequests().empty());
}

TEST_F(StallGoodsTest, SettingUpNeedsPricedGoodsAndAPlace) {
  Item(40001);
  Stock(40001, 1);
  StallInOutItemForm& window = Open(false);
  window.DoAction(StallAction::kSetUp);
  EXPECT_EQ(LastNotice(), "目前随身摊内无任何可供贩卖的物品");
  // From here on the goods are priced, so each refusal comes from the one condition set just
  // before it. Cart, ship and standing stall are undone in turn to keep it that way.
  role().stallEntries[0]->price3 = 5;
  role().FGetOnCartID = 3;
  window.DoAction(StallAction::kSetUp);
  EXPECT_EQ(LastNotice(), "此地不宜摆摊");
  role().FGetOnCartID = 0;
  role().shipId = 9;
  window.DoAction(StallAction::kSetUp);
  EXPECT_EQ(LastNotice(), "此地不宜摆摊");
  role().shipId = 0;
  SetUpStall(true);
  window.DoAction(StallAction::kSetUp);
  EXPECT_EQ(LastNotice(), "摊位已经摆好了");
  SetUpStall(false);
  for (const uint8_t mode : {2, 3}) {
    SceneCtrl->sceneMode = mode;
    window.DoAction(StallAction::kSetUp);
    EXPECT_EQ(LastNotice(), "此地不宜摆摊") << int(mode);
  }
  EXPECT_TRUE(StallRequests().empty());
  EXPECT_TRUE(TBStallGoodsWindow);
}

TEST_F(StallGoodsTest, OnAMapTheBoxBesideAndBelowTheManMustBeFree) {
  Item(40001);
  Stock(40001, 1, 5);
  // Offsets of the one blocked point from the man. At 139 to the left, to the right or below it is
  // in the way; at 160 to the right or below it is not. A blocked point 16 above him does no harm,
  // but one on his own spot does.
  const struct {
    int32_t dx, dy;
    bool fits;
  } cases[] = {{139, 0, false}, {-139, 0, false}, {0, 139, false}, {0, -16, true},
               {160, 0, true},  {0, 160, true},   {0, 0, false}};
  for (const auto& c : cases) {
    GroundDrawer->map.walkBits.assign(NormalMap::kWalkBytes, 0);
    GroundDrawer->SetWalkBit(kStallOwnX + c.dx, kStallOwnY + c.dy, true);
    Own().PlaceAt(kStallOwnX, kStallOwnY, 4);
    // A walk of 200 to the right is begun so that the target can show whether setting up stops
    // him: it must fall back from 500 to 300.
    Own().StartLeg(kStallOwnX + 200, kStallOwnY);
    StallInOutItemForm& window = Open(false);
    window.DoAction(StallAction::kSetUp);
    EXPECT_EQ(LastNotice(), c.fits ? "" : "这个地方太小了") << c.dx << " " << c.dy;
    EXPECT_EQ(StallRequests(), c.fits ? Requests{Raw({160, 24})} : Requests{})
        << c.dx << " " << c.dy;
    EXPECT_EQ(!TBStallGoodsWindow, c.fits);
    if (c.fits) {
      EXPECT_EQ(Own().targetX, kStallOwnX) << "stopped";
    }
    MenuHandler->Tick();
  }
}

TEST_F(StallGoodsTest, AnotherStallBesideTheManLeavesNoRoom) {
  Item(40001);
  Stock(40001, 1, 5);
  EnsureItemNpcPictures(22).AddItemNpc(900, 22, kStallOwnX + 20, kStallOwnY, 1, 0);
  Open(false).DoAction(StallAction::kSetUp);
  EXPECT_EQ(LastNotice(), "这个地方太小了");
  EXPECT_TRUE(StallRequests().empty());
  ItemNpcManager->RemoveItemNpc(900, 22);
  Open(false).DoAction(StallAction::kSetUp);
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 24})});
}

TEST_F(StallGoodsTest, OnASceneMapTheWalkGridDecides) {
  Item(40001);
  Stock(40001, 1, 5);
  SceneCtrl->sceneMode = 1;
  SceneHandle.Create();
  SceneHandle->rows = SceneHandle->columns = 300;
  // Rows are 20 high. The trade-skill stall needs the row of y = 400 + 150 = 550, which is 27: a
  // grid of 27 rows ends at row 26 and refuses, one of 28 fits. The rented stall needs row 540 /
  // 20 = 27 as well. Map 2465 turns away the trade-skill stall but not the rented one.
  const struct {
    bool rented;
    uint16_t map;
    int32_t gridRows;  // rows past the grid are blocked
    const char* refusal;
  } cases[] = {
      {false, 2465, 300, "此地不宜摆摊"},
      {true, 2465, 300, ""},
      {false, 100, 300, ""},
      {false, 100, (kStallOwnY + 150) / 20, "这个地方太小了"},
      {false, 100, (kStallOwnY + 150) / 20 + 1, ""},
      {true, 100, (kStallOwnY + 140) / 20, "这个地方太小了"},
  };
  for (const auto& c : cases) {
    SceneCtrl->mapNumber = c.map;
    SceneHandle->rows = c.gridRows;
    Own().PlaceAt(kStallOwnX, kStallOwnY, 4);
    Open(c.rented).DoAction(StallAction::kSetUp);
    EXPECT_EQ(LastNotice(), c.refusal) << c.rented << " " << c.map << " " << c.gridRows;
    CloseStallGoodsWindow(c.rented);
    MenuHandler->Tick();
  }
}

TEST_F(StallGoodsTest, WhileSetUpOnlyPackingUpAnswers) {
  Item(40001);
  Stock(40001, 1, 5);
  StallInOutItemForm& window = Open(false);
  Press(window, 180, 330);  // pack-up is not offered while the stall is down
  Press(window, 30, 300);
  EXPECT_EQ(LastNotice(), "");
  EXPECT_NE(StallPriceWindow(false), nullptr);
  SetUpStall(true);
  // The window drops these presses before an action runs; calling DoAction directly logs a notice
  // instead, as SetUpAndPricesNeedGoods shows.
  for (const auto& [x, y] : {std::pair{30, 300}, {30, 330}, {180, 300}}) Press(window, x, y);
  EXPECT_TRUE(NoticeTexts().empty());
  EXPECT_TRUE(StallRequests().empty());
  Press(window, 180, 330);
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 25})});
  EXPECT_FALSE(TBStallGoodsWindow);
  EXPECT_NE(MenuHandler->Modal, &window);
}

TEST_F(StallGoodsTest, PackingUpADownStallIsRefused) {
  // Called directly, past the window's check of which texts are offered, so the action itself has
  // to refuse. Both windows stay open.
  Open(false).DoAction(StallAction::kPackUp);
  EXPECT_EQ(LastNotice(), "还没摆摊子");
  Open(true).DoAction(StallAction::kPackUp);
  EXPECT_EQ(LastNotice(), "还没摆摊子");
  EXPECT_TRUE(StallRequests().empty());
  EXPECT_TRUE(TBStallGoodsWindow && TKStallGoodsWindow);
}

TEST_F(StallGoodsTest, SetUpAndPricesNeedGoods) {
  StallInOutItemForm& window = Open(false);
  window.DoAction(StallAction::kPrice);
  EXPECT_EQ(LastNotice(), "目前随身摊内无任何物品");
  // There are still no goods, so the changed notice shows that the standing stall is checked
  // before the empty one.
  SetUpStall(true);
  window.DoAction(StallAction::kPrice);
  EXPECT_EQ(LastNotice(), "摆摊时不能做这件事");
  window.DoAction(StallAction::kSlogan);
  EXPECT_EQ(LastNotice(), "摆摊时不能做这件事");
}

TEST_F(StallGoodsTest, TheRentedStallSetsUpThroughTheStylePicker) {
  Item(40001);
  Stock(40001, 1, 5);
  Own().StartLeg(kStallOwnX + 200, kStallOwnY);
  Press(Open(true), 180, 300);
  EXPECT_TRUE(StallRequests().empty());
  EXPECT_FALSE(TKStallGoodsWindow);
  EXPECT_EQ(Own().targetX, kStallOwnX + 200) << "not stopped";
  ASSERT_TRUE(StallStyleForm);
  // The request waits for the picker: the press just swaps the goods window for it, and confirming
  // is what sends sub 45.
  StallStyleForm->Confirm();
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 45, 1, 1})});
}

TEST_F(StallGoodsTest, AnExpiredTermRefusesChangesButNotMoneyOrPackingUp) {
  Item(40001);
  Stock(40001, 2, 5);
  BarStall().timers[0].duration = 0;
  StallInOutItemForm& window = Open(true);
  Press(window, 30, 300);
  Press(window, 30, 326);
  Press(window, 180, 300);
  window.PutOnePiece(40001, 0, 0, kIntactPiece);
  window.TakeOnePiece(0);
  EXPECT_EQ(NoticeTexts(), Texts(5, "摊位期限已到期！"));
  Press(window, 30, 350);
  EXPECT_EQ(money->opened, 1);
  EXPECT_TRUE(StallRequests().empty());
  // Packing up still needs a standing stall when the term is over. The rented stall's request is
  // sub 46, where the trade-skill stall sends 25.
  SetUpStall(true);
  Press(window, 180, 326);
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 46})});
}

TEST_F(StallGoodsTest, PackUpOnlyIgnoresGoodsSilentlyAndPackingUpClearsIt) {
  Item(40001);
  Stock(40001, 2, 5);
  // In this state the money box is shut as well, unlike after an expired term, and nothing is
  // logged.
  BarStall().ownStallOpen = true;
  StallInOutItemForm& window = Open(true);
  window.PutOnePiece(40001, 0, 0, kIntactPiece);
  window.AskPutCount(40001, 0, kIntactPiece);
  window.TakeOnePiece(0);
  window.AskTakeCount(0);
  Press(window, 30, 300);
  Press(window, 30, 350);
  EXPECT_TRUE(NoticeTexts().empty());
  EXPECT_EQ(money->opened, 0);
  Press(window, 180, 326);
  // Cleared by the press itself, without waiting for the server. The man's stall flag was not set
  // either, so this state is enough on its own to allow packing up.
  EXPECT_FALSE(BarStall().ownStallOpen);
  EXPECT_EQ(StallRequests(), Requests{Raw({160, 46})});
  EXPECT_FALSE(TKStallGoodsWindow);
}

TEST_F(StallGoodsTest, HoveringALineShowsThePieceAndItsPrice) {
  Item(40001);
  Item(45001, "silk");
  Stock(40001, 2, 10);
  // price1 names the item asked in exchange, price2 how many of it and price3 the money, which
  // gives silk X 3 and 10 in the text.
  role().stallEntries[0]->price1 = 45001;
  role().stallEntries[0]->price2 = 3;
  StallInOutItemForm& window = Open(false);
  window.HoverEntry(0);
  EXPECT_EQ(window.PriceCaption, "单价=");
  EXPECT_EQ(window.PriceText, "silk X 3 金钱 10");
  ASSERT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(kit->shown[0].id, 40001);
  EXPECT_EQ(kit->shown[0].x, 270 + 200 - 150);
  window.HoverEntry(0);
  EXPECT_EQ(kit->shown.size(), 1u);
  window.HoverEntry(-1);
  EXPECT_EQ(window.PriceText, "");
  window.HoverEntry(1);  // past the last line
  EXPECT_EQ(window.PriceText, "");
  EXPECT_EQ(kit->shown.size(), 1u);
  // While the price window is open the line shows nothing.
  window.DoAction(StallAction::kPrice);
  window.HoverEntry(0);
  EXPECT_EQ(window.PriceText, "");
  EXPECT_EQ(kit->shown.size(), 1u);
}

TEST_F(StallGoodsTest, TradeAnswersReachTheWindows) {
  Item(40001);
  Stock(40001, 2);
  // A second set of answers beside the one from SetUp. It works because the windows and pending
  // prices live outside the object.
  const std::unique_ptr<TradePort> answers = MakeTradeAnswers();
  answers->OpenStallWindow(true);
  ASSERT_TRUE(TBStallGoodsWindow);
  answers->OpenStallWindow(false);
  ASSERT_TRUE(TKStallGoodsWindow);
  EXPECT_TRUE(answers->StallWindowExists());
  EXPECT_TRUE(answers->Shown());

  AddPendingPrice(false, {40001, 0, 0, 0, 25});
  EXPECT_EQ(answers->PendingPrices(false).size(), 1u);
  EXPECT_TRUE(answers->PendingPrices(true).empty());
  // Copies the pending price into the window's line and colours it. The record stays until
  // DropPendingPrice, so the drop has to come after the update.
  answers->UpdateStallEntry(false, 40001, 0);
  EXPECT_EQ(TBStallGoodsWindow->Goods->GetItem(0).Color, 0xF800);
  EXPECT_EQ(TBStallGoodsWindow->Lines[0].price3, 25u);
  EXPECT_EQ(TKStallGoodsWindow->Goods->GetItem(0).Color, 0);
  answers->DropPendingPrice(false, 40001, 0);
  EXPECT_TRUE(answers->PendingPrices(false).empty());
  // A cancelled sale turns the line back; goods without a pending price keep theirs.
  AddPendingPrice(false, {40001, 0, 0, 0, 0});
  answers->UpdateStallEntry(false, 40001, 0);
  EXPECT_EQ(TBStallGoodsWindow->Goods->GetItem(0).Color, 0);
  EXPECT_EQ(TBStallGoodsWindow->Lines[0].price3, 0u);
  answers->DropPendingPrice(false, 40001, 0);
  // With the record gone an update has nothing to copy, so the 7 set by hand must survive.
  TBStallGoodsWindow->Lines[0].price3 = 7;
  answers->UpdateStallEntry(false, 40001, 0);
  EXPECT_EQ(TBStallGoodsWindow->Lines[0].price3, 7u);

  // Leaving the place closes the trade-skill stall's windows only.
  answers->CloseStallWindows();
  EXPECT_FALSE(TBStallGoodsWindow);
  EXPECT_TRUE(TKStallGoodsWindow);
}

}  // namespace
