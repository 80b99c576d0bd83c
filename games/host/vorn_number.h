// TVorn_Number, the small square board on which several action games show a count (as a rule
// the seconds left). The game sets x, y after making it and draws it every frame.
#pragma once

#include <cstdint>
#include <memory>

class Twb_Mem8bit;

class TVorn_Number {
 public:
  TVorn_Number();
  ~TVorn_Number();
  TVorn_Number(const TVorn_Number&) = delete;
  TVorn_Number& operator=(const TVorn_Number&) = delete;

  // The board at (x, y) with n on it, keyed into the frame picture: 1-9 as one large digit, 10
  // and up as the first two small digits, 0 and below as a small 0 in the middle.
  void Draw(int32_t n);

  int32_t x = 90, y = 60;

 private:
  std::unique_ptr<Twb_Mem8bit> board_, largeDigits_, smallDigits_;
};
