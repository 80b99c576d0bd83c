/*
 * Loads one battle picture by name; found_ stays false, and the picture unloaded, when there is no
 * show state or no archive holds the name.
 */
#include "battle/engine/battle_picture.h"

#include <array>
#include <cstdint>

#include "gfx/wb_file.h"
#include "world/skills/show_state.h"

namespace {

constexpr std::array<int32_t, 7> kSearchOrder = {2, 7, 6, 5, 4, 3, 1};

}  // namespace

TKImage::TKImage(std::string_view name) {
  if (!ShowState) return;
  const ShowPictureEntry found = ShowState->FindPicture(name, kSearchOrder);
  if (!found.archive) return;
  found.archive->Seek(found.entry, 0);
  picture.LoadFromMrg(*found.archive, found.entry);
  found_ = true;
}
