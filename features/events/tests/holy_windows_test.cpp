// The holy-beast zone windows and the ancient weapon upgrade: what their lists offer on a zone
// map, what their slots accept, the bytes they send, the experience bar, and the money prompt.
#include <gtest/gtest.h>
#include <functional>

#include "features/events/holy_beast.h"
#include "features/events/holy_menu_choice.h"
#include "tests/support/port_layers.h"
#include "ui/form_drop.h"
#include "ui/ports/role_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/skills/holy_menu.h"
#include "windows/skills/weapon_power_add.h"
#include "windows/tests/compose_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

using Strings = std::vector<std::string>;
using Ids = std::vector<uint16_t>;

// Fixture for tests that need the role standing on a zone map: it adds the text input form to
// ComposeTest and puts the own man on map 9611. Tests about other maps write another number before
// they open a window, since what the lists offer depends on it.
class HolyWindowsTest : public ComposeTest {
 protected:
  void SetUp() override {
    ComposeTest::SetUp();
    TextInputForm.Create();
    GetOwnMan()->map = 9611;
  }
  // Collects a section's ids in cell order and leaves out id 0, which marks an empty cell.
  // Sections count from 0 and bags from 1, so bag 2 is section 1 and bag 4 is section 3.
  static Ids SectionIds(const TVorn_Grid& grid, size_t section) {
    Ids ids;
    for (const GridCell& cell : grid.Sections[section]) {
      if (cell.Id != 0) ids.push_back(cell.Id);
    }
    return ids;
  }
};

TEST_F(HolyWindowsTest, UpgradeWindowOffersTheZoneItemsAndSendsBoth) {
  for (uint16_t id : {24034, 24038}) Define(id, 12);  // bag 2
  for (uint16_t id : {44037, 44041}) Define(id, 34);  // bag 4
  for (uint16_t id : {24034, 24038, 44037, 44041}) Give(id);
  OpenZoneCompound();
  ASSERT_TRUE(ZoneCompound);
  Ttal_ZoneCompound& window = *ZoneCompound;
  // Pieces of two zones are carried, so the lists have something to leave out: on map 9611 they
  // offer 24038 and 44041, while 24034 and 44037 stay off them.
  EXPECT_EQ(SectionIds(*window.BagGrid, 1), Ids{24038});
  EXPECT_EQ(SectionIds(*window.BagGrid, 3), Ids{44041});
  EXPECT_FALSE(window.NecklaceAccepts(44041, 0, 0));
  EXPECT_EQ(Notices(), Strings{"属性不合"});
  EXPECT_TRUE(window.NecklaceAccepts(24034, 0, 0));  // another zone's necklace is taken
  EXPECT_TRUE(window.NecklaceAccepts(24038, 0x0102, 3));
  EXPECT_TRUE(window.StoneAccepts(44041, 0, 1));
  // Handing the necklace back to the bag empties its slot and leaves the stone alone, so the
  // necklace must be accepted again before Confirm has a pair to send.
  window.BagAccepts(24038);
  EXPECT_EQ(window.Necklace.id, 0);
  EXPECT_EQ(window.Stone.id, 44041);
  window.NecklaceAccepts(24038, 0x0102, 3);
  window.Confirm();
  // Numbers go low byte first: 24038 is 0x5DE6 and gives E6 5D, its value 0x0102 gives 02 01, then
  // 03. The stone 44041 is 0xAC09, so 09 AC, followed by its 00 00 and 01.
  EXPECT_EQ(Sent(), Strings{"96 C8 E6 5D 02 01 03 09 AC 00 00 01"});
  EXPECT_FALSE(ZoneCompound);
  OpenZoneCompound();
  ZoneCompound->Confirm();  // a slot empty: nothing sent, closed
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(ZoneCompound);
}

