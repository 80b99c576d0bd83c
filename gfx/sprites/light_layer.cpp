/*
 * Tracks one band of rows, top included and bottom excluded, that encloses whatever may differ
 * from neutral. Sizing marks the whole height, adding a mask widens the band and resetting empties
 * it. Code that writes levels directly must call MarkLit, or its rows are neither shaded by their
 * levels nor reset.
 */
#include "gfx/sprites/light_layer.h"

#include <algorithm>

#include "gfx/pixel_routines.h"

void LightLayer::SetSize(int32_t w, int32_t h) {
  Twb_PlainPic::SetSize(w, h);
  litTop_ = 0;
  litBottom_ = Height;
}

void LightLayer::MarkLit(int32_t top, int32_t bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, Height);
  if (top >= bottom) return;
  // An empty band is replaced, not joined: joining 0..0 with 200..260 would mark 0..260.
  if (litTop_ >= litBottom_) {
    litTop_ = top;
    litBottom_ = bottom;
    return;
  }
  // Rows between two lights are taken in as well: 100..150 and 400..450 become 100..450. Their
  // levels are neutral, so this costs time but changes nothing.
  litTop_ = std::min(litTop_, top);
  litBottom_ = std::max(litBottom_, bottom);
}

void LightLayer::MakeNeutral() {
  if (litTop_ < litBottom_)
    MmxFillRows(Pixels + size_t(litTop_) * kFrameRowPixels, kNeutral, litBottom_ - litTop_);
  litTop_ = litBottom_ = 0;
}

void LightLayer::AddMaskDoubled(const Twb_PlainPic& mask, int32_t centreX, int32_t centreY) {
  const auto clipped = ClipBlit(Width, Height, mask.Width, mask.Height, centreX - mask.Width / 2,
                                centreY - mask.Height / 2, Rect{0, 0, mask.Width, mask.Height});
  if (!clipped || !mask.Pixels || !Pixels) return;
  MmxBlitMaxDoubled(mask.Pixels, Pixels, clipped->source, clipped->x, clipped->y, mask.Pitch,
                    Pitch);
  MarkLit(clipped->y, clipped->y + clipped->source.Height());
}

void LightLayer::Shade(const uint16_t* frame, uint16_t* dst, int32_t dstPitch, uint16_t colour,
                       bool is555) const {
  const auto unlit = is555 ? MmxShadeUnlitRows555 : MmxShadeUnlitRows565;
  const auto lit = is555 ? MmxShadeRows555 : MmxShadeRows565;
  const auto rowOf = [&](int32_t row) {
    // dstPitch counts bytes while frame and layer advance in pixels, hence the step through char*.
    return reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(dst) + ptrdiff_t(row) * dstPitch);
  };
  // Three stretches cover the height: with rows 100..180 lit out of 600, they are 100 unlit, 80
  // lit and 420 unlit. With no row lit, the last call does the whole frame.
  const int32_t top = std::min(litTop_, litBottom_);
  const int32_t bottom = litBottom_;
  unlit(frame, dst, colour, top, dstPitch);
  lit(frame + size_t(top) * kFrameRowPixels, rowOf(top), Pixels + size_t(top) * kFrameRowPixels,
      colour, bottom - top, dstPitch);
  unlit(frame + size_t(bottom) * kFrameRowPixels, rowOf(bottom), colour, Height - bottom, dstPitch);
}
