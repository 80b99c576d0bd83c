// Paper cutting, games 6, 26, 51 and 63: holding the left button slides the blade along a stack
// of paper, releasing it cuts where the blade stands. Ten cuts on the stack win; a cut beside
// it, or the end of the 60-second countdown, loses. The level sets the stack's height and the
// sheets' thickness. Games 51 and 63 report their outcome to the server.
#pragma once

#include <cstdint>
#include <memory>

#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;
class TVorn_Number;

class TVorn_Paper final : public HostedGame {
 public:
  // Levels above 17 play as 17: a sheet is never thinner than nothing.
  static constexpr int32_t kTopLevel = 17;

  TVorn_Paper(int32_t game, int32_t level);
  ~TVorn_Paper() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // Play-area values: the stack's top line, its bottom line, the picture's bottom, a sheet.
  int32_t stackTop = 0, stackBottom = 0, pictureBottom = 0, thickness = 0;
  // The blade's top-left; the cutting line is y + 7.
  int32_t bladeX = 77, bladeY = 118;
  int32_t legStartY = 118;
  uint32_t legStartTime = 0;
  bool movingUp = false;
  // 0 while a cut is armed; otherwise the last cut line (1 before the first press).
  int32_t cutMarker = 1;
  int32_t sheetsLeft = 10;
  int16_t timeLeft = 62;  // two seconds of getting ready, then the 60-second game
  bool started = false, held = false, failed = false, cutting = false;

 private:
  void Run(uint32_t now);
  void MoveBlade(uint32_t now);
  void Cut(uint32_t now);
  void Fail(uint32_t now);
  void Report() const;
  void DrawWaiting(uint32_t now);
  void DrawCutting(uint32_t now);

  int32_t game_;
  uint16_t waitFrame_ = 1, strokeFrame_ = 1, sheetFrame_ = 1;
  uint32_t waitTime_ = 0, strokeTime_ = 0, sheetTime_ = 0, secondTick_ = 0, endTime_ = 0;
  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> upDown_, leftRight_, holder_, blade_, waiting_, stroke_, sheet_,
      failBanner_, winBanner_;
  std::unique_ptr<TVorn_Number> board_;
};

void RegisterPaperGame(HostedGameTable& table);
