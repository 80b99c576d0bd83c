// What a hosted mini-game's end pays and reports, by game number and the result cell: the
// training-result message, the notices, and the result handed back to the event pack.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct MiniGameEnd {
  int32_t game = 0;
  int32_t result = 0;        // the result cell
  bool training = false;     // the head effect is of kind 18
  bool eventGame26 = false;  // the head effect is of kind 26
  bool gameMaster = false;   // the own role's game-master flag
  int32_t school = 0;        // the own player's school number
  int32_t fishScore = 0, fishCatches = 0;
  bool needleMarkX = false;  // the needle games' finish mark is the letter X
  bool ballLost = false;     // the ball game's lost test
  int32_t fruitScore = 0;
};

struct TrainingResult {
  uint8_t kind = 0, value = 0;
  bool operator==(const TrainingResult&) const = default;
};

struct MiniGameOutcome {
  std::optional<TrainingResult> training;
  std::vector<std::string> notices;  // colour 0
  // The result for the event pack: 1 runs the success event, 0 the failure event, others none.
  std::optional<int32_t> eventResult;
  bool cursorReset = false;  // the screen cursor returns to 0
};

// Games whose rewards and reports are skipped within 10 s of the previous game's end.
bool MiniGameIsCounted(int32_t game);
MiniGameOutcome MiniGameRewards(const MiniGameEnd& end);
