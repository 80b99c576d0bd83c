/*
 * Runs the two-board puzzle, with Tick changing the boards and Draw showing them. On a tick the
 * computer moves, the speed and the rising rows are updated, the balls fall, and each board takes
 * one step of its cycle: fall and land, clear with pauses while chains continue, then spawn the
 * next ball. A large group on one board pushes grey rows into the other. Draw also computes
 * elapsed, which RiseRows reads, so rising rows depend on both calls.
 */
#include "games/action/ball_puzzle.h"

#include <string>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "gfx/sound_form.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The rise interval is in milliseconds, but kBallRiseStart is in seconds, like elapsed.
constexpr uint32_t kBallClearPause = 300, kBallRiseInterval = 60000, kBallRiseStart = 120;
constexpr uint32_t kBallBlink = 300, kBurstStep = 150;
constexpr int32_t kBallEndTicks = 30;
constexpr int32_t kKeyLeft = 37, kKeyRight = 39, kKeyDown = 40;

// The speed levels by the time since the start: fall step, fall interval, computer move interval.
struct BallSpeed {
  uint32_t upTo;
  uint8_t step;
  uint16_t fallInterval, moveInterval;
};
// The first row whose upTo is not yet passed applies, so exactly 60000 ms is still the first
// level; UINT32_MAX makes the last row match whatever the time.
constexpr BallSpeed kBallSpeeds[] = {
    {60000, 1, 150, 500}, {120000, 5, 100, 300}, {180000, 10, 70, 200}, {UINT32_MAX, 12, 50, 190}};

uint8_t RandomBallColour() {
  return uint8_t(SharedRandom(7) + 1);
}

// The ball picture of colour c: "MB00" and c (1, 2) or c + 1 (3-9) in the third sheet archive,
// "MB0" and c in the fourth (the grey colour 10).
std::unique_ptr<Twb_Mem8bit> LoadBallPicture(uint8_t colour) {
  const bool third = colour >= 1 && colour <= 9;
  const std::unique_ptr<Twb_MrgFile> archive =
      OpenOptionalArchive(third ? "Pic\\VornGame3.mrg" : "Pic\\VornGame4.mrg");
  const std::string name = third ? "MB00" + std::to_string(colour <= 2 ? colour : colour + 1)
                                 : "MB0" + std::to_string(colour);
  return LoadGameSprite(archive.get(), name);
}

void DrawBallText(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t width,
                  int32_t lineHeight = 14, bool large = true) {
  DrawGameText(x, y, text, GameTextStyle{large, 0, colour, 0, width, lineHeight});
}

int32_t Digits(int32_t n) {
  return int32_t(std::to_string(n).size());
}

}  // namespace

Tvwo_MagicBall::Tvwo_MagicBall(uint8_t human) : humanBoard(human) {
  const std::unique_ptr<Twb_MrgFile> backgrounds = OpenOptionalArchive("Pic\\VornGB3.mrg");
  background_ = LoadGameJpeg(backgrounds.get(), "MB000");
  // Reset sets neither positions nor colours, so both are filled in below. It also leaves
  // computerOn false, which RegisterBallPuzzle turns on after construction.
  Reset();
  for (int32_t b = 0; b < 2; ++b) {
    boards[size_t(b)].left = kOriginX + (b == 0 ? 70 : 367);
    boards[size_t(b)].top = kOriginY + 38;
  }
  for (BallBoard& board : boards) {
    board.fallingColour = RandomBallColour();
    board.fallingShown = true;
    board.nextColour = RandomBallColour();
    board.nextShown = true;
  }
  PlayMusic("Fight");
}

// Without a SceneCtrl the music just stops; otherwise one of two tracks starts, chosen by the
// scene's music kind, and musicKind is stored to match.
Tvwo_MagicBall::~Tvwo_MagicBall() {
  StopMusic();
  if (!SceneCtrl) return;
  const bool sceneKind = SceneCtrl->GetMusicKind() == 2;
  PlayMusic(sceneKind ? "SCENE1" : "BAK001");
  SceneCtrl->musicKind = sceneKind ? 2 : 1;
}

