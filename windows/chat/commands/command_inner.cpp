// The inner-power page (inner force, practice, the inner-power and use-force windows, rapport,
// the life-and-death talismans and self-castration) and the emote page.
#include "base/now_time.h"
#include "gfx/text_setting.h"
#include "net/requests_mail.h"
#include "net/requests_services.h"
#include "net/requests_work.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The test refuses at or below this value, so the next practice is accepted from 5000 ms on.
constexpr uint32_t kForceGapMs = 4999;
constexpr uint16_t kNoPracticeMap = 10718;

// A cursor other than 0 means something else has hold of it, such as a running pick; practice and
// the use of force are refused without a notice.
bool SpecialCursor() {
  return CursorKind() != 0;
}

bool SceneBusy() {
  return SceneCtrl && SceneCtrl->effectBusy;
}

uint16_t ChosenInnerArt() {
  return Reach<ShellPort>().World().innerArt;
}

void PractiseForce(Twb_CommandForm& panel) {
  if (ReservedManId() || SpecialCursor() || SceneBusy() || !wb_Role1) return;
  if (wb_NowTime - panel.LastForceTime <= kForceGapMs) return;
  const Twb_Role& role = *wb_Role1;
  if (ChosenInnerArt() == 0) return PanelNotice("请在武功灯笼先指定使用内功");
  if (SceneMode() == 2 || SceneMode() == 3) return PanelNotice("战斗中不得执行本指令");
  if (role.qi < 12) return PanelNotice("气不足");
  // A maximum of 0 gives a ratio of 0, which avoids the division and ends in the refusal below.
  // With a maximum of 100, 49 is refused and 50 passes.
  const double jing = role.jingMax ? double(role.jing) / role.jingMax : 0;
  const double shen = role.shenMax ? double(role.shen) / role.shenMax : 0;
  if (jing < 0.5 || shen < 0.5) return PanelNotice("精或神比例不足");
  if (!Reach<ShellPort>().World().basicInnerPower) return PanelNotice("基本内功不足");
  // The time is stored after all the checks, so a refused attempt does not start the waiting gap.
  panel.LastForceTime = wb_NowTime;
  if (auto* sender = WorkSender()) sender->SendUseForce(1);
}

void Practise() {
  if (OwnManMap() == kNoPracticeMap) return PanelNotice("此场景不得执行本指令！");
  if (ReservedManId()) return;
  if (OwnManMap() == 1802) return PanelNotice("此处无法修练武功");
  if (SpecialCursor() || SceneBusy()) return;
  // A role with the third rebirth done gets the automatic practice window in place of the ordinary
  // one.
  const bool third = wb_Role1 && wb_Role1->thirdRebirthDone;
  Reach<ShellPort>().OpenPanelWindow(third ? PanelWindow::kAutoPractice : PanelWindow::kPractice,
                                     0);
}

void UseForce() {
  if (ReservedManId() || SpecialCursor() || SceneBusy()) return;
  if (wb_Role1 && wb_Role1->innerForce < 20) return PanelNotice("内力需20点以上");
  if (ChosenInnerArt() == 0) return PanelNotice("请在武功灯笼先指定使用内功");
  // The window is opened only when it is not open yet; a repeated command leaves it as it is.
  if (!Reach<ShellPort>().World().useForceOpen)
    Reach<ShellPort>().OpenPanelWindow(PanelWindow::kUseForce, 0);
}

void Rapport() {
  if (ReservedManId()) return;
  BeginPanelPick(7, [] {
    const Twb_Man* man = PickedUnderMouse().man();
    // The man is tested when he is clicked: he must be another man, with status 0, outside any
    // group and not busy. Otherwise the click does nothing and no notice appears.
    if (!man || man->IsOwnMan() || man->StatusKind() != 0 || man->groupId != 0 || man->Busy()) {
      return;
    }
    if (auto* sender = MailSender()) sender->SendPartnerPick(1, man->Id());
  });
}

// The talisman skills: 3607 or 3616 for the cold talisman, 1331 or 1337 for the dark-ice one.
bool HasTalismanSkill(bool darkIce) {
  if (!wb_Role1) return false;
  const uint16_t a = darkIce ? 1331 : 3607, b = darkIce ? 1337 : 3616;
  if (wb_Role1->CheckSkillLevel(a, 60, 2) || wb_Role1->CheckSkillLevel(b, 60, 2)) return true;
  PanelNotice(darkIce ? "北冥逍遥掌等级不足" : "天山六阳掌等级不足");
  return false;
}

