#include "games/shark/shark_game_unit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "games/board/wex_game_parts.h"
#include "games/host/game_pictures.h"
#include "gfx/mouse_over.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"

namespace {

// Kinds 6 and 8 step at most this often, even though the tick is 20 ms.
constexpr uint32_t kUnitMoveGapMs = 30;

// Which owners each kind moves with, by kind 0..8; kinds 0 and 7 never move anyway.
constexpr struct {
  bool training, feeding, race;
} kUnitKindOwners[] = {{true, true, true},  {true, false, true}, {true, false, true},
                       {true, true, false}, {true, true, false}, {false, true, false},
                       {false, false, true}, {true, true, true}, {false, false, true}};

bool UnitKindMovesWith(uint8_t kind, SharkGameOwner owner) {
  if (kind >= std::size(kUnitKindOwners)) return false;
  const auto& row = kUnitKindOwners[kind];
  switch (owner) {
    case SharkGameOwner::kTraining:
      return row.training;
    case SharkGameOwner::kFeeding:
      return row.feeding;
    case SharkGameOwner::kRace:
      return row.race;
    case SharkGameOwner::kNone:
      break;
  }
  return false;
}

// Truncation toward zero of a step; a step that is not a finite number (a speed the server sent
// as infinity or NaN) is no step.
int32_t UnitTruncStep(double step) {
  if (!std::isfinite(step)) return 0;
  return int32_t(std::clamp(step, -1e6, 1e6));
}

// The follow factor as the single-precision value it is kept as.
float UnitFactor(double numerator, double distance) {
  return float(numerator / (2000.0 * distance));
}

int32_t UnitSign(int32_t v) {
  return (v > 0) - (v < 0);
}

}  // namespace

Rect SharkPlayArea(SharkGameOwner owner) {
  switch (owner) {
    case SharkGameOwner::kTraining:
      return Rect{85, 0, 715, 470};
    case SharkGameOwner::kFeeding:
    case SharkGameOwner::kRace:
      return Rect{97, 12, 703, 458};
    case SharkGameOwner::kNone:
      break;
  }
  return Rect{};
}

TWex_GameUnit::TWex_GameUnit(Twb_MrgFile* archive, std::string_view pictureName,
                             uint8_t frameCount, SharkGameOwner owner)
    : Owner(owner), FrameCount(frameCount), LastFrameTime(MainLoopClock) {
  if (!pictureName.empty()) Picture = LoadGameSprite(archive, pictureName);
}

TWex_GameUnit::~TWex_GameUnit() = default;

void TWex_GameUnit::Place(int32_t x, int32_t y, int32_t width, int32_t height, int32_t speed,
                          uint8_t kind) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
  SourceRect = Rect{0, 0, width, height};
  CentreX = TargetX = x + width / 2;
  CentreY = TargetY = y + height / 2;
  Speed = speed;
  Kind = kind;
  if (kind == kScroll) {
    HasSecondPicture = true;
    SecondX = x;
    SecondSourceRect = Rect{width, 0, width, height};
  }
  Visible = true;
}

void TWex_GameUnit::Launch(int32_t x, int32_t y, int32_t speed) {
  const Rect area = SharkPlayArea(Owner);
  X = x;
  Y = y;
  CentreX = x;
  CentreY = y;
  if (Owner == SharkGameOwner::kTraining) TargetX = area.right - Width;
  if (Owner == SharkGameOwner::kRace) {
    CentreX = x + Width / 2;
    TargetY = y;
  }
  Speed = speed;
  Visible = true;
  Stopped = false;
}

void TWex_GameUnit::Spawn(Twb_MrgFile* archive, int32_t x, int32_t y, int32_t width,
                          int32_t height, int32_t speed, std::string_view pictureName) {
  const Rect area = SharkPlayArea(Owner);
  X = CentreX = x;
  Y = CentreY = y;
  Width = width;
  Height = height;
  if (Owner == SharkGameOwner::kTraining || Owner == SharkGameOwner::kRace)
    TargetX = area.right - width;
  if (Owner == SharkGameOwner::kFeeding) TargetY = area.bottom - height;
  Picture = LoadGameSprite(archive, pictureName);
  Speed = speed;
  Visible = true;
  SourceRect = Rect{0, 0, width, height};
  Stopped = false;
}

