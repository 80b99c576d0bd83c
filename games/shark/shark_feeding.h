// The shark feeding game (game 58): for 60 seconds food and bombs fall through the sea and the
// player moves the pet shark left and right to catch them in its mouth: a leg 1 point, a fish 3,
// meat 5, a bomb costs 10. Each catch and the score at the end go to the server; 30 points win.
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

class TWex_SharkGame : public HostedGame {
 public:
  static constexpr int32_t kItemCount = 30;
  static constexpr int32_t kWinningScore = 30;

  TWex_SharkGame();
  ~TWex_SharkGame() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseMove(int32_t shift, int32_t x, int32_t y) override;

  // The per-tick step; once it has asked the host to end the game it touches nothing more.
  void Run();
  void Finish();
  void SpawnItems();
  bool TouchesMouth(const Rect& rect) const;
  // The catching of a frame: every visible item in the mouth is eaten and reported.
  void Catch();

  std::unique_ptr<Twb_MrgFile> Archive;
  std::unique_ptr<Twb_Mem8bit> FramePicture, BackPicture;
  int32_t OriginX = 85, OriginY = 0, ScreenWidth = 630, ScreenHeight = 470;
  Rect PlayArea{97, 12, 703, 458};
  bool Ended = false, Won = false;
  uint32_t EndTime = 0;
  TWex_GameUnit Shark;
  std::unique_ptr<TWex_Ani> ResultAnimation;
  std::array<std::unique_ptr<TWex_GameUnit>, kItemCount> Items;
  uint32_t LastSpawnTime = 0;
  int32_t Score = 0;
  TWex_Num Countdown;
};

void RegisterSharkFeeding(HostedGameTable& table);
