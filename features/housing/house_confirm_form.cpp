/*
 * Asks the player to confirm a housing deal and, on OK, sends the request for it. HomeHandle's
 * ConfirmMode and the fields that mode uses must be set before the window is made, as the
 * constructor picks the background and button places by the mode. Lines and Confirm read the mode
 * again at each call, so it must not change while the window is open. Plot limit, money, weight
 * and bag room are checked here before a request leaves, and a failed check is told as a chat
 * notice.
 */
#include "features/housing/house_confirm_form.h"

#include <cstdio>

#include "features/housing/buy_up_stall_form.h"
#include "gfx/simplified_chinese.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "windows/items/picture_button.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/services/home_handle.h"

namespace {

// Other housing windows write these numbers straight into ConfirmMode (the house card stores a
// bare 2), so the values must not be renumbered. A mode without a name here shows no text, and OK
// does nothing.
enum ConfirmKind : uint8_t {
  kConfirmBuyPlot = 0,
  kConfirmPayLoan = 2,
  kConfirmSellToStall = 3,
  kConfirmCancelBuyUp = 4,
  kConfirmTakeBack = 5,
};

// A loan always runs over this many instalments.
constexpr int32_t kConfirmLoanPeriods = 6;
// Taking a good back needs fewer held pieces than this.
constexpr int32_t kConfirmHeldPieceLimit = 300;
constexpr uint16_t kConfirmTextColour = 0x001F;

// The background and the OK and cancel buttons' places: the plot purchase has a picture of its
// own, every other mode shares one.
struct ConfirmLayout {
  const char* background;
  int32_t okLeft, cancelLeft, top;
};
constexpr ConfirmLayout kConfirmBuyLayout{"add006", 36, 142, 96};
constexpr ConfirmLayout kConfirmOtherLayout{"add004", 30, 112, 89};

std::string ConfirmNumber(const char* head, int64_t value, const char* tail = "") {
  char text[96];
  // The cast makes the argument match %lld on platforms where int64_t is plain long. Text past 95
  // bytes is cut.
  std::snprintf(text, sizeof text, "%s%lld%s", head, static_cast<long long>(value), tail);
  return text;
}

const HousePlotPlace* ConfirmPlotPlace(const Tmev_homeHandle& home) {
  const std::vector<HousePlotPlace>& table = HousePlotTable();
  const int32_t index = home.SelectedPlotIndex;
  // The index counts from 1: index 1 is the table's first entry, while 0 or one past the table's
  // size gives null, which callers must check.
  return index >= 1 && size_t(index) <= table.size() ? &table[size_t(index - 1)] : nullptr;
}

// A missing role counts as no money, so a price above 0 is then refused.
int64_t ConfirmOwnMoney() { return wb_Role1 ? int64_t(wb_Role1->money) : 0; }

void ConfirmNotice(const char* text) { Reach<ChatPort>().AddNotice(text, 0); }

// The good fits the carried weight and the bags still take a piece.
bool ConfirmRoomForGood(uint16_t item) {
  if (!wb_Role1) return false;
  const Twb_Role& role = *wb_Role1;
  // Both limits are strict: a good that brings the load exactly to the capacity is refused, and
  // 299 held pieces pass while 300 do not. The weights are added in 64 bits.
  return int64_t(ItemWeight(item)) + role.GetItemsWeight() < CarryCapacityOf(role) &&
         role.CountCarriedPieces(false) < kConfirmHeldPieceLimit;
}

}  // namespace

Tmev_OkCancelForm::Tmev_OkCancelForm() {
  // Without HomeHandle the shared layout is taken.
  const bool buying = HomeHandle && HomeHandle->ConfirmMode == kConfirmBuyPlot;
  const ConfirmLayout& layout = buying ? kConfirmBuyLayout : kConfirmOtherLayout;
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Enabled = true;
  Picture = FindKitPicture(layout.background);
  const bool simplified = IsSimplifiedChinese(0);
  OkButton = MakePictureButton(this, FindKitPicture(simplified ? "flw002s" : "flw002"),
                               layout.okLeft, layout.top, 48, 20, [this] { Confirm(); });
  CancelButton = MakePictureButton(this, FindKitPicture(simplified ? "flw003s" : "flw003"),
                                   layout.cancelLeft, layout.top, 48, 20, [this] { Close(); });
}

