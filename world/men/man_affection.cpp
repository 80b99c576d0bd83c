// The couple's affection act: two men climb in turns around a ring of eight points over a whirl
// picture, each turn two pixels higher, until the act's time is up; then they come down and the
// act ends (another man leaves the map with it).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tilt_projection.h"
#include "net/requests_recreation.h"
#include "ui/wb_cursor.h"
#include "world/men/followers/follower_walk.h"
#include "world/men/man_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kRingRadius = 30;
constexpr uint8_t kClimbSpeed = 255, kDescentSpeed = 100, kPartingSpeed = 101;
constexpr int32_t kOtherRiseSeconds = 10000;
constexpr int32_t kWhirlFrame = 180, kWhirlFrames = 14;
constexpr uint8_t kDescentEndSub = 11;  // the gun-service request that ends the own man's act

uint8_t AffectionSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// The ring of eight points at the radius on the tilted ground around a screen point, from north
// anticlockwise: N, NW, W, SW, S, SE, E, NE, each back on the screen.
std::array<ManSpiral::Point, 8> AffectionRing(int32_t x, int32_t y) {
  const TiltPoint ground = ScreenToGround(float(x), float(y));
  const int32_t gx = int32_t(ground.x), gy = int32_t(ground.y), r = kRingRadius;
  const double d = std::sqrt(double(r) * r / 2);
  const int32_t e = int32_t(std::nearbyint(gx + d)), g = int32_t(std::nearbyint(gy + d));
  const int32_t f = 2 * gx - e, h = 2 * gy - g;
  const int32_t points[8][2] = {{gx, gy - r}, {f, h}, {gx - r, gy}, {f, g},
                                {gx, gy + r}, {e, g}, {gx + r, gy}, {e, h}};
  std::array<ManSpiral::Point, 8> ring{};
  for (size_t i = 0; i < ring.size(); ++i) {
    const TiltPoint screen = ProjectToScreen(float(points[i][0]), float(points[i][1]), 0);
    ring[i] = {uint16_t(int32_t(screen.x)), uint16_t(int32_t(screen.y))};
  }
  return ring;
}

// How long the own man climbs: the role's value of his sex (energy for look bit 7, jing
// otherwise) / 50 seconds.
int32_t OwnRiseSeconds(const Twb_Man& own) {
  if (!wb_Role1) return 0;
  return (own.GetLook() & 0x80 ? wb_Role1->shen : wb_Role1->jing) / 50;
}

bool InAct(const Twb_Man* man) {
  return man && (man->effects & Twb_Man::kSpiralEffect);
}

// Where a man joins the ring: the point he stands on, the whirl's frame and pace, his facing.
struct RingPlace {
  uint8_t from, frame, frameDelay, facing, picture;
};
constexpr RingPlace kStarterPlace = {6, 0, 100, 2, 1}, kPartnerPlace = {2, 3, 60, 7, 0};

// The man stands on the place's point of his ring, heads for the next one and climbs from the
// ground at full speed; the whirl stands under where he stood.
void EnterRing(Twb_Man& man, const RingPlace& place, int32_t baseX, int32_t baseY) {
  ManSpiral& s = man.spiral;
  const uint8_t to = uint8_t(place.from + 1);
  man.SetX(s.points[place.from].x);
  man.SetY(s.points[place.from].y);
  man.targetX = s.points[to].x;
  man.targetY = s.points[to].y;
  man.actionState = kManSpiralling;
  man.legStartX = s.baseX = baseX;
  man.legStartY = s.baseY = baseY;
  s.frame = place.frame;
  s.frameDelay = place.frameDelay;
  s.point = to;
  man.facing = place.facing;
  s.picture = place.picture;
  s.height = 0;
  s.speed = kClimbSpeed;
  s.descending = 0;
  s.ended = 0;
  man.effects |= Twb_Man::kSpiralEffect;
  s.time = s.frameTime = man.legStartTime = wb_NowTime;
}

}  // namespace

// ---- The manager's operations ----

void Twb_ManManager::StartAffection(int32_t index) {
  Twb_Man* man = GetMan(index);
  if (!man) return;
  Marks();  // the hearts
  const int32_t anchorX = man->GetX(), anchorY = man->GetY();
  man->spiral.points = AffectionRing(anchorX - kRingRadius, anchorY);
  EnterRing(*man, kStarterPlace, anchorX, anchorY);
  man->spiral.riseSeconds = man->IsOwnMan() ? OwnRiseSeconds(*man) : kOtherRiseSeconds;
  man->spiral.active = 0;
}

void Twb_ManManager::PairAffection(int32_t idA, int32_t idB) {
  if (!InAct(GetManById(idA))) std::swap(idA, idB);
  Twb_Man* a = GetManById(idA);
  Twb_Man* b = GetManById(idB);
  if (!a || !b || (InAct(a) && InAct(b))) return;
  if (!InAct(a)) StartAffection(GetIndexById(idA));
  ManSpiral& sb = b->spiral;
  sb.points = a->spiral.points;
  EnterRing(*b, kPartnerPlace, sb.points[kPartnerPlace.from].x, sb.points[kPartnerPlace.from].y);
  if (b->IsOwnMan()) {
    sb.riseSeconds = OwnRiseSeconds(*b);
    if (Cursor) Cursor->LoadCursorFile(0, 54, "cursor\\Cur25_02.ani");
  } else {
    sb.riseSeconds = a->IsOwnMan() ? a->spiral.riseSeconds : kOtherRiseSeconds;
  }
  sb.riseSeconds = a->spiral.riseSeconds = std::min(sb.riseSeconds, a->spiral.riseSeconds);
  a->spiral.time = a->spiral.frameTime = wb_NowTime;
  a->spiral.frame = 0;
  a->spiral.active = sb.active = 1;
}

