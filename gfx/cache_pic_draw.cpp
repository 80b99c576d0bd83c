// Drawing named pictures by index: from the picture's own video surface, or, over the video
// budget in direct mode, straight from the pool into the locked target.
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "base/errors.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/jpeg_picture.h"
#include "gfx/pixel_routines.h"
#include "gfx/surface_copy.h"

namespace {

constexpr int32_t kCursorIconSide = 36;

// A picture just drawn: one more frame of life, or back to 2 once it had run down.
void Refresh(int32_t& keepAlive) {
  // One draw a frame balances one Upkeep: 2 falls to 1 and rises to 2 again. Several draws a frame
  // add up, so such a picture lasts longer once it is no longer drawn. A count that ran down
  // restarts at 2, not 1, so that the next Upkeep leaves it above the point where its surface may
  // go.
  if (keepAlive <= 0) {
    keepAlive = 2;
  } else if (keepAlive < INT_MAX) {
    ++keepAlive;
  }
}

Rect WholeOf(const TPicSlot& slot) {
  return Rect{0, 0, slot.Width, slot.Height};
}

// The runs of a surface's non-black pixels when keyed draws gain by them: a quarter of the
// pixels or more black, in runs long enough (16 pixels on average) that copying run by run beats
// looking at every pixel. Empty otherwise.
KeyRuns RunsWorthKeeping(platform::Surface& surface) {
  const SurfaceLock lock(surface);
  // Without a lock there are no runs, and keyed draws use the ordinary blit.
  if (!lock) return {};
  const platform::PixelArea& area = lock.Area();
  KeyRuns runs = MakeKeyRuns(area.pixels, area.width, area.height, area.pitch, 0);
  int64_t shown = 0;
  for (const KeyRuns::Run& run : runs.runs) shown += run.length;
  const int64_t pixels = int64_t(area.width) * area.height;
  // For 100 x 100 pixels, 7500 shown pixels still pass and 7501 do not; 7500 shown pixels may be
  // split into 468 runs at most.
  if (shown * 4 > pixels * 3 || int64_t(runs.runs.size()) * 16 > shown) return {};
  return runs;
}

}  // namespace

// Rows lie without padding, so the pitch is twice the width. The picture must be loaded, and the
// view holds only until the next load, which may compact the pool.
platform::PixelView Twb_CachePicDB::PoolView(const TPicSlot& slot) const {
  return platform::PixelView{Pool.get() + PicRecords[size_t(slot.Picture)].Address / 2,
                             slot.Width * 2, slot.Width, slot.Height};
}

int32_t Twb_CachePicDB::Touch(int32_t index) {
  if (index < 0) return -1;
  if (index >= kPicCapacity) throw RangeError("picture index out of range");
  const TPicRecord& record = PicRecords[size_t(index)];
  // The record is a reference into the table, so Slot is read after LoadPicture has set it. A
  // fresh load already starts with keep-alive 2 and is not raised again.
  if (record.Address == -1) return LoadPicture(index) ? record.Slot : -1;
  Refresh(Slots[size_t(record.Slot)].KeepAlive);
  return record.Slot;
}

