/*
 * Runs the bomb-dodging training as a hosted game. Each tick Run moves the sea and bombs, steps
 * the countdown, advances either the jump or the swimming shark, and then tests for hits. The
 * mouse handlers only set a target or start a jump, which later ticks carry out. At zero, Finish
 * freezes the scene and reports the total; the result stays on screen for a while before the host
 * is asked to end the game.
 */
#include "games/shark/shark_training.h"

#include <algorithm>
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
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr int32_t kTrainingGame = 57;
constexpr int32_t kTrainingSeconds = 30;
constexpr uint32_t kTrainingEndDelayMs = 3000;
// The countdown drops one a step (a step each second or more), so a stall costs one second.
constexpr uint8_t kTrainingCountdownMode = 1;
constexpr uint32_t kTrainingJumpFrameMs = 100;
constexpr int32_t kBombWidth = 28, kBombHeight = 25;
constexpr uint8_t kTrainingBombHit = 10, kTrainingOver = 11;
constexpr GameTextStyle kTrainingHitsLook{true, 0, 0x07FF, 0, 640, 20};

}  // namespace

// The initialisers run in the order the members are declared, so Archive must stay declared ahead
// of the pictures and units that load from it.
TWex_TrainShark::TWex_TrainShark(int32_t colour)
    : Archive(OpenOptionalArchive(kWexGameArchive)),
      FramePicture(LoadGameSprite(Archive.get(), "F_S_BF")),
      Sea(Archive.get(), "F_S_Shoal", 3, SharkGameOwner::kTraining),
      Shark(Archive.get(), SharkPictureName(colour), 8, SharkGameOwner::kTraining),
      Countdown(Archive.get(), kTrainingCountdownMode) {
  Sea.Place(85, 0, 630, 470, 1, TWex_GameUnit::kStill);
  Shark.Place(268, 243, 123, 50, 600, TWex_GameUnit::kFollow);
  JumpAnimation = MakeWexAni(Archive.get(), std::string(SharkPictureName(colour)) + "J", 16, 1);
  JumpAnimation->EndMode = 2;  // once
  JumpAnimation->OnEnd = [this] { EndJump(); };
  for (auto& bomb : Bombs) {
    bomb = std::make_unique<TWex_GameUnit>(Archive.get(), "f_S_Bomb", 1, SharkGameOwner::kTraining);
    bomb->Place(0, 0, kBombWidth, kBombHeight, 1, TWex_GameUnit::kSlideRight);
    bomb->Visible = false;
  }
  Countdown.SetBounds(400, 235, 55, 55);
  Countdown.Start(kTrainingSeconds);
}

TWex_TrainShark::~TWex_TrainShark() = default;

void TWex_TrainShark::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  Run();
}

void TWex_TrainShark::Run() {
  Sea.Move();
  if (!Ended) SpawnBombs();
  Countdown.Tick();
  if (Jumping) {
    JumpAnimation->Step();
  } else {
    Shark.Move();
  }
  if (Countdown.Value == 0) {
    // The first tick at zero calls Finish; later ones wait until more than 3000 ms have passed
    // since EndTime. The return after EndHostedGame keeps this object from being used once its end
    // was requested.
    if (Ended && MainLoopClock - EndTime > kTrainingEndDelayMs) {
      EndHostedGame();
      return;
    }
    if (!Ended) Finish();
  }
  // A jumping shark passes over bombs, and after Finish no hit may be added to the total already
  // sent.
  if (Jumping || HitsLocked) return;
  for (auto& bomb : Bombs) {
    if (!bomb->Visible ||
        !HitsShark(Rect{bomb->X, bomb->Y, bomb->X + kBombWidth, bomb->Y + kBombHeight}))
      continue;
    bomb->Visible = false;
    Reach<ChatPort>().AddNotice("误触炸弹", 0);
    SendSharkRequest(kTrainingBombHit);
    ++Hits;
    // Frees the place in the count, so SpawnBombs sees fewer than allowed and can launch this slot
    // again.
    --ActiveBombs;
  }
}

// The shark's box loses 10 pixels at the top and bottom, so its height of 50 leaves a band of 30
// that bombs can touch.
bool TWex_TrainShark::HitsShark(const Rect& rect) const {
  return CornerInside(
      rect, Rect{Shark.X, Shark.Y + 10, Shark.X + Shark.Width, Shark.Y + Shark.Height - 10});
}

