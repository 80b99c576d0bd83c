// What Sea answers for the code below it. Each operation waits with a default body
// (log once, or answer "none") until the subsystem installs its answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/port.h"

class Twb_Form;
class Twb_GrBasic;
class Twb_Man;

// A facility of the sea base: kind (10 headquarters mark, 20 water gate, 30 cannon tower,
// 40 cannon, 50 and 60 mines), place, strength and a cannon's last target.
struct SeaFacility {
  uint8_t kind = 0;
  uint16_t x = 0, y = 0;
  int32_t strength = 0;
  uint16_t targetX = 0, targetY = 0;  // a cannon's last target
};

// The sea zone the own ship sails in and the ship's position.
struct ShipZonePlace {
  std::string zoneName;
  int32_t x = 0, y = 0;
};

// The own ship while it sails with the own man as its captain: what it has sailed since the last
// random encounter, and its type.
struct CaptainedShip {
  float sailed = 0;
  uint8_t type = 0;
};

class SeaPort {
 public:
  virtual ~SeaPort() = default;
  // The scene's tick on maps with men: the thrown ammunition and the ships, while their managers
  // exist.
  virtual void TickAmmu() { NotBuilt("TickAmmu"); }
  virtual void TickBoats() { NotBuilt("TickBoats"); }
  // The ship manager and the own boat, freed with the scene's world managers when the sea made
  // them.
  virtual void FreeShips() { NotBuilt("FreeShips"); }
  // After the scene entered the map: the sailing panel and others' ships.
  virtual void EnterShips(uint16_t /*map*/) { NotBuilt("EnterShips"); }
  // On the sea scene a man placed by the server takes his ship along: the ship of that id, when
  // there is one, stands at (x, y) with its target there too.
  virtual void PlaceBoat(int32_t /*ship*/, int32_t /*x*/, int32_t /*y*/) { NotBuilt("PlaceBoat"); }

  // ---- The sea base (sub-code 20) ----
  virtual bool SeaBuildWindowOpen() const { return false; }
  // The command panel's sea-base war flag (message 182 sub-code 20); the sea-zone editor's placed
  // facilities and its cursor preview or remove-mode highlight (scene mode 12).
  virtual bool SeaZoneBuilding() const { return false; }
  virtual void DrawSeaZoneElements(int32_t /*viewX*/, int32_t /*viewY*/) {
    NotBuilt("DrawSeaZoneElements");
  }
  virtual void DrawSeaZoneOverlay(int32_t /*viewX*/, int32_t /*viewY*/) {
    NotBuilt("DrawSeaZoneOverlay");
  }
  // TZUL_SeaZoneEdit.CloseEdit and TSea_Build.CloseForm.
  virtual void CloseSeaEditors() { NotBuilt("CloseSeaEditors"); }

  virtual void ClearSailingFlag() { NotBuilt("ClearSailingFlag"); }