void Tvwo_MagicBall::Reset() {
  for (BallBoard& board : boards) {
    board.column = 3;
    board.offset = 0;
    board.fallInterval = 150;
    board.fallStep = 1;
    board.lastFall = wb_NowTime;
    board.state = BallBoard::kFalling;
    board.head = board.tail = board.toExpand = 0;
    board.score = 0;
  }
  phase = kPlaying;
  outcome = kUndecided;
  startTime = lastRise = wb_NowTime;
  computer.lastMove = computer.lastDrop = wb_NowTime;
  computerOn = false;
  sound = BallSound{};
  endSoundAllowed = true;
}

// Gives -1 while playing, 1 when the left board lost and 0 otherwise. If both boards were found at
// the top in the same check, the score decides, and a tie gives 0.
int32_t Tvwo_MagicBall::EndTest() const {
  if (phase != kOver) return -1;
  if (outcome == kPlayerTop) return 1;
  if (outcome == kComputerTop) return 0;
  return boards[1].score > boards[0].score ? 1 : 0;
}

void Tvwo_MagicBall::UpdateSpeed() {
  const uint32_t since = wb_NowTime - startTime;
  for (const BallSpeed& speed : kBallSpeeds) {
    if (since > speed.upTo) continue;
    for (BallBoard& board : boards) {
      board.fallStep = speed.step;
      board.fallInterval = speed.fallInterval;
    }
    computer.moveInterval = speed.moveInterval;
    return;
  }
}

// lastRise begins at the game's start, so when elapsed first exceeds 120 the interval has long
// passed: the first rise comes at about 121 seconds, later ones a little over 60 seconds apart.
void Tvwo_MagicBall::RiseRows() {
  if (phase != kPlaying || elapsed <= kBallRiseStart || wb_NowTime - lastRise <= kBallRiseInterval)
    return;
  for (BallBoard& board : boards) board.RaiseColumns(kBallColumns);
  lastRise = wb_NowTime;
}

void Tvwo_MagicBall::LandingStep(int32_t a) {
  BallBoard& board = boards[size_t(a)];
  // Sets the end sound again on each tick until PlayPendingSound has played one and withdrawn
  // endSoundAllowed, so it does not repeat.
  if (phase == kOver) {
    board.fallingShown = false;
    if (endSoundAllowed) sound.Set(outcome == kComputerTop ? "sg17" : "800901", 1);
    return;
  }
  // Row 0 of both boards is checked before landing, so a ball resting there ends the game at the
  // next LandingStep of either board, not in the one that placed it.
  for (int32_t col = 0; col < kBallColumns; ++col) {
    const bool left = boards[0].Holds(0, col), right = boards[1].Holds(0, col);
    if (!left && !right) continue;
    outcome = left && right ? kBothTop : (left ? kPlayerTop : kComputerTop);
    phase = kOver;
    return;
  }
  const int32_t row = board.LandingRow();
  // For row 9 the ball lands at offset 225 or more; overshoot does no harm, because the ball is
  // stored by row and not by offset.
  if (board.offset < row * kBallCell) return;
  board.fallingShown = false;
  BallCell& cell = board.At(row, board.column);
  cell.colour = board.fallingColour;
  cell.occupied = true;
  cell.look = 1;
  sound.Set("sg19", 1);
  // The ball must already be in its cell, since the search starts from that cell's colour. A
  // removal leads to the pause and the chain scan; otherwise the next tick spawns.
  if (SearchBallGroup(board, boards[size_t(1 - a)], row, board.column, sound, wb_NowTime)) {
    board.state = BallBoard::kClearing;
    board.clearStart = wb_NowTime;
  } else {
    board.state = BallBoard::kNeedsBall;
  }
}

void Tvwo_MagicBall::Spawn(BallBoard& board) {
  board.column = SharedRandom(kBallColumns);
  board.offset = 0;
  // nextColour must move to the falling ball before it is drawn anew, or the ball would not match
  // the preview.
  board.fallingColour = board.nextColour;
  board.fallingShown = true;
  board.nextColour = RandomBallColour();
  board.state = BallBoard::kFalling;
}

