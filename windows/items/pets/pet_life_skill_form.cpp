/*
 * Lets the player pick an errand tab, fill the chosen list and send it as one request. Opening or
 * changing the tab empties the lists and loads the source side; dragging then moves entries
 * between source and Chosen while the weight, money and total are kept in step. Send and Close
 * both end by scheduling the window to be freed, but Send leaves the pet's job flag set and Close
 * clears the flags. Grid cells carry visible rows, to which LeftTop or RightTop is added before a
 * list is read.
 */
#include "windows/items/pets/pet_life_skill_form.h"

#include <algorithm>

#include "base/gb_big5.h"
#include "base/item_numbers.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/text_setting.h"
#include "net/requests_pets.h"
#include "ui/gbk_line.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/items/pets/pet_widgets.h"
#include "windows/items/pets/friend_search_pop.h"
#include "world/men/followers/pet.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"

namespace {

// Per tab: the pet's life skill (and use flag), the request's sub-code, phrase and message.
struct PetErrand {
  // This indexes lifeSkills and skillJobs on the pet and is not the tab number: the first two tabs
  // use skills 1 and 0, in that order.
  int32_t skill;
  uint8_t sub;
  const char* phrase;
  const char* message;
};
constexpr PetErrand kPetErrands[Ttal_PetLifeSkillForm::kTabs] = {
    {1, 2, "去城内购买物品", "Q宝帮忙购买物品中...."},
    {0, 1, "去城内贩卖物品", "Q宝帮忙贩卖物品中...."},
    {2, 3, "去钱庄寄放物品", "Q宝帮忙寄放物品中....."},
    {3, 4, "去钱庄修复物品", "Q宝帮忙修复物品中...."},
    {4, 5, "送东西给朋友", "Q宝帮忙送东西中...."},
    {5, 6, "找寻朋友", "Q宝帮忙寻人中...."}};

constexpr uint32_t kPetErrandMoneyLimit = 1000000;
constexpr int32_t kNameBytes = 16;
constexpr int32_t kErrandPetPlaces = 100;

// n x numerator / 10, halves to the even neighbour.
uint32_t ScaledPrice(int32_t price, int64_t numerator) {
  // The product is formed in 64 bits so that a large price cannot overflow. Price 5 at 7 tenths
  // gives 35: quotient 3, remainder 5, and the odd 3 becomes 4. Price 15 gives 105: quotient 10 is
  // even, so it stays 10.
  const int64_t scaled = int64_t(price) * numerator;
  int64_t q = scaled / 10;
  const int64_t r = scaled % 10;
  if (r > 5 || (r == 5 && q % 2 != 0)) ++q;
  if (r < -5 || (r == -5 && q % 2 != 0)) --q;
  return uint32_t(q);
}

const ItemDef& ErrandDef(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index);
}

bool IsSellable(uint16_t item) {
  const uint8_t itemClass = ErrandDef(item).ItemClass();
  return itemClass == 1 || itemClass == 2;
}

void ErrandNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 2);
}

// The first free place scanning row by row, three a row, in a column-major list.
template <size_t N>
PetItemEntry* FirstFreeByRow(std::array<PetItemEntry, N>& list, int32_t rows) {
  for (int32_t r = 0; r < rows; ++r) {
    for (int32_t c = 0; c < Ttal_PetLifeSkillForm::kColumns; ++c) {
      // Storage runs by column although the search runs by row: with 34 rows, column 2 row 5 is
      // entry 2 x 34 + 5 = 73. The rows argument must match the list's own row count.
      PetItemEntry& e = list[size_t(c * rows + r)];
      if (e.item == 0) return &e;
    }
  }
  return nullptr;
}

int32_t LeftMaximum(int32_t tab) {
  // The maximum is the row count less the six visible rows: 80 - 6 = 74 for the shop and 34 - 6 =
  // 28 for the pet's load.
  if (tab == kBuyTab) return 74;
  return tab == kFindTab ? 1 : 28;
}

}  // namespace

uint32_t PetSalePrice(int32_t price) {
  return ScaledPrice(price, 7);
}

uint32_t PetBuyPrice(int32_t price) {
  return ScaledPrice(price, 11);
}

