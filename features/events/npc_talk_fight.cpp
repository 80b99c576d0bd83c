// Where the NPC talk leads into a battle: the roadside encounter's fight on battle map 14015,
// and an NPC's battlefield talk (service 47).
#include <cstddef>
#include <string>

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/dialogue_battles.h"
#include "features/events/npc_talk.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/men_port.h"
#include "windows/chat/lists/panel_values.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kEncounterFightMap = 14015;
constexpr uint16_t kBattlefieldPass = 53071;
// The encounter map's camp rules carry its field-kind flag in this byte of the first record.
constexpr size_t kEncounterFlagByte = 16;

}  // namespace

void TVorn_NpcTalk::StartEncounterFight(uint8_t value, int32_t npcIndex) {
  if (!SceneCtrl) return;
  const bool monster = Rusk_Objects && npcIndex >= 0 && npcIndex < TRusk_objArray::kSlots &&
                       Rusk_Objects->Items[size_t(npcIndex)].Kind == TRusk_Object::kMonster;
  Twb_SceneCtrl& scene = *SceneCtrl;
  scene.PrepareTalkBattle(1, 1, 0, 0, monster ? 2 : 0);
  BattleSetup& setup = scene.battleSetup;
  setup.groundSource = 3;
  setup.groundPicture = kEncounterFightMap;
  scene.battleRequestPending = true;
  // The camp rules of the map's entry in the limits archive; a missing entry leaves them.
  if (BattleScreen) {
    BattleScreen->LoadBattleLimits("\\rol\\" + std::to_string(kEncounterFightMap) + ".xxx");
    setup.setupByte2 = BattleScreen->LimitRecords[0][kEncounterFlagByte];
    if (setup.setupByte2 == 1) setup.setupByte3 = 3;
  }
  Reach<BattleStagePort>().TLUMEK_SetSetup(setup);
  scene.SendBattleRequest(0, value, uint16_t(monster ? Reach<MenPort>().HunterTargetValue() : 0));
}

void OpenBattlefieldTalk(uint16_t npc) {
  if (NpcTalkWindow) return;
  Panel().pendingValue = npc;
  const uint8_t battlefield = BattleScreen ? BattleScreen->TalkMode : 0;
  if (battlefield == 1) return NpcTalkOf(3).SetTalk("", 0);
  // Any other battlefield state offers nothing.
  if (battlefield != 0) return;
  if (wb_Role1 && wb_Role1->HasItem(kBattlefieldPass, 0, 1)) return StartDialogueBattle();
  NpcTalkOf(4).SetTalk("", 0);
}
