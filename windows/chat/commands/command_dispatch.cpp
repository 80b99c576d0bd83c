// The dispatcher of the command panel: the number mapped onto its command, the common refusals
// in their order, then the command's action; and the helpers the action files share.
#include <algorithm>

#include "base/now_time.h"
#include "net/msg_sender.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/chat/mail/mail_commands.h"
#include "windows/chat/mail/mail_widgets.h"
#include "world/men/followers/car.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/jail_maps.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kPrisonMap = 1802;
constexpr int16_t kUnconsciousInjury = 70;
constexpr size_t kInjuryCondition = 9;
constexpr size_t kVisibleLimit = 251;

struct NumberRange {
  int32_t low, high;
};

bool InAnyRange(int32_t value, std::initializer_list<NumberRange> ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [value](const NumberRange& r) { return value >= r.low && value <= r.high; });
}

// Step 6: the windows and scene modes that silence every command but a few.
bool BusyElsewhere(int32_t command) {
  const bool notCycle = command != 1010;
  if (MenuHandler && MenuHandler->Modal && notCycle) return true;
  if (command >= 1008 && notCycle && Reach<ShellPort>().World().amusementHall) return true;
  if (Reach<ChatPort>().Window(GameWindow::kPracticeWindow) && notCycle && command != 2024)
    return true;
  const int32_t mode = SceneMode();
  return mode == 10 || (command >= 1008 && notCycle && mode == 3);
}

bool PassesInBattle(int32_t command) {
  return InAnyRange(command, {{1000, 1007}, {1010, 1010}, {2002, 2003}, {3002, 3002}});
}

bool RefusedOnVehicle(int32_t command) {
  if (!wb_Role1 || wb_Role1->FGetOnCartID == 0) return false;
  const bool refused = (command >= 1011 && command <= 3999 && command != 2001 && command != 2011 &&
                        command != 2012 && command != 2017) ||
                       (command >= 5001 && command <= 7999);
  if (!refused) return false;
  const int32_t ride = wb_Role1->FGetOnCartID / 100;
  PanelNotice(ride == 5 || ride == 6 ? "在渡轮上，不得执行本指令" : "在马车上，不得执行本指令");
  return true;
}

bool RefusedInJail(int32_t command) {
  if (!IsJailMap(OwnManMap())) return false;
  switch (command) {
    case 2000:
      PanelNotice("被关在监狱内的玩家，不可使用战斗指令");
      return true;
    case 2014:
      PanelNotice("被关在监狱内的玩家，不可使用抓拿公敌指令");
      return true;
    case 8002:
      PanelNotice("被关在监狱内的玩家，不可使用拍卖指令");
      return true;
    case 8004:
      PanelNotice("被关在监狱内的玩家，不可使用安全交易指令");
      return true;
    default:
      return false;
  }
}

bool SilencedOnMatchServer(int32_t command) {
  if (!MatchServerChatMode()) return false;
  // On map 15049 the party commands 2008 to 2012 stay usable.
  const int32_t actionLow = OwnManMap() == 15049 ? 2013 : 2008;
  return InAnyRange(command, {{1003, 1004},
                              {1006, 1006},
                              {1008, 1009},
                              {1012, 1012},
                              {2000, 2000},
                              {2003, 2006},
                              {actionLow, 2025},
                              {3004, 3006},
                              {3009, 3011},
                              {5000, 5028}});
}

void RunAction(Twb_CommandForm& panel, int32_t command) {
  if (RunContactCommand(command)) return;
  if (command >= 1000 && command <= 1012) return RunTalkCommand(command);
  if (command >= 2000 && command <= 2007) return RunFightCommand(panel, command);
  if ((command >= 2008 && command <= 2016) || command == 2020)
    return RunPartyCommand(panel, command);
  if (command >= 2017 && command <= 2037) return RunCompanionCommand(command);
  if (command >= 3000 && command <= 3017) return RunInnerCommand(panel, command);
  if (command >= 4000 && command <= 4025) return RunEmoteCommand(panel, command);
  if (command >= 5000 && command <= 5028) return RunOrgCommand(panel, command);
  if (command >= 8000 && command <= 8037) return RunSystemCommand(command);
}

}  // namespace

void Twb_CommandForm::ButtonClicked(int32_t number) {
  const PanelWorld world = Reach<ShellPort>().World();
  if (world.quizWindow || (wb_Role1 && wb_Role1->itemUse.quizFlag == 1)) {
    return PanelNotice("「智力大挑战活动尚未结束」");
  }
  if (world.famousFightWindow) return;
  const int32_t command = MapCommandNumber(number);
  if (command < 0) return;
  const uint16_t scene = SceneMap();
  if (InAnyRange(scene, {{1741, 1743}, {6457, 6457}, {15904, 15933}, {15935, 15949}})) {
    return PanelNotice("特殊场景不能使用此指令");
  }
  if (scene == 17004 || (scene >= 17011 && scene <= 17090)) return;
  if (const Twb_Man* own = GetOwnMan(); own && own->actionState == 4) {
    return PanelNotice("轻功跳跃中,不得使用此指令");
  }
  if (BusyElsewhere(command)) return;
  if (wb_Role1 && !wb_Role1->CanSendRequest()) return;
  if (SceneMode() == 2 && !PassesInBattle(command)) return PanelNotice("战斗中，不得执行本指令");
  if (((command >= 1011 && command <= 4024) || command == 8000) && OwnRoleUnconscious()) {
    return PanelNotice("昏迷中......");
  }
  if (RefusedOnVehicle(command) || RefusedInJail(command)) return;
  if (OwnManMap() == kPrisonMap && command != 1008 && command != 2023 && command != 2024 &&
      command != 5003 && command != 8008 && command != 8011) {
    return PanelNotice("狱中不能使用任何指令");
  }
  StudyingFromMaster = MasterTeaching = false;
  if (const Twb_Man* own = GetOwnMan();
      own && IsMerchantKind(own->GetRoleKind()) &&
      InAnyRange(command, {{1005, 1005}, {2000, 2016}, {2019, 2020}, {3000, 3011}, {8000, 8000}})) {
    return PanelNotice("商人,不能使用此指令");
  }
  if (SilencedOnMatchServer(command)) return;
  RunAction(*this, command);
}

