#include "world/scene/scene_answers.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "platform/clock.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "world/men/followers/follower_clicks.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/own_walk.h"
#include "world/ports/board_games_port.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint16_t kSharkRaceMap = 8208, kSharkHallMap = 8206;
constexpr uint8_t kBattleMode = 2;
constexpr int16_t kShortShowStep = 70;

class SceneAnswers final : public ScenePort {
 public:
  // Only in the ride view does the talk stay inside the vehicle.
  std::string PassengerList() const override {
    return CartManager && CartManager->RidingFlag ? CartManager->GetPassengerList() : std::string();
  }
  // The own position is shown on the region map the current map lies in.
  std::array<int32_t, 2> CoordinateOffsets() const override {
    if (!SceneCtrl) return {};
    return {SceneCtrl->mapAnchorX, SceneCtrl->mapAnchorY};
  }
  GameCalendarPoint Calendar() const override {
    if (!SceneCtrl) return {};
    const Twb_SceneCtrl& scene = *SceneCtrl;
    return {scene.gameYear, scene.gameMonth, scene.gameDay, scene.gameHour, scene.gameEighth};
  }

  // The server's started effects carry no parameters of their own; its three values are the
  // extra ones.
  void AddEffect(int32_t id, int64_t remainingMs, int32_t a, int32_t b, int32_t c) override {
    if (EffectManager) EffectManager->Start(id, 0, remainingMs, 0, 0, {a, b, c});
  }
  void EndEffect(int32_t id) override {
    if (EffectManager) EffectManager->Stop(id);
  }
  void SetRestrictionFlags(uint8_t kind, uint32_t flags) override {
    if (EffectManager) EffectManager->SetRoleEffectBits(kind, flags);
  }