Ttal_PetLifeSkillForm::Ttal_PetLifeSkillForm() {
  SetBounds(130, 10, 469, 465);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 430, 36, 16, 20, [this] { Close(); });
  MakePetButton(this, "pad020", false, 110, 396, 77, 34, [this] { Send(); });
  MakePetButton(this, "pad021", false, 312, 396, 77, 34, [this] { Close(); });
  MakePetButton(this, "arr201", false, 226, 150, 35, 20, [this] { ChangeTab(-1); });
  MakePetButton(this, "arr202", false, 226, 176, 35, 20, [this] { ChangeTab(1); });
  FriendButton =
      MakePetButton(this, "ivt005", false, 411, 67, 17, 20, [this] { OpenFriendList(); });
  NameEditor = new Twb_Editor(this);
  NameEditor->SetBounds(280, 61, 140, 32);
  NameEditor->SetMaxLength(kNameBytes);
  NameEditor->SetFontColor(0xFFE0);
  NameEditor->OnEnter = [this] { Send(); };
  for (int32_t r = 0; r < kShown; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      auto* left = new Tvwo_PetItemImage(this, *this, kPetErrandSourceMode, 0, c, r);
      left->SetBounds(68 + 40 * c, 106 + 40 * r, 36, 36);
      // The lambdas keep the visible cell, not a list index, so the same picture works at whatever
      // scroll position the drop happens.
      left->OnDrop = [this, c, r](Twb_GrBasic*, Twb_GrBasic*) { ChooseFrom(c, r); };
      auto* right = new Tvwo_PetItemImage(this, *this, kPetErrandChosenMode, 1, c, r);
      right->SetBounds(276 + 40 * c, 106 + 40 * r, 36, 36);
      right->OnDrop = [this, c, r](Twb_GrBasic*, Twb_GrBasic*) { PutBack(c, r); };
    }
  }
  LeftBar = new Twb_ScrollBar(this);
  LeftBar->SetBounds(195, 101, 26, 237);
  SetUpKitBar(*LeftBar, {"scr001", "scr002", "seaf04"}, 200);
  LeftBar->OnChange = [this] { LeftTop = LeftBar->Position; };
  RightBar = new Twb_ScrollBar(this);
  RightBar->SetBounds(400, 101, 26, 237);
  SetUpKitBar(*RightBar, {"scr001", "scr002", "seaf04"}, 200);
  RightBar->OnChange = [this] { RightTop = RightBar->Position; };
  for (Twb_ScrollBar* bar : {LeftBar, RightBar}) {
    bar->Visible = true;
    bar->Enabled = true;
  }
  ResetLeftRange();
  RightBar->SetRange(0, 28, 0);
  // The flag follows the lifetime of the object: it is set here and cleared in the destructor.
  if (PetLoadStore) PetLoadStore->lifeSkillWindowOpen = true;
  Open();
}

Ttal_PetLifeSkillForm::~Ttal_PetLifeSkillForm() {
  if (PetLoadStore) PetLoadStore->lifeSkillWindowOpen = false;
  FreeFriendPop();
}

void Ttal_PetLifeSkillForm::FreeFriendPop() {
  if (!FriendPop) return;
  // A pop-up registered with the manager is taken out of it first and then handed over for later
  // freeing; without a manager it is deleted directly. The pointer is cleared at the end, so the
  // destructor's call after Send or Close finds nothing left to free.
  if (MenuHandler) {
    MenuHandler->RemoveForm(FriendPop);
    MenuHandler->FreeLater(FriendPop);
  } else {
    delete FriendPop;
  }
  FriendPop = nullptr;
}

void Ttal_PetLifeSkillForm::Open() {
  ClearLists();
  Tab = 0;
  // ClearLists does not touch LoadWeight, and LoadTab may return before LoadPetItems restarts it,
  // so it is zeroed here.
  LoadWeight = 0;
  Learnt.fill(0);
  if (const Tvwo_Pet* pet = OwnPetObject()) {
    for (int32_t t = 0; t < kTabs; ++t)
      Learnt[size_t(t)] = pet->lifeSkills[size_t(kPetErrands[t].skill)] > 0;
    // The window starts on the first tab, in tab order, whose job flag is set, or on the buying
    // tab when none is.
    for (int32_t t = 0; t < kTabs; ++t) {
      if (pet->skillJobs[size_t(kPetErrands[t].skill)] != 0) {
        Tab = t;
        break;
      }
    }
  }
  LoadTab();
  ShowPetWindowModal(*this);
}

