/*
 * Holds one spoken line for a follower: Show replaces the line and restarts its clock, Expire
 * clears it, and Draw places speaker and line while it is shown.
 */
#include "world/men/followers/talk_bubble.h"

#include "world/men/managers/name_colours.h"
#include "world/scene/map/map_text.h"

namespace {

constexpr int32_t kBubbleLine = 18;

}  // namespace

void TalkBubble::Show(int32_t offsetX, int32_t offsetY, std::string_view line, uint32_t now) {
  dx = offsetX;
  dy = offsetY;
  shown = 1;
  time = now;
  text = line;
}

void TalkBubble::Expire(uint32_t now) {
  // At exactly 2000 ms the bubble still shows; unsigned subtraction survives a clock wrap.
  if (!shown || now - time <= kShownMs) return;
  shown = 0;
  text.clear();
}

void TalkBubble::Draw(int32_t x, int32_t y, int32_t viewX, int32_t viewY,
                      std::string_view speaker) const {
  if (!shown || text.empty()) return;
  const int32_t left = x + dx - viewX, top = y + dy - viewY;
  DrawMapText(left + 10, top + 8, kNameCyan, 128, kBubbleLine, speaker);
  DrawMapText(left + 6, top + 26, kNameWhite, 168, kBubbleLine, text);
}
