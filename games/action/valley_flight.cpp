/*
 * Runs a game in which a figure leaps between three eagles stacked over a scrolling valley. Tick
 * moves the eagles sideways, carries the leap, tests for a catch and counts the time down. Draw
 * does more than paint: it scrolls the valley, rotates the eagle slots when a level is done, sets
 * the figure's state and flies the last stage, so the game needs both calls to go on. They share
 * the eagles, the leap flags and endTime_, from which the closing wait is counted.
 */
#include "games/action/valley_flight.h"

#include <string>

#include "base/now_time.h"
#include "games/action/game_end.h"
#include "games/action/play_area_frame.h"
#include "games/host/game_pictures.h"
#include "games/host/game_text.h"
#include "games/host/play_area.h"
#include "gfx/sound_form.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

// SetKinds reads three digits from position stage - 1, so stages up to 19 need 21 digits, each
// from 1 to 9. Stages go up by two, so one stage's last digit is the next one's first: stage 1
// reads 1, 4, 6 and stage 3 reads 6, 7, 5. That way the top eagle keeps its kind once it has
// become the lowest.
constexpr const char* kValleyLayout = "146752689624476924668";

struct ValleyEagleKind {
  uint16_t speed;
  int16_t left, right;
};
// Indexed by kind - 1. Kind 1 hovers in place; kinds 7 to 9 turn within a shorter stretch.
constexpr ValleyEagleKind kValleyEagleKinds[] = {{0, -10, 480},  {5, -10, 480},  {10, -10, 480},
                                                 {15, -10, 480}, {20, -10, 480}, {25, -10, 480},
                                                 {15, 350, 480}, {25, 150, 400}, {15, -10, 250}};

constexpr int32_t kValleyEagleSize = 160, kValleyFigureSize = 62;
constexpr uint32_t kValleyClosingMs = 3000;
constexpr GameTextStyle kValleyTextLook{true, 0, 0x07FF, 0, 300, 20};

// A move of `rate` pixels per 1000/7 ms over the time since `since`.
int32_t ValleyTravel(uint32_t now, uint32_t since, double rate) {
  // The fraction is dropped: 40 ms at rate 25 moves 7 pixels, while 28 ms at rate 5 is 0.98 and
  // moves nothing.
  return int32_t(float(double(now - since) * rate * 0.007));
}

}  // namespace

TBigEagle::TBigEagle() {
  const uint32_t now = wb_NowTime;
  {
    const std::unique_ptr<Twb_MrgFile> backs = OpenOptionalArchive("pic\\VornGB2.mrg");
    const char* names[] = {"m1", "m2", "m3"};
    for (size_t i = 0; i < valleys_.size(); ++i) valleys_[i] = LoadGameJpeg(backs.get(), names[i]);
    const std::unique_ptr<Twb_MrgFile> sprites = OpenOptionalArchive("pic\\VornGame2.mrg");
    eagleSheet_ = LoadGameSprite(sprites.get(), "Eagle");
    figureSheet_ = LoadGameSprite(sprites.get(), "EagleMan");
    const std::unique_ptr<Twb_MrgFile> frames = OpenOptionalArchive("pic\\VornGame.mrg");
    upDown_ = LoadGameSprite(frames.get(), "UDframe");
    leftRight_ = LoadGameSprite(frames.get(), "LRframe");
  }
  for (int32_t slot = 0; slot < 3; ++slot) {
    ValleyEagle& e = eagles[size_t(slot)];
    e.x = 250;
    e.y = 340 - 170 * slot;
    e.drawTime = e.updateTime = now;
  }
  eagles[0].ridden = true;
  // 45 and 10 are the seat's offset from the eagle's corner, repeated wherever the figure is put
  // on an eagle.
  figureX = eagles[0].x + 45;
  figureY = eagles[0].y + 10;
  SetKinds();
  leapStart = secondTick_ = scrollTime_ = scrollMoveTime_ = figureTime_ = endTime_ = now;
}

// Defined here because the header only forward-declares the picture types that the unique pointers
// must delete.
TBigEagle::~TBigEagle() = default;

// The eagles' kinds for the stage: slot j takes the layout's digit at position stage + j.
void TBigEagle::SetKinds() {
  for (int32_t slot = 0; slot < 3; ++slot)
    eagles[size_t(slot)].kind = uint8_t(kValleyLayout[stage - 1 + slot] - '0');
}

