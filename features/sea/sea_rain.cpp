/*
 * Loads five numbered pictures and, on each draw, moves to the next one when it is due and adds it
 * onto the frame picture.
 */
#include "features/sea/sea_rain.h"

#include <cstdio>

#include "features/sea/frame_time.h"
#include "gfx/sprites/frame_pics.h"
#include "world/scene/archive_pictures.h"

namespace {

constexpr uint32_t kSeaRainFrameMs = 60;

}  // namespace

TVorn_SeaRain::TVorn_SeaRain(Twb_MrgFile* shipArchive) {
  for (size_t i = 0; i < pictures.size(); ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "rain0%d", int(i + 1));
    LoadKeyedPicture(shipArchive, name, pictures[i]);
  }
}

void TVorn_SeaRain::Draw() {
  const uint32_t now = FrameTimeMs();
  if (now - frameTime > kSeaRainFrameMs) {
    // With lastFrame 4, frame 4 is followed by 0; lastFrame must stay below the picture count.
    frame = frame + 1 > lastFrame ? 0 : frame + 1;
    frameTime = now;
  }
  if (FramePic && FramePic->Pixels) FramePic->DrawAdditiveTo(x, y, pictures[frame], 1);
}
