// Battle entry and return: the battle screen's set-up from where the own man stands (the
// ground the battle is drawn on and a random seed), the request of an event object's battle,
// and the map scene restored when the battle is over.
#include "base/globals.h"
#include "base/shared_random.h"
#include "net/requests_role.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/ports/events_port.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/service_records.h"

namespace {

// Added to the target number when the target is not a man: NPC 1234 becomes 100001234.
constexpr int32_t kNpcTargetBase = 100000000;
constexpr int32_t kSeedRange = 113465536;
constexpr int32_t kFixedGround = 990200;
constexpr int32_t kShipGround = 990300;

}  // namespace

// Picks the ground source and picture from the scene mode. Modes other than 0, 1 and 6 match no
// branch, so the values of the last set-up stay, as they do without an own man.
void Twb_SceneCtrl::SetBattleGround() {
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  if (sceneMode == 0) {
    battleSetup.groundSource = 4;
    if (GroundDrawer) {
      GroundDrawer->ComputeBattleGround(own->GetX(), own->GetY(), own->facing);
      battleSetup.groundPicture = GroundDrawer->battleGround;
    }
  } else if (sceneMode == 1) {
    battleSetup.groundSource = 1;
    // The place is 0 when there is no scene handle. The picture number is the map times 100 plus
    // the place: place 3 on map 1203 gives 120303.
    const int32_t place =
        SceneHandle ? SceneHandle->NearestBattlePlace(own->GetX(), own->GetY()) : 0;
    battleSetup.groundPicture = place + int32_t(mapNumber) * 100;
  } else if (sceneMode == 6) {
    battleSetup.groundSource = 5;
    battleSetup.groundPicture = mapNumber;
  }
}

// The target number is changed in place for an NPC, so the caller holds the shifted number
// afterwards and must not pass it in again.
void Twb_SceneCtrl::StartBattleAt(int32_t& targetId, uint8_t battleKind, uint8_t setupByte1,
                                  uint8_t targetIsMan, uint8_t setupByte2, uint8_t setupByte3) {
  battleSetup.battleKind = battleKind;
  battleSetup.setupByte1 = setupByte1;
  battleSetup.targetIsMan = targetIsMan;
  if (targetIsMan == 0) targetId += kNpcTargetBase;
  SetBattleGround();
  // This must follow SetBattleGround, which would otherwise overwrite the fixed ground.
  if (mapNumber == 1801) {
    battleSetup.groundSource = 8;
    battleSetup.groundPicture = kFixedGround;
  }
  battleSetup.setupByte2 = setupByte2;
  battleSetup.setupByte3 = setupByte3;
  // The seed is drawn once per set-up and stays in battleSetup, so the stage and a later
  // SendBattleRequest get the same value.
  battleSetup.seed = SharedRandom(kSeedRange);
  Reach<BattleStagePort>().TLUMEK_SetSetup(battleSetup);
}

void Twb_SceneCtrl::PrepareTalkBattle(uint8_t battleKind, uint8_t setupByte1, uint8_t targetIsMan,
                                      uint8_t setupByte2, uint8_t setupByte3) {
  battleSetup.battleKind = battleKind;
  battleSetup.setupByte1 = setupByte1;
  battleSetup.targetIsMan = targetIsMan;
  // On map 9851, and on 9852 without a ship manager, the ground is left as the set-up already
  // holds it.
  const bool shipless9852 = mapNumber == 9852 && !Reach<SeaPort>().ShipManagerExists();
  if (mapNumber != 9851 && !shipless9852) {
    SetBattleGround();
    // Within 9800 to 9899 a current ship of kind 1 or 2 selects the ship ground, any other kind
    // the fixed one. Map 1801 takes the fixed ground whatever the ship.
    if (mapNumber == 1801 || (mapNumber >= 9800 && mapNumber <= 9899)) {
      battleSetup.groundSource = 8;
      const int32_t shipKind = Reach<SeaPort>().CurrentShipKind();
      const bool onShip = mapNumber != 1801 && (shipKind == 1 || shipKind == 2);
      battleSetup.groundPicture = onShip ? kShipGround : kFixedGround;
    }
  }
  battleSetup.setupByte2 = setupByte2;
  battleSetup.setupByte3 = setupByte3;
  battleSetup.seed = SharedRandom(kSeedRange);
  Reach<BattleStagePort>().TLUMEK_SetSetup(battleSetup);
}

