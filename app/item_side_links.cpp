#include "app/item_side_links.h"

#include <memory>

#include "app/sys_form.h"
#include "windows/item_side_link.h"
#include "world/own_role.h"

namespace {

// The own role's kind and the system menu are known; the other windows and states answer with
// the defaults until their parts exist.
class ShellItemSideLink : public ItemSideGameLink {
 public:
  ItemSideStates States() const override {
    ItemSideStates states;
    if (wb_Role1) states.roleKind = wb_Role1->roleKind;
    return states;
  }
  Twb_GrBasic* Window(SysWindow which) const override {
    return which == SysWindow::kSystemMenu ? SysForm.get() : nullptr;
  }
};

}  // namespace

void InstallItemSideLink() {
  ItemSideLink.Adopt(std::make_unique<ShellItemSideLink>());
}
