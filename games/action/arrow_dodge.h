// Arrow dodging (game 3): seven archers wander along the top and left of the field and shoot
// arrows diagonally down to the right; the figure follows the mouse in the lower right and must
// not be struck for 60 seconds. TPlayer is the figure, TEnemyFight the archers, the field and the
// countdown, TArrow the arrows; the archers and their arrows share the table of seven records
// that the game object owns.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;
class TVorn_Number;

struct ArcherRecord {
  int32_t x = 0, y = 0;  // play area, the sprite's top-left
  int32_t targetX = 0, targetY = 0, dx = 0, dy = 0, startX = 0, startY = 0;
  uint32_t startTime = 0;
  uint8_t shooting = 0;
  uint16_t step = 0;
  uint8_t shownFrame = 0;
  uint32_t stepTime = 0;
  int32_t arrowX = 0, arrowY = 0, launchX = 0, launchY = 0;
  uint32_t launchTime = 0;
  uint8_t arrowFinished = 0;
};

inline constexpr size_t kArchers = 7;
using ArcherTable = std::array<ArcherRecord, kArchers>;

class TPlayer;

class TArrow {
 public:
  explicit TArrow(ArcherTable& archers);
  ~TArrow();
  void Run(int32_t countdown);
  void Draw() const;

  int32_t speed = 40;
  uint32_t created = 0;
  uint8_t launched = 0;

 private:
  void Launch(ArcherRecord& archer);
  ArcherTable& archers_;
  std::unique_ptr<Twb_Mem8bit> sheet_;
};

class TEnemyFight {
 public:
  explicit TEnemyFight(ArcherTable& archers);
  ~TEnemyFight();
  // The end test (the game may end inside), the archers' walk and the arrows.
  void Run(const TPlayer& player);
  void Draw(const TPlayer& player);
  void SortByDepth();
  const Twb_PlainPic& Field() const { return *field_; }

  int32_t countdown = 62;
  uint32_t countdownTime = 0;
  int32_t walkSpeed = 20;
  uint16_t walkFrame = 1;
  uint32_t walkFrameTime = 0;
  std::vector<int32_t> depthOrder;
  std::unique_ptr<TArrow> arrows;

 private:
  void PickTarget(ArcherRecord& archer, size_t index, int32_t avoidX, int32_t avoidY);
  void Walk();
  void DrawArcher(ArcherRecord& archer);
  void DrawWalking(const ArcherRecord& archer) const;

  ArcherTable& archers_;
  std::unique_ptr<Twb_PlainPic> field_;
  std::unique_ptr<Twb_Mem8bit> sheet_;
  std::unique_ptr<TVorn_Number> board_;
};

class TPlayer {
 public:
  TPlayer();
  ~TPlayer();
  void Run(int32_t mouseX, int32_t mouseY, int32_t countdown);
  void Draw(int32_t countdown, const ArcherTable& archers, const Twb_PlainPic& field);
  void CheckHit(const ArcherTable& archers);
  bool Hit() const { return hit != 0; }

  int32_t x = 0, y = 0, prevX = 0, prevY = 0;
  static constexpr int32_t kAnchorX = 54, kAnchorY = 72;
  int32_t speed = 50;
  int32_t dx = 0, dy = 0;
  uint16_t runFrame = 1;
  uint32_t runFrameTime = 0;
  uint8_t hit = 0;
  uint16_t fallFrame = 0;
  uint32_t fallFrameTime = 0;
  uint8_t closingOnce = 1;
  uint32_t endTime = 0, lastDraw = 0;

 private:
  std::unique_ptr<Twb_Mem8bit> sheet_;
};

class TArrowDodge : public HostedGame {
 public:
  TArrowDodge();
  ~TArrowDodge() override;
  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;

  ArcherTable archers;
  TPlayer player;
  TEnemyFight enemies;
};

void RegisterArrowDodgeGame(HostedGameTable& table);