// Off a zone map the upgrade and feeding lists offer nothing, though the bags hold the zone's
// pieces, a feed item and more.
TEST_F(HolyWindowsTest, ZoneListsOffAZoneMapOfferNothing) {
  // The lists' set-up copies every bag of the role.
  struct WholeBags final : RolePort {
    // Copies the first bagLen cells in order, empty ones included, so a position in the copy is
    // the same position in the bag. The bag number is used directly as an index and must be one
    // the role has.
    std::vector<KitBagItem> RoleBag(int32_t bag) const override {
      std::vector<KitBagItem> items;
      for (int32_t k = 0; k < wb_Role1->bagLen[size_t(bag)]; ++k) {
        const ItemSlot& s = wb_Role1->bags[size_t(bag)][size_t(k)];
        items.push_back({s.id, s.value, s.variant, s.state});
      }
      return items;
    }
  };
  LayerAnswer<RolePort>(std::make_unique<WholeBags>());
  Define(24038, 12);
  Define(44041, 34);
  Define(40001, 34).SetAttribute(1, 8004, 0);
  for (uint16_t id : {24038, 44041, 40001}) Give(id);
  // On 9611 these pieces would be listed, 40001 through its attribute 8004, so empty lists here
  // can come from nothing but the map. It has to change before the windows fill their grids.
  GetOwnMan()->map = 9600;
  OpenZoneCompound();
  ASSERT_TRUE(ZoneCompound);
  HolyGrowItem.Create().FillGrid();
  for (const TVorn_Grid* grid : {ZoneCompound->BagGrid, HolyGrowItem->Grid}) {
    for (size_t section = 0; section < grid->Sections.size(); ++section)
      EXPECT_EQ(SectionIds(*grid, section), Ids{}) << section;
  }
}

TEST_F(HolyWindowsTest, MenuLinesAreHitOneAtATime) {
  OpenHolyMenu(93);
  ASSERT_TRUE(HolyMenu);
  Ttal_ZoneCompound_Pop& menu = *HolyMenu;
  EXPECT_EQ(menu.ToolItemId, 93);
  EXPECT_EQ(menu.LineAt(menu.Left + 20, menu.Top + 42), 0);
  EXPECT_EQ(menu.LineAt(menu.Left + 20, menu.Top + 61), -1);
  EXPECT_EQ(menu.LineAt(menu.Left + 20, menu.Top + 42 + 4 * 25), 4);
  EXPECT_EQ(menu.LineAt(menu.Left + 10, menu.Top + 50), -1);
  menu.MouseDown({}, menu.Left + 20, menu.Top + 42);  // no menu action answers yet
  EXPECT_FALSE(HolyMenu);
}

// At level 4 the full bar of 229 pixels stands for 375000 points. Half of that, 187500, would be
// 114.5 and is cut to 114; a negative total gives an empty bar.
TEST_F(HolyWindowsTest, ExperienceBarByLevel) {
  compose_->beasts[5] = {1, 4, 187500, 44031};
  NewHoly.Create();
  EXPECT_EQ(NewHoly->BarLength(), 114);
  NewHoly->Beast.feedingTotal = 375000;
  EXPECT_EQ(NewHoly->BarLength(), 229);
  NewHoly->Beast = {1, 5, 12, 44031};
  EXPECT_EQ(NewHoly->BarLength(), 229);
  // BarLength also writes: at level 5 it raises the total of 12 to the full 375000, so this check
  // has to follow the call above.
  EXPECT_EQ(NewHoly->Beast.feedingTotal, 375000);
  NewHoly->Beast = {1, 1, -5, 44031};
  EXPECT_EQ(NewHoly->BarLength(), 0);
}

// An empty beast record is refused with a notice and opens no window. With a record the window
// opens at once on the values already held, while the request asks for fresh ones; slot 6 is
// beasts[5], as slots count from 1.
TEST_F(HolyWindowsTest, OpeningTheBeastAsksForItsValues) {
  OpenNewHoly();
  EXPECT_EQ(Notices(), Strings{"圣兽尚未升级"});
  EXPECT_FALSE(NewHoly);
  compose_->beasts[5] = {2, 3, 100, 44031};
  OpenNewHoly();
  EXPECT_EQ(Sent(), Strings{"9B 21"});
  ASSERT_TRUE(NewHoly);
  EXPECT_EQ(NewHoly->Slot, 6);
  EXPECT_EQ(NewHoly->Beast.feedingTotal, 100);
}

