/*
 * Runs a timed catching game whose simulation and drawing share one state. The mouse handlers just
 * record presses and releases; Run hands them to the creatures of the current wave, which are
 * grabbed, carried, released or moved between linked holes. DrawAt does more than paint: it counts
 * the seconds, turns the animation frames and starts the next wave once every member has arrived
 * or been delivered. Run and DrawAt therefore have to alternate, since the clock stands still
 * without drawing and creature 0 measures its steps from the last draw.
 */
#include "games/action/poison_catch.h"

#include <cmath>
#include <cstdio>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "games/action/game_end.h"
#include "games/action/play_area_frame.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/play_area.h"
#include "gfx/mouse_over.h"
#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/cursor_table.h"

namespace {

// x and y mark where a creature's centre stands, in play-area coordinates. Holes are numbered from
// 1, so hole n is entry n - 1. The links run both ways; a new one also needs two cases in
// PassedMidway and a check of the facing rule in PickTarget.
struct PoisonHole {
  int32_t x, y;
  uint8_t next[4];  // 0 ends the row
};
constexpr PoisonHole kPoisonHoles[] = {{103, 155, {2, 3}},
                                       {508, 23, {1, 3}},
                                       {293, 225, {1, 2, 4, 5}},
                                       {132, 405, {3, 5}},
                                       {580, 317, {3, 4}}};

struct PoisonKind {
  // Travel is milliseconds * speed * 0.007 pixels, so 40 means 280 pixels a second.
  uint16_t speed;
  int32_t leftRow, rightRow;
  Rect box;  // offset and size as left, top, width, height
  uint32_t pauseMs;  // creatures 1 and 2 pause once per wave
};
constexpr PoisonKind kPoisonKinds[] = {{40, 120, 180, {6, 6, 55, 35}, 0},
                                       {38, 0, 60, {17, 16, 54, 31}, 300},
                                       {40, 360, 420, {24, 19, 34, 29}, 150},
                                       {42, 240, 300, {17, 21, 57, 24}, 0},
                                       {44, 480, 540, {13, 24, 58, 19}, 0}};

// Drawing from this string weights the wanted creature: 0 appears nine times in 25, 1 seven times,
// 2 four, 3 three and 4 twice, so creatures worth more points are asked for less often.
constexpr const char* kPoisonLayout = "0113001234012000123401210";
constexpr Rect kPoisonJarBox{235, 370, 340, 464};
constexpr int32_t kPoisonFrameWidth = 92, kPoisonFrameHeight = 60;
constexpr int32_t kPoisonHalfWidth = 46, kPoisonHalfHeight = 30;
constexpr uint32_t kPoisonClosingMs = 3000, kPoisonHopPauseMs = 251;
constexpr int32_t kPoisonSeconds = 60;
constexpr GameTextStyle kPoisonScoreLook{false, 0, 0xFFFF, 0x001F, 300, 20};
constexpr GameTextStyle kPoisonEndLook{true, 0, 0xFFFF, 0xF800, 300, 20};
constexpr int32_t kPoisonScenery[5][2] = {{114, 69}, {210, 62}, {438, 15}, {100, 221}, {476, 221}};

// The move of one axis by the leg's share d of the vector (vx, vy) of length len.
int32_t PoisonShare(int32_t v, float d, float len) {
  // Truncates the size and puts the sign back afterwards, so both directions round towards zero: v
  // = -132, d = 100, len = 426 gives 30.98, hence -30. len must not be zero.
  const int32_t part = int32_t(std::fabs(float(v) * d) / len);
  return v > 0 ? part : v < 0 ? -part : 0;
}

// Creature 0's hop lift for the moment h: h itself and its vertical share.
int32_t PoisonLift(int32_t vy, float h, float len) {
  return int32_t(h) + int32_t(std::fabs(float(vy) * h) / len);
}

}  // namespace

