/*
 * Runs the installers of the subsystems' answers in one fixed sequence at start-up, then those of
 * the game makers, the map entry and the family messages. It keeps no state and passes nothing
 * between the steps; what an installer sets up lives with that subsystem. A new subsystem with
 * answers of its own needs its installer added to this list, or to one of the functions called
 * from it.
 */
#include "app/links/game_links.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/account/gm_form.h"
#include "app/game_set.h"
#include "app/links/chat_links.h"
#include "app/links/family_links.h"
#include "app/links/map_entry_links.h"
#include "app/links/shell_answers.h"
#include "app/main_form.h"
#include "app/snapshot_record.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "base/item_classes.h"
#include "base/shared_random.h"
#include "battle/engine/battle_answers.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_stage_answers.h"
#include "battle/war/war_answers.h"
#include "features/events/events_answers.h"
#include "features/housing/housing_answers.h"
#include "features/sea/sea_answers.h"
#include "features/society/society_answers.h"
#include "features/trade/prize_games/prize_games_answers.h"
#include "features/trade/trade_answers.h"
#include "games/board_games_answers.h"
#include "games/host/game_makers.h"
#include "gfx/mouse_over.h"
#include "handlers/core/login_state.h"
#include "handlers/families/pets/pet_messages.h"
#include "net/commute.h"
#include "net/net_answers.h"
#include "platform/clock.h"
#include "ui/kit_answers.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/net_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "windows/chat/chat_answers.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/maps/show_map.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/sys_button.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/item_form.h"
#include "windows/items/item_info_form.h"
#include "windows/items/items_answers.h"
#include "windows/skills/skills_answers.h"
#include "world/men/followers/follower_clicks.h"
#include "world/men/ground_clicks.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/men_answers.h"
#include "world/men/own_walk.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/role_answers.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_answers.h"
#include "world/scene/scene_ctrl.h"

// The calls return nothing that is tested here, so a step cannot report trouble to the next one.
// An exception from one step would leave the later steps undone while the earlier ones stay
// installed. The installers for the cart, command panel, item side, estate and login links are not
// called directly from here.
void InstallGameLinks() {
  // The shell's own answers go in first, ahead of those of the subsystems.
  InstallShellAnswers();
  InstallItemsAnswers();
  InstallRoleAnswers();
  InstallSceneAnswers();
  InstallMenAnswers();
  InstallChatAnswers();
  InstallEventsAnswers();
  InstallTradeAnswers();
  InstallPrizeGamesAnswers();
  InstallSkillsAnswers();
  InstallNetAnswers();
  InstallKitAnswers();
  // Battle is split over three installers, for the engine, the stage and the war; each has its own
  // header, and calling one does not stand in for the others.
  InstallBattleAnswers();
  InstallBattleStageAnswers();
  InstallWarAnswers();
  InstallSocietyAnswers();
  InstallHousingAnswers();
  InstallSeaAnswers();
  InstallBoardGamesAnswers();
  // From here on the steps register makers and links instead of a port's answers.
  InstallGameMakers();
  InstallMapEntryLinks();
  // Leads on to InstallTableLinks, the only thing that function calls.
  InstallFamilyLinks();
}
