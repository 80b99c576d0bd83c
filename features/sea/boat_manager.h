// TVorn_BoatManager: everything that moves on the water of the current sea zone (player and
// computer ships, shots, hit effects, deck fires, rain, the faction zone's facilities). One
// instance, made by the first ship record (message 186) and freed with the game stage.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"
#include "features/sea/ammu_owner.h"
#include "features/sea/ship_draw_entry.h"
#include "features/sea/ship_item_table.h"
#include "platform/rect.h"

class TVorn_Boat;
class TVorn_NpcBoat;
class TVorn_Ammunition;
class TVorn_AmmuFire;
class TVorn_BoatFire;
class TVorn_SeaRain;
class Tmev_SeaZoneEqu;
class Tmev_SeaZoneMark;
class Twb_MrgFile;
class Twb_PlainPic;


// One row of "dat\SerShip.Dat" as stored: 31 bytes.
struct ServerShipRow {
  std::array<uint8_t, 31> bytes{};
  int32_t Id() const;
  std::string Name() const;  // GBK, up to 22 bytes
  int32_t HomeX() const;
  int32_t HomeY() const;
};

// Ship ids above this one belong to computer ships.
inline constexpr int32_t kLastPlayerShipId = 100000000;
inline constexpr int32_t kPlayerShipSlots = 2400;
inline constexpr int32_t kNpcShipSlots = 50;
inline constexpr int32_t kServerShipRows = 500;
inline constexpr int32_t kHitEffectSlots = 1000;
inline constexpr int32_t kShotSlots = 1000;
inline constexpr int32_t kShipFireSlots = 28;
inline constexpr int32_t kRainDrops = 15;
inline constexpr int32_t kFacilitySlots = 1000;
inline constexpr size_t kCrewPosts = 7;
// Sprite sets of the wrecks.
inline constexpr int32_t kWreckLargePicture = 41094;
inline constexpr int32_t kWreckPicture = 41095;

// The manager derives from AmmuOwner: its shots and hit effects ask it for the ships near a hit
// and for the place of the ship an effect is attached to.
class TVorn_BoatManager final : public AmmuOwner {
 public:
  TVorn_BoatManager();  // Create
  ~TVorn_BoatManager() override;  // Destroy
  TVorn_BoatManager(const TVorn_BoatManager&) = delete;
  TVorn_BoatManager& operator=(const TVorn_BoatManager&) = delete;

  // ---- Fields, in the order of the data model ----
  int32_t ownShipId = 0;
  bool deckView = false;
  int32_t boatCount = 0;
  int32_t hitEffectCount = 0;
  int32_t shotCount = 0;
  int32_t npcBoatCount = 0;
  int32_t npcHighMark = 0;
  std::array<std::unique_ptr<TVorn_Boat>, kPlayerShipSlots> boats;
  std::array<std::unique_ptr<TVorn_NpcBoat>, kNpcShipSlots> npcBoats;
  std::array<ServerShipRow, kServerShipRows> serverShips{};
  std::array<std::unique_ptr<TVorn_AmmuFire>, kHitEffectSlots> hitEffects;
  std::array<std::unique_ptr<TVorn_Ammunition>, kShotSlots> shots;
  std::array<std::unique_ptr<TVorn_BoatFire>, kShipFireSlots> shipFires;
  std::array<std::unique_ptr<TVorn_SeaRain>, kRainDrops> rainDrops;
  bool hitEffectsLive = false;
  bool atSea = false;
  std::vector<ShipItemRecord> shipItems;
  // AFire1, AFire2, BFire1, BFire2, CFire1, CFire2.
  std::array<std::unique_ptr<Twb_PlainPic>, 6> wakePictures;
  // "pic\VornShip.mrg", "pic\VornShip01.mrg".
  std::array<std::unique_ptr<Twb_MrgFile>, 2> shipArchives;
  bool ownHullLow = false;
  bool shipFiresMade = false;
  uint8_t shakeSteps = 0;
  uint32_t lastShakeTime = 0;
  Rect rainArea;
  std::string zoneName;
  uint32_t lastChaseCheck = 0;
  int32_t serverShipCount = 0;
  TVorn_Boat* ownShip = nullptr;
  int32_t boatHighMark = 0;
  int32_t hitEffectHighMark = 0;
  int32_t shotHighMark = 0;
  std::string ownerName;
  float sailedDistance = 0;
  bool shaking = false;
  bool raining = false;
  // The faction sea zone's facilities and mark come with the sea base.
  int32_t facilityCount = 0;
  std::array<std::unique_ptr<Tmev_SeaZoneEqu>, kFacilitySlots> facilities;
  std::unique_ptr<Tmev_SeaZoneMark> seaZoneMark;
  // What the map's depth-sorted list holds for each ship slot (player slots, then computer).
  std::array<ShipDrawEntry, kPlayerShipSlots + kNpcShipSlots> drawEntries;