void TBigEagle::MouseDown(int32_t, int32_t, int32_t, int32_t) {
  // After a fall leapStart times the figure's return, so a press must not overwrite it while the
  // figure is hidden or shown.
  if (leaping || falling || figureState == kHidden || figureState == kShown || scrolling) return;
  leapStart = wb_NowTime;
  leaping = true;
}

void TBigEagle::Tick(int32_t, int32_t) {
  Run(wb_NowTime);
}

void TBigEagle::Run(uint32_t now) {
  if (failed || escaped || timeLeft < 1) {
    if (now - endTime_ > kValleyClosingMs) {
      // Two stages make one level: stage 1 gives 0 and stage 19 gives 9.
      SetMiniGameResult((stage - 1) / 2);
      EndHostedGame();
      return;
    }
  }
  // On the last stage Draw alone moves the eagle and the countdown stands still. The closing check
  // has to come first, or an escaped game would not end.
  if (stage >= kLastStage) return;
  for (int32_t slot = 0; slot < 3; ++slot) {
    // Updating the ridden eagle also moves a leaping figure, so the slots above are tested against
    // its new place. Slot 0 is no target: a figure that misses from slot 1 falls past it.
    UpdateEagle(slot, now);
    if ((leaping || falling) && slot > 0 && !eagles[size_t(slot)].ridden) TryCatch(slot, now);
    if (falling && eagles[size_t(slot)].ridden) FallBack(slot, now);
  }
  // Counted from the fall's end: one second unseen, half a second shown, then riding and able to
  // leap again.
  if (figureState == kHidden && now - leapStart > 1000) figureState = kShown;
  if (figureState == kShown && now - leapStart > 1500) figureState = kRiding;
  if (now - secondTick_ > 1000) {
    secondTick_ = now;
    if (!failed && --timeLeft < 1) End(now);
  }
}

void TBigEagle::End(uint32_t now) {
  failed = true;
  endTime_ = now;
}

void TBigEagle::UpdateEagle(int32_t slot, uint32_t now) {
  ValleyEagle& e = eagles[size_t(slot)];
  const ValleyEagleKind& kind = kValleyEagleKinds[e.kind - 1];
  e.speed = kind.speed;
  e.leftBound = kind.left;
  e.rightBound = kind.right;
  // Steps come more than 30 ms apart, but their length is counted from the last drawing, so the
  // two times are not interchangeable.
  if (now - e.updateTime <= 30) return;
  const int32_t d = ValleyTravel(now, e.drawTime, e.speed);
  if ((leaping || falling) && e.ridden) {
    const double t = double(now - leapStart);
    // The rise in pixels for this update, not a speed per millisecond. At 630 ms it is 23.8 -
    // 11.9, so 11 pixels; past 1260 ms it is negative and the leap becomes a fall.
    const float v = float(t * 5.4 * 0.007 - t * t * 0.006 * 0.005);
    figureY -= int32_t(v);
    if (v < 0 && !falling) {
      falling = true;
      leaping = false;
    }
  }
  // Direction is tested along with the bound, so an eagle that overshot turns once and does not
  // flip again on its way back.
  if (e.movingRight && e.x > e.rightBound) {
    e.movingRight = false;
    e.movingLeft = true;
  } else if (e.movingLeft && e.x < e.leftBound) {
    e.movingLeft = false;
    e.movingRight = true;
  }
  if (e.movingLeft) e.x -= d;
  if (e.movingRight) e.x += d;
  if (e.ridden) {
    // In the air the figure keeps the x it leapt from while its eagle flies on.
    if (!leaping && !falling) figureX = e.x + 45;
    faceLeft = e.movingLeft;
    faceRight = e.movingRight;
  }
  e.updateTime = now;
}

void TBigEagle::TryCatch(int32_t slot, uint32_t) {
  ValleyEagle& e = eagles[size_t(slot)];
  const int32_t px = figureX + 30, py = figureY + 42;
  // The catch box is 35 by 20 pixels and counts on the way up as well as down. From an eagle at y
  // 340 the figure's point starts at 392; an eagle at 170 catches it on rows 230 to 249, so it
  // must rise at least 143.
  if (px < e.x + 60 || px >= e.x + 95 || py < e.y + 60 || py >= e.y + 80) return;
  for (ValleyEagle& other : eagles) other.ridden = false;
  e.ridden = true;
  figureX = e.x + 45;
  figureY = e.y + 10;
  leaping = falling = false;
  PlaySound("sg17", false);
  if (slot != 2) return;
  stage = uint8_t(stage + 2);
  // Past the last stage the layout has no digits left; the last stage itself is the flight out.
  if (stage > kLastStage) stage = 1;
  SetKinds();
  scrolling = true;
}

