/*
 * Carries out the player's answer to the self-challenge question. A no cancels the creation and
 * closes its window; a yes records the weapon class, sends the start command and then the fight
 * request, and marks a battle request as pending.
 */
#include "windows/chat/commands/self_challenge.h"

#include <iterator>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "net/requests_role.h"
#include "ui/ports/skills_port.h"
#include "world/role/rules/created_arts.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kStartChallenge = 13, kCancelCreation = 10;
constexpr int32_t kChallengeGround = 11002;
constexpr uint8_t kChallengeBattle = 9;

struct ChallengeClass {
  int32_t category;
  uint8_t weaponClass;
};
// Searched rather than indexed, because the categories jump from 4 to 11.
constexpr ChallengeClass kChallengeClasses[] = {{0, 11}, {1, 14}, {2, 12},
                                                {3, 15}, {4, 13}, {11, 18}};

}  // namespace

uint8_t ChallengeWeaponClass(int32_t category) {
  for (const ChallengeClass& c : kChallengeClasses) {
    if (c.category == category) return c.weaponClass;
  }
  return 0;
}

void SelfChallengeAnswered(bool confirmed, int32_t category) {
  RoleRequests* sender = RoleSender();
  if (!confirmed) {
    if (sender) sender->SendMartialCreateCommand(kCancelCreation, {});
    Reach<SkillsPort>().CloseCreationWindow();
    return;
  }
  // Set before the sender test, so the class is recorded even when nothing can be sent.
  Creation().setNumber = ChallengeWeaponClass(category);
  if (!sender) return;
  // The category travels as one raw byte; this constructor keeps category 0 as a byte.
  sender->SendMartialCreateCommand(kStartChallenge, std::string(1, char(category)));
  RoleRequests::FieldAction fight;
  fight.opponent = 0;
  fight.s1 = 1;
  fight.s2 = 1;
  fight.opponentIsMan = 0;
  fight.battleKind = kChallengeBattle;
  fight.s3 = 1;
  fight.battleType = 3;
  fight.ground = kChallengeGround;
  fight.random = SharedRandom(65536);
  sender->SendFieldAction(fight);
  if (SceneCtrl) {
    SceneCtrl->battleRequestPending = true;
    SceneCtrl->battleRequestTime = wb_NowTime;
  }
}
