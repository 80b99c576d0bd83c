/*
 * Opens the archive once and walks names and slots in step up to the shorter list; an exception
 * ends the walk but keeps the slots already filled.
 */
#include "battle/stage/archive_pictures.h"

#include <exception>

#include "base/file_log.h"
#include "gfx/wb_file.h"

void LoadArchivePictures(const std::string& archive, std::span<const std::string> names,
                         std::span<std::unique_ptr<Twb_Mem8bit>> slots, const char* who) {
  try {
    Twb_MrgFile file(archive);
    for (size_t n = 0; n < names.size() && n < slots.size(); ++n) {
      const int entry = file.IndexOf(names[n]);
      if (slots[n] || entry < 0) continue;
      auto picture = std::make_unique<Twb_Mem8bit>();
      file.Seek(entry, 0);
      picture->LoadFromMrg(file, entry);
      // A picture without pixels is dropped, so a later call tries that slot again.
      if (picture->Pixels) slots[n] = std::move(picture);
    }
  } catch (const std::exception& error) {
    WriteClientLog(std::string(who) + ": " + error.what());
  }
}
