// The system page: leaving the school, nickname, auction, role deletion, safe trade, remains,
// help, top-up, points, wedding invitations, notices, music, the mall and exchanges, reminders,
// the text script, light and pill information, the reward bag and the play assistant.
#include <string>

#include "base/text_utils.h"
#include "gfx/text_setting.h"
#include "net/msg_sender.h"
#include "net/requests_mail.h"
#include "net/requests_trade.h"
#include "platform/files.h"
#include "ui/back_music_form.h"
#include "ui/kit_records.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "windows/chat/chat_modes.h"
#include "windows/chat/commands/coin_exchange.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/tips.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/note_form.h"
#include "windows/items/bonus_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/faction_manager.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/role_sync_info.h"
#include "world/role/wedding_invitation.h"
#include "world/scene/map/map_rules.h"

namespace {

constexpr uint8_t kEarlierSearches = 4;  // the name-pick window's list of earlier searches
constexpr size_t kReminderColumns = 35;

void LeaveSchool() {
  if (ReservedManId()) return;
  const uint16_t school = wb_Role1 ? wb_Role1->GetSchool() : 0;
  if (school == 0) return PanelNotice("你不属于任何门派");
  // Without a faction manager the leader test is skipped and the confirmation window opens.
  if (FactionManager && FactionManager->IsLeader(school, OwnManId())) {
    return PanelNotice("掌门人不能叛派");
  }
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kLeaveSchool, 2);
}

void Auction() {
  const PanelWorld world = Reach<ShellPort>().World();
  if (world.competition) return PanelNotice("比赛中无法使用本指令");
  if (SceneMap() == 7110) return PanelNotice("此地无法拍卖");
  if (world.shipAtSea) return PanelNotice("出海无法使用此指令");
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kAuction, 0);
}

// The blocked flag ends the command silently before the other tests. Competition and the player's
// own trade switch each give a notice, and the map restriction is looked at last.
void SafeTrade() {
  const PanelWorld world = Reach<ShellPort>().World();
  if (world.safeTradeBlocked) return;
  if (world.competition) return PanelNotice("比赛中无法使用本指令");
  if (!world.safeTradeSwitch) return PanelNotice("请先打开安全交易开关");
  if (CheckMapRestriction(SceneMap(), 3)) return;
  BeginPanelPick(6, [] {
    const Twb_Man* man = PickedUnderMouse().man();
    if (!man) return;
    const int32_t partner = man->GetPetTradePartner();
    const int32_t own = OwnManId();
    // A partner of -1 means there is nobody to ask. Own ids in 71 to 350 and 361 to 400 are turned
    // away too, which leaves the gap 351 to 360 able to trade.
    if (partner == -1 || InRangeOf(own, 71, 350) || InRangeOf(own, 361, 400)) return;
    if (MsgSender) TradeSender()->SendTradeAsk(partner);
  });
}

void AuthoriseRemains() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请输入授权捡自己遗物的人姓名(取消授权请输入自己名字)",
                         [](bool ok, const std::string& text) {
                           if (!ok) return;
                           const std::string name = TrimBlanks(text);
                           if (name.empty()) return PanelNotice("姓名不能空白");
                           KitPlayer player;
                           // `player` is read after a successful search alone; an unknown name
                           // ends with the notice.
                           if (!Reach<MenPort>().FindPlayerByName(name, player)) {
                             return PanelNotice("此人目前不在线上");
                           }
                           // Either of the player's own two ids counts as himself. An own name
                           // sends 0, which the prompt describes as cancelling the permission;
                           // another player's name sends his id.
                           const bool own = player.id == OwnRoleId() || player.id == OwnManId();
                           if (MsgSender) MailSender()->SendLootPermission(own ? 0 : player.id);
                         });
}

void TopUp() {
  const PanelWorld world = Reach<ShellPort>().World();
  // Values outside the range 301 to 400 go to the chooser. Inside it, bit 8 of the mask decides:
  // 0x100 opens the prepaid-card window, while 0x0FF has that bit clear and gives the notice.
  if (!InRangeOf(world.keptRoleValue, 301, 400))
    return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kRechargeChooser, 0);
  if ((world.topUpMask >> 8 & 1) == 0) return PanelNotice("充值功能暂时未开放");
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kMonthCard, 0);
}

// The query asks in the name-pick window, whose list offers the earlier searches.
void AuctionQuery() {
  // Exactly 10000 is enough. This is a test and takes no money, and without a role it is skipped.
  if (wb_Role1 && wb_Role1->money < 10000) return PanelNotice("钱不够");
  if (ListTextInputForm) return;
  TVorn_TextInputForm& form = ListTextInputForm.Create(kEarlierSearches);
  if (MenuHandler) MenuHandler->AddForm(&form);
  form.AskText(
      "请输入要查询的拍卖物品名称(若某拍卖频道正在拍卖你要查询的物品，系统会通知你，效用直到下线，"
      "费用一万。输入0取消上次查询，不收费)",
      [](uint8_t ok, const std::string& text) {
        // A cancelled box is reported as well, with false, so the receiver learns of both
        // outcomes.
        Reach<HousingPort>().AuctionQueryEntered(ok != 0, text);
      });
}

