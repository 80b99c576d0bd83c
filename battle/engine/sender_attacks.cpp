// The battle command sender's attacks: the action record (215) with the own rules before it,
// and the hit reports (216, 223).
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/list_has.h"
#include "base/port.h"
#include "base/stopwatch.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sender_parts.h"
#include "battle/engine/weapon_kinds.h"
#include "battle/war/war_hero_view.h"
#include "platform/clock.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/match_battle.h"

namespace {

constexpr int32_t kNoAttack = 390201, kCancelMove = 801201, kItemMove = 801001, kRaceBomb = 800901,
                  kScattershot = 398001;
constexpr int32_t kMercenary = Human::kMercenaryKind;
// The fields that ActionRecord writes before the stamp add up to this offset: id 4, action and
// phase 2, skill 4, shape 1, two cells 4, direction 1, item words 4 and item kind 1 make 21. A
// field added, removed or resized ahead of the stamp must change it too.
constexpr size_t kRecordStampAt = 21;  // in the action record
// The hit report counts its targets in one byte: it names the first this many.
constexpr size_t kMostTargets = 255;

BattleSenderState& SenderState() {
  if (!BattleSender) BattleSender.Create();
  return *BattleSender;
}

// The own fighter is the own role holding a multi-shot firearm whose timer exists.
bool OwnFirearm(const Human& own) {
  const Twb_Man* man = GetOwnMan();
  // The test of EffectObjectA matters to callers: ReadyFirearm uses the pointer without checking
  // it again.
  return man && own.ManId == man->Id() && own.ManId < BattleFighters::kNpcIdBase &&
         own.WeaponItem >= 14901 && own.WeaponItem <= 14911 && own.EffectObjectA;
}

uint32_t Now() {
  return platform::GetTickCount();
}

// The prepared action is dropped (its marks and chosen cells) and the war HUD arms nothing.
void CancelWarAction(TLUMEK_Fight& fight) {
  fight.ClickField(0, 0, 1);
  SetWarClickMode(WarHudState::kNormal);
}

// War attacks branch off before MustWait, so they are neither delayed nor held. An empty skill
// becomes kCancelMove first and then takes the same tests as one that arrived with that code:
// action 3 sends a war step if the turn is granted in a match battle, and other actions cancel.
// Any other skill goes out as a hero action with both its cells.
void SendOwnWarAttack(TLUMEK_Fight& fight, Human& own) {
  if (own.AttackSkill == 0) {
    own.AttackSkill = kCancelMove;
    own.ReachShape = 8;
    if (fight.CommandInProgress == 0) return CancelWarAction(fight);
    SetWarClickMode(WarHudState::kAttackArmed);
  }
  if (own.CurrentAction == 3 && own.AttackSkill == kCancelMove) {
    if (IsInMatchBattle() && own.TurnGranted == 1)
      SendWarStep(kWarMoveAttack, own, own.TargetCellY, own.TargetCellX);
    return;
  }
  if (own.AttackSkill == kCancelMove) return CancelWarAction(fight);
  SendWarHeroAction(own, own.AimCellY, own.AimCellX, own.TargetCellY, own.TargetCellX);
}

// The 28-byte action record; the second cell as the caller gives it.
std::string ActionRecord(TLUMEK_Fight& fight, const Human& f, int32_t id, uint8_t secondY,
                         uint8_t secondX) {
  BattlePayload p;
  p.Long(id)
      .Byte(f.CurrentAction)
      .Byte(f.ActionPhase)
      .Long(f.AttackSkill)
      .Byte(f.ReachShape)
      .Byte(f.AimCellY)
      .Byte(f.AimCellX)
      .Byte(secondY)
      .Byte(secondX)
      .Byte(f.Direction)
      .Word(f.UseItemId)
      .Word(f.UseItemValue)
      .Byte(f.UseItemKind)
      .Stamp(fight)
      .Word(f.AttackSkillLevel)
      .Check(215);
  return p.str();
}

// The throwing item's own aim mark is cleared by the aimed action before it asks; a running
// clay figure is not the action's item and stays.
void ClearActionItem(Human& own) {
  // Leaves the record's item fields at zero, so the attack itself still goes but names no item.
  own.UseItemId = own.UseItemValue = own.UseItemIndex = 0;
  own.UseItemKind = own.UseItemClass = own.UseItemCount = 0;
}

// The firearm's next shot: the action may come again at once.
void ReadyFirearm(Human& own) {
  NotBuilt("FinishOwnAction");
  own.EffectObjectA->Running = 0;
  own.EffectObjectA->RunStart = LocalTimeMs();
  SenderState().firearmShots = 0;
  if (own.AttackSkill == kScattershot) {
    own.ReachShape = 4;
    own.AttackSkillLevel = 1;
  }
  if (own.WeaponItem <= 14908) NotBuilt("RoleAmmunition");
}

struct PillRow {
  uint16_t item;
  size_t timer;
  int32_t seconds;
  const char* started;
  uint8_t RoleItemUseState::*autoFlag;  // nullptr: no automatic use
  const char* autoStarted;
};
constexpr PillRow kPills[] = {
    {28202, 0, 1200, "「煞气不减丹」药效开始", nullptr, nullptr},
    {28203, 1, 7200, "「练功丹」药效开始", &RoleItemUseState::trainingPillFlag,
     "开始,自动使用「练功丹」"},
    {28204, 2, 7200, "「内力练功丹」药效开始", &RoleItemUseState::innerPowerPillFlag,
     "开始,自动使用「内力练功丹」"},
};

// Item ids without a row in kPills, 0 included, fall through without effect.
void StartPill(uint16_t item) {
  if (!wb_Role1) return;
  for (const PillRow& pill : kPills) {
    if (pill.item != item) continue;
    PillTimer& timer = wb_Role1->itemUse.pillTimers[pill.timer];
    // A running pill keeps its first start time: another one of the same kind neither extends it
    // nor repeats the notice.
    if (timer.running) return;
    timer = {true, LocalTimeMs(), pill.seconds};
    SenderNotice(pill.started);
    if (pill.autoFlag && wb_Role1->itemUse.*pill.autoFlag != 0) {
      wb_Role1->itemUse.*pill.autoFlag = 1;
      SenderNotice(pill.autoStarted);
    }
  }
}

// The wait after the previous own attack: true when this one must wait until `dueMs`.
bool MustWait(TLUMEK_Fight& fight, uint32_t& dueMs) {
  // With a wait of 1000 and the last attack at 5000, an attack at 5400 is due at 6000;
  // lastAttackMs moves ahead to 6000 and heldAfterMs keeps 5000. If another replaces it at 5700,
  // the count goes back to 5000 and the new one is due at 6000 as well, not 7000. Each call books
  // an attack, so call it once per attack.
  BattleSenderState& s = SenderState();
  const int32_t wait = fight.ActionWaitMs();
  const uint32_t now = Now();
  // Set even when the attack will be held, because SendHitReport measures the age of report 216
  // from this moment.
  s.attackStartMs = now;
  // A held attack that this one replaces never went: the wait counts from the one before it.
  if (!s.held.empty()) s.lastAttackMs = s.heldAfterMs;
  // The signed difference survives the wrap of the tick counter, and it is negative while
  // lastAttackMs still lies ahead as a due time, which counts as having to wait.
  if (!s.attacked || int32_t(now - s.lastAttackMs) >= wait) {
    s.attacked = true;
    s.lastAttackMs = now;
    return false;
  }
  s.heldAfterMs = s.lastAttackMs;
  dueMs = s.lastAttackMs + uint32_t(wait);
  s.lastAttackMs = dueMs;
  return true;
}

// The whole list is emptied, so hit reports that SendHitReport queued behind the held action go
// with it and cannot arrive without their attack.
void DropHeldAction() {
  BattleSenderState& s = SenderState();
  if (s.held.empty()) return;
  WriteClientLog("an own attack waiting to be sent was replaced by a later one");
  s.held.clear();
}

// Only one action is held at a time. Dropping the earlier one first gets its replacement logged;
// the assignment alone would overwrite it silently.
void HoldAction(const std::string& record, uint32_t dueMs) {
  DropHeldAction();
  BattleSenderState& s = SenderState();
  s.held = {{215, record, kRecordStampAt}};
  s.heldDueMs = dueMs;
}

// Race and war battles leave early with their own requests. Elsewhere the skill, item and action
// are settled first, then the turn is checked, and only then is record 215 built, to be queued at
// once or held until its due time. The steps before the record change the fighter itself, because
// ActionRecord reads its fields.
void SendOwnAttack(TLUMEK_Fight& fight) {
  Human& own = fight.Players[0];
  if (fight.BattleKind == kRaceBattleKind) {
    if (fight.IsSafeZoneCell(own.CellY)) return SenderNotice("安全区域范围攻击无效");
    if (own.AttackSkill == kRaceBomb && own.TurnGranted == 1) {
      BattlePayload p;
      p.Byte(0x9B).Byte(0x26).Byte(own.AimCellY).Byte(own.AimCellX);
      SendFamilyRequest(p);
      own.TurnGranted = 0;
    }
    return;
  }
  if (fight.BattleKind == kWarBattleKind) return SendOwnWarAttack(fight, own);
  // The action is changed below only for the record and is put back at the end. Changes to the
  // skill, shape and item are not undone.
  const uint8_t remembered = own.CurrentAction;
  if (ListHas({101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301},
              own.AttackSkill))
    own.CurrentAction = 16;
  // Tests the remembered action, so 27 leaves as 3 even when the skill list above has just made it
  // 16.
  if (remembered == 27) own.CurrentAction = 3;
  // Codes divisible by 100, 0 included, give way to the weapon's basic attack. A code of 1 after
  // that sends nothing, and it leaves before MustWait so that no wait is booked for it.
  if (own.AttackSkill % 100 == 0) own.AttackSkill = BasicAttackCode(false, own.WeaponItem);
  if (own.AttackSkill == 1) return void(own.AttackSkill = kNoAttack);
  if (OwnFirearm(own) && own.EffectObjectA->Running != 0) ReadyFirearm(own);
  uint32_t dueMs = 0;
  const bool wait = MustWait(fight, dueMs);
  RestoreGauge(own);
  // Dividing by 100 compares skill families: 361305 gives 3613 and keeps item 16020, while 361405
  // gives 3614 and clears it. This has to come before the record, which carries the item fields.
  if ((ListHas({58179, 58031}, own.UseItemId) && own.AttackSkill != kRaceBomb) ||
      (own.UseItemId == 16020 && !ListHas({3607, 3613, 3616}, own.AttackSkill / 100)))
    ClearActionItem(own);
  StartPill(own.UseItemId);
  if (fight.BattleKind == 14 && ListHas({3802, 3803, 3809}, fight.MapId / 100)) ++own.ActionCount;
  if (TurnAllows(own)) {
    // This item aimed at the own cell clears every condition of the own role except number 17.
    if (own.UseItemId == 28172 && own.AimCellY == own.CellY && own.AimCellX == own.CellX &&
        wb_Role1) {
      for (size_t k = 0; k < wb_Role1->conditions.size(); ++k)
        if (k != 17) wb_Role1->conditions[k] = 0;
    }
    if (fight.BattleKind == 5 && (own.KindRole == 1 || own.KindRole == 2) &&
        own.CurrentAction == 3) {
      own.CurrentAction = 2;
      own.AttackSkill = kCancelMove;
      own.ReachShape = 0;
      own.AttackSkillLevel = 0;
    }
    // Comes after the battle kind 5 rule, so for these items action 6 and kItemMove win.
    // PendingCommand keeps its 12 after the send, unlike CurrentAction.
    if (ListHas({28267, 28268, 28271, 28272, 28331, 30004}, own.UseItemId)) {
      own.AttackSkill = kItemMove;
      own.CurrentAction = 6;
      fight.PendingCommand = 12;
    }
    if (Reach<ShellPort>().IsGmRole()) {
      SenderNotice(
          (" ID: " + std::to_string(own.AttackSkill) + " Style: " + std::to_string(own.ReachShape))
              .c_str());
    }
    // The engine keeps the chosen cell plain; it leaves under the second-cell mask.
    const BattleMasks masks = fight.ReportMasks();
    const std::string record = ActionRecord(fight, own, own.ManId, own.TargetCellY2 ^ masks.secondY,
                                            own.TargetCellX2 ^ masks.secondX);
    if (wait) {
      HoldAction(record, dueMs);
    } else {
      // An attack that may go now also discards a held one, which would otherwise leave after the
      // newer attack.
      DropHeldAction();
      QueueBattleMessage(215, record);
    }
    fight.CommandInProgress = 0;
  }
  // The turn is spent even when TurnAllows refused the action, whereas CommandInProgress is
  // cleared only once a record was queued or held.
  own.TurnGranted = 0;
  own.CurrentAction = remembered;
}

// An ordinary NPC reports under its own id with its second cell plain. A mercenary reports under
// its master's id with that cell masked, and it uses up the own fighter's turn.
void SendNpcAttack(TLUMEK_Fight& fight, int32_t slot) {
  Human* npc = SenderNpc(fight, slot, 215);
  if (!npc) return;
  const bool mercenary = npc->NpcKind == kMercenary;
  const Human* master = mercenary && npc->LinkIndex >= 0 && npc->LinkIndex < BattleFighters::kSlots
                            ? &fight.Players[size_t(npc->LinkIndex)]
                            : nullptr;
  // Stops here because the mercenary's path below reads the master without a further check.
  if (mercenary && !master) {
    WriteClientLog("battle message 215: mercenary in NPC slot " + std::to_string(slot) +
                   " without a master: nothing sent");
    return;
  }
  // The order of these two lines matters: 390200 becomes 390201, and 0 becomes 1, which the next
  // line turns into kNoAttack.
  if (npc->AttackSkill % 100 == 0) ++npc->AttackSkill;
  if (npc->AttackSkill == 1) npc->AttackSkill = kNoAttack;
  if (npc->NpcKind == 10014408) npc->CurrentAction = 3;
  if (IsGateKind(npc->NpcKind)) return;
  if (fight.BattleKind == kWarBattleKind)
    return SendWarStep(kWarMoveAttack, *npc, npc->TargetCellY, npc->TargetCellX);
  if (!mercenary) {
    return QueueBattleMessage(
        215, ActionRecord(fight, *npc, npc->ManId, npc->TargetCellY, npc->TargetCellX));
  }
  Human& own = fight.Players[0];
  if (!IsInMatchBattle() || own.TurnGranted == 0 || master->ManId != own.NpcKind) return;
  const BattleMasks masks = fight.ReportMasks();
  QueueBattleMessage(215, ActionRecord(fight, *npc, master->ManId, npc->TargetCellY ^ masks.secondY,
                                       npc->TargetCellX ^ masks.secondX));
  own.TurnGranted = 0;
}

// ---- Hit reports ----

bool TakesOtherCamps(uint8_t kind) {
  return (kind >= 2 && kind <= 5) || kind == 19 || kind == 20 || kind == 27 ||
         (kind >= 174 && kind <= 176);
}

// NPCs report only kinds 2 to 6. Of the accepted kinds, 6 and 171 to 173 are not in
// TakesOtherCamps, so they look for targets in the attacker's own camp.
bool Accepted(uint8_t kind, bool own) {
  if (kind >= 2 && kind <= 6) return true;
  return own && (kind == 19 || kind == 20 || kind == 27 || (kind >= 171 && kind <= 176));
}

// The firearm's reach while the targets are collected.
uint8_t FirearmReach(uint16_t weapon) {
  struct Row {
    uint16_t first, last;
    uint8_t reach;
  };
  static constexpr Row kRows[] = {{14901, 14901, 2},  {14907, 14907, 2},  {14902, 14902, 5},
                                  {14905, 14905, 5},  {14903, 14903, 8},  {14904, 14904, 11},
                                  {14909, 14911, 11}, {14906, 14906, 12}, {14908, 14908, 12}};
  // The rows cover 14901 to 14911 without a gap, the same range OwnFirearm admits, so the 0 below
  // is not reached for such a weapon.
  for (const Row& r : kRows)
    if (weapon >= r.first && weapon <= r.last) return r.reach;
  return 0;
}

struct Attacker {
  const Human& f;
  bool own;
  int32_t index;  // the side's slot
};

bool OfAnotherCamp(const TLUMEK_Fight& fight, const Attacker& a, const Human& c) {
  const Human& own = fight.Players[0];
  // Once the own fighter or the candidate holds a tally in battle kind 5, PlayerWord decides the
  // sides instead of the camp.
  if (fight.BattleKind == 5 && (own.HoldsTally != 0 || c.HoldsTally != 0))
    return c.PlayerWord != own.PlayerWord;
  return c.Camp != a.f.Camp;
}

// Whether the candidate is one of the action's targets.
bool IsTarget(const TLUMEK_Fight& fight, const Attacker& a, const Human& c) {
  if (c.InUse == 0 || c.Dead != 0 || c.Hidden != 0) return false;
  const GridPoint aim{a.f.AimCellY, a.f.AimCellX};
  // An own action needs the cell's painted EffectMark as well as the area test, so clearing the
  // marks ends its targets. NPC actions paint none and go by the area alone.
  const bool inArea =
      TLUMEK_Fight::InGrid(c.CellY, c.CellX) &&
      (!a.own || fight.CellRecordAt(c.CellY, c.CellX).EffectMark != 0) &&
      fight.InEffectArea({c.CellY, c.CellX}, aim, aim, a.f.CurrentAction, a.own ? 1 : 2, a.index);
  // A candidate with both SizeKind and MarkB set counts even when its own cell lies outside the
  // area.
  if (!inArea && !(c.SizeKind != 0 && c.MarkB != 0)) return false;
  const bool npc = c.ManId >= BattleFighters::kNpcIdBase;
  const int32_t kind = c.NpcKind;
  const bool otherKind = TakesOtherCamps(a.f.CurrentAction);
  // Battle kind 26 takes every candidate, whatever its camp, for either side of action.
  if (fight.BattleKind != 26 && OfAnotherCamp(fight, a, c) != otherKind) return false;
  if (otherKind) {
    // The lower bound depends on the attacker: NPC kind 44010 can be hit by the own fighter but
    // not by another NPC. Kinds 44001 and 44002 are spared only from action 5.
    if (npc && ((kind >= 44003 && kind <= 44007) || (kind >= 41391 && kind <= 41399) ||
                (kind >= (a.own ? 44014 : 44009) && kind <= 44999) ||
                ((kind == 44001 || kind == 44002) && a.f.CurrentAction == 5)))
      return false;
    // The safe zone shields both sides: nothing in it is hit, nothing from it hits.
    return !fight.IsSafeZoneCell(c.CellY) && !fight.IsSafeZoneCell(a.f.CellY);
  }
  return !(npc && ((kind >= 44001 && kind <= 44999) || (kind >= 41391 && kind <= 41399)));
}

// A mercenary answers for its master.
int32_t ReportedId(const Human& f) {
  return f.NpcKind == kMercenary ? f.LinkId : f.ManId;
}

}  // namespace

