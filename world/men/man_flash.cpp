/*
 * Spreads a man's flash pictures over his fixed set of drawers, matching by picture id. Starting
 * one can fail when the drawers are busy, so callers should look at the result.
 */
#include "world/men/man_flash.h"

#include "world/men/man.h"
#include "world/men/managers/flash_pic.h"

bool ShowFlashPicture(Twb_Man& man, int32_t pictureId, int32_t seconds) {
  for (TSingleFlashPicDraw& drawer : man.flashDrawers) {
    if (drawer.IsActive() && drawer.GetId() != pictureId) continue;
    return drawer.Start(pictureId, seconds);
  }
  return false;
}

bool StopFlashPicture(Twb_Man& man, int32_t pictureId) {
  for (TSingleFlashPicDraw& drawer : man.flashDrawers) {
    if (!drawer.GetPicture() || drawer.GetId() != pictureId) continue;
    drawer.Reset();
    return true;
  }
  return false;
}

TSingleFlashPicDraw& FindFlashDrawer(Twb_Man& man, int32_t pictureId) {
  for (TSingleFlashPicDraw& drawer : man.flashDrawers)
    if (drawer.GetId() == pictureId) return drawer;
  // The reference is valid even without a match, so compare its GetId() before treating it as the
  // wanted picture.
  return man.flashDrawers.back();
}

void DrawFlashPictures(Twb_Man& man, int32_t viewX, int32_t viewY) {
  for (TSingleFlashPicDraw& drawer : man.flashDrawers)
    drawer.Draw(man.GetX(), man.GetY(), viewX, viewY);
}