void Twb_ManManager::EndAffection(int32_t idA, int32_t idB) {
  Twb_Man* pair[2] = {GetManById(idA), GetManById(idB)};
  for (Twb_Man* man : pair) {
    if (!InAct(man)) continue;
    man->legStartX = man->targetX = man->GetX();
    man->legStartY = man->GetY();
    man->targetY = man->GetY() + man->spiral.height;
    man->legStartTime = wb_NowTime;
    man->spiral.speed = kPartingSpeed;
    man->spiral.descending = 1;
  }
  if (InAct(pair[0]) && InAct(pair[1])) return;
  for (int32_t id : {idA, idB}) {
    if (id != ownRoleId_) continue;
    if (ownMan && ownMan->spiral.active && wb_Role1)
      wb_Role1->SetAttribute(ownMan->GetLook() & 0x80 ? 26 : 22, 0);
    if (Cursor) Cursor->CancelCarry();
  }
  for (int32_t id : {idA, idB})
    if (const int32_t index = GetIndexById(id); index >= 0) ClearAffection(index);
}

void Twb_ManManager::ClearAffection(int32_t index) {
  Twb_Man* man = GetMan(index);
  if (!man) return;
  man->effects &= uint8_t(~Twb_Man::kSpiralEffect);
  man->spiral = ManSpiral{};
}

const Twb_Mem8bit& Twb_ManManager::WhirlPicture() {
  return Marks().hearts[0];
}

// ---- A man in the act ----

void Twb_Man::NextSpiralTurn(bool stepSpeed) {
  ManSpiral& s = spiral;
  legStartX = x_;
  legStartY = y_;
  s.point = uint8_t((s.point + 1) % 8);
  s.height = uint8_t(s.height + 2);
  // Normal maps and homes climb to 70 pixels, scene maps and zones to 90; the climb slows at a
  // third, two thirds and the top.
  const uint8_t mode = AffectionSceneMode();
  const bool high = mode == 1 || mode == 6;
  const uint8_t cap = high ? 90 : 70, third = high ? 30 : 20;
  if (s.height > cap) {
    s.height = cap;
    s.speed = kDescentSpeed;
  }
  if (stepSpeed) {
    if (s.height == third) s.speed = 205;
    if (s.height == 2 * third) s.speed = 160;
    if (s.height == cap) s.speed = kDescentSpeed;
  }
  targetX = s.points[s.point].x;
  targetY = s.points[s.point].y - s.height;
  facing = uint8_t(s.point <= 3 ? s.point + 4 : s.point - 4);
  legStartTime = wb_NowTime;
}

void Twb_Man::UpdateSpiral(uint32_t elapsed) {
  const int32_t dx = targetX - legStartX, dy = targetY - legStartY;
  if (dx == 0 && dy == 0) return NextSpiralTurn(false);
  if (LegTooLong(dx, dy)) {
    x_ = targetX;
    y_ = targetY;
    return;
  }
  const LegPoint p = PointOnLeg(legStartX, legStartY, targetX, targetY, spiral.speed, elapsed);
  x_ = p.x;
  y_ = p.y;
  if (x_ != targetX || y_ != targetY) return;
  if (!spiral.descending) return NextSpiralTurn(true);
  effects &= uint8_t(~kSpiralEffect);
  SetAction(kManStanding, 0, 8, 100);
  if (!IsOwnMan()) {
    spiral.ended = 1;
    return;
  }
  if (spiral.speed == kDescentSpeed && RecreationSender())
    RecreationSender()->SendGunCommand(kDescentEndSub, {});
  if (Cursor) Cursor->CancelCarry();
}

void Twb_Man::DrawSpiral(int32_t viewX, int32_t viewY) {
  ManSpiral& s = spiral;
  const uint32_t now = wb_NowTime;
  if (now - s.frameTime > s.frameDelay) {
    s.frameTime = now;
    s.frame = uint8_t((s.frame + 1) % kWhirlFrames);
  }
  // The climb's time: at full speed for its last 3.5 s, then down to the ground below him.
  if (s.active && !s.descending) {
    const int64_t riseMs = int64_t(s.riseSeconds) * 1000;
    if (riseMs < int64_t(now - s.time) + 3500) s.speed = kClimbSpeed;
    if (riseMs < int64_t(now - s.time)) {
      legStartX = targetX = x_;
      legStartY = y_;
      targetY = y_ + s.height;
      legStartTime = now;
      s.speed = kDescentSpeed;
      s.descending = 1;
    }
  }
  if (s.descending && y_ < targetY) s.height = uint8_t(targetY - y_);
  if (s.picture != 1 || !ManManager || !FramePic) return;
  const Twb_Mem8bit& whirl = ManManager->WhirlPicture();
  if (!whirl.Pixels) return;
  FramePic->DrawRectTo(s.baseX - viewX - kWhirlFrame / 2, s.baseY - viewY - kWhirlFrame / 2, whirl,
                       Rect{s.frame * kWhirlFrame, 0, (s.frame + 1) * kWhirlFrame, kWhirlFrame}, 1);
}

void Twb_Man::DrawSpiralName(int32_t viewX, int32_t viewY) {
  if (!spiral.active) return;
  DrawMapText(x_ - viewX - 50, y_ - viewY, NameColourOf(killer, goodEvil), 200, 18,
              GetDisplayName());
}
