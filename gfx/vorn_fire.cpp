/*
 * Simulates one spark from launch to rest and draws its current frame. The constructor takes the
 * flight constants from a preset row and picks a random start; Tick then chooses a frame and calls
 * Fly, which recomputes the position from the launch point and the distance travelled. A landing
 * point becomes the next launch point. Draw only reads what Tick left.
 */
#include "gfx/vorn_fire.h"

#include <cmath>
#include <numbers>

#include "base/errors.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"

namespace {

constexpr uint32_t kStepMs = 30;
constexpr uint8_t kDyingFrame = 15;

struct PresetRow {
  uint8_t maxSpeed, mode, gravity;
  int32_t firstDrop;
  uint8_t depthDiv;
  int16_t speedBonus, lift;
};
constexpr PresetRow kPresets[] = {
    {5, 0, 0, 400, 2, 1, 1},  {20, 1, 1, 300, 2, 1, 1}, {20, 0, 1, 200, 2, 1, 1},
    {1, 0, 1, 200, 2, 15, 1}, {1, 0, 0, 400, 2, 5, 5},
};

struct Strip {
  const char* picture;
  int32_t width, height;
};
constexpr Strip kStrips[] = {
    {"fre012", 36, 35}, {"fre013", 20, 22}, {"fre015", 20, 20},
    {"fre014", 20, 30}, {"fre011", 42, 41},
};

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

}  // namespace

TVorn_Fire::TVorn_Fire(uint8_t kind, uint8_t preset, int32_t x, int32_t y)
    : Kind(kind), Preset(preset) {
  if (kind < 1 || kind > 5) throw RangeError("fire sprite: kind outside 1..5");
  if (preset < 1 || preset > 5) throw RangeError("fire sprite: preset outside 1..5");
  if (CachePicDB) Picture = CachePicDB->FindPicture(kStrips[kind - 1].picture);
  LaunchX = x + SharedRandom(2);
  LaunchY = y + SharedRandom(10);
  Depth0 = SharedRandom(10);
  Angle = uint16_t(SharedRandom(360));
  const PresetRow& row = kPresets[preset - 1];
  MaxSpeed = row.maxSpeed;
  Mode = row.mode;
  Gravity = row.gravity;
  FirstDrop = row.firstDrop;
  DepthDiv = row.depthDiv;
  SpeedBonus = row.speedBonus;
  Lift = row.lift;
  Speed = SharedRandom(MaxSpeed);
}

void TVorn_Fire::Tick(int32_t age) {
  if (wb_NowTime - LastStep <= kStepMs) return;
  Frame = uint8_t(SharedRandom(15));
  // The random addend spreads the change, so sprites of the same age need not turn to the dying
  // frame in the same step.
  if (age + SharedRandom(17) > 90) Frame = kDyingFrame;
  Fly();
  const Strip& strip = kStrips[Kind - 1];
  FrameRect = {Frame * strip.width, 0, (Frame + 1) * strip.width, strip.height};
  LastStep = wb_NowTime;
}

void TVorn_Fire::Fly() {
  // Also keeps the divisions by Speed below from dividing by zero.
  if (Speed == 0) return;
  Travel += Speed;
  const double travel = Travel;
  X = LaunchX + int32_t(std::trunc(std::cos(Radians(Angle)) * travel));
  Depth = Depth0 + int32_t(std::trunc(std::sin(Radians(Angle)) * travel));
  const double k = double(Lift) / Speed + 1;
  const double w = double(Depth - Depth0) / DepthDiv;
  const double speedSquared = double(Speed) * Speed;
  // Travel grows by Speed each step, so the gravity term is steps squared * Gravity / 2 at any
  // speed: speed 5, step 3 gives 225 / 50 = 4.5. With Gravity 0 the path stays above its ground
  // line and never lands.
  if (Mode == 0) {
    Y = int32_t(
        std::trunc(LaunchY - travel * k + travel * travel * Gravity / (2 * speedSquared) + w));
    Angle = uint16_t(Angle + 5);
  } else {
    // Whole-number gravity, divided towards zero.
    const int64_t gravity = (int64_t(Travel) * Travel * Gravity) / (-2 * int64_t(Speed) * Speed);
    // The quotient is zero or negative, so subtracting it moves Y down: 225 / -50 is -4, a fall of
    // 4.
    Y = int32_t(std::trunc(LaunchY - travel * k - double(gravity) + w));
  }
  const bool firstDrop = Mode == 1 && FirstFlight;
  const int32_t ground = int32_t(std::trunc(LaunchY + w + (firstDrop ? FirstDrop : 0)));
  if (firstDrop ? Y < ground : Y <= ground) return;
  Y = ground;
  LaunchY = Y;
  LaunchX = X;
  Travel = 0;
  Angle = uint16_t(SharedRandom(360));
  // Speed 5 goes to 2, 1 and 0, so the third landing is the last.
  Speed /= 2;
  Lift = int16_t(Lift / 2);
  if (Mode == 1) FirstFlight = false;
}

void TVorn_Fire::Draw(int32_t viewX, int32_t viewY) const {
  if (!CachePicDB || !BackSurface) return;
  CachePicDB->DrawPictureRect(Picture, *BackSurface, X - viewX, Y - viewY, FrameRect, true);
}
