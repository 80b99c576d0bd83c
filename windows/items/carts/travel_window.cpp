/*
 * Builds the picture buttons and draws the list rows that the travel windows share, so that they
 * look alike.
 */
#include "windows/items/carts/travel_window.h"

#include <utility>

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/chat/colours.h"

Twb_Button* MakeTravelButton(Twb_GrBasic* parent, const char* picture, const Rect& bounds,
                             std::function<void()> onClick) {
  auto* button = new Twb_Button(parent);
  // SetBounds takes a width and a height, so the right and bottom edges are turned into sizes
  // first.
  button->SetBounds(bounds.left, bounds.top, bounds.right - bounds.left,
                    bounds.bottom - bounds.top);
  button->Picture = FindKitPicture(picture);
  button->OnClick = std::move(onClick);
  return button;
}

void DrawTravelListRow(int32_t x, int32_t y, int32_t width, const std::string& text, bool lit) {
  DrawKitText(1, x, y, 0, text, 15, width, lit ? colour::kRed : 0,
              lit ? colour::kGreen : colour::kBlue, 0);
}
