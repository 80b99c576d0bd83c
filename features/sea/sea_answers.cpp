#include "features/sea/sea_answers.h"

#include <memory>

#include "base/port.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/base/feed_st_beast.h"
#include "features/sea/base/inquire_depot_form.h"
#include "features/sea/base/reward_feed_form.h"
#include "features/sea/boat_port_steps.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_supply.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/main_sel_form.h"
#include "features/sea/yard/ship_choice_form.h"
#include "features/sea/yard/shipyard_entry.h"
#include "net/msg_fields.h"
#include "net/requests_recreation.h"
#include "ui/ports/sea_port.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/own_role.h"

namespace {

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
  void EnterShips(uint16_t /*map*/) override { EnterShipsOfMap(); }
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
  bool ShipSceneShown() const override { return BoatManager && BoatManager->deckView; }
  bool Sailing() const override { return BoatManager && BoatManager->deckView; }
  bool BoatTripUnderWay() const override {
    return BoatManager && BoatManager->atSea && BoatManager->deckView;
  }
  void SetBoarded() override {
    if (BoatManager) BoatManager->atSea = true;
  }
  void ClearPanelFlag() override {
    if (BoatManager) BoatManager->atSea = false;
  }
  void SetUnderFire() override {
    if (BoatManager) BoatManager->shaking = true;
  }
  int32_t OwnShipId() const override { return BoatManager ? BoatManager->ownShipId : 0; }
  void SetOwnShipId(int32_t ship) override {
    if (BoatManager) BoatManager->ownShipId = ship;
  }
  void SetCaptainName(const std::string& name) override {
    if (BoatManager) BoatManager->ownerName = name;
  }
  int32_t OwnShipType() const override { return BoatManager ? BoatManager->OwnHullType() : 0; }
  int32_t OwnShipKind() const override { return OwnShipType(); }
  int32_t CurrentShipKind() override { return OwnShipType(); }
  bool OwnShipMoving() const override { return BoatManager && BoatManager->IsOwnBoatMoving(); }
  bool OwnShipPosition(int32_t& x, int32_t& y) const override {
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
  bool ShipMember() const override { return BoatManager && wb_Role1 && wb_Role1->shipId != 0; }
  bool SailingCaptain() const override { return CaptainedOwnShip() && BoatManager->atSea; }
  bool KnowsShip(int32_t ship) const override {
    return BoatManager && (BoatManager->BoatById(ship) || BoatManager->NpcBoatById(ship));
  }
  void SetHull(int32_t ship, uint16_t hull, uint16_t hullMax) override {
    if (TVorn_Boat* boat = BoatManager ? BoatManager->BoatById(ship) : nullptr)
      BoatManager->SetHull(*boat, int16_t(hull), hullMax);
  }
  void SetOwnHull(uint16_t hull, uint16_t hullMax) override {
    if (!BoatManager || !BoatManager->ownShip) return;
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
    if (BoatManager) BoatManager->ShowShipHit(effect, kind, hit, target, x, y);
  }
  void AddHitEffect(uint16_t effect, uint8_t kind, int32_t x, int32_t y) override {
    if (BoatManager) BoatManager->AddHitEffect(effect, kind, x, y, 0);
  }

  // The harbour maps' safe areas, which the cursor tests before a throw.
  bool SafeZone(uint16_t map, int32_t& left, int32_t& top, int32_t& right,
                int32_t& bottom) const override {
    const std::optional<Rect> area = SafeArea(map);
    if (!area) return false;
    left = area->left, top = area->top, right = area->right, bottom = area->bottom;
    return true;
  }

  // ---- The ship choice and the sea supply window ----
  bool ShipChoiceOpen() const override { return bool(SelReBuildShip); }
  void CloseShipChoice() override { ::CloseShipChoice(); }
  void FillShipChoice(uint8_t mode, const std::string& ships) override {
    ::FillShipChoice(mode, ships);
  }
  void FillSupply(const std::string& goods) override { OpenSeaSupply(2, goods); }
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
    return MainSelForm ? MainSelForm->PartName(number) : std::string();
  }

