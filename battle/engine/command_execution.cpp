// Carrying out the own fighter's chosen battle command: checked first, then done at once (a
// report to the server ends the own action) or prepared with its marks for the field click.
#include <cstdint>
#include <string>

#include "base/port.h"
#include "base/shared_random.h"
#include "base/stopwatch.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "battle/engine/school_weapons.h"
#include "battle/engine/weapon_kinds.h"
#include "net/commute.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/match_battle.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kNoticeColour = 0;

void Notice(const char* text) {
  Reach<ChatPort>().AddNotice(text, kNoticeColour);
}

void SendRaw(std::string body) {
  if (Commute) Commute->Send(body);
}

void TakeSkill(Human& own, const CommandSkill* skill) {
  if (!skill) return;
  own.AttackSkill = OwnSkillCode(skill->SkillId);
  own.AttackSkillLevel = skill->Level;
}

// The flight item worn, or a lightness art at level 20 or more, lets the own fighter flee from
// any cell.
bool MayFleeAnywhere() {
  if (!wb_Role1) return false;
  if (OwnRoleWears(26029)) return true;
  const Twb_Role& role = *wb_Role1;
  const uint16_t lightness = role.martialSlots[Twb_Role::kLightBodySlot];
  return lightness != 0 && role.GetSkillLevel(lightness) >= 20;
}

// The unique skills whose action code carries a variant by level.
bool VariantUnique(int32_t s) {
  return InSpan(s, 5500, 5505) || s == 5507 || s == 5509 || s == 5510 || InSpan(s, 5521, 5532);
}

}  // namespace

// The own cell's attack flood with the own reach, then the aim and effect marks.
void TLUMEK_Fight::MarkOwnAttack() {
  const Human& own = Players[0];
  FloodAttackCost(own.CellY, own.CellX, own.Camp, own.ReachShape, own.Reach);
  MarkRange(kMarkAim, 0);
  MarkRange(kMarkEffect, 0);
}

void TLUMEK_Fight::UniqueSkillVariant() {
  Human& own = Players[0];
  const int32_t s = own.AttackSkill / 100, v = own.AttackSkillLevel;
  if (v == 0) return;
  if (VariantUnique(s)) {
    const int32_t base = v < 180 ? 1 : v < 200 ? 11 : 6;
    own.AttackSkill = s * 100 + base + SharedRandom(5);
  } else if (s == 5508) {
    const int32_t base = v < 180 ? 1 : v < 200 ? 7 : 4;
    own.AttackSkill = s * 100 + base + SharedRandom(3);
  }
}

bool TLUMEK_Fight::SetupSkillCommand(uint8_t c) {
  Human& own = Players[0];
  if (BattleKind == 15) {
    if (IsSafeZoneCell(own.CellY)) {
      Notice("安全区域范围攻击无效");
      return false;
    }
    SendRaw(std::string{'\x9b', '\x23', char(own.CellY), char(own.CellX)});
    ReturnChosenItem();
    return false;
  }
  if (OwnManWithFirearm(own) && own.EffectObjectA) {
    KTime& reload = *own.EffectObjectA;
    if (LocalTimeMs() - reload.RunStart <= int64_t(reload.RunSeconds) * 1000) {
      Notice("火枪准备中");
      return false;
    }
    reload.Running = 1;
    if (own.WeaponItem <= 14908) NotBuilt("AmmunitionWord");
    own.FirearmArmed = 0;
  }
  if (BattleKind == 19) {
    own.AttackSkillLevel = 200;
  } else {
    TakeSkill(own, SelectedCommandSkill(*this, c));
    if (c == 27) UniqueSkillVariant();
  }
  ApplyFormationSkill(own.AttackSkill / 100);
  // The skill's set-up also gives the two special roles of battle kind 5 their fixed swing.
  ExecuteSkill(0, 0);
  if (own.UseItemId == 30004) {
    own.AttackSkill = 801001;
    own.ReachShape = 5;
    own.Reach = 8;
    own.Reach2 = 4;
  } else if (IsSkillItem(own.UseItemId)) {
    own.AttackSkill = 801001;
    own.ReachShape = 8;
    own.Reach = 2;
    own.Reach2 = 1;
  }
  if (BattleKind == 19 && own.AttackSkill == 801201) {
    own.ReachShape = 8;
    own.Reach2 = 1;
    own.AttackSkillLevel = 200;
  }
  MarkOwnAttack();
  return true;
}

