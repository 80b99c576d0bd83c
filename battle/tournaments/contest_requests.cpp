/*
 * Hands contest queries to the shared request sender and opens the shared prompts. When the sender
 * or the prompt form does not exist the call quietly does nothing, so a continuation may never
 * run.
 */
#include "battle/tournaments/contest_requests.h"

#include <utility>

#include "base/file_log.h"
#include "net/requests_family_misc.h"

void SendContestRequest(uint8_t sub, const std::string& data) {
  if (MiscFamilyRequests* sender = MiscFamilySender()) sender->SendRaceCommand(sub, data);
}

void AskContestPlayerName(TTextAnswer continuation) {
  if (TextInputForm) TextInputForm->AskText("请输入玩家姓名", std::move(continuation));
}

void AskContestEdition(TNumberAnswer continuation) {
  if (TextInputForm) TextInputForm->AskNumber("请输入查询届数", 0, std::move(continuation));
}

bool ContestEditionSendable(bool ok, int32_t number) {
  if (!ok || number <= 0) return false;
  // 65535 still passes; 65536 would lose its high bits in two bytes and arrive as edition 0.
  if (number > 0xFFFF) {
    WriteClientLog("contest history: edition " + std::to_string(number) +
                   " does not fit its 2-byte field, nothing sent");
    return false;
  }
  return true;
}
