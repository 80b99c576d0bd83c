// A picture of the effect picture archives and the part of it that is drawn.
#pragma once

#include <string_view>

#include "gfx/wb_pic.h"
#include "platform/rect.h"

class TMyImage1 {
 public:
  // The named entry of the first effect picture archive that holds it, in the shared show
  // state's search order. Without that state, or when no archive holds the name, the picture
  // has no pixels and draws nothing.
  explicit TMyImage1(std::string_view entryName);

  Rect source;
  Twb_Mem8bit picture;
};
