/*
 * Steps and draws three moving effects on the frame picture, each taking at most one step per draw
 * once its interval has passed. Arrows and trap are created by their starters; DrawEventEffects
 * then draws them until their running flag falls and frees them. The trap also borrows the event
 * NPC: its starter hides the NPC and the trap's last step shows it again. The fog has no end of
 * its own.
 */
#include "world/scene/moving_pics.h"

#include <memory>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "ui/ports/battle_stage_port.h"
#include "world/men/managers/npc_manager.h"
#include "world/role/rules/battle_running.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kFogStepMs = 100;
constexpr uint32_t kArrowStepMs = 10;
constexpr uint32_t kTrapStepMs = 560;
constexpr int32_t kSurfaceWidth = 800, kSurfaceHeight = 600;
constexpr uint16_t kFirstTrapNpc = 41234, kLastTrapNpc = 41243;

struct BattleOffset {
  int32_t x = 0, y = 0;
};
BattleOffset CurrentBattleOffset() {
  if (!BattleRunning()) return {};
  return {Reach<BattleStagePort>().BattleOffsetX(), Reach<BattleStagePort>().BattleOffsetY()};
}

struct ArrowRow {
  const char* picture;
  int32_t startX, startY;  // from the view's origin
  int32_t stepX, stepY;
};
// The first four start at the corners of an 800 x 600 view, the last four on its side edges with
// the same pictures and steps.
constexpr std::array<ArrowRow, 8> kArrows = {{
    {"FlyEr", 0, 0, 61, 35},
    {"FlyEr2", 800, 0, -58, 41},
    {"FlyEr3", 0, 600, 67, -39},
    {"FlyEr4", 800, 600, -55, -46},
    {"FlyEr", 0, 200, 61, 35},
    {"FlyEr2", 800, 200, -58, 41},
    {"FlyEr3", 0, 400, 67, -39},
    {"FlyEr4", 800, 400, -55, -46},
}};

// Null when a manager is missing or the slot is out of range or empty, so callers must check.
Twb_NPC* EventNpc() {
  if (!SceneCtrl || !NpcManager) return nullptr;
  const int32_t slot = SceneCtrl->eventNpcSlot;
  if (slot < 0 || slot >= Twb_NPCManager::kSlots) return nullptr;
  return NpcManager->Items[size_t(slot)].get();
}

}  // namespace

// ---- Fog ----

Tmev_MovingPic::Tmev_MovingPic() {
  static constexpr const char* kNames[] = {"BFog1", "BFog2", "SFog1", "SFog2"};
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("pic\\ItemNpc3.mrg");
  for (size_t i = 0; i < layers.size(); ++i)
    LoadKeyedPicture(archive.get(), kNames[i], layers[i].picture);
  const BattleOffset offset = CurrentBattleOffset();
  for (Layer& layer : layers) {
    layer.x = SharedRandom(1200) + offset.x - 200;
    layer.y = SharedRandom(800) + offset.y - 200;
  }
}

void Tmev_MovingPic::Draw() {
  stepWatch.Start();
  if (stepWatch.Passed(kFogStepMs)) {
    for (Layer& layer : layers) {
      layer.x -= 5;
      layer.y -= 2;
    }
  }
  for (Layer& layer : layers) {
    // Passing either limit replaces both coordinates.
    if (layer.x < -400 || layer.y < -300) {
      layer.x = SharedRandom(800) + kSurfaceWidth - 100;
      layer.y = SharedRandom(400) + kSurfaceHeight - 250;
    }
  }
  if (!FramePic) return;
  const BattleOffset offset = CurrentBattleOffset();
  for (const Layer& layer : layers) {
    if (layer.picture.Pixels) {
      FramePic->DrawTo(layer.x + offset.x, layer.y + offset.y, layer.picture, 1);
    }
  }
}

// ---- Arrows ----

