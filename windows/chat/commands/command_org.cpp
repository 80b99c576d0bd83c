// The organisation page: electing, founding, rules, diplomacy, ranks and titles, members,
// money, leaving and impeaching, the member and officer views, intelligence, donations, the
// headquarters layout and store, merging, dissolving and the buy-up price.
#include <cstdio>

#include "base/now_time.h"
#include "base/text_utils.h"
#include "net/requests_family_misc.h"
#include "net/requests_org.h"
#include "net/requests_services.h"
#include "net/requests_work.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_commands.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"

namespace {

// Minimum waits between requests. All three are measured from the same LastOrgRequestTime, so one
// kind delays the others: after a member view at 10000 ms, the rules command stays silent until
// 15000 and the layout command until 12000.
constexpr uint32_t kRulesGapMs = 5000, kViewGapMs = 1000, kLayoutGapMs = 2000;
constexpr int32_t kHeadquartersSlots = 8;
constexpr uint8_t kOrganisationNames = 1;  // the name-pick window's list of organisations

// Without a role the rank is 0, which fails both Leader() and Officer().
int32_t OwnRank() {
  return wb_Role1 ? wb_Role1->GetOrgRank() : 0;
}

uint16_t OwnOrgId() {
  return wb_Role1 ? wb_Role1->GetOrgId() : 0;
}

bool Leader() {
  return OwnRank() == 1;
}

bool Officer() {
  return OwnRank() >= 1 && OwnRank() <= 4;
}

// Empty without a manager or when the id has no organisation. Callers reject an empty name before
// comparing, so an empty result here does not match what the player typed.
std::string OwnOrgName() {
  if (!OrgManager) return {};
  const Twb_Organization* org = OrgManager->GetOrganisation(OrgManager->GetIndexById(OwnOrgId()));
  return org ? org->name : std::string();
}

// Whether `gap` ms passed since the last organisation request.
bool OrgGapPassed(const Twb_CommandForm& panel, uint32_t gap) {
  return wb_NowTime - panel.LastOrgRequestTime >= gap;
}

// Without the input form nothing is asked and the answer callback does not run.
void AskText(const std::string& prompt, TTextAnswer answer) {
  if (TextInputForm) TextInputForm->AskText(prompt, std::move(answer));
}

void AskNumber(const std::string& prompt, TNumberAnswer answer) {
  if (TextInputForm) TextInputForm->AskNumber(prompt, 0, std::move(answer));
}

// War, help and peace: the name checked trimmed, sent as typed.
void Diplomacy(uint8_t kind, const char* self, bool ok, const std::string& text) {
  if (!ok) return;
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty()) return PanelNotice("组织名字不能空白");
  if (trimmed == OwnOrgName()) return PanelNotice(self);
  if (auto* sender = OrgSender()) sender->SendOrgDiplomacy(kind, text);
  // Set for help and peace as well as for war, since all three kinds come through here.
  Panel().orgWarRequest = 1;
}

// The notice `self` is captured as a bare pointer and read when the player answers, after this
// function has returned. Callers must therefore pass a string literal or other text of static
// lifetime.
void AskDiplomacy(uint8_t kind, const char* prompt, const char* self) {
  if (!Leader()) return PanelNotice("非帮主");
  AskText(prompt,
          [kind, self](bool ok, const std::string& text) { Diplomacy(kind, self, ok, text); });
}

// Alliances are asked in the name-pick window with its organisation list; one such window at a
// time, so a second request while it is open does nothing.
void Alliance(bool end) {
  if (!Leader()) return PanelNotice("非帮主");
  if (ListTextInputForm) return;
  TVorn_TextInputForm& form = ListTextInputForm.Create(kOrganisationNames);
  if (MenuHandler) MenuHandler->AddForm(&form);
  form.AskText(end ? "请输入欲解除结盟的组织名字" : "请输入欲结盟的组织名字",
               [end](uint8_t ok, const std::string& text) {
                 if (!ok) return;
                 // Ending an alliance compares and sends the trimmed name; making one uses the
                 // text as typed.
                 const std::string name = end ? TrimBlanks(text) : text;
                 if (name.empty()) return PanelNotice("组织名字不能空白");
                 if (name == OwnOrgName()) {
                   // Naming the own organisation sends nothing in either case, but ending an
                   // alliance with it stays silent.
                   if (!end) PanelNotice("不能跟自己挡幅");
                   return;
                 }
                 // Codes 4 and 5 continue the numbering of Diplomacy(), which sends 1 to 3 through
                 // the same request.
                 if (auto* sender = OrgSender()) sender->SendOrgDiplomacy(end ? 5 : 4, name);
               });
}

