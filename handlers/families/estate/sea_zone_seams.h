// The sea zone's facilities, projectiles and windows as messages 188 and 194 reach them while
// they are not built: the ship manager's facility objects (Tmev_SeaZoneEqu) and sea-zone marker
// (Tmev_SeaZoneMark), the projectile manager (TVorn_AmmuManager), and the headquarters windows
// (TZUL_InquireDepotForm, TSea_Build, TZUL_SeaZoneEdit, TZUL_FeedStBeast). Operations keep the
// names they stand for and do nothing by default (see family_seams.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "handlers/families/family_seams.h"

// A facility as its record gave it: kind (10 headquarters mark, 20 water gate, 30 cannon tower,
// 40 cannon, 50 and 60 mines), place and strength.
struct SeaFacility {
  uint8_t kind = 0;
  uint16_t x = 0, y = 0;
  int32_t strength = 0;
};

class SeaZoneSeam {
 public:
  virtual ~SeaZoneSeam() = default;
  // ---- The ship manager's facilities, slots 0..999 ----
  virtual void ClearFacilities() {}
  // A new facility object in the slot with the record, its kind set (SetKind), numbered.
  virtual void AddFacility(uint16_t /*slot*/, uint16_t /*number*/, const SeaFacility& /*record*/) {}
  virtual std::optional<SeaFacility> Facility(uint16_t /*slot*/) const { return std::nullopt; }
  virtual void SetGateRegion(uint16_t /*slot*/, uint8_t /*gate*/) {}
  virtual void SetStrength(uint16_t /*slot*/, int32_t /*strength*/) {}
  // The gate's passage opens in the base-gate passability map.
  virtual void OpenGatePassage(uint8_t /*gate*/) {}
  // SetDamagePicture: the picture that follows the strength.
  virtual void SetDamagePicture(uint16_t /*slot*/, int32_t /*strength*/) {}
  // AddEquipmentFire: a fire of the kind in the facility's effect place, offset from it.
  virtual void AddEquipmentFire(uint16_t /*slot*/, uint8_t /*fire*/, int32_t /*dx*/,
                                int32_t /*dy*/) {}
  // FireFromEquipment: a shot of the kind from the facility raised by 100 to the point.
  virtual void FireFromEquipment(uint16_t /*slot*/, uint8_t /*shot*/, int32_t /*x*/,
                                 int32_t /*y*/) {}
  // TZUL_HitNumJump.ShowNumber.
  virtual void ShowJumpNumber(int32_t /*value*/, int32_t /*x*/, int32_t /*y*/) {}
  // A new sea-zone marker; its jumping number.
  virtual void NewSeaZoneMarker() {}
  virtual void ShowMarkerNumber(int32_t /*value*/, int32_t /*x*/, int32_t /*y*/) {}
  // SetShipsInFort and SetShipFlags on the ships the manager holds.
  virtual void SetShipInFort(int32_t /*ship*/, uint8_t /*state*/) {}
  virtual void SetShipFlag(int32_t /*ship*/, bool /*on*/) {}
  virtual void ClearRequestedFort() {}
  // ---- The projectile manager, created on demand ----
  virtual bool AmmuExists() const { return false; }
  virtual void CreateAmmu() {}
  // StartShot with owner value 1 and the parameters 5, 0, 1 and 45.
  virtual void StartShot(uint8_t /*kind*/, int32_t /*fromX*/, int32_t /*fromY*/, int32_t /*toX*/,
                         int32_t /*toY*/) {}
  // StartFire with owner value 1 and no man.
  virtual void StartFire(uint8_t /*kind*/, int32_t /*x*/, int32_t /*y*/) {}
  // ---- The headquarters windows ----
  virtual bool DepotWindowExists() const { return false; }
  virtual void SetDepotData(const std::string& /*counts*/) {}
  // TSea_Build created and registered when missing, then SetFacilityCounts.
  virtual void SetBuildCounts(const std::string& /*counts*/) {}
  // The sea-zone editor created when missing, then LoadLayout of the saved facility list.
  virtual void LoadEditorLayout(const std::string& /*list*/) {}
  // TSea_Build created and registered when missing, shown modal.
  virtual void OpenBuildModal() {}
  virtual bool BeastWindowExists() const { return false; }
  virtual void SetBeastData(const std::string& /*data*/) {}
};
inline Global<SeaZoneSeam> SeaZoneLink;
inline SeaZoneSeam& SeaZone() {
  return SeamOf(SeaZoneLink);
}
