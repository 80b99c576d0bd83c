// The stall's price window: the seller's goods in a list, a left press edits a goods' price
// through the price input window, a right press cancels its sale. The trade-skill stall (B) may
// price only as many kinds as its trade level allows; the rented stall (K) has no limit. A price
// is sent at once and shown only when the server accepts it (from the pending-price list).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "world/role/role_stall.h"

class TB_ListBox;

// The goods window's buttons open these; rented = the rented stall's windows. Each window is
// made and registered when missing, shown focused and modal, and gives modality back to the
// goods window (the window modal when it opened) on closing.
void OpenStallPriceForm(bool rented);
void OpenHawkStringForm(bool rented);
// The price or the slogan window of the variant is open and shown: the goods window shows no
// item pop-up then.
bool StallPriceFormsShown(bool rented);
// An accepted price change: the price window's line of the goods takes its pending price.
void ApplyPendingPriceToPriceForm(bool rented, uint16_t id, uint16_t value);

// How many kinds of goods the trade-skill stall may price at once: one per ten levels from
// level 1, at most ten; none at level 0 or above 100.
int32_t MaxPricedKinds(int32_t tradeLevel);
// "名称 X 数" and, when the goods carry money, "金钱 数" after it: what the stall windows show as
// a goods' unit price; empty without a price.
std::string StallPriceText(const StallEntry& entry);

class StallPriceForm : public Twb_Form {
 public:
  static constexpr size_t kLines = 50;

  explicit StallPriceForm(bool rented);

  void Paint() override;

  void ShowFor(Twb_Form* goodsWindow);
  void Reload();
  int32_t FindEntry(uint16_t id, uint16_t value) const;
  void ApplyPendingPrice(uint16_t id, uint16_t value);
  void EditPrice(int32_t line);
  void AskCancelSale(int32_t line);
  void CancelConfirmed(bool ok, int32_t line);
  void PriceEntered(int32_t line, uint16_t priceItem, uint32_t money, uint16_t count);
  void HoverEntry(int32_t line);
  void CloseForm();

  const bool Rented;
  Twb_Form* GoodsWindow = nullptr;
  TB_ListBox* List = nullptr;
  std::array<StallEntry, kLines> Copy{};
  int32_t HoverLine = -1;
  std::string PriceCaption, PriceText;

 private:
  // The price change sent and remembered until the server answers it.
  void SendPrice(const StallEntry& goods, uint16_t priceItem, uint16_t count, uint32_t money);
  const StallEntry* Line(int32_t line) const;
};

class TB_SetItemPriceForm : public StallPriceForm {
 public:
  TB_SetItemPriceForm() : StallPriceForm(false) {}
};

class TK_SetItemPriceForm : public StallPriceForm {
 public:
  TK_SetItemPriceForm() : StallPriceForm(true) {}
};

inline FormGlobal<TB_SetItemPriceForm> StallPriceFormB;
inline FormGlobal<TK_SetItemPriceForm> StallPriceFormK;

// The variant's price window, nullptr when none is open.
StallPriceForm* StallPriceWindow(bool rented);
