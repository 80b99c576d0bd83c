// The sub-codes of message 252 that change the battlefield: life with the bases' attack
// notices and building pictures, inner force, skill shows with their weather and sounds, items
// lying on cells and the battle flag.
#include <span>
#include <string>

#include "base/errors.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_fighters.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_base_damage.h"
#include "battle/war/war_hud_skills.h"
#include "battle/war/war_hud_state.h"
#include "gfx/sound_form.h"
#include "net/msg_fields.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

constexpr int32_t kFieldPlayers = 1, kFieldNpcs = 2;

// The bases whose life the battle screen tracks: kinds 60328..60332 on maps 17001-17003 (entries
// 1..5, the first one's attacks told), kinds 60880 and 60881 on map 17340 (entries 6, 7).
struct WarBase {
  int32_t firstKind, lastKind, firstMap, lastMap, firstEntry;
};
constexpr WarBase kWarBases[] = {{60328, 60332, 17001, 17003, 1}, {60880, 60881, 17340, 17340, 6}};
constexpr int32_t kCapitalKind = 60328;
constexpr uint32_t kBaseNoticeGapMs = 10000;

// The base table entry 1..7 of an NPC kind on the own map, 0 for any other NPC.
int32_t WarBaseEntry(int32_t kind) {
  const int32_t map = Reach<MenPort>().OwnMan().map;
  for (const WarBase& b : kWarBases)
    if (kind >= b.firstKind && kind <= b.lastKind && map >= b.firstMap && map <= b.lastMap)
      return b.firstEntry + kind - b.firstKind;
  return 0;
}

// The capital under attack is told at most once in 10 s.
void TellCapitalAttacked(TLUMEK& screen) {
  const uint32_t now = wb_NowTime;
  if (screen.BaseNoticeShown && now - screen.BaseNoticeTime < kBaseNoticeGapMs) return;
  screen.BaseNoticeShown = 1;
  screen.BaseNoticeTime = now;
  Reach<ChatPort>().AddNotice("「总督府」遭受攻击！", 0);
}

// A base's life changed from `old`: the notice, the fallen base's entry, its buildings.
void BaseLifeChanged(const Human& npc, int32_t slot, int32_t old) {
  const int32_t entry = WarBaseEntry(npc.NpcKind);
  if (entry == 0) return;
  if (BattleScreen) {
    if (npc.NpcKind == kCapitalKind && npc.Life < old) TellCapitalAttacked(*BattleScreen);
    if (npc.Life <= 0) BattleScreen->TrackedNpcs[size_t(entry - 1)] = -1;
  }
  if (WarHud) ShowBaseDamage(slot, npc.Life, entry);
}

// A living fighter takes its new life: the hurt or heal flash, the change shown, its hero place,
// the death check; a fallen NPC drops its effect flags. The death check has already given up its
// cells: giving them up twice would take a neighbour's share off the counters.
void ChangeFighterLife(TLUMEK_Fight& fight, const DotaFighter& found, int32_t life) {
  Human& h = *found.fighter;
  const int32_t old = h.Life;
  if (life < old) h.HurtEffect = 1;
  if (life > old) h.HealEffect = 1;
  h.DamagePending = int32_t(int64_t(old) - life);
  h.Life = life;
  if (!found.npc && h.HeroSlot != 0) DotaHeroAt(h.HeroSlot).Life = life;
  if (h.Life > h.MaxLife) h.MaxLife = h.Life;
  h.DamageColumnStep = 1;
  fight.CheckDeath(found.index, found.npc ? kFieldNpcs : kFieldPlayers);
  if (!found.npc) {
    fight.SyncPending = 1;
    return;
  }
  BaseLifeChanged(h, found.index, old);
  if (h.Life <= 0) h.EffectFlags.fill(0);
}

// Records [id:4][life:4]; a fighter already at 0 keeps its record.
void RunLifeChanges(MsgFieldReader& body, uint8_t) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const int32_t life = body.Int();
    if (!BattleState) continue;
    const DotaFighter found = FindDotaFighter(*BattleState, id);
    if (found.fighter && found.fighter->Life > 0) ChangeFighterLife(*BattleState, found, life);
  }
}

// Records [id:4][inner force:4]: the player fighter's and its hero place's.
void RunInnerForces(MsgFieldReader& body, uint8_t) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const int32_t force = body.Int();
    if (!BattleState) continue;
    const DotaFighter found = FindDotaFighter(*BattleState, id);
    if (!found.fighter || found.npc) continue;
    found.fighter->InnerPower = force;
    if (found.fighter->HeroSlot != 0) DotaHeroAt(found.fighter->HeroSlot).InnerForce = force;
  }
}

// [flag:1]: this client thinks for the NPCs while 1; every NPC drops its action and target.
void RunBattleFlag(MsgFieldReader& body, uint8_t) {
  const uint8_t flag = body.Byte();
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  fight.NpcThinker = flag == 1 ? 1 : 0;
  for (Human& npc : fight.Npcs) {
    if (npc.InUse == 0) continue;
    npc.CurrentAction = npc.ActionPhase = 0;
    npc.TargetIndex = -1;
    npc.TargetKind = 0;
  }
}

