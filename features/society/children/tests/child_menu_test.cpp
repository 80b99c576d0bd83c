// The own child's window: opening and closing, the status cards, the equipment page and the
// sell page, over a child manager holding the own child of role 7.
#include "features/society/children/child_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/tests/route_files.h"
#include "features/society/society_answers.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/item_grid.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/costume_form.h"
#include "windows/items/face_off_forms.h"
#include "windows/tests/store_fixture.h"
#include "world/scene/scene_ctrl.h"

namespace child_menu_cases {
namespace {

// Drives the own child's window through its buttons and methods and checks its fields, the
// notices, the manager's bags and the bytes of the requests. The kind given to OpenChildMenu picks
// the page: 1 and 2 are status cards, 3 is equipment, 4 is selling. Page and tests share the
// global ChildManager, so bags and worn pieces that a page shows on opening are set before it
// opens. Equipment requests also depend on MainLoopClock, which the tests move by hand.
constexpr uint16_t kLargeBag = 58413, kSmallBag = 58415;
constexpr uint16_t kHat = 40100, kShoes = 40200, kWornCoat = 40300, kStone = 30001, kBoxed = 30002;

// Pieces (kind 1) keep to the first bag, goods (kind 20) to the third.
class StrongBoxShell final : public ShellPort, public ChatPort, public RolePort {
 public:
  int32_t BagOfItemKind(uint8_t kind) const override { return kind == 1 ? 1 : 3; }
  // Both conditions must hold: a caller that passes another value than 1 for checkKinds is told
  // that kBoxed can be stored.
  bool IsUnstorableItem(uint8_t checkKinds, uint16_t id) const override {
    return checkKinds == 1 && id == kBoxed;
  }
  void SetUsedItemKind(uint8_t kind) override { usedKind = kind; }
  // No uint8_t converts to -1, so this value means that the kind was not reported yet.
  int32_t usedKind = -1;
};

// A status card shown as its opener shows it, registered while it lives so that the window
// manager forgets its focus and modality when it goes.
struct ShownCard {
  // Works on its own window instead of the global ChildMenu, so a loop can show a fresh card for
  // each case without closing one through the menu.
  explicit ShownCard(uint8_t sex) {
    MenuHandler->AddForm(&window);
    window.ShowChildInfo(sex);
  }
  // The body runs before the window member is destroyed, so the handler drops its pointers while
  // the window still exists. Modal is cleared just when it points here, which leaves another modal
  // window alone.
  ~ShownCard() {
    if (MenuHandler->Modal == &window) MenuHandler->Modal = nullptr;
    MenuHandler->RemoveForm(&window);
  }
  TVorn_ChildMenu window{1};
};

class ChildMenuTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    // One object answers three ports. The pointer is kept so that a test can read what the page
    // reported to the shell.
    shell = &LayerAnswer<ShellPort, ChatPort, RolePort>(std::make_unique<StrongBoxShell>());
    MainLoopClock = 10000;
    // These goods weigh 1 apiece, the bags included, which the weight texts below count on.
    for (uint16_t id : {kLargeBag, kSmallBag, kStone, kBoxed}) DefineItem(id, 20, 0, 1);
    // The last two numbers are the wear slot and the weight: the hat goes in slot 1 and weighs 6.
    DefineWorn(kHat, 1, 6);
    DefineWorn(kShoes, 6, 2);
    DefineWorn(kWornCoat, 9, 3);
    ChildManager.Create();
    const int32_t slot = ChildManager->AddChild(TVorn_ChildManager::OwnChildId());
    ChildManager->OwnChild = ChildManager->GetChild(slot);
    Own().Name = "小明";
  }
  void TearDown() override {
    // The clock is a global, so it is put back for the tests that follow.
    MainLoopClock = 0;
    StoreWindowTest::TearDown();
  }

