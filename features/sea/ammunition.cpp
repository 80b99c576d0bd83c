/*
 * Moves one projectile from launch to landing, reports where it came down and draws it with its
 * shadow. Create fixes what the flight depends on: start, direction, speeds, gravity, target and
 * the line used to detect a landing. Step then works out the position afresh from the time since
 * launch, through StepFlight or StepArc according to the state, and tells the manager when to free
 * the shot. `direction` holds an octant for ship shots but a 30-degree sector for land throws, and
 * the landing tests rely on that difference.
 */
#include "features/sea/ammunition.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/byte_order.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/ammu_owner.h"
#include "features/sea/frame_time.h"
#include "features/sea/sea_geometry.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "net/request_checks.h"
#include "net/requests_recreation.h"

namespace {

constexpr uint8_t kShipReportSub = 32, kComputerShipReportSub = 64;
constexpr uint8_t kShipRequestCode = 156, kTableRequestCode = 152, kLandReportSub = 161;
constexpr uint8_t kSnowballKind = 11, kFirecrackerKind = 12, kSeaBaseKind = 13, kYearKind = 21;
constexpr uint8_t kShotLandClass = 4, kStraightClass = 5;
constexpr float kLandGravity = 1800;
constexpr int32_t kStraightSpeed = 250;
constexpr int32_t kSmallFrameW = 21, kWideFrameW = 36;
// The shadow's place in the picture seaf64; the snowball has a picture of its own and loads seaf64
// as its second for this.
const Rect kShotShadow{0, 119, 21, 136};

struct ShotLook {
  const char* picture;
  const char* second;
  uint16_t top, bottom;
};
// By kind 1..21; kinds 7..10 and the gaps have no rows.
ShotLook ShotLookOf(uint8_t kind) {
  switch (kind) {
    case 1: case 13: return {"seaf64", nullptr, 85, 102};
    case 2: return {"seaf64", nullptr, 34, 51};
    case 3: return {"seaf64", nullptr, 102, 119};
    case 4: return {"seaf64", nullptr, 68, 85};
    case 5: return {"seaf64", nullptr, 0, 17};
    case 6: return {"seaf64", nullptr, 17, 34};
    case kSnowballKind: return {"snowball", "seaf64", 0, 17};
    case kFirecrackerKind: return {"year9201", "year9202", 0, 36};
    case kYearKind: return {"year_Thi", "year9202", 0, 36};
    default: return {kind >= 7 && kind <= 10 ? "seaf64" : nullptr, nullptr, 0, 0};
  }
}

// The default launch speed by direction and shooter class 1..4; 0 for other classes.
int32_t DefaultSpeed(uint8_t direction, uint8_t shooterClass) {
  static constexpr int32_t kRows[4][4] = {
      {500, 570, 640, 740},  // directions 1, 7
      {500, 530, 600, 700},  // direction 4
      {480, 540, 610, 710},  // directions 3, 5
      {480, 550, 620, 720},  // any other
  };
  // Class 5 gets 0 here and its fixed speed at the end of Create.
  if (shooterClass < 1 || shooterClass > 4) return 0;
  const int row = (direction == 1 || direction == 7) ? 0
                  : direction == 4                   ? 1
                  : (direction == 3 || direction == 5) ? 2
                                                       : 3;
  return kRows[row][shooterClass - 1];
}

struct SpeedGravity {
  int32_t speed[3];  // classes 1..3; 0 keeps the default
  float gravity;
};
// By direction group (0/4, 2/6, odd) and elevation band (15..29, 30..34, 35..39, 40..44, other).
constexpr SpeedGravity kShipFlight[3][5] = {
    {{{420, 410, 450}, 900}, {{440, 440, 500}, 800}, {{460, 470, 550}, 730},
     {{480, 500, 600}, 720}, {{0, 0, 0}, 680.8f}},
    {{{370, 430, 500}, 1000}, {{390, 450, 550}, 900}, {{420, 490, 580}, 800},
     {{450, 520, 600}, 750}, {{0, 0, 0}, 720}},
    {{{390, 430, 430}, 900}, {{410, 450, 480}, 800}, {{430, 480, 530}, 730},
     {{450, 510, 580}, 720}, {{0, 0, 0}, 660.8f}},
};

// Elevations below 15 and from 45 up share band 4, whose zero speeds leave the default in force:
// class 1 in direction 4 at 45 degrees flies at 500 with gravity 680.8.
int ElevationBand(uint8_t elevation) {
  if (elevation >= 15 && elevation <= 29) return 0;
  if (elevation >= 30 && elevation <= 34) return 1;
  if (elevation >= 35 && elevation <= 39) return 2;
  if (elevation >= 40 && elevation <= 44) return 3;
  return 4;
}

// Land throws by 30-degree sector (rows) and elevation 15..45 (columns).
constexpr uint16_t kLandSpeeds[12][31] = {
    {840, 842, 844, 846, 848, 850, 852, 854, 856, 858, 860, 862, 864, 866, 868, 870,
     872, 874, 876, 878, 880, 882, 884, 886, 888, 890, 892, 894, 896, 898, 900},
    {680, 690, 700, 710, 720, 730, 740, 750, 760, 770, 780, 790, 800, 810, 820, 830,
     840, 850, 860, 870, 880, 890, 900, 913, 926, 939, 952, 965, 978, 991, 1020},
    {600, 625, 650, 675, 690, 720, 745, 775, 790, 805, 820, 830, 837, 843, 849, 855,
     861, 867, 873, 879, 885, 891, 897, 903, 909, 915, 921, 927, 942, 957, 972},
    {600, 625, 650, 675, 690, 720, 745, 775, 790, 805, 820, 830, 837, 843, 849, 855,
     861, 867, 873, 879, 885, 891, 897, 903, 909, 915, 921, 927, 942, 957, 972},
    {600, 620, 640, 660, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815, 830, 845,
     860, 875, 890, 905, 920, 935, 950, 965, 980, 995, 1010, 1025, 1040, 1055, 1075},
    {600, 615, 630, 645, 660, 675, 690, 705, 720, 735, 750, 765, 780, 795, 815, 830,
     845, 860, 875, 890, 910, 930, 950, 970, 990, 1010, 1035, 1060, 1100, 1120, 1140},
    {540, 548, 556, 564, 572, 580, 588, 596, 604, 612, 620, 628, 636, 644, 652, 660,
     668, 676, 684, 692, 700, 708, 716, 724, 732, 740, 748, 756, 764, 772, 780},
    {600, 610, 620, 635, 650, 665, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815,
     830, 845, 860, 875, 890, 910, 930, 950, 970, 990, 1010, 1030, 1050, 1070, 1090},
    {580, 595, 610, 625, 640, 655, 670, 685, 700, 715, 730, 750, 770, 790, 810, 825,
     840, 855, 870, 885, 900, 915, 930, 945, 960, 975, 990, 1005, 1025, 1045, 1065},
    {580, 595, 610, 625, 640, 655, 670, 685, 700, 715, 730, 745, 760, 775, 790, 805,
     820, 835, 850, 865, 880, 895, 910, 925, 940, 955, 970, 985, 1000, 1015, 1020},
    {620, 635, 650, 665, 680, 695, 710, 725, 740, 755, 770, 785, 800, 815, 825, 835,
     845, 855, 865, 875, 885, 895, 905, 915, 930, 945, 960, 975, 990, 1005, 1020},
    {740, 750, 760, 770, 780, 790, 800, 810, 820, 830, 840, 850, 860, 870, 880, 890,
     900, 910, 920, 930, 940, 950, 960, 970, 980, 990, 1000, 1010, 1020, 1030, 1040},
};

bool ShipBallKind(uint8_t kind) {
  return kind >= 1 && kind <= 10;
}

int32_t Sign(int64_t v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// [shot:2][x + k:2][y + k:2][k], k the check byte of [code][sub][shot:2].
std::string ReportBody(uint8_t code, uint8_t sub, int32_t shot, int32_t x, int32_t y) {
  // The check byte covers the code, sub and shot number, not the coordinates, which are shifted by
  // it instead: with k = 18, x = 500 travels as 518, and the last byte tells the shift.
  std::string checked{char(code), char(sub)};
  AppendLe16(checked, uint16_t(shot));
  const uint8_t k = CheckByteOfBytes(checked);
  std::string body;
  AppendLe16(body, uint16_t(shot));
  AppendLe16(body, uint16_t(x + k));
  AppendLe16(body, uint16_t(y + k));
  body += char(k);
  return body;
}

}  // namespace

// Shifts a start point to the hand, octant 0 being up the screen and 4 down: (400, 300) in octant
// 2 becomes (370, 275). FindElevation and Create both call it, so a change moves the measured
// distance as well as the flight.
void MoveToThrowingHand(uint8_t octant, int32_t& x, int32_t& y) {
  if (octant == 0) {
    y -= 50;
  } else if (octant <= 3) {
    x -= 30;
    y -= 25;
  } else if (octant == 4) {
    y += 10;
  } else {
    x += 30;
    y -= 25;
  }
}

void TVorn_Ammunition::Create(uint8_t shotKind, uint8_t elevation, int32_t fromX, int32_t fromY,
                              int32_t toX, int32_t toY, uint8_t shotClass, AmmuOwner* owner) {
  owner_ = owner;
  kind = shotKind;
  shooterClass = shotClass;
  const ShotLook look = ShotLookOf(kind);
  if (CachePicDB) {
    picture = look.picture ? CachePicDB->FindPicture(look.picture) : -1;
    secondPicture = look.second ? CachePicDB->FindPicture(look.second) : -1;
  }
  frameCount = (kind == kFirecrackerKind || kind == kYearKind) ? 5 : 4;
  SetFrameRows();
  x = fromX;
  y = fromY;
  targetX = toX;
  targetY = toY;
  direction = Direction(x, y, targetX, targetY);
  // The octant is taken from the unshifted start, as in FindElevation, and then gives way to the
  // sector that picks a row of kLandSpeeds.
  if (shooterClass == kShotLandClass && AmmuManager) {
    const uint8_t octant = direction;
    MoveToThrowingHand(octant, x, y);
    direction = TVorn_AmmuManager::Sector(octant, x, y, targetX, targetY);
  }
  speed = DefaultSpeed(direction, shooterClass);
  SetLine(x, y, targetX, targetY);
  // A point ten pixels above the target stands for the upper side of the line. The cross product
  // there is 10 * (targetX - x), so the side is 1 for a throw to the right, -1 to the left and 7
  // for a vertical one.
  sideAtStart = SideOf(targetX, targetY - 10);
  SetSpeedAndGravity(elevation, shooterClass);

  const float angle = float(elevation * std::numbers::pi / 180);
  horizontalSpeed = speed * double(std::cos(angle));
  verticalSpeed = speed * std::fabs(double(std::sin(angle)));
  speedReal = speed;
  const SeaVector groundStart = ScreenToGround(float(x), float(y));
  groundStartX = int32_t(groundStart.x);
  groundStartY = int32_t(groundStart.y);

  // Straight up or down the screen the server's target is replaced by the reach of the flight.
  const auto reach = [&](double factor) {
    // The range over level ground, 2 * h * v / g, times a factor per direction. A snowball at 45
    // degrees in sector 6 has speed 780 and gravity 1800: 780 * 780 / 1800 = 338, times 1.1 gives
    // 371 after truncation.
    return int32_t(factor * horizontalSpeed * 2 * verticalSpeed / gravity);
  };
  // Down is octant 4 for the ship balls but sector 6 for the snowball; up is 0 for both.
  if (ShipBallKind(kind) && direction == 4) {
    targetY = y + reach(0.6);
  } else if (kind == kSnowballKind && direction == 6) {
    targetY = y + reach(1.1);
  } else if (kind >= 1 && kind <= kSnowballKind && direction == 0) {
    targetY = y - reach(0.7);
  }
  // Must follow the changes to targetY above, because StepFlight heads for this ground point.
  const SeaVector groundTarget = ScreenToGround(float(targetX), float(targetY));
  groundTargetX = int32_t(groundTarget.x);
  groundTargetY = int32_t(groundTarget.y);
  startX = x;
  startY = y;
  descentY = 0;
  frame = 0;
  frameInterval = 100;
  descentSeen = false;
  startTime = FrameTimeMs();
  reporting = false;
  landReportKind = 0;
  // StepArc works from this speed, path length and maximum, not from the ballistic values above. A
  // path of 300 pixels takes 1.2 seconds at 250 a second and gets a maximum of 200.
  if (shooterClass == kStraightClass) {
    speed = kStraightSpeed;
    const double dx = targetX - x, dy = targetY - y;
    pathLength = float(std::sqrt(dx * dx + dy * dy));
    arcMaximum = uint16_t(std::nearbyint(double(pathLength) * 2 / 3));
  }
}

void TVorn_Ammunition::SetSpeedAndGravity(uint8_t elevation, uint8_t shotClass) {
  if (shotClass == kShotLandClass) {
    SetLandSpeed(elevation);
    return;
  }
  const int group = (direction == 0 || direction == 4) ? 0 : (direction == 2 || direction == 6) ? 1 : 2;
  const SpeedGravity& row = kShipFlight[group][ElevationBand(elevation)];
  gravity = row.gravity;
  if (shotClass >= 1 && shotClass <= 3 && row.speed[shotClass - 1] != 0) {
    speed = row.speed[shotClass - 1];
  }
}

void TVorn_Ammunition::SetLandSpeed(uint8_t elevation) {
  gravity = kLandGravity;
  // Outside the table the shot keeps the default speed of class 4. Inside it, sector 3 at
  // elevation 20 reads column 5, which holds 720.
  if (elevation < 15 || elevation > 45 || direction > 11) return;
  speed = kLandSpeeds[direction][elevation - 15];
}

void TVorn_Ammunition::SetLine(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  lineStartX = fromX;
  lineTargetX = toX;
  lineStartY = fromY;
  lineTargetY = toY;
}

int8_t TVorn_Ammunition::SideOf(int32_t px, int32_t py) const {
  // The sign tells on which side of the launch line the point lies; the products are taken in 64
  // bits so that large distances do not overflow.
  const int64_t cross = int64_t(px - lineStartX) * (lineTargetY - lineStartY) -
                        int64_t(py - lineStartY) * (lineTargetX - lineStartX);
  const int32_t s = Sign(cross);
  return int8_t(s == 0 ? 7 : s);
}

void TVorn_Ammunition::SetFrameRows() {
  const ShotLook look = ShotLookOf(kind);
  frameRowTop = look.top;
  frameRowBottom = look.bottom;
}

ShotEnd TVorn_Ammunition::Step() {
  const uint32_t now = FrameTimeMs();
  // Unsigned subtraction gives the right interval even when the millisecond count wraps.
  const uint32_t elapsed = now - startTime;
  if (elapsed == 0) return ShotEnd::kFlying;
  if (state == kFlying) {
    // StepFlight divides by the distance between these two points, so equal ones must not reach
    // it.
    if (groundTargetX == groundStartX && groundTargetY == groundStartY) {
      state = kLanded;  // nowhere to fly: no report, freed at the next step
      return ShotEnd::kFlying;
    }
    StepFlight(elapsed);
  } else if (state == kArcing) {
    StepArc(elapsed);
  }
  if (now - frameTime > frameInterval) {
    frameTime = now;
    frame = uint8_t((frame + 1) % frameCount);
  }
  if (state != kLanded) return ShotEnd::kFlying;
  // Every landed shot leaves its slot: the kinds removed with their volley by id, the others
  // (which nothing else would free) alone.
  const bool byId = (kind >= 1 && kind <= 6) || kind == kSnowballKind || kind == kFirecrackerKind;
  return byId ? ShotEnd::kRemoveById : ShotEnd::kRemoveSelf;
}

// Finds the point along the ground path for the elapsed time, takes off the ballistic height and
// projects the result to the screen, while the shadow follows the straight line from start to
// target. A landing is reported within the same step.
void TVorn_Ammunition::StepFlight(uint32_t elapsed) {
  const int32_t previousX = x, previousY = y;
  const int32_t previousShadowX = shadowX, previousShadowY = shadowY;
  const double dx = groundTargetX - groundStartX, dy = groundTargetY - groundStartY;
  const float length = float(std::sqrt(dx * dx + dy * dy));
  const double t = elapsed;
  const float gx = float(groundStartX + dx * horizontalSpeed * t / (double(length) * 2000));
  const float gy = float(groundStartY + dy * verticalSpeed * t / (double(length) * 2000));
  const float hz = float(t * speed / 2000);
  int32_t ix = int32_t(gx), iy = int32_t(gy);
  if ((ix + iy) % 2 != 0) ++ix;
  // This comes to elapsed / 1000. A snowball at speed 780 and 45 degrees rises at 551.5, so after
  // 0.4 s its height is 220.6 - 144 = 76.6, and it is back at zero after about 0.61 s.
  const float seconds = float(t / 2000) * 2;
  const double h = verticalSpeed * seconds - double(gravity) * seconds * seconds / 2;
  iy = int32_t(iy - h);
  height = float(h);
  // When the height first drops below zero this fixes the level LandedStraight compares with,
  // halfway from the ground start to the current row: start 400, target 500 and iy 460 give d = 60
  // and a level of 430.
  if (height < 0 && descentY == 0) {
    const int32_t d = std::abs(iy - groundStartY);
    descentY = groundStartY > groundTargetY   ? groundStartY - d / 2
               : groundStartY < groundTargetY ? groundStartY + d / 2
                                              : d;
    descentSeen = true;
  }
  const SeaVector shown = ProjectToScreen(SeaVector{float(ix), float(iy), -hz});
  x = int32_t(shown.x);
  y = int32_t(shown.y);
  shadowX = x;
  // The share of the way covered in x; equal x values would divide by zero and take the plain
  // difference. From (100, 300) to (300, 400), x = 150 gives 0.25 and a shadow at y = 325.
  const float f = targetX == startX ? float(x - startX) : float(x - startX) / float(targetX - startX);
  shadowY = int32_t(startY + (targetY - startY) * double(f));
  const bool straight = FliesStraight();
  if (!(straight ? LandedStraight() : LandedAcross())) return;
  // The crossing shows only once the shot is past the line, so it returns to its last position
  // before that, and this is the point Report sends.
  if (!straight) {
    x = previousX;
    y = previousY;
    shadowX = previousShadowX;
    shadowY = previousShadowY;
  }
  // The state is set before the report: if Report throws, StepShots logs it and the next step
  // frees a landed shot instead of reporting again.
  state = kLanded;
  Report();
  reported = true;
}

// A shot going straight up or down runs along its launch line, where the side test tells little,
// so these directions are judged by rows.
bool TVorn_Ammunition::FliesStraight() const {
  return (ShipBallKind(kind) && (direction == 0 || direction == 4)) ||
         (kind == kSnowballKind && (direction == 0 || direction == 6));
}

bool TVorn_Ammunition::LandedStraight() const {
  const uint8_t down = kind == kSnowballKind ? 6 : 4;
  // With the target level or further down, reaching its row is enough. With the target further up,
  // the start already satisfies y >= targetY, so without descentSeen the shot would land at once.
  if (targetY >= startY) {
    return (direction == down && y >= descentY && descentSeen) || y >= targetY;
  }
  return descentSeen && ((direction == 0 && y >= descentY) || y >= targetY);
}

bool TVorn_Ammunition::LandedAcross() const {
  const int8_t side = SideOf(x, y);
  // A point exactly on the line counts as positive, so a throw to the right lands once past the
  // line and one to the left on touching it.
  const bool positive = side != -1, startPositive = sideAtStart != -1;
  return positive != startPositive;
}

void TVorn_Ammunition::StepArc(uint32_t elapsed) {
  const int64_t travelled = int64_t(elapsed) * speed / 1000;
  // Tested before the division below, so a path of length 0 lands here at once. This landing calls
  // no Report, unlike the one in StepFlight.
  if (double(travelled) >= double(pathLength)) {
    x = targetX;
    y = targetY;
    arcHeight = 0;
    state = kLanded;
    return;
  }
  const double f = double(travelled) / double(pathLength);
  x = startX + int32_t(std::nearbyint((targetX - startX) * f));
  y = startY + int32_t(std::nearbyint((targetY - startY) * f));
  // f is below 1 here, which keeps the index within 0..180; after 600 ms on a path of 300 pixels
  // it is 90.
  const size_t degree = size_t(std::nearbyint(f * 180));
  arcHeight = int32_t(std::nearbyint(SineTable[degree] * arcMaximum));
}

void TVorn_Ammunition::Report() const {
  auto* sender = RecreationSender();
  if (!sender) return;
  if (reporting) {
    const uint8_t sub = fromComputerShip ? kComputerShipReportSub : kShipReportSub;
    std::string body = ReportBody(kShipRequestCode, sub, shotId, x, y);
    // Inside a safe area the report goes out without a list of ships.
    if (!IsInSafeArea(x, y) && owner_) {
      body += fromComputerShip ? owner_->ListPlayerShipsNear(x, y) : owner_->ListShipsNear(x, y);
    }
    sender->SendShipCommand(sub, body);
  } else if (landReportKind >= 1 && landReportKind <= 3) {
    std::string body = ReportBody(kTableRequestCode, kLandReportSub, shotId, x, y);
    // The search runs around the landing point, so StepFlight has to settle x and y before it
    // calls Report.
    body += FindHitMan(x, y);
    sender->SendGameTableCommand(kLandReportSub, body);
  }
}

// The shadow goes first so that the shot covers it. In flight it has a position of its own; in an
// arc it lies at (x, y) and the shot is displaced by arcHeight. A kind with no branch for its
// state is not drawn, nor is a landed shot.
void TVorn_Ammunition::Draw(int32_t viewX, int32_t viewY) const {
  if (!CachePicDB || !BackSurface) return;
  int32_t frameW = kSmallFrameW;
  const bool wide = kind == kFirecrackerKind || kind == kYearKind;
  int32_t spriteY = y;
  if (state == kFlying) {
    if (wide) {
      CachePicDB->DrawPicture(secondPicture, *BackSurface, shadowX - viewX, shadowY - viewY, true);
      frameW = kWideFrameW;
    } else if (kind >= 1 && kind <= 6) {
      CachePicDB->DrawPictureRect(picture, *BackSurface, shadowX - viewX, shadowY - viewY,
                                  kShotShadow, true);
    } else if (kind == kSnowballKind) {
      CachePicDB->DrawPictureRect(secondPicture, *BackSurface, shadowX - viewX, shadowY - viewY,
                                  kShotShadow, true);
    } else {
      return;
    }
  } else if (state == kArcing) {
    if ((kind >= 1 && kind <= 6) || kind == kSeaBaseKind) {
      CachePicDB->DrawPictureRect(picture, *BackSurface, x - viewX, y - viewY, kShotShadow, true);
    } else if (kind == kSnowballKind) {
      CachePicDB->DrawPictureRect(secondPicture, *BackSurface, x - viewX, y - viewY, kShotShadow,
                                  true);
    } else if (kind == kFirecrackerKind) {
      CachePicDB->DrawPicture(secondPicture, *BackSurface, x - viewX, y - viewY, true);
      frameW = kWideFrameW;
    } else {
      return;
    }
    spriteY = y + arcHeight;
  } else {
    return;
  }
  // Frames lie side by side: frame 2 of a snowball spans columns 42 to 63 and rows 0 to 17.
  const Rect source{frame * frameW, frameRowTop, (frame + 1) * frameW, frameRowBottom};
  CachePicDB->DrawPictureRect(picture, *BackSurface, x - viewX, spriteY - viewY, source, true);
}