bool TLUMEK_Fight::SetupHiddenWeapon() {
  Human& own = Players[0];
  if (BattleKind == 15) {
    SendRaw(std::string{'\x9b', '\x25'});
    ReturnChosenItem();
    return false;
  }
  own.UseItemCount = 1;
  const CommandSkill* s = SelectedCommandSkill(*this, 4);
  const bool zoneKind = BattleKind == 11 || BattleKind == 13 || BattleKind == 15;
  if (!zoneKind && !(s && PrepareHiddenWeapon(s->SkillId))) {
    StopContinuousAction();
    PendingCommand = 0;
    RepeatPending = 0;
    return false;
  }
  TakeSkill(own, s);
  ExecuteSkill(0, 0);
  const int32_t id = s ? s->SkillId : 0;
  if ((BattleKind == 5 || zoneKind) && (id == 3941 || id == 3942)) {
    FloodReach(own.CellY, own.CellX, own.Reach);
    MarkRange(kMarkAim, 0);
    MarkRange(kMarkEffect, 0);
  } else {
    MarkOwnAttack();
  }
  return true;
}

void TLUMEK_Fight::Rest(bool fromClick) {
  if (BattleKind == 12 && JoinMode == 3 && MapId == 100) {
    if (fromClick && SceneCtrl && SceneCtrl->mapNumber == 2807) Notice("生死擂台无法休息");
    // The menu is already closed: a command left pending would keep it from coming back.
    PendingCommand = 0;
    return;
  }
  const bool zoneKind = BattleKind == 11 || BattleKind == 13 || BattleKind == 15;
  if (!zoneKind) {
    const Twb_Role* role = wb_Role1.get();
    // A maximum of 0 leaves nothing to rest from: refused, not divided by.
    const bool tired = !role || role->jingMax == 0 || role->shenMax == 0 ||
                       double(role->jing) / role->jingMax < 0.2 ||
                       double(role->shen) / role->shenMax < 0.2;
    if (tired) {
      // Callers count on no pending command after a refusal.
      PendingCommand = 0;
      return Notice("精或神不足无法休息");
    }
  }
  ReportOwnAction(9);
}

void TLUMEK_Fight::Flee() {
  Human& own = Players[0];
  if (IsEscortRobber()) {
    PendingCommand = 0;
    return Notice("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!");
  }
  if (BattleKind == 13 && MapId != 9601) {
    if ((own.CellY == 27 && own.CellX == 32) || (own.CellY == 26 && own.CellX == 20))
      SendRaw(std::string{'\x9b', '\x1b'});
    else
      Notice("此处非逃离点");
  } else if (InSpan(BattleKind, 23, 25) || BattleKind == 28 || BattleKind == 29 ||
             BattleKind == 31) {
    // These maps list their own exits: the escape cells, then the marked escape cells.
    if (IsEscapeCellA(own.CellY, own.CellX) || IsMarkedCell(own.CellY, own.CellX, BattleKind, 2))
      SendBattleCommand(249, 0, 0);
    else
      Notice("此处非逃离点");
  } else if (CellFlagsAt(own.CellY, own.CellX).ExitCell == 1 || MayFleeAnywhere()) {
    SendBattleCommand(249, 0, 0);
  } else {
    Notice("此处非逃离点");
  }
  FinishOwnAction(true);
  own.ActionCode = 0;
}

void TLUMEK_Fight::SchoolEffect(uint8_t c) {
  Players[0].ActionCode = c;
  const uint16_t weapon = wb_Role1 ? wb_Role1->equip[size_t(Twb_Role::kWeaponSlot)].id : 0;
  const char n = char(c - 29);
  // The two school tables' weapons ask the server in requests of their own.
  if (IsTableBWeapon(weapon)) SendRaw(std::string{'\x31', '\x73', n});
  if (IsTableAWeapon(weapon)) SendRaw(std::string{'\x31', '\x37', n});
  FinishOwnAction(true);
}

