// One child the client knows in the current scene: a small character beside its owner, away on
// a trip or at a work spot. The manager (child_manager.h) owns every child; a child's id is its
// owner's character id + 30,000,000.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/society/children/child_route_record.h"
#include "world/scene/map/map_drawable.h"

// A worn or equipped piece: [item id][value][kind byte].
struct ChildPiece {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
};

// What a child is doing: with its owner, busy (1..4, 4 at a work spot), away on a trip through a
// city (5, 6), or its skill work stopped for want of tools or seeds (7).
enum : uint8_t {
  kChildWithOwner = 0,
  kChildWorking = 4,
  kChildAwayFirst = 5,
  kChildAwaySecond = 6,
  kChildWorkStopped = 7,
};

class TVorn_ChildMan final : public MapDrawable {
 public:
  static constexpr int32_t kIdOffset = 30'000'000;
  static constexpr size_t kNameBytes = 16;

  // ---- Record, creation and filling (the manager's Part) ----
  // A name in a record: its length byte, then up to 16 bytes.
  static constexpr size_t kNameField = 17;
  // A child standing at (0, 0), its frame clock at now.
  TVorn_ChildMan();

  void SetId(int32_t id) { Id = id; }
  // Keeps the first 16 bytes.
  void SetName(std::string_view text);
  const std::string& GetName() const { return Name; }
  void SetSexAge(uint8_t value) { SexAge = value; }
  uint8_t GetSexAge() const { return SexAge; }
  uint8_t GetLook() const { return Look; }
  void SetMapId(uint16_t map) { MapId = map; }
  int32_t GetBaseX() const { return X; }
  int32_t GetBaseY() const { return Y; }
  void SetX(int32_t x) { X = x; }
  void SetY(int32_t y) { Y = y; }
  // Ignored when the action is the current one, so a running animation is not restarted.
  void SetAction(uint8_t action, uint8_t frame, uint8_t frameCount, uint16_t frameDelay);
  // A whole 39-byte map record: name, looks, state, worn items, place beside the given point on
  // the current map, costume.
  void FillFromRecord(std::string_view record);
  // Stands at (x, y): the leg ends there.
  void PlaceAt(int32_t x, int32_t y, uint8_t facing);
  // ---- end of record, creation and filling ----

  // ---- On the map: legs, jumps, whirl, icons and drawing ----
  static constexpr uint8_t kStanding = 0, kWalking = 1, kJumping = 4;
  // One frame of the child: its animation, then its leg, jump or whirl; on a ship the leg runs
  // on the ship position. The own child away on a trip asks the server for news every 300 s.
  void UpdateOnLand();
  void UpdateOnShip();
  // A straight walk from where the child stands (on the ship: from BoatX, BoatY) to (x, y).
  void StartLeg(int32_t x, int32_t y);
  void StartShipLeg(int32_t x, int32_t y);
  // A leap along a parabola over the tilted ground; nothing when the target is where it stands.
  void StartJump(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY);
  // The whirl's steps while the child stands with it on; DrawWhirl its picture of the step.
  void UpdateWhirl();
  void DrawWhirl(int32_t vx, int32_t vy);

  MapObjectKind DrawKind() const override { return MapObjectKind::kChild; }
  // The figure on the ground, in a cart's ride view or aboard a ship.
  void Draw(int32_t vx, int32_t vy) override;
  // The busy child's state icon, in the map's first overlay pass.
  void DrawEffects(int32_t vx, int32_t vy) override { DrawStateIcon(vx, vy); }
  void DrawStateIcon(int32_t vx, int32_t vy);
  // The label of the child under the cursor: in the ride view of a cart DrawNameForCart's.
  void DrawName() override;
  void DrawNameForCart();
  // ---- end of on the map ----

  // ---- Trips along the city routes ----
  static constexpr uint8_t kBeforeFirstPoint = 255, kEndOfLine = 20, kLastLeg = 18;
  // Appears on the first point of its route and walks to the second.
  void StartTripRoute();
  // Walks from where it stands to the route's first point on map `map`.
  void JoinRoute(uint16_t map);
  // Stands on route point k (k <= 18) and walks to point k + 1.
  void StartRouteAt(int32_t k);
  // Stands on the city-list point RoutePoint and walks to the next one.
  void StartCityPoint();
  // Walks to the city-list point RoutePoint on the same map.
  void WalkToCityPoint();
  // A child away ended a leg: the next point, the next route, the city list or the end.
  void NextRoutePoint();
  // ---- end of trips ----

  // ---- Work at work spots ----
  // The server confirmed the work: the spot shows this child working with WorkItem.
  void StartWork();
  // The child left its spot: the spot is free again.
  void StopWork();
  // Each frame the child stands: every 3,200 ms one step of the spot's display.
  void WorkTick();
  // ---- end of work ----

  int32_t WalkFrameDelay = 100;
  uint8_t Visible = 1;
  uint32_t IconTime = 0;
  int32_t IconFrame = 0;
  int32_t X = 0, Y = 0;  // foot point in map pixels
  int32_t Id = 0;
  uint16_t MapId = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t Speed = 260;  // pixels per 2 seconds
  uint32_t LegTime = 0;
  uint32_t FrameTime = 0;
  int32_t LegStartX = 0, LegStartY = 0;
  uint8_t Action = 0;  // 0 standing, 1 walking, 4 jumping
  uint8_t Facing = 0;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameDelay = 100;
  std::string Name;  // at most 16 bytes
  uint8_t SexAge = 0;  // high bit: a girl of stage value - 127; else a boy of stage value
  uint8_t Look = 0;
  int32_t BoatX = 0, BoatY = 0;
  float JumpX0 = 0, JumpY0 = 0, JumpZ0 = 0;
  float JumpVX = 0, JumpVY = 0, JumpVZ = 0;
  uint32_t JumpDuration = 0;
  std::array<ChildPiece, 3> Wear{};  // equipment slots 1, 3 and 6 as they show on the body
  uint8_t State = kChildWithOwner;
  ChildRouteRecord Route{};
  uint8_t RoutePoint = 0;  // 0..19
  uint8_t CityList = 255;  // 0..4, 255 a line route
  uint32_t RequestTime = 0;
  int32_t CartId = 0;
  int32_t OnBoat = 0;
  uint32_t WorkTime = 0;
  uint8_t WorkTicks = 0;
  uint8_t Working = 0;
  uint8_t WorkSpot = 0;
  uint16_t WorkItem = 0;
  uint8_t WhirlFlags = 0;
  uint8_t WhirlFrame = 0;
  uint8_t WhirlLevel = 0;  // 0..40 in steps of 10, 255 finished
  uint8_t WhirlStepDelay = 0;   // ms between whirl frames while it runs
  uint8_t WhirlKind = 0;  // 1 vanish then walk the route, 2 appear, 3 vanish and be removed
  uint32_t WhirlSpinTime = 0, WhirlStepTime = 0;
  uint8_t HasCostume = 0;
  uint16_t CostumeSprite = 0;
};
