/*
 * Runs a catching game: things fall, and the shark follows the pointer to catch them until a
 * countdown from 60 reaches 0. Run moves the units, steps the countdown and fills free slots in
 * Items, where Visible marks a slot in use. Draw paints the scene and also calls Catch, so scoring
 * happens only when a frame is drawn. At 0 Finish freezes the units and sends the score, and Run
 * ends the hosted game after a further delay.
 */
#include "games/shark/shark_feeding.h"

#include <cstdio>
#include <string>

#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/board/sheet_animation.h"
#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/shark/shark_requests.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"

namespace {

constexpr int32_t kFeedingGame = 58;
constexpr int32_t kFeedingSeconds = 60;
constexpr uint32_t kFeedingEndDelayMs = 3000;
// The countdown drops one a step (a step each second or more), so a stall costs one second.
constexpr uint8_t kFeedingCountdownMode = 1;
constexpr uint32_t kFeedingSpawnGapMs = 100;
constexpr uint8_t kFeedingCaught = 14, kFeedingOver = 15;
constexpr int32_t kFeedingBombKind = 4, kFeedingBombCost = 10;
constexpr uint8_t kFeedingMouthFrame = 2;
constexpr GameTextStyle kFeedingResultLook{true, 1, 0xFE04, 0, 640, 20};
constexpr GameTextStyle kFeedingScoreLook{true, 1, 0xF800, 0, 640, 20};

// The falling things by kind 1..4, and the kind of each draw r = 1..9.
constexpr struct {
  const char* picture;
  int32_t width, height, score;
} kFeedingKinds[] = {{"F_S_Leg", 43, 95, 1},
                     {"F_S_Fish", 26, 73, 3},
                     {"F_S_Meet", 40, 40, 5},
                     {"F_S_BombB", 42, 37, -kFeedingBombCost}};
// Of the nine draws, three give kind 1, two kind 2, one kind 3 and three kind 4, the bomb.
constexpr uint8_t kFeedingKindOfDraw[9] = {1, 1, 1, 2, 2, 3, 4, 4, 4};

// How many slots may fall and how fast, by the seconds left.
struct FeedingPace {
  int32_t allowed, speed;
};
FeedingPace FeedingPaceAt(int32_t secondsLeft) {
  if (secondsLeft > 40) return {3, 2 + SharedRandom(3)};
  // The bounds are exclusive: exactly 40 seconds left falls here, and exactly 20 in the last band.
  if (secondsLeft > 20) return {4, 3 + SharedRandom(3)};
  return {5, 4 + SharedRandom(3)};
}

}  // namespace

TWex_SharkGame::TWex_SharkGame()
    : Archive(OpenOptionalArchive(kWexGameArchive)),
      FramePicture(LoadGameSprite(Archive.get(), "F_S_BF")),
      BackPicture(LoadGameSprite(Archive.get(), "F_S_GetBack")),
      Shark(Archive.get(), "A_S_Get", 8, SharkGameOwner::kFeeding),
      Countdown(Archive.get(), kFeedingCountdownMode) {
  Shark.Place(315, 322, 116, 136, 400, TWex_GameUnit::kFollowAcross);
  for (auto& item : Items) {
    // The slots start without a picture; Spawn gives each its picture and size when it is used.
    item = std::make_unique<TWex_GameUnit>(Archive.get(), "", 1, SharkGameOwner::kFeeding);
    item->Kind = TWex_GameUnit::kFall;
  }
  Countdown.SetBounds(400, 235, 55, 55);
  Countdown.Start(kFeedingSeconds);
}

TWex_SharkGame::~TWex_SharkGame() = default;

void TWex_SharkGame::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  Run();
}

void TWex_SharkGame::Run() {
  if (!Ended) {
    Shark.Move();
    Countdown.Tick();
    SpawnItems();
    for (auto& item : Items) item->Move();
  }
  if (Countdown.Value != 0) return;
  if (Ended && MainLoopClock - EndTime > kFeedingEndDelayMs) {
    EndHostedGame();
    return;
  }
  // Reached once, since Finish sets Ended; later passes only wait out the delay.
  if (!Ended) Finish();
}

