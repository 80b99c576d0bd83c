/*
 * Answers the received-chat handlers from the role's settings and the open chat windows. The
 * functions share no state of their own, only the globals they test first: without a note form or
 * talker window the data is dropped, and without settings nobody is refused and channels count as
 * on.
 */
#include "app/links/chat_links.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/game_set.h"
#include "app/game_set_tables.h"
#include "app/stage_ctrl.h"
#include "handlers/core/login_state.h"
#include "handlers/core/name_checks.h"
#include "handlers/families/family_state.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/commands/command_tables.h"
#include "windows/chat/name_pop.h"
#include "windows/chat/note_form.h"
#include "windows/chat/talker_windows.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/party_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/scene_ctrl.h"

void KeepAnnouncedLinks(const ItemLinkSet& links) {
  if (NoteForm) NoteForm->AnnouncedLinks = links;
}

bool IsRefusedTalker(int32_t id) {
  if (!GameSet) return false;
  const std::vector<std::string>& refused = GameSet->BlockedIds;
  // Refused ids are kept as decimal text, so 42 matches "42" but not "042".
  return std::find(refused.begin(), refused.end(), std::to_string(id)) != refused.end();
}

bool ChatChannelOn(int32_t channel) {
  // Numbers outside the range have no switch and count as on; channel 1 reads ChannelsA[0].
  if (!GameSet || channel < 1 || channel > Twb_GameSet::kChannelCount) return true;
  return GameSet->ChannelsA[size_t(channel - 1)] != 0;
}

void RememberWhisperer(int32_t id, const std::string& name) {
  if (TalkerPop) TalkerPop->AddRecentTalker(id, name);
}