TPicSlot* Twb_CachePicDB::PrepareSurfaceDraw(int32_t index, bool& direct) {
  direct = false;
  const int32_t s = Touch(index);
  if (s < 0) return nullptr;
  TPicSlot& slot = Slots[size_t(s)];
  // A picture without area stays loaded but never gets a surface.
  if (slot.Width == 0 || slot.Height == 0) return nullptr;
  const int32_t bytes = slot.Width * slot.Height * 2;
  // Only a picture without a surface is measured against the budget; one that has it goes on using
  // it. With a limit of 430,080 and 400,000 bytes used, a 128 x 128 picture needs 32,768 more and
  // is over.
  if (!slot.Surface && int64_t(VideoBytesLimit) < int64_t(VideoBytesUsed) + bytes) {
    if (DirectMode) {
      direct = true;
      // The slot goes back with Surface still null, so the caller must look at direct before
      // touching it.
      return &slot;
    }
    FreeIdleSurfaces();  // and go on over the budget: it only decides when surfaces go
  }
  if (!slot.Surface) {
    slot.Surface = std::make_unique<platform::Surface>(slot.Width, slot.Height, DisplayFormat());
    slot.Surface->SetColorKey(0);
    // Copied without keying so that black pixels are stored too, where the surface's color key of
    // 0 leaves them out of transparent draws.
    CopyToSurface(PoolView(slot), WholeOf(slot), *slot.Surface, 0, 0, false);
    // Made from the surface rather than the pool, because the runs carry pixels that are later
    // copied straight into targets of the surface's format.
    slot.Runs = RunsWorthKeeping(*slot.Surface);
    VideoBytesUsed += bytes;
  }
  return &slot;
}

void Twb_CachePicDB::BlitSlot(TPicSlot& slot, platform::Surface& target, int32_t x, int32_t y,
                              const Rect& sourceRect, bool transparent) {
  // Opaque draws need the black pixels, which the runs do not hold, so they take the surface blit
  // as well.
  if (!transparent || slot.Runs.Empty()) {
    target.Blit(x, y, *slot.Surface, sourceRect, transparent);
    return;
  }
  // The same pixels as the surface's keyed blit, refused alike.
  if (target.Format() != slot.Surface->Format()) return;
  const SurfaceLock to(target);
  if (!to) return;
  const auto c = ClipBlit(to.Area().width, to.Area().height, slot.Width, slot.Height, x, y,
                          sourceRect);
  // Nothing of the picture falls inside the target.
  if (!c) return;
  RunBlitKeyed(slot.Runs, to.Area().pixels, c->source, c->x, c->y, to.Area().pitch);
}

void Twb_CachePicDB::DrawPicture(int32_t index, platform::Surface& target, int32_t x, int32_t y,
                                 bool transparent) {
  bool direct;
  TPicSlot* slot = PrepareSurfaceDraw(index, direct);
  if (slot == nullptr) return;
  if (direct) {
    // Reads the pool copy, as this slot has no surface for BlitSlot to use.
    CopyToSurface(PoolView(*slot), WholeOf(*slot), target, x, y, transparent);
  } else {
    BlitSlot(*slot, target, x, y, WholeOf(*slot), transparent);
  }
}

void Twb_CachePicDB::DrawPictureRect(int32_t index, platform::Surface& target, int32_t x, int32_t y,
                                     const Rect& sourceRect, bool transparent) {
  bool direct;
  TPicSlot* slot = PrepareSurfaceDraw(index, direct);
  if (slot == nullptr) return;
  if (direct) {
    // The pool copy covers the whole picture, so sourceRect means the same here as in the surface
    // draw below.
    CopyToSurface(PoolView(*slot), sourceRect, target, x, y, transparent);
  } else {
    BlitSlot(*slot, target, x, y, sourceRect, transparent);
  }
}

void Twb_CachePicDB::StretchDrawPicture(int32_t index, platform::Surface& target,
                                        const Rect& destRect, const Rect& sourceRect,
                                        bool transparent) {
  bool direct;
  TPicSlot* slot = PrepareSurfaceDraw(index, direct);
  if (slot == nullptr) return;
  if (!direct) {
    target.StretchBlit(destRect, *slot->Surface, sourceRect, transparent);
    return;
  }
  const SurfaceLock lock(target);
  // A target that cannot be locked is left as it is, though the picture's keep-alive was already
  // raised.
  if (!lock) return;
  // Keyed on the pixel as stored, before any conversion.
  platform::StretchPixels(PoolView(*slot), sourceRect, lock.Area(), destRect, transparent, 0,
                          lock.Is555());
}

