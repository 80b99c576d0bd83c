// Messages that show things on fighters or tell the player why something failed: effects and
// overhead labels (239), the joint-attack show (229), a refused use (246) and the own flight's
// result (249).
#include <array>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/miss_text.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/skills/cooperate_light.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr size_t kEffectRecord = 5;

// Effect kinds 48..58: the arts named over a player.
constexpr std::array<const char*, 11> kArtNames = {
    "降龙十八掌", "野球拳",   "黯然消魂掌", "独孤九剑奥义", "真辟邪剑法",  "金蛇剑法",
    "胡家刀法",   "打狗棒法", "西毒杖法",   "六脉神剑",     "金刚伏魔鞭法"};
// Effect kinds 70..84: the inner powers named over a player (73 has no name).
constexpr std::array<const char*, 15> kPowerNames = {"九阳真气[回复]",   "真.九阴真经[命中]",
                                                     "小无相功[命中]",   "",
                                                     "太玄经[倍伤]",     "神照经[吸血]",
                                                     "龙象般若功[狂暴]", "先天功[铁甲]",
                                                     "易筋经[无敌]",     "北冥神功[化血]",
                                                     "洗髓经[反伤]",     "蛤蟆功[毒气攻心]",
                                                     "北冥神功[化内]",   "天长地久不老长春功[吸血]",
                                                     "蛤蟆功[奋力一击]"};
// Effect kinds 44..46: the inner-power notices, whoever the fighter is.
constexpr std::array<const char*, 3> kPowerNotices = {"小无相功.回补精气神", "先天功.强化防御效果",
                                                      "龙象般若功.强化攻击力"};

// The four note texts: where each stands from the fighter's drawn position.
struct TextPlace {
  int32_t dx, dy;
};
constexpr std::array<TextPlace, 4> kNotePlaces = {{{110, -12}, {100, 30}, {120, 30}, {120, 0}}};

bool Within(uint8_t kind, uint8_t first, uint8_t last) {
  return kind >= first && kind <= last;
}

// Note text n (1..4) over the fighter, shown from its first step.
void SetNoteText(Human& f, size_t n, const std::string& text) {
  // n counts from 1 and also picks the place below; 0 would wrap around and index far outside both
  // arrays.
  Human::NoteText& t = f.NoteTexts[n - 1];
  t.Step = 1;
  t.Text = text;
  // The place is fixed when the text is set: note 2 over a fighter at PosX 200 stands at 300, and
  // this function does not move it later.
  t.X = f.PosX + kNotePlaces[n - 1].dx;
  t.Y = f.PosY + kNotePlaces[n - 1].dy;
}

// The tests are not exclusive: kinds 17 to 19 show the miss text and also set their own effect
// byte.
void NpcEffect(TLUMEK_Fight& state, const BattleMessage& m, Human& npc, uint8_t kind) {
  if (Within(kind, 1, 19)) ShowMissText(npc);
  if (kind == 17) npc.ShowKindA = kind;
  if (kind == 18) npc.EffectSecond = kind;
  if (kind == 19) npc.EffectThird = kind;
  if (kind == 20) {
    npc.EffectKind = kind;
    npc.EffectToggle = 0;
  }
  // This cannot fail here: FindNpcFighter already matched ManId to the message's id, which passed
  // the same slot check.
  const int32_t slot = NpcSlotOf(m, npc.ManId);
  // Gets the whole payload, not just this record, and runs once for each NPC record that is
  // handled.
  state.TurnToward(1, kind, std::string(m.Payload()), slot);
  state.CaptureHorse(kind, slot);
}

// Sets only texts and notices; PlayerEffectBytes handles the same kind separately, so kinds 44 to
// 46 give a notice and a ShowKindB value, while 47 to 58 give only a text.
void PlayerTexts(Human& player, uint8_t kind) {
  if (Within(kind, 1, 19)) ShowMissText(player);
  if (kind == 47) SetNoteText(player, 2, "双手互搏");
  // The range also guards the index: kind 48 is entry 0 and 58 is entry 10, the last one.
  if (Within(kind, 48, 58)) SetNoteText(player, 3, kArtNames[kind - 48]);
  // Kind 80 takes entry 10. Kind 73 is left out because its entry is empty, and 71 and 72 use note
  // 4 instead.
  if (kind == 70 || Within(kind, 74, 84)) SetNoteText(player, 1, kPowerNames[kind - 70]);
  if (kind == 71 || kind == 72) SetNoteText(player, 4, kPowerNames[kind - 70]);
  if (Within(kind, 44, 46)) Reach<ChatPort>().AddNotice(kPowerNotices[kind - 44], 2);
}

