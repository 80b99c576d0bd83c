// The war shop: its table file by map and kind, the goods and own grids, buying and selling with
// their refusals, opening and closing.
#include "battle/war/war_shop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_answers.h"
#include "battle/war/war_hud_state.h"
#include "battle/war/war_shop_form.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/text_setting.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/item_grid.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/war_port.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialog_buttons.h"

namespace {

// The fake men port answers this id and the hero at place 2 carries it as FighterId, which ties
// the own man to that hero.
constexpr int32_t kShopOwnId = 10001;

// The three values of a record that the tests choose; item is signed here but written as 16
// unsigned bits, so -2 is stored as 65534.
struct ShopGood {
  int16_t item;
  uint8_t count;
  int32_t price;
};

// A table file: the goods at the given records, the rest empty; the unread bytes are filled so
// that a reader taking them would show it.
std::string ShopTableFile(const std::vector<std::pair<size_t, ShopGood>>& goods,
                          size_t size = 48000) {
  // The table is 500 records of 96 bytes, 48000 in all. A record holds the item in bytes 0 and 1,
  // the count in byte 3 and the price in bytes 4 to 7; byte 2 and bytes 8 to 95 are the filler.
  std::string file(48000, '\0');
  for (size_t r = 0; r < 500; ++r) {
    file[r * 96 + 2] = char(0x5A);
    for (size_t b = 8; b < 96; ++b) file[r * 96 + b] = char(0x33);
  }
  for (const auto& [record, g] : goods) {
    // These are exactly 8 bytes, so replacing them keeps the file's length and the filler behind
    // them. Record 7, for example, is written at offset 672.
    const std::string bytes = Bytes().U16(uint16_t(g.item)).U8(0x5A).U8(g.count).I32(g.price).str();
    file.replace(record * 96, bytes.size(), bytes);
  }
  // The size is applied last: 47999 cuts the final byte of record 499, and 48001 adds one zero
  // byte after it.
  file.resize(size, '\0');
  return file;
}

// One object answers both ports, so a test sets the map and reads the notices in the same place. A
// notice is kept as its text, a slash and the colour number.
struct ShopFakes final : MenPort, ChatPort {
  OwnManPlace OwnMan() const override { return {.id = kShopOwnId, .map = map}; }
  void AddNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "/" + std::to_string(colour));
  }
  int32_t map = 17001;
  std::vector<std::string> notices;
};

// Builds the globals the shop works with and points DataRoot at a temporary directory, so a test's
// tables are the only ones found. The own hero is place 2 with 300 gold.
class WarShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = DataRoot;
    DataRoot = dir_.Path();
    fakes = &LayerAnswer<MenPort, ChatPort>(std::make_unique<ShopFakes>());
    Commute.Create();
    MenuHandler.Create();
    WarHud.Create().OwnHero = 2;
    DotaHero& own = DotaHeroAt(2);
    own.FighterId = kShopOwnId;
    own.Gold = 300;
  }
  void TearDown() override {
    // The globals go first, while DataRoot still names the test's directory; the old root is put
    // back afterwards for the tests that follow.
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }
  void WriteTable(const char* name, const std::string& bytes) { dir_.Write(name, bytes); }
  static DotaHero& Own() { return DotaHeroAt(2); }
  // The ids and counts of a grid's cells that hold an item.
  static std::vector<std::pair<int, int>> Cells(const TVorn_Grid& grid) {
    // Reads the first section in cell order and skips cells with id 0, so the result compares the
    // order of the items but not the gaps between them.
    std::vector<std::pair<int, int>> cells;
    for (const GridCell& c : grid.Sections.at(0))
      if (c.Id != 0) cells.emplace_back(c.Id, c.Extra);
    return cells;
  }
  // Takes the requests out of the queue, so a call returns what was sent since the call before it;
  // the loops below rely on this.
  static std::vector<std::string> Sent() { return TakeRawQueuedRequests(); }

  ShopFakes* fakes = nullptr;

 private:
  TempDir dir_;
  std::string savedRoot_;
};

