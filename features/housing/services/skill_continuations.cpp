/*
 * Sends the requests that follow a picked man or an answered question. SkillTargetPicked passes
 * its sub-code on unchanged, so one function can serve the picks of several skills.
 */
#include "features/housing/services/skill_continuations.h"

#include "net/requests_recreation.h"
#include "net/requests_services.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr uint8_t kRecordMartialArt = 5;

}  // namespace

void SkillTargetPicked(uint8_t subCode) {
  const Twb_Man* man = PickedUnderMouse().man();
  if (!man) return;
  // Every man links a player record; one the server never named (an NPC's man) is no player.
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(man->Id())) : nullptr;
  // Only a named player replaces the pending text; the request goes out for any man picked.
  if (player && !GetPlayerName(*player).empty()) Panel().pendingText = GetPlayerName(*player);
  if (ServiceRequests* sender = ServiceSender()) sender->SendServiceRequest(subCode, man->Id());
}

void RecordMartialConfirmed(bool confirmed) {
  if (!confirmed) return;
  // The request carries its sub-code and an empty body.
  if (RecreationRequests* sender = RecreationSender())
    sender->SendGameTableCommand(kRecordMartialArt, {});
}