void Ttal_PetLifeSkillForm::LoadTab() {
  FriendButton->Enabled = false;
  FriendButton->Visible = false;
  // A tab whose skill is not learnt loads nothing, and since the callers have already emptied the
  // lists, its grids stay blank.
  if (!Learnt[size_t(Tab)]) return;
  const bool names = Tab == kDeliverTab || Tab == kFindTab;
  if (Tab == kBuyTab) FillShopGoods();
  // The buying tab needs this too: its grid shows the shop's goods, but ChooseFrom checks the
  // weight and money that are loaded here.
  if (Tab != kFindTab) LoadPetItems();
  if (Tab == kBuyTab) Total = 0;
  if (Tab == kDepositTab || Tab == kRepairTab) {
    Reach<ChatPort>().AddNotice("提醒！请确认宠物身上有足够的金额于钱庄 寄放&修复", 2);
  }
  NameEditor->Visible = names;
  NameEditor->Enabled = names;
  if (!names) return;
  if (MenuHandler) MenuHandler->SetFocus(NameEditor);
  FriendButton->Visible = true;
  FriendButton->Enabled = true;
}

void Ttal_PetLifeSkillForm::FillShopGoods() {
  Goods = {};
  const TItemTable* table = ItemTable ? ItemTable.get() : nullptr;
  if (!table) return;
  for (uint16_t i = 1; i <= table->ItemCount(); ++i) {
    // Table slots are counted from 1 up to and including the item count.
    const ItemDef& def = table->Slot(i);
    if (!InRanges(kQuickBuyItems, def.Id()) || !IsSellable(def.Id())) continue;
    PetItemEntry* place = FirstFreeByRow(Goods, kShopRows);
    const int64_t at = place ? place - Goods.data() : 0;
    // Filling stops at the second place of the last row, so the list takes at most 79 x 3 + 1 =
    // 238 goods.
    if (!place || (at % kShopRows == kShopRows - 1 && at / kShopRows >= 1)) break;
    *place = {def.Id(), 0, def.MaxCount(), def.Price(), def.Name(), 0, 0};
  }
}

void Ttal_PetLifeSkillForm::LoadPetItems() {
  LoadWeight = 0;
  ItemCount = 0;
  PetItems = {};
  if (PetLoadStore) {
    // Entries keep their index from the store, gaps included, so the grid shows the same places as
    // the stored load.
    for (size_t i = 0; i < PetItems.size(); ++i) {
      const PetItemEntry& from = PetLoadStore->errand[i];
      if (from.item == 0) continue;
      const ItemDef& def = ErrandDef(from.item);
      // The fourth field takes the price from the item table; the sale and buy calculations read
      // it back as extra.
      PetItems[i] = {from.item, from.value, from.kind, def.Price(), def.Name(), 0, 0};
      ++ItemCount;
      LoadWeight += def.Weight();
    }
  }
  const RolePet* pet = wb_Role1 ? wb_Role1->SelectedPetRecord() : nullptr;
  // This is a working copy. Buying lowers it as goods are chosen, while the pet's record stays as
  // it was.
  PetMoney = pet ? uint32_t(pet->money) : 0;
}

void Ttal_PetLifeSkillForm::ClearLists() {
  PetItems = {};
  Goods = {};
  Chosen = {};
  ItemCount = ChosenCount = 0;
  Total = PetMoney = 0;
  NameEditor->Clear();
}

void Ttal_PetLifeSkillForm::ResetLeftRange() {
  LeftTop = 0;
  LeftBar->SetRange(0, LeftMaximum(Tab), 0);
}

void Ttal_PetLifeSkillForm::ChangeTab(int32_t step) {
  // Adding kTabs before the remainder keeps a step back from tab 0 from going negative: (0 - 1 +
  // 6) % 6 = 5.
  Tab = (Tab + step + kTabs) % kTabs;
  ClearLists();
  // The range depends on Tab, so it is reset after the tab has changed.
  ResetLeftRange();
  LoadTab();
}

PetItemEntry Ttal_PetLifeSkillForm::PetEntryAt(uint8_t mode, int32_t column, int32_t row) const {
  if (column < 0 || column >= kColumns) return {};
  if (mode == kPetErrandChosenMode) {
    // At the largest scroll position the last visible row is 28 + 5 = 33, the final one of 34;
    // rows beyond a list read as empty.
    const int32_t r = RightTop + row;
    return r < kPetRows ? Chosen[size_t(column * kPetRows + r)] : PetItemEntry{};
  }
  const int32_t r = LeftTop + row;
  if (Tab == kBuyTab) return r < kShopRows ? Goods[size_t(column * kShopRows + r)] : PetItemEntry{};
  return r < kPetRows ? PetItems[size_t(column * kPetRows + r)] : PetItemEntry{};
}

