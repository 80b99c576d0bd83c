/*
 * Searches a 255-character prefix backwards; "a/b/c" with '/' gives 4.
 */
#include "gfx/last_char_pos.h"

int32_t LastCharPos(char c, std::string_view text) {
  const size_t at = text.substr(0, 255).rfind(c);
  return at == std::string_view::npos ? 0 : int32_t(at) + 1;
}
