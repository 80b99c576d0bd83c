// The light layer beside the frame picture: a level for each pixel by which the scene's shading
// scales its brightness, 64 leaving it as drawn. Lights raise it where they shine. The layer
// knows the band of rows lights were drawn into since it was last made neutral, so that making
// it neutral again and shading through it touch only those rows: without lights the shading
// does not read the layer at all.
#pragma once

#include <cstdint>

#include "gfx/wb_pic.h"

class LightLayer : public Twb_PlainPic {
 public:
  static constexpr uint16_t kNeutral = 64;

  // A new size leaves every level unknown until the layer is made neutral.
  void SetSize(int32_t w, int32_t h);
  // Rows top .. bottom - 1 may hold levels other than the neutral one.
  void MarkLit(int32_t top, int32_t bottom);
  // Every level back to neutral.
  void MakeNeutral();
  // A light mask centred on (centreX, centreY), clipped to the layer: each level becomes the
  // larger of itself and the mask's value doubled.
  void AddMaskDoubled(const Twb_PlainPic& mask, int32_t centreX, int32_t centreY);
  // The frame's full 800-pixel rows shaded through the layer by MmxShadeRows565 (or the 555
  // form) into dst, whose rows lie dstPitch bytes apart; the layer is as high as the frame.
  void Shade(const uint16_t* frame, uint16_t* dst, int32_t dstPitch, uint16_t colour,
             bool is555) const;

 private:
  int32_t litTop_ = 0, litBottom_ = 0;  // no row lit when equal
};
