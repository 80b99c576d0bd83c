#include "world/scene/archive_pictures.h"

#include <exception>
#include <string>

#include "base/file_log.h"

std::unique_ptr<Twb_MrgFile> OpenPictureArchive(const char* name) {
  try {
    return std::make_unique<Twb_MrgFile>(name);
  } catch (const std::exception& error) {
    WriteErrorLog(std::string(name) + " is left out: " + error.what());
    return nullptr;
  }
}

void LoadKeyedPicture(Twb_MrgFile* archive, const char* name, Twb_Mem8bit& picture) {
  const int entry = archive ? archive->IndexOf(name) : -1;
  if (entry >= 0) {
    archive->Seek(entry, 0);
    picture.LoadFromMrg(*archive, entry);
  }
  picture.SetKeyFlag(1);
  picture.SetColorKey(0);
}
