/*
 * Answers the calls that other parts of the program make through SeaPort by passing them to the
 * ship manager, the sailing panel, the sea base's facilities, the yard windows and the projectile
 * manager. The class has no data of its own: state lives in those globals, which may be absent at
 * a given moment, so many answers test the global first and fall back to doing nothing, false, 0
 * or an empty value. Calls that go through an Ensure or Open function returning a reference need
 * no such test. InstallSeaAnswers hands the single object over to the port registry.
 */
#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/base/feed_st_beast.h"
#include "features/sea/base/gate_passability.h"
#include "features/sea/base/inquire_depot_form.h"
#include "features/sea/base/reward_feed_form.h"
#include "features/sea/base/sea_build.h"
#include "features/sea/base/sea_zone_edit.h"
#include "features/sea/base/sea_zone_equ.h"
#include "features/sea/base/sea_zone_mark.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/boat_port_steps.h"
#include "features/sea/hit_num_jump.h"
#include "features/sea/panel/boat_menu_temp.h"
#include "features/sea/panel/crew_answers.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/invit_man.h"
#include "features/sea/panel/ship_landing.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_supply.h"
#include "features/sea/ship_channel_controls.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/main_sel_form.h"
#include "features/sea/yard/ship_choice_form.h"
#include "features/sea/yard/shipyard_entry.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
#include "ui/form_drop.h"
#include "ui/ports/sea_port.h"
#include "windows/chat/control_form.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/created_arts.h"