void Twb_SceneCtrl::StartObjectBattle(int32_t effectIndex, int32_t /*x*/, int32_t /*y*/,
                                      uint8_t /*facing*/, int32_t objectIndex) {
  // The bounds are tested before the slot is read; an index outside the table counts as no
  // monster, and the target byte becomes 0 instead of 2.
  const bool monster = Rusk_Objects && objectIndex >= 0 && objectIndex < TRusk_objArray::kSlots &&
                       Rusk_Objects->Items[size_t(objectIndex)].Kind == TRusk_Object::kMonster;
  // The general preparation runs first, because the branches below overwrite its last two bytes
  // and, with a battle model, its ground too. The seed it draws is kept.
  PrepareTalkBattle(1, 1, monster ? 2 : 0, 0, 0);
  const int32_t model = Reach<EventsPort>().BattleModel(effectIndex);
  // ReturnFromBattle reads this flag to decide whether the event's source must be looked up again.
  eventBattle = model != 0;
  if (model == 0) {
    const bool flag = Reach<EventsPort>().BattleEntryFlag(effectIndex);
    battleSetup.setupByte2 = flag ? 1 : 0;
    battleSetup.setupByte3 = flag ? 3 : 0;
  } else {
    battleSetup.groundSource = 3;
    battleSetup.groundPicture = model;
    battleSetup.setupByte2 = 0;
    battleSetup.setupByte3 = 1;
    const bool modelFlag = Reach<BattleStagePort>().TLUMEK_LoadLimits(model);
    // Model 55012 or a set flag from the loaded limits gives the bytes 1 and 3; other models keep
    // 0 and 1.
    battleSetup.setupByte2 = model == 55012 || modelFlag ? 1 : 0;
    if (battleSetup.setupByte2 == 1) battleSetup.setupByte3 = 3;
  }
  // PrepareTalkBattle has already passed a set-up on, so the changed one has to be handed over
  // again before the request goes out.
  Reach<BattleStagePort>().TLUMEK_SetSetup(battleSetup);
  SendBattleRequest(0, uint16_t(effectIndex),
                    uint16_t(monster ? Reach<MenPort>().HunterTargetValue() : 0));
}

// Copies battleSetup into the request, so the set-up must be complete before the call. The names
// differ on the two sides: s1 carries the battle kind, while action.battleKind carries the ground
// source.
void Twb_SceneCtrl::SendBattleRequest(int32_t opponent, uint16_t eventNumber,
                                      uint16_t extra) const {
  if (!RoleSender()) return;
  RoleRequests::FieldAction action;
  action.opponent = opponent;
  action.s1 = battleSetup.battleKind;
  action.s2 = battleSetup.setupByte1;
  action.opponentIsMan = battleSetup.targetIsMan;
  action.battleKind = battleSetup.groundSource;
  action.s3 = battleSetup.setupByte2;
  action.battleType = battleSetup.setupByte3;
  action.ground = battleSetup.groundPicture;
  action.random = battleSetup.seed;
  action.eventNumber = eventNumber;
  action.extra = extra;
  RoleSender()->SendFieldAction(action);
}

void Twb_SceneCtrl::ResetBattleScreen() {
  Reach<BattleStagePort>().LeaveBattle();
  battleRequestPending = false;
  FinishEffect();
}

void Twb_SceneCtrl::ReturnFromBattle() {
  ResetBattleScreen();
  Twb_Man* own = GetOwnMan();
  if (own) own->SetAction(0, 0, 100, 8);
  if (own) {
    // The mode is derived afresh from the own man's map, since it decides how the scene is
    // rebuilt: modes 0 and 1 enter the map again, the others only reload their layout.
    sceneMode = SceneModeAfterBattle(own->map);
    if (sceneMode == 0) {
      EnterNormalMap(own->map);
    } else if (sceneMode == 1) {
      EnterSceneMap(own->map);
    } else {
      Reach<HousingPort>().ReloadLayoutAfterBattle(sceneMode);
    }
  }
  if (own && Reach<MenPort>().HasHorse()) Reach<MenPort>().ToggleRiding();
  // The map was entered again: the running event's source is the NPC of its number now.
  if (eventBattle && Rusk_Event && NpcManager && Rusk_Event->SourceNumber >= 0) {
    // The check for a negative number comes before this cast, which would turn -1 into 65535. If
    // no NPC has the number, the event keeps its old source.
    if (const Twb_NPC* npc = NpcManager->FindByObjectId(uint16_t(Rusk_Event->SourceNumber)))
      Rusk_Event->SetSource(EventSource::OfNpc(*npc));
  }
  awaitingArrival = false;
  // Only the waiting cursor is put back; a cursor of another kind stays.
  if (Cursor && Cursor->Kind == Twb_Cursor::kWaitingKind) Cursor->SetCursorKind(0);
}