void TBigEagle::FallBack(int32_t slot, uint32_t now) {
  const ValleyEagle& e = eagles[size_t(slot)];
  if (figureY > 240) PlaySound("sg09", true);
  // The fall ends once figureY passes 460. The figure then returns to the eagle it left, which is
  // still marked as ridden.
  if (figureY + 20 <= 480) return;
  figureY = e.y + 10;
  leaping = falling = false;
  figureState = kHidden;
  leapStart = now;
  if (chances == 1) End(now);
  --chances;
}

// The kind is left out because SetKinds has already given the slots their new kinds; the caller
// sets ridden itself.
void TBigEagle::CopySlot(int32_t to, int32_t from) {
  ValleyEagle& t = eagles[size_t(to)];
  const ValleyEagle& f = eagles[size_t(from)];
  t.x = f.x;
  t.y = f.y;
  t.movingLeft = f.movingLeft;
  t.movingRight = f.movingRight;
  t.speed = f.speed;
  t.drawTime = f.drawTime;
  t.updateTime = f.updateTime;
}

void TBigEagle::Draw() {
  const uint32_t now = wb_NowTime;
  DrawValley();
  DrawGameText(646, 434, std::to_string(timeLeft), {true, 0, 0x07FF, 0, 40, 20});
  DrawGameText(646, 34, std::to_string(stage / 2) + "/9", {true, 0, 0x07FF, 0, 240, 20});
  // Two rows of five, both starting at x 90: the sixth lands at 16 * 6 - 6.
  for (int32_t n = 1; n <= chances; ++n)
    DrawPicture(*figureSheet_, Rect{138, 98, 155, 120}, n <= 5 ? 74 + 16 * n : 16 * n - 6,
                n <= 5 ? 14 : 36);
  ScrollValley(now);
  DrawEagles(now);
  if (failed)
    DrawGameText(294, 224, "飞出山谷，指日可待", kValleyTextLook);
  else
    DrawFigure(now);
  if (escaped) DrawGameText(350, 224, "恭喜过关", kValleyTextLook);
  DrawPlayAreaFrameStrips(*upDown_, *leftRight_);
}

void TBigEagle::DrawValley() {
  // The upper picture slides down by scrolled while the lower one's bottom rows fill the gap above
  // it. When a full height has passed, the phase changes which picture is which.
  const Twb_PlainPic& upper = *valleys_[backPhase == 1 ? 0 : 1];
  const Twb_PlainPic& lower = *valleys_[backPhase == 1 ? 1 : stage <= 16 ? 0 : 2];
  if (backOffset > 0)
    DrawPicture(upper, Rect{0, 0, 640, backOffset}, kPlayAreaLeft, kPlayAreaTop + scrolled, false);
  if (backOffset < 480)
    DrawPicture(lower, Rect{0, backOffset, 640, 480}, kPlayAreaLeft, kPlayAreaTop, false);
}

void TBigEagle::ScrollValley(uint32_t now) {
  if (now - scrollTime_ <= 50) return;
  wingFrame_ = uint8_t(wingFrame_ % 8 + 1);
  if (scrolling) {
    const int32_t s = ValleyTravel(now, scrollTime_, 18);
    backOffset -= s;
    scrolled += s;
    // backOffset and scrolled add up to 480 and wrap together. On the last stage backOffset stays
    // at 0 instead, which holds the lower picture still.
    if (backOffset <= 0) backOffset = stage > 18 ? 0 : 480;
    if (scrolled >= 480) {
      scrolled = 0;
      backPhase = stage <= 16 ? uint8_t(1 - backPhase) : 0;
    }
  }
  scrollTime_ = now;
}

void TBigEagle::DrawEagles(uint32_t now) {
  if (!scrolling && stage >= kLastStage) return FinalFlight(now);
  if (scrolling && ScrollStep(now)) {
    // The top eagle becomes the lowest and the other two move up a slot. Slot 3 keeps the top one,
    // which would otherwise be overwritten first.
    CopySlot(3, 2);
    CopySlot(2, 1);
    CopySlot(1, 0);
    CopySlot(0, 3);
    eagles[2].ridden = false;
    eagles[0].ridden = true;
    figureY = eagles[0].y + 10;
    faceLeft = eagles[0].movingLeft;
    faceRight = eagles[0].movingRight;
    scrolling = false;
  }
  for (int32_t slot = 0; slot < 3; ++slot) {
    if (scrolling && stage >= kLastStage && slot != 2) continue;
    DrawEagle(slot, now);
    eagles[size_t(slot)].drawTime = now;
  }
}