namespace {

// A panel that exists but is hidden does not count, so names, targets and channels meant for it
// are then refused and the caller can offer them elsewhere.
bool ShownSailingPanel() {
  return CtrlBoat && CtrlBoat->Visible;
}

// Shared by ClearSailingFireFlag and ClearSailingFlag. It resets only the panel's Loading; the
// manager's atSea is left alone.
void ClearSailingPanelLoading() {
  if (CtrlBoat) CtrlBoat->Loading = false;
}

// Each group of answers sits in its own block, one per window or manager of the sea.
class SeaAnswers final : public SeaPort {
 public:
  // ---- The ship manager (message 186's ships, the map's ships, the own ship's queries) ----
  bool BoatManagerExists() const override { return bool(BoatManager); }
  bool ShipManagerExists() override { return bool(BoatManager); }
  void CreateBoatManager() override { CreateBoatManagerOnce(); }
  void FreeShips() override { FreeBoatManager(); }
  void TickBoats() override {
    if (BoatManager) BoatManager->Tick();
  }
  void EnterShips(uint16_t map) override {
    // The sailing panel is dealt with for the new map before that map's ships are entered.
    CloseSailingPanelOffSea(map);
    EnterShipsOfMap();
  }
  void PlaceBoat(int32_t ship, int32_t x, int32_t y) override {
    if (BoatManager) BoatManager->PlaceBoat(ship, x, y);
  }
  void DrawBoatOverlays(int32_t viewX, int32_t viewY) override {
    if (BoatManager) BoatManager->DrawOverlays(viewX, viewY);
  }
  void DrawBoatShots(int32_t viewX, int32_t viewY) override {
    if (BoatManager) BoatManager->DrawShots(viewX, viewY);
  }
  void SailOwnBoatTo(int32_t x, int32_t y) override { ClickAboard(x, y); }
  void LeaveBoatDeck() override {
    if (BoatManager) BoatManager->LeaveDeck();
  }
  // Reads the same deckView flag as Sailing(), so neither tells whether the ship has left port.
  // BoatTripUnderWay() adds atSea for that.
  bool ShipSceneShown() const override { return BoatManager && BoatManager->deckView; }
  bool Sailing() const override { return BoatManager && BoatManager->deckView; }
  bool BoatTripUnderWay() const override {
    return BoatManager && BoatManager->atSea && BoatManager->deckView;
  }
  // Sets the atSea flag that BoatTripUnderWay, SailingCaptain and SwapShipControlForBattle read;
  // ClearPanelFlag below is its counterpart and clears the same flag.
  void SetBoarded() override {
    if (BoatManager) BoatManager->atSea = true;
  }
  void ClearPanelFlag() override {
    if (BoatManager) BoatManager->atSea = false;
  }
  void SetUnderFire() override {
    if (BoatManager) BoatManager->shaking = true;
  }
  // Returns 0 both without a manager and when no ship id has been set, so a caller cannot tell the
  // two apart.
  int32_t OwnShipId() const override { return BoatManager ? BoatManager->ownShipId : 0; }
  void SetOwnShipId(int32_t ship) override {
    if (BoatManager) BoatManager->ownShipId = ship;
  }
  void SetCaptainName(const std::string& name) override {
    if (BoatManager) BoatManager->ownerName = name;
  }
  // OwnShipKind and CurrentShipKind forward here, so a change to this answer changes those two as
  // well.
  int32_t OwnShipType() const override { return BoatManager ? BoatManager->OwnHullType() : 0; }
  int32_t OwnShipKind() const override { return OwnShipType(); }
  int32_t CurrentShipKind() override { return OwnShipType(); }
  bool OwnShipMoving() const override { return BoatManager && BoatManager->IsOwnBoatMoving(); }
  bool OwnShipPosition(int32_t& x, int32_t& y) const override {
    // On false, x and y are left untouched; the caller must check the result before using them.
    if (!BoatManager || !BoatManager->ownShip) return false;
    x = BoatManager->ownShip->x;
    y = BoatManager->ownShip->y;
    return true;
  }
  std::optional<ShipZonePlace> OwnShipZone() const override { return OwnShipZoneOf(); }
  std::optional<CaptainedShip> OwnCaptainedShip() const override { return OwnCaptainedShipOf(); }
  void ResetSailedDistance() override {
    if (BoatManager) BoatManager->sailedDistance = 0;
  }
  // Membership is read from the own role's shipId, not from the manager's ownShipId, yet it still
  // counts only while a manager exists.
  bool ShipMember() const override { return BoatManager && wb_Role1 && wb_Role1->shipId != 0; }
  // The order of the two tests matters: BoatManager is dereferenced only once CaptainedOwnShip()
  // holds, so that function must stay false while there is no manager.
  bool SailingCaptain() const override { return CaptainedOwnShip() && BoatManager->atSea; }
  bool KnowsShip(int32_t ship) const override {
    // Looks among the NPC boats as well. SetHull, SetShipInFort and SetShipFlag search through
    // BoatById alone and silently pass over a ship it does not find.
    return BoatManager && (BoatManager->BoatById(ship) || BoatManager->NpcBoatById(ship));
  }
  void SetHull(int32_t ship, uint16_t hull, uint16_t hullMax) override {
    if (TVorn_Boat* boat = BoatManager ? BoatManager->BoatById(ship) : nullptr)
      BoatManager->SetHull(*boat, int16_t(hull), hullMax);
  }
  void SetOwnHull(uint16_t hull, uint16_t hullMax) override {
    if (!BoatManager || !BoatManager->ownShip) return;
    // Writes the two fields straight into the own boat, whereas SetHull goes through the manager's
    // method of that name. Anything added to that method will not run here.
    BoatManager->ownShip->hull = int16_t(hull);
    BoatManager->ownShip->hullMax = hullMax;
  }
  void AddBoat(int32_t ship, uint8_t kind, const std::string& name, int32_t x, int32_t y,
               uint16_t hull, uint16_t hullMax) override {
    if (BoatManager) BoatManager->AddBoat(ship, kind, name, x, y, int16_t(hull), hullMax);
  }
  void RemoveBoat(int32_t ship) override {
    if (BoatManager) BoatManager->RemoveBoat(ship);
  }
  void ReadBoatMove(const std::string& movement) override {
    if (BoatManager) BoatManager->ReadBoatMove(movement);
  }
  void ReadBoat(const std::string& record) override {
    if (BoatManager) BoatManager->ReadBoat(record);
  }
  void ReadServerShip(int32_t ship) override {
    if (BoatManager) BoatManager->ReadServerShip(ship);
  }
  void SetNpcTarget(int32_t ship, int32_t target) override {
    if (BoatManager) BoatManager->SetNpcTarget(ship, target);
  }
  void UpdateHull(int32_t ship, uint16_t hull) override {
    if (BoatManager) BoatManager->UpdateHull(ship, int16_t(hull));
  }
  void SetBoatSailing(int32_t ship, uint8_t flag) override {
    if (BoatManager) BoatManager->SetBoatSailing(ship, flag);
  }
  void SinkBoat(int32_t ship, uint16_t x, uint16_t y) override {
    if (BoatManager) BoatManager->SinkBoat(ship, x, y);
  }
  void FireShot(int32_t shooter, uint16_t targetX, uint16_t targetY, uint16_t shot, uint8_t kind,
                uint8_t elevation, bool reporting, uint8_t shooterClass) override {
    if (BoatManager)
      BoatManager->FireCannon(shooter, targetX, targetY, shot, kind, elevation, reporting,
                              shooterClass);
  }
  bool IsInView(int32_t x, int32_t y) const override {
    return BoatManager && BoatManager->IsInView(x, y);
  }
  void ShowShipHit(uint16_t effect, uint8_t kind, int32_t x, int32_t y, int32_t target,
                   uint8_t hit) override {
    // The manager takes the same values in another order: hit and target come before x and y. They
    // are all integers that convert into one another, so the compiler would not report a swap.
    if (BoatManager) BoatManager->ShowShipHit(effect, kind, hit, target, x, y);
  }
  void AddHitEffect(uint16_t effect, uint8_t kind, int32_t x, int32_t y) override {
    if (BoatManager) BoatManager->AddHitEffect(effect, kind, x, y, 0);
  }