  // ---- The ship manager's facilities, slots 0..999 ----
  virtual void ClearFacilities() { NotBuilt("ClearFacilities"); }
  // A new facility object in the slot with the record, its kind set (SetKind), numbered.
  virtual void AddFacility(uint16_t /*slot*/, uint16_t /*number*/, const SeaFacility& /*record*/) {
    NotBuilt("AddFacility");
  }
  virtual std::optional<SeaFacility> Facility(uint16_t /*slot*/) const { return std::nullopt; }
  // Gate region A (1) or B (2) of the facility.
  virtual void MakeGateRegion(uint16_t /*slot*/, uint8_t /*gate*/) { NotBuilt("MakeGateRegion"); }
  virtual void SetStrength(uint16_t /*slot*/, int32_t /*strength*/) { NotBuilt("SetStrength"); }
  // The block map of the gate standing at (x, y) in state 0 destroyed, 1 closed or 2 open for
  // the own ship.
  virtual void SetGatePassability(uint8_t /*state*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("SetGatePassability");
  }
  // The facility's picture that follows the strength.
  virtual void UpdateLook(uint16_t /*slot*/, int32_t /*strength*/) { NotBuilt("UpdateLook"); }
  // An effect of the kind in the facility's effect slot (0 muzzle, 1 impact) at a map point.
  virtual void AddFacilityEffect(uint16_t /*slot*/, uint8_t /*kind*/, uint8_t /*effectSlot*/,
                                 int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("AddFacilityEffect");
  }
  // A cannon's shot at the point (FireCannon below is the cursor's cannon click).
  virtual void FireFacilityCannon(uint16_t /*slot*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("FireFacilityCannon");
  }
  // The facility's bouncing number shows the value at the facility.
  virtual void ShowFacilityNumber(uint16_t /*slot*/, int32_t /*value*/) {
    NotBuilt("ShowFacilityNumber");
  }
  // A new sea-zone mark with its number; the number shows a value at a map point.
  virtual void NewSeaZoneMarker() { NotBuilt("NewSeaZoneMarker"); }
  virtual void ShowMarkNumber(int32_t /*value*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("ShowMarkNumber");
  }
  // The ship's zone side, and its hidden flag.
  virtual void SetShipInFort(int32_t /*ship*/, uint8_t /*side*/) { NotBuilt("SetShipInFort"); }
  virtual void SetShipFlag(int32_t /*ship*/, bool /*hidden*/) { NotBuilt("SetShipFlag"); }
  virtual void ClearRequestedFort() { NotBuilt("ClearRequestedFort"); }
  // The own ship's zone side; 0 without an own ship.
  virtual uint8_t OwnZoneSide() const { return 0; }
  // A press on a facility of the map's draw list.
  virtual void EnterFacility(void* /*object*/) { NotBuilt("EnterFacility"); }
  // ---- The projectile manager, created on demand ----
  virtual bool AmmuExists() const { return false; }
  virtual void CreateAmmu() { NotBuilt("CreateAmmu"); }
  // TVorn_AmmuManager.Fire: an arcing shot of id 1, shooter class 5, elevation 45, reported.
  virtual void FireAmmu(uint8_t /*kind*/, int32_t /*fromX*/, int32_t /*fromY*/, int32_t /*toX*/,
                        int32_t /*toY*/) {
    NotBuilt("FireAmmu");
  }
  // TVorn_AmmuManager.AddEffect: an effect of id 1 on no character.
  virtual void AddAmmuEffect(uint8_t /*kind*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("AddAmmuEffect");
  }
  // The global projectile manager's shots and effects over the scene, while it exists.
  virtual void DrawAmmu(int32_t /*viewX*/, int32_t /*viewY*/) { NotBuilt("DrawAmmu"); }
  // ---- The headquarters windows ----
  virtual bool DepotWindowExists() const { return false; }
  virtual void SetDepotData(const std::string& /*counts*/) { NotBuilt("SetDepotData"); }
  // TSea_Build created and registered when missing, then its stock read from the counts.
  virtual void SetBuildCounts(const std::string& /*counts*/) { NotBuilt("SetBuildCounts"); }
  // The sea-zone editor created when missing, then LoadLayout of the saved facility list.
  virtual void LoadEditorLayout(const std::string& /*list*/) { NotBuilt("LoadEditorLayout"); }
  // TSea_Build created and registered when missing, then shown (focused, not modal).
  virtual void OpenBuildModal() { NotBuilt("OpenBuildModal"); }
  virtual bool BeastWindowExists() const { return false; }
  virtual void SetBeastData(const std::string& /*data*/) { NotBuilt("SetBeastData"); }
  // The sacred-beast window, made once and shown when the server's state arrives.
  virtual void OpenSacredBeastFeeding() { NotBuilt("OpenSacredBeastFeeding"); }
  // The feeding-reward window: made and shown when it does not exist yet.
  virtual void OpenFeedingReward() { NotBuilt("OpenFeedingReward"); }

