/*
 * Runs the lists and mouse picks of the master and apprentice relation, from the master's menu to
 * the search for a master or a study teacher. A list click hands a line number, counted from 1, to
 * a handler, while a pick arms a callback that reads the man under the mouse. Choices needed by a
 * later step, such as the apprentice action or the master candidate, wait in the shared panel
 * values. Refusals appear as chat notices, and requests go out through a sender that may be null.
 */
#include "windows/skills/master_lists.h"

#include <algorithm>
#include <array>

#include "net/requests_masters.h"
#include "ui/kit_records.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kMasterListLeft = 280, kMasterListTop = 140, kMasterListWidth = 295,
                  kMasterListHeight = 326;
constexpr uint16_t kMasterTitleColour = 2113, kMasterLineColour = 31;
constexpr uint8_t kMasterTitleTop = 42, kMasterLineHeight = 20;
constexpr size_t kMostTaughtArts = 31;
constexpr uint16_t kFirstBasicArt = 8001, kLastBasicArt = 8015;
constexpr uint32_t kFameToExpel = 2000;
constexpr int32_t kMasterPickCursor = 6;
constexpr uint8_t kExpel = 1, kWarn = 2, kWithdrawWarning = 3;
constexpr const char* kMasterMenuLines[] = {"武功传授", "武功条件", "收徒",    "寄警告函",
                                            "取消警告", "开除徒弟", "徒弟查询"};

struct MapSpan {
  uint16_t low, high;
};
// Both ends of a span belong to it, and a single map is a span with equal ends. Map 8118 matches,
// 8119 lies in a gap and does not.
constexpr std::array<MapSpan, 9> kStudyMaps = {{{1309, 1321},
                                                {2804, 2804},
                                                {2822, 2833},
                                                {3309, 3317},
                                                {3320, 3321},
                                                {8107, 8118},
                                                {8120, 8124},
                                                {8126, 8131},
                                                {23000, 24999}}};

void MasterRefusal(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The look of the master's lists.
void LayMasterList(TVorn_Form& list, const char* title) {
  list.SetBounds(kMasterListLeft, kMasterListTop, kMasterListWidth, kMasterListHeight);
  list.BackPictureName = "cwugon2";
  list.Title = title;
  list.TitleColor = kMasterTitleColour;
  list.TitleTop = kMasterTitleTop;
  list.LineColor = kMasterLineColour;
}

void ShowMasterList(TVorn_Form& list) {
  list.ShowForm(2);
  list.SetLineHeight(kMasterLineHeight);
}

// The other man under the mouse at the pick's click; null for anything else.
Twb_Man* PickedOtherMan() {
  Twb_Man* man = PickedUnderMouse().man();
  return man && man->Id() != OwnManId() ? man : nullptr;
}

// A man without player data counts as sect 0, the same value as having no sect.
uint16_t SectOf(const Twb_Man& man) {
  return man.player ? man.player->sectId : 0;
}

// The disciple array is filled from the front and ends at the first id 0, so an empty first entry
// means there are no apprentices.
bool HasApprentices() {
  return wb_Role1 && wb_Role1->disciples[0].id != 0;
}

bool IsOwnApprentice(int32_t id) {
  if (!wb_Role1) return false;
  const auto& disciples = wb_Role1->disciples;
  for (const Disciple& d : disciples) {
    if (d.id == 0) return false;
    if (d.id == id) return true;
  }
  return false;
}

// The master's details, then the study request; the answer opens what the panel marked.
void AskAboutMaster(int32_t id) {
  if (!MasterSender()) return;
  MasterSender()->SendQueryPlayer(id);
  MasterSender()->SendMasterCommand6(id);
}

void ShowTeachingConditions(TVorn_Form& list) {
  LayMasterList(list, "传 授 武 功 学 习 条 件 设 定");
  list.OnChoose = ChooseTeachingCondition;
  const std::vector<TeachingArt> arts = Reach<SkillsPort>().TeachingArts();
  // Stops at the first empty name instead of skipping it, so that line n stays entry n - 1 when
  // ChooseTeachingCondition turns a click back into an art.
  for (size_t i = 0; i < arts.size() && i < kMostTaughtArts && !arts[i].name.empty(); ++i) {
    list.AddLine(arts[i].name);
  }
  ShowMasterList(list);
}

// Lines 4 to 6: the apprentice list once the role may act on its apprentices.
void OpenApprenticeAction(TVorn_Form& list, uint8_t action) {
  // Kept in the panel because the later click brings ApprenticeAction a line number and nothing
  // about which action was meant.
  Panel().apprenticeAction = action;
  const bool inSect = PanelOwnSchool() != 0;
  if (action != kExpel && !inSect) return MasterRefusal("你没有门派 无法使用此指令");
  if (!HasApprentices()) return MasterRefusal("你没有徒弟 无法使用此指令");
  // The fame limit binds only a role in a sect: with fame 1999 it is refused, with 2000 it passes,
  // and a role without a sect may expel at any fame.
  if (action == kExpel && inSect && (!wb_Role1 || wb_Role1->fame < kFameToExpel)) {
    return MasterRefusal("名声低于2000不能开除徒弟");
  }
  ShowApprenticeList(list, true);
}

}  // namespace