void TBigEagle::DrawEagle(int32_t slot, uint32_t) {
  const ValleyEagle& e = eagles[size_t(slot)];
  const int32_t column = (wingFrame_ - 1) * kValleyEagleSize;
  const int32_t row = e.movingLeft ? kValleyEagleSize : 0;
  DrawInPlayArea(*eagleSheet_,
                 Rect{column, row, column + kValleyEagleSize, row + kValleyEagleSize},
                 e.x + kPlayAreaLeft, e.y + kPlayAreaTop);
  if (!e.ridden) return;
  if (leaping)
    figureState = kLeaping;
  else if (falling)
    figureState = kFalling;
  else if (figureState != kHidden && figureState != kShown)
    figureState = kRiding;
}

bool TBigEagle::ScrollStep(uint32_t now) {
  if (now - scrollMoveTime_ <= 30) return false;
  ValleyEagle &low = eagles[0], &middle = eagles[1], &top = eagles[2];
  // Taken before the move, so the scroll ends at the earliest one step after the top eagle has
  // arrived.
  const bool topMoving = top.y < 340;
  if (topMoving) top.y += ValleyTravel(now, top.drawTime, 18);
  // The two lower eagles sink out of the bottom and come back in from above.
  for (ValleyEagle* e : {&low, &middle}) {
    // Once the top eagle is down, the others sink on until they pass 170 and 0, the heights of the
    // slots they are about to take.
    const bool sinks = topMoving || (e == &low ? e->y <= 170 : e->y <= 0);
    if (!sinks) continue;
    e->y += ValleyTravel(now, e->drawTime, 26);
    if (topMoving && e->y >= 480) e->y = -kValleyEagleSize;
  }
  figureY = top.y + 10;
  scrollMoveTime_ = now;
  return !topMoving && low.y > 170 && middle.y > 0;
}

void TBigEagle::FinalFlight(uint32_t now) {
  if (escaped) return;
  ValleyEagle& e = eagles[0];
  // The eagle must be wholly out of sight, hence its own width on the left. The closing wait
  // starts here.
  if ((e.movingRight && e.x > 640) || (e.movingLeft && e.x < -kValleyEagleSize)) {
    escaped = true;
    endTime_ = now;
    return;
  }
  // The draw time is not renewed: the pace grows as the flight goes on.
  const int32_t d = ValleyTravel(now, e.drawTime, 2);
  e.x += e.movingRight ? d : -d;
  e.y -= d;
  faceLeft = e.movingLeft;
  faceRight = e.movingRight;
  figureX = e.x + 45;
  figureY = e.y + 10;
  DrawEagle(0, now);
}

void TBigEagle::DrawFigure(uint32_t now) {
  const int32_t x = figureX + kPlayAreaLeft, y = figureY + kPlayAreaTop;
  const int32_t s = kValleyFigureSize;
  const bool facing = faceLeft || faceRight;
  switch (figureState) {
    case kRiding:
      // Row 0 holds the riding pictures, right then left, followed by the two shown after a fall;
      // row 1 is the leap and row 2 the four falling frames.
      if (facing) DrawPicture(*figureSheet_, Rect{faceRight ? 0 : s, 0, faceRight ? s : 2 * s, s}, x, y);
      break;
    case kLeaping:
      if (facing)
        DrawInPlayArea(*figureSheet_, Rect{faceRight ? 0 : s, s, faceRight ? s : 2 * s, 2 * s}, x, y);
      break;
    case kFalling: {
      if (now - figureTime_ > 150) {
        figureFrame_ = uint8_t(figureFrame_ % 4 + 1);
        figureTime_ = now;
      }
      const int32_t column = (figureFrame_ - 1) * s;
      DrawInPlayArea(*figureSheet_, Rect{column, 2 * s, column + s, 3 * s}, x, y);
      break;
    }
    case kShown:
      if (facing)
        DrawPicture(*figureSheet_, Rect{faceRight ? 2 * s : 3 * s, 0, faceRight ? 3 * s : 4 * s, s}, x, y);
      break;
    default:
      break;
  }
}

void RegisterValleyFlightGame(HostedGameTable& table) {
  table.makers[8] = [](int32_t) { return std::make_unique<TBigEagle>(); };
}
