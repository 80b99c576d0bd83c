// The projectile manager: flying shots and their impact effects in two fixed tables of 1000
// slots scanned up to their high-water marks, and the range table that turns a throwing
// distance into an elevation. One global instance serves the current map (snowballs, the sea
// base's shots); every sea-zone cannon owns one of its own.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammu_owner.h"
#include "features/sea/ammunition.h"

inline constexpr int32_t kAmmuSlots = 1000;
inline constexpr int32_t kRangeBearings = 360;
inline constexpr int32_t kRangeColumns = 31;  // elevations 15..45
using RangeTable = std::array<std::array<uint16_t, kRangeColumns>, kRangeBearings>;

// Reads "dat\snowlen.dat": 360 records of 124 bytes. A missing file leaves the table zero; a
// damaged one (a record too many, a field that is no number) too, with a log line.
RangeTable LoadRangeTable();

class TVorn_AmmuManager : public AmmuOwner {
 public:
  // Loads the range table and builds the sea scene's sine table.
  TVorn_AmmuManager();
  // A manager over the given range table (tests, the cannons' instances).
  explicit TVorn_AmmuManager(const RangeTable& table);
  ~TVorn_AmmuManager() override;

  // A shot in the first free slot, flying; -1 (nothing made) when every slot is taken.
  int32_t Throw(int32_t shotId, uint8_t kind, uint8_t shooterClass, int32_t startX,
                int32_t startY, int32_t targetX, int32_t targetY, uint8_t elevation,
                bool reporting, bool fromComputerShip, uint8_t landReportKind);
  // The same, arcing, without a land report.
  void Fire(int32_t shotId, uint8_t kind, uint8_t shooterClass, int32_t startX, int32_t startY,
            int32_t targetX, int32_t targetY, uint8_t elevation, bool reporting,
            bool fromComputerShip);
  // An effect in the first free effect slot; with a target id (not 0) it follows that character
  // while he is in view. -1 when every slot is taken.
  int32_t AddEffect(int32_t effectId, uint8_t kind, int32_t x, int32_t y, int32_t targetId,
                    uint8_t hitMark);
  void RemoveShots(int32_t shotId);
  void RemoveEffects(int32_t effectId);

  void StepShots();
  void DrawShots(int32_t viewX, int32_t viewY) const;
  void DrawEffects(int32_t viewX, int32_t viewY);

  // The elevation 15..45 of a throw from start to target, by the range table's row of its
  // bearing.
  int32_t FindElevation(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) const;
  static int32_t Bearing(uint8_t octant, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  static uint8_t Sector(uint8_t octant, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);

  // Message 184 subs 160 (a snowball thrown) and 161 (its impact), the payload after the sub
  // byte; a malformed payload is logged and dropped.
  void HandleThrow(std::string_view payload);
  void HandleImpact(std::string_view payload);

  int32_t effectHighMark = 0;
  int32_t shotHighMark = 0;
  int32_t liveEffects = 0;
  int32_t liveShots = 0;
  bool effectsActive = false;
  std::array<std::unique_ptr<TVorn_Ammunition>, kAmmuSlots> shots;
  std::array<std::unique_ptr<TVorn_AmmuFire>, kAmmuSlots> effects;
  RangeTable rangeTable{};

 private:
  int32_t TakeShotSlot();
  void FreeShot(int32_t slot);
  void FreeEffect(int32_t slot);
  void LowerShotMark();
  void LowerEffectMark();
};

// The id (4 bytes, little-endian) of the first character in view whose body point (x + 5,
// y - 40) lies within 100 pixels of (x, y) both ways; four zero bytes when none.
std::string FindHitMan(int32_t x, int32_t y);

// The global projectile manager of the current map, created on demand.
extern Global<TVorn_AmmuManager> AmmuManager;
TVorn_AmmuManager& EnsureAmmuManager();
// Frees every shot and effect and the global instance (the own role entering a scene).
void ClearAmmuManager();
