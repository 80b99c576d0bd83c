#include "features/housing/layout/home_piece_cache.h"

#include <cstdio>
#include <exception>

#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/files.h"

namespace {

constexpr const char* kHomePieceArchive = "pic\\HomeObj.mrg";

}  // namespace

TKTAL_CachePic::TKTAL_CachePic() {
  for (auto& picture : pictures_) picture = std::make_unique<Twb_Mem8bit>();
  const std::string path = DataRoot + kHomePieceArchive;
  if (!platform::FileExists(path)) return;
  try {
    archive_ = std::make_unique<Twb_MrgFile>(path);
  } catch (const std::exception& e) {
    WriteClientLog(std::string("home pieces: ") + e.what());
  }
}

TKTAL_CachePic::~TKTAL_CachePic() = default;

std::string TKTAL_CachePic::EntryName(uint16_t piece) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05d", int(piece));
  return name;
}

int32_t TKTAL_CachePic::GetPicture(uint16_t piece) {
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (names_[size_t(slot)] == piece) return slot;
  const int32_t slot = ring;
  names_[size_t(slot)] = piece;
  const int entry = archive_ ? archive_->IndexOf(EntryName(piece)) : -1;
  if (entry >= 0) {
    archive_->Seek(entry, 0);
    Twb_Mem8bit& picture = *pictures_[size_t(slot)];
    picture.LoadFromMrg(*archive_, entry);
    picture.SetKeyFlag(1);
    picture.SetColorKey(0);
  }
  ring = uint8_t((ring + 1) % kSlots);
  return slot;
}