// The reminder texts of "dat\tip.dat", one line each; a line opens its tip.
void ShowReminders() {
  if (!SelectionList || !CommandForm) return;
  // A reference to the command form's own list, not a copy: the choose callback below reads the
  // same list after this function has returned.
  TipList& tips = CommandForm->Reminders;
  LoadTips(tips, platform::ProgramFolder() + "dat\\tip.dat");
  TVorn_Form& list = *SelectionList;
  list.SetBounds(260, 150, 353, 217);
  list.CloseButton->SetBounds(315, 20, 16, 16);
  list.BackPictureName = "amuse21";
  list.Title = "贴心提醒";
  list.TitleColor = 0x0841;
  // The text is padded to 35 bytes but never cut, which could split a double-byte character.
  for (size_t i = 0; i < tips.texts.size(); ++i) {
    std::string line = std::to_string(i + 1) + "." + tips.texts[i];
    // The difference is the length of the number and dot, so these do not use up the 35 columns.
    // For tip 3 with a 10-byte text the line has 12 bytes and the width is 37, which adds 25
    // blanks. A 40-byte text makes a line of 42 and is left alone.
    const size_t width = line.size() - tips.texts[i].size() + kReminderColumns;
    if (line.size() < width) line.append(width - line.size(), ' ');
    list.AddLine(line);
  }
  // Captures nothing and looks the command form up again, because the form may be gone when a line
  // is chosen.
  list.OnChoose = [](int32_t line) {
    if (CommandForm) ShowTip(CommandForm->Reminders, line);
  };
  list.ShowForm(2);
}

// Which of the server's lists this stay in the game has received; none without a role.
TRole_SyncInfo ListsReceived() {
  return wb_Role1 ? wb_Role1->syncInfo : TRole_SyncInfo();
}

void SwitchTextScript() {
  // 1 stands for traditional text. Any other value counts as simplified, so the command then
  // switches to traditional.
  const bool toSimplified = TraditionalTextSetting == 1;
  if (NoteForm) {
    NoteForm->AddLogLine(toSimplified
                             ? "系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！"
                             : "系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！",
                         12, true, -1);
  }
  // The setting changes before ApplyTextScript, which is handed the new value: from 1 it passes 0,
  // and from 0 it passes 1.
  TraditionalTextSetting = toSimplified ? 0 : 1;
  Reach<ShellPort>().ApplyTextScript(uint8_t(TraditionalTextSetting));
}

}  // namespace

void RunSystemCommand(int32_t command) {
  const PanelWorld world = Reach<ShellPort>().World();
  switch (command) {
    case 8000:
      return LeaveSchool();
    case 8001:
      if (TextInputForm) TextInputForm->AskText("请输入新的外号", ChangeNickname);
      return;
    case 8002:
      return Auction();
    case 8003:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kDeleteRole, 1);
    case 8004:
      return SafeTrade();
    case 8005:
      return AuthoriseRemains();
    case 8006:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kNewcomerInfo, 0);
    case 8008:
      return TopUp();
    case 8011:
      if (MsgSender) MsgSender->ShowPointsNotice();
      return;
    case 8014:
      if (!HasWeddingInvitation()) return PanelNotice("身上没有喜帖");
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kInvitation, 0);
    case 8016:
      return ShowServerList(255, 100, {});
    case 8017:
      return AuctionQuery();
    case 8020:
      TB_SetBackMusicForm::Open();
      return TB_SetBackMusicForm::MakeModal();
    case 8021:
      // Returns silently when the score window already exists or the match-server chat mode is on.
      if (world.quizScoreWindow || MatchServerChatMode()) return;
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kQuizScore, 0);
    case 8022:
      if (MatchServerChatMode()) return;
      // The list is shown once it has been received. Until then the command just sends the request
      // for it and opens nothing here.
      if (ListsReceived().exchangeListReceived) return ShowCoinExchangeList();
      return PanelSend(TRole_SyncInfo::BuildExchangeListRequest());
    case 8023:
      if (MatchServerChatMode()) return;
      // Works like the exchange list above: the mall opens when the catalogue has been received,
      // and otherwise the catalogue is requested.
      if (ListsReceived().catalogueReceived) {
        return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kMall, 0);
      }
      return PanelSend(TRole_SyncInfo::BuildCatalogueRequest());
    case 8024:
      OpenBonusForm(1, {});
      return;
    case 8029:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kItemExchange, 0);
    case 8030:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kDailyLogin, 0);
    case 8032:
      return ShowReminders();
    case 8033:
      return SwitchTextScript();
    case 8034:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kLightEffects, 0);
    case 8035:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kRewardBag, 0);
    case 8036:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kAssistant, 0);
    case 8037:
      return Reach<ShellPort>().OpenPanelWindow(PanelWindow::kPillEffects, 0);
    default:
      return;
  }
}