void TWex_SharkGame::SpawnItems() {
  const uint32_t now = MainLoopClock;
  // The gap counts from the last thing spawned. A pass that finds no place leaves LastSpawnTime
  // alone, so the next pass may try again at once.
  if (now - LastSpawnTime < kFeedingSpawnGapMs) return;
  FeedingPace pace = FeedingPaceAt(Countdown.Value);
  // Takes the first free slot whose draw finds room and returns, so at most one thing starts in a
  // pass.
  for (int32_t i = 0; i < pace.allowed; ++i) {
    TWex_GameUnit& item = *Items[size_t(i)];
    if (item.Visible) continue;
    // A raised speed holds for the rest of the pass.
    if (SharedRandom(6) == 0) pace.speed += SharedRandom(3);
    const uint8_t kind = kFeedingKindOfDraw[SharedRandom(9)];
    const auto& thing = kFeedingKinds[kind - 1];
    // The random range shrinks by the thing's width to keep its right edge in bounds: for the leg,
    // 43 wide, it is 557.
    const int32_t x = OriginX + 12 + SharedRandom(600 - thing.width);
    // The slot's size is still that of what it held last.
    const Rect entry{x, 12, x + item.Width, 12 + item.Height};
    bool overlaps = false;
    for (int32_t j = 0; j < pace.allowed && !overlaps; ++j) {
      const TWex_GameUnit& other = *Items[size_t(j)];
      overlaps = j != i && other.Visible && CornerInside(entry, other.Bounds());
    }
    // The next free slot tries again with a new draw of kind and place.
    if (overlaps) continue;
    item.Spawn(Archive.get(), x, 12, thing.width, thing.height, pace.speed, thing.picture);
    // Tag carries the kind to Catch, which looks up the score by it and reports it.
    item.Tag = kind;
    LastSpawnTime = now;
    return;
  }
}

bool TWex_SharkGame::TouchesMouth(const Rect& rect) const {
  // With Shark.X 315 and Shark.Y 322 the mouth spans x 340 to 390 and y 342 to 362.
  return CornerInside(rect, Rect{Shark.X + 25, Shark.Y + 20, Shark.X + 75, Shark.Y + 40});
}

void TWex_SharkGame::Catch() {
  for (auto& item : Items) {
    if (!item->Visible || !TouchesMouth(item->Bounds())) continue;
    // Hiding the thing frees its slot for SpawnItems and keeps the next frame from counting it
    // twice.
    item->Visible = false;
    // The tag indexes the score table less one, so a value outside 1 to 4 must not get that far.
    if (item->Tag < 1 || item->Tag > 4) continue;
    const int32_t score = kFeedingKinds[item->Tag - 1].score;
    // A bomb never takes the score below 0.
    Score = Score + score < 0 ? 0 : Score + score;
    // The server gets the kind of each catch as one byte; the total follows in Finish.
    SendSharkRequest(kFeedingCaught, std::string(1, char(item->Tag)));
    Shark.Frame = kFeedingMouthFrame;
  }
}

void TWex_SharkGame::MouseMove(int32_t /*shift*/, int32_t x, int32_t y) {
  // Sets only a goal, which Shark.Move takes up in Run. With the pointer outside the play area the
  // last goal stays.
  if (PlayArea.Contains(x, y) && !Shark.Stopped) Shark.TargetX = x;
}

void TWex_SharkGame::Finish() {
  Won = Score >= kWinningScore;
  if (Won) {
    ResultAnimation = MakeWexAni(Archive.get(), "A_S_Win", 8, 1);
    ResultAnimation->Start(283, 191, 300, 0);
  } else {
    ResultAnimation = MakeWexAni(Archive.get(), "A_S_Lost", 1, 1);
    ResultAnimation->Start(283, 191, 2400, 0);
  }
  SendSharkRequest(kFeedingOver, std::string(1, char(uint8_t(Score))));
  // Run reaches its delay test only while Value is 0, so the countdown is held there.
  Countdown.Value = 0;
  Countdown.Running = false;
  for (auto& item : Items) item->Stopped = true;
  Shark.Stopped = true;
  // Ended stops the moves and spawns in Run and switches Draw to the result; EndTime starts the
  // wait of 3000 ms.
  Ended = true;
  EndTime = MainLoopClock;
}

void TWex_SharkGame::Draw() {
  DrawWexPicture(BackPicture.get(), OriginX, OriginY);
  if (!Ended) {
    Shark.Draw();
    for (const auto& item : Items) item->Draw();
    Countdown.Draw();
    // Comes after the items are drawn, so a caught thing still shows in this frame and is gone
    // from the next.
    Catch();
  }
  // Painted over the units so that they pass behind it; the texts come later to stay on top.
  DrawWexPicture(FramePicture.get(), OriginX, OriginY);
  char line[32];
  if (Ended) {
    DrawGameText(352, 150, Won ? "游戏胜利" : "游戏失败", kFeedingResultLook);
    std::snprintf(line, sizeof line, "得到%d分", Score);
    DrawGameText(352, 350, line, kFeedingResultLook);
    if (ResultAnimation) ResultAnimation->Update();
  } else {
    std::snprintf(line, sizeof line, "%d", Score);
    DrawGameText(OriginX + 20, OriginY + 20, line, kFeedingScoreLook);
  }
}

void RegisterSharkFeeding(HostedGameTable& table) {
  // Each call builds a new game with its own countdown.
  table.makers[kFeedingGame] = [](int32_t) { return std::make_unique<TWex_SharkGame>(); };
}