TPoison::TPoison() {
  const uint32_t now = wb_NowTime;
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB.mrg");
    background_ = LoadGameJpeg(backs.get(), "PoisonBG");
    const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame.mrg");
    creatureSheet_ = LoadGameSprite(sprites.get(), "Poison01");
    scenery_ = LoadGameSprite(sprites.get(), "Poison02");
    jar_ = LoadGameSprite(sprites.get(), "Poison03");
    toolSheet_ = LoadGameSprite(sprites.get(), "Poison04");
    upDown_ = LoadGameSprite(sprites.get(), "UDframe");
    leftRight_ = LoadGameSprite(sprites.get(), "LRframe");
  }
  board_.x = 84;
  board_.y = 14;
  for (int32_t i = 0; i < 5; ++i) {
    PoisonCreature& c = creatures[size_t(i)];
    // The hole is set first because PickTarget reads it. Creatures start hidden until NewWave
    // uncovers the ones it picks.
    c.hole = uint8_t(1 + SharedRandom(5));
    const PoisonHole& hole = kPoisonHoles[c.hole - 1];
    c.homeX = int16_t(hole.x);
    c.homeY = int16_t(hole.y);
    c.x = hole.x - kPoisonHalfWidth;
    c.y = c.drawnY = hole.y - kPoisonHalfHeight;
    c.legStartX = c.x;
    c.legStartY = c.y;
    PickTarget(i);
    c.number = uint8_t(i + 1);
    c.speed = kPoisonKinds[i].speed;
    c.legStartTime = c.pauseStart = now;
  }
  hopPhase_ = now;
  NewWave();
  // wanted is still 0 here and PickWanted refuses a repeat, so the first creature asked for is
  // never 0.
  PickWanted();
  secondTick_ = timeUp_ = frameTime_ = jarTime_ = toolTime_ = now;
  // The tool drawn at the pointer stands for it while the game runs.
  platform::SetPointerHidden(true);
}

TPoison::~TPoison() {
  platform::SetPointerHidden(false);
}

void TPoison::PickTarget(int32_t index) {
  PoisonCreature& c = creatures[size_t(index)];
  const PoisonHole& from = kPoisonHoles[c.hole - 1];
  for (;;) {
    const uint8_t drawn = uint8_t(1 + SharedRandom(5));
    bool inRow = false;
    for (uint8_t next : from.next) inRow = inRow || (next != 0 && next == drawn);
    if (!inRow) continue;
    c.targetHole = drawn;
    break;
  }
  c.targetX = kPoisonHoles[c.targetHole - 1].x;
  c.targetY = kPoisonHoles[c.targetHole - 1].y;
  // Facing follows from the map: holes 2 and 5 lie to the right of their neighbours, 1 and 4 to
  // the left, and 3 has 1 and 4 on its left.
  bool left = c.hole == 2 || c.hole == 5;
  if (c.hole == 3) left = c.targetHole == 1 || c.targetHole == 4;
  c.faceLeft = left;
  c.faceRight = !left;
}

// Collects one to four different digits. Repeats are thrown away because each creature arrives
// once: a doubled digit would keep waveDone below wave.size() and the wave would not end.
void TPoison::NewWave() {
  const int32_t count = 1 + SharedRandom(4);
  wave.clear();
  while (int32_t(wave.size()) < count) {
    const char digit = char('0' + SharedRandom(5));
    if (wave.find(digit) == std::string::npos) wave += digit;
  }
  waveDone = 0;
  for (char digit : wave) {
    PoisonCreature& c = creatures[size_t(digit - '0')];
    c.hidden = false;
    c.legStartTime = wb_NowTime;
  }
}

void TPoison::PickWanted() {
  for (;;) {
    // A draw of 0 is lifted to 1, which keeps the position within the 25 characters.
    const int32_t position = std::max(1, SharedRandom(26));
    const uint8_t digit = uint8_t(kPoisonLayout[position - 1] - '0');
    if (digit == wanted) continue;
    wanted = digit;
    return;
  }
}

