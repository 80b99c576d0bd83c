// SDL's keyboard, text and mouse events turned into the main window's Windows-style input:
// virtual-key codes with the shift set, one character message per byte of the system code page
// (with the control characters that Windows makes from keys), and the double click delivered as
// Windows delivers it: the double-click message, then a press carrying the double-click mark,
// then the release.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keys.h"

union SDL_Event;

namespace platform {

// The virtual-key code of an SDL key; 0 for a key the client cannot tell apart.
uint16_t VirtualKeyOf(int32_t sdlKeycode);

// Typed text (UTF-8) in the code page the editors expect: GBK on a simplified-Chinese system,
// Big5 otherwise. Characters the code page lacks become '?'.
std::string TypedBytes(std::string_view utf8);

class SdlInputTranslator {
 public:
  explicit SdlInputTranslator(InputSink& sink) : sink_(sink) {}

  // Events of other kinds are ignored.
  void Handle(const SDL_Event& event);

 private:
  uint8_t ShiftSet() const;

  InputSink& sink_;
  uint16_t modifiers_ = 0;  // SDL's modifier mask of the last key event
  uint8_t buttons_ = 0;     // held mouse buttons, in shift-set bits
};

}  // namespace platform
