// The party and social commands of the action page, and the answer to a party invitation.
#include "net/request_bytes.h"
#include "net/requests_recreation.h"
#include "net/requests_role.h"
#include "platform/files.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_rules.h"

namespace {

constexpr const char* kBeggarCursor = "cursor\\cur48_01.ani";
constexpr int32_t kBeggarCursorKind = 45;

bool OnHorse() {
  return Reach<ShellPort>().World().onHorse;
}

// Jing or shen below a fifth of its maximum.
bool RefusedForSpirit() {
  // Multiplying by five avoids a rounded division: with a maximum of 100, a value of 19 is refused
  // (95 < 100) and 20 passes. The comma shows the notice and then yields true. Jing is tested
  // first, so one notice appears even when both are low. Without a role nothing is refused.
  if (!wb_Role1) return false;
  if (wb_Role1->jing * 5 < wb_Role1->jingMax) return PanelNotice("精不足"), true;
  if (wb_Role1->shen * 5 < wb_Role1->shenMax) return PanelNotice("神不足"), true;
  return false;
}

void FormParty() {
  if (OnHorse()) return PanelNotice("骑马不可组队");
  const uint16_t map = SceneMap();
  if (RestrictedScene(map)) return PanelNotice("此场景不能使用此指令");
  // Being in a party is refused in any scene two lines below; this test comes earlier so that a
  // home scene gets its own notice.
  if (HomeScene(map) && OwnPartyOf().inParty) return PanelNotice("玩家的家无法组队");
  if (CheckMapRestriction(map, 0) || ReservedRoleId()) return;
  if (OwnPartyOf().inParty) return PanelNotice("无法组队");
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入队伍名称", [](bool ok, const std::string& name) {
    // The cart is tested when the name is entered, since the player may have boarded one while the
    // box was open. In that case the name is dropped without a notice.
    if (ok && !(wb_Role1 && wb_Role1->FGetOnCartID != 0) && RoleSender())
      RoleSender()->SendPartyName(name);
  });
}

void InvitePicked() {
  const Twb_Man* man = PickedUnderMouse().man();
  // An empty pick and ids in the range 100 to 400 are dropped silently.
  if (!man || InRangeOf(man->Id(), 100, 400)) return;
  // The character manager takes into a party only a man within the own man's reach.
  if (man->IsOwnMan() || (man->player && man->player->partyId != 0) ||
      !ManManager->CanReachManObject(man)) {
    return PanelNotice("所选对象无法加入队伍");
  }
  if (auto* sender = RoleSender()) sender->SendPartyPickOutsider(man->Id());
}

void RecruitToParty() {
  if (ReservedManId()) return;
  if (OnHorse()) return PanelNotice("骑马不可组队");
  if (RestrictedScene(SceneMap())) return PanelNotice("此场景不能使用此指令");
  if (!OwnPartyOf().leader) return PanelNotice("你不是队长");
  if (CheckMapRestriction(SceneMap(), 0)) return;
  // The leader, horse and scene rules are checked before the pick starts. The callback runs later
  // and reads for itself what lies under the mouse.
  BeginPanelPick(6, InvitePicked);
}

void ExpelPicked() {
  const Twb_Man* man = PickedUnderMouse().man();
  if (!man) return;
  const Twb_Man* own = GetOwnMan();
  const int16_t ownParty = own && own->player ? own->player->partyId : 0;
  if (man->IsOwnMan() || !man->player || man->player->partyId != ownParty) {
    return PanelNotice("所选对象无法加入队伍");
  }
  if (auto* sender = RoleSender()) sender->SendPartyPickMember(man->Id());
}

void Expel() {
  if (ReservedManId()) return;
  if (OnHorse()) return PanelNotice("骑马不可组队");
  if (!OwnPartyOf().leader) return PanelNotice("你不是队长");
  BeginPanelPick(6, ExpelPicked);
}

// Serves 2011 with anyScene true and 2012 with false. A leader disbands the party through either,
// though 2012 is refused in scene mode 4. An ordinary member leaves through 2011 alone; for him
// 2012 sends nothing.
void LeaveParty(bool anyScene) {
  if (ReservedManId() || Reach<ShellPort>().World().partyDiceTable) return;
  const OwnParty party = OwnPartyOf();
  if (!party.inParty) return;
  if (!anyScene && SceneMode() == 4) return;
  if (!RoleSender()) return;
  if (party.leader) {
    RoleSender()->SendDisbandParty();
  } else if (anyScene) {
    RoleSender()->SendLeaveParty();
  }
}

// The NPC waits in the panel: a failed intimidation makes him fight.
void IntimidatePicked() {
  const Twb_NPC* npc = PickedUnderMouse().npc();
  if (!npc) return;
  // Stored before the request goes out, so the NPC's number and object id are already in place
  // when an answer arrives.
  Panel().pendingValue = npc->NpcNo;
  Panel().pendingArg = npc->ObjectId;
  if (auto* sender = RoleSender()) sender->SendNpcPick(npc->NpcNo);
}

