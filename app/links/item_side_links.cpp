/*
 * Connects the inventory side with the chat line, the quick-use places, the own role's bags and
 * the system windows. Methods look up the global they need at the moment of the call, so windows
 * may come and go after the link is installed. When the control bar, role or item manager is
 * absent, orders are dropped and questions get false, -1, 0 or default values.
 */
#include "app/links/item_side_links.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/sys_form.h"
#include "ui/wb_edit.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/control_form.h"
#include "windows/items/bonus_form.h"
#include "windows/items/item_drop.h"
#include "windows/items/item_images.h"
#include "windows/items/item_side_link.h"
#include "windows/items/shortcut_use.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/role/own_role.h"
#include "world/scene/jail_maps.h"

namespace {

// The own role's kind and bags, the system menu and the control bar's chat line and quick-use
// places are known; the other windows and states answer with the defaults until their parts
// exist.
class ShellItemSideLink : public ItemSideGameLink {
 public:
  bool ChatTakesItemLink() const override {
    return ControlForm && ControlForm->Input && ControlForm->Input->MoreLinksAllowed;
  }
  void InsertChatItemLink(const std::string& run) override {
    if (ControlForm && ControlForm->Input) ControlForm->Input->InsertItemLink(run);
  }
  int32_t QuickSlotOf(const Twb_GrBasic* widget) const override {
    // A null widget is turned away first, since it would otherwise match an empty place among the
    // quick slots.
    if (!ControlForm || !widget) return -1;
    const auto& slots = ControlForm->QuickSlots;
    const auto found = std::find_if(slots.begin(), slots.end(),
                                    [widget](const Twb_GrBasic* slot) { return slot == widget; });
    // The result counts from 0: a match on the fourth place gives 3, and no match gives -1.
    return found == slots.end() ? -1 : int32_t(found - slots.begin());
  }
  ItemSideStates States() const override {
    ItemSideStates states;
    if (wb_Role1) states.roleKind = wb_Role1->roleKind;
    return states;
  }
  // The leading :: picks the free function; without it the name would find this method again and
  // recurse without end. The same holds for UseQuickSlot and IsJailMap below.
  void DropBagItem(int32_t bag, int32_t slot) override { ::DropBagItem(bag, slot); }
  Twb_GrBasic* SystemWindow(SysWindow which) const override {
    if (which == SysWindow::kCommandPanel) return CommandForm.get();
    // Windows other than these two are answered with null, as is one of the two that has not been
    // created.
    return which == SysWindow::kSystemMenu ? SysForm.get() : nullptr;
  }
  void PutInPocket(int32_t row, int32_t bag, int32_t slot) override {
    if (wb_Role1) wb_Role1->PutInPocket(row, bag, slot);
  }
  void TakeFromPocket(int32_t row) override {
    if (wb_Role1) wb_Role1->TakeFromPocket(row);
  }
  void SortBags() override {
    if (wb_Role1) wb_Role1->SortBags();
  }
  // Mode 4 opens the bonus form as the action menu; the bundles of 184/13 use mode 3 of the same
  // function.
  bool OpenItemActionMenu(const std::string& text) override { return OpenBonusForm(4, text); }
  void UseQuickSlot(int32_t slot) override { ::UseQuickSlot(slot); }
  bool IsJailMap(uint16_t map) const override { return ::IsJailMap(map); }
  int32_t GroundItemCount() const override { return GdItemManager ? GdItemManager->Count : 0; }
};

}  // namespace

void InstallItemSideLink() {
  ItemSideLink.Adopt(std::make_unique<ShellItemSideLink>());
}
