// The stored-value card market (Ttal_MonthCard_info_type): the offers the server lists, with
// buying one, withdrawing the own offer, opening the item mall and offering a card of one's own
// through the price form. The window frees itself after each action and on its close button.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_ScrollButton;

// One offer record of 37 bytes.
struct Ttal_MonthCardOffer {
  static constexpr size_t kSize = 37;
  int32_t seller = 0;
  uint16_t points = 0;
  uint16_t days = 0;
  int32_t price = 0;  // the buyer's money is compared only with a price of 0 or more
  uint16_t itemCount = 0;
  uint16_t item = 0;  // 0: no item asked
  uint16_t itemValue = 0;
  uint8_t itemKind = 0;
  std::string sellerName;
  uint8_t type = 0;  // 0 or 1

  // None (logged) for a record of another size.
  static std::optional<Ttal_MonthCardOffer> Parse(std::string_view record);
};

class Ttal_MonthCard_info_type : public Twb_Form {
 public:
  static constexpr int32_t kRows = 14;
  static constexpr int32_t kThumbMin = 42, kThumbMax = 345;

  Ttal_MonthCard_info_type();

  void ClearOffers();
  void AddOffer(const Ttal_MonthCardOffer& offer) { Offers.push_back(offer); }
  void UpdateRows();
  void CloseForm();

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void OfferCard();
  void CancelOffer();
  void BuyCard();
  void OpenMall();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void PlaceThumb();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The row (0..13) under the surface point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t OfferCount() const { return int32_t(Offers.size()); }

  std::vector<Ttal_MonthCardOffer> Offers;
  int32_t Selected = -1;
  int32_t TopLine = 0;
  int32_t RowsShown = 0;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  void DrawRow(int32_t row, bool hovered) const;

  int32_t background_ = -1, inner_ = -1, underline_ = -1;
};

inline FormGlobal<Ttal_MonthCard_info_type> CardMarketForm;

// A new offer list: the window made and registered when missing, emptied and filled with the
// records of 37 bytes.
void ShowCardMarket(const std::vector<std::string>& records);
