// The sea and its ships as message 186 reaches them while they are not built: the ship manager
// (TVorn_BoatManager) and the ship windows: the sailing panel (TVorn_CtrlBoat), the shipyard
// (TVorn_BuildShip), the ship choice (TVorn_SelReBuildShip), the sea supplies (TVorn_SeaSupply)
// and the choice window (TVorn_MainSelForm). Operations keep the names they stand for and do
// nothing by default (see family_seams.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/globals.h"
#include "handlers/families/family_seams.h"

class BoatManagerSeam {
 public:
  virtual ~BoatManagerSeam() = default;
  virtual bool BoatManagerExists() const { return false; }
  // Created on demand (sub-codes 30, 60 and 100).
  virtual void CreateBoatManager() {}
  virtual int32_t OwnShipId() const { return 0; }
  virtual void SetOwnShipId(int32_t /*ship*/) {}
  virtual void SetCaptainName(const std::string& /*name*/) {}
  // The own role is at sea.
  virtual bool Sailing() const { return false; }
  virtual void SetBoarded() {}
  virtual void ClearPanelFlag() {}
  virtual void SetUnderFire() {}
  virtual bool KnowsShip(int32_t /*ship*/) const { return false; }
  virtual void SetHull(int32_t /*ship*/, uint16_t /*durability*/, uint16_t /*maxDurability*/) {}
  // The own ship's record keeps its durability and maximum.
  virtual void SetOwnHull(uint16_t /*durability*/, uint16_t /*maxDurability*/) {}
  // Adds the ship or updates it.
  virtual void AddBoat(int32_t /*ship*/, uint8_t /*kind*/, const std::string& /*name*/,
                       int32_t /*x*/, int32_t /*y*/, uint16_t /*durability*/,
                       uint16_t /*maxDurability*/) {}
  virtual void MoveBoat(const std::string& /*movement*/) {}
  virtual void FireShot(int32_t /*shooter*/, uint16_t /*targetX*/, uint16_t /*targetY*/,
                        uint16_t /*shot*/, uint8_t /*b13*/, uint8_t /*b12*/, bool /*fired*/,
                        uint8_t /*b14*/) {}
  // Inside the view origin -800/-600 to +1200/+600.
  virtual bool IsNearView(int32_t /*x*/, int32_t /*y*/) const { return false; }
  virtual void ShowShellHit(uint16_t /*effect*/, uint8_t /*kind*/, int32_t /*x*/, int32_t /*y*/,
                            int32_t /*target*/, uint8_t /*hit*/) {}
  // An effect not on a ship.
  virtual void AddBoatEffect(uint16_t /*effect*/, uint8_t /*kind*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void SetBoatHull(int32_t /*ship*/, uint16_t /*durability*/) {}
  virtual void RemoveBoat(int32_t /*ship*/) {}
  virtual void SetBoatMark(int32_t /*ship*/, uint8_t /*flag*/) {}
  virtual void WreckBoat(int32_t /*ship*/, uint16_t /*x*/, uint16_t /*y*/) {}
  // A 14-byte record [ship:4][x:2][y:2][2 bytes][value:4].
  virtual void ReadBoat(const std::string& /*record*/) {}
  virtual void ReadServerShip(int32_t /*ship*/) {}
  virtual void SetNpcTarget(int32_t /*ship*/, int32_t /*target*/) {}
};
inline Global<BoatManagerSeam> BoatManagerLink;
inline BoatManagerSeam& BoatManager() {
  return SeamOf(BoatManagerLink);
}

class ShipWindowsSeam {
 public:
  virtual ~ShipWindowsSeam() = default;
  // ---- The sailing panel ----
  virtual bool PanelExists() const { return false; }
  // Created, registered and focused.
  virtual void OpenPanel() {}
  virtual void LoadCrew(const std::string& /*crew*/) {}
  virtual void SetPanelShipKind(uint8_t /*kind*/) {}
  virtual void ShowPanel(bool /*visible*/) {}
  // HandleShipMessage: the whole payload, sub-code included.
  virtual void HandleShipMessage(const std::string& /*payload*/) {}
  virtual void UseShell(uint8_t /*gun*/) {}
  // The gun being reloaded; 0 none.
  virtual uint8_t ReloadingGun() const { return 0; }
  virtual void MarkFired() {}
  virtual void UpdateOwnHull(uint16_t /*durability*/) {}
  virtual void StartSeaBattle(int32_t /*a*/, int32_t /*b*/) {}
  // ---- The shipyard ----
  virtual bool ShipyardExists() const { return false; }
  // Created when missing, not registered.
  virtual void CreateShipyard() {}
  virtual void HandleShipyard(const std::string& /*payload*/) {}
  // ---- The ship choice: closed when open, then a new one registered and loaded ----
  virtual bool ShipChoiceOpen() const { return false; }
  virtual void CloseShipChoice() {}
  virtual void LoadShips(uint8_t /*mode*/, const std::string& /*ships*/) {}
  // ---- The sea supplies: an open one closed, a new one of kind 2 loaded ----
  virtual void OpenSupply(const std::string& /*goods*/) {}
  // ---- The choice window: a new one of kind (3, 1) every time ----
  virtual bool ChoiceWindowExists() const { return false; }
  virtual void FillChoices(const std::string& /*choices*/) {}
  virtual void UpdateChoiceLine(const std::string& /*data*/) {}
  virtual void RemoveChoiceLine(uint8_t /*key*/) {}
  // ---- Beside the ships ----
  // The cursor's last ground point.
  virtual std::pair<int32_t, int32_t> LastGroundPoint() const { return {0, 0}; }
  // TVorn_ChildManager.SetShipFlag of a child on the map.
  virtual void SetChildShipFlag(int32_t /*child*/, uint8_t /*flag*/) {}
};
inline Global<ShipWindowsSeam> ShipWindowsLink;
inline ShipWindowsSeam& ShipWindows() {
  return SeamOf(ShipWindowsLink);
}
