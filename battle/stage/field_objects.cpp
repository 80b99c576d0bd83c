// The depth-ordered walk of the frame's entries and battle kind 14's arena markers.
#include "battle/stage/field_objects.h"

#include "battle/engine/battle_state.h"
#include "battle/stage/depth_order.h"
#include "battle/stage/war_pictures.h"
#include "ui/kit_clock.h"

namespace {

constexpr int32_t kFigureArena = 1739700;  // its markers stand as figures, the others animate

// A marker entry of the arenas: the list-1 marker on the entry's cell. The arenas' scene
// elements draw nothing.
void DrawMarkerEntry(const TLUMEK& stage, TLUMEK_Fight& fight, FieldCanvas& canvas, int32_t n) {
  const DepthCell& c = fight.DrawCells[size_t(n)];
  if (c.Source >= 0) return;
  const int32_t found = fight.FindMapMarker(1, c.Frame, c.ObjectKind);
  if (found < 0) return;
  MapMarker& marker = fight.Markers[0].Entries[size_t(found)];
  if (fight.MapId == kFigureArena) {
    canvas.Figure(marker.Value, c.ScreenX + 48, c.ScreenY + 12);
    return;
  }
  if (MainLoopClock % 3 == 0)
    marker.Value = marker.Value + 1 >= kWarPictureFrames ? 0 : marker.Value + 1;
  DrawWarPictureFrame(stage, canvas, marker.Value, c.ScreenX, c.ScreenY);
}

}  // namespace

bool IsGmViewer(const TLUMEK_Fight& fight) {
  const int32_t own = fight.Players[0].ManId;
  return own >= kFirstGmViewerId && own <= kLastGmViewerId;
}

bool SceneryHidden(const TLUMEK_Fight& fight) {
  return fight.CtrlHeld != 0 && IsGmViewer(fight);
}

void DrawFieldObjects(TLUMEK& stage, TLUMEK_Fight& fight, FieldCanvas& canvas,
                      const std::function<void(int32_t)>& fighter) {
  OrderDrawList(fight);
  const bool arena = fight.BattleKind == 14 && IsMarkerArena(fight.MapId);
  const bool hidden = SceneryHidden(fight);
  for (const int32_t index : fight.DrawOrder) {
    const DepthEntry& entry = fight.DrawList[size_t(index)];
    if (entry.Ref < 0) continue;
    if (entry.Ref < kObjectRef) {
      fighter(entry.Ref);
    } else if (hidden) {
      continue;
    } else if (arena) {
      DrawMarkerEntry(stage, fight, canvas, entry.Ref - kObjectRef);
    } else {
      DrawObjectEntry(stage, fight, canvas, entry.Ref - kObjectRef);
    }
  }
}