// The conditions are tested in turn and the first that fails gives the one notice shown. Fame of
// exactly 150 and exactly 30 recommendations are enough.
void Found() {
  if (ReservedManId() || !wb_Role1) return;
  if (Leader()) return PanelNotice("你已经创立过");
  if (wb_Role1->fame < 150) return PanelNotice("名声要150以上");
  if (wb_Role1->orgRecommendCount < 30) {
    char text[48];
    // Shows how many are still needed: with 12 recommendations the notice says 18.
    std::snprintf(text, sizeof text, "举荐值尚少%d", 30 - int(wb_Role1->orgRecommendCount));
    return PanelNotice(text);
  }
  AskText("请输入组织的名称", OrgFound);
}

void Recommend() {
  if (ReservedManId() || !wb_Role1) return;
  if (wb_Role1->fame < 20) return PanelNotice("名声要20以上才能推举");
  AskText("请输入你要推举的人名字", OrgNominate);
}

void HandOver() {
  if (!Leader()) return PanelNotice("组织位阶是帮主才能让位");
  AskText("请输入让位给谁的名字", OrgHandOver);
}

void RecruitToOrganisation() {
  if (ReservedManId()) return;
  if (!Officer()) return PanelNotice("无权招收帮众");
  AskText("请输入要招收的帮众名字", OrgRecruit);
}

// `take` selects the rule, the prompt and the callback together. Withdrawing needs rank 1, while
// donating needs no more than membership.
void Money(bool take) {
  if (ReservedManId()) return;
  if (take && !Leader()) return PanelNotice("第一位阶才能领钱");
  if (!take && OwnOrgId() == 0) return PanelNotice("你不是组织成员");
  AskNumber(take ? "请输入要提钱的数目" : "请输入要捐钱的数目",
            take ? OrgDrawTreasury : OrgDonateTreasury);
}

// The time is stamped at the end, after the window was asked for, so an attempt refused by rank or
// scene does not start a new waiting period.
void LayOutHeadquarters(Twb_CommandForm& panel) {
  if (ReservedManId() || !OrgGapPassed(panel, kLayoutGapMs)) return;
  if (OwnOrgId() == 0) return PanelNotice("你未加入组织");
  if (OwnRank() != 1 && OwnRank() != 2) return PanelNotice("二阶以上才能布置");
  if (SceneMode() != 6) return PanelNotice("必须在总坛内才可布置");
  if (Cursor) Cursor->LoadCursorFile(0, 65, "cursor\\cur40_02.ani");
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kZoneLayout, 0);
  panel.LastOrgRequestTime = wb_NowTime;
}

void HeadquartersStore() {
  const uint16_t map = OwnManMap();
  // Integer division makes this accept maps 9600 to 9699 and 9700 to 9799, besides the single map
  // 2885.
  if (map / 100 != 96 && map / 100 != 97 && map != 2885) return PanelNotice("在总坛内才能查询");
  if (map == 2885) {
    Reach<ShellPort>().OpenPanelWindow(PanelWindow::kDepot, 0);
    // On map 2885 the depot window is asked for before the request goes out. The other maps open
    // nothing here and just send a request carrying the map number.
    if (auto* sender = MiscFamilySender()) sender->SendSeaZoneCommand(6);
    return;
  }
  if (auto* sender = WorkSender()) sender->SendComposeRequest(6, map);
}

void BuyUpPrice() {
  int32_t slot = -1;
  // The `slot < 0` test ends the search at the first slot held by the own organisation. Id 0 means
  // no organisation and is kept out, because it would match a slot whose entry is 0.
  for (int32_t i = 0; OrgManager && OwnOrgId() != 0 && i < kHeadquartersSlots && slot < 0; ++i) {
    if (OrgManager->territories[size_t(i)] == OwnOrgId()) slot = i;
  }
  if (slot < 0) return PanelNotice("未拥有总坛,或未升级,不能使用此指令");
  if (!Leader()) return PanelNotice("您不是帮主,无法使用此指令");
  const PanelWorld world = Reach<ShellPort>().World();
  // The shift binds tighter than the mask, so this reads the bit of the found slot: flags 4
  // (binary 100) with slot 2 give 1, with slot 1 give 0. A clear bit or a price window already
  // open ends the command without a notice.
  if ((world.hqUpgradeFlags >> slot & 1) != 0 && !world.priceWindowOpen) {
    Reach<ShellPort>().OpenPanelWindow(PanelWindow::kBuyUpPrice, slot);
  }
}

// Shows the notice itself when it returns false, so that a caller can simply return.
bool MemberOrNotice(const char* text) {
  if (OwnOrgId() != 0) return true;
  PanelNotice(text);
  return false;
}

}  // namespace