// Series 2 takes items with attribute 8004 or 8002, series 1 takes 8004 but not 8002, and 8001 is
// refused for series 2. Off the zone maps even the 8004 item is no feed.
TEST_F(HolyWindowsTest, FeedItemsSuitTheSeriesAndCountsAreChecked) {
  compose_->beasts[5] = {2, 3, 0, 0};
  Define(40001, 34).SetAttribute(1, 8004, 0);
  Define(40002, 34).SetAttribute(1, 8002, 0);
  Define(40003, 34).SetAttribute(1, 8001, 0);
  EXPECT_TRUE(Ttal_HolyGrowItem::IsFeedItem(40001));
  EXPECT_TRUE(Ttal_HolyGrowItem::IsFeedItem(40002));
  EXPECT_FALSE(Ttal_HolyGrowItem::IsFeedItem(40003));
  compose_->beasts[5].series = 1;
  EXPECT_FALSE(Ttal_HolyGrowItem::IsFeedItem(40002));
  EXPECT_TRUE(Ttal_HolyGrowItem::IsFeedItem(40001));
  GetOwnMan()->map = 1001;
  EXPECT_FALSE(Ttal_HolyGrowItem::IsFeedItem(40001));
  GetOwnMan()->map = 9611;

  Give(40001, 1);
  Give(40001, 1);
  Give(40001, 2);
  HolyGrowItem.Create();
  HolyGrowItem->AskFeedCount(40001, 1);
  // Three pieces of 40001 are carried but one has value 2, so two match the value asked for. A
  // count of 3 is then refused and leaves the window open, while 2, the limit itself, is sent.
  EXPECT_EQ(HolyGrowItem->FeedMax, 2);
  EXPECT_TRUE(HolyGrowItem->Asking);
  HolyGrowItem->SendFeed(true, 3);
  EXPECT_EQ(Notices(), Strings{"请输入正确数量"});
  EXPECT_TRUE(Sent().empty());
  HolyGrowItem->SendFeed(true, 2);
  EXPECT_EQ(Sent(), Strings{"9B 22 41 9C 02 00"});
  EXPECT_FALSE(HolyGrowItem);
}

TEST_F(HolyWindowsTest, MoneyPromptTakesOneToTenThousand) {
  OpenHolyFeedPrompt();
  ASSERT_TRUE(HolyFeedPrompt);
  // Works on the open prompt, so no call may follow the accepted amount, which closes it. A
  // refused amount leaves the prompt open for the next try.
  const auto type = [](const std::string& text) {
    HolyFeedPrompt->Editor->SetText(text);
    HolyFeedPrompt->Confirm();
  };
  type("0");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(HolyFeedPrompt);
  type("10001");
  EXPECT_EQ(Notices(), Strings{"喂养单位值不可大于 1 万"});
  EXPECT_TRUE(HolyFeedPrompt->Editor->RawText.empty());
  type("");
  EXPECT_EQ(Notices().back(), "请输入正确数字");
  type("12a");
  EXPECT_TRUE(HolyFeedPrompt->Editor->RawText.empty());
  type("10000");
  // The upper bound itself is accepted: 10000 is 0x2710, sent as four bytes with the low one
  // first. Zero was turned down without a notice, which is why the list held one text after 10001.
  EXPECT_EQ(Sent(), Strings{"9B 20 10 27 00 00"});
  EXPECT_FALSE(HolyFeedPrompt);
}

