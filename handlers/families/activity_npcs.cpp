/*
 * Carries server news about activity NPCs to two places: NpcRules, which keeps it, and the NPCs
 * that NpcManager holds, which are moved, shown or hidden. Either may be absent, so they are
 * tested separately. The placing message sends coordinates without a map; the fixed place table
 * supplies the map, which decides whether the NPC at hand is touched. Points in the training and
 * wandering messages count from 1.
 */
#include "handlers/families/activity_npcs.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "base/errors.h"
#include "handlers/families/activity_npc_places.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"

namespace {

constexpr uint8_t kShow = 1, kHide = 2;
constexpr uint8_t kTravellersLeave = 19;
constexpr size_t kPlacedSlots = 19;  // the server's places fill slots 0 to 18
constexpr int32_t kFirstTraveller = 59005, kLastTraveller = 59010;
// The maps of the travelling NPCs 59005 to 59010, flags 1 to 6.
constexpr int32_t kTravellerMaps[] = {4000, 5000, 6000, 7000, 8000, 9151};
constexpr int32_t kTrainingGround = 2885;
constexpr uint16_t kFirstSign = 56660, kLastSign = 56665;
constexpr uint8_t kTrainingPoints = 24;
constexpr ActivityPoint kTrainingPointPlaces[kTrainingPoints] = {
    {200, 1740}, {300, 1700}, {40, 1640},   {140, 1580},  {860, 1420},  {960, 1380},
    {720, 1320}, {840, 1260}, {1600, 1160}, {1640, 1280}, {1860, 1420}, {2080, 1380},
    {480, 940},  {700, 860},  {480, 780},   {260, 860},   {620, 260},   {380, 200},
    {620, 120},  {800, 200},  {2020, 340},  {1980, 320},  {1940, 300},  {1900, 280}};
constexpr uint16_t kWanderer = 60375;

// The first NPC of the number among the map's NPCs; none when absent.
Twb_NPC* FindNpc(uint16_t npcNo) {
  if (!NpcManager) return nullptr;
  const int32_t slot = NpcManager->FindByKind(npcNo, -1);
  // The pointer is borrowed: NpcManager keeps ownership, and callers must test it for null.
  return slot < 0 ? nullptr : NpcManager->Items[size_t(slot)].get();
}

void Place(Twb_NPC& npc, int32_t x, int32_t y) {
  npc.X = npc.HomeX = x;
  npc.Y = npc.HomeY = y;
}

// An NPC number: it must fit the NPC table's 16-bit numbers.
uint16_t NpcNumber(FamilyBody& body) {
  const int32_t no = body.Id();
  // The throw leaves the message loop, so records handled before the bad one stay applied.
  if (no > UINT16_MAX) throw RangeError("NPC number " + std::to_string(no));
  return uint16_t(no);
}

// The two number ranges close up around the travelling NPCs: 59004 gets slot 4, 59011 slot 5 and
// 59024 slot 18, the last. Other numbers get slot 0.
size_t PlacedSlot(uint16_t no) {
  if (no >= 59000 && no <= 59004) return no - 59000u;
  if (no >= 59011 && no <= 59024) return no - 59006u;
  return 0;
}

void PlaceActivityNpc(NpcRuleState* rules, uint16_t no, int32_t x, int32_t y, uint8_t state) {
  // Hiding clears the first kept place that matches number and position. It runs ahead of the
  // place lookup, so an unknown place can still be cleared.
  if (rules && state == kHide) {
    for (size_t slot = 0; slot < kPlacedSlots; ++slot) {
      NpcActivityPlace& place = rules->activityPlaces[slot];
      if (place.npcNo == no && place.x == x && place.y == y) {
        place = {};
        break;
      }
    }
  }
  const std::optional<NpcMapPoint> point = FindActivityNpcPlace(x, y);
  if (!point) return;
  // Kept before the map test below, so a place on another map is recorded too.
  if (rules && state == kShow) rules->activityPlaces[PlacedSlot(no)] = {no, point->map, x, y};
  if (point->map != NpcOwnMap()) return;
  Twb_NPC* npc = FindNpc(no);
  if (!npc) return;
  Place(*npc, x, y);
  // Any other state moves the NPC but leaves its visibility alone.
  if (state == kShow || state == kHide) SetNpcVisible(*npc, state == kShow ? 1 : 0);
}

}  // namespace

