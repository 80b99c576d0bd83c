// The sea headquarters' sacred beast window (TZUL_FeedStBeast): the beast of level 0..5 drawn
// animated, its level and how far the current level is fed, and the feed button that opens the
// feeding form. The headquarters menu makes it and asks the server; the state shows it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/window_figure.h"

class Twb_Button;

struct SacredBeastState {
  uint8_t level = 0;
  int32_t feedPoints = 0;
  int32_t beastValue = -1;
};

constexpr uint8_t kSacredBeastTopLevel = 5;

// The 9-byte state [level:1][feed points:4][beast value:4]; false (logged) when it is cut short
// or names a level above 5, which no table holds.
bool ReadSacredBeastState(std::string_view payload, SacredBeastState& state);
// The fed share of the level in pixels out of 230; 0 at level 5 and for anything that overflows
// or falls outside 0..255 (negative points among them).
int32_t SacredBeastBarWidth(uint8_t level, int32_t feedPoints);

class TZUL_FeedStBeast final : public Twb_Form {
 public:
  TZUL_FeedStBeast();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // A state the reader refuses leaves the window as it is: false.
  bool ReadState(std::string_view payload);
  void Layout();
  int32_t BarWidth() const { return SacredBeastBarWidth(Level, FeedPoints); }
  void ShowForm();
  void CloseForm();

  uint8_t Level = 0;
  int32_t FeedPoints = 0;
  int32_t Bar = 0;
  WindowAnimation Frame;
  Twb_Button* CloseButton = nullptr;

 private:
  void DrawTexts();
  int32_t background_ = -1;
};

inline FormGlobal<TZUL_FeedStBeast> FeedStBeast;

// The headquarters menu's entry: the window made and registered when missing, not shown.
void OpenSacredBeast();
