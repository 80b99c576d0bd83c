// The fight commands of the action page: PK, evaluation, the call for help, challenges, spars,
// joining and watching battles; most start a target pick whose continuation starts the fight.
#include <cstdio>

#include "base/now_time.h"
#include "net/extension_requests.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "net/requests_services.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/spar_invite.h"
#include "world/men/followers/car.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_rules.h"

namespace {

// CallForHelp refuses while the elapsed time is at or below this, so a second call passes from
// 2001 ms on.
constexpr uint32_t kHelpGapMs = 2000;
constexpr int64_t kEscortExperience = 100000;

// A carried item that bars its holder from starting a PK while his combat experience is below the
// limit.
struct ProtectionItem {
  uint16_t item;
  int64_t limit;
};
constexpr ProtectionItem kProtectionItems[] = {
    {58528, 10000000}, {37714, 300000000}, {37715, 500000000}};

// Escort carriages are those of classes 0 and 6; only they can be robbed.
bool IsEscortCarriage(const Twb_Car* car) {
  return car && (car->carClass == 0 || car->carClass == 6);
}

// The PK's acceptance of a man's attackable id.
void AcceptPk(int32_t target) {
  // The man is looked up by id because the answer to a question may come after he has left; then
  // the attack ends without a notice.
  const Twb_Man* man = ManManager ? ManManager->GetManById(target) : nullptr;
  if (!man || man->Busy()) return;
  if (IsMerchantKind(man->GetRoleKind())) return PanelNotice("无法攻击商人");
  // Either running pill timer is enough to refuse. Without an own role the test is skipped.
  if (wb_Role1 &&
      (wb_Role1->itemUse.pillTimers[0].running || wb_Role1->itemUse.pillTimers[1].running)) {
    return PanelNotice("药效期间内，不得PK其他玩家");
  }
  // A man on another map or walled off from the own man cannot be fought.
  if (!ManManager->CanReachMan(target)) return;
  StartFight(target, 0, kPkFight);
}

// The NPC's slot in the NPC manager; -1 when it holds none.
int32_t NpcSlotOf(const Twb_NPC& npc) {
  // Slots are matched by address, not by number, so the result names this very object. A missing
  // manager ends the loop at once and gives -1.
  for (int32_t i = 0; NpcManager && i < NpcManager->Used; ++i) {
    if (NpcManager->Items[size_t(i)].get() == &npc) return i;
  }
  return -1;
}

// An NPC of the own school, attacked only with the attack cursor and after the question. The
// answer may come much later: the NPC is looked up again by its slot, and what stands there now
// is fought.
void AskOwnSchoolNpc(const Twb_NPC& npc) {
  if (!OKCancelForm) return;
  const int32_t slot = NpcSlotOf(npc);
  OKCancelForm->Ask(0, "PK同门派NPC会有严重后果，确定要攻击吗？", [slot](bool ok, int32_t) {
    // A slot of -1 is turned down here, after the question has been shown. The bound is tested
    // against the current Used, since the list may have shrunk while the question stood open.
    if (!ok || slot < 0 || !NpcManager || slot >= NpcManager->Used) return;
    const Twb_NPC* now = NpcManager->Items[size_t(slot)].get();
    if (now && now->NpcNo >= 10000) StartFight(now->NpcNo, now->ObjectId, kNpcFight);
  });
}

// An NPC of the own school needs cursor 2 and goes through the question. One of another school is
// fought at once with cursor 2 or 10, provided its school number falls in one of the accepted
// ranges.
void PkNpc(const Twb_NPC& npc, int32_t cursor) {
  if (InRangeOf(npc.NpcNo, 60028, 60063)) return;
  const uint16_t ownSchool = wb_Role1 ? wb_Role1->GetSchool() : 0;
  // The test for 0 keeps an NPC without a school from matching a role whose school is also 0,
  // which is also the value used when there is no role.
  if (npc.School != 0 && npc.School == ownSchool) {
    if (cursor == 2) AskOwnSchoolNpc(npc);
    return;
  }
  if (cursor != 2 && cursor != 10) return;
  if (!InRangeOf(npc.School, 10, 40) && !InRangeOf(npc.School, 56, 64)) return;
  // The pick ends before the number is tested, so clicking an NPC numbered below 10000 closes the
  // pick without a fight.
  EndPick();
  if (npc.NpcNo < 10000) return;
  StartFight(npc.NpcNo, npc.ObjectId, kNpcFight);
}

// Without a role the experience counts as 0, so the minimums tested against it are not met.
int64_t CombatExperience() {
  return wb_Role1 ? int64_t(wb_Role1->combatExp) : 0;
}

// The scene and experience refusals come first, then the question, and AcceptPk makes the last
// checks on the answer. A refusal here returns before EndPick, so this method leaves the pick as
// it was.
void PkMan(const Twb_Man& man) {
  if (Reach<ShellPort>().World().serverKind3) return;
  const uint16_t map = SceneMap();
  // Attacking a man who has an escort carriage counts as robbing it and needs the same experience
  // as PkCarriage: 99999 is refused, 100000 passes.
  if (IsEscortCarriage(man.Carriage(1)) && CombatExperience() < kEscortExperience) {
    return PanelNotice("实战经验不足100000,无法劫镖");
  }
  if (InnScene(map, true)) return PanelNotice("客栈内无法攻击");
  if (InRangeOf(map, 10710, 10713) || map == 1312 || map == 1315 || map == 2804 || map == 2827 ||
      map == 3312 || map == 3315 || map == 8107 || map == 8116 || map == 8117 || map == 8122) {
    return PanelNotice("该场景无法攻击");
  }
  if (Reach<ShellPort>().World().competition) return PanelNotice("比赛中无法PK其他玩家");
  // The id is kept instead of the man, because the reference may no longer be valid when the
  // question is answered.
  const int32_t target = man.GetAttackTargetId();
  if (target == -1) return;
  // On this map the fight starts without the question, and this path does not call EndPick.
  if (map == 1801) return AcceptPk(target);
  EndPick();
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "PK其它玩家会有严重后果，确定要攻击吗？", [target](bool ok, int32_t) {
    if (ok) AcceptPk(target);
  });
}

