// Whether the own fighter may carry out the pending battle command now: the ordered list of
// refusals, each told once on the notice line; nothing reaches the server when one refuses.
#include "battle/engine/command_checks.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_tests.h"
#include "net/commute.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

bool IsOneOf(int32_t v, std::initializer_list<int32_t> list) {
  for (int32_t x : list)
    if (x == v) return true;
  return false;
}

// Without a scene controller the scene is 0, which matches none of the arena scenes.
int32_t ShownScene() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

// The arena scenes of battle kind 10 where hidden weapons are never thrown.
bool ArenaScene() {
  // Scene 1716 lies between the two groups and is not an arena here.
  const int32_t s = ShownScene();
  return InSpan(s, 1706, 1715) || s == 1717 || s == 1718;
}

// The skill items whose use skips every later check.
bool FreeSkillItem(uint16_t item) {
  return IsSkillItem(item) || item == 30004;
}

// The role type (1 attack, 2 defence, 3..5 hidden weapon, 6 medical) of a class of battle
// kinds 11 and 13; 0 until the class tables are loaded.
uint8_t ClassRoleType(uint8_t /*battleKind*/, uint8_t /*classId*/) {
  NotBuilt("ClassTables");
  return 0;
}

// Battle kinds 11 and 13: what the class and inner power allow; empty when nothing refuses.
std::string ClassRefusal(const TLUMEK_Fight& fight, uint8_t c) {
  const Human& own = fight.Players[0];
  const uint8_t t = ClassRoleType(fight.BattleKind, own.ClassId);
  std::string text;
  if (c == 3 && InSpan(t, 3, 6)) text = "只有攻击型,防御型角色可以使用";
  if (c == 4 && IsOneOf(t, {1, 2, 6})) text = "只有暗器型角色可以使用";
  if (c == 6 && InSpan(t, 1, 5)) text = "只有医疗型角色可以使用";
  // Kind 13 asks for at least 10 inner power, kind 11 for anything above 0: with 5 left, commands
  // 3..6 are refused in kind 13 but not in kind 11.
  const bool weak = fight.BattleKind == 13 ? own.InnerPower < 10 : own.InnerPower <= 0;
  // A role type refusal found above keeps its text; the inner power is reported only when there is
  // none.
  if (text.empty() && weak && InSpan(c, 3, 6)) text = "内力不足,无法使用";
  if (c == 27) text = "无法使用绝学";
  return text;
}

// What a rule decides: kAllow and kRefuse end the whole check at once, kGoOn hands the command to
// the next rule.
enum class Verdict { kAllow, kRefuse, kGoOn };

// Gives the notice and returns kRefuse in every case, so a caller comparing the result with kAllow
// gets false. An empty text refuses without a notice.
Verdict Refuse(const std::string& text) {
  if (!text.empty()) Reach<ChatPort>().AddNotice(text, 0);
  return Verdict::kRefuse;
}

// The rules of single battle kinds (step 6).
Verdict KindRule(TLUMEK_Fight& fight, uint8_t c) {
  const Human& own = fight.Players[0];
  switch (fight.BattleKind) {
    case 5:
      // These two roles skip all the later rules, the statuses included.
      return own.KindRole == 1 || own.KindRole == 2 ? Verdict::kAllow : Verdict::kGoOn;
    case 10:
      return c == 4 && ArenaScene() ? Verdict::kRefuse : Verdict::kGoOn;
    case 11:
    case 13: {
      const std::string text = ClassRefusal(fight, c);
      return text.empty() ? Verdict::kGoOn : Refuse(text);
    }
    case 14:
      // On this map the listed commands are refused without a notice; others, such as 1 and 14, go
      // on to the next rules.
      if (fight.MapId == 211400)
        return InSpan(c, 2, 13) || InSpan(c, 15, 21) || c == 27 ? Verdict::kRefuse : Verdict::kGoOn;
      NotBuilt("ControlBarLockFlag");
      return Verdict::kGoOn;
    case 19:
      // The zone, cost, skill and status rules are not asked in this kind.
      return Verdict::kAllow;
    case 23:
    case 31:
      return c == 4 || c == 16 ? Verdict::kRefuse : Verdict::kGoOn;
    case 26:
      if (c == 34) {
        // The peace command only asks the server for the next attack mode.
        const uint8_t next = uint8_t(Reach<ChatPort>().AttackMode() + 1);
        // The mode runs 0, 1, 2 and back to 0: from mode 2 the next would be 3, so 0 is sent.
        if (Commute) Commute->Send(std::string{'\x31', '\x97', char(next >= 3 ? 0 : next)});
        // Refusing keeps ExecuteCommand from carrying the command out as well.
        return Verdict::kRefuse;
      }
      // On a wall line cell only command 1 gets past this rule.
      return fight.IsWallLineCell(own.CellY, own.CellX) && c != 1 ? Verdict::kRefuse
                                                                  : Verdict::kGoOn;
    default:
      return Verdict::kGoOn;
  }
}