  // ---- Slots and lookups ----
  int32_t FindFreeBoatSlot() const;
  int32_t FindFreeNpcSlot() const;
  int32_t FindFreeHitEffectSlot() const;
  int32_t FindFreeShotSlot() const;
  int32_t FindFreeShipFireSlot() const;
  TVorn_Boat* GetBoat(int32_t index) const;
  int32_t IndexOfBoat(int32_t id) const;
  int32_t IndexOfNpcBoat(int32_t id) const;
  // The ship of that id by the id rule; null when not held.
  TVorn_Boat* BoatById(int32_t id) const;
  TVorn_NpcBoat* NpcBoatById(int32_t id) const;
  int32_t IndexOfServerShip(int32_t id) const;
  int32_t IndexOfShipItem(uint8_t partId) const;

  // ---- Server records (message 186) ----
  int32_t AddBoat(int32_t id, uint8_t type, const std::string& name, int32_t x, int32_t y,
                  int16_t hull, uint16_t hullMax);
  // [id:4][x:2][y:2][hull:2][target id:4]
  int32_t ReadBoat(std::string_view record);
  int32_t ReadServerShip(int32_t id);
  // [id:4][vx+30000:2][vy+30000:2][2][x:2][y:2][target x:2][target y:2][direction:1]
  void ReadBoatMove(std::string_view record);
  // A man placed on the sea scene takes his ship along: position and target there.
  void PlaceBoat(int32_t id, int32_t x, int32_t y);
  void RemoveBoat(int32_t id);
  void SetHull(TVorn_Boat& ship, int16_t hull, uint16_t hullMax);
  void SetNpcHull(TVorn_NpcBoat& ship, int16_t hull, uint16_t hullMax);
  void UpdateHull(int32_t id, int16_t hull);
  void SinkBoat(int32_t id, int32_t x, int32_t y);
  void SetBoatSailing(int32_t id, uint8_t flag);
  void SetNpcTarget(int32_t id, int32_t target);
  int32_t FireCannon(int32_t shooter, int32_t targetX, int32_t targetY, uint16_t shot,
                     uint8_t kind, uint8_t elevation, bool reporting, uint8_t shooterClass);
  void ShowShipHit(uint16_t shot, uint8_t targetType, uint8_t hitKind, int32_t target, int32_t x,
                   int32_t y);

  // ---- Shots, effects, fires, rain ----
  int32_t AddHitEffect(int32_t effect, uint8_t kind, int32_t x, int32_t y, int32_t attach);
  int32_t AddShot(uint16_t shot, uint8_t kind, uint8_t elevation, int32_t startX, int32_t startY,
                  int32_t targetX, int32_t targetY, bool reporting, bool fromNpc,
                  uint8_t shooterClass);
  void RemoveShot(int32_t shot);
  // A burning spot of kind 1 or 2 at a deck-scene point.
  int32_t AddShipFire(uint8_t kind, int32_t x, int32_t y);
  void StartShipFires();
  void ClearShipFires();
  void BeginSeaRain();
  void StartSeaRain();
  void StopSeaRain();

