// The item picture database: every item's 36 x 36 icon, 120 x 120 large picture and ground
// picture, found by the names its definition gives in eleven item archives, and kept in small
// caches filled in cyclic order. One exists while the client is in the game stage.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "gfx/jpeg_entry.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/rect.h"
#include "platform/surface.h"

inline constexpr int kItemArchives = 11;
inline constexpr int32_t kMaxIconSlots = 200;
inline constexpr int32_t kMaxGroundSlots = 80;
inline constexpr int32_t kItemIconSide = 36;
inline constexpr int32_t kGroundSmallSide = 27;
inline constexpr int32_t kLargeItemSide = 120;

// Read by the database when it is created; counts beyond 1 .. 200 and 1 .. 80 are taken as the
// nearest.
inline int32_t IconSlotCount = kMaxIconSlots;
inline int32_t GroundSlotCount = kMaxGroundSlots;

struct ItemPicCounts {
  int32_t iconSlots, groundSlots;
  bool useIconStrip;
};
// Video class 0 to 2: 100 and 40 slots without the strip, 100 and 40 with it, 200 and 80 with it.
ItemPicCounts ItemPicCountsFor(int32_t videoClass);

struct TItemIconSlot {
  uint16_t Item = 0;  // 0 = empty
  Twb_PlainPic Icon;  // 36 x 36, keyed on 0
};

struct TItemGroundSlot {
  uint16_t Item = 0;
  Twb_PlainPic Pic36;      // keyed on 0
  Twb_PlainPic Pic27;      // Pic36 without every fourth row and column
  uint8_t ShadowKind = 0;  // 0 none, 1 made from Pic36, 2 made from Pic27
  std::unique_ptr<Twb_PlainPic> Shadow;
};

class Twb_DXSurItemDB {
 public:
  explicit Twb_DXSurItemDB(bool useIconStrip);
  Twb_DXSurItemDB(const Twb_DXSurItemDB&) = delete;
  Twb_DXSurItemDB& operator=(const Twb_DXSurItemDB&) = delete;

  // Opens (or reopens) archive 0 under that name and "pic\add.mrg", "pic\add2.mrg" ..
  // "pic\add10.mrg" as 1 to 10.
  void OpenArchives(const std::string& archive0);

  // The icon at (x, y) on the back surface; without the icon strip always transparent.
  void DrawItemIcon(int32_t x, int32_t y, uint16_t id, bool transparent);
  // The icon, opaque, at (0, 0) of the cursor-icon surface.
  void SetCursorIcon(uint16_t id);
  // The cursor-icon surface's 36 x 36 pixels, transparent, onto the front surface at the mouse
  // position, offset by the main window's position (plus its border when windowed).
  void DrawCursorIcon(int32_t x, int32_t y);
  // The large picture, opaque, on the back surface; decoded only when the item changes.
  void DrawLargeItemPicture(int32_t x, int32_t y, uint16_t id);
  // Decodes the large picture into a 120 x 120 picture; nothing happens when no archive holds
  // it or the picture is of another size.
  void LoadLargeItemPicture(uint16_t id, Twb_PlainPic& picture);
  // The part r of a picture, opaque, onto the back surface at (x, y), clipped to the surface.
  void BlitPicRect(int32_t x, int32_t y, const Rect& r, const Twb_PlainPic& picture);
  // The part r of the picture, keyed on 0, into the back surface with the picture's top-left
  // pixel at (x, y).
  void DrawMemSurToScreen(int32_t x, int32_t y, const Rect& r, const Twb_MemSur& picture);
  // The ground picture (36 x 36, or 27 x 27 for the second) keyed into FramePic at (x, y);
  // answers true unless the mouse lies on one of its non-black pixels.
  bool DrawItemPictureTo(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, uint16_t id);
  bool DrawItemPictureTo2(int32_t mouseX, int32_t mouseY, int32_t x, int32_t y, uint16_t id);
  // The 36 x 36 ground picture centred on (x, y).
  void DrawItemPictureCentered(int32_t x, int32_t y, uint16_t id);
  // The shadow of a ground picture already cached (kind 1 from the 36 x 36 picture, 2 from the
  // 27 x 27 one) keyed into FramePic at (x, y); nothing for an item not cached.
  void DrawItemShadow(int32_t x, int32_t y, uint16_t id, uint8_t kind);

  std::array<std::unique_ptr<Twb_MrgFile>, kItemArchives> ItemArchives;
  TIJL_JpgToBmp JpegDecoder;
  uint16_t LargeItem = 0;  // whose large picture is on LargeSurface
  Twb_PlainPic LargePic;
  std::unique_ptr<platform::Surface> LargeSurface;
  // 20 icons a row; slot s at ((s mod 20) * 36, (s div 20) * 36). Only with UseIconStrip.
  std::unique_ptr<platform::Surface> IconStrip;
  uint8_t UseIconStrip = 0;
  int32_t IconCursor = 0;
  int32_t GroundCursor = 0;
  std::array<TItemIconSlot, kMaxIconSlots> IconSlots;
  std::array<TItemGroundSlot, kMaxGroundSlots> GroundSlots;

 private:
  struct EntryRef {
    int archive = -1;
    int entry = -1;
  };
  EntryRef FindItemEntry(std::string_view name) const;
  int32_t FindIconSlot(uint16_t id) const;
  int32_t FindGroundSlot(uint16_t id) const;
  // The slot holding the item's icon (or ground pictures), loading it into the next slot in
  // turn when it is not cached.
  int32_t FetchIcon(uint16_t id);
  int32_t FetchGround(uint16_t id);
  void LoadIcon(int32_t slot, uint16_t id);
  void CopyIconToStrip(int32_t slot);
  void LoadGroundPicture(int32_t slot, uint16_t id);
  bool DecodeLarge(uint16_t id, Twb_PlainPic& picture);
  // Draws the ground picture (the 27 x 27 one when small) into FramePic; answers it.
  const Twb_PlainPic& DrawGround(int32_t x, int32_t y, uint16_t id, bool small);

  int32_t iconSlotCount_;
  int32_t groundSlotCount_;
};

inline Global<Twb_DXSurItemDB> DXSurItemDB;

// What the stage controller does on entering the game: the slot counts and the strip by the
// video class, then the database over DataRoot + "pic\items.mrg".
Twb_DXSurItemDB& CreateItemPicDB(int32_t videoClass);