Tmev_MovingArrow::Tmev_MovingArrow() {
  const std::unique_ptr<Twb_MrgFile> archive = OpenOptionalArchive("pic\\ItemNpc5.mrg");
  for (size_t i = 0; i < 8; ++i)
    LoadKeyedPicture(archive.get(), kArrows[i].picture, arrows[i].picture);
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  for (size_t i = 0; i < 8; ++i) {
    arrows[i].x = viewX + kArrows[i].startX;
    arrows[i].y = viewY + kArrows[i].startY;
  }
}

void Tmev_MovingArrow::Draw(int32_t viewX, int32_t viewY) {
  stepWatch.Start();
  if (stepWatch.Passed(kArrowStepMs)) {
    for (size_t i = 0; i < 8; ++i) {
      arrows[i].x += kArrows[i].stepX;
      arrows[i].y += kArrows[i].stepY;
    }
  }
  for (const Arrow& arrow : arrows) {
    // The limits are map positions, and the first arrow past one ends the flight for all eight.
    // With the view at (0, 0) that is the last arrow: its y is 400 - 10 * 46 = -60 after ten steps
    // and -106 after eleven.
    if (arrow.x < -100 || arrow.y < -80) running = 0;
  }
  if (!FramePic) return;
  for (const Arrow& arrow : arrows) {
    if (arrow.picture.Pixels) FramePic->DrawTo(arrow.x - viewX, arrow.y - viewY, arrow.picture, 1);
  }
}

// ---- Trap ----

Tmev_MovinGjiguan::Tmev_MovinGjiguan(uint8_t type, int32_t x, int32_t y)
    : trapType(type), x(x), y(y) {
  static constexpr const char* kNames[] = {"jiguan11", "jiguan1", "jiguan22", "jiguan2",
                                           "jiguan33", "jiguan3", "jiguan44", "jiguan4",
                                           "jiguan55", "jiguan5"};
  if (type < 1 || type > 10) return;
  // The temporary archive lives until the end of this statement, long enough for the picture to
  // load.
  LoadKeyedPicture(OpenOptionalArchive("pic\\ItemNpc5.mrg").get(), kNames[type - 1], picture);
}

void Tmev_MovinGjiguan::Draw(int32_t viewX, int32_t viewY) {
  const uint32_t now = wb_NowTime;
  // Unsigned subtraction keeps the interval right when the clock wraps past zero.
  if (running && now - lastStepTime > kTrapStepMs) {
    lastStepTime = now;
    if (frame < 3) {
      ++frame;
    } else {
      running = 0;
      // Looked up afresh, since the slot may be empty by now.
      if (Twb_NPC* npc = EventNpc()) SetNpcVisible(*npc, 1);
    }
  }
  const int32_t h = trapType == 5 || trapType == 6 ? 46 : 50;
  // Frames lie one below another: at height 50, frame 2 runs from y 100 to 150.
  sourceCell = {0, frame * h, 38, (frame + 1) * h};
  if (FramePic && picture.Pixels) {
    FramePic->DrawRectTo(x - viewX, y - viewY, picture, sourceCell, 1);
  }
}

// ---- Starters ----

void StartArrowEffect() {
  if (!MovingArrows) MovingArrows.Create();
}

void StartTrapEffect(int32_t parameter) {
  Twb_NPC* npc = EventNpc();
  if (MovingTrap || !npc || npc->NpcNo < kFirstTrapNpc || npc->NpcNo > kLastTrapNpc) return;
  // Parameters 3 to 12 give types 1 to 10. The position is read once, so the trap stays put if the
  // NPC moves.
  MovingTrap.Create(uint8_t(parameter - 2), npc->X, npc->Y);
  SetNpcVisible(*npc, 0);
}

void DrawEventEffects(int32_t viewX, int32_t viewY) {
  if (MovingArrows) {
    MovingArrows->Draw(viewX, viewY);
    // Freed only after Draw, which may clear the flag but still draws the arrows that last time.
    if (!MovingArrows->running) MovingArrows.Free();
  }
  if (MovingTrap) {
    MovingTrap->Draw(viewX, viewY);
    if (!MovingTrap->running) MovingTrap.Free();
  }
}