// Robbing a carriage becomes a fight with its owner. The inn test is the narrow one, so maps such
// as 1310 or 2822, where PkMan refuses, do not stop a robbery here.
void PkCarriage(const Twb_Car& carriage) {
  if (!IsEscortCarriage(&carriage)) return;
  if (CombatExperience() < kEscortExperience) return PanelNotice("实战经验不足100000,无法劫镖");
  if (InnScene(SceneMap(), false)) return PanelNotice("客栈内无法攻击");
  if (Reach<ShellPort>().World().competition) return PanelNotice("比赛中无法PK其他玩家");
  // The owner's id is read before the question, so the answer does not depend on the carriage
  // still being there.
  const int32_t owner = carriage.Owner().Id();
  EndPick();
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "是否要劫走玩家的镖?", [owner](bool ok, int32_t) {
    if (ok) AcceptPk(owner);
  });
}

// A challenge starts directly, without a question. It is reached from its own pick and also from
// JoinPicked when the cursor has become 1.
void ChallengeMan(const PickedObject& picked) {
  const Twb_Man* man = picked.man();
  if (!man) return;
  if (SceneMap() == 66) return PanelNotice("港口禁止战斗");
  if (InnScene(SceneMap(), true)) return PanelNotice("客栈内无法攻击");
  const int32_t target = man->GetAttackTargetId();
  if (target == -1) return;
  if (IsMerchantKind(man->GetRoleKind())) return PanelNotice("无法对商人进行叫战");
  StartFight(target, 0, kChallengeFight);
}