void Tmev_OkCancelForm::Show() { ShowModalForm(this); }

void Tmev_OkCancelForm::Close() {
  // A window that is no longer the global one must not drop its successor.
  if (HousingConfirmForm.get() == this) DropForm(HousingConfirmForm);
}

// Positions are offsets from the window's top left corner. The lines are built anew for each Paint
// and so follow the handler's current values.
std::vector<Tmev_OkCancelForm::Line> Tmev_OkCancelForm::Lines() const {
  if (!HomeHandle) return {};
  const Tmev_homeHandle& home = *HomeHandle;
  switch (home.ConfirmMode) {
    case kConfirmBuyPlot: {
      const HousePlotPlace* plot = ConfirmPlotPlace(home);
      // A plot the table lacks leaves the window without text.
      if (!plot) return {};
      return {{12, 15, plot->address},
              {55, 45, ConfirmNumber("此地价", plot->price, " 两")},
              {53, 76, "欲购买请点选确定"}};
    }
    // With 4 periods left and a loan of 500 the second line reads "第4期500 两".
    case kConfirmPayLoan:
      return {{40, 15, ConfirmNumber("贷款期数", kConfirmLoanPeriods, "期")},
              {35, 40,
               ConfirmNumber("第", home.LoanPeriodsLeft, "期") +
                   ConfirmNumber("", home.HouseLoan, " 两")},
              {31, 65, "欲缴纳请点选确定"}};
    case kConfirmSellToStall:
      return {{20, 15, "收购品名: " + home.StallItemName},
              {20, 40, ConfirmNumber("收购数量: ", home.StallCount)},
              {20, 65, ConfirmNumber("收购总额: ", home.StallTotal)}};
    case kConfirmCancelBuyUp:
      return {{28, 32, "你确定要取消收购"}, {40, 65, home.StallItemName}};
    case kConfirmTakeBack:
      return {{28, 32, "你确定要取消贩卖"}, {40, 65, home.GoodsName}};
    default:
      return {};
  }
}

void Tmev_OkCancelForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  for (const Line& line : Lines()) {
    DrawKitText(0, Left + line.x, Top + line.y, 1, line.text, 12, 12 * int32_t(line.text.size()),
                0, kConfirmTextColour, 0);
  }
}

void Tmev_OkCancelForm::Confirm() {
  if (!HomeHandle) return;
  const Tmev_homeHandle& home = *HomeHandle;
  HomeRequests* sender = HomeSender();
  switch (home.ConfirmMode) {
    case kConfirmBuyPlot: {
      // The plot limit is told before the money; the window closes whatever the outcome.
      const HousePlotPlace* plot = ConfirmPlotPlace(home);
      if (home.HasThreePlots()) {
        ConfirmNotice("你所拥有的空地数量已满(最多3栋) 无法再购买任何空地");
      } else if (plot && ConfirmOwnMoney() >= plot->price) {
        if (sender) sender->SendBuyLand(home.SelectedMap, uint8_t(home.SelectedPlot));
      } else if (plot) {
        ConfirmNotice("你的金钱不足, 购买失败");
      }
      // A plot missing from the table matches neither money branch, so the window closes with no
      // request and no notice. Money equal to the price is enough to buy.
      return Close();
    }
    case kConfirmPayLoan:
      // Short money keeps the window open for another try.
      if (ConfirmOwnMoney() < home.HouseLoan) return ConfirmNotice("你的金钱不足, 缴贷失败");
      if (sender) sender->SendPayLoan();
      return Close();
    case kConfirmSellToStall:
      if (sender) sender->SendHomeConfirm19(home.StallLine);
      Close();
      // A sale closes the stall window too, while cancelling an order below closes only this one.
      return CloseRegraterStall();
    case kConfirmCancelBuyUp:
      if (sender) sender->SendHomeConfirm18(home.StallLine);
      return Close();
    case kConfirmTakeBack:
      // The refusal returns without closing, so the player can make room and press OK again.
      if (!ConfirmRoomForGood(home.GoodsItemId)) return ConfirmNotice("空间或负重不足");
      if (sender) sender->SendHomeConfirm22(home.GoodsLine);
      return Close();
    default:
      return;
  }
}

// The caller sets ConfirmMode first, as the house card does for a loan instalment.
void OpenHousingConfirm() { RegisteredForm(HousingConfirmForm).Show(); }
