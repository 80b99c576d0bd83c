// Flung gifts: money and goods that drop in from above the screen onto the places the server
// names, some then thrown on in an arc, and that become ground items where they land. One show
// runs at a time; the map drawing steps and draws it once a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "platform/rect.h"

class TVorn_CashGift {
 public:
  static constexpr uint8_t kDropping = 0, kLanded = 1, kThrown = 2;

  // Kind 1 .. 7 (see the show); its picture, its random drop speed and throw direction.
  explicit TVorn_CashGift(uint8_t kind);

  // Sets the drop's end so that the arc thrown from there ends on the landing place.
  void AimThrow(int32_t x, int32_t y);
  // One step: the drop, the throw, the change to single coins near the ground, the frame.
  void Step();

  int32_t Index = 0;
  int32_t X = 0, Y = 0;
  int32_t DestX = 0, DestY = 0;
  int32_t LandX = 0, LandY = 0;
  int32_t Picture = -1;
  int32_t Speed = 0;  // pixels per 2000 ms
  uint32_t StartTime = 0;
  uint32_t FrameTime = 0;
  uint32_t FlyStart = 0;
  int32_t StartX = 0, StartY = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 5;
  uint16_t FrameInterval = 60;
  uint8_t State = kDropping;
  Rect FrameRect;
  uint8_t Kind = 0;
  uint16_t ItemId = 0;
  int32_t CoinPic = -1;
  double VX = 0, VY = 0, VZ = 0;
};

class TVorn_LetCashGift {
 public:
  // Records of [item id:2][x:2][y:2], at most 60; a cut record at the end is left out. Show
  // kind 1 drops money, 2 throws goods, 3 drops the third kind; any other counts as 1. Records
  // are read only when there is at least one.
  void Launch(uint8_t showKind, std::string_view records);
  // Steps every gift; a landed one becomes a ground item (kind 200, amount 0) and is freed.
  // Done once every gift has landed.
  void Tick();
  void Draw(int32_t viewX, int32_t viewY) const;
  void FreeAll();

  int32_t Count = 0;
  bool Done = false;
  std::vector<std::unique_ptr<TVorn_CashGift>> Gifts;
};

// The running show; empty while none runs.
inline Global<TVorn_LetCashGift> CashGiftShow;

// Server message 184, sub-code 4, the payload after the sub-code: [show kind:1] and the records.
// Starts a show unless one runs or the payload holds no whole record.
void StartCashGiftShow(std::string_view payload);
// The map drawing's frame of the show: its tick, its drawing, and its end once it is done.
void DrawCashGiftShow(int32_t viewX, int32_t viewY);
