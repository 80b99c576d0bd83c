/*
 * Makes the sheets' fixed labels and shows or hides them by group, so turning a page is one call
 * for the old group and one for the new.
 */
#include "windows/skills/sheet_labels.h"

#include <cinttypes>
#include <cstdio>

#include "ui/wb_label.h"
#include "ui/wb_menu.h"

Twb_FixedLabel* MakeSheetLabel(Twb_Form& sheet, int32_t x, int32_t y, int32_t width,
                               uint16_t colour, const std::string& caption, SheetAlign align) {
  constexpr int32_t kLabelHeight = 15;
  auto* label = new Twb_FixedLabel(&sheet);
  label->SetBounds(x, y, width, kLabelHeight);
  label->SetFontColor(colour);
  label->SetBackColor(0);  // the texts lie on the sheet's picture
  label->SetCaption(caption);
  label->SetAlign(uint8_t(align));
  // Stays hidden until ShowSheetLabels shows its group.
  label->Visible = false;
  return label;
}

void ShowSheetLabels(const std::vector<Twb_FixedLabel*>& group, bool visible) {
  for (Twb_FixedLabel* label : group) label->SetVisible(visible);
}

std::string SheetNumber(int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, plus the closing null.
  char text[32];
  std::snprintf(text, sizeof text, "%" PRId64, value);
  return text;
}
