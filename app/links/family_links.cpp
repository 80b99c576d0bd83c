/*
 * Has no link of its own: InstallFamilyLinks only forwards to InstallTableLinks, so whatever that
 * function installs is in place once the call returns. InstallGameLinks makes this call as its
 * last step.
 */
#include "app/links/family_links.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/game_set.h"
#include "app/links/table_links.h"
#include "base/globals.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "windows/chat/commands/coin_exchange.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/ports/trade_port.h"
#include "world/role/quick_slot.h"
#include "world/scene/effects/effect_manager.h"

void InstallFamilyLinks() {
  InstallTableLinks();
}