// What a skill's show brings beside the fighter's action: a weather kind (variant 2), a sound,
// the scene's flash, the own fighter's command cancelled, a shot counted, skill 4098's mark.
struct SkillShowEffect {
  int32_t skill;
  uint8_t weather;  // 0 none
  const char* sound;
  bool flash, cancelOwn, shot, mark;
};
constexpr SkillShowEffect kSkillShowEffects[] = {
    {4083, 8, "sound004", false, false, false, false},
    {4100, 8, "sound004", false, false, false, false},
    {4117, 8, "sound004", false, false, false, false},
    {4093, 7, "lighten", false, false, false, false},
    {4109, 7, "lighten", false, false, false, false},
    {4118, 9, "sound002", true, false, false, false},
    {4089, 0, nullptr, false, true, false, false},
    {4091, 0, nullptr, false, true, false, false},
    {4157, 0, nullptr, false, true, false, false},
    {4253, 0, nullptr, false, true, false, false},
    {4090, 0, "Ammu08", false, false, true, false},
    {4098, 0, nullptr, false, false, false, true}};
constexpr uint8_t kSkillWeatherVariant = 2;

void StartSkillWeather(uint8_t kind) {
  if (!SceneWeather) SceneWeather.Create();
  SceneWeather->SetWeather(kind, kSkillWeatherVariant);
  if (SceneCtrl) SceneCtrl->weatherOn = 1;
  if (BattleScreen) BattleScreen->WarWeatherTime = wb_NowTime;
}

void RunSkillShowEffect(TLUMEK_Fight& fight, const SkillShowEffect& e, bool own) {
  if (e.weather != 0) StartSkillWeather(e.weather);
  if (e.sound) PlaySound(e.sound, false);
  if (e.flash && SceneCtrl) {
    SceneCtrl->lightningOn = true;
    SceneCtrl->lightningTime = wb_NowTime;
  }
  if (e.cancelOwn && own) {
    fight.ClickField(0, 0, 1);
    if (WarHud) WarHud->ClickMode = WarHudState::kNormal;
  }
  if (!BattleScreen) return;
  if (e.shot) ++BattleScreen->WarShots;
  if (e.mark) {
    BattleScreen->WarSkillMark = 1;
    BattleScreen->WarSkillMarkTime = wb_NowTime;
    ++BattleScreen->WarSkillMarkUses;
  }
}

// [id:4][skill:2][2][target y:2][target x:2][2]: the fighter shows the skill toward the cell;
// the own hero's skill starts cooling down.
void RunSkillShow(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  const uint16_t skill = body.Word();
  body.Skip(2);
  const int32_t row = ReadDotaCell(body);
  const int32_t column = ReadDotaCell(body);
  body.Skip(2);
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  const DotaFighter found = FindDotaFighter(fight, id);
  if (!found.fighter) return;
  Human& h = *found.fighter;
  const bool own = !found.npc && found.index == 0;
  h.CurrentAction = 3;
  if (!own) h.ActionCode = 0;
  h.ActionPhase = 1;
  h.AttackSkill = skill * 100 + 1;
  if (own) SkillUsed(skill);
  for (const SkillShowEffect& e : kSkillShowEffects)
    if (e.skill == skill) RunSkillShowEffect(fight, e, own);
  h.ReachShape = 4;
  h.AimCellY = h.TargetCellY = uint8_t(row);
  h.AimCellX = h.TargetCellX = uint8_t(column);
}

// Records [item:2][y:2][x:2][count:1]: the items lying on cells.
void RunGroundItems(MsgFieldReader& body, uint8_t) {
  while (!body.AtEnd()) {
    const uint16_t item = body.Word();
    const int32_t row = ReadDotaCell(body);
    const int32_t column = ReadDotaCell(body);
    const uint8_t count = body.Byte();
    if (!BattleState) continue;
    CellRecord& cell = BattleState->CellRecordAt(row, column);
    cell.ItemId = item;
    cell.ItemTag = count;
    BattleState->ShowCellItems = 1;
  }
}

// [id:4][item:2][y:2][x:2]: the cell's item is gone; the own man is told what he picked up.
void RunItemPickedUp(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  const uint16_t item = body.Word();
  const int32_t row = ReadDotaCell(body);
  const int32_t column = ReadDotaCell(body);
  if (id == Reach<MenPort>().OwnMan().id) {
    uint16_t index = 0;
    Reach<ChatPort>().AddNotice("捡到" + GetItemDef(item, index).Name(), 0);
  }
  if (!BattleState) return;
  CellRecord& cell = BattleState->CellRecordAt(row, column);
  cell.ItemId = cell.ItemCamp = 0;
  cell.ItemTag = 0;
}

constexpr DotaCase kFieldMessageCases[] = {{8, RunLifeChanges},  {9, RunInnerForces},
                                           {24, RunSkillShow},   {27, RunGroundItems},
                                           {28, RunItemPickedUp}, {29, RunBattleFlag}};

}  // namespace

std::span<const DotaCase> FieldMessageCases() {
  return kFieldMessageCases;
}