  // A piece worn in the slot, kept in the first bag.
  static void DefineWorn(uint16_t id, uint8_t slot, uint8_t weight) {
    ItemDef record;
    record.SetName("item" + std::to_string(id)).SetId(id).SetKind(1).SetWeight(weight);
    ItemTable->Add(record.SetWearPosition(slot));
  }
  static TVorn_ChildMan& Own() { return *ChildManager->OwnChild; }
  static TVorn_ChildMenu& Open(uint8_t kind) {
    OpenChildMenu(kind);
    return *ChildMenu;
  }
  // Value and kind byte are both 0, so a bag carried this way would not have the kind byte 200
  // that raises the weight limit.
  static void Carry(uint16_t id, int32_t count) {
    for (int32_t i = 0; i < count; ++i) ChildManager->AddItem(id, 0, 0);
  }
  // Low byte first: 731 is 0x02DB and gives DB 02. The braces build the string from two chars, so
  // a zero byte is kept.
  static std::string Word(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; }

  StrongBoxShell* shell = nullptr;
};

TEST_F(ChildMenuTest, OneWindowAtATimeUntilItCloses) {
  EXPECT_EQ(ChildMenuKind(), 0);
  TVorn_ChildMenu& card = Open(1);
  EXPECT_EQ(ChildMenuKind(), 1);
  EXPECT_EQ(MenuHandler->Modal, &card);
  // While a window is open a second call changes nothing, even with another kind.
  OpenChildMenu(3);
  EXPECT_EQ(ChildMenu.get(), &card);
  // Closing destroys the window, so the card reference must not be used after this line.
  card.CloseWindow();
  EXPECT_FALSE(ChildMenu);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  Reach<SocietyPort>().OpenChildMenu(2);
  EXPECT_EQ(Reach<SocietyPort>().ChildMenuKind(), 2);
}

TEST_F(ChildMenuTest, KindsTakeTheirPlaceAndFrame) {
  const struct {
    uint8_t kind;
    int32_t left, top, width, height, closeX, closeY;
  } cases[] = {{1, 240, 30, 523, 458, 435, 67},
               {3, 240, 30, 523, 458, 435, 67},
               {4, 200, 70, 500, 379, 472, 12},
               {5, 100, 50, 619, 418, 560, 56},
               {9, 290, 45, 317, 449, 290, 11}};
  for (const auto& c : cases) {
    TVorn_ChildMenu& window = Open(c.kind);
    EXPECT_EQ((std::vector<int32_t>{window.Left, window.Top, window.Width, window.Height}),
              (std::vector<int32_t>{c.left, c.top, c.width, c.height}))
        << int(c.kind);
    EXPECT_EQ(window.CloseButton->Left, c.closeX) << int(c.kind);
    EXPECT_EQ(window.CloseButton->Top, c.closeY) << int(c.kind);
    // The click destroys the window. It also has to happen before the next round, since Open would
    // otherwise hand back the window of the previous kind.
    window.CloseButton->OnClick();
    EXPECT_FALSE(ChildMenu) << int(c.kind);
  }
}

TEST_F(ChildMenuTest, TheSexByteChoosesPortraitAndSexWhateverTheCallerGives) {
  // The high bit picks the picture family and the text, the low bits the number. With the bit set
  // the number is 101 plus the low bits, so 0x85 gives hgd106 and 0x80 gives hgd101; without it
  // 100 is added, so 0x05 gives hbd105.
  const struct {
    uint8_t sex;
    const char *portrait, *text;
  } cases[] = {{0x85, "hgd106", "女"}, {0x05, "hbd105", "男"}, {0x80, "hgd101", "女"}};
  for (const auto& c : cases) {
    Own().SexAge = c.sex;
    // The 0x03 passed here differs from the child's own byte in each case, so a card that used it
    // would show the wrong portrait.
    ShownCard card(0x03);
    TVorn_ChildMenu& window = card.window;
    EXPECT_EQ(window.PortraitName, c.portrait);
    EXPECT_EQ(window.SexText, c.text);
  }
  // With no own child the caller's byte is what remains: 0x83 gives 101 + 3, hgd104.
  ChildManager->OwnChild = nullptr;
  ShownCard card(0x83);
  TVorn_ChildMenu& window = card.window;
  EXPECT_EQ(window.PortraitName, "hgd104");
}

