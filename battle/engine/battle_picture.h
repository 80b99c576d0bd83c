// A battle picture item the battle message receiver makes from a picture name.
#pragma once

#include <string_view>

#include "gfx/wb_pic.h"

class TKImage {
 public:
  // The named entry of the first skill-show picture archive that holds it, in the order 2, 7,
  // 6, 5, 4, 3, 1 (archives 8 and 9 are not searched; an archive not open is skipped). Without
  // the show state or a holder the item has no picture.
  explicit TKImage(std::string_view name);

  bool HasPicture() const { return found_; }

  Twb_Mem8bit picture;

 private:
  bool found_ = false;
};
