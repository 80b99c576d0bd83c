/*
 * Turns SDL key, text and mouse events into calls on the input sink. Handle translates the key or
 * button number first, drops what has no translation, and passes the rest on with ShiftSet, which
 * joins the held buttons and modifiers. The modifier mask changes only with key events, so text
 * and mouse events rely on the last key event having come through here before them.
 */
#include "platform/sdl_input.h"

#include <SDL.h>

#include <utility>

#include "platform/codepage.h"

namespace platform {
namespace {

// Keys whose code is not their own character.
constexpr std::pair<SDL_Keycode, uint16_t> kNamedKeys[] = {
    {SDLK_BACKSPACE, kVkBack},
    {SDLK_TAB, kVkTab},
    {SDLK_RETURN, kVkReturn},
    {SDLK_KP_ENTER, kVkReturn},
    {SDLK_LSHIFT, kVkShift},
    {SDLK_RSHIFT, kVkShift},
    {SDLK_LCTRL, kVkControl},
    {SDLK_RCTRL, kVkControl},
    {SDLK_LALT, kVkMenu},
    {SDLK_RALT, kVkMenu},
    {SDLK_PAUSE, kVkPause},
    {SDLK_CAPSLOCK, kVkCapital},
    {SDLK_ESCAPE, kVkEscape},
    {SDLK_SPACE, kVkSpace},
    {SDLK_PAGEUP, kVkPrior},
    {SDLK_PAGEDOWN, kVkNext},
    {SDLK_END, kVkEnd},
    {SDLK_HOME, kVkHome},
    {SDLK_LEFT, kVkLeft},
    {SDLK_UP, kVkUp},
    {SDLK_RIGHT, kVkRight},
    {SDLK_DOWN, kVkDown},
    {SDLK_PRINTSCREEN, kVkSnapshot},
    {SDLK_INSERT, kVkInsert},
    {SDLK_DELETE, kVkDelete},
    {SDLK_KP_MULTIPLY, kVkMultiply},
    {SDLK_KP_PLUS, kVkAdd},
    {SDLK_KP_MINUS, kVkSubtract},
    {SDLK_KP_PERIOD, kVkDecimal},
    {SDLK_KP_DIVIDE, kVkDivide},
    {SDLK_NUMLOCKCLEAR, kVkNumLock},
    {SDLK_SCROLLLOCK, kVkScroll},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

// The character message Windows makes from a key that types no text: Backspace, Tab, Enter,
// Esc and Ctrl with a letter. 0 for none.
uint16_t ControlCharOf(SDL_Keycode key, uint16_t modifiers) {
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    default:
      break;
  }
  const bool ctrlOnly = (modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0;
  // Counts from 1 at the letter a: Ctrl with c gives 99 - 97 + 1 = 3.
  if (ctrlOnly && key >= SDLK_a && key <= SDLK_z) return uint16_t(key - SDLK_a + 1);
  return 0;
}

int32_t ButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return kButtonLeft;
    case SDL_BUTTON_RIGHT:
      return kButtonRight;
    case SDL_BUTTON_MIDDLE:
      return kButtonMiddle;
    default:
      return -1;
  }
}

uint8_t ButtonBit(int32_t button) {
  // Relies on button numbers counting up from 0 in the order of the shift-set bits; callers turn
  // ButtonOf's -1 away first.
  return uint8_t(kShiftLeft << button);
}

}  // namespace

uint16_t VirtualKeyOf(int32_t sdlKeycode) {
  const SDL_Keycode key = sdlKeycode;
  // SDL numbers letter keys by their lowercase character, virtual keys by the uppercase one: 99
  // for c becomes 65 + 2 = 67.
  if (key >= SDLK_a && key <= SDLK_z) return uint16_t('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return uint16_t(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return uint16_t(kVkF1 + (key - SDLK_F1));
  // SDL places keypad 0 after keypad 9, so it cannot share this sum and has its own test below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return uint16_t(kVkNumpad0 + 1 + (key - SDLK_KP_1));
  if (key == SDLK_KP_0) return kVkNumpad0;
  for (const auto& [sdl, vk] : kNamedKeys) {
    if (sdl == key) return vk;
  }
  return 0;
}

std::string TypedBytes(std::string_view utf8) {
  const int codePage = SystemLocaleIsSimplifiedChinese() ? kCodePageGbk : kCodePageBig5;
  return WideToMultiByte(codePage, MultiByteToWide(kCodePageUtf8, utf8));
}

uint8_t SdlInputTranslator::ShiftSet() const {
  uint8_t shift = buttons_;
  if (modifiers_ & KMOD_SHIFT) shift |= kShiftShift;
  if (modifiers_ & KMOD_ALT) shift |= kShiftAlt;
  if (modifiers_ & KMOD_CTRL) shift |= kShiftCtrl;
  return shift;
}

void SdlInputTranslator::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      modifiers_ = event.key.keysym.mod;
      uint16_t key = VirtualKeyOf(event.key.keysym.sym);
      // The mask above is already stored, so a key without a code still refreshes the modifiers
      // used by later events.
      if (key == 0) return;
      if (event.type == SDL_KEYUP) {
        sink_.KeyUp(key, ShiftSet());
        return;
      }
      sink_.KeyDown(key, ShiftSet());
      // The repeat flag is not looked at, so a held Backspace gives KeyDown and then Char 8 with
      // each repeat SDL sends.
      if (const uint16_t c = ControlCharOf(event.key.keysym.sym, modifiers_)) sink_.Char(c);
      return;
    }
    case SDL_TEXTINPUT: {
      // With Ctrl or Alt alone held a key types nothing (Ctrl with a letter made its control
      // character above); both together are AltGr, which types.
      const bool ctrl = (modifiers_ & KMOD_CTRL) != 0, alt = (modifiers_ & KMOD_ALT) != 0;
      if (ctrl != alt) return;
      // The cast keeps bytes from 128 up positive where char is signed; a two-byte character
      // reaches the sink as two Char calls.
      for (const char byte : TypedBytes(event.text.text)) sink_.Char(uint8_t(byte));
      return;
    }
    case SDL_MOUSEBUTTONDOWN: {
      const int32_t button = ButtonOf(event.button.button);
      if (button < 0) return;
      // Set before ShiftSet is read, so a press already carries its own button's bit.
      buttons_ |= ButtonBit(button);
      uint8_t shift = ShiftSet();
      // The second press of a double click: first the double click itself.
      if (event.button.clicks >= 2 && event.button.clicks % 2 == 0) {
        // Clicks 2 and 4 come here while 1 and 3 are plain presses, so four quick clicks make two
        // double clicks.
        sink_.DblClick();
        shift |= kShiftDouble;
      }
      sink_.MouseDown(button, shift, event.button.x, event.button.y);
      return;
    }
    case SDL_MOUSEBUTTONUP: {
      const int32_t button = ButtonOf(event.button.button);
      if (button < 0) return;
      // Cleared before ShiftSet is read, so the release no longer carries its own button.
      buttons_ &= uint8_t(~ButtonBit(button));
      sink_.MouseUp(button, ShiftSet(), event.button.x, event.button.y);
      return;
    }
    case SDL_MOUSEMOTION:
      sink_.MouseMove(ShiftSet(), event.motion.x, event.motion.y);
      return;
    default:
      return;
  }
}

}  // namespace platform
