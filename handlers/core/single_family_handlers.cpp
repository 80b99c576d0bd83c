/*
 * Handles three unrelated messages, each reading its fields in payload order through a FamilyBody
 * before acting. The results go to the organisation and player managers, to a man on the map, or
 * to the chat port.
 */
#include "handlers/core/single_family_handlers.h"

#include "handlers/core/social/held_players.h"
#include "handlers/families/family_frame.h"
#include "ui/ports/chat_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"

namespace {

constexpr int32_t kServiceChannel = 7;

}  // namespace

void HandleOrgDissolved(const std::string& payload) {
  FamilyBody body(payload);
  const int32_t playerId = body.Id();
  const uint16_t orgId = body.Word();
  const std::string orgName(body.Rest());
  // The notice takes its name from the payload, so the record can go first.
  if (OrgManager) OrgManager->RemoveOrganisation(orgId);
  if (PlayerManager) PlayerManager->ClearOrganisation(orgId);
  Reach<ChatPort>().AddNotice(PlayerNameById(playerId) + "解散" + "了" + orgName + "组织", 0);
}

void HandleManItemEffect(const std::string& payload) {
  FamilyBody body(payload);
  const uint16_t item = body.Word();
  // These three bytes are passed over unread to reach the man's id.
  body.Skip(3);
  const int32_t manId = body.Id();
  // The show runs on the frame clock the man's drawing measures it by.
  if (Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr) man->StartItemShow(item);
}

void HandleServiceTalk(const std::string& payload) {
  FamilyBody body(payload);
  body.Skip(1);
  const int32_t speaker = body.Id();
  const std::string text(body.Rest());
  // Speaker 0 is shown as the system, others by number: 1234 gives "<客>1234: " before the text.
  const std::string who = speaker == 0 ? "系统" : std::to_string(speaker);
  Reach<ChatPort>().AddLogLine("<客>" + who + ": " + text, kServiceChannel, 1, speaker);
}
