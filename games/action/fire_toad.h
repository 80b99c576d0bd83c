// The fire toad, game 15: the arrow keys set the man's walking direction through a burning maze
// towards the toad; the space bar or a held left button crouches him under two bats. Three
// frames on fire, a bat striking him standing or the 120-second limit fail. The game has no tick:
// everything runs in its drawing, once per frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/stopwatch.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class NQV_FireToadHandle final : public HostedGame {
 public:
  static constexpr int32_t kColumns = 64, kRows = 48;
  enum : uint8_t { kStanding = 0, kCrouching = 1, kFallen = 2 };
  enum : uint8_t { kWaiting = 0, kWalking = 1, kOver = 2 };

  struct Bat {
    int32_t x = 0, y = 0;
    Rect hit;
    uint8_t direction = 0, frame = 0;
    NqvTime turnTimer, frameTimer;
  };

  NQV_FireToadHandle();
  ~NQV_FireToadHandle() override;

  void Draw() override;
  void KeyDown(int32_t& key, int32_t shift) override;
  void KeyUp(int32_t& key, int32_t shift) override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // Cell (j, k), j 1..64 from the left and k 1..48 from the top, is fire.
  bool Fire(int32_t j, int32_t k) const { return fire_[size_t(k - 1)][size_t(j - 1)]; }

  int32_t manX = 145, manY = 440;
  uint8_t direction = 1, walkFrame = 1, pose = kStanding, play = kWaiting;
  bool success = false;
  int32_t fireContacts = 0;
  int32_t secondsLeft = 120;
  std::array<Bat, 2> bats;

 private:
  void BuildMaze();
  void MoveBat(Bat& bat);
  void DrawMan();
  void FireTest(int32_t feetX, int32_t feetY);
  void Fall();
  void DrawTexts();

  std::array<std::array<bool, kColumns>, kRows> fire_{};
  uint8_t backFrame_ = 1, toadFrame_ = 1;
  uint32_t startTick_ = 0;
  bool endNoted_ = false;
  NqvTime backTimer_, toadTimer_, walkTimer_, fallTimer_;
  NqvTime_New endTimer_;
  std::array<std::unique_ptr<Twb_PlainPic>, 3> backgrounds_;
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> toad_;
  std::unique_ptr<Twb_Mem8bit> walk_, squat_, fall_, bat_;
};

void RegisterFireToadGame(HostedGameTable& table);
