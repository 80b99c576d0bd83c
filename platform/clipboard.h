// The clipboard's text, in GBK for the game. The text is kept by a backend in UTF-8: SDL's
// clipboard once the display installs it, otherwise (headless, in tests) one in memory.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  virtual std::string GetUtf8() = 0;
  virtual void SetUtf8(std::string_view text) = 0;
};

// nullptr restores the in-memory clipboard.
void SetClipboardBackend(ClipboardBackend* backend);

// Characters GBK lacks become '?'.
std::string GetClipboardText();
void SetClipboardText(std::string_view gbk);

}  // namespace platform
