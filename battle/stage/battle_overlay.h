// The topmost layer of the battle field picture: the own sect array's pictures, the game
// master's counters, the sparring countdown and the top line (watch caption, end screen or the
// event battle's closing countdown).
#pragma once

#include <cstdint>

class BattleCanvas;
class TLUMEK;
class TLUMEK_Fight;
class TMyImage;

// What the overlay reads outside the battle: the own role's study points and combat
// experience, the own man's scene and the debug switch.
struct OverlayFacts {
  uint16_t studyPoints = 0;
  int64_t combatExp = 0;
  int32_t ownScene = 0;
  bool debugSwitch = false;
};
OverlayFacts CurrentOverlayFacts();

// Once per battle frame, on the "Chip2" set, whose Frame gates the blinking prompts. A shown
// result's countdown may force the result's evaluation.
void DrawBattleOverlay(TLUMEK& stage, TLUMEK_Fight& fight, TMyImage& chip2, BattleCanvas& canvas,
                       const OverlayFacts& facts);