// The fixed obstacles (scene, school 32) are tested before the passing ones (jing, shen, party),
// and the first that applies gives the notice.
void Intimidate() {
  if (ReservedManId()) return;
  const uint16_t map = SceneMap();
  if (HeadquartersScene(map)) return PanelNotice("总坛内无法威吓");
  if (HomeScene(map)) return PanelNotice("玩家的家内无法威吓");
  if (PanelOwnSchool() != 32) return PanelNotice("你不具备此项技能");
  if (RefusedForSpirit()) return;
  if (OwnPartyOf().inParty) return PanelNotice("组队不能威吓");
  BeginPanelPick(6, IntimidatePicked);
}

void CatchPublicEnemy() {
  if (ReservedRoleId()) return;
  const uint16_t map = SceneMap();
  // Tested ahead of the special-scene list so that this map gets its own notice.
  if (map == 2700) return PanelNotice("比武场内只能切磋");
  if (map == 64 || InRangeOf(map, 1706, 1721) || map == 1744 || InRangeOf(map, 6460, 6462) ||
      map == 17108) {
    return PanelNotice("特殊场景不能使用此指令");
  }
  if (IsJailMap(map)) return PanelNotice("监狱内无法战斗");
  const Twb_Man* own = GetOwnMan();
  // A missing own man counts as unable to fight.
  if (!own || !own->IsDuelable()) return PanelNotice("目前无法攻击别人");
  if (CheckMapRestriction(map, 6)) return;
  BeginPanelPick(10, [] { Reach<ShellPort>().OpenPanelWindow(PanelWindow::kPublicEnemyPick, 0); });
}

// Begging and alms: the beggar's cursor and a pick of an NPC below 40001.
void AskNpcs(uint8_t code, bool almsRule) {
  if (Cursor) Cursor->LoadCursorFile(0, kBeggarCursorKind, kBeggarCursor);
  // The lambda copies code and almsRule because it runs after AskNpcs has returned.
  BeginPanelPick(kBeggarCursorKind, [code, almsRule] {
    const Twb_NPC* npc = PickedUnderMouse().npc();
    if (!npc) return;
    // The school rule applies to command 2020, which passes true; 2015 passes false and skips it.
    if (almsRule && InRangeOf(npc->School, 10, 37)) return PanelNotice("你找错对象了");
    // The message is the command's code followed by the NPC number. NPC 40000 is asked; 40001 and
    // above get neither a request nor a notice.
    if (npc->NpcNo < 40001) PanelSend(RequestBytes(code).Int(npc->NpcNo).str());
  });
}

void Recreation() {
  if (ReservedManId()) return;
  const OwnParty party = OwnPartyOf();
  // A leader whose member count is 0 is refused with the same notice as a man who does not lead.
  if (!party.leader || party.members <= 0) return PanelNotice("非队长或无队员");
  const Twb_Man* own = GetOwnMan();
  // The status is tested where an own man exists; without one, the scene mode alone decides.
  if (SceneMode() == 2 || (own && own->StatusKind() != 0))
    return PanelNotice("目前无法进行康乐活动");
  if (auto* sender = RecreationSender()) sender->SendDiceCommand(2);
}

}  // namespace

void RunPartyCommand(Twb_CommandForm&, int32_t command) {
  switch (command) {
    case 2008:
      return FormParty();
    case 2009:
      return RecruitToParty();
    case 2010:
      return Expel();
    case 2011:
      return LeaveParty(true);
    case 2012:
      return LeaveParty(false);
    case 2013:
      return Intimidate();
    case 2014:
      return CatchPublicEnemy();
    case 2015:
      if (ReservedManId()) return;
      if (PanelOwnSchool() != 26) return PanelNotice("非丐帮");
      return AskNpcs(143, false);
    case 2016:
      return Recreation();
    case 2020:
      if (ReservedManId()) return;
      if (PanelOwnSchool() != 10) return PanelNotice("非少林弟子");
      // This command needs enough jing and shen, which 2015 does not ask for. The test runs before
      // the cursor changes, so a refusal leaves the cursor alone.
      if (RefusedForSpirit()) return;
      return AskNpcs(154, true);
    default:
      return;
  }
}

// Sends 1 to accept and 0 to decline. Without a sender it returns at once, with no notice either.
void AnswerPartyInvitation(bool confirmed, int32_t inviterId) {
  if (!RoleSender()) return;
  if (!confirmed) return RoleSender()->SendPartyRequest(0, inviterId);
  if (OnHorse()) {
    // Being on horseback turns a yes into the same refusal that a declined box sends, and the
    // player is then told why.
    RoleSender()->SendPartyRequest(0, inviterId);
    return PanelNotice("骑马不可组队");
  }
  // With a busy inviter neither answer is sent, and the martial-art study window stays as it is.
  if (Reach<MenPort>().InviterBusy(inviterId)) return;
  RoleSender()->SendPartyRequest(1, inviterId);
  // Reached after an acceptance alone, so declining does not disturb a study in progress.
  Reach<SkillsPort>().CloseMartialStudyWindow();
}
