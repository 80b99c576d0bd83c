// Catch fish, games 11 and 53: fish come down a waterfall into a pool and swim about. Holding
// the left button fills a gauge a segment per frame; releasing it over the water with the gauge
// in the green throws the net, which catches at most one fish it covers. Sixty seconds of play,
// then 3000 ms and the end; the host reads the two catch counts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/stopwatch.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

struct FishRecord {
  static constexpr int32_t kRight = 0, kDown = 1, kLeft = 2, kUp = 3;
  int32_t x = 0, y = 0, frame = 0, step = 0;
  NqvTime watch;
  uint32_t interval = 0;
  int32_t column = 0, direction = kRight;
};

// A looping picture's frame that steps on its own stopwatch.
struct FishAnimation {
  int32_t frame = 0;
  bool shown = false;
  int32_t x = 0, y = 0;
  NqvTime watch;
};

class NQV_CatchFishHandle final : public HostedGame {
 public:
  static constexpr int32_t kGaugeSegments = 22, kGreenFrom = 19;

  NQV_CatchFishHandle();
  ~NQV_CatchFishHandle() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  HostedGameFacts Facts() const override;

  void Update();
  void SpawnTick();
  void SpawnFarFish(int32_t column);

  // Only living fish are kept: a fish caught or turned into a near fish leaves its list.
  std::vector<FishRecord> farFish, nearFish, nearFish2;
  int32_t firstCatches = 0, secondCatches = 0;
  int32_t gauge = 0;
  bool held = false, over = false, closed = false;
  bool netCaught = false;
  int32_t releaseX = 0, releaseY = 0;
  FishAnimation waterfall, cursor, hand, throwNet, fullNet, emptyNet, snow;
  NqvTime spawnWatch, closingWatch;
  uint32_t startTime = 0;

 private:
  void StartThrow(int32_t x, int32_t y);
  // Catches the first fish of the list the net at (x, y) covers; `reach` is the right edge of
  // the box of a fish swimming across.
  bool CatchIn(std::vector<FishRecord>& fish, int32_t x, int32_t y, int32_t reach);
  void StepFarFish();
  void StepNearFish(std::vector<FishRecord>& fish, int32_t across, int32_t upDown);
  bool RunClock();
  void DrawFish();
  void DrawNets();

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> waterfall_, cursor_, cursor2_, hand_, throwNet_, tableBack_, table_,
      fishLeft_, fishLeft2_, red_, yellow_, green_, fullNet_, emptyNet_, snow_, far_, near_,
      near2_;
};

void RegisterCatchFishGame(HostedGameTable& table);