  // ---- The sailing panel's life, its crew and the ship messages it follows ----
  bool PanelExists() const override { return SailingPanelExists(); }
  void OpenPanel() override { OpenSailingPanel(); }
  void ReadParts(const std::string& parts) override { SailingPanelReadParts(parts); }
  void SetPanelShipKind(uint8_t kind) override { SetSailingPanelShipType(kind); }
  void ShowPanel(bool visible) override { ShowSailingPanel(visible); }
  void HandleShipMessage(const std::string& payload) override { SailingPanelMessage(payload); }
  void SpendAmmunition(uint8_t kind) override { SailingPanelSpendAmmunition(kind); }
  uint8_t ReloadingGun() const override { return SailingPanelCannonPost(); }
  void StartShotAnimation() override { SailingPanelShotAnimation(); }
  // Goes to the sailing panel only; the boat's own hull fields are written by SetOwnHull and
  // SetHull.
  void UpdateOwnHull(uint16_t durability) override { SetSailingPanelDurability(durability); }
  void StartBoardingBattle(int32_t attacker, int32_t defender) override {
    SailingPanelBoardingBattle(attacker, defender);
  }
  bool ShipLanding() override { return bool(OwnShipLanding); }
  void StartLanding() override { StartShipLanding(); }
  bool RequestOwnBoat() override { return RequestLeavePort(); }
  // ---- The faction sea base: the ship manager's facilities, their gates and the mark ----
  void ClearFacilities() override {
    if (BoatManager) BoatManager->ClearFacilities();
  }
  void AddFacility(uint16_t slot, uint16_t number, const SeaFacility& record) override {
    if (BoatManager)
      BoatManager->AddFacility(slot, number, record.kind, record.x, record.y, record.strength);
  }
  std::optional<SeaFacility> Facility(uint16_t slot) const override {
    const Tmev_SeaZoneEqu* f = FacilityIn(slot);
    if (!f) return std::nullopt;
    // Hands out a copy, target included. Changing it does not touch the facility; SetStrength and
    // UpdateLook are the ways to do that.
    return SeaFacility{f->kind, f->x, f->y, f->strength, f->targetX, f->targetY};
  }
  void MakeGateRegion(uint16_t slot, uint8_t gate) override {
    if (Tmev_SeaZoneEqu* f = FacilityIn(slot)) f->MakeGateRegion(gate);
  }
  void SetStrength(uint16_t slot, int32_t strength) override {
    // Stores the number without refreshing the picture. A caller that also wants the look to
    // follow must call UpdateLook, which keeps the facility's kind and passes the strength on.
    if (Tmev_SeaZoneEqu* f = FacilityIn(slot)) f->strength = strength;
  }
  // The leading :: in the body is needed: without it the name would resolve to this method, not to
  // the free function. The same holds for the other methods here that share their name with a free
  // function, such as CloseShipChoice and TickShipyard.
  void SetGatePassability(uint8_t state, int32_t x, int32_t y) override {
    ::SetGatePassability(state, x, y);
  }
  void UpdateLook(uint16_t slot, int32_t strength) override {
    if (Tmev_SeaZoneEqu* f = FacilityIn(slot)) f->UpdateLook(f->kind, strength);
  }
  void AddFacilityEffect(uint16_t slot, uint8_t kind, uint8_t effectSlot, int32_t x,
                         int32_t y) override {
    if (Tmev_SeaZoneEqu* f = FacilityIn(slot)) f->AddEffect(kind, effectSlot, x, y);
  }
  void FireFacilityCannon(uint16_t slot, int32_t x, int32_t y) override {
    if (Tmev_SeaZoneEqu* f = FacilityIn(slot)) f->FireCannon(x, y);
  }
  void ShowFacilityNumber(uint16_t slot, int32_t value) override {
    if (Tmev_SeaZoneEqu* f = FacilityIn(slot)) f->ShowNumber(value);
  }
  void NewSeaZoneMarker() override {
    if (BoatManager) BoatManager->NewSeaZoneMark();
  }
  void ShowMarkNumber(int32_t value, int32_t x, int32_t y) override {
    // The mark is a separate object made through NewSeaZoneMarker; until it exists the number is
    // dropped.
    if (BoatManager && BoatManager->seaZoneMark) BoatManager->seaZoneMark->number->Show(value, x, y);
  }
  void SetShipInFort(int32_t ship, uint8_t side) override {
    if (TVorn_Boat* boat = BoatManager ? BoatManager->BoatById(ship) : nullptr) boat->zoneSide = side;
  }
  void SetShipFlag(int32_t ship, bool hidden) override {
    // Sets the boat's hidden field directly, so true means the ship is hidden, despite the
    // method's neutral name.
    if (TVorn_Boat* boat = BoatManager ? BoatManager->BoatById(ship) : nullptr) boat->hidden = hidden;
  }
  void ClearRequestedFort() override {
    if (BoatManager && BoatManager->ownShip) BoatManager->ownShip->fort = 0;
  }
  uint8_t OwnZoneSide() const override {
    // Side 0 is also the answer when there is no own ship.
    return BoatManager && BoatManager->ownShip ? BoatManager->ownShip->zoneSide : 0;
  }
  void EnterFacility(void* object) override {
    if (!BoatManager) return;
    for (int32_t slot = 0; slot < BoatManager->facilityCount; ++slot) {
      Tmev_SeaZoneEqu* f = BoatManager->facilities[size_t(slot)].get();
      // The port passes the object as a bare address. A base part of an object can lie at another
      // address than the object itself, so the facility is first converted to MapDrawable and only
      // then compared. The caller must therefore have made its void pointer from a MapDrawable
      // pointer; one made from another type might not match.
      if (f && static_cast<void*>(static_cast<MapDrawable*>(f)) == object) return f->Enter();
    }
  }
  void ShowGateShips(bool shipAtA, bool shipAtB) override {
    if (BoatManager) BoatManager->ShowGateShips(shipAtA, shipAtB);
  }
  bool BaseContactAt(int32_t x, int32_t y) const override {
    return BoatManager && BoatManager->BaseContactAt(x, y);
  }

