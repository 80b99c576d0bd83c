/*
 * Caches object pictures in a ring of slots. A lookup scans the slots for the number; a miss fills
 * the slot at the ring index, trims older ones to the byte budget and moves the index on. The
 * slots own the pictures, so a returned pointer holds only until a later load or a clear empties
 * its slot.
 */
#include "world/scene/map/map_object_pics.h"

#include "world/scene/archive_pictures.h"

namespace {

constexpr const char* kArchives[] = {
    "pic\\Rusk_Com12.mrg", "pic\\Rusk_Com11.mrg", "pic\\Rusk_Com10.mrg", "pic\\Rusk_Com8.mrg",
    "pic\\Rusk_Com7.mrg",  "pic\\Rusk_Com6.mrg",  "pic\\Rusk_Com5.mrg",  "pic\\Rusk_Com4.mrg",
    "pic\\Rusk_Com3.mrg",  "pic\\Rusk_Com2.mrg",  "pic\\Rusk_Com.mrg"};

int64_t PictureBytes(const MapObjectPictures::Slot& slot) {
  return slot.Picture ? int64_t(slot.Picture->Width) * slot.Picture->Height * 2 : 0;
}

void Empty(MapObjectPictures::Slot& slot) {
  slot.Number = -1;
  slot.Picture.reset();
}

}  // namespace

MapObjectPictures::MapObjectPictures() {
  // A null entry is kept so that positions match kArchives, which Archive relies on.
  for (const char* name : kArchives)
    archives_.push_back(OpenOptionalArchive(name));  // null: damaged
}

const Twb_Mem8bit* MapObjectPictures::Get(int32_t number, std::string_view pictureName) {
  // A matching slot without a picture also ends the search, so an object missing from the archives
  // is not looked up there again until its slot is reused.
  for (const Slot& slot : Slots)
    if (slot.Number == number) return slot.Picture.get();
  Slot& slot = Slots[size_t(RingIndex)];
  Empty(slot);
  slot.Number = number;
  for (const auto& archive : archives_) {
    if (!archive) continue;
    const int entry = archive->IndexOf(pictureName);
    if (entry < 0) continue;
    auto picture = std::make_unique<Twb_Mem8bit>();
    archive->Seek(entry, 0);
    picture->LoadFromMrg(*archive, entry);
    ++LoadCount;
    picture->SetKeyFlag(1);  // black is transparent
    if (picture->Pixels) slot.Picture = std::move(picture);
    break;
  }
  Trim();
  RingIndex = (RingIndex + 1) % kSlots;
  return slot.Picture.get();
}

void MapObjectPictures::Trim() {
  int64_t used = BytesUsed();
  // Starting at 1 spares the slot just filled, even when its picture alone exceeds the budget.
  // With ring index 48 the order is 49, 0, 1 and so on.
  for (int32_t i = 1; i < kSlots && used > PictureBudget; ++i) {
    Slot& slot = Slots[size_t((RingIndex + i) % kSlots)];
    if (slot.Number < 0) continue;
    used -= PictureBytes(slot);
    Empty(slot);
  }
}

void MapObjectPictures::Clear() {
  for (Slot& slot : Slots) Empty(slot);
  RingIndex = 0;
}

int64_t MapObjectPictures::BytesUsed() const {
  int64_t used = 0;
  for (const Slot& slot : Slots) used += PictureBytes(slot);
  return used;
}

Twb_MrgFile* MapObjectPictures::Archive(std::string_view fileName) const {
  for (size_t i = 0; i < archives_.size(); ++i)
    if (fileName == kArchives[i]) return archives_[i].get();
  return nullptr;
}