// An immediate action: the code goes to the server with 222 and the own action ends.
void TLUMEK_Fight::ReportOwnAction(uint8_t code) {
  Players[0].ActionCode = code;
  SendBattleCommand(222, 0, 0);
  FinishOwnAction(true);
}

void TLUMEK_Fight::ExecuteCommand(bool fromClick) {
  Human& own = Players[0];
  CommandInProgress = 1;
  const uint8_t r = RequestedCommand;
  if (IsInMatchBattle() && !InSpan(r, 12, 15) && own.TurnGranted == 0) return;
  if (own.SectPoints == 50) own.SectCharging = 0;
  bool firearmShot = false;
  if (OwnManWithFirearm(own)) {
    if (r == 2) return Notice("火枪,无法用于(一般攻击)");
    if (r == 3) {
      firearmShot = true;
      own.SectCharging = 0;
    }
  }
  if (own.SectCharging == 1 && !firearmShot) return Notice("门技集气状态中..");
  if (BattleKind == 19 && InSpan(r, 12, 33)) return;
  PendingCommand = r;
  if (!CanUseCommand()) {
    StopContinuousAction();
    PendingCommand = 0;
    RepeatPending = 0;
    return;
  }
  if (Commands[r].SkillCount > 1) {
    ++CommandStage;
    return;
  }
  CommandArmed = 0;
  RepeatBlocked = 0;
  const uint8_t c = PendingCommand;
  switch (c) {
    case 1:
      MarkCommandRange();
      break;
    case 2:
      own.AttackSkill = BasicAttackCode(false, own.WeaponItem);
      FloodAttackCost(own.CellY, own.CellX, own.Camp, 7, 2);
      own.Reach = 2;
      own.Reach2 = 0;
      MarkRange(kMarkAim, 0);
      MarkRange(kMarkEffect, 0);
      break;
    case 3:
    case 27:
      if (!SetupSkillCommand(c)) return;
      break;
    case 4:
      if (!SetupHiddenWeapon()) return;
      break;
    case 5:
    case 6:
      TakeSkill(own, SelectedCommandSkill(*this, c));
      ExecuteSkill(0, 0);
      MarkOwnAttack();
      break;
    case 7:
    case 8:
      ReportOwnAction(c);
      break;
    case 9:
      Rest(fromClick);
      break;
    case 10:
      Flee();
      break;
    case 11:
      AutoMode = 1;
      ReportOwnAction(11);
      Notice("自动功能开启");
      break;
    case 12:
      if (wb_Role1) wb_Role1->CompactBag1();
      NotBuilt("MainWindowPress");
      RepeatBlocked = 1;
      break;
    case 13:
    case 14:
    case 15:
      NotBuilt("MainWindowPress");
      break;
    case 16:
      ExecuteFormationCommand();
      break;
    case 18:
      ComputeJumpRange();
      FloodMoveCost(own.CellY, own.CellX, own.Camp, 1, own.MoveRange);
      MarkRange(kMarkJump, 0);
      break;
    case 19:
      if (own.ManId == OwnRoleId() && InSpan(own.WeaponItem, 14901, 14908)) {
        PendingCommand = 0;  // a musket cannot seal: nothing waits for a click
        return;
      }
      TakeSkill(own, SelectedCommandSkill(*this, c));
      ExecuteSkill(0, 0);
      MarkOwnAttack();
      break;
    case 20:
      own.AttackSkill = OwnSkillCode(3899);
      own.AttackSkillLevel = 5;
      ExecuteSkill(0, 0);
      MarkOwnAttack();
      break;
    case 22:
    case 23:
    case 24:
    case 25:
      return;
    case 30:
    case 31:
    case 32:
    case 33:
      SchoolEffect(c);
      break;
    default:
      break;
  }
  if (InSpan(c, 2, 6) || c == 17 || c == 19 || c == 20 || c == 27) UpdateFighterMarks();
  if (RepeatPending == 0) CenterView(own.PosX, own.PosY);
}