TEST_F(HolyWindowsTest, AncientWeaponUpgrade) {
  GetOwnMan()->map = 9606;
  for (uint16_t id : {11182, 11180}) Define(id, 1);
  Define(44080, 34);
  Give(11180, 5);
  Give(11182, 0x1234);
  Give(44080);
  // An entry pairs a weapon's value with its id. It matches the 11182 given above with value
  // 0x1234, while 11180 has no entry and so is neither listed nor accepted.
  StageTables->upgradableWeapons[3] = {0x1234, 11182};
  OpenWeaponUpgrade();
  ASSERT_TRUE(WeaponUpgradeWindow);
  Ttal_WeapPowerAdd& window = *WeaponUpgradeWindow;
  EXPECT_EQ(SectionIds(*window.BagGrid, 0), Ids{11182});
  EXPECT_EQ(SectionIds(*window.BagGrid, 3), Ids{44080});
  EXPECT_FALSE(window.WeaponCellAccepts(11180, 5, 0));  // not listed by the server: silent
  EXPECT_TRUE(Notices().empty());
  EXPECT_FALSE(window.WeaponCellAccepts(44080, 0, 0));
  EXPECT_EQ(Notices(), Strings{"请挑选上古武器"});
  EXPECT_FALSE(window.CrystalCellAccepts(11182, 0, 0));
  EXPECT_EQ(Notices().back(), "请放入属性水晶");
  EXPECT_TRUE(window.WeaponCellAccepts(11182, 0x1234, 0));
  EXPECT_TRUE(window.CrystalCellAccepts(44080, 0, 0));
  // Taking the weapon back leaves one slot empty, and Confirm then closes the window without a
  // request. The window is therefore opened and filled again for the sending case.
  window.BagAccepts(11182);
  window.Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(WeaponUpgradeWindow);
  OpenWeaponUpgrade();
  WeaponUpgradeWindow->WeaponCellAccepts(11182, 0x1234, 0);
  WeaponUpgradeWindow->CrystalCellAccepts(44080, 0, 0);
  WeaponUpgradeWindow->Confirm();
  // The weapon goes out by its value, 0x1234 as 34 12, and not by its id; the crystal goes by id,
  // 44080 being 0xAC30.
  EXPECT_EQ(Sent(), Strings{"31 72 34 12 30 AC"});
}

}  // namespace

// The menu's lines: the window each opens, what it sends, and whether the menu closes.
TEST_F(HolyWindowsTest, MenuChoicesOpenTheirWindowsAndCloseTheMenu) {
  // Slot 1 alone holds a beast. Choice 3 therefore opens on maps 9606 and 9601, which lead to slot
  // 1, and is refused on 9602; map 9600 leads to no slot and leaves the menu standing.
  compose_->beasts[0] = {1, 2, 0, 44031};
  const struct {
    int32_t choice, map;
    Strings sent, notices;
    bool menuStays;
    std::function<bool()> opened;
  } cases[] = {
      {-1, 9611, {}, {}, false, [] { return true; }},
      {0, 9611, {}, {}, false, [] { return bool(ComposeChooser); }},
      {1, 9611, {}, {}, false, [] { return bool(ZoneCompound); }},
      {2, 9611, {}, {"您不是帮主,无法使用此指令"}, false, [] { return true; }},
      {3, 9600, {}, {}, true, [] { return !NewHoly; }},
      {3, 9606, {"9B 21"}, {}, false, [] { return NewHoly && NewHoly->Slot == 1; }},
      {3, 9601, {"9B 21"}, {}, false, [] { return NewHoly && NewHoly->Slot == 1; }},
      {3, 9602, {}, {"圣兽尚未升级"}, false, [] { return !NewHoly; }},
      {4, 9611, {}, {}, false, [] { return bool(WeaponUpgradeWindow); }},
  };
  for (const auto& c : cases) {
    GetOwnMan()->map = uint16_t(c.map);
    OpenHolyMenu(93);
    ASSERT_TRUE(HolyMenu);
    // Drops what opening the menu recorded, so the comparisons below see the choice's own notices
    // and requests.
    ClearRecords();
    Sent();
    DoChoice(*HolyMenu, c.choice);
    EXPECT_EQ(Sent(), c.sent) << c.choice << " " << c.map;
    EXPECT_EQ(Notices(), c.notices) << c.choice << " " << c.map;
    EXPECT_EQ(bool(HolyMenu), c.menuStays) << c.choice << " " << c.map;
    EXPECT_TRUE(c.opened()) << c.choice << " " << c.map;
    if (c.choice == 0) {
      EXPECT_EQ(MenuHandler->Modal, ComposeChooser.get());
      EXPECT_EQ(ComposeChooser->ToolItem, 93);
    }
    // Windows left by one row are closed before the next, or a later row's check could pass on a
    // window it did not open.
    if (HolyMenu) HolyMenu->Close();
    if (ComposeChooser) DropForm(ComposeChooser);
    if (ZoneCompound) ZoneCompound->Close();
    if (NewHoly) NewHoly->Close();
    if (WeaponUpgradeWindow) WeaponUpgradeWindow->Close();
  }
}
