/*
 * Turns the map entry's requests into showing, hiding and moving windows. The hooks adopted by
 * MapEntryLink go through ShowWindow, which passes over a window or menu handler that does not
 * exist, and ResumeCaptureLink gets a new pending action.
 */
#include "app/map_entry_links.h"

#include <memory>

#include "app/sys_form.h"
#include "handlers/map_entry_link.h"
#include "handlers/pending_action.h"
#include "ui/wb_menu.h"
#include "windows/control_form.h"
#include "windows/item_form.h"
#include "windows/note_form2.h"
#include "windows/talker_windows.h"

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
    // War hides the second log whatever its state; otherwise it shows when NoteForm2State is 0 or
    // there is no ControlForm to ask.
    const bool secondLog = !war && (!ControlForm || ControlForm->NoteForm2State == 0);
    ShowWindow(NoteForm2.get(), secondLog);
  }
  void HideRoleWindows() override {
    // The character sheets and the command panel are hidden here.
    ShowWindow(SysForm.get(), false);
    ShowWindow(ItemForm.get(), false);
  }
};

}  // namespace

void InstallMapEntryLinks() {
  MapEntryLink.Adopt(std::make_unique<ShellMapEntryHooks>());
  ResumeCaptureLink.Adopt(std::make_unique<Twb_PendingAction>());
}
