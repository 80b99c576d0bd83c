// A picture button placed in its window.
#pragma once

#include <cstdint>
#include <utility>

#include "ui/wb_button.h"

// Creates a button on the given parent, sets its bounds, picture and click handler, and returns
// the plain pointer so the caller can adjust it further.
inline Twb_Button* MakePictureButton(Twb_GrBasic* parent, int32_t picture, int32_t left,
                                     int32_t top, int32_t width, int32_t height,
                                     TNotifyEvent onClick) {
  auto* button = new Twb_Button(parent);
  button->SetBounds(left, top, width, height);
  button->Picture = picture;
  button->OnClick = std::move(onClick);
  return button;
}