  // The global projectile manager: created on demand, stepped and drawn on maps with men,
  // freed with the map.
  void TickAmmu() override {
    if (AmmuManager) AmmuManager->StepShots();
  }
  bool AmmuExists() const override { return bool(AmmuManager); }
  void CreateAmmu() override { EnsureAmmuManager(); }
  void FireAmmu(uint8_t kind, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) override {
    EnsureAmmuManager().Fire(kSeaBaseShotId, kind, kStraightThrowClass, fromX, fromY, toX, toY,
                             kSeaBaseElevation, true, false);
  }
  void AddAmmuEffect(uint8_t kind, int32_t x, int32_t y) override {
    EnsureAmmuManager().AddEffect(kSeaBaseShotId, kind, x, y, 0, 0);
  }
  void DrawAmmu(int32_t viewX, int32_t viewY) override {
    if (!AmmuManager) return;
    AmmuManager->DrawShots(viewX, viewY);
    AmmuManager->DrawEffects(viewX, viewY);
  }
  void HandleThrow(const std::string& body) override { EnsureAmmuManager().HandleThrow(body); }
  void HandleImpact(const std::string& body) override { EnsureAmmuManager().HandleImpact(body); }
  void ThrowAmmunition(int32_t mapX, int32_t mapY) override {
    EnsureAmmuManager();
    if (auto* sender = RecreationSender()) {
      sender->SendGameTableCommand(kThrowSub, MsgPackWord(uint16_t(mapX)) +
                                                  MsgPackWord(uint16_t(mapY)));
    }
  }
  void ClearProjectiles() override { ClearAmmuManager(); }

  // ---- The shipyard's hold strip: the whisper partner's name and the chat channel ----
  bool ShipHoldTakesName(const std::string& name) override {
    if (!BuildStock) return false;
    BuildStock->SetWhisperTarget(name);
    return true;
  }
  bool SelectShipChannel(int32_t channel, bool quiet) override {
    if (!BuildStock || channel == 8) return false;
    if (quiet) {
      BuildStock->SetChannel(channel);
    } else {
      BuildStock->SelectChannel(channel);
    }
    return true;
  }
  // ---- The shipyard building screen ----
  bool ShipyardExists() const override { return ::ShipyardExists(); }
  void CreateShipyard() override { ::CreateShipyard(); }
  void HandleMessage(const std::string& payload) override { HandleShipyardMessage(payload); }
  void TickShipyard() override { ::TickShipyard(); }
  void DrawShipyard() override { ::DrawShipyard(); }
  // ---- The headquarters' sacred beast, its feeding reward and the depot ----
  bool BeastWindowExists() const override { return bool(FeedStBeast); }
  void SetBeastData(const std::string& data) override {
    if (FeedStBeast && FeedStBeast->ReadState(data)) FeedStBeast->ShowForm();
  }
  uint8_t DragonBeastLevel() const override { return NpcRuleValues().beastLevel; }
  void OpenSacredBeastFeeding() override { OpenSacredBeast(); }
  void OpenFeedingReward() override { OpenRewardFeed(); }
  bool DepotWindowExists() const override { return bool(InquireDepotForm); }
  void SetDepotData(const std::string& counts) override {
    if (!InquireDepotForm) return;
    InquireDepotForm->ReadStock(counts);
    InquireDepotForm->ShowForm();
  }

 private:
  static constexpr int32_t kSeaBaseShotId = 1;
  static constexpr uint8_t kStraightThrowClass = 5, kSeaBaseElevation = 45, kThrowSub = 160;
};

}  // namespace

void InstallSeaAnswers() {
  AdoptAnswer<SeaPort>(std::make_unique<SeaAnswers>());
}
