// Tmev_FindDirtDollGame, the mud dolls (game 23): six levels of 3, 6 ... 18 tiny dolls on a
// random scene, each opening with a 10 s pause; all found starts the next level, the time limit
// fails and shows where the missed dolls lay. The game leaves like a table 5000 ms after the
// finish or at the level's failure time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_MrgFile;
class Twb_PlainPic;

class Tmev_FindDirtDollGame final : public HostedGame {
 public:
  static constexpr int32_t kLevels = 6, kDolls = 18, kIntro = 10000;

  struct Doll {
    Rect hit;
    bool found = false;
  };

  Tmev_FindDirtDollGame();
  ~Tmev_FindDirtDollGame() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  // Advances the level when its dolls are all found.
  void CheckDollLevelDone(int32_t level);
  // Merges the light mask of the size kind (1 to 4) centred on (x, y) into the scene's light
  // picture while the scene shows the own man's map.
  static void AddLightSpot(int32_t sizeKind, int32_t x, int32_t y);
  // The level's time limit and the moment its failure display ends, ms from the level start.
  static uint32_t TimeLimit(int32_t level);
  static uint32_t FailureEnd(int32_t level) { return TimeLimit(level) + 5000; }

  std::array<uint8_t, kLevels> scenes{};
  std::array<Doll, kDolls> dolls{};
  std::array<uint8_t, kDolls> kinds{};
  int32_t level = 1;
  bool finished = false, active = false, intro = true;
  uint8_t foundInLevel = 0, foundInAll = 0;
  uint32_t levelStart = 0, finishTime = 0;

 private:
  void LoadScene();
  void PlaceDolls();
  void DrawLevel();
  void DrawIntro(uint32_t t);
  void ShowFailure(uint32_t t);

  std::unique_ptr<Twb_MrgFile> sceneArchive_;
  std::unique_ptr<Twb_PlainPic> scene_;
  std::array<std::unique_ptr<Twb_Mem8bit>, 3> dollPictures_;
};

void RegisterMudDollsGame(HostedGameTable& table);