// Buying copies the goods and leaves the shop entry in place, so the same item can be chosen
// repeatedly. On the other tabs the entry moves and its source place becomes empty. Refusals come
// before the sums are changed, so a rejected drop leaves the lists and totals as they were.
void Ttal_PetLifeSkillForm::ChooseFrom(int32_t column, int32_t row) {
  if (Tab == kFindTab || column < 0 || column >= kColumns) return;
  const int32_t r = LeftTop + row;
  PetItemEntry* source = nullptr;
  if (Tab == kBuyTab) {
    if (r < kShopRows) source = &Goods[size_t(column * kShopRows + r)];
  } else if (r < kPetRows) {
    source = &PetItems[size_t(column * kPetRows + r)];
  }
  if (!source || source->item == 0) return;
  const int32_t capacity = wb_Role1 ? wb_Role1->GetPetCarryCapacity() : 0;
  const uint8_t weight = ErrandDef(source->item).Weight();
  PetItemEntry* place = FirstFreeByRow(Chosen, kPetRows);
  if (Tab == kBuyTab) {
    const uint32_t price = PetBuyPrice(source->extra);
    // The limit of 100 is below the 3 x 34 = 102 places of the chosen list.
    if (ChosenCount >= kMaxChosen) return ErrandNotice("已超过物品上限");
    // The subtraction is done in signed 64 bits, as an unsigned result would wrap instead of going
    // below zero.
    if (PetMoney == 0 || int64_t(PetMoney) - price < 0) return ErrandNotice("宠物身上无足够的金额");
    // LoadWeight already includes the goods chosen so far, so the check covers the whole purchase
    // and not just this item.
    if (capacity < weight + LoadWeight) return ErrandNotice("欲购买物已超过宠物负重");
    if (!place) return;
    LoadWeight += weight;
    PetMoney -= price;
    Total += price;
    ++ChosenCount;
    *place = *source;
    return;
  }
  if (Tab == kSellTab) {
    if (!IsSellable(source->item)) return ErrandNotice("此物品不能贩卖");
    // The pet's money, the proceeds so far and this item together may reach 1000000 but not pass
    // it. With 990000 held, 9000 pending and an item priced 2000, the sale adds 1400 and 1000400
    // is refused.
    if (uint64_t(PetMoney) + Total + PetSalePrice(source->extra) > kPetErrandMoneyLimit) {
      return ErrandNotice("宠物金额上限已满,请先提领出宠物身上金额");
    }
    if (!place) return;
    Total += PetSalePrice(source->extra);
  }
  if (!place) return;
  // The moved item no longer counts towards the pet's load; PutBack adds the weight again.
  LoadWeight -= weight;
  ++ChosenCount;
  *place = *source;
  *source = {};
  ItemCount = std::max(ItemCount - 1, 0);
}

void Ttal_PetLifeSkillForm::PutBack(int32_t column, int32_t row) {
  const int32_t r = RightTop + row;
  if (Tab == kFindTab || column < 0 || column >= kColumns || r >= kPetRows) return;
  PetItemEntry& chosen = Chosen[size_t(column * kPetRows + r)];
  if (chosen.item == 0) return;
  const uint8_t weight = ErrandDef(chosen.item).Weight();
  if (Tab == kBuyTab) {
    if (ChosenCount < 1 || Total == 0) return ErrandNotice("您未点选欲购买物");
    // The same rounding as in ChooseFrom is used, so the refund equals what was taken. The goods
    // list needs no change because buying never removed the entry.
    const uint32_t price = PetBuyPrice(chosen.extra);
    LoadWeight -= weight;
    PetMoney += price;
    Total -= price;
    ChosenCount = std::max(ChosenCount - 1, 0);
    chosen = {};
    return;
  }
  if (ItemCount >= kErrandPetPlaces) return;
  // The entry returns to the first free place by row, which need not be the one it came from.
  PetItemEntry* place = FirstFreeByRow(PetItems, kPetRows);
  if (!place) return;
  // The place has been found by now, so the total drops only when the entry really goes back.
  if (Tab == kSellTab) Total -= PetSalePrice(chosen.extra);
  LoadWeight += weight;
  ChosenCount = std::max(ChosenCount - 1, 0);
  *place = chosen;
  ++ItemCount;
  chosen = {};
}