// ---- Helpers ----

void PanelNotice(const std::string& text) {
  ShowNotice(text);
}

uint16_t PanelOwnSchool() {
  return wb_Role1 ? wb_Role1->GetSchool() : 0;
}

void PanelSend(const std::string& request) {
  if (MsgSender) MsgSender->SendRaw(request);
}

int32_t OwnManId() {
  const Twb_Man* own = GetOwnMan();
  return own ? own->Id() : 0;
}

uint16_t SceneMap() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

int32_t SceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

bool OwnRoleUnconscious() {
  return wb_Role1 && wb_Role1->conditions[kInjuryCondition] > kUnconsciousInjury;
}

bool InRangeOf(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

bool ReservedManId() {
  return InRangeOf(OwnManId(), 71, 400);
}

bool ReservedRoleId() {
  return InRangeOf(OwnRoleId(), 100, 300);
}

bool RestrictedScene(uint16_t map) {
  return InAnyRange(map, {{1206, 1206},
                          {2106, 2106},
                          {2206, 2206},
                          {2446, 2446},
                          {2505, 2505},
                          {3102, 3102},
                          {4103, 4103},
                          {4306, 4306},
                          {4385, 4385},
                          {5102, 5102},
                          {5202, 5202},
                          {6460, 6462},
                          {17108, 17108}});
}

bool ConferenceScene(uint16_t map) {
  return map == 64 || map == 1744 || map == 1755;
}

bool HeadquartersScene(uint16_t map) {
  return InAnyRange(map, {{9601, 9613}, {9701, 9705}, {9711, 9713}});
}

bool HomeScene(uint16_t map) {
  return InAnyRange(map, {{21000, 21009}, {22000, 22006}, {23001, 24500}});
}

OwnParty OwnPartyOf() {
  OwnParty party;
  const Twb_Man* own = GetOwnMan();
  if (!own || !own->player || own->player->partyId == 0) return party;
  party.inParty = true;
  if (!PartyManager) return party;
  const Twb_Party* group =
      PartyManager->GetParty(PartyManager->GetIndexById(uint16_t(own->player->partyId)));
  if (!group) return party;
  party.leader = group->leader && group->leader->id == own->Id();
  party.members = group->memberCount;
  party.firstMember = group->members[0] ? group->members[0]->id : 0;
  return party;
}

std::vector<int32_t> VisibleManIds() {
  std::vector<int32_t> ids = ManManager ? ManManager->GetVisibleManIds() : std::vector<int32_t>();
  if (ids.size() > kVisibleLimit) ids.resize(kVisibleLimit);
  return ids;
}

Twb_Man* PickedObject::man() const {
  return kind == kMan ? static_cast<Twb_Man*>(object) : nullptr;
}

Twb_NPC* PickedObject::npc() const {
  return kind == kNpc ? static_cast<Twb_NPC*>(object) : nullptr;
}

Twb_Car* PickedObject::carriage() const {
  return kind == kCarriage ? static_cast<Twb_Car*>(object) : nullptr;
}

PickedObject PickedUnderMouse() {
  PickedObject picked;
  if (!MenuHandler || MenuHandler->MouseOverWidget()) return picked;
  picked.object = MenuHandler->MouseOverObject();
  if (!picked.object) return picked;
  switch (Reach<ScenePort>().SceneObjectKindOf(picked.object)) {
    case SceneObjectKind::kMan:
      picked.kind = PickedObject::kMan;
      break;
    case SceneObjectKind::kNpc:
      picked.kind = PickedObject::kNpc;
      break;
    case SceneObjectKind::kCarriage:
      picked.kind = PickedObject::kCarriage;
      break;
    case SceneObjectKind::kMonster:
      picked.kind = PickedObject::kMonster;
      break;
    default:
      picked.kind = PickedObject::kOther;
      break;
  }
  return picked;
}

void BeginPanelPick(int32_t cursorKind, std::function<void()> continuation) {
  if (!Cursor) return;
  Cursor->SetCursorKind(cursorKind);
  Cursor->BeginTargetPick([run = std::move(continuation)](int32_t, TShiftState) { run(); });
}

int32_t CursorKind() {
  return Cursor ? Cursor->Kind : 0;
}

void EndPick() {
  if (Cursor) Cursor->CancelCarry();
}

void StartFight(int32_t target, uint16_t secondWord, const FightSetup& setup) {
  if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
  if (!SceneCtrl) return;
  int32_t fighter = target;
  // Every fight of the panel is set up at the own man's place (the first byte 1).
  SceneCtrl->StartBattleAt(fighter, 1, setup.s2, setup.targetIsMan, setup.s3, setup.battleType);
  SceneCtrl->SendBattleRequest(fighter, 0, secondWord);
}
