// The bank's stored-item list window: a left click takes one piece of the line back (at most
// one click per 1000 ms), a right click asks how many; OK and close end the conversation.
#pragma once

#include <cstdint>

#include "features/trade/trade_line_list.h"
#include "ui/form_global.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_menu.h"

class NQV_BankListBox : public TradeLineList {
 public:
  static constexpr uint32_t kClickIntervalMs = 1000;
  using TradeLineList::TradeLineList;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

 protected:
  // The first shown line may pass the last line by one blank page.
  bool CanScrollDown() const override { return LineCount() - First + kShownLines > 0; }
  void ShowLineInfo(int32_t line, int32_t x, int32_t y) override;
};

// The close button also writes the window's hint and record count.
class NQV_BankCloseButton : public Twb_CloseButton {
 public:
  explicit NQV_BankCloseButton(Twb_GrBasic* parent);
  void Paint() override;
};

class NQV_BankReciveObjForm : public Twb_Form {
 public:
  NQV_BankReciveObjForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  NQV_BankListBox* List = nullptr;
  int32_t Background = -1;
};

inline FormGlobal<NQV_BankReciveObjForm> BankReceiveWindow;
