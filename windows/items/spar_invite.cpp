/*
 * Turns a typed name or a player id into a sparring request and holds a timed box open until the
 * other side reacts. SparNameEntered runs its refusals one by one and ends either in
 * InviteSingleSpar or in the party request; on both ways the box opens first and the request
 * leaves after it. The tag given to AskSparWait comes back to SparWaitEnded, which picks the
 * withdrawal from it, so both ends must agree on its meaning.
 */
#include "windows/items/spar_invite.h"

#include "base/byte_order.h"
#include "net/extension_requests.h"
#include "net/requests_family_misc.h"
#include "ui/kit_records.h"
#include "ui/ports/men_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/note_form.h"

namespace {

constexpr uint8_t kSingleSpar = 20, kSingleSparWithdrawn = 22, kPartySpar = 23,
                  kPartySparWithdrawn = 25;
constexpr int32_t kArenaRequest = 101;
constexpr uint8_t kRefused = 2;
constexpr int32_t kWaitSeconds = 60;
constexpr int32_t kLifeDeathMap = 2807;
constexpr const char* kWaiting = "等待对方回应中";

}  // namespace

void AskSparWait(int32_t tag, const std::string& text, int32_t cancelLeft) {
  if (!TimedOKCancelForm) return;
  TVorn_OKCancelForm& box = *TimedOKCancelForm;
  box.AskTimed(tag, text, kWaitSeconds,
               [](bool confirmed, int32_t value) { SparWaitEnded(confirmed, value); });
  box.OKButton->SetVisible(false);
  box.CancelButton->Left = cancelLeft;
}

void SparWaitEnded(bool confirmed, int32_t tag) {
  if (confirmed) return;
  if (tag == 0 && MiscFamilySender()) MiscFamilySender()->SendRaceCommand(kSingleSparWithdrawn);
  if (tag == 1 && MiscFamilySender()) MiscFamilySender()->SendRaceCommand(kPartySparWithdrawn);
  if (tag == 2) SendCommandFormRequest(kArenaRequest, kRefused);
}

void SendSparRequest(uint8_t sub, int32_t playerId) {
  std::string id;
  // Low byte first: player 258 goes out as the bytes 2, 1, 0, 0.
  AppendLe32(id, uint32_t(playerId));
  if (auto* sender = MiscFamilySender()) sender->SendRaceCommand(sub, id);
}

void InviteSingleSpar(int32_t playerId) {
  Panel().sparState = 0;
  std::string text = kWaiting;
  // SparNameEntered comes here just for players outside a party, but this function can also be
  // called directly, so the party state is tested again.
  if (!Reach<MenPort>().Party().inParty && Reach<MenPort>().OwnMan().map == kLifeDeathMap)
    text += "，需扣除一张生死帖";
  AskSparWait(0, text, 70);
  SendSparRequest(kSingleSpar, playerId);
  Reach<ShellPort>().SetSparWaiting();
}

void SparNameEntered(bool confirmed, const std::string& name) {
  if (!confirmed) return;
  if (name.empty()) return ShowNotice("姓名不可为空白");
  KitPlayer player;
  // Fills player, whose id the next two checks compare, so the lookup has to come before them.
  if (!Reach<MenPort>().FindPlayerByName(name, player))
    return ShowNotice("输入名称错误或玩家不在线上");
  if (player.id == Reach<MenPort>().OwnMan().id) return ShowNotice("切磋对象不能是自己");
  if (Reach<MenPort>().IsMerchantInView(player.id)) return ShowNotice("无法与商人进行切磋");
  const SparParty party = Reach<MenPort>().Party();
  if (!party.inParty) return InviteSingleSpar(player.id);
  if (!party.leader) return ShowNotice("你不是队长");
  if (party.memberCount <= 0) return ShowNotice("人数不对");
  AskSparWait(1, kWaiting, 100);
  SendSparRequest(kPartySpar, player.id);
  Panel().sparState = 0;
  Reach<ShellPort>().SetSparWaiting();
}
