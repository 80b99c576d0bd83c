// The two-digit countdown of the table and shark games: 55 x 55 digit frames of "Str_Num"
// with the ones digit at (X, Y). Mode 0 counts down by the whole seconds elapsed, mode 1 one
// per step of at least a second.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Twb_Mem8bit;
class Twb_MrgFile;

// One digit of the display: which digit, drawn with its top-left at (x, y).
struct WexDigitPlace {
  int32_t digit = 0, x = 0, y = 0;
  bool operator==(const WexDigitPlace&) const = default;
};

class TWex_Num {
 public:
  // The digit picture comes from the archive (none: draws nothing).
  TWex_Num(Twb_MrgFile* archive, uint8_t mode);
  ~TWex_Num();

  void SetBounds(uint16_t x, uint16_t y, int16_t width, int16_t height);
  void Start(int32_t seconds);
  // Steps the value on the kit clock; at 0 stops and calls OnTimeUp.
  void Tick();
  // The digits Paint draws for the value: none at 0 or outside 0..99.
  std::vector<WexDigitPlace> Digits() const;
  void Paint();
  // Paints while running.
  void Draw();

  uint16_t X = 0, Y = 0;
  int16_t Width = 55, Height = 55;
  uint8_t Mode = 0;
  std::unique_ptr<Twb_Mem8bit> DigitPicture;
  uint32_t LastStep = 0;
  int32_t Value = 0;
  std::function<void()> OnTimeUp;
  bool Running = false;
};
