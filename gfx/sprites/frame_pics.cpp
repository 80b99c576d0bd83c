/*
 * Creates and frees the global frame picture with its light layer and, separately, the set of mask
 * pictures, which it hands out by kind and frame after checking both.
 */
#include "gfx/sprites/frame_pics.h"

#include "base/errors.h"
#include "gfx/wb_file.h"

void CreateFramePictures() {
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  MaskLayerPic.Create().SetSize(kFramePicWidth, kFramePicHeight);
}

void FreeFramePictures() {
  FramePic.Free();
  MaskLayerPic.Free();
}

void LoadMaskPics() {
  auto& pics = MaskPics.Create();
  Twb_MrgFile archive("pic\\mask.mrg");
  for (int i = 0; i < kMaskKinds * kMaskFrames; ++i) pics[size_t(i)].LoadFromMrg(archive, i);
}

void FreeMaskPics() {
  MaskPics.Free();
}

Twb_PlainPic& MaskPic(int kind, int frame) {
  if (!MaskPics || kind < 1 || kind > kMaskKinds || frame < 0 || frame >= kMaskFrames) {
    throw RangeError("mask picture out of range");
  }
  // Kind 3, frame 1 is picture 2 * 2 + 1 = 5.
  return (*MaskPics)[size_t(2 * (kind - 1) + frame)];
}