void TWex_GameUnit::Move() {
  const uint32_t now = MainLoopClock;
  if (Kind == kOnce && FrameCount > 0 && Frame == FrameCount - 1) return;
  if (now - LastFrameTime > FrameInterval) {
    Frame = FrameCount > 0 ? uint8_t((Frame + 1) % FrameCount) : 0;
    LastFrameTime = now;
  }
  if ((Kind == kRacer || Kind == kMarker) && now - LastMoveTime < kUnitMoveGapMs) return;
  if (Stopped || !UnitKindMovesWith(Kind, Owner)) return;
  const Rect area = SharkPlayArea(Owner);
  switch (Kind) {
    case kScroll:
      return Scroll();
    case kSlideRight:
      return SlideRight(area);
    case kFollow:
      return Follow(area, ::MouseX, ::MouseY);
    case kFall:
      return Fall(area);
    case kFollowAcross:
      return FollowAcross(area, ::MouseX);
    case kRacer:
      return Race(area);
    case kMarker:
      return Mark(area);
    default:
      return;
  }
}

// Both copies travel right; the second shows the part that has wrapped in at the left edge of
// the place, so the picture scrolls without a gap.
void TWex_GameUnit::Scroll() {
  if (Width <= 0) return;
  const int32_t home = CentreX - Width / 2;
  X += Speed;
  int32_t shift = (X - home) % Width;
  if (shift < 0) shift += Width;
  X = home + shift;
  SourceRect = Rect{0, 0, Width - shift, Height};
  SecondX = home;
  SecondSourceRect = Rect{Width - shift, 0, Width, Height};
}

// The leading edge (CentreX) enters at the left; the trailing tracker (TargetX) starts at the
// right and wraps to the left edge, after which the unit is drawn whole from it.
void TWex_GameUnit::SlideRight(const Rect& area) {
  if (TargetX >= CentreX) {
    X = area.left;
    SourceRect = Rect{std::clamp(Width - (CentreX - area.left), 0, Width), 0, Width, Height};
  } else {
    X = TargetX;
    SourceRect = Rect{0, 0, Width, Height};
    if (CentreX > area.right) SourceRect.right = std::clamp(area.right - X, 0, Width);
  }
  CentreX += Speed;
  TargetX += Speed;
  if (TargetX > area.right) TargetX = area.left;
  if (CentreX > area.right + Width) Visible = false;
}

// The slide turned by a quarter: enters at the top showing its lowest rows, then falls whole.
void TWex_GameUnit::Fall(const Rect& area) {
  if (Speed == 0) return;
  if (TargetY >= CentreY) {
    Y = area.top;
    SourceRect = Rect{0, std::clamp(Height - (CentreY - area.top), 0, Height), Width, Height};
  } else {
    Y = TargetY;
    SourceRect = Rect{0, 0, Width, Height};
    if (CentreY > area.bottom) SourceRect.bottom = std::clamp(area.bottom - Y, 0, Height);
  }
  CentreY += Speed;
  TargetY += Speed;
  if (TargetY > area.bottom) TargetY = area.top;
  if (CentreY > area.bottom + Height) Visible = false;
}

// Not limited to the distance left: a near target is overshot until the mouse rule stops it.
void TWex_GameUnit::FollowStep() {
  const int32_t dx = TargetX - CentreX, dy = TargetY - CentreY;
  if (dx == 0 && dy == 0) return;
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  const float f = UnitFactor(15.0 * Speed, distance);
  CentreX += UnitTruncStep(dx * double(f));
  CentreY += UnitTruncStep(dy * double(f));
}

