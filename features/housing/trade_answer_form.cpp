/*
 * Puts a rent or plot sale offer on screen and turns a press on one of its two buttons into a
 * reply to the server. Open copies the offer into Shown, which painting, the reply and the payment
 * then work from. The kind of offer comes from HomeHandle at that moment, so its TradeKind has to
 * be set before the window is opened. A yes also changes the local money and tenant records at
 * once, without waiting for the server.
 */
#include "features/housing/trade_answer_form.h"

#include <string>
#include <utility>

#include "gfx/simplified_chinese.h"
#include "net/requests_home.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/services/home_handle.h"
#include "world/scene/services/house_plots.h"

namespace {

constexpr uint8_t kTradeAnsYes = 1, kTradeAnsNo = 2;
// Both are 16-bit colours with five bits of red on top and five of blue at the bottom: 31 fills
// the blue bits, 0xF800 the red ones.
constexpr uint16_t kTradeAnsBlue = 31, kTradeAnsRed = 0xF800;

Twb_Button* TradeAnsButton(Tmev_TradeAnsForm* window, const char* picture, int32_t left,
                           TNotifyEvent onClick) {
  auto* button = new Twb_Button(window);
  // In simplified Chinese the picture name gets an "s", so "flw002" becomes "flw002s". Both
  // variants must exist in the kit.
  button->Picture = FindKitPicture(IsSimplifiedChinese(0) ? std::string(picture) + "s" : picture);
  button->SetBounds(left, 150, 48, 20);
  button->Visible = button->Enabled = true;
  button->OnClick = std::move(onClick);
  return button;
}

// A line of the window in the small font, wrapped at `width` (12 a byte when none is given).
void TradeAnsText(const Tmev_TradeAnsForm& window, int32_t x, int32_t y, const std::string& text,
                  int32_t width = 0, uint16_t colour = kTradeAnsBlue) {
  DrawKitText(0, window.Left + x, window.Top + y, 1, text, 12,
              width ? width : 12 * int32_t(text.size()), 0, colour, 0);
}

// The offer's kind picks the request: only the sale's carries a plot number. Without a sender
// nothing goes out, and the caller is not told.
void SendTradeAnsAnswer(const Tmev_TradeAnsForm::Offer& offer, uint8_t answer) {
  HomeRequests* sender = HomeSender();
  if (!sender) return;
  if (offer.Kind == Tmev_TradeAnsForm::kPlotSale) {
    return sender->SendTradeAnswer27(offer.Subject, offer.PlotNumber, offer.PartnerId, offer.Price,
                                     answer);
  }
  sender->SendTradeAnswer12(offer.Subject, offer.PartnerId, offer.Price, answer);
}

// The price leaves the money; a price past the money leaves none.
void PayTradeAnsPrice(int32_t price) {
  // A negative price must stop here, since the cast below would turn it into a huge amount and
  // wipe out the money.
  if (!wb_Role1 || price <= 0) return;
  // Money is unsigned, so the comparison comes before the subtraction. With 300, a price of 250
  // leaves 50; with 100 it leaves 0 instead of wrapping.
  wb_Role1->money = uint32_t(price) >= wb_Role1->money ? 0 : wb_Role1->money - uint32_t(price);
}

}  // namespace

Tmev_TradeAnsForm::Tmev_TradeAnsForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Enabled = true;
  Picture = FindKitPicture("add001");
  OkButton = TradeAnsButton(this, "flw002", 24, [this] { Accept(); });
  CancelButton = TradeAnsButton(this, "flw003", 106, [this] { Refuse(); });
}

void Tmev_TradeAnsForm::Open(uint16_t map, int32_t partnerId, uint8_t plot, int32_t price) {
  // Without a HomeHandle the offer counts as a rent.
  Shown.Kind = HomeHandle && HomeHandle->TradeKind == kPlotSale ? kPlotSale : kHouseRent;
  // For a sale these already name the plot. For a rent OutdoorOfInterior replaces them with the
  // outdoor map and number, and on failure the map becomes 0 so that the interior's number is not
  // looked up as a plot's map.
  uint16_t plotMap = map;
  uint8_t plotNumber = plot;
  // The house's plot is found without touching the current house the player may stand in.
  if (Shown.Kind == kHouseRent && !Tmev_homeHandle::OutdoorOfInterior(map, plotMap, plotNumber))
    plotMap = 0;
  if (const HousePlotPlace* place = FindHousePlot(plotMap, plotNumber)) Address = place->address;
  // The map is stored as received, not as plotMap: the reply names it, and Accept compares it with
  // the interior maps.
  Shown.Subject = map;
  Shown.PartnerId = partnerId;
  Shown.Price = price;
  // A rent leaves an earlier sale's number here, which does no harm because the rent reply does
  // not carry it.
  if (Shown.Kind == kPlotSale) Shown.PlotNumber = plot;
  const Twb_Player* partner =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(partnerId)) : nullptr;
  if (partner) PartnerName = GetPlayerName(*partner);
  ShowModalForm(this);
}

void Tmev_TradeAnsForm::Accept() {
  // Closing may free the window at once: the offer is taken first.
  const Offer offer = Shown;
  // From here on only the local copy and globals may be used, no members.
  Close();
  SendTradeAnsAnswer(offer, kTradeAnsYes);
  PayTradeAnsPrice(offer.Price);
  if (offer.Kind != kHouseRent || !HomeHandle) return;
  // The loop does not stop at the first match, so every record that names the interior gets the
  // tenant.
  for (Rmev_EmptySpace& house : HomeHandle->Houses)
    if (house.interiorMap1 == offer.Subject || house.interiorMap2 == offer.Subject)
      house.tenantId = OwnRoleId();
}

void Tmev_TradeAnsForm::Refuse() {
  // Unlike in Accept, the answer goes out before the close, because it is read straight from
  // Shown.
  SendTradeAnsAnswer(Shown, kTradeAnsNo);
  Close();
}

void Tmev_TradeAnsForm::Close() {
  // Only the window held by the global is dropped; another instance is left alone.
  if (TradeAnsForm.get() == this) DropForm(TradeAnsForm);
}

void Tmev_TradeAnsForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  TradeAnsText(*this, 22, 18, "~房屋租卖确定表格~", 216);
  TradeAnsText(*this, 15, 39, "房主", 48);
  TradeAnsText(*this, 85, 39, PartnerName);
  const std::string price = std::to_string(Shown.Price) + " 两";
  // A sale shows no address: its price takes the row at 85, where a rent has the address in red.
  if (Shown.Kind == kPlotSale) {
    TradeAnsText(*this, 15, 64, "租卖价钱", 96);
    TradeAnsText(*this, 85, 85, price);
    TradeAnsText(*this, 28, 136, "欲买此地请点选确定");
    return;
  }
  TradeAnsText(*this, 15, 64, "地址", 48);
  TradeAnsText(*this, 20, 85, Address, 0, kTradeAnsRed);
  TradeAnsText(*this, 15, 108, "租卖价钱", 96);
  TradeAnsText(*this, 85, 108, price);
  TradeAnsText(*this, 33, 136, "欲租贷请点选确定");
}

void Tmev_TradeAnsForm::Draw(Twb_MenuHandler& handler) {
  // Returning at once matters, because Close may have freed this window and Visible could no
  // longer be read.
  if (BattleRunning()) return Close();
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}

void OpenTradeAnswer(uint16_t map, int32_t partnerId, uint8_t plot, int32_t price) {
  RegisteredForm(TradeAnsForm).Open(map, partnerId, plot, price);
}
