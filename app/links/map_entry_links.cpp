#include "app/links/map_entry_links.h"

#include <memory>

#include "app/sys_form.h"
#include "base/now_time.h"
#include "handlers/core/pending_action.h"
#include "handlers/core/seams/map_entry_link.h"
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
#include "windows/items/use/item_use_link.h"
#include "windows/items/use/item_use_tools.h"
#include "windows/items/use/item_use_windows.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/role/own_role.h"
#include "world/role/tool_work_link.h"

namespace {

constexpr int32_t kWarChannelPopLeft = 510, kChannelPopLeft = 160;

void ShowWindow(Twb_GrBasic* window, bool visible) {
  if (MenuHandler && window) MenuHandler->ShowForm(window, visible);
}

class ShellMapEntryHooks : public MapEntryHooks {
 public:
  void ShowWarLayout(bool war) override {
    // The war HUD and the floating notice follow the map here.
    ShowWindow(ControlForm.get(), !war);
    if (ChannelPop) ChannelPop->Left = war ? kWarChannelPopLeft : kChannelPopLeft;
    const bool secondLog = !war && (!ControlForm || ControlForm->NoteForm2State == 0);
    ShowWindow(NoteForm2.get(), secondLog);
  }
  void HideRoleWindows() override {
    // The character sheets and the command panel are hidden here.
    ShowWindow(SysForm.get(), false);
    ShowWindow(ItemForm.get(), false);
  }
  // The control bar's timer paces the blinking NPC of that map.
  void SetControlBarTimer(bool running) override {
    if (NpcRules) NpcRules->huntBlinkTime = running ? wb_NowTime : 0;
  }
  void EndManCommand() override { EndHeartCircleCommand(); }
  // Of the dialogue windows only the appearance picker exists so far.
  void CloseDialogueWindows() override {
    if (RoleLookForm && RoleLookForm->Visible && MenuHandler)
      MenuHandler->HideLater(RoleLookForm.get());
  }
};

// The work spots and boats answer with the defaults until their parts exist; the composition
// choosers open, and the work the role starts is kept for a resume.
class ShellToolWork : public ToolWorkGameLink {
 public:
  void KeepPendingWork(const SavedToolState& work) override {
    if (Twb_PendingAction* pending = PendingAction()) pending->KeepSavedTool(work);
  }
  // A target item used on a station opens its categories; on its own, its group's recipes.
  void ShowComposeCategories(int32_t npc) override { OpenCategoryChooser(uint16_t(npc)); }
  void ShowComposeRecipes(int32_t group) override { OpenComposeChooser(uint16_t(group)); }
};

// Item use opens the windows of its families, hands the work tools, the fishing rods, the
// target items and the advanced-skill tools to the own role, and acts on the map targets,
// composition tools and direct requests; the command panel keeps the piece and the slot its
// continuations read.
class ShellItemUse : public ItemUseGameLink {
 public:
  bool UseFamily(ItemFamily family, const UsePiece& piece) override {
    switch (UseWindowFamily(family, piece)) {
      case FamilyAnswer::kDone:
        return true;
      case FamilyAnswer::kGoOn:
        return false;
      case FamilyAnswer::kNotHeld:
        break;
    }
    if (UseToolFamily(family, piece)) return true;
    return UseTargetFamily(family, piece) != FamilyAnswer::kGoOn;
  }
  void RememberPiece(uint16_t id, uint16_t value, uint8_t count) override {
    CommandPanelValues& panel = Panel();
    panel.lastItem = id;
    panel.lastItemValue = value;
    panel.lastItemByte = count;
  }
  void SetUsedItemKind(uint8_t count) override { Panel().lastItemByte = count; }
  void RememberSlot(int32_t slot) override { rememberedSlot_ = slot; }
  int32_t RememberedSlot() const override { return rememberedSlot_; }
  void BeginToolUse(uint16_t id, uint16_t value, uint8_t count) override {
    if (wb_Role1) wb_Role1->BeginToolUse(id, value, count);
  }

 private:
  int32_t rememberedSlot_ = -1;
};

}  // namespace

void InstallMapEntryLinks() {
  MapEntryLink.Adopt(std::make_unique<ShellMapEntryHooks>());
  ResumeCaptureLink.Adopt(std::make_unique<Twb_PendingAction>());
  ToolWorkLink.Adopt(std::make_unique<ShellToolWork>());
  ItemUseLink.Adopt(std::make_unique<ShellItemUse>());
}

void ClearStoredAction() {
  if (Twb_PendingAction* pending = PendingAction()) pending->ClearPendingAction();
}
