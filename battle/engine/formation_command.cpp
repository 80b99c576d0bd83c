// The formation command: a sect array asked of the server (its marks come with the answer) or
// the own formation laid; the own formation given up; the skill an attack takes in formation.
#include "base/file_log.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "battle/engine/formation_table.h"
#include "battle/engine/sender_parts.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kFormationCommand = 16;
constexpr uint8_t kFacingReport = 231, kFormationReport = 236;
constexpr int32_t kFirstSectArray = 4127, kLastSectArray = 4130;
constexpr int32_t kBareHandSkill = 3800, kBareHandFamily = 23;

// The sect array's start (its skill id x 100 + 1) or, with 0, the own array's end; sent as it
// is, [value][check byte][1], outside the command sender's builders.
void SendSectArray(int32_t value) {
  BattlePayload p;
  p.Long(value).Check(kFormationReport).Byte(1);
  QueueBattleMessage(kFormationReport, p.str());
}

}  // namespace

void TLUMEK_Fight::ExecuteFormationCommand() {
  const CommandSkill* chosen = SelectedCommandSkill(*this, kFormationCommand);
  if (!chosen) return WriteClientLog("formation command without a chosen skill: nothing done");
  const int32_t skill = chosen->SkillId;
  const int32_t id = skill * 100 + 1;
  Human& own = Players[0];
  if (skill >= kFirstSectArray && skill <= kLastSectArray) {
    BreakOwnFormation();
    // The array that already stands is given up; the own action goes on.
    if (own.SectMarkSkill == id) return SendSectArray(0);
    if (own.SectMarkSkill != 0) SendSectArray(0);
    SendSectArray(id);
    return FinishOwnAction(true);
  }
  if (own.SectMarkSkill != 0) SendSectArray(0);
  SendBattleCommand(kFacingReport, 0, 0);
  if (own.FormationSkill != id) BreakOwnFormation();
  own.FormationSkill = id;
  SendBattleCommand(kFormationReport, 0, 0);
  FinishOwnAction(true);
}

void TLUMEK_Fight::BreakOwnFormation() {
  Human& own = Players[0];
  if (own.FormationSkill == 0) return;
  own.FormationSkill = 0;
  // Its cells go with it, else they would count for the camp and bar the next formation.
  MarkRange(kFormationMarkPass, 0);
  PlayersMoved = 1;
  SendBattleCommand(kFormationReport, 0, 0);
}

void TLUMEK_Fight::ApplyFormationSkill(int32_t skill) {
  Human& own = Players[0];
  if (own.InFormation == 0 || !InGrid(own.CellY, own.CellX)) return;
  const int32_t formation = CellRecordAt(own.CellY, own.CellX).FormationSkill;
  const int32_t family = FormationColumnsOf(formation).family;
  if (family == skill / 100 || (skill == kBareHandSkill && family == kBareHandFamily))
    skill = formation / 100;
  own.AttackSkill = skill * 100 + 1;
  own.AttackSkillLevel = wb_Role1 ? wb_Role1->GetSkillLevel(uint16_t(skill)) : 0;
}
