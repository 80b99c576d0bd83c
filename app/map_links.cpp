/*
 * Answers the map's option reads from GameSet, with 0 when there is none or the number is outside
 * 1 to kOptionCount.
 */
#include "app/map_links.h"

#include <memory>

#include "app/game_set.h"
#include "world/map_link.h"

namespace {

class ShellMapLink : public MapGameLink {
 public:
  uint8_t RoleOption(int32_t n) const override {
    if (!GameSet || n < 1 || n > Twb_GameSet::kOptionCount) return 0;
    return GameSet->Options[size_t(n)];
  }
};

}  // namespace

void InstallMapLink() {
  MapLink.Adopt(std::make_unique<ShellMapLink>());
}