// Kind matters on only some maps: on 17129 kind 3 reads dthing4 and kind 4 reads dthing3, while
// 17339 reads dthing5 for each kind tried. The pairs 17172 and 17173, and 17090 and 17091, stand
// on either side of a range's end.
TEST_F(WarShopTest, TheTableFileFollowsTheMapAndTheKind) {
  const struct {
    int32_t map;
    uint8_t kind;
    const char* file;
  } cases[] = {
      {17129, 3, "dat/dthing4.tbl"}, {17129, 4, "dat/dthing3.tbl"}, {17128, 3, "dat/dthing4.tbl"},
      {17172, 0, "dat/dthing3.tbl"}, {17333, 3, "dat/dthing4.tbl"}, {17173, 3, "dat/dthing.tbl"},
      {17339, 0, "dat/dthing5.tbl"}, {17339, 3, "dat/dthing5.tbl"}, {17339, 4, "dat/dthing5.tbl"},
      {17341, 6, "dat/dthing6.tbl"}, {17011, 3, "dat/dthing2.tbl"}, {17090, 0, "dat/dthing2.tbl"},
      {17001, 0, "dat/dthing.tbl"},  {17091, 3, "dat/dthing.tbl"}};
  const char* files[] = {"dat/dthing.tbl",  "dat/dthing2.tbl", "dat/dthing3.tbl",
                         "dat/dthing4.tbl", "dat/dthing5.tbl", "dat/dthing6.tbl"};
  // Each file gets one good with its own number, 1000 to 1005, so the item in the grid tells which
  // file was read.
  for (int16_t n = 0; n < 6; ++n)
    WriteTable(files[n], ShopTableFile({{0, {int16_t(1000 + n), 1, 5}}}));
  for (const auto& c : cases) {
    fakes->map = c.map;
    OpenWarShop(c.kind);
    ASSERT_TRUE(WarShopOpen()) << c.map;
    const std::string file = c.file;
    // Character 10 is the digit in a numbered name: for dat/dthing2.tbl it is '2', which gives
    // 1000 + 1 = 1001. The plain name has a dot there and is therefore handled apart.
    const int expected = file == "dat/dthing.tbl" ? 1000 : 1000 + (file[10] - '1');
    EXPECT_EQ(Cells(*DotaStore->GoodsGrid), (std::vector<std::pair<int, int>>{{expected, 1}}))
        << c.map << " kind " << int(c.kind);
    CloseWarShop();
  }
}

// Every good of the table in file order with its count; the own hero's items in slot order, a
// stored 200 shown as 199; the buy side is active.
TEST_F(WarShopTest, TheShopListsTheGoodsAndTheOwnItems) {
  // The goods are given out of order, and one sits in the last record, 499, so the test shows both
  // the sorting by record and that the whole table is read. Item -2 comes back as 65534 because
  // the grid's id is unsigned. A good's count of 200 stays 200; the cap of 199 is for own items.
  WriteTable(
      "dat/dthing.tbl",
      ShopTableFile(
          {{7, {32205, 3, 50}}, {2, {32201, 1, 10}}, {499, {-2, 9, 1}}, {300, {32207, 200, 70}}}));
  Own().Items[1] = {32250, 2};
  Own().Items[4] = {32251, 200};
  OpenWarShop(0);
  ASSERT_TRUE(WarShopOpen());
  const TTal_DotaStore& shop = *DotaStore;
  EXPECT_EQ(Cells(*shop.GoodsGrid),
            (std::vector<std::pair<int, int>>{{32201, 1}, {32205, 3}, {32207, 200}, {65534, 9}}));
  EXPECT_EQ(Cells(*shop.OwnGrid), (std::vector<std::pair<int, int>>{{32250, 2}, {32251, 199}}));
  EXPECT_EQ(shop.Mode, TTal_DotaStore::kBuySide);
  EXPECT_EQ(shop.BuyTab->Down, 1);
  EXPECT_EQ(shop.SellTab->Down, 0);
  EXPECT_EQ(shop.GoodsGrid->ScrollBar->BarWidth, 27);
  EXPECT_EQ(shop.GoodsGrid->ScrollBar->HighlightPictureHeight, 168);
  EXPECT_EQ(shop.GoodsGrid->ScrollBar->VisibleLines, 4);
  // An open shop is the modal window, holds the focus and is registered with the menu handler;
  // closing has to undo this.
  EXPECT_EQ(MenuHandler->Modal, &shop);
  EXPECT_EQ(MenuHandler->Focus, &shop);
  EXPECT_TRUE(MenuHandler->IsRegistered(&shop));
}