// The zone battles' refusals (step 7).
Verdict ZoneRule(TLUMEK_Fight& fight, uint8_t c) {
  // Applies to race battles only. A decided outcome is tested before the safe zone, so its notice
  // wins when both hold.
  if (!fight.IsRaceBattle()) return Verdict::kGoOn;
  if (fight.OutcomeDecided != 0 && IsOneOf(c, {2, 3, 4, 5, 10, 12, 16, 17, 18, 19, 20, 27}))
    return Refuse("总坛攻防结束,胜败已定,无法使用此功能");
  if (!fight.IsSafeZoneCell(fight.Players[0].CellY)) return Verdict::kGoOn;
  if (InSpan(c, 2, 5) || IsOneOf(c, {19, 20, 27})) return Refuse("安全区域中无法攻击");
  if (c == 16) return Refuse("安全区域内无法布阵");
  // Command 17 is stopped in the safe zone only for sub-commands 4..6, and the choice is cleared
  // so that it does not stay pending; other sub-commands go on.
  if (c == 17 && InSpan(fight.PendingSubCommand, 4, 6)) {
    fight.PendingSubCommand = 0;
    return Refuse("安全区域中无法攻击");
  }
  return Verdict::kGoOn;
}


// The rules of single commands (step 8); the chosen text waits for step 11.
Verdict SingleCommandRule(TLUMEK_Fight& fight, uint8_t c, std::string& text) {
  // A text set here is not yet a refusal: SkillRule may replace it and Exempt may drop it. Only a
  // returned kRefuse is final.
  const Human& own = fight.Players[0];
  const Twb_Role* role = wb_Role1.get();
  const int32_t jing = role ? role->jing : 0, jingMax = role ? role->jingMax : 0;
  const int32_t shen = role ? role->shen : 0, shenMax = role ? role->shenMax : 0;
  switch (c) {
    case 4:
      return fight.BattleKind == 10 && ArenaScene() ? Verdict::kRefuse : Verdict::kGoOn;
    case 5:
      // Each value needs a thirteenth of its maximum and at least 20. With a maximum of 650 the
      // limit is 50; with 130 the thirteenth is 10, so the floor of 20 decides.
      if (jing < jingMax / 13 || shen < shenMax / 13 || jing < 20 || shen < 20)
        text = "精或神不足,无法使用";
      return Verdict::kGoOn;
    case 6:
      // A sixth of the maximum without a floor: a maximum of 600 asks for 100.
      if (jing < jingMax / 6 || shen < shenMax / 6) text = "精或神不足,无法使用";
      return Verdict::kGoOn;
    case 8:
      if (fight.IsRaceBattle() && own.HoldsTally != 0) text = "持有虎符无法闪躲";
      return Verdict::kGoOn;
    case 9:
      if (own.Statuses[8] != 0) text = "流血状态无法使用";
      return Verdict::kGoOn;
    case 11:
      if (fight.BattleKind == 5) text = "无法于总坛内使用自动功能";
      if (fight.BattleKind == 11) text = "无法于NPC比武大会中使用自动功能";
      if (fight.BattleKind == 13) text = "无法于此战役中使用自动功能";
      return Verdict::kGoOn;
    case 16: {
      const CommandSkill* s = SelectedCommandSkill(fight, c);
      // FormationSkill holds skill id x 100 + 1, so skill 12 already laid out reads 1201.
      if (s && s->SkillId * 100 + 1 == own.FormationSkill) {
        text = "布阵己经完成";
      } else if (fight.FormationMarked != 0 && own.FormationSkill == 0) {
        // The own slot is in the loop too but cannot match, since the own FormationSkill is 0 on
        // this branch.
        for (int32_t i = 0; i < fight.PlayerCount && i < TLUMEK_Fight::kPlayerSlots; ++i) {
          const Human& p = fight.Players[size_t(i)];
          if (p.Camp == own.Camp && p.FormationSkill != 0) text = "此阵营己经有人布阵";
        }
      }
      return Verdict::kGoOn;
    }
    case 21:
      return role && role->mercenaries[1].id != 0 ? Verdict::kGoOn : Refuse("你没有携带佣兵");
    case 26:
      // Command 26 is refused without a notice in every battle that reaches this rule.
      return Verdict::kRefuse;
    case 27:
      if (const CommandSkill* s = SelectedCommandSkill(fight, c))
        text = CheckUltimateArtCost(s->SkillId, s->Level);
      return Verdict::kGoOn;
    case 30:
    case 31:
    case 32:
    case 33:
      // Commands 30..33 map to effect slots 0..3.
      if (fight.SchoolEffectActive[size_t(c - 30)] != 0) text = "功效尚未结束无法使用";
      return Verdict::kGoOn;
    default:
      return Verdict::kGoOn;
  }
}