void TWex_GameUnit::Follow(const Rect& area, int32_t mouseX, int32_t mouseY) {
  if (Rect{CentreX - 5, Y, CentreX + 5, Y + Height}.Contains(mouseX, mouseY)) {
    TargetX = CentreX;
    TargetY = CentreY;
    return;
  }
  if (TargetX == CentreX && TargetY == CentreY) return;
  FollowStep();
  CentreX = std::clamp(CentreX, area.left + Width / 2, std::max(area.left + Width / 2,
                                                                 area.right - Width / 2));
  const int32_t top = area.top + Height / 2 + 45;
  CentreY = std::clamp(CentreY, top, std::max(top, area.bottom - Height / 2 - 70));
  X = CentreX - Width / 2;
  Y = CentreY - Height / 2;
}

void TWex_GameUnit::FollowAcross(const Rect& area, int32_t mouseX) {
  if (std::abs(mouseX - CentreX) < 5) {
    TargetX = CentreX;
    TargetY = CentreY;
    return;
  }
  FollowStep();
  CentreX = std::clamp(CentreX, area.left + Width / 2, std::max(area.left + Width / 2,
                                                                 area.right - Width / 2));
  if (CentreY < area.top + Height / 2) CentreY = area.top + Height / 2;
  // The bound tested lies 12 pixels above the one set.
  if (CentreY > area.bottom - 12 - Height / 2) CentreY = area.bottom - Height / 2;
  X = CentreX - Width / 2;
  Y = CentreY - Height / 2;
}

// Heads for the target with the scaled speed, never past it; at a scale of 10000 or more it
// creeps at least one pixel across.
void TWex_GameUnit::Race(const Rect& area) {
  LastMoveTime = MainLoopClock;
  const int32_t dx = TargetX - CentreX, dy = TargetY - CentreY;
  if (dx == 0 && dy == 0) return;
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  const float f = UnitFactor(SpeedScale * SpeedFactor, distance);
  int32_t sx = UnitTruncStep(dx * double(f));
  if (std::abs(sx) > std::abs(dx)) sx = dx;
  if (SpeedScale >= 10000 && sx == 0 && dx != 0) sx = UnitSign(dx);
  int32_t sy = UnitTruncStep(dy * double(f));
  if (std::abs(sy) > std::abs(dy)) sy = dy;
  CentreX += sx;
  CentreY += sy;
  const int32_t half = Width / 2;
  SourceRect = Rect{0, 0, Width, Height};
  // Near the right edge the picture reaches at most 11 pixels past it (and never past its frame).
  if (area.right - half <= CentreX && CentreX < area.right + half)
    SourceRect.right = std::clamp(Width - (CentreX + half - area.right - 11), 0, Width);
  X = CentreX - half;
  Y = CentreY - Height / 2;
  if (CentreX < area.left + half + 12) {
    X = area.left;
    SourceRect.left = std::clamp(half - (CentreX - area.left), 0, Width);
  }
  Visible = area.Contains(X, Y);
}

void TWex_GameUnit::Mark(const Rect& area) {
  LastMoveTime = MainLoopClock;
  CentreX = TargetX;
  const int32_t half = Width / 2;
  SourceRect = Rect{0, 0, Width, Height};
  X = CentreX - half;
  if (CentreX < area.left + half) {
    X = area.left;
    SourceRect.left = std::clamp(half - (CentreX - area.left), 0, Width);
  }
  Visible = area.Contains(X, Y);
}

void TWex_GameUnit::Draw() const {
  if (!Visible || Owner == SharkGameOwner::kNone || !Picture) return;
  const int32_t shift = int32_t(Frame) * Width;
  const auto moved = [shift](const Rect& r) {
    return Rect{r.left + shift, r.top, r.right + shift, r.bottom};
  };
  if (!SourceRect.Empty()) DrawWexPicture(Picture.get(), moved(SourceRect), X, Y);
  if (HasSecondPicture && !SecondSourceRect.Empty())
    DrawWexPicture(Picture.get(), moved(SecondSourceRect), SecondX, Y);
}