  // The harbour maps' safe areas, which the cursor tests before a throw.
  bool SafeZone(uint16_t map, int32_t& left, int32_t& top, int32_t& right,
                int32_t& bottom) const override {
    const std::optional<Rect> area = SafeArea(map);
    // On false the four references keep their old values, so the result has to be checked before
    // they are read.
    if (!area) return false;
    left = area->left, top = area->top, right = area->right, bottom = area->bottom;
    return true;
  }

  // ---- The sea base's building window beside the zone editor ----
  bool SeaBuildWindowOpen() const override { return bool(SeaBuild); }
  void CloseSeaEditors() override { CloseSeaBuildAndEditor(); }
  // Hands the counts to the building window but does not call ShowForm; OpenBuildModal does that.
  void SetBuildCounts(const std::string& counts) override { OpenSeaBuild().ReadStock(counts); }
  void OpenBuildModal() override { OpenSeaBuild().ShowForm(); }

  // ---- The ship choice and the sea supply window ----
  bool ShipChoiceOpen() const override { return bool(SelReBuildShip); }
  void CloseShipChoice() override { ::CloseShipChoice(); }
  void FillShipChoice(uint8_t mode, const std::string& ships) override {
    ::FillShipChoice(mode, ships);
  }
  void FillSupply(const std::string& goods) override { OpenSeaSupply(2, goods); }
  // The pointer leads into the supply window itself, so a write through it changes LastEdited
  // directly. It is valid only while that window lives and should be fetched anew instead of
  // stored; null means no window.
  int32_t* SeaSupplyCurrentEditor() override { return SeaSupply ? &SeaSupply->LastEdited : nullptr; }
  void SeaSupplyCommit(int32_t editor) override {
    if (SeaSupply) SeaSupply->Clamp(editor);
  }