// For the own fighter value is ignored; for any other subject it is the NPC slot.
void Send215(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  if (subject == 0) return SendOwnAttack(fight);
  SendNpcAttack(fight, value);
}

void SendHitReport(TLUMEK_Fight& fight, uint8_t code, uint8_t subject, int32_t value) {
  if (fight.BattleKind == kRaceBattleKind || fight.BattleKind == kWarBattleKind) return;
  const bool own = subject == 0;
  Human* attacker = own ? &fight.Players[0] : SenderNpc(fight, value, code);
  if (!attacker) return;
  BattleSenderState& s = SenderState();
  if (own && code == 216) {
    // With ShowTimeMs at 1300 the limit is (1.3 - 0.3) * 0.75, or 0.75 seconds: a report 700 ms
    // after the attack began is dropped. Code 223 has no such limit.
    const double since = int32_t(Now() - s.attackStartMs) / 1000.0;
    if (since < (fight.ShowTimeMs / 1000.0 - 0.3) * 0.75) return;
  }
  const bool firearm = own && OwnFirearm(*attacker);
  // Reach is swapped only while targets are collected. A return added between the swap and the
  // line that restores it would leave the fighter with the firearm's reach.
  const uint8_t keptReach = attacker->Reach;
  if (firearm) {
    // Action 6 is outside TakesOtherCamps, so this weapon's targets come from the own camp.
    if (attacker->WeaponItem == 14907) attacker->CurrentAction = 6;
    attacker->Reach = FirearmReach(attacker->WeaponItem);
  }
  const BattleMasks masks = fight.ReportMasks();
  std::vector<int32_t> targets;
  const Attacker a{*attacker, own, own ? 0 : value};
  if (attacker->InUse != 0 && attacker->Dead == 0 && Accepted(attacker->CurrentAction, own)) {
    const bool single = own && attacker->CurrentAction == 6 && attacker->UseItemId == 28055;
    const auto fighters = fight.MergedFighters();
    for (size_t i = own ? 1 : 0; i < fighters.size(); ++i) {
      const Human& c = fighters[i];
      if (!IsTarget(fight, a, c)) continue;
      // Each new match replaces the previous one, so the last match in the list is the one named,
      // unless the own fighter's id turns up and ends the search.
      if (single) targets.clear();
      if (targets.size() == kMostTargets) {
        WriteClientLog("battle message " + std::to_string(code) + ": more than " +
                       std::to_string(kMostTargets) + " targets, the rest not named");
        break;
      }
      targets.push_back(ReportedId(c));
      if (single && c.ManId == fight.Players[0].ManId) break;
    }
  }
  if (firearm) attacker->Reach = attacker->WeaponItem == 14907 ? 2 : keptReach;
  // An NPC's report without targets is not sent; the own fighter's goes out even when empty.
  if (!own && targets.empty()) return;
  uint8_t count = uint8_t(targets.size());
  if (own && attacker->CurrentAction == 6 && attacker->UseItemId == 28055) {
    count = 1;
    attacker->UseItemId = 0;
  }
  // Zero means no count is running and stays zero. From 1, the second report reaches 3, wipes the
  // range and effect marks of the whole field and ends the count.
  if (firearm && s.firearmShots != 0 && ++s.firearmShots >= 3) {
    for (int32_t y = 0; y <= fight.LastCell(); ++y) {
      for (int32_t x = 0; x <= fight.LastCell(); ++x) {
        CellRecord& cell = fight.CellRecordAt(y, x);
        cell.RangeMark = cell.EffectMark = 0;
      }
    }
    s.firearmShots = 0;
  }
  BattlePayload p;
  p.Long(int32_t(uint32_t(ReportedId(*attacker)) ^ masks.id)).Byte(count ^ masks.count);
  for (const int32_t id : targets) p.Long(int32_t(uint32_t(id) ^ masks.id));
  p.Stamp(fight).Check(code);
  // While the own attack is held its report queues behind it, so it cannot overtake the attack.
  // The stamp lies five bytes from the end, four of its own and one for the check: two targets
  // give 18 bytes with the stamp at 13.
  if (own && !s.held.empty())
    s.held.push_back({code, p.str(), p.size() - 5});
  else
    QueueBattleMessage(code, p.str());
}
