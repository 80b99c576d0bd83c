// The module's global pictures: the frame picture that scenes, sprites and many widgets are
// composed into, the brightness-mask layer beside it, and the mask pictures drawn into that layer.
#pragma once

#include <array>

#include "base/globals.h"
#include "gfx/sprites/light_layer.h"
#include "gfx/wb_pic.h"

inline constexpr int32_t kFramePicWidth = 800;
inline constexpr int32_t kFramePicHeight = 600;

inline Global<Twb_PlainPic> FramePic;
inline Global<LightLayer> MaskLayerPic;

// Start and end of the graphics module: both 800 x 600.
void CreateFramePictures();
void FreeFramePictures();

// Four kinds (1 to 4) of two frames (0, 1); callers pick the frame by their own counter's parity.
inline constexpr int kMaskKinds = 4;
inline constexpr int kMaskFrames = 2;
inline Global<std::array<Twb_PlainPic, kMaskKinds * kMaskFrames>> MaskPics;

// Start and end of the named picture module: kind k, frame f is the plain 16-bit entry
// 2 (k - 1) + f of "pic\mask.mrg".
void LoadMaskPics();
void FreeMaskPics();
// Kind or frame out of range is a RangeError; before LoadMaskPics too.
Twb_PlainPic& MaskPic(int kind, int frame);