// A missing player, or a delivery with nothing chosen, returns early and leaves the window open
// for another try. On the four tabs without a name, an empty choice sends nothing but still closes
// the window.
void Ttal_PetLifeSkillForm::Send() {
  std::string body;
  for (int32_t r = 0; r < kPetRows; ++r) {
    for (int32_t c = 0; c < kColumns; ++c) {
      const PetItemEntry& e = Chosen[size_t(c * kPetRows + r)];
      if (e.item == 0) continue;
      // Records are joined in reading order, row by row, and not in the order of the column-major
      // list.
      body += PetItemRecord(e.item, e.value, e.kind);
    }
  }
  bool sent = false;
  if (Tab == kDeliverTab || Tab == kFindTab) {
    const std::string name = NameEditor->RawText;
    // The name is resolved to a player here because the request carries the player's id, not the
    // typed text.
    const int32_t index = PlayerManager && !name.empty() ? PlayerManager->GetIndexByName(name) : -1;
    const Twb_Player* player = index >= 0 ? PlayerManager->GetPlayer(index) : nullptr;
    if (!player) {
      ErrandNotice("名称输入错误，或此人不在线上，请重新输入！");
      NameEditor->Clear();
      return;
    }
    // Only delivery needs items as well as a name. On the finding tab ChooseFrom refuses every
    // drop, so the body is empty there.
    if (Tab == kDeliverTab && body.empty()) return ErrandNotice("你没点选物品");
    if (auto* sender = PetSender())
      sender->SendPetLifeSkillCommand(kPetErrands[Tab].sub, player->id, body);
    sent = true;
  } else if (!body.empty()) {
    if (auto* sender = PetSender()) sender->SendPetLifeSkillCommand(kPetErrands[Tab].sub, 0, body);
    sent = true;
  }
  if (sent) {
    Reach<ChatPort>().AddNotice(kPetErrands[Tab].message, 2);
    if (PetLoadStore) PetLoadStore->errandStart = wb_NowTime;
    if (Tvwo_Pet* pet = OwnPetObject()) {
      // The flag must outlast the window, which is why Send does its own clean-up: Close would
      // clear it again.
      pet->skillJobs[size_t(kPetErrands[Tab].skill)] = 1;
      pet->jobTimeDone = 0;
    }
  }
  FreeFriendPop();
  ClearLists();
  DropPetWindow(*this);
  // Send runs inside a callback of one of the form's own children, so freeing is deferred until
  // that callback can return.
  PetLifeSkillForm.FreeLater();
}

// The close and cancel buttons: the friend pop-up goes with the window.
void Ttal_PetLifeSkillForm::Close() {
  FreeFriendPop();
  ClearLists();
  Learnt.fill(0);
  // Leaving without sending clears every job flag, including one that was set before the window
  // opened.
  if (Tvwo_Pet* pet = OwnPetObject()) pet->skillJobs.fill(0);
  DropPetWindow(*this);
  PetLifeSkillForm.FreeLater();
}

void Ttal_PetLifeSkillForm::OpenFriendList() {
  // A new pop-up replaces the previous one, which is freed rather than left registered.
  FreeFriendPop();
  FriendPop = new Tmev_SearchFriPop(Reach<ShellPort>().FriendNames());
  if (!MenuHandler) {
    delete FriendPop;
    FriendPop = nullptr;
    return;
  }
  // The callback goes through the global form instead of capturing this one, so a pick made after
  // the window is gone does nothing.
  FriendPop->OnPick = [](int32_t entry) {
    if (PetLifeSkillForm) PetLifeSkillForm->SelectFriend(entry);
  };
  MenuHandler->AddForm(FriendPop);
  FriendPop->SetItemCount(int32_t(FriendPop->Names.size()));
  FriendPop->PopupAt(405, 100);
}

void Ttal_PetLifeSkillForm::SelectFriend(int32_t index) {
  // The index counts in the pop-up's own Names, so a pick is dropped once the pop-up has been
  // freed.
  if (!FriendPop || index < 0 || size_t(index) >= FriendPop->Names.size()) return;
  std::string name = FriendPop->Names[size_t(index)];
  if (TraditionalTextSetting == 0) name = Big5ToGBText(name);
  // The editor holds 16 bytes; a longer name is cut at a character boundary.
  if (name.size() > size_t(kNameBytes)) name.resize(size_t(GbkAlignColumn(name, kNameBytes)));
  NameEditor->SetText(name);
}

