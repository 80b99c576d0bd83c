// The battle state's making and freeing, its music, its entry values and the view's start.
#include <algorithm>
#include <new>
#include <span>
#include <string>

#include "base/file_log.h"
#include "base/id_ranges.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/diamond_grid.h"
#include "gfx/sound_form.h"
#include "net/commute.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/scene/effects/effect_handlers.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/kf_manager.h"
#include "world/skills/pure_show.h"

namespace {

// The battle kinds below 40 that fight to the second battle music.
constexpr uint8_t kFight3Kinds[] = {3,  5,  6,  7,  9,  10, 11, 12, 13, 15, 18,
                                    19, 22, 23, 24, 25, 26, 28, 29, 31, 32};
constexpr uint8_t kWideKinds[] = {5, 11, 12, 13, 14, 15, 28, 29};
constexpr IdRange kWideKind3Maps[] = {{5601, 5603}, {16015, 16017}};
constexpr int32_t kKind3NarrowMap = 21208;
constexpr int32_t kSeaMapHundreds = 98;
// Leaving a battle with 10,000 study points or more while holding this item is reported.
constexpr uint16_t kMerchantItem = 58494;
constexpr uint16_t kMerchantReportPoints = 10000;
constexpr int32_t kViewHeaderStart = -1000;

bool Contains(std::span<const uint8_t> kinds, uint8_t kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

TLUMEK_Fight* TLUMEK_Fight::Create(uint8_t battleKind) {
  TLUMEK_Fight* state = nullptr;
  try {
    state = &BattleState.Create();
  } catch (const std::bad_alloc&) {
    BattleState.Free();
    WriteClientLog("battle state: no memory for the battle, the entry is abandoned");
    return nullptr;
  }
  state->BattleKind = battleKind;
  state->PlayBattleMusic(kEnteringMusic);
  state->EscortRobbery = 0;
  state->ObjectFlag = 0;
  return state;
}

void TLUMEK_Fight::Destroy() {
  if (!BattleState) return;
  TLUMEK_Fight& state = *BattleState;
  if (wb_Role1 && wb_Role1->studyPoints >= kMerchantReportPoints &&
      wb_Role1->HasItem(kMerchantItem, 0, 1) && Commute) {
    Commute->Send(std::string{'\x31', '\x0F'});
  }
  LeaveBattleWeather();
  if (!state.BarText.empty()) Reach<ChatPort>().SetControlBarText(state.BarText);
  PureShow.Free();
  if (KFManager) KFManager->ResetShows();
  state.PlayBattleMusic(kLeavingMusic);
  BattleState.Free();
  // An own attack still held for its wait belongs to this battle: it never goes.
  SendHeldBattleAction();
}

void TLUMEK_Fight::PlayBattleMusic(uint8_t mode) {
  if (mode == kEnteringMusic) {
    SavedMusic = CurrentMusicName;
    PlayMusic(BattleKind <= 39 && Contains(kFight3Kinds, BattleKind) ? "Fight3" : "Fight");
    return;
  }
  const bool sea = SceneCtrl && SceneCtrl->mapNumber / 100 == kSeaMapHundreds;
  PlayMusic(sea ? std::string("sea") : SavedMusic);
}

uint8_t TLUMEK_Fight::SlotCountFor(uint8_t battleKind, int32_t mapId) {
  if (Contains(kWideKinds, battleKind)) return kSlots;
  if (battleKind == 3) {
    if (mapId == kKind3NarrowMap) return 55;
    if (InRanges(kWideKind3Maps, mapId)) return kSlots;
  }
  return 50;
}

void TLUMEK_Fight::ResetView() {
  ViewScroll = 0;
  HeaderValue = kViewHeaderStart;
  // The dialogue's timer too: only a reset one counts its laps, and its laps are the lines shown.
  for (TGTime* timer : {&BattleTimer, &MoveTimer, &ResultTimer, &SpareTimer1, &LogicTimer,
                        &SpareTimer2, &TalkTimer})
    timer->Reset();
  ViewX = 0;
  ViewY = 0;
  FieldOriginX = FieldWidth / 2 - 96;
  FieldOriginY = -(FieldHeight / 2);
  GridSize = GridSizeFromHeight(FieldWidth, FieldHeight);
  if (BattleScreen) BattleScreen->GaugesHeld = 0;
}

void TLUMEK_Fight::EnterValues(int32_t stageMapId, uint16_t studyPoints, int64_t combatExp) {
  ObjectFlag = 0;
  LoadBytes = {0, 1, 1};
  SyncPending = 1;
  WatchHold = 0;
  TypedTargetId = 0;
  EntryByte = 0;
  ForcedEndCounters = {};
  EntryFlags = {};
  HotKeyBytes = {};
  HighestCamp = 0;
  SlotCount = SlotCountFor(BattleKind, stageMapId);
  EntryStudyPoints = studyPoints;
  EntryCombatExp = combatExp;
  MouseX = 400;
  MouseY = 300;
  StepHalted = 0;
  ResetView();
  TowerAlarm = 0;
  // A state kept from a battle not left: its objective, automatic control and opening start over.
  OutcomeDecided = 0;
  AutoMode = 0;
  OpeningStage = 0;
  for (auto* fighters : {&Players, &Npcs})
    for (Human& h : *fighters) {
      h.Score = 0;
      h.LinkedNpc = h.LinkedNpc2 = h.LinkIndex = -1;
    }
  for (Human& npc : Npcs) {
    npc.LinkId = 0;
    npc.HorseFleeing = 0;
  }
}
