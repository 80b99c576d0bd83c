// The two birthday pickers of the role-creation window: pop-ups of numbered items, the month in
// one column of twelve, the day in rows of five up to 30. Each keeps its selection, 1 at first.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "platform/rect.h"
#include "ui/wb_menu.h"

struct PickerLayout {
  int32_t left, top, width, height;
  const char* picture;
  int32_t count, columns;
  // Item i's hit rectangle, relative to the picker: x0 + stepX c, y0 + stepY r, of the size.
  int32_t x0, y0, stepX, stepY, itemWidth, itemHeight;
};

class RolePickerPop : public Twb_PopForm {
 public:
  explicit RolePickerPop(const PickerLayout& layout);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The item (1..count) whose rectangle holds the surface point; 0 when none does.
  int32_t ItemAt(int32_t x, int32_t y) const;

  int32_t Selection = 1;

 private:
  Rect ItemRect(int32_t item) const;  // on the surface
  const PickerLayout& layout_;
};

class Twb_MonthPop : public RolePickerPop {
 public:
  Twb_MonthPop();
};

class Twb_DatePop : public RolePickerPop {
 public:
  Twb_DatePop();
};

inline Global<Twb_MonthPop> MonthPop;
inline Global<Twb_DatePop> DatePop;

// Open a picker where it stands.
void OpenMonthPicker();
void OpenDayPicker();

// The number as a picker and the role window show it: two characters, a blank before a single
// digit.
void FormatTwoDigits(char (&text)[8], int32_t value);
