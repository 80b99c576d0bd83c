/*
 * Turns a click on the map into a man's id or the notice that refuses him. PickedInvitee takes the
 * object under the mouse from the window manager; JudgeInvitePick then checks who he is, ending
 * silently on a failure, and runs a rule table whose first match supplies the notice.
 */
#include "features/sea/panel/invit_pick.h"

#include "ui/wb_menu.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// A refusal rule on the picked man, tested in this order.
struct InviteRule {
  bool (*refuses)(const Twb_Man& man, const Twb_Man* own);
  const char* notice;
};

// Order decides the notice: a grouped man on a horse is told about his party, not his horse.
constexpr InviteRule kInviteRules[] = {
    {[](const Twb_Man& man, const Twb_Man*) { return man.group != nullptr; },
     "此人在组队状态不能上船"},
    {[](const Twb_Man& man, const Twb_Man*) { return man.pet && man.pet->kind > 0; },
     "宠物不能带上船"},
    {[](const Twb_Man& man, const Twb_Man*) {
       return man.Carriage(Twb_Man::kNamedCarriage) != nullptr;
     },
     "佣兵不能带上船"},
    {[](const Twb_Man& man, const Twb_Man*) {
       return man.Carriage(Twb_Man::kFirstCarriage) != nullptr;
     },
     "运镖不能上船"},
    {[](const Twb_Man& man, const Twb_Man*) { return man.horse != nullptr; }, "带马不能上船"},
    {[](const Twb_Man& man, const Twb_Man* own) {
       // Without an own man neither look rule refuses; with one, the two rules cover the two
       // directions of a mismatch.
       return own && MerchantLook(own->GetLook()) && !MerchantLook(man.GetLook());
     },
     "只能邀请商人"},
    {[](const Twb_Man& man, const Twb_Man* own) {
       return own && !MerchantLook(own->GetLook()) && MerchantLook(man.GetLook());
     },
     "不能邀请商人"},
};

}  // namespace

bool MerchantLook(uint8_t look) {
  return (look >= 11 && look <= 18) || (look >= 138 && look <= 145);
}

const Twb_Man* PickedInvitee() {
  if (!MenuHandler || MenuHandler->MouseOverWidget()) return nullptr;
  void* object = MenuHandler->MouseOverObject();
  return object ? DrawnAs<Twb_Man>(object, MapObjectKind::kMan) : nullptr;
}

InvitePick JudgeInvitePick(const Twb_Man* man) {
  // The empty result has neither an id nor a notice, so this pick ends without a message.
  if (!man || man->IsOwnMan() || man->Id() <= 0) return {};
  if (!PlayerManager || !PlayerManager->GetPlayer(PlayerManager->GetIndexById(man->Id()))) {
    return {};
  }
  // A known player whom the man manager does not hold skips the rules and is accepted by his id.
  if (ManManager && ManManager->GetManById(man->Id())) {
    for (const InviteRule& rule : kInviteRules) {
      if (rule.refuses(*man, GetOwnMan())) return {0, rule.notice};
    }
  }
  return {man->Id(), nullptr};
}