void ActivityNpcsPlaced(uint8_t, FamilyBody& body) {
  while (!body.AtEnd()) {
    const uint16_t no = NpcNumber(body);
    const uint16_t x = body.Word();
    const uint16_t y = body.Word();
    const uint8_t state = body.Byte();
    PlaceActivityNpc(NpcRules.get(), no, x, y, state);
  }
}

void TravellingNpcs(uint8_t sub, FamilyBody& body) {
  const bool leave = sub == kTravellersLeave;
  while (!body.AtEnd()) {
    const int32_t no = body.Id();
    // Tested on the full 32-bit id, before it becomes an index (59007 gives flag 2) or is cut to
    // 16 bits.
    if (no < kFirstTraveller || no > kLastTraveller) continue;
    const size_t flag = size_t(no - kFirstTraveller);
    if (NpcRules) NpcRules->activityFlags[flag] = leave ? 0 : 1;
    // Leaving hides the NPC just on its listed map; returning shows it wherever it is found.
    if (leave && kTravellerMaps[flag] != NpcOwnMap()) continue;
    if (Twb_NPC* npc = FindNpc(uint16_t(no))) SetNpcVisible(*npc, leave ? 0 : 1);
  }
}

void TrainingGroundPoints(uint8_t, FamilyBody& body) {
  // Cleared first, so points the message does not name end at zero.
  if (NpcRules) NpcRules->trainingCounters = {};
  const bool onGround = NpcOwnMap() == kTrainingGround;
  if (onGround && NpcManager) {
    for (int32_t slot = 0; slot < NpcManager->Used; ++slot) {
      Twb_NPC* npc = NpcManager->Items[size_t(slot)].get();
      // The signs are hidden first; the loop below shows again those at the listed points.
      if (npc && npc->NpcNo >= kFirstSign && npc->NpcNo <= kLastSign) SetNpcVisible(*npc, 0);
    }
  }
  while (!body.AtEnd()) {
    const uint8_t point = body.Byte();
    const uint16_t value = body.Word();
    if (point < 1 || point > kTrainingPoints) continue;
    // The counters are indexed by the point itself, the places by point - 1: point 5 uses counter
    // 5 and the place (860, 1420).
    if (NpcRules) NpcRules->trainingCounters[point] = value;
    if (!onGround || !NpcManager) continue;
    const ActivityPoint& at = kTrainingPointPlaces[point - 1];
    for (int32_t slot = 0; slot < NpcManager->Used; ++slot) {
      Twb_NPC* npc = NpcManager->Items[size_t(slot)].get();
      // The sign is recognised by its exact position, not by its number.
      if (npc && npc->X == at.x && npc->Y == at.y) {
        SetNpcVisible(*npc, 1);
        break;
      }
    }
  }
}

// Point 0 takes the NPC away; a point past the table is ignored.
void WanderingNpcMoved(uint8_t, FamilyBody& body) {
  const uint8_t point = body.Byte();
  if (point > std::size(kWanderingNpcPoints)) return;
  if (NpcRules) NpcRules->huntEventMap = 0;
  const int32_t ownMap = NpcOwnMap();
  Twb_NPC* npc = FindNpc(kWanderer);
  // The wanderer is hidden if the current map has one of its points; on other maps it is left as
  // it is.
  for (const NpcMapPoint& p : kWanderingNpcPoints) {
    if (p.map == ownMap && npc) SetNpcVisible(*npc, 0);
  }
  // huntEventMap stays 0 here, as set above.
  if (point == 0) return;
  const NpcMapPoint& to = kWanderingNpcPoints[point - 1];
  if (to.map == ownMap && npc) {
    Place(*npc, to.x, to.y);
    SetNpcVisible(*npc, 1);
  }
  if (NpcRules) NpcRules->huntEventMap = to.map;
}
