#include "app/links/compose_links.h"

#include <memory>

#include "handlers/families/race/race_family_state.h"
#include "windows/items/compose/compose_link.h"

namespace {

// The holy-beast table is the competitions family's; the other values wait for their parts.
class ShellComposeLink : public ComposeGameLink {
 public:
  HolyBeastRecord HolyBeast(int32_t slot) const override {
    if (slot < 1 || slot > 8) return {};
    return RaceFamily().holyBeasts[size_t(slot - 1)];
  }
};

}  // namespace

void InstallComposeLinks() {
  ComposeLink.Adopt(std::make_unique<ShellComposeLink>());
}
