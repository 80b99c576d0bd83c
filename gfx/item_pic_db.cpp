/*
 * Turns an item id into pixels. A draw call fetches the item's slot; on a miss the slot is
 * relabelled, the picture is looked up by name in the archives and loaded into it before anything
 * is drawn. Icons reach the back surface from the slot itself or from a strip surface that repeats
 * the slots, while ground pictures and their shadows are drawn into FramePic. The large picture
 * bypasses the slots and has a one-item cache of its own. The slot counts must be set before the
 * database is created, because the constructor reads them once, and the archives are opened after
 * that.
 */
#include "gfx/item_pic_db.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "base/item_table.h"
#include "gfx/display_surfaces.h"
#include "gfx/jpeg_picture.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/surface_copy.h"

namespace {

constexpr std::array<ItemPicCounts, 3> kCountsByVideoClass = {
    {{100, 40, false}, {100, 40, true}, {200, 80, true}}};
constexpr int32_t kStripColumns = 20;
constexpr Rect kIconRect{0, 0, kItemIconSide, kItemIconSide};
constexpr Rect kLargeRect{0, 0, kLargeItemSide, kLargeItemSide};

// Needs the size set beforehand, as Width and Height say how many pixels are written. 0 is also
// the colour key of the slot pictures, so a blanked one is wholly transparent when drawn keyed.
void Blank(Twb_PlainPic& pic) {
  std::fill_n(pic.Pixels, size_t(pic.Width) * size_t(pic.Height), uint16_t(0));
}

// A blank square picture, transparent where black.
void MakeKeyed(Twb_PlainPic& pic, int32_t side) {
  pic.SetSize(side, side);
  pic.SetKeyFlag(1);
  pic.SetColorKey(0);
  Blank(pic);
}

// The slot's square picture shows the top-left part of what was loaded (an entry of another
// size fills or overhangs it); nothing loaded leaves it blank.
void ShowLoaded(Twb_PlainPic& slotPic, const Twb_PlainPic& loaded) {
  // Slots are reused, so without this a smaller or absent entry would leave the previous item's
  // pixels showing.
  Blank(slotPic);
  if (loaded.Pixels == nullptr) return;
  CopyPixels(ViewOf(loaded), Rect{0, 0, slotPic.Width, slotPic.Height}, AreaOf(slotPic), 0, 0,
             false, false);
}

// The item's picture names: "bm" or "jg" and its picture number in five digits.
std::string NumberedName(const char* prefix, uint16_t id) {
  uint16_t index;
  char name[16];
  // Picture 42 with prefix "bm" gives "bm00042". The longest int makes 13 characters, which fits
  // the buffer with its ending zero.
  std::snprintf(name, sizeof name, "%s%.5d", prefix, int(GetItemDef(id, index).Picture()));
  return name;
}

std::string GroundName(uint16_t id) {
  uint16_t index;
  return GetItemDef(id, index).ExtraPicture();
}

// Slot 47 is in column 7 of row 2, so its place is (252, 72, 288, 108), right and bottom
// exclusive.
Rect StripRect(int32_t slot) {
  const int32_t x = (slot % kStripColumns) * kItemIconSide;
  const int32_t y = (slot / kStripColumns) * kItemIconSide;
  return Rect{x, y, x + kItemIconSide, y + kItemIconSide};
}

// Callers add positions in 64 bits and clamp here, so that a far-off coordinate stays far off
// instead of wrapping round to the other side.
int32_t Saturate(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

ItemPicCounts ItemPicCountsFor(int32_t videoClass) {
  // A class outside 0 to 2 takes the first entry: 100 and 40 slots without the strip.
  return kCountsByVideoClass[size_t(videoClass >= 0 && videoClass <= 2 ? videoClass : 0)];
}

// The clamped counts hold for this object's life; later changes to the two globals do not reach
// it. A count is at least 1, which the cyclic step in the fetch methods needs for its modulo.
Twb_DXSurItemDB::Twb_DXSurItemDB(bool useIconStrip)
    : UseIconStrip(useIconStrip),
      iconSlotCount_(std::clamp(IconSlotCount, 1, kMaxIconSlots)),
      groundSlotCount_(std::clamp(GroundSlotCount, 1, kMaxGroundSlots)) {
  LargePic.SetSize(kLargeItemSide, kLargeItemSide);
  Blank(LargePic);
  LargeSurface =
      std::make_unique<platform::Surface>(kLargeItemSide, kLargeItemSide, DisplayFormat());
  if (UseIconStrip) {
    // Rounded up to whole rows: 100 slots need 5 rows, 101 would need 6.
    const int32_t rows = (iconSlotCount_ + kStripColumns - 1) / kStripColumns;
    IconStrip = std::make_unique<platform::Surface>(kStripColumns * kItemIconSide,
                                                    rows * kItemIconSide, DisplayFormat());
    IconStrip->SetColorKey(0);
  }
  for (int32_t s = 0; s < iconSlotCount_; ++s) MakeKeyed(IconSlots[size_t(s)].Icon, kItemIconSide);
  for (int32_t s = 0; s < groundSlotCount_; ++s) {
    MakeKeyed(GroundSlots[size_t(s)].Pic36, kItemIconSide);
    MakeKeyed(GroundSlots[size_t(s)].Pic27, kGroundSmallSide);
  }
}

void Twb_DXSurItemDB::OpenArchives(const std::string& archive0) {
  // A damaged archive is left out (logged): its items show no picture.
  ItemArchives[0] = OpenOptionalArchive(archive0);
  ItemArchives[1] = OpenOptionalArchive("pic\\add.mrg");
  char name[32];
  for (int a = 2; a < kItemArchives; ++a) {
    std::snprintf(name, sizeof name, "pic\\add%d.mrg", a);
    ItemArchives[size_t(a)] = OpenOptionalArchive(name);
  }
}

// Newer archives first: 10 down to 1, then 0.
Twb_DXSurItemDB::EntryRef Twb_DXSurItemDB::FindItemEntry(std::string_view name) const {
  // An entry in a higher archive hides one of the same name in a lower archive. Archives that
  // could not be opened are null and are passed over.
  for (int a = kItemArchives - 1; a >= 0; --a) {
    if (!ItemArchives[size_t(a)]) continue;
    const int entry = ItemArchives[size_t(a)]->IndexOf(name);
    if (entry >= 0) return EntryRef{a, entry};
  }
  return EntryRef{};
}

// Answers either the slot that holds the item or the first empty one, so the caller must look at
// Item to tell them apart; -1 means that every slot in use holds another item. The search stops at
// the first empty slot and so relies on slots being filled from 0 up without gaps: an item beyond
// a gap would not be seen.
int32_t Twb_DXSurItemDB::FindIconSlot(uint16_t id) const {
  for (int32_t s = 0; s < iconSlotCount_; ++s) {
    const uint16_t item = IconSlots[size_t(s)].Item;
    if (item == 0 || item == id) return s;
  }
  return -1;
}

// Follows the same rule as FindIconSlot. FetchGround fills an empty slot answered here, while
// DrawItemShadow takes it to mean that the item is not cached.
int32_t Twb_DXSurItemDB::FindGroundSlot(uint16_t id) const {
  for (int32_t s = 0; s < groundSlotCount_; ++s) {
    const uint16_t item = GroundSlots[size_t(s)].Item;
    if (item == 0 || item == id) return s;
  }
  return -1;
}

// Slots fill from 0 up; once all are used a new item takes the slot after the last one given,
// so the oldest loaded picture goes however often it is drawn.
int32_t Twb_DXSurItemDB::FetchIcon(uint16_t id) {
  int32_t s = FindIconSlot(id);
  if (s == -1) {
    // With 100 slots and the cursor on 99, the next slot given is 0.
    IconCursor = (IconCursor + 1) % iconSlotCount_;
    s = IconCursor;
  } else if (IconSlots[size_t(s)].Item != 0) {
    return s;
  } else {
    // The cursor follows the filling, so that it stands on the last slot when the cache becomes
    // full and replacement starts at slot 0.
    IconCursor = s;
  }
  IconSlots[size_t(s)].Item = id;
  LoadIcon(s, id);
  // With the strip in use, drawing reads only the strip, so a newly loaded icon must be copied
  // there before the slot is answered.
  if (UseIconStrip) CopyIconToStrip(s);
  return s;
}

// Works as FetchIcon does, with a cursor of its own. A later miss may give the slot to another
// item, so a slot number should not be kept across fetches.
int32_t Twb_DXSurItemDB::FetchGround(uint16_t id) {
  int32_t s = FindGroundSlot(id);
  if (s == -1) {
    GroundCursor = (GroundCursor + 1) % groundSlotCount_;
    s = GroundCursor;
  } else if (GroundSlots[size_t(s)].Item != 0) {
    return s;
  } else {
    GroundCursor = s;
  }
  GroundSlots[size_t(s)].Item = id;
  LoadGroundPicture(s, id);
  return s;
}

void Twb_DXSurItemDB::LoadIcon(int32_t slot, uint16_t id) {
  Twb_PlainPic loaded;
  const EntryRef ref = FindItemEntry(NumberedName("bm", id));
  // When no archive holds the entry, the slot becomes blank but still counts as the item's, so the
  // archives are not searched again on each draw.
  if (ref.archive >= 0) loaded.LoadFromMrg(*ItemArchives[size_t(ref.archive)], ref.entry);
  ShowLoaded(IconSlots[size_t(slot)].Icon, loaded);
}

void Twb_DXSurItemDB::CopyIconToStrip(int32_t slot) {
  const Rect place = StripRect(slot);
  // Copied opaque, so that the black pixels replace the former icon as well; keying is left to the
  // blit from the strip.
  CopyToSurface(ViewOf(IconSlots[size_t(slot)].Icon), kIconRect, *IconStrip, place.left, place.top,
                false);
}

void Twb_DXSurItemDB::LoadGroundPicture(int32_t slot, uint16_t id) {
  TItemGroundSlot& ground = GroundSlots[size_t(slot)];
  Twb_PlainPic loaded;
  const EntryRef ref = FindItemEntry(GroundName(id));
  if (ref.archive >= 0) loaded.LoadFromMrg(*ItemArchives[size_t(ref.archive)], ref.entry);
  ShowLoaded(ground.Pic36, loaded);
  // Every fourth row and column dropped: rows 0, 1, 2, 4, 5, 6, ... and the same columns.
  for (int32_t row = 0; row < kGroundSmallSide; ++row) {
    // Small row 5 comes from row 5 + 5 / 3 = 6, and the last one, 26, from row 34. Columns follow
    // the same pattern in groups of three, so row and column 35 are never read.
    const uint16_t* from = ground.Pic36.Pixels + (row + row / 3) * kItemIconSide;
    uint16_t* to = ground.Pic27.Pixels + row * kGroundSmallSide;
    for (int32_t k = 0; k < kGroundSmallSide / 3; ++k) {
      for (int32_t i = 0; i < 3; ++i) to[3 * k + i] = from[4 * k + i];
    }
  }
  ground.ShadowKind = 0;  // the shadow was the previous item's
}

void Twb_DXSurItemDB::DrawItemIcon(int32_t x, int32_t y, uint16_t id, bool transparent) {
  const int32_t s = FetchIcon(id);
  if (!BackSurface) return;
  if (UseIconStrip) {
    BackSurface->Blit(x, y, *IconStrip, StripRect(s), transparent);
  } else {
    CopyToSurface(ViewOf(IconSlots[size_t(s)].Icon), kIconRect, *BackSurface, x, y, true);
  }
}

void Twb_DXSurItemDB::SetCursorIcon(uint16_t id) {
  const int32_t s = FetchIcon(id);
  if (!CursorIconSurface) return;
  if (UseIconStrip) {
    // Opaque, so that nothing of the former cursor icon remains; DrawCursorIcon applies the
    // transparency. As the surface has its own copy, the cursor keeps its icon even when the slot
    // goes to another item.
    CursorIconSurface->Blit(0, 0, *IconStrip, StripRect(s), false);
  } else {
    CopyToSurface(ViewOf(IconSlots[size_t(s)].Icon), kIconRect, *CursorIconSurface, 0, 0, false);
  }
}

void Twb_DXSurItemDB::DrawCursorIcon(int32_t x, int32_t y) {
  if (!FrontSurface || !CursorIconSurface) return;
  // With the window at 100 and a border, x = 10 lands at 113 on the front surface.
  const int64_t left = int64_t(x) + MainWindowLeft + (MainWindowBordered ? 3 : 0);
  const int64_t top = int64_t(y) + MainWindowTop + (MainWindowBordered ? 25 : 0);
  FrontSurface->Blit(Saturate(left), Saturate(top), *CursorIconSurface, kIconRect, true);
}

bool Twb_DXSurItemDB::DecodeLarge(uint16_t id, Twb_PlainPic& picture) {
  const EntryRef ref = FindItemEntry(NumberedName("jg", id));
  if (ref.archive < 0) return false;
  return DecodeJpegPicture(JpegDecoder, *ItemArchives[size_t(ref.archive)], ref.entry, picture);
}

void Twb_DXSurItemDB::DrawLargeItemPicture(int32_t x, int32_t y, uint16_t id) {
  if (id != LargeItem) {
    if (!DecodeLarge(id, LargePic)) Blank(LargePic);  // never another item's picture
    CopyToSurface(ViewOf(LargePic), kLargeRect, *LargeSurface, 0, 0, false);
    // Set even when decoding failed, so that a missing picture is not looked up again on every
    // draw.
    LargeItem = id;
  }
  if (BackSurface) BackSurface->Blit(x, y, *LargeSurface, kLargeRect, false);
}

void Twb_DXSurItemDB::LoadLargeItemPicture(uint16_t id, Twb_PlainPic& picture) {
  // Decoding goes straight into the caller's picture, so LargePic and LargeItem stay as they are.
  if (picture.Width != kLargeItemSide || picture.Height != kLargeItemSide) return;
  DecodeLarge(id, picture);
}

void Twb_DXSurItemDB::BlitPicRect(int32_t x, int32_t y, const Rect& r,
                                  const Twb_PlainPic& picture) {
  if (BackSurface) CopyToSurface(ViewOf(picture), r, *BackSurface, x, y, false);
}

void Twb_DXSurItemDB::DrawMemSurToScreen(int32_t x, int32_t y, const Rect& r,
                                         const Twb_MemSur& picture) {
  if (!BackSurface) return;
  // A part starting at (10, 4) of a picture placed at (100, 50) lands at (110, 54).
  CopyToSurface(ViewOf(picture), r, *BackSurface, Saturate(int64_t(x) + r.left),
                Saturate(int64_t(y) + r.top), true);
}

// The answer refers to the slot's own picture and holds only until a later fetch reuses that slot.
// Without FramePic the picture is still fetched, so the mouse test of the callers works.
const Twb_PlainPic& Twb_DXSurItemDB::DrawGround(int32_t x, int32_t y, uint16_t id, bool small) {
  const TItemGroundSlot& ground = GroundSlots[size_t(FetchGround(id))];
  const Twb_PlainPic& pic = small ? ground.Pic27 : ground.Pic36;
  if (FramePic) FramePic->DrawTo(x, y, pic, 1);
  return pic;
}

bool Twb_DXSurItemDB::DrawItemPictureTo(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                        uint16_t id) {
  const Twb_PlainPic& pic = DrawGround(x, y, id, false);
  // The mouse position is made relative to the picture: mouse 110 with x = 100 tests column 10.
  return pic.PixelIs(Saturate(int64_t(mouseX) - x), Saturate(int64_t(mouseY) - y), 0);
}

bool Twb_DXSurItemDB::DrawItemPictureTo2(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                                         uint16_t id) {
  const Twb_PlainPic& pic = DrawGround(x, y, id, true);
  return pic.PixelIs(Saturate(int64_t(mouseX) - x), Saturate(int64_t(mouseY) - y), 0);
}

void Twb_DXSurItemDB::DrawItemPictureCentered(int32_t x, int32_t y, uint16_t id) {
  // Half of 36 is 18, so a centre of 100 covers pixels 82 to 117.
  DrawGround(Saturate(int64_t(x) - kItemIconSide / 2), Saturate(int64_t(y) - kItemIconSide / 2), id,
             false);
}

void Twb_DXSurItemDB::DrawItemShadow(int32_t x, int32_t y, uint16_t id, uint8_t kind) {
  if (kind != 1 && kind != 2) return;
  // Only searches and never fetches, so asking for a shadow cannot push another item out of the
  // cache.
  const int32_t s = FindGroundSlot(id);
  if (s < 0 || GroundSlots[size_t(s)].Item == 0) return;
  TItemGroundSlot& ground = GroundSlots[size_t(s)];
  // A slot keeps one shadow at a time; asking for the other kind makes it anew in the same
  // picture.
  if (ground.ShadowKind != kind) {
    if (!ground.Shadow) {
      ground.Shadow = std::make_unique<Twb_PlainPic>();
      ground.Shadow->SetKeyFlag(1);
      ground.Shadow->SetColorKey(0);
    }
    const Twb_PlainPic& from = kind == 1 ? ground.Pic36 : ground.Pic27;
    ground.Shadow->SetSize(from.Width, from.Height);
    // The kind is recorded only once the shadow has been made, so after a failure the test below
    // draws nothing.
    if (Twb_PlainPic::MakeShadow(from, *ground.Shadow)) ground.ShadowKind = kind;
  }
  if (ground.ShadowKind == kind && FramePic) FramePic->DrawTo(x, y, *ground.Shadow, 1);
}

Twb_DXSurItemDB& CreateItemPicDB(int32_t videoClass) {
  const ItemPicCounts counts = ItemPicCountsFor(videoClass);
  IconSlotCount = counts.iconSlots;
  GroundSlotCount = counts.groundSlots;
  Twb_DXSurItemDB& db = DXSurItemDB.Create(counts.useIconStrip);
  db.OpenArchives(DataRoot + "pic\\items.mrg");
  return db;
}
