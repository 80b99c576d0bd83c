/*
 * Fills a picture from the archive entry that the shared show state finds under the given name.
 */
#include "world/skills/frame_picture.h"

#include "gfx/wb_file.h"
#include "world/skills/show_state.h"

TMyImage1::TMyImage1(std::string_view entryName) {
  if (!ShowState) return;
  const ShowPictureEntry found = ShowState->FindPicture(entryName);
  if (!found.archive) return;
  found.archive->Seek(found.entry, 0);
  picture.LoadFromMrg(*found.archive, found.entry);
}
