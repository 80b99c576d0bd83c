// THitLight, the acupoint memory game (games 2, 18 and 46): in each stage some of twenty
// acupoints light one after the other, then the player clicks them in the same order. A wrong
// acupoint fails at once; game 2 runs stages of 3 to 11 points, game 46 of 3 to 7, game 18 one
// stage of the level's size.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class THitLight : public HostedGame {
 public:
  struct Acupoint {
    int32_t x = 0, y = 0;  // play area
    uint32_t frameTime = 0;
    uint16_t frame = 0;
  };
  static constexpr int32_t kAcupoints = 20;

  // level 0: stages 3, 5, 7, 9, 11 (variant 1: 3, 5, 7); another level L: one stage of L.
  THitLight(uint8_t level, uint8_t variant);
  ~THitLight() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  // A left press: the click in play-area coordinates.
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  void JudgeClick();
  static Rect DigitRect(int32_t row, int32_t digit);
  static bool InHitRect(const Acupoint& point, int32_t x, int32_t y);

  std::vector<Acupoint> points;
  uint16_t stageSize = 0;  // N
  uint8_t finalSize = 0;   // F
  uint8_t level = 0;
  std::vector<int32_t> chosen, hits;
  uint16_t litCount = 0, nextIndex = 0, closedSize = 0, wrongFrame = 0;
  int16_t wrongX = 0, wrongY = 0;
  uint8_t inputPhase = 0, stageClosed = 0, failed = 0, succeeded = 0;
  uint32_t lightTime = 0, stageTime = 0, wrongFrameTime = 0, endTime = 0;
  int32_t clickX = 0, clickY = 0;
  bool clickPending = false;  // a press not judged or dropped yet

 private:
  void ChoosePoints();
  void DropClick() { clickPending = false; }
  void DrawRing(int32_t row, int32_t frame, int32_t x, int32_t y) const;
  void DrawStageTexts() const;
  void LightPoints();
  void DrawHits();
  void StartNextStage();

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> rings_, digits_;
};

void RegisterHitLightGames(HostedGameTable& table);
