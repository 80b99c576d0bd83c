/*
 * Passes clipboard text through SDL, freeing SDL's copy after reading and adding the terminating
 * null a string_view may lack.
 */
#include "platform/sdl_clipboard.h"

#include <SDL.h>

#include <string>

namespace platform {

std::string SdlClipboard::GetUtf8() {
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string result(text);
  SDL_free(text);
  return result;
}

void SdlClipboard::SetUtf8(std::string_view text) {
  SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace platform