void Twb_CachePicDB::CopyToPic(int32_t index, Twb_PlainPic& target, int32_t x, int32_t y,
                               const Rect* sourceRect, bool keyed) {
  // Checked before Touch, so a target without pixels fails even for a negative index and loads
  // nothing.
  if (!target.Allocated || target.Pixels == nullptr) throw std::runtime_error("memory not load");
  const int32_t s = Touch(index);
  if (s < 0) return;
  const TPicSlot& slot = Slots[size_t(s)];
  // A null sourceRect stands for the whole picture. The copy comes from the pool, so the video
  // budget plays no part.
  CopyPixels(PoolView(slot), sourceRect ? *sourceRect : WholeOf(slot), AreaOf(target), x, y, keyed,
             false);
}

void Twb_CachePicDB::DrawPictureToPic(int32_t index, Twb_PlainPic& target, int32_t x, int32_t y,
                                      bool keyed) {
  CopyToPic(index, target, x, y, nullptr, keyed);
}

void Twb_CachePicDB::DrawPictureRectToPic(int32_t index, Twb_PlainPic& target, int32_t x, int32_t y,
                                          const Rect& sourceRect, bool keyed) {
  CopyToPic(index, target, x, y, &sourceRect, keyed);
}

void Twb_CachePicDB::DrawNewsPicture(int32_t newsIndex, platform::Surface& target) {
  const int32_t first = NewsArchives[0]->Count;
  // The sum of both counts is the end of the news indexes, the same numbering FindNewsPicture
  // returns.
  if (newsIndex < 0 || int64_t(newsIndex) >= int64_t(first) + NewsArchives[1]->Count) return;
  const Rect whole{0, 0, kNewsWidth, kNewsHeight};
  bool refresh = false;
  if (newsIndex == NewsIndex) {
    Refresh(NewsKeepAlive);
  } else {
    Twb_MrgFile& archive = newsIndex < first ? *NewsArchives[0] : *NewsArchives[1];
    // With 40 entries in the first archive, index 45 is entry 5 of the second.
    const int entry = newsIndex < first ? newsIndex : newsIndex - first;
    // A picture that cannot be decoded shows black, once, rather than being tried every frame.
    if (!DecodeJpegPicture(JpegDecoder, archive, entry, NewsPic)) {
      std::fill_n(NewsPic.Pixels, kNewsWidth * kNewsHeight, uint16_t(0));
    }
    NewsIndex = newsIndex;
    NewsKeepAlive = 2;
    refresh = true;
  }
  // Direct mode copies from NewsPic on each draw and never makes the news surface, which would
  // take 960,000 bytes.
  if (DirectMode) {
    CopyToSurface(ViewOf(NewsPic), whole, target, 0, 0, false);
    return;
  }
  if (!NewsSurface) {
    if (int64_t(VideoBytesLimit) < int64_t(VideoBytesUsed) + kNewsSurfaceBytes) {
      // Frees what other pictures no longer need; the news surface is made even when that is not
      // enough.
      FreeIdleSurfaces();
    }
    NewsSurface = std::make_unique<platform::Surface>(kNewsWidth, kNewsHeight, DisplayFormat());
    VideoBytesUsed += kNewsSurfaceBytes;
    // Upkeep may have dropped the surface while NewsIndex stayed the same, so a new one must be
    // filled even though nothing was decoded.
    refresh = true;
  }
  if (refresh) CopyToSurface(ViewOf(NewsPic), whole, *NewsSurface, 0, 0, false);
  target.Blit(0, 0, *NewsSurface, whole, false);
}

void Twb_CachePicDB::SetCursorIconFromPicture(int32_t index) {
  if (!CursorIconSurface) return;
  // Drawn opaque so that black pixels also replace what the previous icon left.
  DrawPictureRect(index, *CursorIconSurface, 0, 0, Rect{0, 0, kCursorIconSide, kCursorIconSide},
                  false);
}