// Tells whether the creature's centre is past about the middle of its leg. The key puts the hole
// it left first: from 1 to 2 makes 12, true once the centre passes x = 300, near the midpoint 305.
bool TPoison::PassedMidway(int32_t x, int32_t y, uint8_t target, uint8_t current) {
  const int32_t cx = x + kPoisonHalfWidth, cy = y + kPoisonHalfHeight;
  switch (current * 10 + target) {
    case 12: return cx > 300;
    case 21: return cx < 300;
    case 13: return cx > 208 || cy > 185;
    case 31: return cx < 208 || cy < 185;
    case 32: return cx > 387 || cy <= 160;
    case 23: return cx < 387 || cy > 161;
    case 34: return cx < 208 || cy > 328;
    case 43: return cx > 208 || cy < 328;
    case 35: return cx > 448 || cy > 298;
    case 53: return cx < 448 || cy < 298;
    case 45: return cx > 350;
    case 54: return cx < 350;
    default: return false;
  }
}

void TPoison::MouseDown(int32_t button, int32_t, int32_t x, int32_t y) {
  if (button != 0) return;
  pressX = x - kPlayAreaLeft;
  pressY = y - kPlayAreaTop;
  pressPending = true;
}

void TPoison::MouseUp(int32_t button, int32_t, int32_t x, int32_t y) {
  if (button != 0) return;
  releaseX = x - kPlayAreaLeft;
  releaseY = y - kPlayAreaTop;
  pressPending = false;
}

void TPoison::Tick(int32_t mouseX, int32_t mouseY) {
  Run(mouseX - kPlayAreaLeft, mouseY - kPlayAreaTop);
}

void TPoison::Draw() {
  DrawAt(::MouseX - kPlayAreaLeft, ::MouseY - kPlayAreaTop);
}

void TPoison::Run(int32_t, int32_t) {
  const uint32_t now = wb_NowTime;
  if (timeLeft < 1) {
    if (now - timeUp_ <= kPoisonClosingMs) return;
    EndHostedGame();
    return;
  }
  for (int32_t i = 0; i < 5; ++i) {
    if (wave.find(char('0' + i)) == std::string::npos) continue;
    StepCreature(i, now);
    if (!creatures[size_t(i)].hidden) PlayCreatureSound(i);
  }
  // Checked after the creatures had their turn, so a press that caught something shows as holding
  // and only a miss starts the empty closing.
  if (pressPending && heldIndex == kNone) {
    tool = kToolClosing;
    pressPending = false;
  } else if (holding) {
    tool = kToolHolding;
  } else {
    pressX = 0;
  }
  // Zero means no press or release, so a release is offered to the creatures during one tick only.
  pressY = releaseX = releaseY = 0;
  grabbedThisTick = false;
}

// 60 is divisible by 6, so creature 3 would sound from the first second without the check against
// kPoisonSeconds. Creatures 1 and 2 fall silent at their pause and stay so until their next wave,
// where the flag is cleared.
void TPoison::PlayCreatureSound(int32_t index) {
  const PoisonCreature& c = creatures[size_t(index)];
  const char* sound = nullptr;
  if (index == 0 && timeLeft % 4 == 0) sound = "sg14";
  if ((index == 1 || index == 2) && !c.pausing) sound = "sg20";
  if (index == 3 && timeLeft % 6 == 0 && timeLeft != kPoisonSeconds) sound = "sg15";
  if (index == 4 && timeLeft % 7 == 0 && timeLeft != kPoisonSeconds) sound = "sg10";
  if (sound) PlaySound(sound, true);
}

bool TPoison::TryGrab(int32_t index) const {
  const PoisonCreature& c = creatures[size_t(index)];
  // The box holds offset and size, so right and bottom are added as width and height: creature 3
  // at (100, 50) is caught between 117 and 174 across, 71 and 95 down. Creature 0 is caught where
  // its hop shows it.
  const Rect& b = kPoisonKinds[index].box;
  const int32_t top = (index == 0 ? c.drawnY : c.y) + b.top;
  return Rect{c.x + b.left, top, c.x + b.left + b.right, top + b.bottom}.Contains(pressX, pressY);
}