// repeat counts ticks, so a sound set with 2 is started on two ticks running unless another
// replaces it.
void Tvwo_MagicBall::PlayPendingSound() {
  if (sound.repeat <= 0) return;
  if (!sound.name.empty()) PlaySound(sound.name, true);
  --sound.repeat;
  if (phase == kOver) endSoundAllowed = false;
}

void Tvwo_MagicBall::Tick(int32_t /*mouseX*/, int32_t /*mouseY*/) {
  if (computerOn && phase == kPlaying) ComputerStep(boards[1], computer, wb_NowTime);
  UpdateSpeed();
  RiseRows();
  for (BallBoard& board : boards) {
    if (wb_NowTime - board.lastFall <= board.fallInterval) continue;
    if (board.offset < kBallFloor) board.offset += board.fallStep;
    board.lastFall = wb_NowTime;
  }
  for (int32_t a = 0; a < 2; ++a) {
    BallBoard& board = boards[size_t(a)];
    if (board.state == BallBoard::kFalling) {
      LandingStep(a);
    } else if (board.state == BallBoard::kClearing) {
      if (wb_NowTime - board.clearStart <= kBallClearPause) continue;
      // Each removal restarts the 300 ms pause, so a chain clears one group at a time until a scan
      // finds none.
      if (ScanBallChains(board, boards[size_t(1 - a)], sound, wb_NowTime)) {
        board.clearStart = wb_NowTime;
      } else {
        board.state = BallBoard::kNeedsBall;
      }
    } else if (board.state == BallBoard::kNeedsBall) {
      Spawn(board);
    }
  }
  PlayPendingSound();
  if (phase != kOver) return;
  if (endTicks > kBallEndTicks) {
    EndHostedGame();
    return;
  }
  ++endTicks;
}

bool Tvwo_MagicBall::ReusedFor(int32_t game) {
  if (game != 20) return false;
  computerOn = true;
  return true;
}

void Tvwo_MagicBall::KeyDown(int32_t& key, int32_t /*shift*/) {
  BallBoard& board = boards[humanBoard];
  // The bound is tested before MoveAllowed, which indexes the cells with the column it gets.
  if (key == kKeyLeft && board.column > 0 && board.MoveAllowed(board.column - 1)) --board.column;
  if (key == kKeyRight && board.column < kBallColumns - 1 && board.MoveAllowed(board.column + 1))
    ++board.column;
  if (key == kKeyDown && board.offset < kBallFloor) {
    board.offset += 10;
    ++board.score;
  }
}

const Twb_Mem8bit* Tvwo_MagicBall::BallPicture(uint8_t colour) {
  // Loaded on first use and kept; the game owns the picture and callers only borrow the pointer.
  std::unique_ptr<Twb_Mem8bit>& picture = balls_[colour];
  if (!picture) picture = LoadBallPicture(colour);
  return picture.get();
}

const Twb_Mem8bit* Tvwo_MagicBall::BurstPicture(uint8_t colour) {
  std::unique_ptr<Twb_Mem8bit>& picture = bursts_[colour];
  if (!picture) {
    const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("Pic\\VornGame3.mrg");
    picture = LoadGameSprite(archive.get(), "MB01" + std::to_string(colour));
  }
  return picture.get();
}

// Look 1 the top cell, 2 the bottom one, 3 the two in turn every 300 ms.
void Tvwo_MagicBall::DrawBall(uint8_t colour, BallCell& cell, int32_t x, int32_t y) {
  const Twb_Mem8bit& picture = *BallPicture(colour);
  int32_t half = 1;
  if (cell.look == 1) half = 0;
  if (cell.look == 3) {
    if (wb_NowTime - cell.frameTime > kBallBlink) {
      cell.frame = cell.frame == 1 ? 2 : 1;
      cell.frameTime = wb_NowTime;
    }
    half = cell.frame - 1;
  }
  const int32_t h = picture.Height / 2;
  DrawPicture(picture, Rect{0, half * h, picture.Width, (half + 1) * h}, x, y);
}