// What a skill command without a ticked skill is told.
const char* UntickedText(uint8_t c) {
  struct Row {
    uint8_t command;
    const char* text;
  };
  static constexpr Row kRows[] = {{4, "尚未勾选暗器武功"},      {5, "尚未学会或未勾选毒术"},
                                  {6, "尚未学会或未勾选医术"},  {16, "尚未学会或未勾选阵法"},
                                  {17, "尚未学会或未勾选内功"}, {18, "尚未学会或未勾选轻功"}};
  for (const Row& r : kRows)
    if (r.command == c) return r.text;
  // Among the commands SkillRule lets through, 3, 19 and 27 have no row and get this general text.
  return "尚未勾选武功或手上武器不符";
}

// The skill commands' inner power and ticked skill (step 9).
void SkillRule(const TLUMEK_Fight& fight, uint8_t c, std::string& text) {
  if (!(InSpan(c, 3, 6) || InSpan(c, 16, 19) || c == 27)) return;
  const int32_t inner = wb_Role1 ? wb_Role1->innerForce : 0;
  // Command 18 needs at least 5 inner power, the others listed anything above 0. Command 27 is not
  // in the list; its cost was tested in SingleCommandRule.
  if (IsOneOf(c, {3, 4, 17, 18, 19}) && (inner <= 0 || (c == 18 && inner < 5)))
    text = "内力不足,无法使用";
  // An empty skill list outranks the texts set before it, so the player hears about the missing
  // skill first.
  if (fight.Commands[c].SkillCount == 0) text = UntickedText(c);
  // The addition goes on whatever text is waiting, including one from SingleCommandRule.
  if (fight.BattleKind == 10 && c != 16 && !text.empty()) text += ",门派比武须用限用武功";
}

bool KnowsUniqueSkill() {
  if (!wb_Role1) return false;
  for (const RoleSkill& s : wb_Role1->skills)
    if (IsUltimateArt(s.id)) return true;
  return false;
}

// The exemptions of step 10: the message is dropped where the command needs no ticked skill.
void Exempt(const TLUMEK_Fight& fight, uint8_t c, std::string& text) {
  // Command 5 is not in the list, so its text stays in every battle kind.
  if (text.empty() || !IsOneOf(c, {3, 4, 6, 19, 27})) return;
  if (IsOneOf(fight.BattleKind, {11, 13, 15})) {
    // The whole text goes, whichever rule wrote it, so a lack of inner power is forgiven too.
    text.clear();
  } else if ((c == 3 || c == 19) && IsFirearmItem(fight.Players[0].WeaponItem)) {
    text.clear();
  } else if (c == 27 && !KnowsUniqueSkill()) {
    text.clear();
  }
}

// The statuses (step 12); false when they refuse at once.
bool StatusRule(const TLUMEK_Fight& fight, uint8_t c, std::string& text) {
  // CanUseCommand comes here only with an empty text, so what is set below comes from a status
  // alone.
  const auto& st = fight.Players[0].Statuses;
  const int16_t injury = st[2], paralysis = st[3], deviation = st[4], sealed = st[6];
  const int16_t stun = st[9], confusion = st[10], fracture = st[23];
  if (paralysis != 0) {
    text = "麻痹状态下无法使用";
  } else if (stun != 0) {
    text = "昏迷状态下无法使用";
  } else if (confusion != 0) {
    text = "混乱状态下无法使用";
  }
  // The listed commands are refused here, without a notice while AutoQiGathering is set. Other
  // commands keep the text, and CanUseCommand refuses them with it at the end.
  if (!text.empty() && (InSpan(c, 2, 9) || InSpan(c, 16, 20) || c == 27)) {
    if (fight.AutoQiGathering == 0) Reach<ChatPort>().AddNotice(text, 0);
    return false;
  }
  // Each later status overwrites the text of an earlier one: command 9 with both injury and sealed
  // set is told about the seal.
  if (injury != 0 && IsOneOf(c, {3, 9, 27})) text = "内伤状态无法使用";
  if (deviation != 0 && IsOneOf(c, {3, 9, 17, 27})) text = "走火入魔状态无法使用";
  // Command 17 stays usable while sealed, although it lies inside the span 16..20.
  if (sealed != 0 && (InSpan(c, 2, 9) || InSpan(c, 16, 20) || c == 27) && c != 17)
    text = "封穴状态下无法使用";
  // A fracture value of exactly 150 still passes; 151 refuses.
  if (fracture > 150 && IsOneOf(c, {2, 3, 4, 6, 16, 17, 18, 19, 27})) text = "骨折状态无法使用";
  return true;
}

}  // namespace

