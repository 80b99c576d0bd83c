// The scene's step in every 20 ms tick of the game stage.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "gfx/particle_system.h"
#include "net/requests_home.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/own_role.h"
#include "world/role/rest_state.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint32_t kDefaultActionMs = 5000;
// An event's hold on the ground clicks lapses after this long.
constexpr uint32_t kTriggerHoldMs = 3000;
constexpr int32_t kHandCursor = 4;
constexpr int32_t kRegenerationCursor = 60;
constexpr int32_t kToolIdleCursor = 20, kToolReadyCursor = 21;
constexpr uint8_t kPracticeTool = 1;
constexpr uint8_t kWorking = 5;
constexpr uint8_t kToolWorkCommand = 2, kAutoFarming = 1;
constexpr int32_t kFarmMapsHundred = 95;

// The tools each work-area kind 1 .. 4 takes (kind 4 also every advanced-skill tool).
constexpr std::array<std::initializer_list<int32_t>, 4> kAreaTools = {{
    {45010, 45023, 45035, 45039, 45403, 45423},
    {45001, 45002, 45018, 45033, 45037, 45405, 45425},
    {45007, 45021, 45034, 45038, 45401, 45421},
    {45014, 45026, 45214, 45269, 45321, 45036, 45040, 45408, 45428},
}};

bool ToolFitsArea(int32_t tool, int32_t area) {
  if (area == 4 && Twb_Role::IsAdvancedSkillTool(tool)) return true;
  const auto& tools = kAreaTools[size_t(area - 1)];
  return std::find(tools.begin(), tools.end(), tool) != tools.end();
}

// The own role's work at a spot with the tool in hand; `plotDirect`: its own plot grows without
// the spot work's cursor and energy checks while it farms automatically.
void TickOwnWork(const Twb_Role& role, bool plotDirect) {
  const auto tool = uint16_t(role.heldItemId);
  if (plotDirect && role.workState == kAutoFarming) {
    Reach<HousingPort>().TickOwnPlot(tool, role.heldItemValue, role.heldItemVariant);
  } else {
    Reach<HousingPort>().TickWork(tool, role.heldItemValue, role.heldItemVariant);
  }
}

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
      // The violet oil accepted for the manual shortens the long practice.
      if (shortened) return 600000;
      return OKCancelForm && OKCancelForm->BookOilAccepted ? 120000 : 1200000;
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
  // A game that ended during the last tick or frame is off the stack now.
  retiredMiniGames_.clear();
  // The door hit test marks the hovered house afresh in each tick that runs it, so a man who
  // follows a group or waits for a map keeps no stale label.
  if (HomeHandle) HomeHandle->HouseHovered = false;
  // 1. The firework particles.
  if (ParticleSystem) ParticleSystem->Update();
  // 2. and 3. A scene change or an arrival the server left unanswered.
  RetrySceneChange();
  RunArrivalFallback();
  // 4. Nothing else moves until the map is entered and arrived at.
  if (awaitingArrival || sceneChangePending) return;
  // 5. A battle asked for long ago and never begun.
  ExpireBattleRequest();
  // 6. The event pack's hold on the ground clicks lapses.
  if (Rusk_Event && wb_NowTime - Rusk_Event->BusySince >= kTriggerHoldMs) Rusk_Event->Busy = false;
  // 7. The clock and the light.
  UpdateGameClock();
  UpdateLight();
  // 8. The overnight rest.
  RunRest();
  // 9. The timed cursor action.
  RunTimedAction();
  // 10. The practice window presses itself again while a practice is the cursor's tool.
  if (Cursor && Cursor->CommandKind == kPracticeTool &&
      Reach<ChatPort>().Window(GameWindow::kPracticeWindow) &&
      Reach<SkillsPort>().PracticeRunning()) {
    Reach<SkillsPort>().PressPracticeWindow();
  }
  // 11. The next queued effect.
  if (!effectBusy && EffectCount() > 0) RunEffect();
  // 12. The work of the scene mode: the managers, the hosted games, the battle (its non-zero
  // answer ends it).
  if (sceneMode == 0 || sceneMode == 1 || sceneMode == 6 || sceneMode == 8) {
    TickMapWithMen();
  } else if (sceneMode == 3) {
    RunMiniGame();
    // The advanced-skill timers run on while a mini-game is played.
    Reach<SkillsPort>().TickAdvancedSkill();
    Reach<SkillsPort>().TickGoldStove();
    // So does the tool work, the own plot farmed automatically stepped directly.
    if (Cursor && Cursor->CommandKind == kToolWorkCommand && wb_Role1 &&
        wb_Role1->workKind == kWorking) {
      TickOwnWork(*wb_Role1, true);
    }
    if (mapNumber / 100 == kFarmMapsHundred) Reach<HousingPort>().TickOtherPlots();
  } else if (sceneMode == 5) {
    Reach<SeaPort>().TickShipyard();  // the shipyard screen's builder animations
  } else if (sceneMode == 7) {
    Reach<HousingPort>().TickZoneEditor();  // the headquarters layout editor's tool
  } else if (sceneMode == 9) {
    Reach<HousingPort>().TickHomeEditor();  // the home layout editor's tool
  } else if (sceneMode == 11) {
    Reach<SkillsPort>().TickLightStage(sceneMode);  // the light builder's frames
  } else if (sceneMode == kBattleSceneMode) {
    if (Reach<BattleStagePort>().BattleTick() != 0) ReturnFromBattle();
  }
}