bool TPoison::TryJar(int32_t index) {
  const bool jarred = kPoisonJarBox.Contains(releaseX, releaseY) && index == wanted;
  if (jarred) PlaySound("sg08", false);
  heldIndex = kNone;
  tool = kToolOpen;
  holding = false;
  return jarred;
}

// Grabbing comes before releasing, so a press and a release that both fell between two ticks still
// take effect. grabbedThisTick lets one press take a single creature where several overlap, the
// lowest index first.
void TPoison::StepCreature(int32_t index, uint32_t now) {
  PoisonCreature& c = creatures[size_t(index)];
  if (c.hidden || c.delivered) return;
  if ((pressX != 0 || pressY != 0) && !c.held && !grabbedThisTick && TryGrab(index)) {
    c.held = holding = grabbedThisTick = true;
    heldIndex = uint8_t(index);
    tool = kToolHolding;
    PlaySound("sg06", false);
  }
  if (releaseX != 0 && releaseY != 0 && c.held) {
    c.held = false;
    if (TryJar(index)) return Deliver(index, now);
    LetGo(index, now);
  }
  if (c.held) return;
  if (index == 0 && c.pausing) {
    if (now - c.pauseStart < kPoisonHopPauseMs) return;
    c.pausing = false;
    hopPhase_ = now;
  }
  // pausing stays true after the wait, which keeps PassedMidway from starting another pause in the
  // same wave. While waiting, the leg restarts from the current spot at each tick, so standing
  // time is not turned into distance afterwards.
  if (index == 1 || index == 2) {
    if (!c.pausing && PassedMidway(c.x, c.y, c.targetHole, c.hole)) {
      c.pausing = true;
      c.pauseStart = now;
    }
    if (c.pausing && now - c.pauseStart < kPoisonKinds[index].pauseMs) {
      c.legStartX = c.x;
      c.legStartY = c.y;
      c.legStartTime = now;
      return;
    }
  }
  MoveCreature(index, now);
}

// Arrive also raises waveDone, so a delivery helps finish the wave just as reaching a hole does.
// Creature 3 adds 4 points.
void TPoison::Deliver(int32_t index, uint32_t now) {
  PoisonCreature& c = creatures[size_t(index)];
  Arrive(c, now);
  c.delivered = true;
  score = uint16_t(score + index + 1);
  PickWanted();
}

// Sends the creature to a spot within 25 pixels sideways and 20 to 119 above the release point.
// targetHole keeps its value, so on reaching the spot Arrive puts the creature into the hole it
// was heading for.
void TPoison::LetGo(int32_t index, uint32_t now) {
  PoisonCreature& c = creatures[size_t(index)];
  const Rect& b = kPoisonKinds[index].box;
  c.x = releaseX - b.right / 2;
  c.y = c.drawnY = releaseY - b.bottom / 2;
  c.targetX = releaseX + SharedRandom(50) - 25;
  c.targetY = releaseY - SharedRandom(100) - 20;
  c.legStartX = c.x;
  c.legStartY = c.y;
  c.legStartTime = now;
}

// Into the target hole, standing there hidden; the wave counts it done.
void TPoison::Arrive(PoisonCreature& c, uint32_t now) {
  c.hole = c.targetHole;
  const PoisonHole& hole = kPoisonHoles[c.hole - 1];
  c.x = c.legStartX = hole.x - kPoisonHalfWidth;
  c.y = c.drawnY = c.legStartY = hole.y - kPoisonHalfHeight;
  c.legStartTime = now;
  c.hidden = true;
  ++waveDone;
}