const CommandSkill* SelectedCommandSkill(const TLUMEK_Fight& fight, uint8_t command) {
  const TableStructure& entry = fight.Commands[command];
  // A count larger than the array is treated like an empty list, so callers must test for nullptr.
  // The returned pointer leads into the fight's own table.
  if (entry.SkillCount == 0 || entry.SkillCount > entry.Skills.size()) return nullptr;
  // The count doubles as a position starting at 1: with three skills, Skills[2] is taken.
  return &entry.Skills[entry.SkillCount - 1];
}

bool OwnRoleWears(uint16_t item) {
  if (!wb_Role1) return false;
  for (const EquipSlot& worn : wb_Role1->equip)
    if (worn.id == item) return true;
  return false;
}

int32_t OwnSkillCode(int32_t skill) {
  // Dividing the code by 100 gives the skill id back, which other battle code relies on: skill
  // 3899 at grade 2 becomes 389902.
  return skill * 100 + SkillData().OwnShowGrade(skill);
}

const KFAtrRec* SkillAttributeRecord(int32_t skill) {
  if (skill >= 9999 || !KFAtr) return nullptr;
  const int32_t row = SkillData().IndexOfKF(skill);
  // The row is checked against the table's size before use, so a skill without a row gives
  // nullptr.
  if (row < 0 || size_t(row) >= KFAtr->size()) return nullptr;
  return &(*KFAtr)[size_t(row)];
}

bool IsSkillItem(uint16_t item) {
  return IsOneOf(item, {28267, 28268, 28271, 28272, 28331});
}

bool IsFirearmItem(uint16_t item) {
  return item >= 14901 && item <= 14911;
}

bool OwnManWithFirearm(const Human& fighter) {
  return fighter.ManId == OwnRoleId() && IsFirearmItem(fighter.WeaponItem);
}

bool InnerPowerAllows(int32_t effect, int32_t mask) {
  // The range test comes first and keeps the shift within 0..7. Mask 5 has bits 0 and 2 set, so
  // effects 1 and 3 are allowed.
  return effect >= 1 && effect <= 8 && (mask >> (effect - 1) & 1) != 0;
}

int32_t InnerPowerMask(int32_t skill) {
  const KFAtrRec* record = SkillAttributeRecord(skill);
  // A skill without a record gets mask 0, with which InnerPowerAllows refuses every effect.
  return record ? record->battleValue : 0;
}

// Judges PendingCommand, which the caller must set first. This is more than a question: it can
// give notices, toggle KillCountShown, clear PendingSubCommand and send the attack mode request,
// so it should run once per chosen command. The order of the rules decides which notice the player
// sees.
bool TLUMEK_Fight::CanUseCommand() {
  const uint8_t c = PendingCommand;
  Human& own = Players[0];
  if (JoinMode == 6) return Refuse("观战中无法使用") == Verdict::kAllow;
  if (FigureItem != 0 && IsOneOf(c, {4, 5, 6, 16, 17, 19, 20}))
    return Refuse("绝学泥偶效用仍在,不得使用此指令") == Verdict::kAllow;
  // All of these must hold: rule mode 1, a result already present and the own life at 1 or below.
  if (CampRules[0].RuleMode == 1 && ResultCode() != 0 && own.Life <= 1 &&
      (InSpan(c, 2, 9) || c == 27))
    return Refuse("胜败已定,无法使用此功能") == Verdict::kAllow;
  if (IsKillRaceScene() && (c == 28 || c == 29)) {
    // In this scene command 28 is finished by the toggle itself, and 29 does nothing; both return
    // false so that nothing more is carried out.
    if (c == 28) KillCountShown ^= 1;
    return false;
  }
  // The tests above still bind a fighter with such an item; the rules below, statuses included, do
  // not.
  if (FreeSkillItem(own.UseItemId)) return true;
  if (const Verdict v = KindRule(*this, c); v != Verdict::kGoOn) return v == Verdict::kAllow;
  if (const Verdict v = ZoneRule(*this, c); v != Verdict::kGoOn) return v == Verdict::kAllow;
  std::string text;
  if (const Verdict v = SingleCommandRule(*this, c, text); v != Verdict::kGoOn)
    return v == Verdict::kAllow;
  // SkillRule must come before Exempt, which can only drop a text that is already written.
  SkillRule(*this, c, text);
  Exempt(*this, c, text);
  // A text still waiting here refuses before the statuses are looked at, so at most one notice is
  // given.
  if (!text.empty()) return Refuse(text) == Verdict::kAllow;
  if (!StatusRule(*this, c, text)) return false;
  return text.empty() || Refuse(text) == Verdict::kAllow;
}
