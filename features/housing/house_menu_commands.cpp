// What the lines of the house command menu do: requests at once, a question first, or the
// housing text input window in the mode the line needs.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "features/housing/house_command_menu.h"
#include "features/housing/house_input_form.h"
#include "net/requests_home.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/house_plots.h"

namespace {

constexpr uint16_t kDeedItem = 40840, kYearlyTaxItem = 63063;
constexpr int32_t kTaxItemBag = 3;
constexpr uint8_t kTaxItemSpent = 3;
constexpr int64_t kMonthsOfYearlyTax = 12;
// The input window's modes the lines open: names, a sign's text, a plot's buyer.
constexpr uint8_t kNamesInput = 2, kSignInput = 4, kPlotBuyerInput = 7;
constexpr uint8_t kAuthoriseNames = 1, kWithdrawNames = 2;
constexpr uint8_t kNoSign = 6;
constexpr const char kMoneyShort[] = "你的金钱不足, 缴税失败";

void MenuNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void OpenInput(uint8_t mode, uint8_t subMode = 0) {
  HomeHandle->InputMode = mode;
  if (subMode != 0) HomeHandle->InputSubMode = subMode;
  OpenHousingInput();
}

// The furniture orders [157][sub][furniture] and, for the organisation, [1] or [2].
void SendFurnitureOrder(uint8_t sub, int32_t organisation = -1) {
  std::string order{char(sub), char(HomeHandle->FurnitureSlot)};
  if (organisation >= 0) order += char(organisation);
  if (HomeRequests* sender = HomeSender()) sender->SendHomeData157(order);
}

// Only the ground floor can be opened to the organisation.
void AuthoriseLine(int32_t line, HomeRequests* sender) {
  switch (line) {
    case 0:
      if (SceneCtrl && SceneCtrl->mapNumber % 2 == 0) return MenuNotice("2楼无法授权给组织");
      if (!wb_Role1 || wb_Role1->GetOrgId() == 0) {
        return MenuNotice("你并无任何组织 无法使用此指令");
      }
      if (sender) sender->SendPlotCommand8One();
      return;
    case 1:
      return OpenInput(kNamesInput);
    default:
      if (sender) sender->SendPlotCommand7();
  }
}

void WithdrawLine(int32_t line, HomeRequests* sender) {
  switch (line) {
    case 0:
      if (sender) sender->SendPlotCommand8Two();
      return;
    case 1:
      return OpenInput(kNamesInput);
    case 2:
      if (sender) sender->SendPlotCommand6();
      return;
    default:
      if (sender) sender->SendPlotCommand7();
  }
}

// The last line puts up no sign at once: the single byte 0, no text asked.
void SignLine(int32_t line, HomeRequests* sender) {
  HomeHandle->InputMode = kSignInput;
  HomeHandle->SignChoice = uint8_t(line);
  if (line < kNoSign) return OpenHousingInput();
  if (sender) sender->SendPlotInput9(0, {});
}

void FurnitureLine(int32_t line) {
  constexpr uint8_t kRightsToOrganisation = 9, kRightsListed = 10, kRightsWithdrawnAll = 13;
  switch (line) {
    case 0:
      return OpenInput(kNamesInput, kAuthoriseNames);
    case 1:
      return OpenInput(kNamesInput, kWithdrawNames);
    case 2:
      return SendFurnitureOrder(kRightsToOrganisation, 1);
    case 3:
      return SendFurnitureOrder(kRightsToOrganisation, 2);
    case 4:
      return SendFurnitureOrder(kRightsWithdrawnAll);
    default:
      return SendFurnitureOrder(kRightsListed);
  }
}

// A deed's value is an interior map of the house it names: 23001..23999 a village house,
// 24001..24999 a town house; other values name none.
bool DeedNamesHouse(uint16_t value, const Rmev_EmptySpace& house) {
  uint16_t map = 0;
  if (value >= 23001 && value <= 23999) {
    map = uint16_t(21000 + value % 23000 / 100);
  } else if (value >= 24001 && value <= 24999) {
    map = uint16_t(22000 + value % 24000 / 100);
  } else {
    return false;
  }
  return map == house.map && (value % 100 + 1) / 2 == house.plot;
}

std::span<ItemSlot> TaxItemBag() {
  auto& bag = wb_Role1->bags[size_t(kTaxItemBag)];
  const int32_t used = std::clamp(wb_Role1->bagLen[size_t(kTaxItemBag)], 0, int32_t(bag.size()));
  return {bag.data(), size_t(used)};
}

bool HoldsDeedOf(const Rmev_EmptySpace& house) {
  const std::span<ItemSlot> bag = TaxItemBag();
  return std::any_of(bag.begin(), bag.end(), [&](const ItemSlot& piece) {
    return piece.id == kDeedItem && DeedNamesHouse(piece.value, house);
  });
}

ItemSlot* FirstYearlyTaxItem() {
  const std::span<ItemSlot> bag = TaxItemBag();
  auto piece = std::find_if(bag.begin(), bag.end(),
                            [](const ItemSlot& p) { return p.id == kYearlyTaxItem; });
  return piece == bag.end() ? nullptr : &*piece;
}

// The monthly tax is paid with more money than the tax; the yearly-tax item pays twelve months
// with at least twelve times the tax, and only for a house whose deed is held (no tax is due
// while the loan runs). A kind the table lacks has no tax.
void HouseTaxLine(int32_t line, bool taxItemUsed, HomeRequests* sender) {
  if (!wb_Role1 || line < 0 || line >= int32_t(Tmev_homeHandle::kOwnPlots)) return;
  const Rmev_EmptySpace& house = HomeHandle->OwnPlots[size_t(line)];
  const Rmev_HomeStyle* style = HomeStyleOf(house.kind);
  const int64_t tax = style ? style->tax : 0;
  const bool deedHeld = style && taxItemUsed && HoldsDeedOf(house);
  ItemSlot* yearlyItem = FirstYearlyTaxItem();
  const int64_t money = wb_Role1->money;
  if (!yearlyItem || !taxItemUsed) {
    if (money <= tax) return MenuNotice(kMoneyShort);
  } else if (money < kMonthsOfYearlyTax * tax) {
    return MenuNotice(kMoneyShort);
  } else if (!deedHeld) {
    return MenuNotice("房贷尚未缴完前 不用缴税");
  } else {
    yearlyItem->state = uint8_t((yearlyItem->state & Twb_Role::kStoreMark) | kTaxItemSpent);
  }
  if (sender) sender->SendPlotCommand15(house.interiorMap1, house.kind);
}

void ConfirmSellPlotToSystem(bool confirmed, int32_t) {
  if (!confirmed || !HomeHandle) return;
  if (HomeRequests* sender = HomeSender()) {
    sender->SendSellLand(HomeHandle->SelectedMap, uint8_t(HomeHandle->SelectedPlot));
  }
}

// A plot's tax passes with money equal to it; a negative tax always passes.
void PayPlotTax(HomeRequests* sender) {
  const std::vector<HousePlotPlace>& table = HousePlotTable();
  const int32_t index = HomeHandle->SelectedPlotIndex;
  if (index < 1 || index > int32_t(table.size()) || !wb_Role1) return;
  if (int64_t(wb_Role1->money) < table[size_t(index - 1)].tax) return MenuNotice(kMoneyShort);
  if (sender) sender->SendPayTax(HomeHandle->SelectedMap, uint8_t(HomeHandle->SelectedPlot));
}

void VacantPlotLine(int32_t line, HomeRequests* sender) {
  switch (line) {
    case 0:
      if (OKCancelForm) OKCancelForm->Ask(0, "你确定要卖掉此空地吗?", ConfirmSellPlotToSystem);
      return;
    case 1:
      return Reach<HousingPort>().ShowHousePurchase();
    case 2:
      return PayPlotTax(sender);
    default:
      return OpenInput(kPlotBuyerInput);
  }
}

}  // namespace

// The handler's kind follows the menu the line came from: the input window reads it to tell
// house names from furniture names, and an own plot list arriving meanwhile sets it to 4.
void RunHouseMenuLine(uint8_t kind, int32_t line, bool taxItemUsed) {
  if (!HomeHandle) return;
  HomeHandle->MenuKind = kind;
  HomeRequests* sender = HomeSender();
  switch (kind) {
    case Tmev_PickUpForm::kAuthorise:
      return AuthoriseLine(line, sender);
    case Tmev_PickUpForm::kWithdraw:
      return WithdrawLine(line, sender);
    case Tmev_PickUpForm::kSign:
      return SignLine(line, sender);
    case Tmev_PickUpForm::kFurniture:
      return FurnitureLine(line);
    case Tmev_PickUpForm::kHouseTax:
      return HouseTaxLine(line, taxItemUsed, sender);
    default:
      return VacantPlotLine(line, sender);
  }
}
