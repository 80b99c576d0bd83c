// Tvwo_CarveBee, the needle carving (games 9 and 19): the player drags a golden needle along a
// winding groove past six marks within five minutes, with five lives; three creatures fly
// across the board and must not touch the needle. Game 9 flies bees and carves characters,
// game 19 (the creature mode) a snake, a centipede and a spider and names acupoints.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "games/action/needle_insect.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

// The golden needle: its top-left corner is the point tested against the groove.
class Tvwo_Needle {
 public:
  static constexpr int32_t kStartX = 0, kStartY = 250;
  Tvwo_Needle();
  ~Tvwo_Needle();
  void MoveTo(int32_t px, int32_t py);
  // The box the player presses and drags by.
  Rect GrabBox() const { return Rect{x + 51, y + 37, x + 59, y + 45}; }
  void Draw() const;

  int32_t x = kStartX, y = kStartY;

 private:
  std::unique_ptr<Twb_Mem8bit> picture_;
};

// The needle of the running carving game; nil while none runs.
inline Global<Tvwo_Needle> CarveNeedle;

class Tvwo_CarveBee : public HostedGame {
 public:
  // 0 in the groove, 1 outside (or stung off a mark), 2 stung this tick, 4 on a mark, 77 out of
  // lives, 88 all six marks ('X'), 99 time over.
  enum State : uint8_t {
    kInGroove = 0, kOutside = 1, kStung = 2, kOnMark = 4, kNoLives = 77, kCarved = 88, kTimeOver = 99
  };
  static constexpr int32_t kMarks = 6, kMaxLives = 15;

  Tvwo_CarveBee();
  ~Tvwo_CarveBee() override;

  // The host's tick: the needle's target follows the mouse, then Run, then the cursor.
  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void KeyDown(int32_t& key, int32_t shift) override;
  HostedGameFacts Facts() const override { return {.needleMarkX = state == kCarved}; }
  // Game 19 started while a carving runs keeps it and switches to the creatures.
  bool ReusedFor(int32_t game) override;

  // The tick's step; true when it ended the game.
  bool Run();
  // The text the panel shows for a number of minutes or seconds.
  static std::string PanelNumber(uint32_t n);
  static const std::vector<Rect>& Groove();
  static bool InGroove(int32_t px, int32_t py);

  uint8_t figureFrame = 0, creatureFrame = 0;
  std::array<int32_t, 3> creatureX{}, creatureY{-20, -5, 70};
  int32_t figureX = 655, figureY = 355;
  int32_t pathA = 0, pathC = 0;
  int32_t shift1 = 0, shift2 = 0, shift3 = 0;  // R1, R2, R3
  bool ending = false;
  uint32_t endTime = 0;
  uint32_t faultFrames = 0;
  uint8_t lives = 5;
  std::array<Rect, 3> beeHits{};
  int32_t targetX = Tvwo_Needle::kStartX, targetY = Tvwo_Needle::kStartY;
  bool dragging = false;
  std::array<bool, kMarks> reached{};
  uint8_t state = kInGroove;
  uint32_t deadline = 0;
  uint32_t figureFrameTime = 0, creatureFrameTime = 0;
  int32_t soundFrames = 0;
  uint32_t remaining = 300;
  uint16_t figureInterval = 150, creatureInterval = 80;
  std::array<std::unique_ptr<Tvwo_Insect>, 3> insects;
  uint8_t creatureMode = 0;  // 1: game 19's insects and acupoint names
  std::string stungMessage;
  bool stung = false;
  int32_t grabX = 0, grabY = 0;

 private:
  void Restart();
  void DrawState();
  void DrawFault();
  void Decide(uint8_t flightStep, uint16_t interval);
  void DrawPanel(bool statusLines);
  void DrawFigure(int32_t x, int32_t y);
  void PlayStateSound();
  void MoveCreatures();
  void DrawBee(int32_t index, uint8_t direction, uint8_t frame);
  Rect BeeCell(uint8_t direction, uint8_t frame) const;

  Tvwo_Needle* needle_ = nullptr;  // CarveNeedle while this game runs
  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> figure_, bees_, failure_, stungMark_, offMark_, words_;
};

void RegisterNeedleCarving(HostedGameTable& table);
