/*
 * Draws a show at one point: StartKFShow gives the slot, the shared speed factor is then set to
 * normal before drawing, replacing whatever was left there, and `plain` picks the draw call.
 */
#include "world/skills/man_show.h"

#include "world/skills/kf_manager.h"
#include "world/skills/show_state.h"

namespace {
constexpr int32_t kMapUser = 0, kMapOwner = 0, kMapPlainFlag = 1;
}  // namespace

void PlayManSkillShow(int32_t x, int32_t y, int32_t showId, bool plain) {
  if (!KFManager) return;
  int32_t kind = 0;
  const int32_t slot = KFManager->StartKFShow(showId, kind, kMapUser, kMapOwner);
  if (ShowState) ShowState->SpeedFactor = kNormalShowSpeed;
  if (plain) {
    KFManager->DrawShowPlain(x, y, x, y, slot, kMapPlainFlag);
  } else {
    KFManager->DrawShow(x, y, x, y, slot);
  }
}