// A player's effect bytes; players never use EffectThird.
void PlayerEffectBytes(Human& player, uint8_t kind) {
  // Kind 19 lands in the same byte as 17 for players, while NpcEffect keeps the two apart.
  if (kind == 17 || kind == 19 || Within(kind, 21, 33) || Within(kind, 59, 62))
    player.ShowKindA = kind;
  if (kind == 18) player.EffectSecond = kind;
  if (kind == 20) {
    player.EffectKind = kind;
    player.EffectToggle = 0;
  }
  if (Within(kind, 34, 46) || kind == 73) player.ShowKindB = kind;
}

// The own fighter's cell lets him flee: a flee cell, or one of the map's listed exit cells.
bool OnFleeCell(const TLUMEK_Fight& state) {
  const Human& own = state.Players[0];
  // Cell lookups take the row first, so CellY goes before CellX.
  return state.CellFlagsAt(own.CellY, own.CellX).ExitCell == 1 ||
         IsMarkedCell(own.CellY, own.CellX, 28, 2);
}

}  // namespace

void ShowMissText(Human& fighter) {
  // Stands at the same offset as note 1 but in fields of its own, so a miss text does not replace
  // a note.
  fighter.JumpTextStep = 1;
  fighter.JumpText = "未命中";
  fighter.JumpTextX = fighter.PosX + 110;
  fighter.JumpTextY = fighter.PosY - 12;
}

void Receive239(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kEffectRecord <= m.Size(); at += kEffectRecord) {
    const int32_t id = m.Long(at);
    const uint8_t kind = m.Byte(at + 4);
    // Skipped before the lookup, so a record of kind 0 cannot end the message through a bad NPC
    // slot.
    if (kind == 0) continue;
    if (IsNpcFighterId(id)) {
      // An NPC that is not in the battle is passed over, but a slot out of range ends the message
      // and keeps the effects already applied.
      if (Human* npc = FindNpcFighter(state, m, id)) NpcEffect(state, m, *npc, kind);
      continue;
    }
    const int32_t slot = FindListedPlayer(state, id);
    if (slot < 0) continue;
    Human& player = state.Players[size_t(slot)];
    PlayerTexts(player, kind);
    PlayerEffectBytes(player, kind);
    state.TurnToward(0, kind, std::string(m.Payload()), slot);
  }
}

void Receive229(TLUMEK_Fight& state, const BattleMessage& m) {
  const int32_t slot = FindPlayerSlot(state, m.Long(0), 0, state.PlayerCount - 1);
  if (slot < 0) return;
  // Every field first: a cut message changes nothing.
  const int32_t art = m.Word(4) * 100 + 1;
  // A cut Word reads as 0 without failing, so these two reads are what stop a message shorter than
  // 8 bytes.
  const uint8_t argA = m.Byte(6), argB = m.Byte(7);
  StartMessageLight();
  Human& player = state.Players[size_t(slot)];
  // A message word of 12 gives 12 * 100 + 1 = 1201, used both as the shown id and for the name
  // lookup.
  player.EffectShowId = art;
  player.EffectShowName = SkillData().GetKFName(art);
  player.JointArgA = argA;
  player.JointArgB = argB;
}

void Receive246(TLUMEK_Fight&, const BattleMessage& m) {
  static constexpr std::array<const char*, 6> kRefusals = {
      nullptr,           "精不足,无法使用",   "气不足,无法使用",
      "神不足,无法使用", "内力不足,无法使用", "使用药品失败"};
  const uint8_t reason = m.Byte(0);
  // Reason 0 has no text and reasons from 6 up have no entry, so neither shows a notice. The size
  // test must come before the index.
  if (reason < kRefusals.size() && kRefusals[reason])
    Reach<ChatPort>().AddNotice(kRefusals[reason], 0);
}

void Receive249(TLUMEK_Fight& state, const BattleMessage& m) {
  constexpr uint8_t kFled = 6, kLightBodyStatus = 38, kLightBodyLevel = 20;
  constexpr uint8_t kActionReport = 222;
  const uint8_t granted = m.Byte(0);
  // Only 0 and 1 are stored. Any other value keeps the earlier FleePending, so the test below may
  // still act on a flight granted before.
  if (granted <= 1) state.FleePending = granted;
  if (state.FleePending) {
    // The result code and ForceResult are set before UpdateResult runs, and a granted flight
    // returns without a notice or a report.
    state.SetResultCode(kFled);
    state.ForceResult = 1;
    state.UpdateResult();
    return;
  }
  const char* notice = "此处非逃离点";
  // The flee cell is tested first, so the light-body text appears only off such a cell, with
  // status 38 at 20 or more; without an own role the default text stays.
  if (OnFleeCell(state)) {
    notice = "逃离失败";
  } else if (wb_Role1 && wb_Role1->battleStatuses[kLightBodyStatus] >= kLightBodyLevel) {
    notice = "使用轻功逃离失败";
  }
  Reach<ChatPort>().AddNotice(notice, 0);
  // Reached only after a refused flight: in stage 7 or 8 the action report is sent as well.
  const uint8_t stage = state.Players[0].ActionCode;
  if (stage == 7 || stage == 8) SendBattleCommand(kActionReport, 0, 0);
}
