// The scene's step in every 20 ms tick of the game stage.
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/particle_system.h"
#include "net/requests_home.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/own_role.h"
#include "world/role/rest_state.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kDefaultActionMs = 5000;

bool IsPracticeKind(int32_t kind) {
  return kind == 47 || kind == 65 || kind == 67;
}

// How long a timed cursor action of the cursor's kind lasts; shortened work halves the long
// practices.
uint32_t ActionDuration(const Twb_Cursor& cursor) {
  const bool shortened = Reach<ShellPort>().ShortenedWork();
  const int32_t special = Reach<ShellPort>().SpecialPracticeMs();
  if (IsPracticeKind(cursor.Kind) && special >= 0) return uint32_t(special);
  switch (cursor.Kind) {
    case 22:
      return cursor.CommandKind == 2 ? 8000 : kDefaultActionMs;
    case 47:
      return shortened ? 180000 : 360000;
    case 48:
      return 2500;
    case 49:
      return 1500;
    case 53:
      return uint32_t(cursor.Counter);
    case 55:
    case 60:
      return 15000;
    case 63:
    case 78:
      return 8000;
    case 65:
      return shortened ? 600000 : 1200000;
    case 66:
      return 18000;
    case 67:
      return shortened ? 450000 : 900000;
    case 102:
      return 10000;
    default:
      return kDefaultActionMs;
  }
}

}  // namespace

void Twb_SceneCtrl::Tick() {
  // 1. The firework particles.
  if (ParticleSystem) ParticleSystem->Update();
  // 2. and 3. A scene change or an arrival the server left unanswered.
  RetrySceneChange();
  RunArrivalFallback();
  // 4. Nothing else moves until the map is entered and arrived at.
  if (awaitingArrival || sceneChangePending) return;
  // 5. A battle asked for long ago and never begun.
  ExpireBattleRequest();
  // 6. The event pack's trigger hold lapses here.
  // 7. The clock and the light.
  UpdateGameClock();
  UpdateLight();
  // 8. The overnight rest.
  RunRest();
  // 9. The timed cursor action.
  RunTimedAction();
  // 10. The practice window presses itself again here while a practice runs.
  // 11. The next queued effect.
  if (!effectBusy && EffectCount() > 0) RunEffect();
  // 12. The work of the scene mode: the managers, the hosted games; the battle screen runs its
  // own step and reports the end through ReturnFromBattle. On maps
  // with men the view follows the own man, widening towards where he walks.
  if (sceneMode == 0 || sceneMode == 1 || sceneMode == 6 || sceneMode == 8) {
    if (ManManager) ManManager->Update();
    if (NpcManager) NpcManager->UpdateAll();
    if (HunterManager) HunterManager->UpdateAll();
    if (CartManager) CartManager->Tick();
    if (const Twb_Man* own = GetOwnMan(); MapCtrl && own) {
      MapCtrl->FollowView(own->GetX(), own->GetY(), ManManager->OwnWalkDirection());
    }
  } else if (sceneMode == 3) {
    RunMiniGame();
  }
}

// The rest raises jing, qi, shen and inner force by their share of the time rested, recomputed
// from the start every tick (so they are full well before the end); after 15 s the rest ends
// and its leader (or a man alone) asks the server to end it.
void Twb_SceneCtrl::RunRest() {
  RestState& rest = RestStates();
  if (!rest.restActive || !rest.restRegen || !wb_Role1) return;
  Twb_Role& role = *wb_Role1;
  const int64_t rested = int64_t(wb_NowTime - restStart);
  const auto raise = [rested](auto& current, auto maximum) {
    const int64_t gain = int64_t(maximum) * rested / kRestMs;
    current = std::remove_reference_t<decltype(current)>(
        std::min<int64_t>(maximum, int64_t(current) + gain));
  };
  raise(role.jing, role.jingMax);
  raise(role.qi, role.qiMax);
  raise(role.shen, role.shenMax);
  raise(role.innerForce, role.innerForceMax);
  if (rested <= int64_t(kRestMs)) return;
  rest.restRegen = 0;
  const Twb_Man* own = GetOwnMan();
  if (HomeSender() && (!own || !own->group || own->groupLeader)) HomeSender()->SendRestEnd();
}

void Twb_SceneCtrl::RetrySceneChange() {
  if (sceneChangePending && wb_NowTime - sceneChangeTime > kRetryMs) RechangeScene();
}

void Twb_SceneCtrl::RunArrivalFallback() {
  if (awaitingArrival && wb_NowTime - mapEntryTime > kRetryMs)
    Reach<ShellPort>().RunPendingAction();
}

void Twb_SceneCtrl::ExpireBattleRequest() {
  if (battleRequestPending && !BattleRunning() && wb_NowTime - battleRequestTime > kRetryMs) {
    battleRequestPending = false;
  }
}

// The cursor ends the action itself (through the kit's work pick) when its work is over; a
// work that goes on starts its next period here, so the end comes once a period.
void Twb_SceneCtrl::RunTimedAction() {
  if (!actionRunning || !Cursor) return;
  if (wb_NowTime - actionStart > ActionDuration(*Cursor)) {
    actionStart = wb_NowTime;
    Cursor->CommandElapsed();
  } else if (IsPracticeKind(Cursor->Kind)) {
    Cursor->PracticeTick();
  }
  // Regeneration over the action's time (cursor kind 60) joins the own role's attributes here.
}
