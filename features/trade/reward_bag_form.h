// The reward bag's receive window: the reward list, its two scroll buttons, refresh, leave and
// close, with the entry count and the refresh countdown written under the list.
#pragma once

#include <cstdint>

#include "features/trade/countdown_watch.h"
#include "features/trade/trade_line_list.h"
#include "ui/wb_menu.h"

// Line n is place n - 1; a left click hands the line's entry over (at most one per 2000 ms).
class NQV_ListBoxBack : public TradeLineList {
 public:
  static constexpr uint32_t kTakeIntervalMs = 2000;
  using TradeLineList::TradeLineList;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  CountdownWatch ClickWatch;

 protected:
  bool CanScrollDown() const override { return First + kShownLines <= LineCount(); }
  void ShowLineInfo(int32_t line, int32_t x, int32_t y) override;
};

class NQV_BackFormReciveObj : public Twb_Form {
 public:
  static constexpr uint32_t kRefreshButtonIntervalMs = 2000;
  NQV_BackFormReciveObj();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void RefreshClicked();
  // "刷新时间:%d秒" while the minute runs, then "刷新时间:可刷新".
  static std::string RefreshText(uint32_t elapsedMs);

  NQV_ListBoxBack* List = nullptr;
  CountdownWatch RefreshButtonWatch;
  int32_t Background = -1;
};
