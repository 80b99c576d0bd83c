/*
 * Puts a new pending action into ResumeCaptureLink and gives the shell two ways to reset it, both
 * of which look it up through PendingAction() and do nothing when there is none.
 */
#include "app/links/map_entry_links.h"

#include <memory>

#include "app/sys_form.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "handlers/core/pending_action.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_menu.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/item_form.h"
#include "windows/items/use/item_use_tools.h"
#include "windows/items/use/item_use_windows.h"
#include "windows/items/use/use_piece.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/role/own_role.h"
#include "world/role/saved_tool_state.h"

void InstallMapEntryLinks() {
  ResumeCaptureLink.Adopt(std::make_unique<Twb_PendingAction>());
}

void ClearStoredAction() {
  if (Twb_PendingAction* pending = PendingAction()) pending->ClearPendingAction();
}

void ForgetStoredActionKind() {
  // Changes the kind alone: the other fields, such as the saved tool work, keep their values, and
  // readers that test pendingKind first no longer match it. ClearStoredAction leaves the reset to
  // the action's own method.
  if (Twb_PendingAction* pending = PendingAction()) pending->pendingKind = Twb_PendingAction::kNone;
}
