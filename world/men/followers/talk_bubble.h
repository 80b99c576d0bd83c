// The talk bubble of a man's follower (a carriage or a pet): shown at an offset over it for two
// seconds, the speaker's name over the line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TalkBubble {
  static constexpr uint32_t kShownMs = 2000;

  int32_t dx = 0, dy = 0;
  uint8_t shown = 0;
  uint32_t time = 0;
  std::string text;

  void Show(int32_t offsetX, int32_t offsetY, std::string_view line, uint32_t now);
  // Hidden and emptied once more than two seconds have passed since it was shown.
  void Expire(uint32_t now);
  // At the speaker's map point (x, y) plus the offset, less the view: the speaker's name in
  // cyan, the line below it in white.
  void Draw(int32_t x, int32_t y, int32_t viewX, int32_t viewY, std::string_view speaker) const;
};