  // ---- The own ship ----
  void SendSailTo(int32_t x, int32_t y);
  void SailOwnBoatTo(int32_t x, int32_t y);
  // The sailing panel's last sailing point, from which SailOwnBoatTo measures.
  void RememberSailPoint(int32_t x, int32_t y);
  void BoardOwnBoat();
  void EnterDeck();
  void LeaveOwnBoat();
  void ClearOtherBoats();
  // The men of the sailing panel's crew posts leave the ship (0: an empty post).
  void ClearCrewShipIds(const std::array<int32_t, kCrewPosts>& crew);
  bool IsOwnBoatMoving() const;
  bool IsOverDeckHotspot() const;
  bool IsInView(int32_t x, int32_t y) const;
  // The answer to "确定要出海吗？"; the sailing panel's pending text goes out first.
  void ConfirmSetSail(bool confirmed, const std::string& pendingText);
  // The own ship's hull type; 0 without an own ship.
  uint8_t OwnHullType() const;

  // ---- Geometry of shooters and computer ships ----
  static void AdjustMuzzle(uint8_t shooterType, uint8_t shipDirection, uint8_t fireDirection,
                           int32_t& x, int32_t& y);
  static Rect PatrolBox(int32_t x, int32_t y);
  Rect ChaseBox(int32_t row, int32_t x, int32_t y) const;

  // ---- Computer ships against the own ship ----
  void UpdateNpcChase();
  void UpdateNpcInRange();
  void ReleaseNpcChaser(int32_t id);

  // ---- Hit reports: 4-byte ids of the ships within ±500/±400 of (x, y) ----
  std::string ListShipsNear(int32_t x, int32_t y) override;
  std::string ListPlayerShipsNear(int32_t x, int32_t y) override;
  bool ShipPosition(int32_t slot, bool computer, int32_t& x, int32_t& y) const override;
  void AddSplash(int32_t x, int32_t y) override;

  // ---- The faction sea zone's facilities (slots 0..999) ----
  void ClearFacilities();
  // A new facility of the record in the slot, its kind set; null for a slot outside the list.
  Tmev_SeaZoneEqu* AddFacility(int32_t slot, uint16_t number, uint8_t kind, uint16_t x,
                               uint16_t y, int32_t strength);
  Tmev_SeaZoneEqu* Facility(int32_t slot) const;
  void NewSeaZoneMark();
  // The gates at x 5344 (A) and 4816 (B) show open while a ship lies in their region.
  void ShowGateShips(bool shipAtA, bool shipAtB);
  // In the mark's region or in a region of a standing water gate.
  bool BaseContactAt(int32_t x, int32_t y) const;
  void TickFacilities();
  void AddFacilitiesToDrawList(const Rect& seen);
  void DrawFacilityOverlays(int32_t viewX, int32_t viewY);
  void DrawFacilityShots(int32_t viewX, int32_t viewY) const;

  // ---- Frame ----
  void AddToDrawList(int32_t viewX, int32_t viewY);
  void DrawShots(int32_t viewX, int32_t viewY);
  void DrawHitEffects(int32_t viewX, int32_t viewY);
  void DrawShipFires(int32_t viewX, int32_t viewY);
  void DrawOverlays(int32_t viewX, int32_t viewY);
  void Tick();
  // The stage controller's vehicle restore; it leaves the deck view.
  static void RestoreVehicle();
  // Answers of the deck view's leave (LeaveBoatDeck): back onto the sea at the own ship.
  void LeaveDeck();

 private:
  // ReadBoat and ReadServerShip: a computer ship of the id's last digit as its kind.
  int32_t AddNpcBoat(int32_t id, int32_t x, int32_t y, int16_t hull, int32_t target,
                     bool hullIsMax);
  void TickShips();
  void TickShots();
  void FreeFinishedHitEffects();
  void StepShake();
  void StepDeckCursor();
  void FreeShot(size_t slot);
  void FreeHitEffect(size_t slot);
  bool OwnShipCommanded() const;

  int32_t lastSailX_ = 0, lastSailY_ = 0;
};

// Made by the first ship record (message 186 subs 30, 60, 100); freed with the game stage.
extern Global<TVorn_BoatManager> BoatManager;
