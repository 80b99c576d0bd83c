#include "features/housing/services/public_enemy.h"

#include <cstdint>

#include "net/requests_services.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

// A PK of a man with the seizure's own battle type.
constexpr FightSetup kSeizeFight{7, 0, 1, 1};

}  // namespace

void SeizeEnemyPicked() {
  const PickedObject picked = PickedUnderMouse();
  if (picked.kind == PickedObject::kNone) return;
  const Twb_Man* man = picked.man();
  if (man) {
    if (InnScene(SceneMap(), true)) return PanelNotice("客栈内无法攻击");
    if (!man->IsOwnMan()) {
      if (PanelOwnSchool() == 0) return PanelNotice("你目前未加入任何门派，不可使用抓拿公敌指令");
      if (man->Id() == -1) return;
      Panel().seizedManIndex = ManManager ? ManManager->GetIndexById(man->Id()) : -1;
      if (ServiceRequests* sender = ServiceSender()) sender->SendCatchEnemy(man->Id());
      return;
    }
  }
  PanelNotice("欲抓拿门派公敌请点选玩家");
}

void AttackSeizedEnemy() {
  if (!ManManager) return;
  const Twb_Man* man = ManManager->GetMan(Panel().seizedManIndex);
  const int32_t target = man ? man->GetAttackTargetId() : -1;
  // A man who left the map or cannot be walked up to is not attacked.
  if (target == -1 || !ManManager->CanReachMan(target)) return;
  EndPick();
  StartFight(target, 0, kSeizeFight);
}
