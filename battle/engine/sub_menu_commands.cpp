// The sub-menu of a chosen command: a mercenary order, an inner-power effect or one of several
// skills, aimed like the command itself.
#include <cstdint>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "battle/engine/mercenary_stance.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kInnerPowerCommand = 17, kMercenaryCommand = 21, kPlayerControl = 9;

// Effects 1, 3, 4, 5 and 6 are refused while own.Statuses[6] is set; 2 and anything from 7 up
// pass.
bool SealedEffect(uint8_t n) {
  return n == 1 || (n >= 3 && n <= 6);
}

}  // namespace

// Order n from 1 to 8 becomes behaviour n - 1, so order 8 stores 7, and 9 hands the mercenary to
// the player. Other values change no behaviour, yet the action is still finished.
void TLUMEK_Fight::TakeMercenaryOrder(uint8_t n) {
  if (n >= 1 && n <= 8) {
    if (wb_Role1) wb_Role1->SetMercenaryFlag(uint8_t(n - 1));  // the selected record's, if any
    SetOwnMercenaryBehaviour(uint8_t(n - 1));
  } else if (n == kPlayerControl) {
    NpcCtrl->Controlling = 1;
    if (const int32_t slot = OwnMercenarySlot(*this); slot >= 0) {
      Npcs[size_t(slot)].PlayerControlled = 1;
      NpcCtrl->ControlledNpc = uint8_t(slot);
    }
  }
  FinishOwnAction(true);
}

void TLUMEK_Fight::ExecuteInnerPowerCommand() {
  Human& own = Players[0];
  PendingSubCommand = RequestedItem;
  // PendingSubCommand is already stored here, so a refusal clears PendingCommand but leaves the
  // sub-command set.
  if (!CanUseCommand()) {
    StopContinuousAction();
    CommandStage = 0;
    if (JoinMode != 6) ReadyPrompt = 1;
    PendingCommand = 0;
    RepeatPending = 0;
    return;
  }
  const uint8_t c = PendingCommand, n = PendingSubCommand;
  const TableStructure& entry = Commands[c];
  // With a SkillCount of 4, n may be at most 3.
  if ((c == kMercenaryCommand || c == kInnerPowerCommand) && n > entry.SkillCount - 1) {
    CenterView(own.PosX, own.PosY);
    return CancelCommand();
  }
  if (c == kMercenaryCommand) {
    TakeMercenaryOrder(n);
  } else if (c == kInnerPowerCommand) {
    // The returns in this branch come before CommandArmed is cleared, so a refused effect leaves
    // it as it was.
    if (!InnerPowerAllows(n, InnerPowerMask(entry.Skills[0].SkillId))) return;
    if (n == 4 && (!wb_Role1 || wb_Role1->innerForceMax < 250))
      return Reach<ChatPort>().AddNotice("最大内力须大于250", 0);
    if (own.Statuses[6] != 0 && SealedEffect(n))
      return Reach<ChatPort>().AddNotice("封穴状态下无法使用", 0);
  }
  CommandArmed = 0;
  // The other commands count their skills from 1: n 3 takes entry 2, while 0 and 1 both take entry
  // 0. Inner power uses entry 0 for every effect, the same entry its mask comes from.
  const size_t position = c == kInnerPowerCommand ? 0 : size_t(n > 0 ? n - 1 : 0);
  if (position < entry.Skills.size()) {
    const CommandSkill& s = entry.Skills[position];
    own.AttackSkill = OwnSkillCode(s.SkillId);
    own.AttackSkillLevel = s.Level;
  }
  ExecuteSkill(0, 0);
  MarkOwnAttack();
  CenterView(own.PosX, own.PosY);
  UpdateFighterMarks();
}