  // ---- The shipyard and harbour desks and the ship market ----
  void OpenMainSelection(int32_t kind, int32_t placeCode) override {
    ::OpenMainSelection(uint8_t(kind), uint8_t(placeCode));
  }
  bool ChoiceWindowExists() const override { return bool(MainSelForm); }
  void FillChoices(const std::string& records) override { OpenShipMarket(records); }
  // Later changes to the market list apply only to an open window. Without one they are dropped,
  // and FillChoices brings the records when the market is opened.
  void AddShip(const std::string& record) override {
    if (MainSelForm) MainSelForm->AddShip(record);
  }
  void RemoveShip(uint8_t shipId) override {
    if (MainSelForm) MainSelForm->RemoveShip(shipId);
  }
  bool ShipyardOfferStands() const override { return MainSelForm && MainSelForm->OfferStands(); }
  void NameBoughtShip(bool ok, const std::string& name) override {
    if (MainSelForm) MainSelForm->OnBoughtShipNamed(ok, name);
  }
  void ShipyardModal() override {
    if (MainSelForm && MenuHandler) MenuHandler->SetModal(1, MainSelForm.get());
  }
  std::string ShipEquipmentName(uint8_t number) const override {
    // The names come from the open window, so the text is empty when it is closed, even for a
    // valid number.
    return MainSelForm ? MainSelForm->PartName(number) : std::string();
  }