void TWex_TrainShark::SpawnBombs() {
  const int32_t secondsLeft = Countdown.Value;
  // 6 bombs at the start, 21 at the end; faster as time runs out.
  const int32_t allowed = std::clamp((40 - secondsLeft) / 2 + 1, 0, kBombCount);
  // Integer division makes steps: 2 from 30 seconds left, 3 from 25 and 4 from 10. The value is
  // handed over at launch, so bombs already under way are not given the new one.
  const int32_t speed = (40 - secondsLeft) / 15 + 2;
  if (ActiveBombs != allowed) {
    for (int32_t i = 0; i < allowed; ++i) {
      TWex_GameUnit& bomb = *Bombs[size_t(i)];
      // A free slot launches only when its draw is 0, which spreads the entries over several ticks
      // instead of releasing all bombs together.
      if (bomb.Visible || SharedRandom(6) != 0) continue;
      const int32_t y = 45 + SharedRandom(330);
      const Rect entry{OriginX, y, OriginX + kBombWidth, y + kBombHeight};
      bool overlaps = false;
      for (int32_t j = 0; j < allowed && !overlaps; ++j) {
        const TWex_GameUnit& other = *Bombs[size_t(j)];
        overlaps = j != i && other.Visible &&
                   CornerInside(
                       entry, Rect{other.X, other.Y, other.X + kBombWidth, other.Y + kBombHeight});
      }
      // A bomb that would enter on top of a visible one is skipped; its slot stays free and tries
      // again on a later tick.
      if (overlaps) continue;
      bomb.Launch(OriginX, y, speed);
      ++ActiveBombs;
    }
  }
  for (auto& bomb : Bombs) bomb->Move();
}

void TWex_TrainShark::MouseMove(int32_t /*shift*/, int32_t x, int32_t y) {
  // Outside the play area the last target stays, and Finish stops the shark, after which the mouse
  // no longer steers.
  if (!PlayArea.Contains(x, y) || Shark.Stopped) return;
  Shark.TargetX = x;
  Shark.TargetY = y;
}

void TWex_TrainShark::MouseDown(int32_t button, int32_t /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  constexpr int32_t kRightButton = 1;
  if (button == kRightButton) RightMouseDown();
}

void TWex_TrainShark::RightMouseDown() {
  // A second press must not restart a running jump. Run does not move the shark meanwhile, so it
  // swims on from where it left.
  if (Jumping) return;
  Jumping = true;
  JumpAnimation->Start(Shark.X - JumpAnimation->FrameWidth / 2,
                       Shark.Y - JumpAnimation->FrameHeight / 2, kTrainingJumpFrameMs, 0);
}

void TWex_TrainShark::EndJump() {
  Jumping = false;
}

// Run calls this once, guarded by Ended, which also stops further spawning.
void TWex_TrainShark::Finish() {
  for (auto& bomb : Bombs) bomb->Stopped = true;
  Shark.Stopped = true;
  Ended = true;
  EndTime = MainLoopClock;
  HitsLocked = true;
  SendSharkRequest(kTrainingOver, std::string(1, char(uint8_t(Hits))));
}

void TWex_TrainShark::Draw() {
  Sea.Draw();
  for (const auto& bomb : Bombs) bomb->Draw();
  if (Jumping) {
    JumpAnimation->Update();
  } else {
    Shark.Draw();
  }
  Countdown.Draw();
  if (Ended) {
    char line[32];
    std::snprintf(line, sizeof line, "误触炸弹数:%d", Hits);
    DrawGameText(316, 235, line, kTrainingHitsLook);
  }
  // Drawn last so that the frame lies over the sea, the bombs and the texts.
  DrawWexPicture(FramePicture.get(), OriginX, OriginY);
}

void RegisterSharkTraining(HostedGameTable& table) {
  // The colour is read when a game is made, not at registration, so each training uses the pet's
  // colour at that moment.
  table.makers[kTrainingGame] = [](int32_t) {
    return std::make_unique<TWex_TrainShark>(Reach<ShellPort>().PetShark().colour);
  };
}
