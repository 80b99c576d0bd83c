// Tmev_SeaZoneEqu: one facility of the faction sea base (the headquarters sign, a water gate, a
// fort, a cannon, a large or small sea mine), kept in the ship manager's facility list, drawn as
// a sprite in the map's depth order, with its strength shown as a bouncing number.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "features/sea/base/sea_polygon.h"
#include "world/scene/map/map_drawable.h"

class TVorn_AmmuFire;
class TVorn_AmmuManager;
class TZUL_HitNumJump;

inline constexpr uint8_t kHeadquartersSign = 10, kWaterGateKind = 20, kFortKind = 30,
                         kCannonKind = 40, kLargeMineKind = 50, kSmallMineKind = 60;
// The gates stand at these x; each has its region of ships near it.
inline constexpr uint16_t kGateAX = 5344, kGateBX = 4816;

// What a kind is: its name, full strength (0 none), first picture (0 none), bouncing number.
struct SeaZoneEquKind {
  uint8_t kind;
  const char* name;
  int32_t maxStrength;
  int32_t picture;
  bool number;
};
// None for a kind the table does not hold.
const SeaZoneEquKind* FindSeaZoneEquKind(uint8_t kind);

using GateRegion = std::array<SeaBasePoint, 4>;

class Tmev_SeaZoneEqu final : public MapDrawable {
 public:
  static constexpr int32_t kFrameIntervalMs = 250;

  Tmev_SeaZoneEqu();  // Create
  ~Tmev_SeaZoneEqu();
  Tmev_SeaZoneEqu(const Tmev_SeaZoneEqu&) = delete;
  Tmev_SeaZoneEqu& operator=(const Tmev_SeaZoneEqu&) = delete;

  void SetKind(uint8_t newKind);
  // The picture that follows the strength.
  void UpdateLook(uint8_t ofKind, int32_t newStrength);
  // The next of eight frames once the interval has passed.
  void Animate();
  // Animate, the own shots' step and the finished effects freed (the ship manager's tick).
  void Tick();
  MapObjectKind DrawKind() const override { return MapObjectKind::kSeaZoneEqu; }
  void Draw(int32_t viewX, int32_t viewY) override;
  // A sea mine is not shown to an own ship of the attacking side (2).
  bool HiddenFromOwnShip() const;
  // The two effects and the own shots over the scene.
  void DrawEffects(int32_t viewX, int32_t viewY);
  void DrawShots(int32_t viewX, int32_t viewY) const;
  // A press on the facility: a fort takes the own ship when it may sail in.
  void Enter();
  // Region A (1) or B (2).
  void MakeGateRegion(uint8_t gate);
  bool InGateRegion(int32_t px, int32_t py) const;
  // Only a cannon fires.
  void FireCannon(int32_t toX, int32_t toY);
  // Slot 0 the muzzle flash, 1 an impact or explosion.
  void AddEffect(uint8_t effectKind, size_t slot, int32_t atX, int32_t atY);
  void ShowNumber(int32_t value);

  // ---- Fields, in the order of the data model ----
  uint16_t number = 0;  // 1-based list position, the server's facility number
  std::string name;
  int32_t picture = 0;
  int32_t maxStrength = 0;
  std::unique_ptr<TVorn_AmmuManager> shots;
  std::array<std::unique_ptr<TVorn_AmmuFire>, 2> effects;
  uint8_t frame = 0;
  int32_t frameInterval = kFrameIntervalMs;
  uint32_t frameTime = 0;
  std::optional<GateRegion> gateRegionA, gateRegionB;
  uint8_t kind = 0;
  uint16_t x = 0, y = 0;
  int32_t strength = 0;
  uint16_t targetX = 0, targetY = 0;
  std::unique_ptr<TZUL_HitNumJump> jumpNumber;
};
