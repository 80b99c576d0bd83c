// The texts of the character sheets: fixed labels 15 pixels high on the sheet's picture, kept
// in groups that a page shows together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Twb_Form;
class Twb_FixedLabel;

enum class SheetAlign : uint8_t { kLeft = 0, kCentre = 1, kRight = 2 };

// A label of the sheet at (x, y) relative to it, hidden; it keeps its alignment when its text
// changes.
Twb_FixedLabel* MakeSheetLabel(Twb_Form& sheet, int32_t x, int32_t y, int32_t width,
                               uint16_t colour, const std::string& caption = "",
                               SheetAlign align = SheetAlign::kLeft);

void ShowSheetLabels(const std::vector<Twb_FixedLabel*>& group, bool visible);

// The value as decimal text.
std::string SheetNumber(int64_t value);