// A missing file opens a shop with both grids empty that still sells what the server adds; a file
// cut short keeps it closed; without the HUD the own grid stays empty and nothing is bought.
TEST_F(WarShopTest, AMissingTableOpensEmptyAndAShortOneNotAtAll) {
  // The hero does own an item here, so the empty own grid below comes from the missing table and
  // not from an empty hero.
  Own().Items[0] = {32250, 2};
  OpenWarShop(0);
  ASSERT_TRUE(WarShopOpen());
  EXPECT_TRUE(Cells(*DotaStore->GoodsGrid).empty());
  EXPECT_TRUE(Cells(*DotaStore->OwnGrid).empty());
  // After this the item can be sold although no table was read. Slot 0 goes out as place 1 in the
  // request: D1, 0D, the place, then the item in 16 bits.
  FollowWarShopOwnItem(0, 0, 32250, 2);
  DotaStore->Mode = TTal_DotaStore::kSellSide;
  DotaStore->OwnGrid->OnCellClick(32250, 0, 2, 0, 0, "");
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().U8(0xD1).U8(0x0D).U8(1).U16(32250).str()});
  CloseWarShop();
  WriteTable("dat/dthing.tbl", ShopTableFile({{0, {32201, 1, 10}}}));
  // Freed before the opening, so the shop has its goods but no own hero to list items for or to
  // buy with.
  WarHud.Free();
  OpenWarShop(0);
  ASSERT_TRUE(WarShopOpen());
  EXPECT_TRUE(Cells(*DotaStore->OwnGrid).empty());
  DotaStore->BuyItem(32201);
  EXPECT_TRUE(Sent().empty());
  CloseWarShop();
  // One byte short is enough to refuse the table. The refusal must leave neither a modal window
  // nor a registered one behind, while the longer file of 48001 bytes is accepted and its extra
  // byte ignored.
  WriteTable("dat/dthing.tbl", ShopTableFile({{0, {32201, 1, 10}}}, 47999));
  OpenWarShop(0);
  EXPECT_FALSE(WarShopOpen());
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_EQ(MenuHandler->Windows.Count(), 0);
  WriteTable("dat/dthing.tbl", ShopTableFile({{0, {32201, 1, 10}}}, 48001));
  OpenWarShop(0);
  ASSERT_TRUE(WarShopOpen());
  EXPECT_EQ(Cells(*DotaStore->GoodsGrid).size(), 1u);
}

// A second opening keeps the window and its kind and only shows it again.
TEST_F(WarShopTest, OpeningAgainOnlyShowsTheOpenShop) {
  WriteTable("dat/dthing.tbl", ShopTableFile({{0, {32201, 1, 10}}}));
  OpenWarShop(0);
  TTal_DotaStore* first = DotaStore.get();
  // Modal and focus are dropped by hand so that the second opening has something to restore;
  // without this the check on Modal below would pass even if it did nothing.
  MenuHandler->SetModal(0, nullptr);
  MenuHandler->SetFocus(nullptr);
  // The changed table and the other kind must have no effect: the grid keeps 32201, because an
  // open shop does not read its file again.
  WriteTable("dat/dthing.tbl", ShopTableFile({{0, {32299, 1, 10}}}));
  OpenWarShop(4);
  EXPECT_EQ(DotaStore.get(), first);
  EXPECT_EQ(Cells(*first->GoodsGrid), (std::vector<std::pair<int, int>>{{32201, 1}}));
  EXPECT_EQ(MenuHandler->Modal, first);
  EXPECT_EQ(MenuHandler->Windows.Count(), 1);
}