  // The scene objects the mouse can rest on are those of the frame's draw list.
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    if (CartOfObject(object)) return SceneObjectKind::kCart;
    if (Reach<HousingPort>().IsZoneObjectModule(object)) return SceneObjectKind::kHqObject;
    if (Reach<HousingPort>().IsHomeObjectModule(object)) return SceneObjectKind::kHomeObject;
    const TDrawItem* item = MapCtrl ? MapCtrl->FindDrawItem(object) : nullptr;
    if (!item) return SceneObjectKind::kUnknown;
    switch (item->Kind) {
      case MapObjectKind::kMan:
        return SceneObjectKind::kMan;
      case MapObjectKind::kNpc:
        return SceneObjectKind::kNpc;
      case MapObjectKind::kGroundItem:
        return SceneObjectKind::kGroundItem;
      case MapObjectKind::kBody:
        return SceneObjectKind::kBody;
      case MapObjectKind::kCar:
        return SceneObjectKind::kCarriage;
      case MapObjectKind::kPet:
        return SceneObjectKind::kPet;
      case MapObjectKind::kHorse:
        return SceneObjectKind::kHorse;
      case MapObjectKind::kHunter:
        return SceneObjectKind::kMonster;
      case MapObjectKind::kItemNpc:
        return SceneObjectKind::kMapObject;
      case MapObjectKind::kGuessLight:
        return SceneObjectKind::kRiddleLantern;
      case MapObjectKind::kWishLight:
        return SceneObjectKind::kWishLantern;
      case MapObjectKind::kChild:
        return SceneObjectKind::kChild;
      case MapObjectKind::kSeaZoneEqu:
        return SceneObjectKind::kSeaFacility;
      default:
        return SceneObjectKind::kUnknown;
    }
  }
  // The battle talk panel's NPC: its name, portrait and look from the NPC table.
  bool NpcRecord(uint16_t number, KitNpc& npc) const override {
    const uint16_t index = NpcTable ? NpcTable->FindNpcRecord(number) : 0;
    if (index == 0) return false;
    const ::NpcRecord& record = NpcTable->Record(index);
    npc = {record.Name(), record.Portrait(), record.Picture()};
    return true;
  }
  KitScene Scene() const override {
    KitScene scene;
    scene.exists = bool(SceneCtrl);
    if (SceneCtrl) {
      scene.mode = SceneCtrl->sceneMode;
      scene.map = SceneCtrl->mapNumber;
      scene.workPick = SceneCtrl->actionRunning;
      scene.musicKind = uint8_t(SceneCtrl->musicKind);
    }
    // A confirmation just sent holds the clicks on NPCs until the server answers or 3 s pass.
    scene.interactionLocked = Rusk_Event && Rusk_Event->Busy;
    if (MapCtrl) {
      scene.viewX = MapCtrl->ViewX;
      scene.viewY = MapCtrl->ViewY;
    }
    return scene;
  }
  void SetKeyboardScroll(int32_t direction) override {
    if (MapCtrl) MapCtrl->ScrollKey = direction;
  }
  // A press on a placed map object goes to the housing with the object's slot and the mouse, one
  // on a headquarters object's stand-in to the headquarters layout, one on a house's furniture
  // to its use, one on a sea-base facility to its entry.
  void ClickObject(void* object) override {
    if (Reach<HousingPort>().IsZoneObjectModule(object))
      return Reach<HousingPort>().ClickZoneModule(object);
    if (Reach<HousingPort>().IsHomeObjectModule(object))
      return Reach<HousingPort>().UsePlacedFurniture(object);
    if (TVorn_Cart* cart = CartOfObject(object); cart && CartManager->TakesClick(*cart)) {
      CartManager->Click(*cart);
    }
    ClickFollower(object);
    const TDrawItem* item = MapCtrl ? MapCtrl->FindDrawItem(object) : nullptr;
    if (item && item->Kind == MapObjectKind::kGuessLight)
      return Reach<EventsPort>().GuessLightClicked(item->Obj);
    if (item && item->Kind == MapObjectKind::kWishLight)
      return Reach<SocietyPort>().ClickWishLight(item->Obj);
    if (item && item->Kind == MapObjectKind::kSeaZoneEqu)
      return Reach<SeaPort>().EnterFacility(item->Obj);
    if (!item || item->Kind != MapObjectKind::kItemNpc || !ItemNpcManager) return;
    const int32_t slot = ItemNpcManager->SlotOf(static_cast<PlacedObject*>(item->Obj));
    if (slot >= 0) Reach<HousingPort>().ClickPlacedObject(slot, MouseX, MouseY);
  }
  void FinishSceneEffect() override { ::FinishSceneEffect(); }

  // The teleport requests carry the remembered-place slot and the typed place number.
  // The table games' requests carry the own table and the own seat, 0-based (the index of the
  // own id among the seated players; the requests add 1).
  HallSeat OwnHallSeat() const override {
    if (!SceneCtrl) return {};
    const auto& seats = SceneCtrl->tableSeats;
    const auto own = std::find(seats.begin(), seats.end(), uint32_t(OwnRoleId()));
    return {SceneCtrl->tableNumber, uint8_t(own == seats.end() ? 0 : own - seats.begin())};
  }
  int32_t SceneMode() const override { return SceneCtrl ? SceneCtrl->sceneMode : 0; }
  bool GroundCellFree(int32_t column, int32_t row) const override {
    return ::GroundCellFree(column, row);
  }

  bool IsJailMap(uint16_t map) const override { return ::IsJailMap(map); }
  uint16_t CurrentMap() const override { return SceneCtrl ? SceneCtrl->mapNumber : 0; }

  // What the old map leaves before the new one is entered: the shark race's windows when the
  // race map is left for its hall, the battle view, the projectiles, others' children, the
  // championship menu, the lanterns' riddles and the placed map objects.
  void LeaveOldMap(uint16_t oldMap, uint16_t newMap) override {
    if (oldMap == kSharkRaceMap && newMap == kSharkHallMap)
      Reach<BoardGamesPort>().CloseSharkRaceChildren();
    if (SceneCtrl && SceneCtrl->sceneMode == kBattleMode) Reach<BattleStagePort>().LeaveBattle();
    Reach<SeaPort>().ClearProjectiles();
    Reach<SocietyPort>().KeepOnlyOwnChild();
    Reach<WarPort>().CloseChampionshipMenu();
    Reach<EventsPort>().ClearLights();
    Reach<HousingPort>().ClearPlacedObjects();
  }

  // ---- Work, tools and the talisman ----
  // The cursor's work pick is the scene's timed cursor action: the cursor starts and ends it.
  void SetWorkPick(bool on, uint32_t startTime) override {
    if (!SceneCtrl) return;
    SceneCtrl->actionRunning = on;
    SceneCtrl->actionStart = startTime;
  }
  // The child's work-spot pick ends; `all` also forgets the spot it picked.
  void ClearGroundDrawerFlags(bool all) override {
    if (!GroundDrawer) return;
    GroundDrawer->childPickMode = false;
    if (all) GroundDrawer->childPicked = false;
  }
  void SetGroundDrawerWorkFlag() override {
    if (GroundDrawer) GroundDrawer->workPickMode = true;
  }
  uint8_t DrawerFacing() const override {
    return GroundDrawer ? uint8_t(GroundDrawer->pickedKind) : 0;
  }
  // On the farm maps the picked ground object's number is its plot's.
  uint32_t DrawerValue() const override {
    return GroundDrawer ? uint32_t(GroundDrawer->pickedIndex) : 0;
  }
  void SetDrawerFacing(uint8_t facing) override {
    if (GroundDrawer) GroundDrawer->pickedKind = facing;
  }
  void StartTalismanThrow() override {
    if (!SceneCtrl) return;
    SceneCtrl->talismanReady = true;
    SceneCtrl->talismanStart = wb_NowTime;
  }
  // A firework or festive item starts the map's short show.
  void MarkMapEffect() override {
    if (MapCtrl) MapCtrl->StartFireShow(kShortShowStep);
  }

  // ---- Vehicles ----
  // While the own role rides, the world map marks the vehicle's place.
  bool OwnRidePosition(int32_t& x, int32_t& y) const override {
    if (!CartManager) return false;
    x = CartManager->OwnCartX;
    y = CartManager->OwnCartY;
    return true;
  }
  bool OnFerry() const override {
    const uint16_t vehicle = OwnVehicleNumber();
    return vehicle != 0 && IsFerryLine(LineOfVehicle(vehicle));
  }
};

}  // namespace

void InstallSceneAnswers() {
  AdoptAnswer<ScenePort>(std::make_unique<SceneAnswers>());
}