  virtual bool BoatManagerExists() const { return false; }
  // The ship manager shows its ship scene: the men and children stand on their ship positions.
  virtual bool ShipSceneShown() const { return false; }
  // Created on demand (sub-codes 30, 60 and 100).
  virtual void CreateBoatManager() { NotBuilt("CreateBoatManager"); }
  virtual int32_t OwnShipId() const { return 0; }
  virtual void SetOwnShipId(int32_t /*ship*/) { NotBuilt("SetOwnShipId"); }
  virtual void SetCaptainName(const std::string& /*name*/) { NotBuilt("SetCaptainName"); }
  // The own man stands on the deck of the own ship (the deck scene shows instead of the sea).
  virtual bool Sailing() const { return false; }
  // None while the ship manager holds no such ship.
  virtual std::optional<CaptainedShip> OwnCaptainedShip() const { return std::nullopt; }
  // The captained ship's sailed distance starts again from 0.
  virtual void ResetSailedDistance() { NotBuilt("ResetSailedDistance"); }
  virtual std::optional<ShipZonePlace> OwnShipZone() const {
    NotBuilt("OwnShipZone");
    return std::nullopt;
  }
  // The ship manager's at-sea flag set (boarding another's ship) and cleared (a ship list while
  // no sailing panel exists).
  virtual void SetBoarded() { NotBuilt("SetBoarded"); }
  virtual void ClearPanelFlag() { NotBuilt("ClearPanelFlag"); }
  // The own ship was hit while its deck shows: the screen shakes.
  virtual void SetUnderFire() { NotBuilt("SetUnderFire"); }
  virtual bool KnowsShip(int32_t /*ship*/) const { return false; }
  virtual void SetHull(int32_t /*ship*/, uint16_t /*durability*/, uint16_t /*maxDurability*/) {
    NotBuilt("SetHull");
  }
  // The own ship's record keeps its durability and maximum.
  virtual void SetOwnHull(uint16_t /*durability*/, uint16_t /*maxDurability*/) {
    NotBuilt("SetOwnHull");
  }
  // Adds the ship or updates it.
  virtual void AddBoat(int32_t /*ship*/, uint8_t /*kind*/, const std::string& /*name*/,
                       int32_t /*x*/, int32_t /*y*/, uint16_t /*durability*/,
                       uint16_t /*maxDurability*/) {
    NotBuilt("AddBoat");
  }
  // A 19-byte course record of sub-code 27.
  virtual void ReadBoatMove(const std::string& /*movement*/) { NotBuilt("ReadBoatMove"); }
  // The ship manager's FireCannon (FireCannon below is the cursor's cannon click): a shot from
  // the shooter's muzzle, marked for reporting when the panel waited for this gun.
  virtual void FireShot(int32_t /*shooter*/, uint16_t /*targetX*/, uint16_t /*targetY*/,
                        uint16_t /*shot*/, uint8_t /*kind*/, uint8_t /*elevation*/,
                        bool /*reporting*/, uint8_t /*shooterClass*/) {
    NotBuilt("FireShot");
  }
  // Inside the view origin -800/-600 to +1200/+600.
  virtual bool IsInView(int32_t /*x*/, int32_t /*y*/) const { return false; }
  // A hit on a ship: kind is the target's hull type, hit 0 or 1 the hit's kind.
  virtual void ShowShipHit(uint16_t /*effect*/, uint8_t /*kind*/, int32_t /*x*/, int32_t /*y*/,
                           int32_t /*target*/, uint8_t /*hit*/) {
    NotBuilt("ShowShipHit");
  }
  // An effect not on a ship.
  virtual void AddHitEffect(uint16_t /*effect*/, uint8_t /*kind*/, int32_t /*x*/, int32_t /*y*/) {
    NotBuilt("AddHitEffect");
  }
  virtual void UpdateHull(int32_t /*ship*/, uint16_t /*durability*/) { NotBuilt("UpdateHull"); }
  virtual void RemoveBoat(int32_t /*ship*/) { NotBuilt("RemoveBoat"); }
  virtual void SetBoatSailing(int32_t /*ship*/, uint8_t /*flag*/) { NotBuilt("SetBoatSailing"); }
  virtual void SinkBoat(int32_t /*ship*/, uint16_t /*x*/, uint16_t /*y*/) {
    NotBuilt("SinkBoat");
  }
  // A 14-byte record [ship:4][x:2][y:2][hull:2][target ship:4].
  virtual void ReadBoat(const std::string& /*record*/) { NotBuilt("ReadBoat"); }
  virtual void ReadServerShip(int32_t /*ship*/) { NotBuilt("ReadServerShip"); }
  virtual void SetNpcTarget(int32_t /*ship*/, int32_t /*target*/) { NotBuilt("SetNpcTarget"); }
  // The ship manager's layer over the map's objects: hit effects and rain.
  virtual void DrawBoatOverlays(int32_t /*viewX*/, int32_t /*viewY*/) {
    NotBuilt("DrawBoatOverlays");
  }
  // The ship manager's shots in flight, over the scene (drawn once a frame, here only).
  virtual void DrawBoatShots(int32_t /*viewX*/, int32_t /*viewY*/) { NotBuilt("DrawBoatShots"); }
  // A click on the sea while the own man is aboard: the own ship sails there, or on the deck he
  // walks there.
  virtual void SailOwnBoatTo(int32_t /*x*/, int32_t /*y*/) { NotBuilt("SailOwnBoatTo"); }

