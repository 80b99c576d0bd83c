// One object entry of the depth list, by the battle kind's object source: a cell's stage, a
// scene element of the battle map (battle kind 8: the ship's parts by their states), or a piece
// of the layout drawing with its rubble and life bar.
#include <optional>
#include <string_view>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/depth_order.h"
#include "battle/stage/field_objects.h"
#include "battle/stage/scene_element_place.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kGone = 2;  // a ship part's or a building's destroyed state
constexpr int32_t kGateType = 107;
constexpr int32_t kMonsterMap = 990200, kShipMap = 990300;

// The ferry's state while the scene is one of map group 98; 0 elsewhere.
uint8_t BoatState() {
  const bool ferryScene = SceneCtrl && SceneCtrl->mapNumber / 100 == 98;
  return ferryScene && CartManager ? CartManager->BoatState : 0;
}

// The ship scenery of the two sea maps that shows only in one boat state.
struct BoatScenery {
  int32_t map, type;
  uint8_t state, orState;
};
constexpr BoatScenery kBoatScenery[] = {
    {kMonsterMap, 6, 3, 3},  {kMonsterMap, 7, 4, 4},  {kMonsterMap, 18, 5, 5},
    {kMonsterMap, 19, 6, 6}, {kMonsterMap, 25, 5, 6}, {kShipMap, 1, 2, 2},
    {kShipMap, 2, 2, 2},
};

void DrawSceneElement(TLUMEK_Fight& fight, FieldCanvas& canvas, int32_t element, uint8_t frame,
                      uint8_t blend) {
  canvas.SceneElement(element, -fight.ViewX - fight.AreaShiftX, -fight.ViewY - fight.AreaShiftY,
                      frame, blend);
}

void DrawSeaElement(TLUMEK_Fight& fight, FieldCanvas& canvas, int32_t element) {
  const int32_t type = SceneElementOnScreen(fight, element).typeCode;
  const LargeObject* state =
      element >= 0 && element < kLargeObjects ? &fight.LargeObjects[size_t(element)] : nullptr;
  const uint8_t blend = state && state->InEffectMark ? 8 : state && state->InAttackRange ? 6 : 0;
  const std::optional<uint8_t> frame = SeaElementFrame(
      type, state ? state->State : 0, fight.Type107Destroyed == 1, BoatState(), fight.MapId);
  if (frame) DrawSceneElement(fight, canvas, element, *frame, blend);
}

// The rubble a destroyed building leaves, by its kind.
struct Rubble {
  std::string_view set;
  int32_t width, height;
};
Rubble RubbleOf(uint16_t kind) {
  if (kind == 45001) return {"t00920", 96, 48};
  if (ListHas({45023, 45024, 45026, 45027, 45028}, kind)) return {"t00921", 190, 97};
  if (kind == 45025 || kind == 45029) return {"t00923", 190, 96};
  return {"Break3", 108, 57};
}

// Pieces the layout draws itself, or that show nothing on the field.
bool UndrawnPiece(uint16_t kind) {
  return IsHallKind(kind);
}

bool LifeBarShown(const TLUMEK_Fight& fight, const BattleObject& o) {
  if (!o.UnderAim && !fight.CtrlHeld) return false;
  if (fight.IsSafeZoneCell(o.Row)) return false;
  // The closed headquarters maps show no bar over their gates and walls.
  const bool closedMap = fight.BattleKind == 5 && fight.MapId >= 9606 && fight.MapId <= 9613;
  return !(closedMap && (o.Number == 42 || (o.Number >= 105 && o.Number <= 154)));
}

uint8_t PieceBlend(const TLUMEK_Fight& fight, const BattleObject& o) {
  if (o.InEffectMark) return 8;
  const uint8_t command = fight.PendingCommand;
  const bool aiming = (command >= 2 && command <= 6) || command == 27;
  if (aiming && fight.Players[0].CurrentAction == 0 && o.InAttackRange) return 6;
  return o.NearHall == 1 ? 10 : 0;
}

void DrawLayoutPiece(TLUMEK& stage, TLUMEK_Fight& fight, FieldCanvas& canvas, int32_t n) {
  const int32_t m = fight.DrawCells[size_t(n)].Source;
  if (m < 0 || m >= kBattleObjects) return;
  const BattleObject& o = fight.BattleObjects[size_t(m)];
  if (!TLUMEK_Fight::InGrid(o.Row, o.Col) || UndrawnPiece(o.Kind)) return;
  const CellRecord& cell = fight.CellRecordAt(o.Row, o.Col);
  const int32_t cellX = cell.BaseX + fight.ViewX, cellY = cell.BaseY + fight.ViewY;
  if (o.State == kGone) {
    const Rubble rubble = RubbleOf(o.Kind);
    if (TMyImage* set = stage.FightPicture(rubble.set))
      canvas.Cell(*set, {0, o.Variant, 0, 0, rubble.width, rubble.height}, cellX, cellY - 20);
    return;
  }
  canvas.LayoutPiece(n, -fight.ViewX, -fight.ViewY, o.SeeThrough, PieceBlend(fight, o));
  if (!LifeBarShown(fight, o)) return;
  const int32_t x = cellX - (o.Kind == 45019 ? 80 : o.Kind == 45006 ? 20 : 0);
  const int32_t y = cellY + (o.Kind == 45002 ? 50 : 20);
  canvas.LifeBar(x + 48, y - 16 * o.CoverDepth, o.Health);
}

}  // namespace

std::optional<uint8_t> SeaElementFrame(int32_t type, uint8_t state, bool gateOpen, uint8_t boat,
                                       int32_t map) {
  const bool part = type >= 100 && type <= 199;
  if (state == kGone && !part) return std::nullopt;
  if (type == kGateType) return state == kGone ? 7 : 6;
  if (part) return uint8_t(state + 1);
  if (type >= 200 && type <= 299) return 0;
  if (type >= 100) return std::nullopt;
  if ((type == 8 || type == 9) && gateOpen) return std::nullopt;
  for (const BoatScenery& s : kBoatScenery)
    if (s.map == map && s.type == type && boat != s.state && boat != s.orState) return std::nullopt;
  return 0;
}

void DrawObjectEntry(TLUMEK& stage, TLUMEK_Fight& fight, FieldCanvas& canvas, int32_t n) {
  if (n < 0 || n >= fight.DrawObjectCount || SceneryHidden(fight)) return;
  const DepthCell& c = fight.DrawCells[size_t(n)];
  switch (ObjectSourceOf(fight.BattleKind, fight.MapId)) {
    case ObjectSource::kCells:
      DrawCellObjectEntry(stage, fight, canvas, c);
      break;
    case ObjectSource::kScene:
      if (c.Source < 0) break;  // a marker cell outside battle kind 14
      if (fight.BattleKind == 8)
        DrawSeaElement(fight, canvas, c.Source);
      else
        DrawSceneElement(fight, canvas, c.Source, 0, 0);
      break;
    case ObjectSource::kZone:
      DrawLayoutPiece(stage, fight, canvas, n);
      break;
    case ObjectSource::kNone:
      break;
  }
}
