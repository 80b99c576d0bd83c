// The stall's price input window: the price item's name, how many of it a piece costs and the
// money a piece costs. OK checks the three fields and hands the price to the price window;
// a field it refuses keeps the window open with what was typed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Editor;

// (goods line, price item id or 0, money, price item count)
using StallPriceAnswer = std::function<void(int32_t, uint16_t, uint32_t, uint16_t)>;

class StallInputPriceForm : public Twb_Form {
 public:
  StallInputPriceForm();

  void Paint() override;

  // Focused and modal, the name editor focused; the name shown in simplified characters when
  // the client shows those.
  void Ask(int32_t line, const std::string& title, uint32_t money, uint16_t count,
           const std::string& priceItemName, StallPriceAnswer answer);
  void OkClick();
  void CloseForm();

  std::string Title = "《请输入单价》";
  int32_t TitleLeft = 0;
  Twb_Editor* NameEditor = nullptr;
  Twb_Editor* CountEditor = nullptr;
  Twb_Editor* MoneyEditor = nullptr;
  int32_t GoodsLine = -1;
  StallPriceAnswer Answer;
};

class TB_InputPriceForm : public StallInputPriceForm {};
class TK_InputPriceForm : public StallInputPriceForm {};

inline FormGlobal<TB_InputPriceForm> StallInputPriceFormB;
inline FormGlobal<TK_InputPriceForm> StallInputPriceFormK;

// The variant's input window, made and registered when missing.
StallInputPriceForm& OpenStallInputPriceForm(bool rented);
bool StallInputPriceFormShown(bool rented);