TEST_F(ChildMenuTest, TheWeightTextEndsInTheLimitOfTheCarryingBags) {
  Carry(kStone, 3);
  // Three stones weigh 3 and each bag adds its own 1. The limit is 50 without a bag and otherwise
  // that of the largest one: both bags together give 300, not 500.
  const struct {
    std::vector<uint16_t> bags;
    const char* weight;
  } cases[] = {{{}, "3/50"},
               {{kSmallBag}, "4/200"},
               {{kLargeBag}, "4/300"},
               {{kLargeBag, kSmallBag}, "5/300"}};
  for (const auto& c : cases) {
    for (uint16_t bag : c.bags) ChildManager->AddItem(bag, 0, 200);
    ShownCard card(0);
    TVorn_ChildMenu& window = card.window;
    EXPECT_EQ(window.WeightText, c.weight);
    // Mode 1 takes the bag out again, so the next case starts from the three stones.
    for (uint16_t bag : c.bags) ChildManager->FindChildItem(1, bag, 0, 200);
  }
  // A bag of another kind byte carries nothing.
  ChildManager->AddItem(kLargeBag, 0, 1);
  // The bag still adds its weight, 3 + 1 = 4, while the limit stays at 50.
  ShownCard card(0);
  TVorn_ChildMenu& window = card.window;
  EXPECT_EQ(window.WeightText, "4/50");
}

TEST_F(ChildMenuTest, TheCardNamesTheGuardianAndCountsTheItems) {
  ChildManager->MotherId = 5;
  ChildManager->FatherId = 6;
  ChildManager->MotherName = "阿母";
  ChildManager->FatherName = "阿父";
  // One year, one month, one day and 9 more units, where 34560 = 12 * 2880 and 2880 = 30 * 96.
  // Years, months and days are shown counting from 1, hence 2年2月2日. The 9 is one double-hour of 8
  // units, which gives 丑, the second, and 1 unit over for 1刻.
  ChildManager->Birthday = 34560 + 2880 + 96 + 9;
  ChildManager->Equipment[2] = {kHat, 0, 0};
  ChildManager->Equipment[9] = {kWornCoat, 0, 0};
  // The count expected below is the hat in slot 2 plus these two stones.
  Carry(kStone, 2);
  // The guardian's id is matched against the mother's and the father's; an id that is neither
  // gives an empty text.
  const struct {
    int32_t guardian;
    const char* text;
  } cases[] = {{5, "阿母"}, {6, "阿父"}, {7, ""}};
  for (const auto& c : cases) {
    ChildManager->GuardianId = c.guardian;
    ShownCard card(0);
    TVorn_ChildMenu& window = card.window;
    EXPECT_EQ(window.GuardianText, c.text);
    EXPECT_EQ(window.ItemCountText, "3");  // slot 9 is not counted
    EXPECT_EQ(window.BirthdayText, "Tarvel2年2月2日丑时1刻");
  }
}

TEST_F(ChildMenuTest, TheSecondCardListsNamesAndTurnsThreePages) {
  for (int i = 1; i <= 10; ++i) {
    const uint16_t id = uint16_t(31000 + i);
    DefineItem(id);
    ChildManager->KeepList[size_t(i)] = id;
  }
  // Slots 1 and 2 stay zero and are skipped, so the list of names has one entry and no gaps.
  ChildManager->PickList[3] = 31005;
  TVorn_ChildMenu& card = Open(2);
  ASSERT_EQ(card.KeptNames.size(), 10u);
  // Names count from 0 and the keep list from 1, so name 9 belongs to slot 10.
  EXPECT_EQ(card.KeptNames[9], "item31010");
  EXPECT_EQ(card.PickNames, (std::vector<std::string>{"item31005"}));
  for (size_t i = 0; i < 9; ++i) {
    const Point at = TVorn_ChildMenu::ListedNamePlace(i, 10);
    EXPECT_EQ(at.x, 215);
    EXPECT_EQ(at.y, int32_t(156 + 20 * i));
  }
  EXPECT_EQ(TVorn_ChildMenu::ListedNamePlace(9, 10).x, 327);
  EXPECT_EQ(TVorn_ChildMenu::ListedNamePlace(9, 10).y, 156);

  EXPECT_EQ(card.Page, 1);
  EXPECT_FALSE(card.LeftArrow->Visible);
  card.RightArrow->OnClick();
  EXPECT_TRUE(card.LeftArrow->Visible);
  EXPECT_TRUE(card.RightArrow->Visible);
  card.RightArrow->OnClick();
  EXPECT_EQ(card.Page, 3);
  EXPECT_FALSE(card.RightArrow->Visible);
  // Two steps back from page 3 reach page 1, where the left arrow hides again.
  card.LeftArrow->OnClick();
  card.LeftArrow->OnClick();
  EXPECT_EQ(card.Page, 1);
  EXPECT_FALSE(card.LeftArrow->Visible);
  EXPECT_TRUE(card.RightArrow->Visible);
}

