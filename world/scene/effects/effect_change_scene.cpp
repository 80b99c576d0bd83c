// Effect kind 3: the own man moves on his map, or the scene changes to the effect's target
// through the server (inside one map area) or the stage controller (across areas). Every refusal
// finishes the effect; most are silent.
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_family_misc.h"
#include "net/requests_home.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "world/men/boarding_refusal.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_rules.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/services/home_handle.h"

namespace {

// Both ends belong to the range.
bool In(int32_t v, int32_t a, int32_t b) {
  return v >= a && v <= b;
}

// Maps where a hired porter may not follow.
bool BarsPorter(int32_t map) {
  return In(map, 9116, 9124) || map == 9134 || map == 9141 || In(map, 9801, 9825) ||
         In(map, 10100, 10109) || In(map, 10200, 10201) || In(map, 10300, 10311) ||
         In(map, 10400, 10404);
}

// Inside a home, the house floors are named relative to the floor he stands on.
int32_t HouseFloorTarget(int32_t target, int32_t ownMap) {
  // The listed numbers only say one floor down or one floor up. From map 23011, target 23001 leads
  // to 23010 and target 23002 to 23012. Other targets pass through unchanged.
  switch (target) {
    case 23001:
    case 23004:
    case 23006:
    case 23037:
    case 24001:
    case 24003:
    case 24007:
    case 24025:
      return ownMap - 1;
    case 23002:
    case 23038:
    case 24002:
    case 24026:
      return ownMap + 1;
    default:
      return target;
  }
}

bool IsPlayerHome(int32_t map) {
  return In(map, 21000, 21009) || In(map, 22000, 22006) || In(map, 23001, 24500);
}

// The sea crossing from map 66 takes no companions.
bool BoardingRefused() {
  // A null text means that boarding is allowed; otherwise the text is the reason and is shown as
  // it is.
  const char* refusal = BoardingRefusal();
  if (refusal) EffectNotice(refusal);
  return refusal != nullptr;
}

// The headquarters maps 96xx and 97xx are open to their owner's members only.
bool HeadquartersRefused(int32_t target) {
  // Both 1 to 5 and 6 to 13 lead to a headquarters number: 9603 gives 3, 9608 also gives 3, and
  // 9613 gives 8. 9600 and 9614 give 0 and 9, which are refused without a notice.
  int32_t n = target % 100;
  if (n > 5) n -= 5;
  if (n < 1 || n > 8) return true;
  // The notice is left out while the chat log still holds the same line, so repeated attempts
  // don't fill the log.
  if (Reach<SocietyPort>().HeadquartersAtWar(n)) {
    const std::string notice = "开战期间,请找总坛看守员";
    if (!Reach<ChatPort>().LogHoldsLine(notice)) EffectNotice(notice);
    return true;
  }
  if (InParty()) {
    EffectNotice("组队不能进入");
    return true;
  }
  // An owner of 0 refuses everyone. Without that test, a role whose organisation is 0 would match
  // a headquarters nobody owns.
  const int32_t owner = Reach<SocietyPort>().HeadquartersOwner(n);
  return owner == 0 || !wb_Role1 || owner != wb_Role1->GetOrgId();
}

// Tells which of the two cell sizes the effect's coordinates are counted in. Maps 9360 to 9363 are
// left out of the wide range on purpose of the two bounds, so they use the small cells.
bool HasWideCells(int32_t map) {
  return (map % 1000 == 0 && In(map, 1000, 8000)) || In(map, 9000, 9359) || In(map, 9364, 9999);
}

// The horse goes to the stable unless the target lets it in.
bool MustStableHorse(int32_t target) {
  if (!Reach<MenPort>().HasHorse()) return false;
  const bool townMap = target % 1000 == 0 && In(target, 1000, 9000);
  return !(townMap || target == 9151 || In(target, 9350, 9352) || In(target, 9801, 9825) ||
           In(target, 9851, 9854));
}

}  // namespace

