/*
 * Takes a typed number and sends it as the reward setting. Confirm closes the window after text
 * that is not digits and after sending, but keeps it open for zero and for values over 10000.
 */
#include "features/sea/base/reward_feed_form.h"

#include <string>

#include "base/port.h"
#include "net/msg_fields.h"
#include "net/requests_family_misc.h"
#include "ui/form_drop.h"
#include "ui/game_text_utils.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"

namespace {

constexpr uint8_t kRewardRequest = 7;
constexpr int32_t kRewardCeiling = 10000;

}  // namespace

// The leading :: picks the global function; without it the member would call itself without end.
bool TZUL_RewardFeedForm::IsAllDigits(std::string_view text) { return ::IsAllDigits(text); }

void TZUL_RewardFeedForm::Confirm() {
  const std::string text = Editor->RawText;
  if (!IsAllDigits(text)) {
    Reach<ChatPort>().AddNotice("别闹了！", 0);
    return Close();
  }
  // The editor holds at most 5 digits; a longer text only comes from outside and is too large.
  const int32_t value = text.size() > 5 ? kRewardCeiling + 1 : std::stoi(text);
  // Zero is ignored without a notice, and the window stays open.
  if (value == 0) return;
  if (value > kRewardCeiling) {
    Reach<ChatPort>().AddNotice("喂养单位值不可大于 1 万", 2);
    Editor->Clear();
    return ShowForm();
  }
  if (auto* sender = MiscFamilySender()) sender->SendSeaZoneCommand(kRewardRequest, MsgPackInt(value));
  Close();
}

void TZUL_RewardFeedForm::Close() {
  if (RewardFeedForm.get() == this) DropForm(RewardFeedForm);
}

void OpenRewardFeed() {
  if (RewardFeedForm) return;
  RewardFeedForm.Create();
  if (MenuHandler) MenuHandler->AddForm(RewardFeedForm.get());
  RewardFeedForm->ShowForm();
}
