#include "app/account/role_pickers.h"

#include <cstdio>

#include "ui/kit_draw.h"

namespace {

constexpr PickerLayout kMonths{194, 187, 40, 220, "new011", 12, 1, 12, 4, 0, 18, 16, 15};
constexpr PickerLayout kDays{313, 187, 130, 150, "new012", 30, 5, 15, 17, 20, 20, 16, 13};
constexpr uint16_t kItemColour = 2113;
constexpr uint16_t kPickerHoverColour = 0xF800, kPickerHoverBack = 2016;

}  // namespace

RolePickerPop::RolePickerPop(const PickerLayout& layout) : layout_(layout) {
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Picture = FindKitPicture(layout.picture);
}

Rect RolePickerPop::ItemRect(int32_t item) const {
  const int32_t c = (item - 1) % layout_.columns, r = (item - 1) / layout_.columns;
  const int32_t x = Left + layout_.x0 + layout_.stepX * c, y = Top + layout_.y0 + layout_.stepY * r;
  return {x, y, x + layout_.itemWidth, y + layout_.itemHeight};
}

int32_t RolePickerPop::ItemAt(int32_t x, int32_t y) const {
  for (int32_t item = 1; item <= layout_.count; ++item) {
    const Rect r = ItemRect(item);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return item;
  }
  return 0;
}

void RolePickerPop::Paint() {
  DrawKitPicture(Picture, Left, Top, false);
  const int32_t hovered = MenuHandler ? ItemAt(MenuHandler->MouseX, MenuHandler->MouseY) : 0;
  for (int32_t item = 1; item <= layout_.count; ++item) {
    char text[8];
    FormatTwoDigits(text, item);
    const Rect r = ItemRect(item);
    if (item == hovered) {
      DrawKitText(0, r.left, r.top, 0, text, 15, 20, kPickerHoverBack, kPickerHoverColour, 0);
    } else {
      DrawKitText(0, r.left, r.top, 1, text, 15, 20, 0, kItemColour, 0);
    }
  }
}

void RolePickerPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (const int32_t item = ItemAt(x, y)) Selection = item;
}

Twb_MonthPop::Twb_MonthPop() : RolePickerPop(kMonths) {}
Twb_DatePop::Twb_DatePop() : RolePickerPop(kDays) {}

void OpenMonthPicker() {
  if (MonthPop) Twb_PopForm::PopupAt(*MonthPop, 0, 0);
}

void OpenDayPicker() {
  if (DatePop) Twb_PopForm::PopupAt(*DatePop, 0, 0);
}

void FormatTwoDigits(char (&text)[8], int32_t value) {
  std::snprintf(text, sizeof text, "%2d", int(value));
}