void Ttal_PetLifeSkillForm::NormaliseUseFlags() {
  Tvwo_Pet* pet = OwnPetObject();
  if (!pet) return;
  bool kept = false;
  // The first set flag in tab order is kept and the rest are cleared, so at most one job stays
  // marked. If skills 0 and 1 are both set, skill 1 wins because the buying tab comes first.
  for (const PetErrand& errand : kPetErrands) {
    uint8_t& flag = pet->skillJobs[size_t(errand.skill)];
    if (flag != 0 && !kept) {
      kept = true;
    } else {
      flag = 0;
    }
  }
}

void Ttal_PetLifeSkillForm::Paint() {
  DrawKitPicture(FindKitPicture("pad027"), Left, Top, true);
  const int32_t source = TraditionalTextSetting == 0 ? 22 : 0;
  // The picture is a strip of 22-pixel cells, one column per tab and one row per text setting: tab
  // 2 takes x from 44 to 66.
  DrawKitPictureRect(FindKitPicture("pad026"), 364, 120,
                     Rect{22 * Tab, source, 22 * Tab + 22, source + 22}, true);
  const RolePet* pet = wb_Role1 ? wb_Role1->SelectedPetRecord() : nullptr;
  if (!pet) return;
  constexpr uint16_t kBlue = 0x001F, kPurple = 0xF81F;
  std::string line = "\xC5\xFD " + pet->name;
  // The prefix takes three bytes of the 13, which leaves ten for the name.
  if (line.size() > 13) line.resize(13);
  DrawKitText(0, 248, 372, 1, line + " " + kPetErrands[Tab].phrase, 30, 250, 0, kBlue, 0);
  if (!Learnt[size_t(Tab)]) {
    DrawKitText(0, 318, 52, 1, "<<尚未学会>>", 30, 250, 0xFFFF, 0xF800, 1);
    return;
  }
  switch (Tab) {
    case kBuyTab:
      DrawKitText(0, 202, 81, 1, "宠物:" + std::to_string(PetMoney) + " 两", 30, 200, 0, kPurple,
                  0);
      DrawKitText(0, 438, 81, 1, "所需:" + std::to_string(Total), 30, 200, 0, kBlue, 0);
      break;
    case kSellTab:
      DrawKitText(0, 210, 81, 1, "宠物装备:", 30, 200, 0, kPurple, 0);
      DrawKitText(0, 438, 81, 1, "所得:" + std::to_string(Total), 30, 200, 0, kBlue, 0);
      break;
    case kDepositTab:
    case kRepairTab:
      DrawKitText(0, 210, 81, 1, "宠物装备:", 30, 200, 0, kPurple, 0);
      break;
    default:
      if (Tab == kDeliverTab) DrawKitText(0, 210, 81, 1, "宠物装备:", 30, 200, 0, kPurple, 0);
      DrawKitText(0, 400, 53, 1, "<<请输入朋友姓名>>", 30, 200, 0, kPurple, 0);
      DrawKitPicture(FindKitPicture("yes003"), 400, 71, true);
  }
}

void Ttal_PetLifeSkillForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The flags are put in order on each draw, so a second mark set elsewhere lasts no longer than
  // the next frame.
  NormaliseUseFlags();
  Paint();
  DrawChildren(handler);
  // Open can pick a starting tab after the constructor set the range for tab 0, so the maximum is
  // matched to the current tab here.
  LeftBar->SetMax(LeftMaximum(Tab));
  LeftTop = LeftBar->Position;
}

void OpenPetLifeSkillForm(bool friendButton) {
  // A window that already exists is left untouched, with its tab and chosen entries.
  if (PetLifeSkillForm) return;
  PetLifeSkillForm.Create();
  if (MenuHandler) MenuHandler->AddForm(PetLifeSkillForm.get());
  if (!friendButton) {
    // This has to follow Create, whose constructor runs LoadTab and may show the button. A later
    // change of tab runs LoadTab again and decides anew.
    PetLifeSkillForm->FriendButton->Enabled = false;
    PetLifeSkillForm->FriendButton->Visible = false;
  }
}