  // The global projectile manager: created on demand, stepped and drawn on maps with men,
  // freed with the map.
  void TickAmmu() override {
    // Stepping and drawing use only a manager that already exists, while throws, impacts and new
    // effects create one on demand. An idle map thus stays without a manager.
    if (AmmuManager) AmmuManager->StepShots();
  }
  bool AmmuExists() const override { return bool(AmmuManager); }
  void CreateAmmu() override { EnsureAmmuManager(); }
  void FireAmmu(uint8_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override {
    // Shots fired this way share one fixed shot id, throw class and elevation; the caller chooses
    // only the kind and the two end points.
    EnsureAmmuManager().Fire(kSeaBaseShotId, kind, kStraightThrowClass, fromX, fromY, toX, toY,
                             kSeaBaseElevation, true, false);
  }
  void AddAmmuEffect(uint8_t kind, int32_t x, int32_t y) override {
    EnsureAmmuManager().AddEffect(kSeaBaseShotId, kind, x, y, 0, 0);
  }
  void DrawAmmu(int32_t viewX, int32_t viewY) override {
    if (!AmmuManager) return;
    // Shots are drawn before effects, so where they overlap the effects lie on top.
    AmmuManager->DrawShots(viewX, viewY);
    AmmuManager->DrawEffects(viewX, viewY);
  }
  void HandleThrow(const std::string& body) override { EnsureAmmuManager().HandleThrow(body); }
  void HandleImpact(const std::string& body) override { EnsureAmmuManager().HandleImpact(body); }
  void ThrowAmmunition(int32_t mapX, int32_t mapY) override {
    EnsureAmmuManager();
    if (auto* sender = RecreationSender()) {
      // Only sends the request; no shot is started here. The target goes out as two 16-bit words,
      // x first, so coordinates must fit 0..65535. Without a sender nothing is sent, though the
      // manager has been created by then.
      sender->SendGameTableCommand(kThrowSub, MsgPackWord(uint16_t(mapX)) +
                                                  MsgPackWord(uint16_t(mapY)));
    }
  }
  void ClearProjectiles() override { ClearAmmuManager(); }

  // ---- The shipyard's hold strip: the whisper partner's name and the chat channel ----
  bool ShipHoldTakesName(const std::string& name) override {
    // The result tells the caller whether the hold strip took the name; false leaves it free to
    // try another receiver.
    if (!BuildStock) return false;
    BuildStock->SetWhisperTarget(name);
    return true;
  }
  // A shown sailing panel takes precedence over the hold strip. Quiet uses ShowChannel or
  // SetChannel, otherwise SelectChannel is called. The strip does not accept channel 8: with the
  // panel hidden that channel returns false even if the strip exists.
  bool SelectShipChannel(int32_t channel, bool quiet) override {
    if (ShownSailingPanel()) {
      quiet ? CtrlBoat->ShowChannel(channel) : CtrlBoat->SelectChannel(channel);
      return true;
    }
    if (!BuildStock || channel == 8) return false;
    if (quiet) {
      BuildStock->SetChannel(channel);
    } else {
      BuildStock->SelectChannel(channel);
    }
    return true;
  }
  // ---- The invitation aboard and the ferry bar ----
  void OpenInvitationAboard() override { OpenInvitManGetOnShip(); }
  // The invitation's pick cancelled: the window shows again.
  void ShowShipInvitation() override {
    if (InvitManGetOnShip) ShowModalForm(InvitManGetOnShip.get());
  }
  bool BoatMenuTempExists() const override { return bool(BoatMenuTemp); }
  void CreateBoatMenuTemp() override { ::CreateBoatMenuTemp(); }
  void CloseBoatMenuTemp() override { ::CloseBoatMenuTemp(); }

  // ---- The sailing panel: its window and keys, the cursor's cannon click, its chat, and what
  // the ships, the supply window and the battle screen read of it ----
  Twb_GrBasic* SailingPanelWindow() const override { return CtrlBoat.get(); }
  void ClearSailingFireFlag() override { ClearSailingPanelLoading(); }
  // The battle-start event: its handler has already moored the ship ([40][2]).
  void ClearSailingFlag() override { ClearSailingPanelLoading(); }
  // Unlike the target and name answers below, this needs only an existing panel, not a visible
  // one.
  void FireCannon(int32_t mapX, int32_t mapY) override {
    if (CtrlBoat) CtrlBoat->FireAt(mapX, mapY);
  }
  bool SailingPanelTakesTarget(int32_t id) override {
    if (!ShownSailingPanel()) return false;
    CtrlBoat->SetTalkTarget(id);
    return true;
  }
  bool SailingPanelTakesName(const std::string& name) override {
    if (!ShownSailingPanel()) return false;
    CtrlBoat->SetTalkTargetByName(name);
    return true;
  }
  int32_t ShipChannel() const override {
    // Returns -1 for a hidden panel as well as for one whose channel list has not been made, so -1
    // must not be used as a channel.
    return ShownSailingPanel() && CtrlBoat->ChannelDropDown ? CtrlBoat->ChannelDropDown->Channel : -1;
  }
  bool OwnManAtPost() const override {
    // Mast, cannon and repair posts count; a man on standby is not at a post. The panel need not
    // be visible.
    return CtrlBoat && (CtrlBoat->HoldsMast || CtrlBoat->HoldsCannon || CtrlBoat->HoldsRepair);
  }
  void MarkSailButtonSailing() override {
    if (!CtrlBoat) return;
    // Changes the button's state and its hint together: once the ship sails, the hint names the
    // next action, mooring. The manager's atSea is not set here.
    CtrlBoat->UnderWay = true;
    CtrlBoat->SetCommandHint(2, "停泊");
  }
  int32_t PanelShipKind() const override { return CtrlBoat ? CtrlBoat->ShipType : 0; }
  int32_t PanelSupplyCount(uint8_t kind) const override {
    // Kinds count from 1 and the array from 0, so kind 1 reads Supplies[0]. Kind 0 and anything
    // above kSupplyKinds give 0.
    if (!CtrlBoat || kind < 1 || kind > TVorn_CtrlBoat::kSupplyKinds) return 0;
    return CtrlBoat->Supplies[size_t(kind - 1)];
  }
  int32_t PanelPartRoom(uint8_t category) const override {
    // Categories count from 0, unlike the supply kinds above, so the upper bound alone is enough
    // for this unsigned value.
    return CtrlBoat && category < CtrlBoat->PartRoom.size() ? CtrlBoat->PartRoom[category] : 0;
  }
  // A departure confirmed before any allotment takes the captain's default posts along.
  std::string PanelPartsText() const override {
    // An empty text means either that there is no panel or that the captain already holds a mast
    // post, in which case no defaults are built.
    return CtrlBoat && CtrlBoat->CaptainMastPost == 0 ? CtrlBoat->BuildDefaultPosts() : std::string();
  }
  // At sea the panel and the control bar trade places while a battle shows.
  void SwapShipControlForBattle(bool entering) override {
    if (!CtrlBoat || !BoatManager || !BoatManager->atSea) return;
    // Entering hides the panel and shows the control bar; leaving reverses both. Since the test
    // above requires atSea, that flag must still be set when the battle ends, or the windows stay
    // swapped.
    ShowWindow(CtrlBoat.get(), !entering);
    ShowWindow(ControlForm.get(), entering);
  }

  // ---- The shipyard building screen ----
  bool ShipyardExists() const override { return ::ShipyardExists(); }
  void CreateShipyard() override { ::CreateShipyard(); }
  void HandleMessage(const std::string& payload) override { HandleShipyardMessage(payload); }
  void TickShipyard() override { ::TickShipyard(); }
  void DrawShipyard() override { ::DrawShipyard(); }
  // ---- The sea-zone editor of scene mode 12 ----
  void LoadEditorLayout(const std::string& list) override { LoadSeaZoneEditor(list); }
  bool SeaZoneBuilding() const override { return Creation().seaSwitch != 0; }
  void DrawSeaZoneElements(int32_t /*viewX*/, int32_t /*viewY*/) override {
    if (SeaZoneEdit) SeaZoneEdit->DrawElements();
  }
  void DrawSeaZoneOverlay(int32_t /*viewX*/, int32_t /*viewY*/) override {
    if (SeaZoneEdit) SeaZoneEdit->DrawCursor();
  }

  // ---- The headquarters' sacred beast, its feeding reward and the depot ----
  bool BeastWindowExists() const override { return bool(FeedStBeast); }
  void SetBeastData(const std::string& data) override {
    // The window is shown only if ReadState accepts the data; otherwise its visibility is left as
    // it was. It must already exist, for this call does not create it.
    if (FeedStBeast && FeedStBeast->ReadState(data)) FeedStBeast->ShowForm();
  }
  uint8_t DragonBeastLevel() const override { return NpcRuleValues().beastLevel; }
  void OpenSacredBeastFeeding() override { OpenSacredBeast(); }
  void OpenFeedingReward() override { OpenRewardFeed(); }
  bool DepotWindowExists() const override { return bool(InquireDepotForm); }
  void SetDepotData(const std::string& counts) override {
    if (!InquireDepotForm) return;
    // The counts are read before the window is shown, so it does not appear with old numbers.
    InquireDepotForm->ReadStock(counts);
    InquireDepotForm->ShowForm();
  }

 private:
  // Common lookup for the facility answers. The manager keeps ownership, so the pointer is for
  // immediate use only; null covers a missing manager too, which is why callers need a single
  // test.
  static Tmev_SeaZoneEqu* FacilityIn(uint16_t slot) {
    return BoatManager ? BoatManager->Facility(slot) : nullptr;
  }

  static constexpr int32_t kSeaBaseShotId = 1;
  static constexpr uint8_t kStraightThrowClass = 5, kSeaBaseElevation = 45, kThrowSub = 160;
};

}  // namespace

void InstallSeaAnswers() {
  // Ownership passes to the registry. As the object holds no state, it can be installed before any
  // sea manager or window exists.
  AdoptAnswer<SeaPort>(std::make_unique<SeaAnswers>());
}