void TPoison::MoveCreature(int32_t index, uint32_t now) {
  PoisonCreature& c = creatures[size_t(index)];
  const float d = float(double(now - c.legStartTime) * c.speed * 0.007);
  // Creatures 1 to 4 are placed afresh from the leg's start, so rounding does not add up. Creature
  // 0 adds the way since the last draw to where it stands.
  const int32_t fromX = index == 0 ? c.x : c.legStartX, fromY = index == 0 ? c.y : c.legStartY;
  const int32_t vx = c.targetX - fromX - kPoisonHalfWidth;
  const int32_t vy = c.targetY - fromY - kPoisonHalfHeight;
  c.stepX = vx;
  c.stepY = vy;
  const float len = std::sqrt(float(vx) * float(vx) + float(vy) * float(vy));
  // A creature standing on its target has no way to go: it arrives below without a step.
  if (len > 0) {
    c.x = fromX + PoisonShare(vx, d, len);
    c.y = fromY + PoisonShare(vy, d, len);
    if (index != 0) c.drawnY = c.y;
  }
  // The hop changes drawnY only, while y follows the ground line: up until more than 35 pixels
  // above it, then down until below it, where the pause begins.
  if (index == 0 && vy != 0 && len > 0) {
    const float h = float(double(now - c.legStartTime) * 40 * 0.007);
    if (c.hopRising) {
      c.drawnY -= PoisonLift(vy, h, len);
      if (c.y - c.drawnY > 35) {
        c.hopRising = false;
        c.hopFalling = true;
      }
    } else if (c.hopFalling) {
      c.drawnY += PoisonLift(vy, h, len);
      if (c.drawnY > c.y) {
        c.hopFalling = false;
        c.hopRising = true;
        c.pausing = true;
        c.pauseStart = now;
      }
    }
  }
  // One axis reaching the target ends the leg, since truncation can leave the other a little
  // short; Arrive then sets the hole's exact position.
  const bool arrived = (vx >= 0 && c.x + kPoisonHalfWidth >= c.targetX) ||
                       (vx <= 0 && c.x + kPoisonHalfWidth <= c.targetX) ||
                       (vy >= 0 && c.y + kPoisonHalfHeight >= c.targetY) ||
                       (vy < 0 && c.y + kPoisonHalfHeight <= c.targetY);
  if (arrived) Arrive(c, now);
}

void TPoison::DrawAt(int32_t pointerX, int32_t pointerY) {
  const uint32_t now = wb_NowTime;
  DrawPicture(*background_, Rect{0, 0, 640, 480}, kPlayAreaLeft, kPlayAreaTop, false);
  board_.Draw(timeLeft);
  DrawSign();
  // Restarts from now, so a long gap between draws costs one second, not several.
  if (now - secondTick_ > 1000 && timeLeft > 0) {
    --timeLeft;
    secondTick_ = now;
    if (timeLeft == 0) timeUp_ = now;
  }
  if (now - frameTime_ > 150) {
    creatureFrame_ = uint16_t(creatureFrame_ % 4 + 1);
    frameTime_ = now;
  }
  if (timeLeft > 0) {
    for (int32_t i = 0; i < 5; ++i) DrawCreature(i, now);
  }
  // Comes after the creatures are drawn, so a new wave first shows on the next draw. Arrive has
  // changed each one's hole, so a new target is needed before it sets off.
  if (waveDone == int32_t(wave.size())) {
    NewWave();
    for (char digit : wave) {
      const int32_t i = digit - '0';
      PoisonCreature& c = creatures[size_t(i)];
      PickTarget(i);
      c.hopRising = true;
      c.hopFalling = c.pausing = c.delivered = c.held = c.hidden = false;
      c.legStartTime = c.pauseStart = now;
    }
  }
  DrawJar(pointerX, pointerY, now);
  for (int32_t i = 0; i < 5; ++i)
    DrawPicture(*scenery_, Rect{227 * i, 0, 227 * (i + 1), 252}, kPoisonScenery[i][0],
                kPoisonScenery[i][1]);
  char scoreText[32];
  std::snprintf(scoreText, sizeof scoreText, "获得%u 点", unsigned(score));
  DrawGameText(494, 424, scoreText, kPoisonScoreLook);
  if (timeLeft < 1) {
    DrawGameText(344, 204, "Time is up!", kPoisonEndLook);
    SetMiniGameResult(score);
    releaseX = releaseY = 0;
  }
  DrawPlayAreaFrameStrips(*upDown_, *leftRight_);
  DrawTool(pointerX, pointerY, now);
}