// Join, multi-side join and watch: the battle named by the man's party leader or himself.
void JoinBattle(const PickedObject& picked, int32_t cursor) {
  const Twb_Man* man = picked.man();
  if (!man || man->IsOwnMan() || man->StatusKind() != 2) return;
  if (man->Busy()) return;
  // A man in a group is in the battle under the group's id: with id 500 and groupId 320 the
  // request names 320, with groupId 0 it names 500.
  const int32_t battle = man->groupId != 0 ? man->groupId : man->Id();
  const Twb_Man* own = GetOwnMan();
  // A battle named by the own man or by his own group is refused, as he would be joining his own
  // side's fight.
  if (!own || battle == own->Id() || (own->groupId != 0 && battle == own->groupId)) return;
  if (cursor == 6) return StartFight(battle, 0, kJoinFight);
  if (cursor == 31) return StartFight(battle, 0, kMultiJoinFight);
  // JoinPicked passes 6, 12 or 31, so what is left here is the watching cursor 12.
  StartFight(battle, 0, kWatchFight);
}

// The picked name is kept in the panel and the request carries just an id. The own man cannot be
// evaluated.
void Evaluate(Twb_CommandForm& panel) {
  const PickedObject picked = PickedUnderMouse();
  if (const Twb_Man* man = picked.man()) {
    if (man->IsOwnMan()) return;
    if (man->player) panel.EvaluatedName = man->player->name;
    if (MsgSender) RoleSender()->SendInspectTarget(man->Id());
  } else if (const Twb_NPC* npc = picked.npc()) {
    panel.EvaluatedName = npc->Name;
    // The offset sets NPC numbers apart from men's ids within the same request: NPC 12345 is sent
    // as 100012345.
    if (MsgSender) RoleSender()->SendInspectTarget(npc->NpcNo + 100000000);
  }
}

void CallForHelp(Twb_CommandForm& panel) {
  if (ReservedManId()) return;
  if (SceneMode() != 2) return PanelNotice("非战斗中，不得执行本指令");
  if (OwnPartyOf().inParty) return PanelNotice("组队无法求救");
  // The panel's constructor sets LastHelpTime to the current time, so the very first call has to
  // wait out the gap too. A call made too early is dropped without a notice.
  if (wb_NowTime - panel.LastHelpTime <= kHelpGapMs) return;
  if (MsgSender) ServiceSender()->SendHelpCall(VisibleManIds());
  panel.LastHelpTime = wb_NowTime;
}

// Shows the matching notice itself and returns true, so the caller just leaves. The comma
// expressions do both in one statement, and the first matching scene decides the text.
bool RefusedPkScene() {
  const uint16_t map = SceneMap();
  if (map == 2700) return PanelNotice("比武场内只能切磋"), true;
  if (IsJailMap(map)) return PanelNotice("监狱内无法战斗"), true;
  if (ConferenceScene(map)) return PanelNotice("武林大会中无法PK"), true;
  if (RestrictedScene(map)) return PanelNotice("此场景不能使用此指令"), true;
  // Maps 2885 and 9141 count as headquarters for PK alone; RefusedChallengeScene does not list
  // them.
  if (HeadquartersScene(map) || map == 2885 || map == 9141)
    return PanelNotice("总坛内无法战斗"), true;
  if (HomeScene(map)) return PanelNotice("玩家的家内无法战斗"), true;
  if (InRangeOf(map, 1706, 1721)) return PanelNotice("此处不能私自战斗"), true;
  return false;
}

bool RefusedChallengeScene() {
  const uint16_t map = SceneMap();
  if (map == 2700) return PanelNotice("比武场内只能切磋"), true;
  if (RestrictedScene(map)) return PanelNotice("此场景不能使用此指令"), true;
  if (ConferenceScene(map)) return PanelNotice("武林大会中无法叫战"), true;
  if (IsJailMap(map)) return PanelNotice("监狱内无法战斗"), true;
  if (HeadquartersScene(map)) return PanelNotice("总坛内无法战斗"), true;
  if (HomeScene(map)) return PanelNotice("玩家的家内无法战斗"), true;
  if (InRangeOf(map, 1706, 1721)) return PanelNotice("此处不能私自战斗"), true;
  return false;
}

// A missing own man counts as not duelable, which stops both PK and challenge before a pick
// begins.
bool OwnManDuelable() {
  const Twb_Man* own = GetOwnMan();
  return own && own->IsDuelable();
}

