#include "handlers/core/map_entry_handlers.h"

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "base/id_ranges.h"
#include "base/now_time.h"
#include "handlers/core/payload_fields.h"
#include "handlers/core/role_activities.h"
#include "net/msg_sender.h"
#include "ui/kit_clock.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_menu.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/gush_item.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/cash_gift.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr std::array<IdRange, 7> kWarMaps{{{17001, 17005},
                                           {17011, 17090},
                                           {17128, 17129},
                                           {17164, 17172},
                                           {17174, 17175},
                                           {17316, 17333},
                                           {17339, 17341}}};
// The besieged cities, where the role's own windows make way for the battle.
constexpr IdRange kCityWarMaps{17011, 17090};
constexpr uint16_t kStallLeaveMap = 66;
constexpr uint16_t kNpcEventMap = 17347;
constexpr uint16_t kHorseKeepMap = 8119, kTimerMap = 2496;

// The own man has been put somewhere by the server: the walk he asked for is forgotten and the
// ground is not clickable for a moment.
void ForgetOwnWalk() {
  if (MsgSender) MsgSender->ForgetWalkTarget();
  Reach<ShellPort>().ClearPendingWalk();
  if (MenuHandler) MenuHandler->LastSceneEntryTime = MainLoopClock;
}

void EnterMapOnClient(uint16_t map) {
  if (SceneCtrl) SceneCtrl->EnterMap(map);
  ForgetOwnWalk();
}

// The windows a war map hides and another map shows again; the war HUD stands on the war maps
// alone, and the war mode's data goes with them.
void ApplyWarLayout(uint16_t map) {
  const bool war = InRanges(kWarMaps, map);
  if (!war) Reach<WarPort>().ClearWarKind19Data();
  Reach<ChatPort>().ShowWarLayout(war);
  if (war) {
    Reach<WarPort>().ShowWarHud();
  } else {
    Reach<WarPort>().FreeWarHud();
  }
  Reach<SocietyPort>().QueueImportantNotice(!war);
  if (!war) return;
  if (wb_Role1) wb_Role1->npcEventDone = 0;
  if (map >= kCityWarMaps.first && map <= kCityWarMaps.last) {
    Reach<ShellPort>().HideRoleWindows();
    CancelRoleActivities();
  }
}

// What the old map leaves behind: walking groups, men but the own one, its vehicles, flung gifts
// and showers.
void ClearOldMap() {
  if (SceneCtrl) SceneCtrl->groupsPending = true;
  if (GroupManager) GroupManager->Clear();
  if (ManManager) ManManager->SaveOwnManAndClear();
  if (CartManager) CartManager->Clear();
  if (CashGiftShow) CashGiftShow->FreeAll();
  if (GushItemManager) GushItemManager->Clear();
}

}  // namespace

void HandleEnterScene(const std::string& payload) {
  const uint16_t map = U16At(payload, 0);
  const int32_t x = U16At(payload, 2), y = U16At(payload, 4);
  const uint8_t facing = ByteAt(payload, 6);
  // A training of the advanced skill does not survive the change of place.
  if (AdvancedSkillState* skill = Reach<SkillsPort>().State(); skill && skill->trainingStart != 0) {
    skill->trainingMode = 0;
    skill->trainingStart = 0;
  }
  const uint16_t oldMap = SceneCtrl ? SceneCtrl->mapNumber : 0;
  // The own man's horse is kept across map 8119, to be given back later.
  if (ManManager && (oldMap == kHorseKeepMap || map == kHorseKeepMap))
    ManManager->KeepHorseForChange();
  Reach<MenPort>().SetControlBarTimer(map == kTimerMap);
  if (map == kNpcEventMap && wb_Role1) wb_Role1->npcEventDone = 0;
  ApplyWarLayout(map);
  Reach<ScenePort>().LeaveOldMap(oldMap, map);
  ClearOldMap();
  if (SceneCtrl) SceneCtrl->CancelCursorMode();
  if (ManManager) {
    ManManager->RebuildOwnMan(x, y);
    if (Twb_Man* own = ManManager->ownMan) {
      own->PlaceAt(x, y, facing);
      own->SetMap(map);
    }
  }
  Reach<SocietyPort>().FollowOwnMan(map, x, y, facing);
  // The rebuilt own man carries the pregnancy mark again.
  if (ManManager && wb_Role1 && wb_Role1->pregnantSince != 0)
    ManManager->ShowPregnancyMark(wb_Role1->roleId);
  EnterMapOnClient(map);
  Reach<SeaPort>().EnterShips(map);
  // The children away in this city stand where their walk has got to by now.
  Reach<SocietyPort>().PlaceAwayForScene();
  if (map == Twb_Man::kPrisonMap) {
    if (Twb_Man* own = GetOwnMan()) own->SetPrisonLook();
  }
  Reach<WarPort>().CloseKingBox();
  if (map == kStallLeaveMap) LeaveOldStall();
}

void HandleManPlace(const std::string& payload) {
  const int32_t id = IdAt(payload, 0);
  const uint16_t map = U16At(payload, 4);
  const int32_t x = U16At(payload, 6), y = U16At(payload, 8);
  const uint8_t facing = ByteAt(payload, 10);
  // The own role placed during a battle has left it: the battle view goes first.
  if (SceneCtrl && SceneCtrl->sceneMode == kBattleSceneMode && wb_Role1 && id == wb_Role1->roleId)
    Reach<BattleStagePort>().LeaveBattle();
  Twb_Man* man = ManManager ? ManManager->GetManById(id) : nullptr;
  if (!man) return;
  man->PlaceAt(x, y, facing);
  man->SetMap(map);
  if (man != GetOwnMan()) return;
  if (SceneCtrl) SceneCtrl->CancelCursorMode();
  EnterMapOnClient(map);
}