// Each case clicks a good and compares both the request and the notice, so a refusal that says
// nothing is told apart from one that explains itself. A purchase goes out as D1, 03 and the item
// in 16 bits.
TEST_F(WarShopTest, ABuyAsksForOneGoodWhenGoldAndAPlaceAllowIt) {
  struct Case {
    const char* label;
    int32_t price, gold;
    uint8_t freePlaces;
    uint8_t mode;
    uint16_t item;
    std::string sent, notice;
  };
  const std::string buy = Bytes().U8(0xD1).U8(0x03).U16(32201).str();
  const std::string buyMissing = Bytes().U8(0xD1).U8(0x03).U16(32299).str();
  // The price may equal the gold: 300 against 300 buys, 301 is refused. Gold of -1 is read as
  // 4294967295 and so covers a price of 5.
  const Case cases[] = {
      {"price equal to gold", 300, 300, 1, 0, 32201, buy, ""},
      {"one short", 301, 300, 1, 0, 32201, "", "玩家身上无足够金额！/0"},
      {"gold above 2^31 counts unsigned", 5, -1, 1, 0, 32201, buy, ""},
      {"negative price", -5, 0, 1, 0, 32201, buy, ""},
      {"six full places", 10, 300, 0, 0, 32201, "", ""},
      {"an item missing from the table", 10, 0, 1, 0, 32299, buyMissing, ""},
      {"the sell side", 10, 300, 1, 1, 32201, "", "次区只许「买」！/0"},
  };
  for (const Case& c : cases) {
    WriteTable("dat/dthing.tbl", ShopTableFile({{4, {32201, 1, c.price}}}));
    // All six places are filled and the last is emptied again when the case wants room, so exactly
    // one place is free or none.
    for (DotaItemPlace& p : Own().Items) p = {32250, 1};
    if (c.freePlaces) Own().Items[5] = {};
    Own().Gold = c.gold;
    OpenWarShop(0);
    // Set after the opening, because a new shop starts on the buy side.
    DotaStore->Mode = c.mode;
    // Notices pile up in the fake, unlike the requests, so each case starts from an empty list.
    fakes->notices.clear();
    DotaStore->GoodsGrid->OnCellClick(c.item, 0, 1, 0, 0, "");
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << c.label;
    EXPECT_EQ(fakes->notices,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.label;
    CloseWarShop();
  }
}

// The first place holding the item with the clicked count is sold, a stored 200 as the 199
// shown; the buy side refuses. The tabs switch the side and raise each other.
TEST_F(WarShopTest, ASaleNamesThePlaceOfTheClickedItem) {
  // Item 32250 lies in slot 1 with count 3 and in slots 2 and 5 with count 2. The count therefore
  // has to take part in the search, and the earlier of two equal slots wins.
  Own().Items[0] = {32249, 1};
  Own().Items[1] = {32250, 3};
  Own().Items[2] = {32250, 2};
  Own().Items[4] = {32251, 200};
  Own().Items[5] = {32250, 2};
  OpenWarShop(0);
  TTal_DotaStore& shop = *DotaStore;
  // The shop still stands on the buy side, so a click on an own item brings a notice and no
  // request.
  shop.OwnGrid->OnCellClick(32250, 0, 2, 0, 1, "");
  EXPECT_EQ(fakes->notices, std::vector<std::string>{"次区只许「卖」！/0"});
  EXPECT_TRUE(Sent().empty());
  shop.SellTab->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(shop.Mode, TTal_DotaStore::kSellSide);
  EXPECT_EQ(shop.SellTab->State, 1);
  EXPECT_EQ(shop.BuyTab->State, 0);
  const struct {
    uint16_t item;
    uint8_t count;
    int slot;  // 0: nothing sent
  } cases[] = {{32250, 2, 3},   {32250, 3, 2},   {32249, 1, 1},
               {32251, 199, 5}, {32251, 200, 0}, {32250, 1, 0}};
  // Places are sent counted from 1: 32250 with count 2 is found in slot 2 and sent as 3. For the
  // stored 200 a click with 199 matches and one with 200 does not, since the comparison uses the
  // number shown.
  for (const auto& c : cases) {
    shop.OwnGrid->OnCellClick(c.item, 0, c.count, 0, 0, "");
    const std::vector<std::string> expected =
        c.slot == 0 ? std::vector<std::string>{}
                    : std::vector<std::string>{
                          Bytes().U8(0xD1).U8(0x0D).U8(uint8_t(c.slot)).U16(c.item).str()};
    EXPECT_EQ(Sent(), expected) << c.item << " x" << int(c.count);
  }
  shop.BuyTab->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(shop.Mode, TTal_DotaStore::kBuySide);
  EXPECT_EQ(shop.BuyTab->State, 1);
  EXPECT_EQ(shop.SellTab->State, 0);
}

// The own hero is the HUD's place 1..14: with none known the shop lists and buys nothing.
TEST_F(WarShopTest, WithoutAKnownOwnHeroNothingIsListedOrBought) {
  // The price of 10 equals the gold given to the known heroes, so the own hero's place alone
  // decides whether a request goes out.
  WriteTable("dat/dthing.tbl", ShopTableFile({{0, {32201, 1, 10}}}));
  const struct {
    uint8_t ownHero;
    bool known;
  } cases[] = {{0, false}, {1, true}, {14, true}, {15, false}};
  for (const auto& c : cases) {
    // Places 0 and 15 lie just outside the valid range and 1 and 14 are its ends. The item and the
    // gold are set only for the valid ones.
    WarHud->OwnHero = c.ownHero;
    if (c.known) {
      DotaHeroAt(c.ownHero).Items[0] = {32250, 1};
      DotaHeroAt(c.ownHero).Gold = 10;
    }
    OpenWarShop(0);
    EXPECT_EQ(Cells(*DotaStore->OwnGrid).size(), c.known ? 1u : 0u) << int(c.ownHero);
    DotaStore->BuyItem(32201);
    EXPECT_EQ(Sent().size(), c.known ? 1u : 0u) << int(c.ownHero);
    CloseWarShop();
  }
  // An unknown own hero is refused silently, without the notice about missing gold.
  EXPECT_TRUE(fakes->notices.empty());
}

// Each widget takes its picture; the tabs follow the traditional-text setting.
TEST_F(WarShopTest, TheWidgetsTakeTheirPicturesAndTheTabsFollowTheTextSetting) {
  // The archive holds small pictures under the names the widgets ask for, so that the lookups have
  // something to find.
  MrgWriter archive;
  for (const char* name : {"psn001", "cls002", "market03", "Dota115", "Buy004", "Buy004s", "Buy005",
                           "Buy005s"})
    archive.Add(name, picture_fixtures::CountedEntry(2, 2, std::vector<uint16_t>(4, 0x1234)));
  WriteTable("pic/menu.mrg", archive.Build());
  CachePicDB.Create(DataRoot + "pic\\menu.mrg");
  const int32_t saved = TraditionalTextSetting;
  const struct {
    int32_t setting;
    const char *buy, *sell;
  } cases[] = {{0, "Buy004s", "Buy005s"}, {1, "Buy004", "Buy005"}};
  for (const auto& c : cases) {
    TraditionalTextSetting = c.setting;
    OpenWarShop(0);
    const TTal_DotaStore& shop = *DotaStore;
    EXPECT_EQ(shop.BuyTab->Picture, FindKitPicture(c.buy)) << c.setting;
    EXPECT_EQ(shop.SellTab->Picture, FindKitPicture(c.sell)) << c.setting;
    EXPECT_EQ(shop.Picture, FindKitPicture("psn001"));
    EXPECT_EQ(shop.CloseButton->Picture, FindKitPicture("cls002"));
    EXPECT_EQ(shop.GoodsGrid->Picture, FindKitPicture("market03"));
    EXPECT_EQ(shop.OwnGrid->Picture, FindKitPicture("Dota115"));
    // The comparisons above would also hold if both sides had failed to find a picture, so this
    // makes sure a real one was found.
    EXPECT_GE(shop.OwnGrid->Picture, 0);
    CloseWarShop();
  }
  // The setting outlives the fixture, so it is put back by hand for the other tests.
  TraditionalTextSetting = saved;
}

// The window takes the second frame set.
TEST_F(WarShopTest, TheShopTakesTheSecondFrameSet) {
  OpenWarShop(0);
  Twb_Form framed;
  framed.UseFrameSet2();
  EXPECT_EQ(DotaStore->Frame, framed.Frame);
  // A form without the second set must differ, or the equality above would prove nothing.
  Twb_Form plain;
  EXPECT_NE(DotaStore->Frame, plain.Frame);
}

// Closing outside the maps 17011..17090 cancels the pending battle command and the HUD's armed
// command; on those maps the battle is left alone.
TEST_F(WarShopTest, ClosingOutsideTheRosterMapsCancelsThePendingCommand) {
  // Two maps lie outside the range; the other two are its first and last map, which both still
  // count as inside.
  for (const int32_t map : {17001, 17128, 17011, 17090}) {
    fakes->map = map;
    // A new battle for each map, so that MouseButton starts at 0 and a 1 after the closing can
    // only come from the cancel.
    TLUMEK_Fight& fight = BattleState.Create();
    fight.ItemAimMode = 1;
    fight.RepeatPending = 1;
    WarHud->ClickMode = WarHudState::kSkillArmed;
    OpenWarShop(0);
    CloseWarShop();
    const bool quiet = map >= 17011 && map <= 17090;
    EXPECT_FALSE(WarShopOpen()) << map;
    EXPECT_EQ(MenuHandler->Modal, nullptr) << map;
    EXPECT_EQ(MenuHandler->Windows.Count(), 0) << map;
    EXPECT_EQ(fight.MouseButton, quiet ? 0 : 1) << map;
    EXPECT_EQ(fight.ItemAimMode, quiet ? 1 : 0) << map;
    EXPECT_EQ(fight.RepeatPending, quiet ? 1 : 0) << map;
    EXPECT_EQ(WarHud->ClickMode, quiet ? WarHudState::kSkillArmed : WarHudState::kNormal) << map;
  }
  // Without a battle nothing more happens.
  BattleState.Free();
  fakes->map = 17001;
  OpenWarShop(0);
  CloseWarShop();
  // The mode was left armed by the last map of the loop, 17090. Map 17001 would normally reset it,
  // but without a battle the closing leaves it as it is.
  EXPECT_EQ(WarHud->ClickMode, WarHudState::kSkillArmed);
}

// The button belongs to the window it closes. The shop therefore leaves the window list at once,
// while its memory has to last until the handler has returned.
TEST_F(WarShopTest, TheCloseButtonClosesTheShop) {
  OpenWarShop(0);
  DotaStore->CloseButton->OnClick();
  EXPECT_FALSE(WarShopOpen());
  EXPECT_EQ(MenuHandler->Windows.Count(), 0);
  MenuHandler->Tick();  // the window is freed after the click's handler
}

// NPC service 156 opens the shop of kind 0; the battle screen's clean-up closes it on the
// roster maps.
TEST_F(WarShopTest, ThePortOpensTheShopAndTheBattleCleanUpClosesIt) {
  // Puts the real answers behind the war port, so the call below takes the same way as one from
  // the rest of the game.
  InstallWarAnswers();
  fakes->map = 17011;
  WriteTable("dat/dthing2.tbl", ShopTableFile({{0, {32231, 1, 10}}}));
  Reach<WarPort>().OpenDotaStore();
  ASSERT_TRUE(WarShopOpen());
  EXPECT_EQ(Cells(*DotaStore->GoodsGrid), (std::vector<std::pair<int, int>>{{32231, 1}}));
  // Map 17011 is a roster map, where this clean-up has to close the shop itself.
  BattleScreen.Create().CloseWindowsForBattle();
  EXPECT_FALSE(WarShopOpen());
}

}  // namespace
