// Entering and leaving a battle: what cannot stay open is closed, the battle state is made with
// its entry values and the battle music, and leaving gives back the music, the weather and the
// main screen's windows.
#include <cstdint>
#include <string>

#include "base/file_log.h"
#include "battle/stage/battle_screen.h"
#include "net/requests_family_misc.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_menu.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/moving_pics.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kSparringBattle = 12, kPreparedBattle = 10;
constexpr uint8_t kHorseLeave = 2;
constexpr uint8_t kExtendedMessageMode = 2;
constexpr int32_t kFirstWarShopMap = 17011, kLastWarShopMap = 17090;

}  // namespace

void TLUMEK::EnterBattle() {
  if (BattleKind == kSparringBattle) Reach<ChatPort>().RefuseOpenDuelQuestion();
  Twb_Man* own = GetOwnMan();
  if (own && own->kongFuShow.active) PlayKongFuEffect(*own, 0, 0);
  ActionPending = 0;
  CloseWindowsForBattle();
  StageFlags[4] = StageFlags[5] = 0;
  Reach<SeaPort>().SwapShipControlForBattle(true);
  if (own && own->horse) {
    if (auto* sender = MiscFamilySender()) sender->SendHorseCommand(kHorseLeave);
  }
  Reach<SkillsPort>().RefreshMartialArts();
  // A state that cannot be made abandons the entry (logged by the state).
  if (!BattleState && !TLUMEK_Fight::Create(BattleKind)) return;
  TLUMEK_Fight& fight = *BattleState;
  GaugesHeld = EnterDone = FieldDataArrived = 0;
  StartPending = 1;
  LoadThirteenPictures();
  ResetEventCounters();
  ScoreCamp1 = ScoreCamp2 = 0;
  // The hall is looked for again in every battle.
  HallRow = HallCol = 0;
  HallSightings = ObjectsPlaced = 0;
  ItemCounter = 0;
  HudScratch.fill(0);
  fight.EnterValues(MapId, wb_Role1 ? wb_Role1->studyPoints : 0,
                    Reach<ShellPort>().OwnRoleState().totalCombatExp);
  if (BattleKind == kPreparedBattle) Reach<RolePort>().PrepareKind10Battle();
  TrackedNpcs.fill(-1);
  fight.RebuildFighterList();
  // The main screen's windows (the system buttons) stay hidden while the battle shows.
  Reach<ChatPort>().QueueMainWindows(false);
  WriteClientLog("battle entered: kind " + std::to_string(BattleKind) + ", map " +
                 std::to_string(MapId) + ", " + std::to_string(fight.SlotCount) + " slots");
}

void TLUMEK::LeaveBattle() {
  Reach<ChatPort>().QueueMainWindows(true);
  Reach<SeaPort>().SwapShipControlForBattle(false);
  if (MenuHandler) MenuHandler->LastMoveTime = platform::GetTickCount();
  StageFlags.fill(0);
  FogActive = 0;
  MovingFog.Free();
  for (auto& picture : ThirteenPictures) picture.reset();
  for (auto& picture : HeroPictures) picture.reset();
  HeroEffects = {};
  // The war HUD arms the state's commands: it goes with the state.
  Reach<WarPort>().FreeWarHud();
  // The state's end stops the skill shows and gives back the music and the weather.
  TLUMEK_Fight::Destroy();
  for (auto& panel : StatusPanels) panel.fill(0);
  if (SceneCtrl) {
    SceneCtrl->kind11Teams = {};
    SceneCtrl->kind13Teams = {};
    SceneCtrl->FinishEffect();
  }
  Running = 0;
}

void TLUMEK::CloseWindowsForBattle() {
  if (Reach<ChatPort>().MessageDisplayMode() == kExtendedMessageMode)
    Reach<ChatPort>().ClearMessageExtendedView();
  Reach<WarPort>().HideContestWindowsForBattle();
  Reach<TradePort>().CloseTradeWindowsForBattle();
  Reach<ItemsPort>().CloseCompositionForBattle();
  const int32_t map = Reach<MenPort>().OwnMan().map;
  if (map >= kFirstWarShopMap && map <= kLastWarShopMap) Reach<WarPort>().CloseWarShop();
}

void TLUMEK::ResetEventCounters() {
  EscortCount = VillagersKilled = KillCount = 0;
  SideCounters.fill(0);
}