  // ---- The sailing panel ----
  virtual bool PanelExists() const { return false; }
  // The sailing panel's window while it exists, for the key router.
  virtual Twb_GrBasic* SailingPanelWindow() const { return nullptr; }
  // Created, registered and focused.
  virtual void OpenPanel() { NotBuilt("OpenPanel"); }
  // The own ship's part records [slot:1][part id:1][durability:1].
  virtual void ReadParts(const std::string& /*parts*/) { NotBuilt("ReadParts"); }
  virtual void SetPanelShipKind(uint8_t /*kind*/) { NotBuilt("SetPanelShipKind"); }
  virtual void ShowPanel(bool /*visible*/) { NotBuilt("ShowPanel"); }
  // HandleShipMessage: the whole payload, sub-code included.
  virtual void HandleShipMessage(const std::string& /*payload*/) { NotBuilt("HandleShipMessage"); }
  // A shot of the own ship spent a piece of the ammunition kind.
  virtual void SpendAmmunition(uint8_t /*kind*/) { NotBuilt("SpendAmmunition"); }
  // The own man's cannon post (10..16); 0 none.
  virtual uint8_t ReloadingGun() const { return 0; }
  virtual void StartShotAnimation() { NotBuilt("StartShotAnimation"); }
  virtual void UpdateOwnHull(uint16_t /*durability*/) { NotBuilt("UpdateOwnHull"); }
  virtual void StartBoardingBattle(int32_t /*attacker*/, int32_t /*defender*/) {
    NotBuilt("StartBoardingBattle");
  }
  // What a player ship asks of the sailing panel: whether the panel shows the own man at one of
  // its three posts, its deck controls, its sail button marked as sailing (hint "停泊"), and
  // the sea-supply button queued to be shown with the deck.
  virtual bool OwnManAtPost() const {
    NotBuilt("OwnManAtPost");
    return false;
  }
  virtual void ShowDeckControls() { NotBuilt("ShowDeckControls"); }
  virtual void MarkSailButtonSailing() { NotBuilt("MarkSailButtonSailing"); }
  virtual void QueueSupplyButton() { NotBuilt("QueueSupplyButton"); }
  // What a player ship asks of the faction sea base: once the facility list has arrived, the
  // water gates at x 5344 (gate A) and 4816 (gate B) show open while a ship lies in their gate
  // region; and whether a point lies in the sea-zone mark's region or in a region of a standing
  // water gate (a contact of the own scout ship).
  virtual void ShowGateShips(bool /*shipAtA*/, bool /*shipAtB*/) { NotBuilt("ShowGateShips"); }
  virtual bool BaseContactAt(int32_t /*x*/, int32_t /*y*/) const {
    NotBuilt("BaseContactAt");
    return false;
  }
  // ---- The shipyard ----
  virtual bool ShipyardExists() const { return false; }
  // Created when missing, not registered.
  virtual void CreateShipyard() { NotBuilt("CreateShipyard"); }
  // TVorn_BuildShip.HandleMessage: a message 186 payload, sub-code first.
  virtual void HandleMessage(const std::string& /*payload*/) { NotBuilt("HandleMessage"); }
  // Scene mode 5: the shipyard screen's tick and drawing.
  virtual void TickShipyard() { NotBuilt("TickShipyard"); }
  virtual void DrawShipyard() { NotBuilt("DrawShipyard"); }
  // ---- The ship choice: closed when open, then a new one registered and filled ----
  virtual bool ShipChoiceOpen() const { return false; }
  virtual void CloseShipChoice() { NotBuilt("CloseShipChoice"); }
  virtual void FillShipChoice(uint8_t /*mode*/, const std::string& /*ships*/) {
    NotBuilt("FillShipChoice");
  }
  // ---- The sea supplies: an open one closed, a new one of kind 2 filled ----
  virtual void FillSupply(const std::string& /*goods*/) { NotBuilt("FillSupply"); }
  // What the sea-supply window reads of the sailing panel: its ship type (0 none), its supply
  // count of a kind (1..8) and the room of a part category (the sum of its parts' second values).
  virtual int32_t PanelShipKind() const {
    NotBuilt("PanelShipKind");
    return 0;
  }
  virtual int32_t PanelSupplyCount(uint8_t /*kind*/) const {
    NotBuilt("PanelSupplyCount");
    return 0;
  }
  virtual int32_t PanelPartRoom(uint8_t /*category*/) const {
    NotBuilt("PanelPartRoom");
    return 0;
  }
  // The sailing panel's pending parts text, sent before a confirmed departure.
  virtual std::string PanelPartsText() const {
    NotBuilt("PanelPartsText");
    return {};
  }
  // The invitation-aboard window created, registered and shown unless one exists.
  virtual void OpenInvitationAboard() { NotBuilt("OpenInvitationAboard"); }
  // ---- The choice window: the ship market, a new one of kind (3, 1) every time, and its rows ----
  virtual bool ChoiceWindowExists() const { return false; }
  virtual void FillChoices(const std::string& /*choices*/) { NotBuilt("FillChoices"); }
  virtual void AddShip(const std::string& /*record*/) { NotBuilt("AddShip"); }
  virtual void RemoveShip(uint8_t /*shipId*/) { NotBuilt("RemoveShip"); }

