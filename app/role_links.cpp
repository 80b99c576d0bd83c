#include "app/role_links.h"

#include <memory>

#include "app/game_set.h"
#include "world/role_link.h"

namespace {

// The per-role settings keep the stored quick-use pages; the item window, the advanced-skill
// controller, the creation panel and the own man's player record answer with the defaults
// until they exist.
class ShellRoleLink : public RoleGameLink {
 public:
  ShortcutStore* Shortcuts() override { return GameSet.get(); }
};

}  // namespace

void InstallRoleLink() {
  RoleLink.Adopt(std::make_unique<ShellRoleLink>());
}
