// The shark training (game 57): for 30 seconds the player steers the pet shark with the mouse
// through the sea while bombs drift in from the left; a right press makes it jump, and bombs
// cannot touch a jumping shark. Each hit and the total at the end go to the server.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/board/wex_num.h"
#include "games/shark/shark_game_unit.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class TWex_Ani;
class Twb_Mem8bit;
class Twb_MrgFile;

class TWex_TrainShark : public HostedGame {
 public:
  static constexpr int32_t kBombCount = 40;

  // colour: the pet shark's colour 1..4.
  explicit TWex_TrainShark(int32_t colour);
  ~TWex_TrainShark() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  // The host hands this game right presses only.
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseMove(int32_t shift, int32_t x, int32_t y) override;

  // The per-tick step; once it has asked the host to end the game it touches nothing more.
  void Run();
  void RightMouseDown();
  void EndJump();
  void Finish();
  void SpawnBombs();
  bool HitsShark(const Rect& rect) const;

  std::unique_ptr<Twb_MrgFile> Archive;
  std::unique_ptr<Twb_Mem8bit> FramePicture;
  int32_t OriginX = 85, OriginY = 0, ScreenWidth = 630, ScreenHeight = 470;
  Rect PlayArea{85, 0, 715, 470};
  bool Ended = false;
  uint32_t EndTime = 0;
  TWex_GameUnit Sea;
  TWex_GameUnit Shark;
  std::unique_ptr<TWex_Ani> JumpAnimation;
  std::array<std::unique_ptr<TWex_GameUnit>, kBombCount> Bombs;
  int32_t ActiveBombs = 0;
  TWex_Num Countdown;
  bool Jumping = false;
  bool HitsLocked = false;
  int32_t Hits = 0;
};

void RegisterSharkTraining(HostedGameTable& table);