  // TVorn_AmmuManager: a snowball or a firecracker thrown (created when absent).
  virtual void HandleThrow(const std::string& /*body*/) { NotBuilt("HandleThrow"); }
  virtual void HandleImpact(const std::string& /*body*/) { NotBuilt("HandleImpact"); }

  virtual void ClearSailingFireFlag() { NotBuilt("ClearSailingFireFlag"); }
  virtual void FireCannon(int32_t /*mapX*/, int32_t /*mapY*/) { NotBuilt("FireCannon"); }
  // The safe rectangle of a map (maps 9801, 9804, 9812, 9813 and 9823).
  virtual bool SafeZone(uint16_t /*map*/, int32_t& /*left*/, int32_t& /*top*/, int32_t& /*right*/,
                        int32_t& /*bottom*/) const {
    return false;
  }
  virtual void ThrowAmmunition(int32_t /*mapX*/, int32_t /*mapY*/) { NotBuilt("ThrowAmmunition"); }
  virtual void ShowShipInvitation() { NotBuilt("ShowShipInvitation"); }
  // The sea-supply window's current editor number (-1 none) while the window exists, and its
  // commit of one editor's value.
  virtual int32_t* SeaSupplyCurrentEditor() { return nullptr; }
  virtual void SeaSupplyCommit(int32_t /*editor*/) { NotBuilt("SeaSupplyCommit"); }
  // The name of a ship equipment by its number.
  virtual std::string ShipEquipmentName(uint8_t /*number*/) const { return {}; }