// All refusals that depend on the own role and the scene are settled before the pick begins. Those
// that depend on the target wait for PkPicked.
void StartPk() {
  if (ReservedRoleId() || RefusedPkScene()) return;
  if (CheckMapRestriction(SceneMap(), 1)) return;
  if (!OwnManDuelable()) return PanelNotice("目前无法攻击别人");
  if (Reach<ShellPort>().World().aboardShip && Reach<ShellPort>().World().shipType == 7) {
    return PanelNotice("幽灵船不能肉搏");
  }
  // Each item is tested against its own limit. Carrying 58528 with 9999999 experience is refused,
  // with 10000000 it passes, yet carrying 37714 as well still refuses until 300000000.
  for (const ProtectionItem& p : kProtectionItems) {
    if (wb_Role1 && wb_Role1->HasItem(p.item, 0, 1) && CombatExperience() < p.limit) {
      // snprintf cuts a long item name to the buffer and keeps the text terminated.
      char text[96];
      std::snprintf(text, sizeof text, "你身上有%s 无法攻击别人", ItemName(p.item).c_str());
      return PanelNotice(text);
    }
  }
  // The cursor is read when the pick lands, not when it starts. It begins as 10, which is enough
  // for NPCs of other schools, while men are attacked only if it has become 2 by then.
  BeginPanelPick(10, [] { PkPicked(CursorKind()); });
}

void StartChallenge() {
  if (ReservedRoleId() || RefusedChallengeScene()) return;
  if (!OwnManDuelable()) return PanelNotice("目前无法攻击别人");
  if (CheckMapRestriction(SceneMap(), 7)) return;
  BeginPanelPick(1, [] { ChallengeMan(PickedUnderMouse()); });
}

// Lines count from 1 in the order OfferSpar adds them. The near way picks a man on the scene, the
// far way asks for his name; other values do nothing.
void ChooseSparWay(int32_t line) {
  if (line == 1) {
    BeginPanelPick(1, [] { SparPicked(CursorKind()); });
  } else if (line == 2 && TextInputForm) {
    TextInputForm->AskText("请输入对方姓名", SparNameEntered);
  }
}

void OfferSpar() {
  const uint16_t map = SceneMap();
  if (ConferenceScene(map)) return PanelNotice("武林大会中无法切磋");
  if (RestrictedScene(map)) return PanelNotice("此场景不能使用此指令");
  if (CheckMapRestriction(map, 2) || ReservedRoleId()) return;
  if (!SelectionList) return;
  TVorn_Form& list = *SelectionList;
  list.SetBounds(300, 200, 194, 133);
  list.BackPictureName = "add009";
  list.Title = "请选择要切磋的方式";
  list.TitleColor = 0x001F;
  list.LineColor = 0x0841;
  list.LineLeft = 25;
  list.AddLine("1.近距离切磋");
  list.AddLine("2.远距离切磋");
  // The handler is set before the list is shown, so a choice finds ChooseSparWay in place.
  list.OnChoose = ChooseSparWay;
  list.ShowTextRows(56, 30);
}

// Command 2005 picks with cursor 31 and 2006 with cursor 6; JoinBattle later tells the multi-side
// join from the plain one by that cursor alone.
void StartJoin(int32_t command) {
  if (ReservedManId()) return;
  const uint16_t map = SceneMap();
  if (ConferenceScene(map)) {
    return PanelNotice(command == 2005 ? "武林大会中无法交战" : "武林大会中无法参战");
  }
  if (HeadquartersScene(map)) return PanelNotice("总坛内无法战斗");
  if (HomeScene(map)) return PanelNotice("玩家的家内无法战斗");
  BeginPanelPick(command == 2005 ? 31 : 6, [] { JoinPicked(CursorKind()); });
}

void StartWatch() {
  const uint16_t map = SceneMap();
  // Role ids up to 400 skip the headquarters and home refusals and may watch there; the restricted
  // scene test below applies to them too.
  if (OwnRoleId() > 400) {
    if (HeadquartersScene(map)) return PanelNotice("总坛内无法战斗");
    if (HomeScene(map)) return PanelNotice("玩家的家内无法战斗");
  }
  if (RestrictedScene(map)) return PanelNotice("此场景不能使用此指令");
  BeginPanelPick(12, [] { JoinPicked(CursorKind()); });
}

}  // namespace