// ---- Equipment ----

TEST_F(ChildMenuTest, TakingOffNeedsRoomForTheWeightAndTheCount) {
  // The load is 45 and the hat weighs 6: 51 is over the limit of 50 that holds without a bag.
  DefineItem(kStone + 10, 20, 0, 45);
  ChildManager->AddItem(kStone + 10, 0, 0);
  TVorn_ChildMenu& page = Open(3);
  page.UnequipItem(kHat, 1, 4);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"负重不足"});
  EXPECT_TRUE(TakeRequests().empty());
  // With the small bag the load is 45 + 1 + 6 = 52 against a limit of 200. The clock has not moved
  // since the refusal, so a refused request does not start the half-second wait.
  ChildManager->AddItem(kSmallBag, 0, 200);
  page.UnequipItem(kHat, 1, 4);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{"\xA4\x0B" + Word(kHat) + Word(1) + "\x04\x01"});

  // Clearing the bags also takes away the small bag and its limit. The new goods weigh 0, so it
  // must be the number of pieces that refuses the hat.
  ChildManager->ClearBags();
  DefineItem(kStone + 11, 20, 0, 0);
  Carry(kStone + 11, 58);
  kit->notices.clear();
  // The request accepted above started the half-second wait, and this call would otherwise be
  // dropped before the room is looked at.
  MainLoopClock += 500;
  page.UnequipItem(kHat, 1, 4);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"空间不足"});
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ChildMenuTest, RequestsWithinHalfASecondAreDropped) {
  TVorn_ChildMenu& page = Open(3);
  page.SourceGrid->AddItem(1, kHat, 2, 7, 1);
  page.EquipItem(kHat, 2, 0, 7);
  MainLoopClock += 300;
  // This is 300 ms after the accepted request, so it is dropped, as is the drop on the slot below.
  page.EquipItem(kHat, 2, 0, 7);
  EXPECT_FALSE(page.SlotAccepts(kHat, 1));
  page.DropOnSlot(kHat, 2, 0, 7, 1);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{"\xA4\x0A" + Word(kHat) + Word(2) + "\x07\x01"});
  // Exactly 500 ms after the accepted request the wait is over. The dropped tries at 300 ms did
  // not extend it, or this moment would still be too early.
  MainLoopClock += 200;
  EXPECT_TRUE(page.SlotAccepts(kHat, 1));
  // The hat is defined for slot 1, so slot 2 refuses it even when the wait is over.
  EXPECT_FALSE(page.SlotAccepts(kHat, 2));
  page.DropOnSlot(kHat, 2, 0, 7, 1);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{"\xA4\x0A" + Word(kHat) + Word(2) + "\x07\x01"});
}

