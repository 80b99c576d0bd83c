// The purchase summary TB_DataForm beside the draw animation: the player's purchases of the
// drawn period, listed as the prize window lists them but without prizes.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TB_ListBox;

class TB_DataForm : public Twb_Form {
 public:
  TB_DataForm();

  // A summary that exists is freed first; the new one is registered.
  static void Open();
  static void HideForm();
  // Unregistered and freed at the manager's next tick.
  static void CloseForm();

  // Kinds 1 to 5; kinds 4 and 5 end with one more empty line.
  void ShowPurchases(uint8_t kind, uint16_t count, std::string_view bytes);

  TB_ListBox* List = nullptr;
};

inline FormGlobal<TB_DataForm> DataForm;