// The world state is copied once before the switch, so the window flags and play time tested below
// are those from the start of the command.
void RunOrgCommand(Twb_CommandForm& panel, int32_t command) {
  const PanelWorld world = Reach<ShellPort>().World();
  switch (command) {
    case 5000:
      return Recommend();
    case 5001:
      return Found();
    case 5002:
      // Both tests are silent and come before the rank test, so repeated clicks within five
      // seconds do not bring up the notice again after a request was sent.
      if (!OrgGapPassed(panel, kRulesGapMs) || world.ruleWindowOpen) return;
      if (!Leader()) return PanelNotice("第一位阶才能订立");
      if (auto* sender = ServiceSender()) sender->SendFlag36(5, 2);
      if (auto* sender = OrgSender()) sender->SendOrgCommand(3);
      panel.LastOrgRequestTime = wb_NowTime;
      return;
    case 5003:
      return HandOver();
    case 5004:
      if (ReservedManId()) return;
      return AskDiplomacy(
          1, "请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)",
          "不能跟自己宣战");
    case 5005:
      return AskDiplomacy(2, "请输入欲求援的组织名字(对方)", "不能跟自己求援");
    case 5006:
      return AskDiplomacy(3, "请输入欲谈和的组织名字", "不能跟自己谈和");
    case 5007:
      if (ReservedManId()) return;
      return Alliance(false);
    case 5008:
      return Alliance(true);
    case 5009:
    case 5012:
      if (ReservedManId()) return;
      if (!Leader())
        return PanelNotice(command == 5009 ? "第一位阶才能指定" : "第一位阶才能赠与封号");
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kRankNames, command == 5009 ? 2 : 1);
    case 5010:
    case 5015:
      // 5010 withdraws and 5015 donates.
      return Money(command == 5010);
    case 5013:
      return RecruitToOrganisation();
    case 5014:
      if (!Officer()) return PanelNotice("无权开除帮众");
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kExpelMembers, 0);
    case 5016:
      if (ReservedManId()) return;
      if (Leader()) return PanelNotice("帮主不能脱离组织");
      if (!MemberOrNotice("你未加入组织")) return;
      if (auto* sender = OrgSender()) sender->SendOrgCommand(1);
      return;
    case 5017:
      // 9600 for 200 hours makes 48 counts an hour, so 4800 would stand for 100 hours.
      if (world.playTime < 9600) return PanelNotice("上线时间未满200小时...");
      if (ReservedManId() || !MemberOrNotice("你未加入组织")) return;
      if (Leader()) return PanelNotice("帮主无罢免权");
      if (!OKCancelForm) return;
      // The vote waits for the player's OK. The sender is looked up inside the callback because it
      // may have changed by the time the box is answered.
      OKCancelForm->Ask(0, "你确定要罢免帮主？", [](bool ok, int32_t) {
        if (auto* sender = OrgSender(); ok && sender) sender->SendLeaderVote(1);
      });
      return;
    case 5018:
      if (!MemberOrNotice("你未加入组织")) return;
      if (Leader()) return PanelNotice("帮主无罢免权");
      // This vote, with value 2, goes out at once: it has neither the play-time condition nor the
      // confirmation of 5017.
      if (auto* sender = OrgSender()) sender->SendLeaderVote(2);
      return;
    case 5019:
    case 5021:
    case 5022:
      if (!OrgGapPassed(panel, kViewGapMs)) return;
      // 5019 and 5021 do nothing while their window is already open, and leave the request time
      // untouched. 5022 has no such test.
      if ((command == 5019 && world.onlineWindowOpen) ||
          (command == 5021 && world.officersWindowOpen)) {
        return;
      }
      if (!MemberOrNotice("你未加入组织")) return;
      if (auto* sender = OrgSender(); sender && command == 5019) sender->SendOrgCommand(4);
      if (auto* sender = OrgSender(); sender && command == 5021) {
        ServiceSender()->SendFlag36(5, 1);
        sender->SendOrgCommand(2);
      }
      if (auto* sender = ServiceSender(); sender && command == 5022) sender->SendPanel140();
      panel.LastOrgRequestTime = wb_NowTime;
      return;
    case 5020:
      if (!MemberOrNotice("你不属于任何组织,无法使用此功能")) return;
      if (!Officer()) return PanelNotice("你在组织里的位阶不够,无法使用此指令");
      if (auto* sender = OrgSender()) sender->SendExpelMember();
      return;
    case 5023:
      if (!MemberOrNotice("你未加入组织")) return;
      if (auto* sender = WorkSender()) sender->SendComposeRequest(1);
      return;
    case 5024:
      return LayOutHeadquarters(panel);
    case 5025:
      return HeadquartersStore();
    case 5026:
      if (ReservedManId() || !MemberOrNotice("你不属于任何组织,无法使用此功能")) return;
      if (!Leader()) return PanelNotice("非帮主无法使用此指令");
      return Reach<SocietyPort>().AskOrgMerge();
    case 5027:
      if (!MemberOrNotice("你不属于任何组织,无法使用此功能")) return;
      if (!Leader()) return PanelNotice("非帮主无法使用此指令");
      // The text is passed on as typed; OK is the one condition checked here, and the password
      // itself is not verified on this side.
      AskText("欲解散组织请输入密码", [](bool ok, const std::string& text) {
        if (ok && OrgSender()) OrgSender()->SendDissolveOrganisation(text);
      });
      return;
    case 5028:
      return BuyUpPrice();
    default:
      return;
  }
}
