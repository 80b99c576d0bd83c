// A window's child widget with a named picture, placed, shown and enabled: how the windows make
// their buttons, arrows and sliders.
#pragma once

#include <cstdint>

#include "ui/kit_draw.h"

template <class W, class Parent>
W* MakeKitWidget(Parent& parent, const char* picture, int32_t left, int32_t top, int32_t width,
                 int32_t height) {
  auto* widget = new W(&parent);
  widget->SetBounds(left, top, width, height);
  widget->Picture = FindKitPicture(picture);
  widget->Visible = widget->Enabled = true;
  return widget;
}