bool StudyMap(uint16_t map) {
  return std::any_of(kStudyMaps.begin(), kStudyMaps.end(),
                     [map](const MapSpan& s) { return map >= s.low && map <= s.high; });
}

void ShowMasterMenu(TVorn_Form& list) {
  LayMasterList(list, "为人师表");
  for (const char* line : kMasterMenuLines) list.AddLine(line);
  // The handler needs the list again because several menu lines refill this same list;
  // ShowTeachingConditions and the apprentice actions then put their own handler in its place.
  list.OnChoose = [&list](int32_t line) { MasterMenu(list, line); };
  list.ShowForm(1);
}

void MasterMenu(TVorn_Form& list, int32_t line) {
  switch (line) {
    case 1:
      // Without a sender just the query is dropped; the teaching window still opens.
      if (auto* sender = MasterSender()) sender->SendQueryPlayer(OwnManId());
      return Reach<SkillsPort>().OpenTeachingWindow();
    case 2:
      if (auto* sender = MasterSender()) sender->SendQueryPlayer(OwnManId());
      return ShowTeachingConditions(list);
    case 3:
      if (!Reach<SkillsPort>().TeachingSet())
        return MasterRefusal("你已经达到师父的条件 但你还没有设定武功传授");
      if (!Reach<ShellPort>().World().masterSwitch) return MasterRefusal("请先打开师徒关系开关");
      return BeginPanelPick(kMasterPickCursor, PickApprentice);
    case 4:
      return OpenApprenticeAction(list, kWarn);
    case 5:
      return OpenApprenticeAction(list, kWithdrawWarning);
    case 6:
      return OpenApprenticeAction(list, kExpel);
    case 7:
      ShowApprenticeList(list, false);
      list.HoverHighlight = false;
      return;
    default:
      return;
  }
}

void ShowApprenticeList(TVorn_Form& list, bool actions) {
  LayMasterList(list, "徒弟名单");
  if (actions) list.OnChoose = ApprenticeAction;
  if (wb_Role1) {
    for (const Disciple& d : wb_Role1->disciples) {
      if (d.id == 0) break;
      list.AddLine(d.name);
    }
  }
  ShowMasterList(list);
}

void ApprenticeAction(int32_t line) {
  // The line is checked against the whole array, and the id test below then rejects a line past
  // the last apprentice.
  if (!wb_Role1 || !MasterSender() || line < 1 || size_t(line) > wb_Role1->disciples.size()) return;
  const Disciple& apprentice = wb_Role1->disciples[size_t(line) - 1];
  if (apprentice.id == 0) return;
  // Expelling identifies the apprentice by id, while both warning commands send the name.
  switch (Panel().apprenticeAction) {
    case kExpel:
      return MasterSender()->SendDiscipleCommand9(apprentice.id);
    case kWarn:
      return MasterSender()->SendDiscipleCommand10(apprentice.name);
    case kWithdrawWarning:
      return MasterSender()->SendDiscipleCommand11(apprentice.name);
    default:
      return;
  }
}