TEST_F(ChildMenuTest, EquippingMarksTheBagPieceAndTheConfirmationMovesIt) {
  ChildManager->AddItem(kWornCoat, 3, 7);
  // The old piece is put on before the page opens, because the page fills its slot grids on
  // opening.
  ChildManager->Equipment[9] = {kWornCoat + 1, 0, 0};
  DefineWorn(kWornCoat + 1, 9, 1);
  TVorn_ChildMenu& page = Open(3);
  // The page opens with the worn piece in the grid captioned "9".
  ASSERT_EQ(page.SlotGrids[7]->Caption, "9");
  EXPECT_EQ(page.SlotGrids[7]->Sections[0][0].Id, kWornCoat + 1);
  // The bag's piece shows in the first cell of the first tab.
  ASSERT_EQ(page.SourceGrid->Sections[0][0].Id, kWornCoat);
  // Sends the request and marks the bag entry but moves nothing yet; the grids change when
  // EquipDone arrives. The last byte of the request is the wear slot, 9 for the coat.
  page.EquipItem(kWornCoat, 3, 0, 7);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xA4\x0A" + Word(kWornCoat) + Word(3) + "\x07\x09"});
  EXPECT_EQ(ChildManager->FindChildItem(3, kWornCoat, 3, 7), 0);  // in state 18

  // The confirmation counts grids from 1, so 8 means SlotGrids[7], whose caption is wear slot 9.
  // Below, 5 means SlotGrids[4] with caption 6.
  Reach<SocietyPort>().EquipDone(kWornCoat, 3, 8, 7);
  EXPECT_EQ(page.SlotGrids[7]->Sections[0][0].Id, kWornCoat);
  EXPECT_EQ(page.SourceGrid->Sections[0][0].Id, kWornCoat + 1);  // the old piece back in the bags

  // Lets the wait from the coat's request run out, so that the shoes' request is not dropped.
  MainLoopClock += 500;
  page.SourceGrid->AddItem(1, kShoes, 0, 1, 1);
  ASSERT_EQ(page.SourceGrid->Sections[0][1].Id, kShoes);
  page.EquipItem(kShoes, 0, 1, 1);
  Reach<SocietyPort>().EquipDone(kShoes, 0, 5, 1);
  ASSERT_EQ(page.SlotGrids[4]->Caption, "6");
  EXPECT_EQ(page.SlotGrids[4]->Sections[0][0].Id, kShoes);

  Reach<SocietyPort>().UnequipDone(5, 1);
  EXPECT_EQ(page.SlotGrids[4]->Sections[0][0].Id, 0);
  // The coat taken off earlier holds cell 0, so the shoes return to cell 1.
  EXPECT_EQ(page.SourceGrid->Sections[0][1].Id, kShoes);
  Reach<SocietyPort>().UnequipDone(9, 1);  // past the last grid: nothing
}

TEST_F(ChildMenuTest, SpecialPiecesOpenOtherWindowsAndCloseThePage) {
  DefineItem(58011);
  DefineItem(58013);
  // The call destroys the page it is made on, so the reference from Open is not kept.
  Open(3).EquipItem(58013, 0, 0, 9);
  EXPECT_FALSE(ChildMenu);
  ASSERT_TRUE(CutBBInfoForm);
  EXPECT_EQ(CutBBInfoForm->Group, 2);
  EXPECT_EQ(CutBBInfoForm->Target, Tmev_CutBBInfoForm::kChild);
  // The last argument of EquipItem, the kind byte 9, is what the shell is told.
  EXPECT_EQ(shell->usedKind, 9);
  EXPECT_TRUE(TakeRequests().empty());

  Open(3).EquipItem(58011, 0, 0, 4);
  EXPECT_FALSE(ChildMenu);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({152, 176, 1, 0, 4})});
}

TEST_F(ChildMenuTest, TheLookItemOpensTheChildLookPickerWithTheChildsSexAndLook) {
  DefineItem(40759);
  Own().SexAge = 0x83;
  Own().Look = 4;
  Open(3).EquipItem(40759, 0, 0, 2);
  EXPECT_FALSE(ChildMenu);
  ASSERT_TRUE(ChildLookForm);
  EXPECT_TRUE(ChildLookForm->Visible);
  // The sex byte goes over whole, with its high bit: 0x83 and not 3.
  EXPECT_EQ(ChildLookForm->Values, (std::array<uint8_t, 2>{0x83, 4}));
  EXPECT_TRUE(TakeRequests().empty());
}

// ---- Selling ----

TEST_F(ChildMenuTest, StrongBoxGoodsStayOffTheSellList) {
  TVorn_ChildMenu& page = Open(4);
  page.SourceGrid->AddItem(3, kBoxed, 0, 0, 1);
  // Picks the third tab. Id and Sections count from 0 while AddItem counts tabs from 1, so tab 3
  // is Sections[2].
  page.SourceGrid->Id = 2;
  page.AddToSale(kBoxed, 0, 0, 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"此物品不可存放"});
  EXPECT_EQ(page.SourceGrid->Sections[2][0].Id, kBoxed);
  EXPECT_EQ(page.TargetGrid->Sections[0][0].Id, 0);
  EXPECT_FALSE(page.SellAccepts(kBoxed));
  EXPECT_TRUE(page.SellAccepts(kStone));
}

