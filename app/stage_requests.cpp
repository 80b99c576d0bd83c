// The stage controller's small requests and button continuations that windows call.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "app/account/month_card_form.h"
#include "app/stage_ctrl.h"
#include "app/text_numbers.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "net/requests_services.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_menu.h"
#include "world/ports/trade_port.h"

namespace {

// The text is shown by PromptDiscGiver, which AnswerDiscGiver calls again after an unusable
// answer.
const char kDiscGiverPrompt[] = "请输入给你正式版游戏光碟的玩家ID";
// The region prefixes a giver's id may carry, the product's own "WB" among them.
constexpr std::string_view kRegionPrefixes[] = {"GN", "HK", "TD", "JF", "SH", "SC", "WB"};

// Upper-cases the text but not the prefix, so entries of kRegionPrefixes have to be in capitals:
// "wb123" matches "WB".
bool HasPrefix(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void Twb_StageCtrl::SendQuitNotice() {
  if (MsgSender) MsgSender->SendLogout();
}

// Declining still sends a request, with the player's own account number, or 0 if that does not
// parse. A confirmed answer loses at most one region prefix, so "hk1234" is sent as 1234.
// Unreadable text or a number below 1 sends nothing and asks again.
void Twb_StageCtrl::AnswerDiscGiver(bool confirmed, const std::string& text) {
  DiscGiverPending = false;
  if (!confirmed) {
    if (MsgSender) MsgSender->SendReferrer(ParseDecimal(account_).value_or(0), DiscGiverValue);
    return;
  }
  std::string_view digits = text;
  for (const std::string_view prefix : kRegionPrefixes) {
    if (HasPrefix(digits, prefix)) {
      digits.remove_prefix(prefix.size());
      break;
    }
  }
  const std::optional<int32_t> giver = ParseDecimal(digits);
  if (giver && *giver >= 1) {
    if (MsgSender) MsgSender->SendReferrer(*giver, DiscGiverValue);
    return;
  }
  PromptDiscGiver();
}

void Twb_StageCtrl::PromptDiscGiver() {
  if (TextInputForm) {
    // The callback holds this controller's bare pointer, so the controller must still exist when
    // the box is answered.
    TextInputForm->AskText(kDiscGiverPrompt, [this](bool ok, const std::string& answer) {
      AnswerDiscGiver(ok, answer);
    });
  }
}

void Twb_StageCtrl::OpenMoneyButton(uint32_t tag) {
  if (tag == 0) return Reach<TradePort>().OpenMallStore();
  if (tag != 1 || !MenuHandler) return;
  // The form is made and registered on first use, then reused; one already visible is not opened
  // again.
  if (!MonthCardForm) MenuHandler->AddForm(&MonthCardForm.Create());
  if (!MonthCardForm->Visible) MonthCardForm->Open();
}