// The first three maps count as inns in either mode. With wide set five more are added, so 1310 is
// an inn for PkMan but not for PkCarriage.
bool InnScene(uint16_t map, bool wide) {
  if (map == 1309 || map == 3309 || map == 3320) return true;
  return wide && (map == 1310 || map == 2822 || map == 2823 || map == 3310 || map == 3321);
}

void PkPicked(int32_t cursor) {
  const PickedObject picked = PickedUnderMouse();
  if (picked.kind == PickedObject::kNone) return;
  if (SceneMap() == 66) return PanelNotice("港口禁止战斗");
  switch (picked.kind) {
    case PickedObject::kNpc:
      return PkNpc(*picked.npc(), cursor);
    case PickedObject::kMonster:
      return Reach<MenPort>().FightMonster(picked.object);
    case PickedObject::kCarriage:
      return PkCarriage(*picked.carriage());
    case PickedObject::kMan:
      // Clicking a man with another cursor does nothing and gives no notice, unlike the NPC
      // branch, which hands the cursor on.
      if (cursor == 2) PkMan(*picked.man());
      return;
    default:
      return;
  }
}

// The request takes one of three forms: cursor 105 sends the target through the command form
// value, a party leader sends a party request, and a man without a party goes to InviteSingleSpar.
void SparPicked(int32_t cursor) {
  const Twb_Man* man = PickedUnderMouse().man();
  if (!man) return;
  const int32_t target = man->GetAttackTargetId();
  if (target == -1 || target == OwnManId()) return;
  if (IsMerchantKind(man->GetRoleKind())) return PanelNotice("无法与商人进行切磋");
  // The state is cleared only once the target has passed the checks, so a refused pick leaves it
  // alone. The cursor 105 branch then sets it to 2.
  Panel().sparState = 0;
  const OwnParty party = OwnPartyOf();
  if (cursor == 105) {
    if (party.inParty) return;
    Panel().sparState = 2;
    AskSparWait(2, "等待对方回应中，需扣除一张比武帖", 70);
    if (MsgSender) SendCommandFormValue(target);
    Reach<ShellPort>().SetSparWaiting();
    return;
  }
  if (party.inParty) {
    if (!party.leader) return PanelNotice("你不是队长");
    if (party.members <= 0) return PanelNotice("人数不对");
    AskSparWait(1, "等待对方回应中", 100);
    SendSparRequest(23, target);
    Reach<ShellPort>().SetSparWaiting();
    return;
  }
  if (SceneMap() == 2807 && !(wb_Role1 && wb_Role1->HasItem(37840, 0, 1))) {
    // This opens the waiting window just to show the text; no request goes out on this path.
    AskSparWait(kSparNothingSent, "没有生死帖，无法进行生死擂台赛", 70);
    return;
  }
  InviteSingleSpar(target);
}

// The cursor may have changed since the pick began, so a join or watch pick can end as a challenge
// (1) or a PK (2).
void JoinPicked(int32_t cursor) {
  switch (cursor) {
    case 1:
      return ChallengeMan(PickedUnderMouse());
    case 2:
      return PkPicked(cursor);
    case 6:
    case 12:
    case 31:
      return JoinBattle(PickedUnderMouse(), cursor);
    default:
      return;
  }
}

void RunFightCommand(Twb_CommandForm& panel, int32_t command) {
  switch (command) {
    case 2000:
      return StartPk();
    case 2001:
      // Cursor 6 is shared with joining a battle, but the continuation given here decides what the
      // click does. It holds the panel by reference, so the panel must outlive the pick.
      BeginPanelPick(6, [&panel] { Evaluate(panel); });
      return;
    case 2002:
      return CallForHelp(panel);
    case 2003:
      return StartChallenge();
    case 2004:
      return OfferSpar();
    case 2005:
    case 2006:
      return StartJoin(command);
    case 2007:
      return StartWatch();
    default:
      return;
  }
}
