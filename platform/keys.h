// The input events of the main window: Windows
// virtual-key codes, the class library's shift set, one character message per byte of the
// system code page, and the mouse messages in the order Windows sends them.
#pragma once

#include <cstdint>

namespace platform {

// The shift set: held modifier keys and mouse buttons, and the double-click mark.
inline constexpr uint8_t kShiftShift = 1;
inline constexpr uint8_t kShiftAlt = 2;
inline constexpr uint8_t kShiftCtrl = 4;
inline constexpr uint8_t kShiftLeft = 8;
inline constexpr uint8_t kShiftRight = 16;
inline constexpr uint8_t kShiftMiddle = 32;
inline constexpr uint8_t kShiftDouble = 64;

// Mouse buttons as the mouse messages number them.
inline constexpr int32_t kButtonLeft = 0;
inline constexpr int32_t kButtonRight = 1;
inline constexpr int32_t kButtonMiddle = 2;

// The virtual-key codes the client tests by name; letters and digits are their upper-case
// ASCII codes.
enum VirtualKey : uint16_t {
  kVkBack = 8,
  kVkTab = 9,
  kVkReturn = 13,
  kVkShift = 16,
  kVkControl = 17,
  kVkMenu = 18,  // Alt
  kVkPause = 19,
  kVkCapital = 20,
  kVkEscape = 27,
  kVkSpace = 32,
  kVkPrior = 33,  // Page Up
  kVkNext = 34,   // Page Down
  kVkEnd = 35,
  kVkHome = 36,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkSnapshot = 44,
  kVkInsert = 45,
  kVkDelete = 46,
  kVkNumpad0 = 96,
  kVkMultiply = 106,
  kVkAdd = 107,
  kVkSubtract = 109,
  kVkDecimal = 110,
  kVkDivide = 111,
  kVkF1 = 112,
  kVkF12 = 123,
  kVkNumLock = 144,
  kVkScroll = 145,
};

// Where the main window's input goes. Key codes are passed by reference, as the widgets may
// change them; a character message carries one byte of the system code page.
class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void KeyDown(uint16_t& key, uint8_t shift) = 0;
  virtual void KeyUp(uint16_t& key, uint8_t shift) = 0;
  virtual void Char(uint16_t code) = 0;
  virtual void MouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y) = 0;
  virtual void MouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y) = 0;
  virtual void MouseMove(uint8_t shift, int32_t x, int32_t y) = 0;
  virtual void DblClick() = 0;
};

}  // namespace platform