void ChooseTeachingCondition(int32_t line) {
  // The arts are fetched afresh at the click, so the line is checked against the current count as
  // well as the 31 that can be shown.
  const std::vector<TeachingArt> arts = Reach<SkillsPort>().TeachingArts();
  if (line < 1 || size_t(line) > std::min(arts.size(), kMostTaughtArts)) return;
  const TeachingArt& art = arts[size_t(line) - 1];
  // Arts 8001 to 8015 keep the system's learning conditions, so no restriction window opens for
  // them.
  if (art.id >= kFirstBasicArt && art.id <= kLastBasicArt) {
    return MasterRefusal("基本武功学习条件比照系统设定");
  }
  Reach<SkillsPort>().OpenLearnRestriction(art.id, art.name);
}

void PickApprentice() {
  const Twb_Man* man = PickedOtherMan();
  if (!man) return;
  if (IsOwnApprentice(man->Id())) return MasterRefusal("他已经是你的徒弟了");
  if (IsMerchantKind(man->GetRoleKind())) return MasterRefusal("商人无法拜师");
  if (auto* sender = MasterSender()) sender->SendTakeMaster8(man->Id());
}

void ChooseMasterMethod(int32_t line) {
  if (line == 1) return BeginPanelPick(kMasterPickCursor, PickMasterTarget);
  if (line == 2 && TextInputForm) TextInputForm->AskText("请输入师父玩家的名字", AskMasterByName);
}

void PickMasterTarget() {
  const Twb_Man* man = PickedOtherMan();
  if (!man) return;
  // Stored before the queries go out, so the candidate is already known when an answer arrives.
  Panel().masterCandidate = man->Id();
  AskAboutMaster(man->Id());
}

// Counterpart of PickMasterTarget for a typed name: the player must be found online and must not
// be the own role, after which both ways continue alike.
void AskMasterByName(bool confirmed, const std::string& name) {
  if (!confirmed) return;
  KitPlayer player;
  if (!Reach<MenPort>().FindPlayerByName(name, player)) return MasterRefusal("此人目前不在线上");
  if (player.id == OwnManId()) return MasterRefusal("不能查询自己");
  Panel().masterCandidate = player.id;
  AskAboutMaster(player.id);
}

void BeginPickMaster() {
  BeginPanelPick(kMasterPickCursor, PickMasterForApprenticeship);
}

void PickMasterForApprenticeship() {
  const Twb_Man* man = PickedOtherMan();
  if (!man) return;
  const uint16_t ownSect = PanelOwnSchool();
  // A role without a sect may ask anyone; one with a sect may ask its own sect's members only.
  if (ownSect != 0 && SectOf(*man) != ownSect) return MasterRefusal("只能拜同门派的人为师");
  if (auto* sender = MasterSender()) sender->SendTakeMaster(man->Id());
}

void PickStudyTeacher() {
  const Twb_Man* man = PickedOtherMan();
  if (!man) return;
  Panel().studyPartner = 0;
  Panel().studyPartner = man->Id();
  if (SectOf(*man) != PanelOwnSchool()) return MasterRefusal("只能跟同门派的人学武消点");
  // A trainee may study with its own master alone, and is also refused when the role data is
  // missing, since the master's id cannot be compared then.
  if (Reach<SocietyPort>().OwnTrainee() && (!wb_Role1 || man->Id() != wb_Role1->masterId)) {
    return MasterRefusal("你是见习生只能跟师父学武消点");
  }
  if (!StudyMap(SceneMap())) return MasterRefusal("必须在家里面或各城镇内景才能向师父学武消点");
  // The own man is halted before the last checks, so he stops walking even when one of them ends
  // the attempt.
  if (Twb_Man* own = GetOwnMan()) own->StopAtCurrentPosition();
  if (OwnRoleUnconscious()) return MasterRefusal("昏迷中......");
  // An open study window or being in a party ends the attempt without a notice.
  if (Reach<SkillsPort>().StudyWindowOpen() || OwnPartyOf().inParty) return;
  // Marked before the request, because the answer is handled later and by then must find that
  // studying was meant.
  if (CommandForm) CommandForm->StudyingFromMaster = true;
  AskAboutMaster(man->Id());
}