TEST_F(ChildMenuTest, CancelPutsEveryPieceBack) {
  TVorn_ChildMenu& page = Open(4);
  page.SourceGrid->Id = 2;
  // Different values tell the two stones apart in the sale grid.
  for (uint16_t value : {1, 2}) {
    page.SourceGrid->AddItem(3, kStone, value, 0, 1);
    page.AddToSale(kStone, value, 0, 0);
  }
  EXPECT_EQ(page.SourceGrid->Sections[2][0].Id, 0);
  EXPECT_EQ(page.TargetGrid->Sections[0][1].Value, 2);
  // The stone with value 2 went in second, so it is named by cell 1.
  page.RemoveFromSale(kStone, 2, 1, 0);
  EXPECT_EQ(page.TargetGrid->Sections[0][1].Id, 0);
  // One stone is back already and this returns the other. The page stays open.
  page.CancelButton->OnClick();
  EXPECT_TRUE(ChildMenu);
  for (const GridCell& cell : page.TargetGrid->Sections[0]) EXPECT_EQ(cell.Id, 0);
  int32_t back = 0;
  for (const GridCell& cell : page.SourceGrid->Sections[2]) back += cell.Id == kStone;
  EXPECT_EQ(back, 2);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ChildMenuTest, OkMarksTheGoodsGivesTheRoutesAndSendsTheChildToTown) {
  TempDir dir;
  // The data root is global: it points to the temporary folder just while the routes load and is
  // put back straight after.
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  dir.Write("dat/ChildLine.dat",
            CountedFile({LineRecord(3, 7000, 7100, RowOfPoints(100, 50, 10))}));
  ChildRoutes.Create();
  DataRoot = savedRoot;
  SceneCtrl.Create();
  SceneCtrl->tripBaseMap = 9804;
  TVorn_ChildMenu& page = Open(4);
  std::string records;
  for (uint16_t value : {5, 6, 7}) {
    // Bag and sale grid get the same id, value and kind byte, for example 5 and 15, so that the
    // goods on sale match entries in the bags.
    ChildManager->AddItem(kStone, value, uint8_t(value + 10));
    page.TargetGrid->AddItem(1, kStone, value, uint8_t(value + 10), 1);
    records += Word(kStone) + Word(value) + char(value + 10);
  }
  page.OkButton->OnClick();
  // Route 731 goes first, then the count 3, then five bytes for each piece: id, value and kind
  // byte. That makes 2 + 2 + 1 + 15 = 20 bytes.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xA4\x0F" + Word(731) + "\x03" + records});
  EXPECT_EQ(ChildManager->RouteIds, (std::array<uint16_t, 3>{731, 811, 861}));
  EXPECT_FALSE(ChildMenu);
  // Mode 2 uses up one marked piece per call, whatever its value, so three calls succeed and the
  // fourth returns a negative number.
  for (int i = 0; i < 3; ++i) EXPECT_GE(ChildManager->FindChildItem(2, kStone, 0, 0), 0);
  EXPECT_LT(ChildManager->FindChildItem(2, kStone, 0, 0), 0);

  // The child walks the first route.
  EXPECT_EQ(Own().Route.baseMap, 7000);
  EXPECT_EQ(Own().Route.line, 3);
  EXPECT_EQ(Own().Route.points[0].x, 100);

  // An empty list sends nothing but still sets out the routes.
  ChildManager->RouteIds = {};
  // Starts from 2 so that the return to the first route can be seen.
  ChildManager->RouteIndex = 2;
  // Another base map leads to another set of three routes.
  SceneCtrl->tripBaseMap = 1000;
  Open(4).SellOk();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(ChildManager->RouteIds, (std::array<uint16_t, 3>{121, 642, 691}));
  EXPECT_EQ(ChildManager->RouteIndex, 0);
  EXPECT_FALSE(ChildMenu);
}

}  // namespace
}  // namespace child_menu_cases