void Tvwo_MagicBall::DrawBursts(BallBoard& board) {
  for (int32_t i = 0; i <= board.burstIndex && i < kBallBursts; ++i) {
    BallBurst& burst = board.bursts[size_t(i)];
    if (!burst.active) continue;
    const Twb_Mem8bit& picture = *BurstPicture(burst.colour);
    const int32_t h = picture.Height / 6;
    if (picture.Pixels && FramePic && FramePic->Pixels) {
      const Rect cell{0, (burst.frame - 1) * h, picture.Width, burst.frame * h};
      FramePic->DrawAdditiveRectTo(burst.x, burst.y, picture, cell, 1);
    }
    if (wb_NowTime - burst.frameTime <= kBurstStep) continue;
    burst.frameTime = wb_NowTime;
    // Six frames of just over 150 ms each make a burst last about 0.9 seconds before it is
    // switched off.
    if (++burst.frame > 6) {
      burst.frame = 1;
      burst.active = false;
    }
  }
}

void Tvwo_MagicBall::DrawTexts() {
  if (phase == kPlaying) elapsed = (wb_NowTime - startTime) / 1000;
  const int32_t seconds = Digits(int32_t(elapsed));
  // Each digit is 14 wide, so two digits take 28 and start 36 into the 101-wide field.
  DrawBallText(kOriginX + 275 + (101 - 14 * seconds) / 2, kOriginY + 443, std::to_string(elapsed),
               0xFFE0, 14 * seconds);
  const int32_t scoreLefts[2] = {115, 416};
  for (int32_t b = 0; b < 2; ++b) {
    const int32_t score = boards[size_t(b)].score;
    // Right-aligned in ten places of 12: a score of 300 starts 84 in.
    DrawBallText(kOriginX + scoreLefts[b] + (10 - Digits(score)) * 12, kOriginY + 450,
                 std::to_string(score), 0x07FF, 120);
  }
  DrawBallText(kOriginX + 100, kOriginY, "请使用键盘的左右键控制球的方向，向下键加速球的落下速度",
               0xFFE0, 648, 12, false);
  if (phase != kOver) return;
  bool win = outcome == kComputerTop, lose = outcome == kPlayerTop;
  // Agrees with EndTest, except that a tie is shown as a draw here and counts as 0 there.
  if (outcome == kBothTop) {
    win = boards[0].score > boards[1].score;
    lose = boards[1].score > boards[0].score;
  }
  if (win) {
    DrawBallText(kOriginX + 270, kOriginY + 113, "You Win!", 0xFFE0, 112);
  } else if (lose) {
    DrawBallText(kOriginX + 263, kOriginY + 120, "You Lose!", 0xF800, 126);
  } else {
    DrawBallText(kOriginX + 270, kOriginY + 113, "不分胜负", 0xFFE0, 112);
  }
}

void Tvwo_MagicBall::Draw() {
  if (background_->Pixels) DrawWholePicture(*background_, kOriginX, kOriginY, false);
  for (int32_t row = 0; row < kBallRows; ++row) {
    for (int32_t col = 0; col < kBallColumns; ++col) {
      for (BallBoard& board : boards) {
        BallCell& cell = board.At(row, col);
        if (cell.occupied)
          DrawBall(cell.colour, cell, board.left + col * kBallCell, board.top + row * kBallCell);
      }
    }
  }
  // A default cell has look 2, which DrawBall does not change, so one cell serves the falling and
  // the next balls.
  BallCell settled;
  for (BallBoard& board : boards) {
    if (board.fallingShown)
      DrawBall(board.fallingColour, settled, board.left + board.column * kBallCell,
               board.top + board.offset);
  }
  const int32_t nextLefts[2] = {12, 601};
  for (int32_t b = 0; b < 2; ++b) {
    if (boards[size_t(b)].nextShown)
      DrawBall(boards[size_t(b)].nextColour, settled, kOriginX + nextLefts[b], kOriginY + 67);
  }
  for (BallBoard& board : boards) DrawBursts(board);
  DrawTexts();
}

void RegisterBallPuzzle(HostedGameTable& table) {
  table.makers[20] = [](int32_t) {
    // The human plays the left board, index 0, because ComputerStep is given board 1.
    auto game = std::make_unique<Tvwo_MagicBall>(0);
    game->computerOn = true;
    return game;
  };
}
