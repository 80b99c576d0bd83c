/*
 * Turns pictures into SDL cursors and keeps them in a map keyed by the picture's address. Show
 * finds or makes the entry, and Forget frees them all. As only the address is compared, a picture
 * whose pixels change keeps its old cursor until Forget runs.
 */
#include "platform/sdl_cursor.h"

#include <SDL.h>

namespace platform {
namespace {

SDL_Cursor* MakeCursor(const CursorImage& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(image.argb.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
  SDL_FreeSurface(surface);
  return cursor;
}

}  // namespace

SdlCursorDisplay::~SdlCursorDisplay() {
  Forget();
  if (arrow_) SDL_FreeCursor(arrow_);
}

void SdlCursorDisplay::Show(const CursorImage* image) {
  SDL_Cursor* cursor = nullptr;
  if (image) {
    auto found = made_.find(image);
    // A failed cursor is stored as null too, so it is not tried again at each showing.
    if (found == made_.end()) found = made_.emplace(image, MakeCursor(*image)).first;
    cursor = found->second;
  }
  // A picture SDL cannot show falls back to the arrow.
  if (!cursor) {
    if (!arrow_) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    cursor = arrow_;
  }
  if (cursor) SDL_SetCursor(cursor);
}

void SdlCursorDisplay::Forget() {
  // Puts the arrow up first, so that the cursor on show is not one being freed.
  if (!made_.empty() && arrow_) SDL_SetCursor(arrow_);
  for (const auto& [image, cursor] : made_) {
    if (cursor) SDL_FreeCursor(cursor);
  }
  made_.clear();
}

void SdlCursorDisplay::SetHidden(bool hidden) {
  SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace platform
