// A computer ship's gunnery, run by the chased player's client: the aim points of a volley, the
// shots sent one by one, and the elevation from the range table.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/shared_random.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "features/sea/frame_time.h"
#include "features/sea/sea_geometry.h"
#include "net/requests_recreation.h"

namespace {

constexpr int32_t kLowestElevation = 15, kHighestElevation = 85;
// Elevations 15 to 45 give 31 distances. AimElevation looks between neighbours, so it has 30
// brackets and finds 15 to 44 before the correction.
constexpr int32_t kRangeSteps = 31;

// For each firing direction 0..7, the distance a shot reaches at elevations 15, 16, ... 45.
constexpr std::array<std::array<uint16_t, kRangeSteps>, 8> kNpcAimRanges = {{
    {70,  74,  81,  82,  89,  91,  98,  100, 108, 109, 117, 123, 126, 133, 134, 190,
     194, 202, 206, 210, 278, 283, 288, 289, 290, 351, 356, 357, 360, 361, 396},
    {130, 133, 136, 132, 134, 138, 139, 142, 145, 147, 148, 151, 154, 154, 153, 204,
     210, 209, 214, 215, 279, 281, 278, 281, 282, 341, 338, 340, 340, 343, 441},
    {283, 284, 289, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 303, 304, 403,
     405, 406, 407, 408, 500, 502, 503, 504, 505, 548, 557, 559, 561, 562, 605},
    {210, 212, 209, 217, 214, 212, 209, 208, 214, 211, 210, 207, 204, 212, 208, 283,
     277, 274, 270, 276, 353, 348, 341, 348, 342, 406, 398, 392, 384, 389, 459},
    {70,  73,  69,  79,  76,  83,  82,  90,  100, 97,  94,  104, 101, 111, 109, 156,
     167, 163, 173, 170, 232, 227, 239, 235, 247, 295, 289, 293, 298, 292, 307},
    {198, 204, 202, 201, 198, 204, 202, 201, 199, 196, 193, 200, 197, 196, 192, 262,
     258, 254, 261, 257, 339, 334, 329, 323, 318, 377, 370, 364, 371, 364, 425},
    {304, 307, 309, 311, 310, 316, 313, 319, 316, 322, 319, 323, 322, 326, 323, 430,
     427, 429, 426, 427, 527, 519, 521, 521, 515, 582, 581, 573, 570, 569, 618},
    {129, 133, 135, 137, 140, 143, 144, 147, 150, 152, 155, 157, 159, 161, 160, 217,
     219, 221, 223, 224, 293, 291, 294, 296, 298, 358, 354, 359, 361, 355, 465},
}};

// The aim's correction: mostly none ('1'), once in ten ten degrees lower ('2') or higher ('3').
constexpr char kAimDigits[] = "1131112111";

constexpr uint8_t kShotSub = 62;
constexpr uint8_t kShotKind = 3;

// Aim groups of three shots each: the target, then up to two more ships in the chase box.
constexpr int kAimGroups = 3, kShotsPerGroup = 3;

}  // namespace

// Fills the aim slots for a new volley and restarts the shot count. Slots 0..2 belong to the
// chased ship, 3..5 and 6..8 to the first two other boats found in chaseBox, in slot order.
void TVorn_NpcBoat::PickAimTargets() {
  const TVorn_Boat* target = ChasedBoat();
  if (target) {
    for (int shot = 0; shot < shotsPerVolley && shot < kShotsPerGroup; ++shot) {
      aimX[size_t(shot)] = target->x;
      aimY[size_t(shot)] = target->y;
    }
  }
  // Group 0 stays reserved for the target even when there is none.
  int group = 1;
  if (BoatManager) {
    for (int32_t slot = 0; slot < BoatManager->boatHighMark && group < kAimGroups; ++slot) {
      const TVorn_Boat* other = BoatManager->GetBoat(slot);
      // The target is passed over here because group 0 already aims at it.
      if (!other || other == target || !chaseBox.Contains(other->x, other->y)) continue;
      for (int shot = 0; shot < shotsPerVolley && shot < kShotsPerGroup; ++shot) {
        // Each group owns three slots: group 2, shot 1 writes slot 7.
        aimX[size_t(group * kShotsPerGroup + shot)] = other->x;
        aimY[size_t(group * kShotsPerGroup + shot)] = other->y;
      }
      ++group;
    }
  }
  shotNumber = 1;
  volleyDone = false;
  lastAimTime = FrameTimeMs();
}

// Sends one shot number for all three groups, then moves on to the next; Tick spaces the calls by
// more than kShotMs. With shotsPerVolley 2, the first call uses slots 0, 3, 6 and the second 1, 4,
// 7.
void TVorn_NpcBoat::FireVolley() {
  if (shotNumber >= 1 && shotNumber <= shotsPerVolley && shotNumber <= kShotsPerGroup) {
    for (int group = 0; group < kAimGroups; ++group) {
      const size_t entry = size_t(group * kShotsPerGroup + shotNumber - 1);
      // The point (0, 0) marks an empty slot.
      if (aimX[entry] == 0 && aimY[entry] == 0) continue;
      const int32_t elevation = AimElevation(aimX[entry], aimY[entry]);
      if (elevation == -1) continue;
      if (RecreationRequests* sender = RecreationSender()) {
        sender->SendShipCommand(kShotSub, LeIntToBytes(id) + LeWordToBytes(uint16_t(aimX[entry])) +
                                              LeWordToBytes(uint16_t(aimY[entry])) +
                                              char(elevation) + char(kShotKind));
      }
      // Clearing the slot marks its shot as spent.
      aimX[entry] = aimY[entry] = 0;
    }
  }
  ++shotNumber;
  if (shotNumber > shotsPerVolley) volleyDone = true;
  lastShotTime = FrameTimeMs();
}

int32_t TVorn_NpcBoat::AimElevation(int32_t aimAtX, int32_t aimAtY) const {
  // Drawn before the range test, so a call uses up one random number even when the point is out of
  // range.
  const char digit = kAimDigits[SharedRandom(10)];
  // Working in double keeps the squares from overflowing 32 bits.
  const double dx = double(aimAtX) - x, dy = double(aimAtY) - y;
  const int32_t distance = int32_t(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
  const auto& ranges = kNpcAimRanges[Direction(x, y, aimAtX, aimAtY) & 7];
  int32_t elevation = -1;
  for (int32_t k = 0; k + 1 < kRangeSteps; ++k) {
    // In direction 0, distance 200 lies between 194 and 202 (k = 16) and gives elevation 31. Some
    // rows dip, so several brackets can match and the lowest elevation wins: in direction 1,
    // distance 134 fits k = 1 and k = 4 and gives 16.
    if (ranges[size_t(k)] <= distance && distance < ranges[size_t(k) + 1]) {
      elevation = kLowestElevation + k;
      break;
    }
  }
  if (elevation == -1) return -1;
  if (digit == '2') elevation -= 10;
  if (digit == '3') elevation += 10;
  // The low bound matters: 20 less 10 is raised back to 15. The high one is not reached, since 44
  // plus 10 is 54.
  return std::clamp(elevation, kLowestElevation, kHighestElevation);
}
