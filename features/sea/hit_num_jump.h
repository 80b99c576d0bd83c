// A number bouncing above a point of the map for two seconds after it is first drawn: a sea-base
// facility's new strength or the sea-zone mark's value, as up to six digit sprites that bounce
// one after another.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "gfx/wb_pic.h"
#include "platform/rect.h"

class Twb_MrgFile;

class TZUL_SingleNumJump {
 public:
  // Its own copy of the digit column "613".
  explicit TZUL_SingleNumJump(Twb_MrgFile* archive);
  void Place(int32_t mapX, int32_t mapY, uint8_t digit, int32_t firstStep);
  // At the bounce's height: the digit's cell when pictures is set, else the digit as red text;
  // then one step further.
  void Draw(int32_t viewX, int32_t viewY, bool pictures);

  int32_t x = 0, y = 0;  // map position
  Twb_Mem8bit picture;   // 15 x 15 cells, digit d at row d + 2
  Rect source;           // the digit's cell
  int32_t step = 0;      // 0..21 along the bounce
  uint8_t digit = 0;
};

class TZUL_HitNumJump {
 public:
  static constexpr int32_t kLargest = 999999;
  static constexpr uint32_t kShownMs = 2000;

  // Six digit sprites, each loading its picture from "pic\FlashPic02.mrg".
  TZUL_HitNumJump();
  ~TZUL_HitNumJump();
  // Places the digits of the value from the units leftwards, 15 pixels apart, right of x + 60.
  void Show(int32_t shown, int32_t mapX, int32_t mapY);
  void Draw(int32_t viewX, int32_t viewY);

  int32_t value = 0;
  bool done = false;
  uint32_t startTime = 0;  // 0 until first drawn
  uint8_t digitCount = 0;
  std::array<std::unique_ptr<TZUL_SingleNumJump>, 6> digits;  // units first
};
