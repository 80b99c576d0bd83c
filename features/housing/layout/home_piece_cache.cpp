/*
 * Keeps the pictures of recently used pieces in a ring of slots, so that a piece is read from its
 * archive again only after its slot was reused. The constructor gives every slot an empty picture,
 * so Picture has something to return before the first load; GetPicture then turns a piece number
 * into a slot.
 */
#include "features/housing/layout/home_piece_cache.h"

#include <cstdio>
#include <exception>

#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/files.h"

LayoutPieceCache::LayoutPieceCache(std::initializer_list<const char*> archives, Missing missing)
    : missing_(missing) {
  for (auto& picture : pictures_) picture = std::make_unique<Twb_Mem8bit>();
  for (const char* name : archives) {
    const std::string path = DataRoot + name;
    if (!platform::FileExists(path)) continue;
    try {
      archives_.push_back(std::make_unique<Twb_MrgFile>(path));
    } catch (const std::exception& e) {
      WriteClientLog(std::string("layout pieces: ") + e.what());
    }
  }
}

LayoutPieceCache::~LayoutPieceCache() = default;

std::string LayoutPieceCache::EntryName(uint16_t piece) {
  char name[16];
  std::snprintf(name, sizeof name, "t%05d", int(piece));
  return name;
}

int32_t LayoutPieceCache::GetPicture(uint16_t piece) {
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (names_[size_t(slot)] == piece) return slot;
  const int32_t slot = ring;
  // Named before the search, so a piece that no archive holds also counts as held and is not
  // looked for again until the ring comes round to its slot.
  names_[size_t(slot)] = piece;
  ring = uint8_t((ring + 1) % kSlots);
  Twb_Mem8bit& picture = *pictures_[size_t(slot)];
  const std::string name = EntryName(piece);
  for (const std::unique_ptr<Twb_MrgFile>& archive : archives_) {
    const int entry = archive->IndexOf(name);
    if (entry < 0) continue;
    archive->Seek(entry, 0);
    picture.LoadFromMrg(*archive, entry);
    picture.SetKeyFlag(1);
    picture.SetColorKey(0);
    return slot;
  }
  if (missing_ == Missing::kEmptyPicture) pictures_[size_t(slot)] = std::make_unique<Twb_Mem8bit>();
  return slot;
}

TKTAL_CachePic::TKTAL_CachePic() : LayoutPieceCache({"pic\\HomeObj.mrg"}) {}
