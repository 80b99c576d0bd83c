/*
 * Reads the option afresh on each call; any nonzero value counts as on.
 */
#include "world/skills/show_options.h"

#include "base/port.h"
#include "ui/ports/shell_port.h"

namespace {
constexpr int32_t kFullSkillShowOption = 12;
}  // namespace

bool FullSkillShows() {
  return Reach<ShellPort>().RoleOption(kFullSkillShowOption) != 0;
}
