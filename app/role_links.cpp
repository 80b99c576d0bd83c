#include "app/role_links.h"

#include <memory>

#include "app/game_set.h"
#include "windows/item_form.h"
#include "world/role_link.h"

namespace {

// The per-role settings keep the stored quick-use pages and the item window its selection; the
// advanced-skill controller, the creation panel and the own man's player record answer with
// the defaults until they exist.
class ShellRoleLink : public RoleGameLink {
 public:
  ShortcutStore* Shortcuts() override { return GameSet.get(); }
  ItemKey ItemWindowSelection() const override {
    if (!ItemForm) return {};
    return {ItemForm->SelId, ItemForm->SelValue, ItemForm->SelCount};
  }
};

}  // namespace

void InstallRoleLink() {
  RoleLink.Adopt(std::make_unique<ShellRoleLink>());
}