// Goes through the refusals first, then takes one of three ways: placing him on the same map,
// asking the server within the area, or handing over to the shell across areas. Only a man on his
// own or a party's leader gets through; the leader's group is told the new place on each of these
// ways.
void Twb_SceneCtrl::RunChangeScene(const TRusk_Effect& effect) {
  Twb_Man* own = GetOwnMan();
  if (!own || (InParty() && !LeadsParty())) return;
  if (battleRequestPending || sceneMode == 2) return;
  Reach<ShellPort>().ClearPendingAction();
  int32_t target = effect.Map;
  if (BarsPorter(target) && Reach<SkillsPort>().PorterHired()) {
    Reach<SkillsPort>().CancelPorter();
    if (MsgSender) HomeSender()->SendDepositToPorter();
    EffectNotice("此地不能雇用脚夫 脚夫功能已被取消");
  }
  // This comes before the checks below because they and the request must see the real floor, not
  // the relative number.
  if (homeInterior) target = HouseFloorTarget(target, own->map);
  if (IsPlayerHome(target) && InParty()) {
    EffectNotice("组队中,无法进入玩家的家");
    return;
  }
  if (In(target, 10600, 10609) || In(target, 16001, 16100)) return;
  if (mapNumber == 66 && target == 2885 && BoardingRefused()) return;
  if ((target / 100 == 96 || target / 100 == 97) && HeadquartersRefused(target)) return;
  ChangeWeather(uint16_t(target));
  // An unbuilt house has no interior to enter.
  const bool built = HomeHandle && HomeHandle->IsBuiltHouseMap(uint16_t(target));
  // In this range the odd map numbers need a built house; even ones pass without it.
  if (target % 2 == 1 && In(target, 23000, 25000) && !built) return;
  const bool wide = HasWideCells(target);
  // Turns a cell into the pixel at its centre: cell 10 is 10 × 48 + 24 = 504 on a wide map and 10
  // × 20 + 10 = 210 on the others.
  const int32_t x = wide ? effect.X * 48 + 24 : effect.X * 20 + 10;
  const int32_t y = wide ? effect.Y * 48 + 24 : effect.Y * 20 + 10;
  const uint8_t facing = effect.Dir;
  // While one change is under way no other may start, not even a move on the same map, since the
  // target fields below hold a single change.
  if (sceneChangePending) return;
  Twb_Group* group = LeadsParty() && GroupManager ? GroupManager->ownGroup : nullptr;
  // Nothing has to be loaded on the same map, so the shell's position, the man and the view are
  // all set to the same point here.
  if (target == own->map) {
    if (MsgSender) MsgSender->SendMoveNotice(3);
    Reach<ShellPort>().SetPositionAt(x, y, facing);
    own->PlaceAt(x, y, facing);
    if (MapCtrl) MapCtrl->SetViewTarget(x, y);
    // A click path he was walking ends where he is placed.
    if (ManManager) ManManager->pathStep = -1;
    if (group) group->SendPlace(x, y, facing);
    return;
  }
  const bool sameArea = SameMapArea(uint16_t(target), own->map);
  if (!sameArea) {
    // The horse matters only when the area changes. A ridden horse gets its own command before the
    // one that stables it; a horse the target admits is kept for the change instead.
    if (MustStableHorse(target)) {
      if (Reach<MenPort>().Riding() && MsgSender) MiscFamilySender()->SendHorseCommand(2);
      EffectNotice("马匹寄放至马厩");
      if (MsgSender) MiscFamilySender()->SendHorseStable();
    } else if (Reach<MenPort>().HasHorse()) {
      Reach<MenPort>().KeepHorseForChange();
    }
  }
  if (MsgSender) ServiceSender()->SendFlag36Five(2);
  // The flag and the target are stored before the request goes out, so they already describe this
  // change when the calls below run.
  sceneChangePending = true;
  targetMap = uint16_t(target);
  targetX = x;
  targetY = y;
  targetFacing = facing;
  sceneChangeTime = wb_NowTime;
  own->StopAtCurrentPosition();
  if (sameArea) {
    char line[160];
    std::snprintf(line, sizeof line, "Twb_SceneCtrl.RunEffect(ChangeScene)! map=%d, account=%s",
                  int(target), Reach<ShellPort>().AccountText().c_str());
    WriteClientLog(line);
    if (MsgSender) MsgSender->ChangeScene(uint16_t(target), x, y, facing);
  } else {
    Reach<ShellPort>().SdChangeScene(uint16_t(target), x, y, facing);
  }
  if (group) group->FollowChangeScene(uint16_t(target), x, y, facing);
  // Applies to the crossing from map 66 to 2885 when his organisation owns headquarters 9. The
  // test against 0 keeps a role without an organisation from matching a headquarters without an
  // owner.
  if (!sameArea && mapNumber == 66 && target == 2885 && wb_Role1 && wb_Role1->GetOrgId() != 0 &&
      Reach<SocietyPort>().HeadquartersOwner(9) == wb_Role1->GetOrgId() && MsgSender) {
    MiscFamilySender()->SendSeaZoneCommand(4);
  }
}
