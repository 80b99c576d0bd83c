#include "world/scene/scene_ctrl.h"

#include "gfx/particle_system.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/society_port.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/body_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/men/managers/flash_pic.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/pet_load.h"
#include "world/scene/air_light.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/gate_flags.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr int32_t kObjectPictureBudget = 3145728;

}  // namespace

Twb_SceneCtrl::Twb_SceneCtrl() {
  Reach<HousingPort>().CreateWorkArea();
  ParticleSystem.Create();
}

Twb_SceneCtrl::~Twb_SceneCtrl() {
  ParticleSystem.Free();
  Reach<HousingPort>().FreeWorkArea();
}

void Twb_SceneCtrl::CreateManagers(int32_t ownRoleId) {
  // 1. The path finders.
  CreatePathFinders();
  // 2. The ground drawer, then the flash pictures with their table; the ground drawer's object
  // pictures get their budget.
  GroundDrawer.Create();
  FlashPicManager.Create().Load();
  GroundDrawer->SetPictureBudget(kObjectPictureBudget);
  // 3. The map handler, with the gate flags its loads close. 4. The home and zone layouts.
  SceneHandle.Create();
  GateFlags.Create();
  Reach<HousingPort>().CreateLayouts();
  // 5. The player, kid, faction, organisation, party and character managers.
  PlayerManager.Create();
  FactionManager.Create();
  OrgManager.Create();
  PartyManager.Create();
  ManManager.Create(ownRoleId);
  // 6. The own man, under the own role's id, in slot 0.
  ManManager->AddOwnMan();
  // 7. The kid and child managers and the child routes.
  Reach<SocietyPort>().CreateChildManagers();
  // 8. The own role.
  wb_Role1.Create().SetRoleId(ownRoleId);
  PetLoadStore.Create();
  // 9. The NPC, hunter and group managers, with the state the NPC rules read.
  NpcManager.Create();
  NpcRules.Create();
  HunterManager.Create();
  GroupManager.Create();
  // 10. The cart manager.
  CartManager.Create();
  // 11. The map control.
  MapCtrl.Create().SetDrawSource(DrawSource::kCarts, [](int32_t viewX, int32_t viewY) {
    if (CartManager) CartManager->AddToDrawList(viewX, viewY);
  });
  // 12. The event objects of the map, which make the event pack.
  Rusk_Objects.Create();
  // 13. The ground items, bodies and sky lanterns; the lanterns outlive the game stage.
  GdItemManager.Create();
  BodyManager.Create();
  if (!AirLightManager) AirLightManager.Create();
  // 14. The housing handler and the advanced-skill controller.
  HomeHandle.Create();
  HighLevelSkillController.Create();
}

void Twb_SceneCtrl::FreeManagers() {
  // The map handler, then the path finders and the ground drawer; the zone layout and the
  // bodies.
  SceneHandle.Free();
  GateFlags.Free();
  HomeHandle.Free();
  HighLevelSkillController.Free();
  FreePathFinders();
  GroundDrawer.Free();
  Reach<HousingPort>().FreeLayouts();
  GdItemManager.Free();
  BodyManager.Free();
  wb_Role1.Free();
  PetLoadStore.Free();
  // The group and party managers; the groups hold links into the men.
  GroupManager.Free();
  PartyManager.Free();
  ManManager.Free();
  OrgManager.Free();
  FactionManager.Free();
  PlayerManager.Free();
  NpcManager.Free();
  NpcRules.Free();
  // The hunter and cart managers.
  HunterManager.Free();
  CartManager.Free();
  MapCtrl.Free();
  Rusk_Objects.Free();
  // The ships, the own boat, the child and kid managers and the child routes.
  Reach<SeaPort>().FreeShips();
  Reach<SocietyPort>().FreeChildManagers();
  FlashPicManager.Free();
}

uint8_t SceneModeAfterBattle(uint16_t map) {
  const uint16_t hundreds = map / 100;
  if (hundreds == 96 || hundreds == 97) return 6;
  if (map == 9902 || map == 9903) return 0;
  const uint16_t thousands = map / 1000;
  if (thousands == 23 || thousands == 24) return 8;
  for (uint16_t normal : {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 8201, 15046, 7, 61}) {
    if (map == normal) return 0;
  }
  if (thousands == 9 && (map < 9360 || map > 9363)) return 0;
  return 1;
}

uint8_t SceneModeOfMap(uint16_t map) {
  // Two ride scenes are normal maps on the way in and scene maps after a battle.
  if (map == 6457 || map == 109) return 0;
  return SceneModeAfterBattle(map);
}