void TPoison::DrawSign() {
  DrawPicture(*jar_, Rect{525, 0, 605, 80}, 411, 389);
  const int32_t row = kPoisonKinds[wanted].leftRow;
  DrawPicture(*creatureSheet_, Rect{0, row, kPoisonFrameWidth, row + kPoisonFrameHeight}, 409, 394);
}

void TPoison::DrawCreature(int32_t index, uint32_t now) {
  PoisonCreature& c = creatures[size_t(index)];
  if (c.hidden || c.delivered || c.held) return;
  const PoisonKind& kind = kPoisonKinds[index];
  const int32_t row = c.faceLeft ? kind.leftRow : kind.rightRow;
  int32_t column = (creatureFrame_ - 1) * kPoisonFrameWidth;
  if (index == 0) {
    // Column 276 is the fall, 0 the pause, 92 the first 100 ms after it and 184 the rest of the
    // rise.
    if (c.hopFalling)
      column = 276;
    else
      column = c.pausing ? 0 : now - hopPhase_ <= 100 ? 92 : 184;
    // Creature 0 moves by what each frame adds.
    c.legStartTime = now;
  }
  DrawInPlayArea(*creatureSheet_, Rect{column, row, column + kPoisonFrameWidth,
                                        row + kPoisonFrameHeight},
                 c.x + kPlayAreaLeft, c.drawnY + kPlayAreaTop);
}

void TPoison::DrawJar(int32_t pointerX, int32_t pointerY, uint32_t now) {
  DrawPicture(*jar_, Rect{0, 0, 105, 94}, 309, 374);
  // kNone is 7 and wanted stays within 0 to 4, so an empty claw leaves the jar at rest.
  if (heldIndex != wanted || !kPoisonJarBox.Contains(pointerX, pointerY)) return;
  if (now - jarTime_ > 60) {
    jarFrame_ = uint16_t((jarFrame_ + 1) % 5);
    jarTime_ = now;
  }
  DrawPicture(*jar_, Rect{105 * jarFrame_, 0, 105 * (jarFrame_ + 1), 94}, 309, 374);
}

void TPoison::DrawTool(int32_t pointerX, int32_t pointerY, uint32_t now) {
  if (tool != lastTool_) {
    toolFrame_ = 0;
    toolTime_ = now;
    lastTool_ = tool;
  }
  // 384 is the open claw. Closing shows columns 0 to 256 and then returns here; holding runs
  // through 192, 256 and 320 and stops.
  int32_t left = 384;
  if (tool != kToolOpen && now - toolTime_ > 60) {
    ++toolFrame_;
    toolTime_ = now;
  }
  if (tool == kToolClosing) {
    // The claw closes on nothing and opens again.
    if (toolFrame_ > 4) {
      tool = lastTool_ = kToolOpen;
      toolFrame_ = 0;
    } else {
      left = toolFrame_ * 64;
    }
  } else if (tool == kToolHolding) {
    // Closed on a creature, the claw stays on its last frame.
    if (toolFrame_ > 2) toolFrame_ = 2;
    left = 192 + toolFrame_ * 64;
  }
  DrawPicture(*toolSheet_, Rect{left, 0, left + 64, 64}, pointerX + 49, pointerY - 21);
}

void RegisterPoisonGames(HostedGameTable& table) {
  for (int32_t n : {7, 49}) table.makers[n] = [](int32_t) { return std::make_unique<TPoison>(); };
}