  // ---- Windows of other subsystems; each answers whether it took the value ----
  // The sailing panel while it shows.
  virtual bool SailingPanelTakesTarget(int32_t /*id*/) { return false; }
  virtual bool SailingPanelTakesName(const std::string& /*name*/) { return false; }
  // The ship-hold window while it exists.
  virtual bool ShipHoldTakesName(const std::string& /*name*/) { return false; }

  // The channel on the sailing panel while it shows, else on the ship hold window while it
  // exists (not for channel 8); true when one took it. `quiet` sets it without the whisper form.
  virtual bool SelectShipChannel(int32_t /*channel*/, bool /*quiet*/) { return false; }
  // The sailing panel's channel while it shows; -1 otherwise.
  virtual int32_t ShipChannel() const { return -1; }

  virtual bool ShipMember() const { return false; }
  // A sailing ship of the ship manager has the own man as captain and the role's captain value
  // is set.
  virtual bool SailingCaptain() const { return false; }

  // The ship market: whether its selected row still holds the ship clicked for buying, its
  // naming continuation and its modality.
  virtual bool ShipyardOfferStands() const { return false; }
  virtual void NameBoughtShip(bool /*ok*/, const std::string& /*name*/) {
    NotBuilt("TVorn_MainSelForm");
  }
  virtual void ShipyardModal() { NotBuilt("ShipyardModal"); }

  virtual bool OwnShipMoving() const { return false; }
  // The type of the ship the own role controls (7 a ghost ship), 0 for none.
  virtual int32_t OwnShipKind() const { return 0; }

  // Both trip flags of the boat manager are set.
  virtual bool BoatTripUnderWay() const { return false; }

  // Leaving the inside view off a ride: aboard a boat of the own role, the own man stops, the
  // map's block map and the view come back onto the boat and the steering ends.
  virtual void LeaveBoatDeck() { NotBuilt("LeaveBoatDeck"); }

  // The type of the ship the own role is on; 0 none. Type 7 keeps the monsters from meeting him.
  virtual int32_t OwnShipType() const { return 0; }
  // The map position of the ship the own role is aboard; false when none is known.
  virtual bool OwnShipPosition(int32_t& /*x*/, int32_t& /*y*/) const {
    NotBuilt("OwnShipPosition");
    return false;
  }

  virtual bool ShipManagerExists() {
    NotBuilt("ShipManagerExists");
    return false;
  }
  virtual int32_t CurrentShipKind() {
    NotBuilt("CurrentShipKind");
    return 0;
  }
  virtual bool ShipLanding() {
    NotBuilt("ShipLanding");
    return false;
  }
  virtual void StartLanding() { NotBuilt("StartLanding"); }
  // The own boat's request flag set; false when it was set already.
  virtual bool RequestOwnBoat() {
    NotBuilt("RequestOwnBoat");
    return false;
  }
  virtual void OpenMainSelection(int32_t /*a*/, int32_t /*b*/) { NotBuilt("OpenMainSelection"); }
  // The sea headquarters' sacred beast's level (0..5).
  virtual uint8_t DragonBeastLevel() const { return 0; }
  // The ferry bar, open while the own role rides a ferry: creating it hides the control bar,
  // closing it shows the bar again.
  virtual bool BoatMenuTempExists() const { return false; }
  virtual void CreateBoatMenuTemp() { NotBuilt("CreateBoatMenuTemp"); }
  virtual void CloseBoatMenuTemp() { NotBuilt("CloseBoatMenuTemp"); }
  // A change of map clears the flying projectiles.
  virtual void ClearProjectiles() { NotBuilt("ClearProjectiles"); }
  // The sea flag (a sea war runs) and the sea-war sign-up flag, which the sea's war messages set.
  virtual bool SeaFlag() {
    NotBuilt("SeaFlag");
    return false;
  }
  virtual bool SeaWarFlag() {
    NotBuilt("SeaWarFlag");
    return false;
  }
  // A battle entered (true) or left while the ship control shows: the ship control window and
  // the main control bar trade places.
  virtual void SwapShipControlForBattle(bool /*entering*/) { NotBuilt("SwapShipControlForBattle"); }
};