void Twb_SceneCtrl::TickMapWithMen() {
  if (ManManager) ManManager->Update();
  Reach<SocietyPort>().TickChildren();
  if (NpcManager) NpcManager->UpdateAll();
  if (HunterManager) HunterManager->UpdateAll();
  if (CartManager) CartManager->Tick();
  Reach<SkillsPort>().TickAdvancedSkill();
  Reach<SeaPort>().TickAmmu();
  Reach<SkillsPort>().TickGoldStove();
  Reach<SeaPort>().TickBoats();
  Reach<HousingPort>().TickItemNpcs();
  // The view follows the own man, widening towards where he walks.
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  if (MapCtrl) MapCtrl->FollowView(own->GetX(), own->GetY(), ManManager->OwnWalkDirection());
  // A man walking in another's group leaves the ground to his leader.
  if (own->group && !own->groupLeader) return;
  RunGroundEvents(*own);
  if (wb_Role1 && wb_Role1->workKind == kWorking) TickOwnWork(*wb_Role1, false);
  if (mapNumber / 100 == kFarmMapsHundred) Reach<HousingPort>().TickOtherPlots();
  UpdateToolCursor();
}

// The hand shows while the mouse rests on an event object's ground the own man may walk to; the
// objects under the own man run their events, the first that runs ends the search.
void Twb_SceneCtrl::RunGroundEvents(const Twb_Man& own) {
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  std::vector<int32_t> underFoot;
  const bool hit = Rusk_Event && Rusk_Event->FindObjectsAt(own.GetX(), own.GetY(), underFoot,
                                                           MouseX + viewX, MouseY + viewY) == 1;
  if (Cursor) {
    const bool windowHeld = MenuHandler && MenuHandler->MouseOverWidget() != nullptr;
    if (hit && !windowHeld && Cursor->Kind == 0) {
      Cursor->SetCursorKind(kHandCursor);
    } else if (!hit && Cursor->Kind == kHandCursor) {
      Cursor->SetCursorKind(0);
    }
  }
  if (effectBusy || (Cursor && Cursor->Carrying)) return;
  for (int32_t object : underFoot) {
    if (!Rusk_Event || !Rusk_Objects) break;
    const EventSource source = EventSource::OfObject(Rusk_Objects->Items[size_t(object)]);
    if (Rusk_Event->Happen(object, source)) break;
  }
}

// The work cursor turns ready over a work area its tool fits and idle off every work area.
void Twb_SceneCtrl::UpdateToolCursor() {
  if (!Cursor || !GroundDrawer) return;
  const int32_t area = GroundDrawer->pickedKind;
  if (area == -1 && Cursor->Kind == kToolReadyCursor) {
    Cursor->SetCursorKind(kToolIdleCursor);
  } else if (area >= 1 && area <= 4 && Cursor->Kind == kToolIdleCursor && wb_Role1 &&
             ToolFitsArea(wb_Role1->heldItemId, area)) {
    Cursor->SetCursorKind(kToolReadyCursor);
  }
}

// The rest raises jing, qi, shen and inner force by their share of the time rested, recomputed
// from the start every tick (so they are full well before the end); after 15 s the rest ends
// and its leader (or a man alone) asks the server to end it.
void Twb_SceneCtrl::RunRest() {
  RestState& rest = RestStates();
  if (!rest.restActive || !rest.restRegen || !wb_Role1) return;
  RegenerateOverTime(restStart, kRestMs);
  if (int64_t(wb_NowTime - restStart) <= int64_t(kRestMs)) return;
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

// The cursor ends the action itself when its work is over (it clears actionRunning through the
// work pick); a work that goes on without the cursor starting it again waits a whole period
// before its end is told again, so its request is not sent every tick.
void Twb_SceneCtrl::RunTimedAction() {
  if (!actionRunning || !Cursor) return;
  const uint32_t duration = ActionDuration(*Cursor);
  if (wb_NowTime - actionStart > duration) {
    actionStart = wb_NowTime;
    Cursor->CommandElapsed();
    return;
  }
  if (IsPracticeKind(Cursor->Kind)) Cursor->PracticeTick();
  if (actionRunning && wb_NowTime - actionStart < duration && Cursor->Kind == kRegenerationCursor) {
    RegenerateOverTime(actionStart, duration);
  }
}

// Jing, qi, shen and inner force rise by their share of the action's time so far, capped at
// their maxima.
void Twb_SceneCtrl::RegenerateOverTime(uint32_t start, uint32_t duration) {
  if (!wb_Role1 || duration == 0) return;
  Twb_Role& role = *wb_Role1;
  const int64_t elapsed = int64_t(wb_NowTime - start);
  const auto raise = [elapsed, duration](auto& current, auto maximum) {
    const int64_t gain = int64_t(maximum) * elapsed / int64_t(duration);
    current = std::remove_reference_t<decltype(current)>(
        std::min<int64_t>(maximum, int64_t(current) + gain));
  };
  raise(role.jing, role.jingMax);
  raise(role.qi, role.qiMax);
  raise(role.shen, role.shenMax);
  raise(role.innerForce, role.innerForceMax);
}
