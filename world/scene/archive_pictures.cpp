/*
 * Loads an archive entry by name; the colour key is set even when nothing was loaded.
 */
#include "world/scene/archive_pictures.h"

void LoadKeyedPicture(Twb_MrgFile* archive, const char* name, Twb_Mem8bit& picture) {
  const int entry = archive ? archive->IndexOf(name) : -1;
  if (entry >= 0) {
    archive->Seek(entry, 0);
    picture.LoadFromMrg(*archive, entry);
  }
  picture.SetKeyFlag(1);
  picture.SetColorKey(0);
}