// The throw is carried on by the scene after the cursor is loaded, not by a panel pick. Making
// needs 30 inner force, removing needs 40.
void MakeTalisman(bool darkIce) {
  if (ReservedManId() || !HasTalismanSkill(darkIce)) return;
  if (wb_Role1 && wb_Role1->innerForce < 30) return PanelNotice("内力不足");
  if (Cursor) Cursor->LoadCursorFile(0, darkIce ? 41 : 40, "cursor\\cur31_02.ani");
  Reach<ScenePort>().StartTalismanThrow();
}

// The reserved-man test is left to RunInnerCommand, while MakeTalisman does it itself.
void RemoveTalisman(bool darkIce) {
  if (!HasTalismanSkill(darkIce)) return;
  if (wb_Role1 && wb_Role1->innerForce < 40) return PanelNotice("内力不足");
  BeginPanelPick(6, [darkIce] {
    if (darkIce) return Reach<HousingPort>().SecondSkillTargetPicked();
    Reach<HousingPort>().FirstSkillTargetPicked();
  });
}

// The emote's pick: aimed at the man under the mouse, or at no one.
void ShowEmote(int32_t emote) {
  const Twb_Man* man = PickedUnderMouse().man();
  const int32_t target = man ? man->Id() : 0;
  const std::vector<int32_t> viewers = VisibleManIds();
  Twb_Man* own = GetOwnMan();
  // The own man shows the emote at once unless he aimed it at himself. The request is sent in both
  // cases, with target 0 when no man was under the mouse.
  if (own && target != own->Id()) own->ShowEmotion(uint8_t(emote), target);
  if (auto* sender = ServiceSender()) sender->SendEmotion(target, uint8_t(emote), viewers);
}

}  // namespace

void RunInnerCommand(Twb_CommandForm& panel, int32_t command) {
  switch (command) {
    case 3000:
      return PractiseForce(panel);
    case 3001:
      return Practise();
    case 3002:
      if (!ReservedManId()) Reach<ShellPort>().OpenPanelWindow(PanelWindow::kInnerPower, 0);
      return;
    case 3003:
      return UseForce();
    case 3004:
      return Rapport();
    case 3005:
      if (!OKCancelForm) return;
      OKCancelForm->Ask(0, "您确定要取消合体对象", [](bool ok, int32_t) {
        // The sender is fetched whatever the answer was, but the command goes out only on a yes
        // and with a sender present.
        if (auto* sender = MailSender(); ok && sender) sender->SendPartnerCommand(4);
      });
      return;
    case 3006:
      if (auto* sender = MailSender(); sender && !ReservedManId()) sender->SendPartnerCommand(3);
      return;
    case 3007:
    case 3009:
      return MakeTalisman(command == 3009);
    case 3008:
    case 3010:
      if (ReservedManId()) return;
      return RemoveTalisman(command == 3010);
    case 3011:
      if (ReservedManId()) return;
      // With setting 0, which the command panel treats as simplified text, the procedure runs
      // directly; otherwise the animation window opens first.
      if (TraditionalTextSetting == 0) return CastrationProcedure();
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kCastrationAnim, 0);
    case 3012:
    case 3014:
    case 3017:
      return ExplainSchoolAction(command);
    default:
      return;
  }
}

// Checks sex and an earlier castration, then opens the information window; nothing is changed or
// sent here. Without a role both checks are skipped.
void CastrationProcedure() {
  if (wb_Role1 && wb_Role1->sex == 2) return PanelNotice("女生无法使用此功能");
  if (wb_Role1 && wb_Role1->castrated) return PanelNotice("你已自宫过了");
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kCastrationInfo, 0);
}

void RunEmoteCommand(Twb_CommandForm& panel, int32_t command) {
  // This number on the emote page starts no emote and leaves EmoteNumber unchanged.
  if (command == 4023) return;
  panel.EmoteNumber = command - 4000;
  // The number is copied into the continuation, 4005 giving emote 5, so a later change of
  // EmoteNumber does not alter a pick already running.
  BeginPanelPick(7, [emote = panel.EmoteNumber] { ShowEmote(emote); });
}
